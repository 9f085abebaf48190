#include "editors/info/VinfoP.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/PopupMenu.h"
#include "controls/RenameContainer.h"
#include "controls/VptGridControl.h"
#include "editors/info/ModEditCont.h"
#include "editors/info/VPaddCont.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/ReceiveHooks.h"
#include "midi/Sent_Module.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cstdio>

namespace {

namespace D = Declaration_Module;
using Int = VinfoP::Int;

constexpr Int kBarHeight = 40;
constexpr Int kGridTop = 23;
const QColor kNoValue(20, 22, 24);
const char* const kNoProgram = "Can't update the Vorlan Info...";

VPTClass* modelOf(Int channel)
{
    if (channel < 0 || channel >= VP_Module::kChannels || !VP_Module::INFOVP[std::size_t(channel)])
        return nullptr;
    return &VP_Module::INFOVP[std::size_t(channel)]();
}

// A table entry's value that goes to the instrument is kept in the channel's edit buffer too
// (and in the page), so what the buffer later saves or copies is what the instrument took. An
// organ edit reaches the instrument only this way; without it the buffer's table would keep the
// old value. The buffer's table block takes the value only when it holds that entry with the
// page's control for it: a block of another program is left alone.
void keepEntryValue(Int channel, Int parameter, Int value)
{
    VPTClass* m = modelOf(channel);
    const Int entry = parameter - 200;
    if (!m || entry < 0 || entry >= VPTClass::kTableControls || entry >= m->PVP.Item_Count_VP)
        return;
    m->PVP.vp_value[std::size_t(entry)] = value;
    auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    if (!buffer || !buffer->holdsProgram())
        return;
    platform::ByteBuffer& block = buffer->DAT_VPS;
    const std::size_t at = std::size_t(4 + 4 * entry);
    if (block.size() < at + 4 || block.uint16(2) <= entry ||
        Int(block.byte(at + 1)) != m->PVP.vp_control_id[std::size_t(entry)])
        return;
    block.setByte(at + 2, static_cast<uint8_t>(value < 0 || value > 127 ? 255 : value));
    buffer->NoteEdit();
}

// The organ path reads the table of the program the channel's edit buffer holds, through the
// channel's page model: a program put into the buffer whole without its page going into the
// model (a pasted program, whose page only the instrument's reply brings there, so off line
// never) is read into it first, so an organ edit neither goes to another program's entry nor
// misses the buffer's table. An open Info window of the channel edits the model itself: its
// page is left as it is.
void followEditBuffer(Int channel)
{
    VPTClass* m = modelOf(channel);
    if (!m)
        return;
    bool editing = false;
    if (D::VinfoP_Win == 1)
        VinfoP::ifOpen([&](VinfoP& w) { editing = w.C_CHAN == channel; });
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    if (editing || !buffer || !buffer->holdsProgram() || (m->Data_VP && *m->Data_VP == buffer->DAT_VPS))
        return;
    try {
        m->Decode_VP(buffer->DAT_VPS);
    } catch (const platform::FormatException&) {
        // The buffer's blocks were checked when they came in; one the model refuses leaves it.
    }
}

QvrVirPRGCont* valueControl(Int row)
{
    return row >= 0 && row < VPTClass::kTableControls ? New_ProgramModule::QVRCOM(200 + row) : nullptr;
}

Button_Class* makeButton(QWidget* parent, const char* caption, int left, int top, int width, Int style, Int scheme)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = 11;
    b->TextColor = QColor(0xEF, 0xEF, 0xEF);
    b->RC = b->GC = b->BC = 35;
    b->Style = style;
    b->setGeometry(left, top, width, 20);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
    };
    return b;
}

QLabel* heading(QWidget* parent, const char* text, int left, int width)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(left, 3, width, 18);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("QLabel { color: #DFDFDF; background: transparent; font-family: Arial; font-size: 12px; }");
    return l;
}

QString shown(const std::string& bytes)
{
    const std::string s = ObjectNames::shownName(bytes);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The modulation panel of the program window, made on first use.
void showProgramModulations()
{
    PrgCOMM::ifOpen([](PrgCOMM& w) {
        auto* panel = w.findChild<ModEditCont*>();
        if (!panel) {
            panel = new ModEditCont(&w);
            panel->OnShow = [&w] { w.ModEdit_OnShow(); };
            panel->OnHide = [&w] { w.ModEdit_OnHide(); };
        }
        panel->ShowMe("VirDesc", 0, 0, w.width(), w.height(), 0);
    });
}

} // namespace

// ---- Installation ---------------------------------------------------------------------------------

void VinfoP::install()
{
    // An open window closes first (it may ask about descriptions not sent; kept open, it stays as
    // it is and false is returned), so that the accessor makes a new one.
    auto closeOpen = [] {
        if (D::VinfoP_Win > 0) {
            if (VinfoP* open = existing()) {
                if (!open->close())
                    return false;
                // On its way out already: gone now.
                delete open;
            }
        }
        return true;
    };
    // A stored program's page in a new window, on the current channel: the program given (the
    // bank list's "Info Page"), or with 0 the one the current channel plays (the main window's
    // PARAMS).
    TMAIN_Module::setOpener("info", [closeOpen](Int program, Int) {
        const Int ch = D::CUR_CHANNEL;
        if (ch < 0 || ch > 15)
            return;
        // The channel's own program, as it is: no program is selected first, even when none has
        // been loaded since start-up. A program change sent only to have a page to show would
        // replace the instrument's edit buffer of the channel, and with it any edit not yet
        // written there.
        const Int id = program > 0 ? program : D::CUR_Prg[std::size_t(ch)];
        if (id < 0 || id >= MtnClass::kSlots)
            return;
        // A channel on no stored ID (a library program sent to it) still plays the program its
        // buffer holds, whose page this is; without one there is nothing to show.
        if (id == 0 && !(Program_Banks_Module::MtnEDIT[std::size_t(ch)] &&
                         Program_Banks_Module::MtnEDIT[std::size_t(ch)]->holdsProgram()))
            return;
        if (!closeOpen())
            return;
        instance().ShowMeObj(id, ch);
    });
    TMAIN_Module::setOpener("program-params", [](Int, Int) { instance().ShowMePrg(D::CUR_CHANNEL); });
    // Opened afresh for the current channel's edited program.
    TMAIN_Module::setOpener("program-params-afresh", [closeOpen](Int, Int) {
        if (closeOpen())
            instance().ShowMePrg(D::CUR_CHANNEL);
    });
    TMAIN_Module::setOpener("program-mods", [](Int, Int) { showProgramModulations(); });
    auto& h = ProgramPageHooks::hooks();
    // The map of the channel the caller works on, not always the current channel's: an organ part
    // received for another channel would otherwise take its values from the entries that the
    // current channel's table names, and an edit there would go out as another program's entry.
    // A channel without an info page raises (NilObjectException), one outside 0-15 too
    // (OutOfBoundsException).
    h.VP_Zuv_Map = [](Int channel, Int organParameter) -> std::optional<Int> {
        if (channel < 0 || channel >= VP_Module::kChannels)
            throw platform::OutOfBoundsException("no info page for channel " + std::to_string(channel));
        followEditBuffer(channel);
        const VPTClass* m = modelOf(channel);
        if (!m)
            throw platform::NilObjectException("no info page for channel " + std::to_string(channel));
        return m->organEntry(organParameter);
    };
    // A channel outside 0-15, or one without its table, raises before anything is kept or sent.
    h.Send_NRPN_VPT = [](Int channel, Int control, Int value) {
        if (channel < 0 || channel >= VP_Module::kChannels)
            throw platform::OutOfBoundsException("info-page parameter " + std::to_string(control) + " for channel " +
                                                 std::to_string(channel));
        const VPTClass* m = modelOf(channel);
        if (!m)
            throw platform::NilObjectException("info-page parameter " + std::to_string(control) + ": channel " +
                                               std::to_string(channel) + " has no info-page table");
        keepEntryValue(channel, control, value);
        m->Send_NRPN_VPT(channel, control, value, 1);
    };
    VPTClass::tableControlSink() = [](Int entry, Int value) {
        if (QvrVirPRGCont* c = valueControl(entry))
            c->mValue = value;
    };
    ReceiveHooks::infoPageBlockStored = [](Int channel, int part) {
        ifOpen([&](VinfoP& w) {
            if (w.C_CHAN != channel)
                return;
            if (part == 4)
                w.Display_IP_FromDump();
            else
                w.Display_VP_FromDump();
        });
    };
}

// ---- The window ----------------------------------------------------------------------------------

VinfoP::VinfoP() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    resize(kWidth, kHeight);
    setMinimumSize(780, 360);
    setMaximumSize(32000, 32000);
    setWindowTitle("0.");
    attachWindow(this, {.openCount = &D::VinfoP_Win, .closesOnModeChange = false});

    DBar = new QWidget(this);
    DBar->setGeometry(634, 447, 201, int(kBarHeight));
    ExitC = makeButton(DBar, "OK", 107, 10, 52, 101, 5);
    ExitC->Click = [this] { close(); };
    ButF[0] = makeButton(DBar, "Write", 45, 10, 52, 101, 3);
    FBar = new QWidget(this);
    FBar->setGeometry(0, 447, 466, int(kBarHeight));
    ButF[1] = makeButton(FBar, "Remove", 370, 10, 69, 100, 3);
    ButF[2] = makeButton(FBar, "Down", 210, 10, 69, 100, 3);
    ButF[3] = makeButton(FBar, "Up", 290, 10, 69, 100, 3);
    ButF[4] = makeButton(FBar, "Add", 50, 10, 69, 100, 3);
    ButF[5] = makeButton(FBar, "Edit Mods", 130, 10, 69, 100, 3);
    for (int i = 0; i < 6; ++i)
        ButF[std::size_t(i)]->Click = [this, i] { ButF_Click(i); };
    for (int i = 1; i <= 3; ++i)
        ButF[std::size_t(i)]->hide();

    IPT = new VptGridControl(this);
    IPT->setGeometry(10, int(kGridTop), 860, 397);
    IPT->Rows = 50;
    IPT->RowHeight = 40;
    IPT->TextSize = 12;
    IPT->ColorGrid = QColor(0x72, 0x72, 0x72);
    IPT->Color_BackGrd = Qt::black;
    IPT_Open();

    Cap[0] = heading(this, "Unique ID#", 10, 94);
    Cap[1] = heading(this, "Virtual Parameter", 136, 214);
    Cap[2] = heading(this, "Assigned to", 503, 134);
    Cap[3] = heading(this, "Sub System", 413, 77);
    Cap[5] = heading(this, "Entry Value", 649, 186);

    RenameCon = new RenameContainer(this);
    RenameCon->field()->setMaxLength(int(VPTClass::kMaxText));
    RenameCon->RenameObj = [this](const std::string& kind, Int index, const std::string& text) {
        RenameCon_RenameObj(kind, index, text);
    };
    RenameCon->OnShow = [this] { RenameCon_OnShow(); };
    RenameCon->OnHide = [this] { RenameCon_OnHide(); };
    VPadd = new VPaddCont(this);
    VPadd->OnShow = [this] { VPadd_OnShow(); };
    VPadd->OnHide = [this] { VPadd_OnHide(); };
    VPadd->AddVP = [this](const std::string& description, Int control) { return VPadd_AddVP(description, control); };
    ModEdit = new ModEditCont(this);
    ModEdit->OnShow = [this] { ModEdit_OnShow(); };
    ModEdit->OnHide = [this] { ModEdit_OnHide(); };

    bReqGB = makeButton(this, "Get Buffer", 897, 42, 87, 101, 3);
    bReqGB->Click = [this] { DumpReq_Module::ASK_PROGRAM_COMM(0, C_CHAN); };
    bReqGR = makeButton(this, "Get Rom", 897, 65, 87, 101, 3);
    bReqGR->Click = [this] { DumpReq_Module::ASK_PROGRAM_COMM(PNO, 0); };
    bReqSB = makeButton(this, "Send Buffer", 897, 88, 87, 101, 3);
    bReqSB->Click = [this] { Function_SendBuffer(); };
    for (Button_Class* b : {bReqGB, bReqGR, bReqSB})
        b->hide();
    ResizeMe();
}

VPTClass* VinfoP::model() const { return modelOf(C_CHAN); }

MtnProgClass* VinfoP::editBuffer() const
{
    if (C_CHAN < 0 || C_CHAN > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(C_CHAN)])
        return nullptr;
    return &Program_Banks_Module::MtnEDIT[std::size_t(C_CHAN)]();
}

void VinfoP::IPT_Open()
{
    IPT->RowHeight = 36;
    IPT->Initialize({0, 40, 340, 85, 120, 50, 200, 0, 0}, 9);
    for (std::size_t c = 0; c < 9; ++c) {
        IPT->Color_Back[c] = Qt::black;
        IPT->Color_Fore[c] = QColor(234, 234, 234);
        IPT->Color_BackSel[c] = QColor(64, 64, 64);
        IPT->Color_ForeSel[c] = QColor(234, 234, 234);
        IPT->ColCentred[c] = true;
    }
    IPT->Color_BackGrd = Qt::black;
    IPT->ColCentred[2] = IPT->ColCentred[4] = false;
    IPT->ColType[6] = 1;
    IPT->Color_Fore[3] = IPT->Color_ForeSel[3] = QColor(129, 129, 129);
    IPT->SetRow(0);
    IPT->GetVPCaption = [this](Int row, Int column) { return IPT_GetVPCaption(row, column); };
    IPT->GetPicture = [this](QPainter& g, Int column, Int row) { IPT_GetPicture(g, column, row); };
    IPT->PopCell = [this](Int row, Int column, Int top) { IPT_PopCell(row, column, top); };
    IPT->Mouse_Down = [this](Int r, Int c, Int x, Int y) { IPT_Mouse_Down(r, c, x, y); };
    IPT->Mouse_Drag = [this](Int r, Int c, Int x, Int y) { IPT_Mouse_Drag(r, c, x, y); };
    IPT->Mouse_Up = [this](Int r, Int c, Int x, Int y) { IPT_Mouse_Up(r, c, x, y); };
}

// ---- Opening and refreshing ----------------------------------------------------------------------

void VinfoP::ShowMePrg(Int channel)
{
    // The programs of the sixteen channels are the only ones: another channel raises.
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no channel " + std::to_string(channel));
    const Int id = D::CUR_Prg[std::size_t(channel)];
    if (id == 0) {
        // No program on the channel: nothing is filled or asked for. A window made for this call
        // shows as it was made, titled "0." and not modal.
        if (!isVisible()) {
            setWindowModality(Qt::NonModal);
            show();
        }
        return;
    }
    C_CHAN = channel;
    ShowMeObj(id, channel);
}

void VinfoP::ShowMeObj(Int id, Int channel)
{
    // The pages of the sixteen channels are the only ones: another channel raises.
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no channel " + std::to_string(channel));
    PNO = id;
    C_CHAN = channel;
    unsent_ = false;
    asked_ = false;
    entriesChanged_ = false;
    if (VPTClass* m = model()) {
        if (MtnProgClass* edit = editBuffer()) {
            // The edit buffer's blocks were checked when they came in; one the object still
            // refuses leaves the page as it was.
            try {
                m->Decode_IP(edit->DAT_I);
                m->Decode_VP(edit->DAT_VPS);
            } catch (const platform::FormatException& e) {
                platform::messageBox(e.what());
            }
        }
        m->Get_Program_FX_Prg(channel);
    }
    Display_IP_FromDump();
    Display_VP_FromDump();
    DumpReq_Module::ASK_PROGRAM_COMM(0, C_CHAN);
    char number[16];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(id));
    // The page is the channel's edit buffer's. The program the channel plays is named as its
    // buffer holds it, which may be none of the store's (a library program sent to the channel)
    // or another than the store now holds under the ID, or one the store no longer holds under
    // its ID (the instrument said it has none there, as a copy's fetch may learn). Another
    // program (the bank list's "Info Page") is named as the store holds it, by its number alone
    // when it has no name there: the name of the program the channel plays would be another's.
    std::string name;
    const MtnProgClass* edit = editBuffer();
    if (edit && edit->holdsProgram() && id == D::CUR_Prg[std::size_t(channel)])
        name = ObjectNames::shownName(edit->ProgramName());
    else if (D::MtnOBJ && id >= 0 && id < MtnClass::kSlots && D::MtnOBJ->Program[std::size_t(id)].OK())
        name = ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name());
    setWindowTitle(QString::fromUtf8(("Vitrual Parameter Table:  (" + std::string(number) + " " + name + ")").c_str()));
    // Opened for a program the window is modal; one shown empty before takes it when shown again.
    // The call returns once the window is shown, not when it closes: the developer window's timer
    // closes and opens it again for each program it walks, and with a wait for the closing each
    // opening would run inside the wait of the one before, one event loop deeper per program,
    // until the stack gives out. Being application-modal, the window keeps every other window
    // from input all the same.
    if (windowModality() != Qt::ApplicationModal) {
        if (isVisible())
            hide();
        setWindowModality(Qt::ApplicationModal);
    }
    show();
    raise();
    activateWindow();
}

void VinfoP::Display_IP_FromDump() { IPT->reDraw(false); }

void VinfoP::Display_VP_FromDump()
{
    if (const VPTClass* m = model())
        IPT->Rows = m->PVP.MostCount;
    IPT->reDraw(false);
}

void VinfoP::ResizeMe()
{
    const int W = width(), H = height();
    FBar->move(0, H - int(kBarHeight));
    DBar->move(W - DBar->width(), H - int(kBarHeight));
    // The grid keeps its place and width and takes the height above the bars; the headings
    // stay where the form put them.
    IPT->resize(IPT->width(), H - int(kBarHeight) - int(kGridTop) - 10);
    if (ModEdit->isVisible())
        ModEdit->ShowMe("VirDesc", 0, 0, W, H, 64);
    if (VPadd->isVisible())
        VPadd->ShowMe("VirDesc", 0, 0, W, H);
    if (RenameCon->isVisible()) {
        // What the user has typed stays; only the panel follows the window (shown again with the
        // entry's stored text, a resize would throw the typing away unasked).
        RenameCon->setGeometry(0, 0, W, H);
        RenameCon->box()->move(std::max(320, (W - RenameCon->box()->width()) / 2), RenameCon->box()->y());
    }
}

// ---- Grid handlers --------------------------------------------------------------------------------

std::string VinfoP::IPT_GetVPCaption(Int row, Int column) const
{
    const VPTClass* m = model();
    if (!m)
        return {};
    if (row < 0 || row >= VPTClass::kEntries)
        throw platform::OutOfBoundsException("info-page row " + std::to_string(row));
    if (row < m->PVP.Item_Count_VP) {
        switch (column) {
        case 1: return std::to_string(m->PVP.vp_control_id[std::size_t(row)]);
        // As a name is shown: the instrument pads descriptions with NULs and blanks, which drawn
        // as they are would stand as boxes after the text.
        case 2: return ObjectNames::shownName(m->Description_Info(row));
        case 3: return m->Get_SubSystem(row);
        case 4: return m->Description_CntAssign(row);
        case 5: {
            const Int c = m->PVP.vp_midi_cc[std::size_t(row)];
            return c > 254 ? "-" : "# " + std::to_string(c);
        }
        default: return {};
        }
    }
    // A row beyond the table holds no table entry: its table fields are whatever an earlier program
    // left there, so showing them would present a stale control, subsystem and controller as if they
    // drove a parameter. It shows the info entry of its number instead, which drives none.
    if (row < m->PVP.Item_Count_IP) {
        if (column == 1)
            return std::to_string(m->ip_Cnt_No[std::size_t(row)]);
        if (column == 2)
            return ObjectNames::shownName(m->ip_String[std::size_t(row)]);
    }
    return {};
}

void VinfoP::IPT_GetPicture(QPainter& g, Int column, Int row)
{
    const int W = g.device()->width(), H = g.device()->height();
    const VPTClass* m = model();
    QvrVirPRGCont* control = valueControl(row);
    if (!m || !control || row >= m->PVP.Item_Count_VP) {
        g.fillRect(1, 1, W - 1, H - 1, kNoValue);
        return;
    }
    paintValueCell(g, column, row, false);
}

void VinfoP::paintValueCell(QPainter& g, Int column, Int row, bool framed)
{
    const int W = g.device()->width(), H = g.device()->height();
    const VPTClass* m = model();
    QvrVirPRGCont* control = valueControl(row);
    if (!m || !control)
        return;
    const auto c = std::size_t(column);
    std::string text;
    int baseline = 30;
    if (control->mValue == 255) {
        g.fillRect(1, 1, W - 2, H - 2, kNoValue);
        text = "NONE";
        baseline = 20;
    } else {
        g.drawImage(-kValueOffset, 0, control->f_ImageX(C_CHAN, 0));
        if (framed) {
            g.setPen(IPT->ColorGrid);
            g.drawRect(0, 0, int(IPT->ColWidth[c]), int(IPT->RowHeight));
        }
        text = m->Get_vpValue(row);
    }
    QFont f("Arial");
    f.setPixelSize(int(IPT->TextSize > 0 ? IPT->TextSize : 12));
    g.setFont(f);
    g.setPen(IPT->Color_Fore[c]);
    const QString t = QString::fromStdString(text);
    g.drawText(int((IPT->ColWidth[c] - g.fontMetrics().horizontalAdvance(t)) / 2), baseline, t);
}

void VinfoP::IPT_PopCell(Int row, Int column, Int)
{
    VPTClass* m = model();
    if (!m)
        return;
    if (row < 0 || row >= VPTClass::kEntries)
        throw platform::OutOfBoundsException("info-page row " + std::to_string(row));
    // A page without info entries takes no cell clicks, in any column.
    if (m->PVP.Item_Count_IP == 0)
        return;
    if (column == 2) {
        // Only a row whose number is an info entry's opens the rename panel.
        if (row >= m->PVP.Item_Count_IP)
            return;
        using L = VPTClass::InfoList;
        VPTClass::DescriptionSource source;
        if (row < m->PVP.Item_Count_VP)
            source = m->Description_Source(row);
        else
            source = {L::Program, row};
        if (source.list == L::Insert || source.list == L::Aux1 || source.list == L::Aux2) {
            platform::messageBox("This description belongs to the program's FX chain and is changed with the chain.");
            return;
        }
        // A row whose description no entry supplies carries no entry index (-1, not the 0 the
        // lookup gives when it finds nothing): the rename would otherwise overwrite the
        // description of info entry 0, which belongs to another parameter.
        renameList_ = int(source.list);
        renameIndex_ = source.list == L::Program ? source.index : -1;
        renameControl_ = m->PVP.vp_control_id[std::size_t(row)];
        Cur_R = row;
        const std::string text = source.list == L::Program ? m->ip_String[std::size_t(source.index)] : std::string();
        RenameCon->ShowMe("VirDesc", ObjectNames::shownName(text), 0, 0, width(), height(), renameIndex_, 500);
        return;
    }
    // Only a table row has a controller: a row beyond the table would take the number into
    // fields no entry owns and send it to the address of whatever stale entry they held.
    if (column == 5 && row < m->PVP.Item_Count_VP) {
        const QPoint at = QCursor::pos();
        const Int cc = PopupMenu::popUp(m->Pop_MidiCC_VP(), at.x(), at.y());
        if (cc == MenuTree::kNoChoice)
            return;
        m->PVP.vp_midi_cc[std::size_t(row)] = cc;
        m->Send_NRPN_VPT(C_CHAN, 200 + row, cc, 2);
        storeTableEdit();
        IPT->reDraw(false);
    }
}

void VinfoP::IPT_Mouse_Down(Int row, Int, Int cellX, Int cellY)
{
    const VPTClass* m = model();
    QvrVirPRGCont* control = valueControl(row);
    // Only a row with a table entry has a value to drag.
    if (m && control && row < m->PVP.Item_Count_VP)
        control->EH_MouseDown(C_CHAN, 0, cellX + kValueOffset, cellY);
}

void VinfoP::IPT_Mouse_Drag(Int row, Int column, Int cellX, Int cellY)
{
    VPTClass* m = model();
    QvrVirPRGCont* control = valueControl(row);
    if (!m || !control || row >= m->PVP.Item_Count_VP)
        return;
    const Int before = m->PVP.vp_value[std::size_t(row)];
    control->EH_MouseDrag(C_CHAN, 0, cellX + kValueOffset, cellY);
    if (control->mValue < 0)
        control->mValue = 255;
    control->nValue = control->mValue;
    m->PVP.vp_value[std::size_t(row)] = control->mValue;
    if (control->mValue != before)
        storeTableEdit();
    repaintValueCell(row, column);
}

void VinfoP::repaintValueCell(Int row, Int column)
{
    const auto c = std::size_t(column);
    QImage& pic = IPT->CellPic[c];
    {
        QPainter g(&pic);
        paintValueCell(g, column, row, true);
    }
    IPT->reDrawRect(IPT->ColLeft[c], (row - IPT->IndexTop) * IPT->RowHeight, pic.width(), pic.height(), false);
}

void VinfoP::IPT_Mouse_Up(Int row, Int, Int cellX, Int cellY)
{
    const VPTClass* m = model();
    QvrVirPRGCont* control = valueControl(row);
    // A page without info entries passes no release to its sliders. Nor does a row without a
    // table entry, whose press was not passed either: a release alone can open the slider's value
    // list (it goes by where the control was last pressed) and send the chosen value to the address
    // of whatever stale entry the row held.
    if (m && control && m->PVP.Item_Count_IP > 0 && row < m->PVP.Item_Count_VP)
        control->EH_MouseUp(C_CHAN, 0, cellX + kValueOffset, cellY);
}

// ---- Commands -------------------------------------------------------------------------------------

void VinfoP::ButF_Click(int index)
{
    switch (index) {
    case 0: Function_Write(); break;
    case 4: Function_Add(); break;
    case 5: Function_EditMods(); break;
    default: break;
    }
}

bool VinfoP::collectBlocks()
{
    MtnProgClass* edit = editBuffer();
    VPTClass* m = model();
    if (!edit || !m || edit->DAT_C.size() < 50) {
        platform::messageBox(kNoProgram);
        closeWithoutAsking();
        return false;
    }
    try {
        const platform::ByteBuffer info = m->Collect_IP();
        const platform::ByteBuffer table = m->Collect_VP();
        edit->DAT_I = info;
        edit->DAT_VPS = table;
    } catch (const platform::FormatException& e) {
        platform::messageBox(e.what());
        return false;
    }
    return true;
}

// A value or controller sent from the table also goes into the edit buffer's table block: the
// instrument holds the change at once, and a program saved or compared from the buffer before the
// next write of the page would otherwise lack it.
void VinfoP::storeTableEdit()
{
    MtnProgClass* edit = editBuffer();
    VPTClass* m = model();
    if (!edit || !m || !edit->holdsProgram())
        return;
    try {
        edit->DAT_VPS = m->Collect_VP();
    } catch (const platform::FormatException&) {
        // A table the block cannot carry keeps the buffer's block; the instrument has the change.
    }
    edit->NoteEdit();
}

bool VinfoP::Function_SendBuffer()
{
    if (!collectBlocks() || InstrumentPresence::refuseNotKnown(std::size_t(C_CHAN), "the info page was not sent"))
        return false;
    MtnProgClass& edit = *editBuffer();
    // The renamed descriptions and added entries are the edit buffer's from here on.
    if (entriesChanged_) {
        edit.NoteEdit();
        entriesChanged_ = false;
    }
    // The three blocks leave at once, one after the other; nothing waits for an answer.
    unsent_ = false;
    const Int channel = C_CHAN;
    Sent_Module::Send_Edit_Prog_Info(channel, platform::ByteBuffer::fromString(edit.Pack_Info()), 3, false);
    Sent_Module::Send_Edit_Prog_VPS(channel, platform::ByteBuffer::fromString(edit.Pack_VPS()), 3, false);
    Sent_Module::Send_Edit_ProgCom(channel, edit.PackCommon(), 1, false);
    return true;
}

bool VinfoP::Function_Write()
{
    if (!collectBlocks())
        return false;
    if (PNO < 1)
        return true;
    // Both roads send to the instrument: off line the Write is refused at once, in the one line
    // every write gives, before anything is sent or the program write dialog opens. The page
    // keeps its edits in the editor's copy.
    if (!InstrumentPresence::refuseWriteOffLine("the info page of program " + std::to_string(PNO),
                                                "The page keeps your edits.").empty())
        return false;
    if (PNO < 1024) {
        // A program of the first bank is stored through the write dialog, from the edit buffer.
        if (!Function_SendBuffer())
            return false;
        TMAIN_Module::open("write-program");
        return true;
    }
    const MtnProgClass& edit = *editBuffer();
    // The page goes straight into the stored program, not into the edit buffer, the three
    // blocks at once, one after the other.
    entriesChanged_ = false;
    unsent_ = false;
    Write_Module::Write_Prog_Info(PNO, platform::ByteBuffer::fromString(edit.Pack_Info()), false);
    Write_Module::Write_Prog_VPS(PNO, platform::ByteBuffer::fromString(edit.Pack_VPS()), false);
    Write_Module::Write_ProgCom(PNO, edit.PackCommon(), false);
    return true;
}

// The side bars make way for the rename panel, and the bars with the grid for the add-entry and
// the modulation-assignments panels, while they are shown.
void VinfoP::RenameCon_OnShow()
{
    DBar->hide();
    FBar->hide();
}

void VinfoP::RenameCon_OnHide()
{
    DBar->show();
    FBar->show();
}

void VinfoP::VPadd_OnShow()
{
    DBar->hide();
    FBar->hide();
    IPT->hide();
}

void VinfoP::VPadd_OnHide()
{
    DBar->show();
    FBar->show();
    IPT->show();
}

void VinfoP::ModEdit_OnShow() { VPadd_OnShow(); }
void VinfoP::ModEdit_OnHide() { VPadd_OnHide(); }

void VinfoP::Function_Add() { VPadd->ShowMe("VirDesc", 0, 0, width(), height()); }

void VinfoP::Function_EditMods() { ModEdit->ShowMe("VirDesc", 0, 0, width(), height(), 64); }

void VinfoP::RenameCon_RenameObj(const std::string& kind, Int, const std::string& text)
{
    VPTClass* m = model();
    if (kind != "VirDesc" || !m)
        return;
    const std::string why = VPTClass::TextRefusal(text);
    if (!why.empty()) {
        platform::messageBox(why);
        return;
    }
    if (renameList_ == int(VPTClass::InfoList::Program)) {
        // The entry the panel was opened for, whatever the panel hands back.
        if (renameIndex_ < 0 || renameIndex_ >= m->PVP.Item_Count_IP)
            return;
        m->ip_String[std::size_t(renameIndex_)] = text;
    } else {
        // A parameter without a description gets an entry of its own.
        if (text.empty())
            return;
        const std::string refusal = m->AddRefusal(text, renameControl_);
        if (!refusal.empty()) {
            platform::messageBox(refusal);
            return;
        }
        m->Add_Parameter(text, renameControl_);
        Display_VP_FromDump();
    }
    unsent_ = true;
    entriesChanged_ = true;
    IPT->reDraw(false);
}

bool VinfoP::VPadd_AddVP(const std::string& description, Int control)
{
    // The entry goes into the instrument's edit buffer: off line there is none to take it, and
    // nothing changes.
    if (InstrumentPresence::refuseOffLine("Adding an entry to the parameter table"))
        return false;
    VPTClass* m = model();
    if (!m)
        throw platform::NilObjectException("no info page for channel " + std::to_string(C_CHAN));
    // An entry the page does not take (the panel has said why before it got here) leaves the
    // page as it was; the page goes out and is asked for again all the same.
    if (m->Add_Parameter(description, control)) {
        entriesChanged_ = true;
        Display_VP_FromDump();
    }
    // A channel without a program says so and closes the window; the request still goes out,
    // so the channel is read again. The window may be on its way out by then.
    const Int channel = C_CHAN;
    const bool sent = Function_SendBuffer();
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    return sent;
}

void VinfoP::closeWithoutAsking()
{
    asked_ = true;
    close();
}

// ---- Window events --------------------------------------------------------------------------------

void VinfoP::reDrawRect(Int left, Int top, Int width, Int height, bool /*erase*/)
{
    // The window paints its whole background itself, so an erased rectangle is one painted anew.
    update(QRect(int(left), int(top), int(width), int(height)));
}

std::string VinfoP::GetHEX(const platform::ByteBuffer& block)
{
    std::string out;
    char hex[8];
    // The text of a long block takes a while: windows repaint and timers run after each byte
    // (not while another long loop is running).
    platform::LoopTurns turns(nullptr);
    for (std::size_t i = 0; i < block.size(); ++i) {
        std::snprintf(hex, sizeof hex, "%X", unsigned(block.byte(i)));
        out += std::to_string(i) + "      " + hex + D::NL;
        turns.yield();
    }
    return out;
}

void VinfoP::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void VinfoP::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void VinfoP::closeEvent(QCloseEvent* e)
{
    if (unsent_ && !asked_) {
        const int answer = platform::askBox(
            "The changed descriptions have not been sent to the instrument. Send them before closing?",
            {"Send", "Don't Send", "Cancel"}, 0);
        if (answer == 2) {
            e->ignore();
            return;
        }
        asked_ = true;
        if (answer == 0 && !Function_SendBuffer() && isVisible()) {
            // The page could not be sent: the window stays so nothing is lost unseen.
            asked_ = false;
            e->ignore();
            return;
        }
    }
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(e);
}

void VinfoP::keyPressEvent(QKeyEvent* e)
{
    if (RenameCon->isVisible()) {
        e->accept();
        return;
    }
    // The keys that step a control carry the channel this page shows: with channel 0 an arrow
    // on a row would change the info page of channel 1's program instead of this one.
    if (!WindowKeyEvent::handle(this, C_CHAN, D::CUR_LAYER, e))
        QWidget::keyPressEvent(e);
}

void VinfoP::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Event_Activate();
}

void VinfoP::Event_Activate() { DumpReq_Module::ASK_ALG(0, C_CHAN, D::CUR_LAYER); }
