#include "editors/fx/FXMODCon.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDomains.h"
#include "controls/ControlDrawing.h"
#include "controls/FXVP_LabelClass.h"
#include "controls/Graphics_Module.h"
#include "controls/LscrollClass.h"
#include "controls/QvrCCont.h"
#include "controls/QvrVirFXMCont.h"
#include "controls/RenameContainer.h"
#include "editors/fx/New_FXModuleMods.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXModRowCaches.h"
#include "tables/Modul_Module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
using Int = FXMODCon::Int;
constexpr Int kPlateLeft = 426, kPlateTop = 40, kPlateWidth = 180, kPlateHeight = 20;
constexpr Int kKnobLeft = 616, kKnobTop = 10, kKnobWidth = 70, kKnobHeight = 80;
constexpr Int kScrollWidth = 16;

// The controls whose value a row's source stands for when it is an FX function, LFO or ASR
// (the table indexes of the sources that feed them); nothing for any other source.
std::vector<Int> sourceFeeds(Int source)
{
    switch (source) {
    case 112: return {112, 116};
    case 39: return {113, 117};
    case 118: return {114, 118};
    case 119: return {115, 119};
    case 114: return {4};
    case 116: return {12};
    case 110: return {20};
    case 111: return {28};
    default: return {};
    }
}

QvrVirFXMCont* cell(Int index) { return New_FXModule::modControl(index); }
} // namespace

FXMODCon::FXMODCon(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(722, 400);
    RenameCon = new RenameContainer(this);
    RenameCon->setGeometry(-291, 285, 285, 46);
    RenameCon->hide();
    RenameCon->RenameObj = [this](const std::string& kind, Int n, const std::string& text) {
        RenameCon_RenameObj(kind, n, text);
    };
    ScrollMe = new LscrollClass(this);
    ScrollMe->Orient = 0;
    ScrollMe->setGeometry(700, 0, int(kScrollWidth), 405);
    ScrollMe->Max = 15;
    ScrollMe->LargeChange = 1;
    ScrollMe->Value = 0;
    ScrollMe->Changed = [this] { SetTop(ScrollMe->Value); };

    BP = QImage(width() - int(kScrollWidth), kRowHeight, QImage::Format_ARGB32_Premultiplied);
    BP.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchGroupSkin(BP);

    for (int r = 0; r < kRows; ++r) {
        auto knob = std::make_unique<QvrCCont>(0);
        knob->InitBounds(kKnobLeft, kKnobTop + kRowHeight * r, kKnobWidth, kKnobHeight, false, 2);
        knob->InitParams(0, 0);
        knob->Visible = false;
        CC_Cnt[std::size_t(r)] = std::move(knob);
        auto plate = std::make_unique<FXVP_LabelClass>();
        plate->Initialize(kPlateWidth, kPlateHeight);
        plate->Visible = false;
        MP_Cnt[std::size_t(r)] = std::move(plate);
    }
}

FXMODCon::~FXMODCon() = default;

void FXMODCon::ensureBuffer()
{
    const int w = std::max(1, width() - int(kScrollWidth)), h = std::max(1, height());
    if (BUFF.isNull() || BUFF.width() != w || BUFF.height() != h) {
        BUFF = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    }
}

void FXMODCon::paintPlate(QPainter& p, Int row)
{
    FXVP_LabelClass& plate = *MP_Cnt[std::size_t(row)];
    const Int top = TopCnt + kRowHeight * row + kPlateTop;
    // A hidden plate paints its own patch of brushed metal over its place (it reads no text).
    if (!plate.Visible) {
        plate.Paint(p, std::string(), kPlateLeft, top);
        return;
    }
    const Int e = std::clamp<Int>(InfoStrNo[std::size_t(row)], 0, FXVPClass::kEntries - 1);
    plate.Paint(p, INFOFX.FX_String[std::size_t(e)], kPlateLeft, top);
}

void FXMODCon::Re_Paint()
{
    if (BUFF.isNull())
        return;
    QPainter p(&BUFF);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y <= BUFF.height(); y += kRowHeight)
        p.drawImage(0, y, BP);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (Int i = 0; i < New_FXModule::kModControls; ++i) {
        QvrVirFXMCont* c = cell(i);
        if (c && c->Visible)
            p.drawImage(QPointF(double(c->Left), double(c->Top + TopCnt)), c->f_ImageX(0, 0));
    }
    p.setFont(controls::controlFont(11, true));
    p.setPen(QColor(212, 212, 212));
    for (Int r = 0; r < kRows; ++r) {
        const QvrVirFXMCont* box = cell(r);
        const double x = box ? double(box->Left + 10) : 26.0;
        const double y = box ? double(box->Top - 8 + TopCnt) : double(16 + kRowHeight * r + TopCnt);
        controls::drawTextAt(p, x, y, "Mod: " + std::to_string(r + 1));
        QvrCCont& knob = *CC_Cnt[std::size_t(r)];
        if (knob.Visible)
            p.drawImage(QPointF(double(kKnobLeft), double(kKnobTop + kRowHeight * r + TopCnt)), knob.f_ImageX());
        paintPlate(p, r);
    }
}

void FXMODCon::paintEvent(QPaintEvent*)
{
    // Every paint rebuilds the whole buffer from the value caches (the controls reload their
    // values as they draw), so what the page shows is what the caches hold at that moment.
    ensureBuffer();
    Re_Paint();
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

void FXMODCon::resizeEvent(QResizeEvent*)
{
    ScrollMe->move(width() - ScrollMe->width(), 0);
}

void FXMODCon::fullRepaint() { update(); }

void FXMODCon::Par_SetValueFXM(Int index, bool refresh)
{
    QvrVirFXMCont* c = cell(index);
    if (!c)
        return;
    const int x = int(c->Left), y = int(c->Top + TopCnt);
    const QImage& picture = c->f_ImageX(0, 0);
    if (BUFF.isNull())
        return; // the first paint draws everything
    {
        QPainter p(&BUFF);
        if (c->Visible) {
            p.drawImage(x, y, picture);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(x, y), BP, QRect(0, 0, picture.width(), picture.height()));
        }
    }
    if (refresh)
        update(QRect(x, y, picture.width(), picture.height()));
}

void FXMODCon::Par_SetVisibleF(Int index, bool visible, bool refresh)
{
    if (QvrVirFXMCont* c = cell(index)) {
        c->Visible = visible;
        Par_SetValueFXM(index, refresh);
    }
}

void FXMODCon::CC_SetValue(Int row, bool refresh)
{
    QvrCCont& knob = *CC_Cnt[std::size_t(row)];
    if (!knob.Visible)
        return;
    const int y = int(kRowHeight * row + TopCnt + kKnobTop);
    const QImage& picture = knob.f_ImageX();
    if (!BUFF.isNull()) {
        QPainter p(&BUFF);
        p.drawImage(int(kKnobLeft), y, picture);
    }
    if (refresh)
        update(QRect(int(kKnobLeft), y, picture.width(), picture.height()));
}

void FXMODCon::CC_SetVisible(Int row, bool visible, bool refresh)
{
    QvrCCont& knob = *CC_Cnt[std::size_t(row)];
    knob.Visible = visible;
    const int y = int(kRowHeight * row + TopCnt + kKnobTop);
    const QImage& picture = knob.f_ImageX();
    if (!BUFF.isNull()) {
        QPainter p(&BUFF);
        if (visible) {
            p.drawImage(int(kKnobLeft), y, picture);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(int(kKnobLeft), y), BP, QRect(0, 0, int(knob.width), int(knob.Height)));
        }
    }
    if (refresh)
        update(QRect(int(kKnobLeft), y, picture.width(), picture.height()));
}

void FXMODCon::UpdateMeFM()
{
    const Int n = ObjectModule::Cur_Chain;
    FXChainClass* chain = nullptr;
    if (n >= 0 && n < Declaration_Module::kFXChainSlots && Declaration_Module::MtnChain[std::size_t(n)])
        chain = &Declaration_Module::MtnChain[std::size_t(n)]();
    if (!chain)
        return;
    const Int boxes = chain->NoOfBoxes();
    for (Int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        const Int box = chain->ModExists[i];
        // A row naming a box the chain does not have (its bytes come from the instrument or a
        // file) is shown as a row not in use, rather than reading the algorithm of no box.
        if (box < 0 || box >= boxes || box >= FXChainClass::kBoxes) {
            New_FXModule::MOD_BoxNum[i] = -1;
            New_FXModule::MOD_BoxFXID[i] = 0;
        } else {
            New_FXModule::MOD_BoxNum[i] = box;
            New_FXModule::MOD_BoxFXID[i] = chain->FXAlg[std::size_t(box)];
        }
        Par_SetValueFXM(r, false);
        const bool inUse = New_FXModule::MOD_BoxNum[i] != -1;
        for (Int k : {30, 60, 90, 120})
            Par_SetVisibleF(k + r, inUse, false);
        if (inUse)
            for (Int k : {60, 120, 90})
                Par_SetValueFXM(k + r, false);
    }
    fullRepaint();
}

void FXMODCon::UpdateMeVP(const platform::ByteBuffer& block)
{
    INFOFX.Decode_FX(block);
    INFOFX.sendingEnded();
    const Int n = INFOFX.FX_Item_Count;
    for (Int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        InfoON[i] = false;
        const QvrVirFXMCont* box = cell(r);
        const QvrVirFXMCont* source = cell(90 + r);
        if (!box || !source || box->mValue < 0)
            continue;
        const Int s = source->mValue;
        std::vector<Int> compared;
        const std::vector<Int> feeds = sourceFeeds(s);
        if (!feeds.empty()) {
            for (Int f : feeds)
                if (const QvrVirPRGCont* c = New_FXModule::functionControl(f))
                    compared.push_back(c->mValue);
        } else if (s >= 1 && s <= 127) {
            compared.push_back(s);
        }
        for (Int e = 0; e < n; ++e)
            for (Int v : compared)
                if (v == INFOFX.FX_Cnt_No[std::size_t(e)]) {
                    InfoON[i] = true;
                    InfoStrNo[i] = e;
                }
    }
    for (Int r = 0; r < kRows; ++r) {
        const auto i = std::size_t(r);
        MP_Cnt[i]->Visible = InfoON[i];
        QvrCCont& knob = *CC_Cnt[i];
        knob.CC_CH = Declaration_Module::CUR_CHANNEL;
        const Int controller = INFOFX.FX_Cnt_No[std::size_t(InfoStrNo[i])];
        // A controller number above 127 is no MIDI controller: its knob is not offered.
        const bool sendable = controller >= 0 && controller <= 127;
        if (sendable)
            knob.CC_NO = controller;
        if (InfoON[i] && sendable)
            knob.SetCaption(Modul_Module::get_FXModControl(controller));
        CC_SetVisible(r, InfoON[i] && sendable, false);
    }
    if (!BUFF.isNull()) {
        QPainter p(&BUFF);
        for (Int r = 0; r < kRows; ++r)
            paintPlate(p, r);
    }
    fullRepaint();
}

void FXMODCon::SetTop(Int value)
{
    TopCnt = -kRowHeight * value;
    fullRepaint();
}

void FXMODCon::ResizeMe(Int, Int height)
{
    ScrollMe->move(width() - ScrollMe->width(), 0);
    const int h = std::max(1, int(height - y()));
    resize(width(), h);
    ScrollMe->resize(ScrollMe->width(), h);
    ScrollMe->Max = Int(31.0 - double(h) / 100.0);
    ScrollMe->SetMax(true);
    // A taller page has a smaller maximum: the bar is brought back to its new end, so it never
    // stands past its maximum. Left there, its thumb would lie beyond the track, and the first
    // press on the bar's down arrow would scroll the page up to the maximum instead of down.
    if (ScrollMe->Value > std::max<Int>(0, ScrollMe->Max)) {
        const Int end = std::max<Int>(0, ScrollMe->Max);
        ScrollMe->SetPosition(end, true);
        ScrollMe->Value = end;
        SetTop(end);
    }
}

Int FXMODCon::FindControl(Int x, Int y) const
{
    for (Int i = 0; i < New_FXModule::kModControls; ++i) {
        const QvrVirFXMCont* c = cell(i);
        if (c && c->Visible && c->Left < x && x < c->Left + c->width && c->Top + TopCnt < y &&
            y < c->Top + c->Height + TopCnt)
            return i;
    }
    return -1;
}

Int FXMODCon::Find_CC(Int x, Int y)
{
    Cur_CC = -1;
    for (Int r = 0; r < kRows; ++r) {
        const Int d = TopCnt + kRowHeight * r + kKnobTop;
        if (kKnobLeft < x && x < kKnobLeft + kKnobWidth && d < y && y < d + kKnobHeight &&
            CC_Cnt[std::size_t(r)]->Visible)
            return r;
    }
    return -1;
}

Int FXMODCon::Find_MP(Int x, Int y)
{
    Cur_MP = -1;
    for (Int r = 0; r < kRows; ++r) {
        const Int d = TopCnt + kRowHeight * r + kPlateTop;
        if (kPlateLeft < x && x < kPlateLeft + kPlateWidth && d < y && y < d + kPlateHeight &&
            MP_Cnt[std::size_t(r)]->Visible)
            return r;
    }
    return -1;
}

void FXMODCon::MP_Click(Int row)
{
    const Int e = std::clamp<Int>(InfoStrNo[std::size_t(row)], 0, FXVPClass::kEntries - 1);
    RenameCon->ShowMe("FXMod", INFOFX.FX_String[std::size_t(e)], 0, 0, width(), height(), row, 500);
}

void FXMODCon::RenameCon_RenameObj(const std::string& kind, Int index, const std::string& text)
{
    // A row number outside the page's rows (or an entry number outside the block) would write
    // past the page's tables.
    if (kind != "FXMod" || index < 0 || index >= kRows)
        return;
    const Int e = std::clamp<Int>(InfoStrNo[std::size_t(index)], 0, FXVPClass::kEntries - 1);
    INFOFX.FX_String[std::size_t(e)] = text;
    INFOFX.PrepareToSend(Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
    fullRepaint();
}

void FXMODCon::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const Int x = pos.x(), y = pos.y();
    const bool contextual = event->button() == Qt::RightButton ||
                            (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
    taken_ = false;
    Cur_Cnt = -1;
    Cur_CC = -1;
    const Int n = FindControl(x, y);
    if (n >= 0) {
        Cur_Cnt = n;
        QvrVirFXMCont* c = cell(n);
        taken_ = c->EH_MouseDown(0, 0, x, y - TopCnt, contextual);
        // Every press on a box or "Parameter" selector asks for the chain again once its menu
        // has closed, chosen or not.
        if (((n < 30 && c->CntType == 0) || (n >= 30 && n < 60)) && MOD_Changed)
            MOD_Changed(c->xIndex, c->mValue);
        Par_SetValueFXM(n, true);
        return;
    }
    const Int r = Find_CC(x, y);
    if (r >= 0) {
        Cur_CC = r;
        // A contextual click on a knob does nothing and is not taken.
        if (!contextual)
            taken_ = CC_Cnt[std::size_t(r)]->EH_MouseDown(x - kKnobLeft, y - TopCnt - kKnobTop - kRowHeight * r);
        return;
    }
    // Any press on a shown plate, contextual too, opens its rename panel.
    const Int m = Find_MP(x, y);
    if (m >= 0) {
        Cur_MP = m;
        MP_Click(m);
    }
}

void FXMODCon::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const Int x = pos.x(), y = pos.y();
    if (taken_ && (event->buttons() & Qt::LeftButton)) {
        if (Cur_Cnt >= 0) {
            cell(Cur_Cnt)->EH_MouseDrag(0, 0, x, y - TopCnt);
            Par_SetValueFXM(Cur_Cnt, true);
        } else if (Cur_CC >= 0) {
            CC_Cnt[std::size_t(Cur_CC)]->EH_MouseDrag(x - kKnobLeft, y - TopCnt - kKnobTop - kRowHeight * Cur_CC);
            CC_SetValue(Cur_CC, true);
        }
        return;
    }
    msX = x;
    msY = y;
    const Int n = FindControl(x, y);
    if (n < 0)
        controls::ACT_READY = false;
    else
        cell(n)->EH_MouseMove(0, 0, x, y - TopCnt);
}

void FXMODCon::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (taken_ && Cur_Cnt >= 0) {
        cell(Cur_Cnt)->EH_MouseUp(0, 0, pos.x(), pos.y() - TopCnt);
        Par_SetValueFXM(Cur_Cnt, true);
    }
    taken_ = false;
}

void FXMODCon::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // The control is the one under the last mouse move.
    const Int n = FindControl(msX, msY);
    const int dy = event->angleDelta().y();
    if (n < 0 || dy == 0)
        return;
    // A turn where that control is not (the rows scrolled, or a window opened or closed, under a
    // resting pointer keeps the move of its old place) would change, and send, a modulation the
    // musician is not pointing at: it is refused.
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (FindControl(pos.x(), pos.y()) != n)
        return;
    QvrVirFXMCont* c = cell(n);
    if (c->CntType == 0)
        return;
    c->EH_MouseWheel(0, 0, msX, msY - TopCnt, dy < 0 ? 1 : -1);
    Par_SetValueFXM(n, true);
}
