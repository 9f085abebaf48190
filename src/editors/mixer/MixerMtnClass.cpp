#include "editors/mixer/MixerMtnClass.h"
#include "platform/Notice.h"
#include "platform/Sentences.h"

#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlHost.h"
#include "controls/MixCatClass.h"
#include "controls/MixComp.h"
#include "controls/Migration_Module.h"
#include "controls/PBarClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrBut.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Openers.h"
#include "editors/shell/ProgramReplace.h"
#include "editors/shell/WrittenOver.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "tables/MenuTree.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <optional>

namespace D = Declaration_Module;
namespace MI = MixerImage;

namespace {

using Int = int64_t;

// The plain canvas of a channel number button: its events go to the panel. It keeps its picture
// for the look it shows (raised or pressed) and its size.
class NumberCanvas : public QWidget {
public:
    NumberCanvas(MixerMtnClass* panel, Int index) : QWidget(panel), panel_(panel), index_(index)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool down = panel_->bDown;
        const qreal ratio = devicePixelRatioF();
        if (kept_.isNull() || keptDown_ != down || keptSize_ != size() || kept_.devicePixelRatio() != ratio) {
            kept_ = controls::drawnPicture(size(), ratio, [this](QPainter& p) { panel_->Paint_ButCH(index_, p); });
            keptDown_ = down;
            keptSize_ = size();
        }
        QPainter p(this);
        p.drawImage(0, 0, kept_);
    }
    void mousePressEvent(QMouseEvent*) override { panel_->ButCH_MouseDown(index_); }
    void mouseReleaseEvent(QMouseEvent*) override { panel_->ButCH_MouseUp(index_); }

private:
    MixerMtnClass* panel_;
    Int index_;
    QImage kept_;
    bool keptDown_ = false;
    QSize keptSize_;
};

// A parameter without its program-common control raises (NilObjectException).
void putCommon(Int channel, Int parameter, Int value)
{
    New_ProgramModule::commonControl(parameter).PutValue(channel, 0, value);
}

MtnProgClass* editBuffer(Int channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return ref ? &ref() : nullptr;
}

std::string storedName(Int id)
{
    if (!D::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        return {};
    return D::MtnOBJ->Program[id].Name();
}

// The name a strip shows for the channel's program: the stored one's; where the store holds no
// program under the ID (a user program not received yet), the name of what the channel's buffer
// holds, as the main window's program display shows it. The stored name alone would blank the
// header of a channel whose program the editor holds: the volume/pan section every activation
// asks for would wipe the name UpChannel showed.
std::string channelProgramName(Int channel, Int id)
{
    if (D::MtnOBJ && id >= 1 && id < MtnClass::kSlots && D::MtnOBJ->Program[id].OK())
        return storedName(id);
    const MtnProgClass* e = editBuffer(channel);
    return e && e->holdsProgram() ? e->ProgramName() : storedName(id);
}

MenuTree::Node separator()
{
    MenuTree::Node n;
    n.caption = "-";
    return n;
}

QPoint menuPoint(Int x, Int y)
{
    const QPoint c = QCursor::pos();
    return {int(c.x() - x), int(c.y() - y)};
}

} // namespace

MixerMtnClass::MixerMtnClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(1126, 740);
    for (int i = 0; i < 16; ++i) {
        auto* number = new NumberCanvas(this, i);
        number->setGeometry(5 + 61 * i, 46, 59, 15);
        numbers_[std::size_t(i)] = number;

        auto* header = new ChanButClass(this);
        header->setGeometry(6 + 61 * i, 62, 58, 44);
        header->ChanNo = i;
        header->InitializeMe("", "Arial", 11, QColor(0xDD, 0xF8, 0xF8), false, 0);
        header->showPRBanks = [this, i](ChanButClass&) { ChanBut_showPRBanks(i); };
        header->showEdit = [this, i](ChanButClass&) { ChanBut_showEdit(i); };
        headers_[std::size_t(i)] = header;

        auto* strip = new MixComp(this);
        strip->setGeometry(6 + 61 * i, 109, 58, 584);
        strip->ChanNo = i;
        strip->setContext(i, 0);
        strip->QvrMixCompAct = [this](MixComp& s) { ChnV_QvrMixCompAct(s); };
        strip->chainName = [](Int chain) -> std::string {
            if (!D::MtnOBJ || chain < 0 || chain >= MtnClass::kSlots)
                return {};
            // The stored chain's own name; a chain without data has none, and its box stays empty.
            return D::MtnOBJ->FXXChain[chain].Name();
        };
        strips_[std::size_t(i)] = strip;

        auto* cat = new MixCatClass(this);
        cat->setGeometry(6 + 61 * i, 109 + 584 + 2, 58, 17);
        cats_[std::size_t(i)] = cat;
    }
    struct Tool {
        const char* caption;
        Int code, left, captionX;
    };
    const Tool tools[] = {{"Load", 80, 19, 7}, {"Save", 81, 59, 7},  {"Copy", 82, 103, 6},
                          {"Paste", 83, 143, 6}, {"MIDI", 84, 187, 8}, {"Init", 85, 231, 10}};
    for (int k = 0; k < 6; ++k) {
        auto* b = new QvrBut(this);
        b->setGeometry(int(tools[k].left), 15, 36, 14);
        b->Initialize(tools[k].caption, tools[k].code, QColor(0x46, 0x46, 0x46), QColor(0x20, 0x20, 0x20),
                      QColor(0xFF, 0xC2, 0x00), QColor(0x73, 0x73, 0x73), QColor(0, 0, 0), 0);
        b->SetJustific(36, 11);
        b->leftOffset = tools[k].captionX;
        b->QvrButAct = [this](Int code, Int x, Int y) { ToolB_QvrButAct(code, x, y); };
        tools_[std::size_t(k + 2)] = b;
    }
    auto function = [this](const char* caption, int left) {
        auto* b = new Button_Class(this);
        b->Caption = caption;
        b->FontSize = 10;
        b->TextColor = QColor(0xFF, 0xFF, 0xFF);
        b->RC = 21;
        b->GC = 32;
        b->BC = 33;
        b->Style = 100;
        b->setGeometry(left, 13, 64, 20);
        // Both take the keyboard focus, by click and by Tab.
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    fx_ = function("EFFECT", 297);
    fx_->Click = [this] { CommandMenuEffect(); };
    cn_ = function("CONTROLS", 363);
    cn_->Click = [this] { ButCN_Click(); };
    pbar_ = new PBarClass(this);
    pbar_->setGeometry(507, 19, 137, 6);
    pbar_->BAckColor = QColor(0x00, 0x80, 0xC0);
    pbar_->Forecolor = QColor(0x00, 0xE1, 0xE1);
    pbar_->Multip = 6;
    pbar_->hide();
}

MixerMtnClass::~MixerMtnClass() = default;

MixComp* MixerMtnClass::ChnV(Int i) const { return i >= 0 && i < 16 ? strips_[std::size_t(i)] : nullptr; }
ChanButClass* MixerMtnClass::ChanBut(Int i) const { return i >= 0 && i < 16 ? headers_[std::size_t(i)] : nullptr; }
QvrBut* MixerMtnClass::ToolB(Int i) const { return i >= 2 && i <= 7 ? tools_[std::size_t(i)] : nullptr; }
QWidget* MixerMtnClass::ButCH(Int i) const { return i >= 0 && i < 16 ? numbers_[std::size_t(i)] : nullptr; }
MixCatClass* MixerMtnClass::MixCat(Int i) const { return i >= 0 && i < 16 ? cats_[std::size_t(i)] : nullptr; }

// ---- showing values --------------------------------------------------------------------------

namespace {
// A channel without a strip (outside 0-15) raises, as its header, caption and buffer do.
template <class T>
T& present(T* p, const char* what, int64_t channel)
{
    if (!p)
        throw platform::NilObjectException(std::string(what) + " " + std::to_string(channel));
    return *p;
}
} // namespace

void MixerMtnClass::xMIX_Parameter(Int channel, Int parameter, Int value, bool send)
{
    MixComp* s = &present(ChnV(channel), "no mixer strip", channel);
    const int k = MI::controlOf(parameter);
    if (k >= 0)
        s->ValueChanged_Hesta(k, value);
    else if (parameter == MI::kSendType1)
        s->dbt[4] = value;
    else if (parameter == MI::kSendType2)
        s->dbt[8] = value;
    if (send)
        putCommon(channel, parameter, value);
}

void MixerMtnClass::UpChannel(Int channel)
{
    MixComp* s = &present(ChnV(channel), "no mixer strip", channel);
    MtnProgClass* e = &present(editBuffer(channel), "no edit buffer on channel", channel);
    ChanBut(channel)->SetCaptions(D::CUR_Prg[std::size_t(channel)], e->ProgramName());
    MixCat(channel)->SetCatCap(Program_Banks_Module::categoryMain(e->ProgramCatM));
    s->dbt[4] = e->CMN_E[MI::kSendType1];
    s->dbt[8] = e->CMN_E[MI::kSendType2];
    D::Zuv_MODE[std::size_t(channel)] = e->Zuvon;
    s->Par_mValue.fill(999);
    // The strip is drawn once for the program, not once for each of its values.
    const auto batch = ControlHost::RepaintBatch::whileShown(*window());
    for (Int p : {100, 55, 58, 86, 87, 84, 96, 108, 83, 95, 107, 186, 187})
        xMIX_Parameter(channel, p, e->CMN_E[std::size_t(p)], false);
}

void MixerMtnClass::ShowEditBuffers()
{
    for (Int channel = 0; channel < 16; ++channel)
        if (const MtnProgClass* e = editBuffer(channel); e && e->holdsProgram())
            UpChannel(channel);
}

void MixerMtnClass::SetPrgChannel(Int channel, Int id)
{
    present(ChanBut(channel), "no channel header", channel).SetCaptions(id, channelProgramName(channel, id));
    const MtnProgClass& e = present(editBuffer(channel), "no edit buffer on channel", channel);
    MixCat(channel)->SetCatCap(Program_Banks_Module::categoryMain(e.ProgramCatM));
}

void MixerMtnClass::UpdateFX() {}

void MixerMtnClass::UpdateVolp()
{
    for (Int i = 0; i < 16; ++i) {
        const Int id = D::CUR_Prg[std::size_t(i)];
        // In program mode a channel the section finds on the program its header names goes on
        // playing its edit buffer, which may hold an edit of the program under the name it had
        // before a rename: the stored name would put back on the strip what the channel does not
        // play (the section comes after every return from multi mode and every activation).
        const MtnProgClass* e = editBuffer(i);
        if (Win_Manage_Module::Mtn_Mode == 0 && e && e->holdsEdit() && ChanBut(i) &&
            ChanBut(i)->xNum == std::to_string(id)) {
            ChanBut(i)->SetCaptions(id, e->ProgramName());
            MixCat(i)->SetCatCap(Program_Banks_Module::categoryMain(e->ProgramCatM));
            continue;
        }
        SetStoredPrgChannel(i, id);
    }
}

void MixerMtnClass::SetStoredPrgChannel(Int channel, Int id)
{
    if (!ChanBut(channel))
        return;
    ChanBut(channel)->SetCaptions(id, channelProgramName(channel, id));
    const Int cat = D::MtnOBJ && id >= 0 && id < MtnClass::kSlots ? D::MtnOBJ->Program[id].CatM() : 0;
    MixCat(channel)->SetCatCap(Program_Banks_Module::categoryMain(cat));
}

void MixerMtnClass::showStatus(const std::string& text, Int received, bool running)
{
    status_ = text;
    pbar_->setVisible(running);
    pbar_->Reset();
    // Eight pixels a channel, as one unbroken bar.
    for (Int k = 1; k <= received * 4; ++k)
        pbar_->SetValue(k);
    update(QRect(440, 26, 180, 18) | kStatusLine);
}

// ---- strip actions ---------------------------------------------------------------------------

void MixerMtnClass::ChnV_QvrMixCompAct(MixComp& s)
{
    const int p = int(s.Param);
    if (p < 0 || p >= MixComp::kControls)
        throw platform::OutOfBoundsException("no strip control " + std::to_string(p));
    const Int k = s.Par_kIndex[std::size_t(p)];
    const Int channel = s.ChanNo;
    switch (s.CallType) {
    case MixComp::kDragged: {
        Int v = s.chValue[std::size_t(p)];
        // A send level keeps to the limit its send type gives the channel (100 or 120).
        if (p == 4)
            v = std::min(v, New_ProgramModule::PRG_COM_MAX_86[std::size_t(channel)]);
        if (p == 8)
            v = std::min(v, New_ProgramModule::PRG_COM_MAX_87[std::size_t(channel)]);
        if (v != s.Par_Value[std::size_t(p)])
            putCommon(channel, k, v);
        break;
    }
    case MixComp::kToggled: putCommon(channel, k, s.Par_mValue[std::size_t(p)]); break;
    case MixComp::kChainClicked: {
        const Int mode = p == 1 ? 503 : p == 3 ? 501 : p == 7 ? 502 : 0;
        if (mode == 0)
            return;
        auto& h = ProgramPageHooks::hooks();
        if (!h.FXSelect_ShowMe) {
            showProblem("FX chain", "The FX chain selector could not be opened.");
            return;
        }
        // The chooser opens on the chain the slot holds: opened on chain 0 it would show another
        // chain's boxes and usage as the slot's.
        h.FXSelect_ShowMe(mode, channel, 0, s.Par_Value[std::size_t(p)]);
        break;
    }
    default: break;
    }
}

void MixerMtnClass::ChanBut_showPRBanks(Int channel) { ProgSelect::instance().ShowMe("CMix", channel, 0); }

void MixerMtnClass::ChanBut_showEdit(Int channel)
{
    // Coming back from the program editor brings the headers only, not every channel again.
    if (setDISREC)
        setDISREC();
    MainWindowSeam::pressChannelButton(channel);
    if (!TMAIN_Module::open("edit-program"))
        showProblem("Program editor", "The program editor could not be opened.");
}

void MixerMtnClass::ButCH_MouseDown(Int channel)
{
    bDown = true;
    if (QWidget* w = ButCH(channel))
        w->update();
}

void MixerMtnClass::ButCH_MouseUp(Int channel)
{
    MainWindowSeam::pressChannelButton(channel);
    bDown = false;
    if (QWidget* w = ButCH(channel))
        w->update();
}

void MixerMtnClass::Paint_ButCH(Int i, QPainter& g) const
{
    const bool down = bDown;
    g.fillRect(0, 0, 59, 15, QColor(0x24, 0x24, 0x24));
    g.setPen(down ? QColor(0x5B, 0x5B, 0x5B) : QColor(0, 0, 0));
    g.drawLine(1, 13, 57, 13);
    g.drawLine(57, 1, 57, 13);
    g.setPen(down ? QColor(0, 0, 0) : QColor(0x5B, 0x5B, 0x5B));
    g.drawLine(1, 0, 59, 0);
    g.drawLine(0, 0, 0, 14);
    // Size 10: the start points centre one- and two-digit numbers ("9.", "16.") of that size.
    QFont f("Arial");
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(down ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF0, 0xF0, 0xF0));
    const int x = (i < 9 ? 26 : 23) + (down ? 1 : 0);
    g.drawText(QPoint(x, down ? 10 : 11), QString::number(i + 1) + ".");
}

// ---- images and blocks -----------------------------------------------------------------------

MI::Channel MixerMtnClass::channelState(Int channel) const
{
    MI::Channel c;
    MixComp* s = ChnV(channel);
    if (!s)
        return c;
    c.program = D::CUR_Prg[std::size_t(channel)];
    c.organ = D::Zuv_MODE[std::size_t(channel)];
    c.sendType1 = s->dbt[4];
    c.sendType2 = s->dbt[8];
    for (int k = 0; k < MI::kControls; ++k)
        c.values[std::size_t(k)] = s->Par_Value[std::size_t(k)];
    // The send levels as the edit buffer holds them (the whole range, not what a knob shows).
    if (MtnProgClass* e = editBuffer(channel)) {
        c.values[4] = std::clamp<Int>(e->CMN_E[86], 0, MI::rangeOf(4).max);
        c.values[8] = std::clamp<Int>(e->CMN_E[87], 0, MI::rangeOf(8).max);
    }
    return c;
}

std::string MixerMtnClass::ChannelGet(Int channel) const { return MI::channelImage(int(channel), channelState(channel)); }

std::string MixerMtnClass::PackMixer(Int blockNumber) const
{
    MI::Mixer m;
    for (Int ch = 0; ch < 16; ++ch)
        m[std::size_t(ch)] = channelState(ch);
    return MI::packMixer(blockNumber, m);
}

bool MixerMtnClass::channelPlays(Int channel)
{
    // In multi mode a channel's strip is the zone of that number: one the edit multi does not
    // hold has no program to change.
    return Win_Manage_Module::Mtn_Mode != 1 ||
           (Program_Banks_Module::MtnSET && Program_Banks_Module::MtnSET->zoneHeld(channel));
}

void MixerMtnClass::applyChannel(Int channel, const MI::Channel& c, const platform::ByteBuffer& unstored, bool pasted,
                                 bool unstoredEdited, bool editsGivenUp)
{
    MixComp* s = ChnV(channel);
    // A channel recorded without a program (ID 0) and without the program it played is left as
    // it is: nothing is selected or sent, its strip keeps what it shows; so is a channel with no
    // zone in multi mode. Applying such a record as it stands would be a plainly wrong result:
    // ID 0 names no stored program, so the channel would be sent a select of no program (in multi
    // mode the zone would lose its program from the edit multi), and the strip would show values
    // that neither the channel's edit buffer nor the instrument holds.
    if (!takesProgram(channel, c, unstored))
        return;
    s->Par_mValue.fill(999);
    // The channel's edit buffer takes the program the image names (the zone's program does in
    // multi mode), so every window shows that program; the organ flag is the program's own. A
    // copied channel that played no stored ID brings the program it played, under no stored ID.
    const bool stored = D::storeHoldsProgram(c.program);
    if (c.program < 1) {
        ObjProgramClass program;
        program.CopyFrom(unstored);
        // Off line nothing goes now: the buffer, which holds the pasted program, goes whole at
        // the instrument's return, as a pick of a stored program does.
        if (!WrittenOver::putUnstoredProgram(channel, program) && InstrumentPresence::offLine())
            InstrumentPresence::storedCopyTaken(std::size_t(channel));
    } else if (Win_Manage_Module::Mtn_Mode == 0) {
        Master_Module::COM_ChangeProgram(channel, c.program, true);
        // Under an ID the store holds no program under the instrument plays its own: the buffer
        // takes that one from the instrument, not keeping the program the channel played before.
        if (!stored)
            Master_Module::takePlayedProgram(channel, c.program);
    } else {
        // A zone put on the program it plays already keeps its buffer; where its edits were given
        // up, the buffer and the instrument's zone (which holds them too) take the stored copy, as
        // a channel put on its program again does in program mode.
        const bool playsAlready = New_SetupModule::zonePlaysProgram(channel, c.program);
        New_SetupModule::putZoneProgram(channel, c.program);
        if (playsAlready && editsGivenUp && New_SetupModule::bringZoneProgram(channel, c.program))
            InstrumentPresence::storedCopyTaken(std::size_t(channel));
    }
    D::CUR_Prg[std::size_t(channel)] = c.program >= 1 ? c.program : 0;
    if (!stored && c.program >= 1)
        D::Zuv_MODE[std::size_t(channel)] = c.organ;
    // The program's own values, as the buffer now holds them.
    std::optional<std::array<Int, MtnProgClass::kCommonEntries>> taken;
    if (const MtnProgClass* e = editBuffer(channel))
        taken = e->CMN_E;
    xMIX_Parameter(channel, MI::kSendType1, c.sendType1, true);
    xMIX_Parameter(channel, MI::kSendType2, c.sendType2, true);
    for (int k = 0; k < MI::kControls; ++k)
        xMIX_Parameter(channel, s->Par_kIndex[std::size_t(k)], c.values[std::size_t(k)], true);
    // The levels of a loaded mix are part of what was loaded (its file keeps them), not edits of
    // the program. A pasted channel's levels that differ from the program's own are edits of it,
    // and so are the unsaved edits of a pasted program under no stored ID: nothing else holds them.
    if (MtnProgClass* e = editBuffer(channel))
        e->UnsavedEdits = pasted && ((c.program < 1 && unstoredEdited) || (taken && e->CMN_E != *taken));
    ChanBut(channel)->SetCaptions(c.program >= 1 ? c.program : 0, channelProgramName(channel, c.program >= 1 ? c.program : 0));
    if (MtnProgClass* e = editBuffer(channel); e && (stored || c.program < 1))
        MixCat(channel)->SetCatCap(Program_Banks_Module::categoryMain(e->ProgramCatM));
}

bool MixerMtnClass::hasUnsavedEdits(Int channel)
{
    const MtnProgClass* e = editBuffer(channel);
    return e && e->UnsavedEdits;
}

bool MixerMtnClass::passedOver(const MI::Channel& c)
{
    // Off line an ID the store holds no program under has nothing to play: the channel keeps its own.
    return Win_Manage_Module::Mtn_Mode == 0 && c.program >= 1 && InstrumentPresence::offLine() && !D::storeHoldsProgram(c.program);
}

bool MixerMtnClass::takesProgram(Int channel, const MI::Channel& c, const platform::ByteBuffer& unstored) const
{
    if (passedOver(c))
        return false;
    return ChnV(channel) && (c.program >= 1 || !unstored.empty()) && channelPlays(channel);
}

bool MixerMtnClass::ChannelSet(Int channel, const std::string& image, bool, std::string* error,
                               const platform::ByteBuffer& unstored, bool pasted, bool unstoredEdited)
{
    if (!ChnV(channel))
        return false;
    auto c = MI::readChannelImage(image, error);
    if (!c)
        return false;
    if (!channelPlays(channel)) {
        if (error)
            *error = "the multi has no zone " + std::to_string(channel + 1);
        return false;
    }
    // A channel passed over is said, so the musician knows the paste did not reach it.
    if (passedOver(*c)) {
        InstrumentPresence::sayPassedOver({{channel, c->program}});
        return true;
    }
    // Unsaved edits of the channel's program go only when the user lets them.
    const bool edited = hasUnsavedEdits(channel);
    if (takesProgram(channel, *c, unstored) && !ProgramReplace::mayReplace(channel))
        return true;
    applyChannel(channel, *c, unstored, pasted, unstoredEdited, edited);
    return true;
}

bool MixerMtnClass::LoadMix(const std::string& text, Int blockNumber, std::string* error,
                            const std::array<platform::ByteBuffer, 16>* unstored, bool pasted,
                            const std::array<bool, 16>* unstoredEdited)
{
    const auto unstoredOf = [unstored](Int ch) -> const platform::ByteBuffer& {
        static const platform::ByteBuffer none;
        return unstored ? (*unstored)[std::size_t(ch)] : none;
    };
    auto m = MI::readMixer(text, blockNumber, error);
    if (!m)
        return false;
    // Asked for every channel with unsaved edits before any channel changes: one kept edit
    // loads nothing.
    std::vector<Int> replaced;
    std::array<bool, 16> edited{};
    for (Int ch = 0; ch < 16; ++ch)
        if (takesProgram(ch, (*m)[std::size_t(ch)], unstoredOf(ch))) {
            replaced.push_back(ch);
            edited[std::size_t(ch)] = hasUnsavedEdits(ch);
        }
    if (!ProgramReplace::mayReplaceAll(replaced))
        return true;
    std::vector<std::pair<Int, Int>> passed;
    for (Int ch = 0; ch < 16; ++ch) {
        if (ChnV(ch) && passedOver((*m)[std::size_t(ch)]))
            passed.emplace_back(ch, (*m)[std::size_t(ch)].program);
        applyChannel(ch, (*m)[std::size_t(ch)], unstoredOf(ch), pasted,
                     unstoredEdited && (*unstoredEdited)[std::size_t(ch)], edited[std::size_t(ch)]);
    }
    InstrumentPresence::sayPassedOver(passed);
    // A block no channel could take (each names no stored program, or in multi mode has no zone
    // of its number in the multi) changed nothing: that is said, not left silent.
    if (replaced.empty() && passed.empty())
        platform::notice(std::string(pasted ? "Nothing was pasted" : "Nothing was loaded") +
                         (Win_Manage_Module::Mtn_Mode == 1 ? ": no channel names a stored program for a zone the multi holds."
                                                           : ": no channel names a stored program."));
    return true;
}

// ---- commands --------------------------------------------------------------------------------

void MixerMtnClass::ToolB_QvrButAct(Int code, Int x, Int y)
{
    switch (code) {
    case 80: CommandMenuLoad(x, y); break;
    case 81: CommandMenuSave(); break;
    case 82: CommandMenuCopy(x, y); break;
    case 83: CommandMenuPaste(x, y); break;
    case 84: CommandMenuDump(x, y); break;
    case 85: CommandMenuInit(x, y); break;
    case 86: CommandMenuEffect(); break;
    case 87: CommandMenuEQC(); break;
    case 88: CommandMenuControls(x, y); break;
    case 100: showFileMenu(); break;
    default: break;
    }
}

void MixerMtnClass::CommandMenuLoad(Int, Int)
{
    if (loadRequested)
        loadRequested();
}

void MixerMtnClass::CommandMenuEQC()
{
    if (setLoadON)
        setLoadON();
}

void MixerMtnClass::showFileMenu() {}

void MixerMtnClass::CommandMenuCopy(Int x, Int y)
{
    MenuTree::Node menu;
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Copy Channel " + std::to_string(n) + "  " + ChanBut(n - 1)->nCaption, n));
    menu.add(separator());
    menu.add(MenuTree::Node::leaf("Copy All Channels ", 17));
    const QPoint at = menuPoint(x, y);
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (!tag)
        return;
    if (*tag == 17) {
        Mix_Module::COPY_MIXER = PackMixer(0);
        for (Int ch = 0; ch < 16; ++ch) {
            Mix_Module::COPY_MIXER_PROGRAMS[std::size_t(ch)] = unstoredProgram(ch);
            Mix_Module::COPY_MIXER_PROGRAMS_EDITED[std::size_t(ch)] = unstoredProgramEdited(ch);
        }
    } else if (*tag >= 1 && *tag <= 16) {
        Mix_Module::COPY_MIXER_CH = ChannelGet(*tag - 1);
        Mix_Module::COPY_MIXER_CH_PROGRAM = unstoredProgram(*tag - 1);
        Mix_Module::COPY_MIXER_CH_PROGRAM_EDITED = unstoredProgramEdited(*tag - 1);
    }
}

platform::ByteBuffer MixerMtnClass::unstoredProgram(Int channel) const
{
    MtnProgClass* e = editBuffer(channel);
    if (!ChnV(channel) || D::CUR_Prg[std::size_t(channel)] >= 1 || !e || !e->holdsProgram())
        return {};
    return e->Render_Obj();
}

bool MixerMtnClass::unstoredProgramEdited(Int channel) const
{
    const MtnProgClass* e = editBuffer(channel);
    return !unstoredProgram(channel).empty() && e && e->UnsavedEdits;
}

void MixerMtnClass::CommandMenuPaste(Int x, Int y)
{
    MenuTree::Node menu;
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Paste to Channel " + std::to_string(n), n));
    menu.add(separator());
    menu.add(MenuTree::Node::leaf("Paste to All Channels ", 17));
    const QPoint at = menuPoint(x, y);
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (!tag)
        return;
    // A clipboard shorter than one channel image holds nothing copied yet: the paste does nothing.
    constexpr std::size_t kChannelImage = 100;
    std::string why;
    if (*tag == 17) {
        if (Mix_Module::COPY_MIXER.size() < kChannelImage)
            return;
        if (!LoadMix(Mix_Module::COPY_MIXER, 0, &why, &Mix_Module::COPY_MIXER_PROGRAMS, true,
                     &Mix_Module::COPY_MIXER_PROGRAMS_EDITED))
            showProblem("Paste", platform::afterColon("The copied mixer cannot be pasted", why) + ".");
    } else if (*tag >= 1 && *tag <= 16) {
        if (Mix_Module::COPY_MIXER_CH.size() < kChannelImage)
            return;
        if (!ChannelSet(*tag - 1, Mix_Module::COPY_MIXER_CH, true, &why, Mix_Module::COPY_MIXER_CH_PROGRAM, true,
                        Mix_Module::COPY_MIXER_CH_PROGRAM_EDITED))
            showProblem("Paste", platform::afterColon("The copied channel cannot be pasted", why) + ".");
    }
}

void MixerMtnClass::CommandMenuDump(Int x, Int y)
{
    MenuTree::Node menu;
    menu.add(MenuTree::Node::leaf("Receive All Channels", 1));
    menu.add(separator());
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Send Channel " + std::to_string(n), 100 + n));
    menu.add(separator());
    menu.add(MenuTree::Node::leaf("Send All Channels ", 117));
    const QPoint at = menuPoint(x, y);
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (!tag)
        return;
    if (*tag == 1) {
        if (InstrumentPresence::refuseOffLine("receiving the channels"))
            return;
        Mix_Module::Start_Request_Mixer();
    } else if (*tag >= 101 && *tag <= 116) {
        sendChannels({std::size_t(*tag - 101)});
    } else if (*tag == 117) {
        std::vector<std::size_t> all;
        for (std::size_t ch = 0; ch < 16; ++ch)
            all.push_back(ch);
        sendChannels(all);
    }
}

// A send puts what the editor holds for the channel (its program, with every setting its strip
// shows) into the instrument's channel: the channel's edit buffer goes whole. Off line the one
// refusal line says so and nothing is sent.
void MixerMtnClass::sendChannels(const std::vector<std::size_t>& channels)
{
    const std::string what =
        channels.size() == 1 ? "sending channel " + std::to_string(channels.front() + 1) : "sending the channels";
    if (InstrumentPresence::refuseOffLine(what))
        return;
    // Not heard yet (the identity request still waits): nothing is sent either.
    if (!Global_Module::offline) {
        platform::notice(InstrumentPresence::offLineText(what));
        return;
    }
    InstrumentPresence::sendChannels(channels);
}

void MixerMtnClass::CommandMenuInit(Int x, Int y)
{
    MenuTree::Node menu;
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Initialize Channel " + std::to_string(n), n));
    menu.add(separator());
    menu.add(MenuTree::Node::leaf("Initialize All Channels ", 17));
    const QPoint at = menuPoint(x, y);
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (!tag)
        return;
    if (*tag == 17) {
        for (Int ch = 0; ch < 16; ++ch)
            initChannel(ch);
    } else if (*tag >= 1 && *tag <= 16) {
        initChannel(*tag - 1);
    }
}

void MixerMtnClass::initChannel(Int channel)
{
    MixComp* s = ChnV(channel);
    if (!s)
        throw platform::NilObjectException("no mixer strip " + std::to_string(channel));
    for (int k : {4, 8, 12, 11})
        s->Par_Value[std::size_t(k)] = 0;
    for (int k : {4, 8, 12, 11})
        putCommon(channel, s->Par_kIndex[std::size_t(k)], 0);
}

void MixerMtnClass::CommandMenuSave()
{
    if (saveRequested)
        saveRequested(PackMixer(0));
}

void MixerMtnClass::CommandMenuEffect()
{
    if (setLoadON)
        setLoadON();
    if (!TMAIN_Module::open("aux-fx"))
        showProblem("Master FX", "The Master FX window could not be opened.");
}

void MixerMtnClass::openControls(Int channel)
{
    MainWindowSeam::pressChannelButton(channel);
    if (setLoadON)
        setLoadON();
    if (!TMAIN_Module::open("controls"))
        showProblem("Controllers", "The Controllers window could not be opened.");
}

void MixerMtnClass::CommandMenuControls(Int x, Int y)
{
    MenuTree::Node menu;
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Channel " + std::to_string(n), n));
    const QPoint at = menuPoint(x, y);
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (tag && *tag >= 1 && *tag <= 16)
        openControls(*tag - 1);
}

void MixerMtnClass::ButCN_Click()
{
    MenuTree::Node menu;
    for (Int n = 1; n <= 16; ++n)
        menu.add(MenuTree::Node::leaf("Channel " + std::to_string(n), n));
    const QPoint at = cn_->mapToGlobal(QPoint(0, cn_->height()));
    const auto tag = PopupMenu::choose(menu, at.x(), at.y());
    if (tag && *tag >= 1 && *tag <= 16)
        openControls(*tag - 1);
}

void MixerMtnClass::showProblem(const std::string& title, const std::string& text)
{
    platform::messageBox(platform::afterColon(title, text));
}

// ---- painting --------------------------------------------------------------------------------

MixerMtnClass::GroundKey MixerMtnClass::groundKey() const
{
    return {size(), devicePixelRatioF(), Migration_Module::talmlogo_M.cacheKey()};
}

const QImage& MixerMtnClass::keptGround()
{
    GroundKey key = groundKey();
    if (ground_.isNull() || !(key == groundKey_)) {
        // The backdrop depends only on the size, the ratio and the logo: drawn once a run and
        // shared, so a mixer opened again lays the one the first drew.
        ground_ = controls::keptPicture(QStringLiteral("mixer panel ground@%1").arg(key.ratio), key.size, key.logo, [&] {
            ++groundDrawings_;
            return controls::drawnPicture(key.size, key.ratio, [this](QPainter& p) { paintBackdrop(p); });
        });
        groundKey_ = key;
    }
    return ground_;
}

void MixerMtnClass::paintEvent(QPaintEvent* e)
{
    const QImage& ground = keptGround();
    const qreal ratio = ground.devicePixelRatio();
    QPainter p(this);
    // The ground is opaque: its pixels replace what lies there, as they would be laid over it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // What is painted is the panel less its opaque children: many narrow columns between them. One
    // draw over all of it is clipped row by row against every column; a draw per rectangle of the
    // region, clipped to that rectangle alone, is a plain copy of its lines.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(QRectF(r), ground, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
    // The status line over it, as the plain drawing lays it last (it changes with every channel
    // a receive brings, the ground does not).
    if (!status_.empty() && e->region().intersects(kStatusLine)) {
        p.setClipping(false);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintStatus(p);
    }
}

void MixerMtnClass::paintGround(QPainter& p) const
{
    paintBackdrop(p);
    paintStatus(p);
}

void MixerMtnClass::paintBackdrop(QPainter& p) const
{
    p.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    const QImage& logo = Migration_Module::talmlogo_M;
    if (!logo.isNull())
        p.drawImage(kLogoAt, logo);
    p.setPen(QColor(0x5B, 0x5B, 0x5B));
    static constexpr int tops[4] = {65, 83, 101, 123};
    for (int k = 0; k < 16; ++k)
        p.drawLine(6 + 61 * k, tops[k % 4], 6 + 61 * k, 122);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x77, 0x77, 0x77));
    p.setBrush(Qt::NoBrush);
    // Outlines 270 x 30 and 150 x 30: the pen's middle runs half a pixel inside each rectangle.
    p.drawRoundedRect(QRectF(8.5, 7.5, 269, 29), 4, 4);
    p.drawRoundedRect(QRectF(288.5, 7.5, 149, 29), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
}

QFont MixerMtnClass::statusFont()
{
    QFont f("Arial");
    f.setPixelSize(11);
    return f;
}

void MixerMtnClass::paintStatus(QPainter& p) const
{
    if (status_.empty())
        return;
    p.setFont(statusFont());
    p.setPen(QColor(0xFF, 0xC2, 0x00));
    p.drawText(kStatusLine, kStatusFlags, QString::fromStdString(status_));
}
