#include "editors/fx/FXHostPages.h"

#include "controls/CanvasSupport.h"
#include "controls/ControlDrawing.h"
#include "controls/EnvASRClass.h"
#include "controls/Graphics_Module.h"
#include "controls/HSlider.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/New_FXModuleMods.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
using Int = FXHostPage::Int;
constexpr int kPageWidth = 722, kPageHeight = 220;

// Time knobs and the envelope points they drive: (Param, graphic, point).
struct EnvBinding {
    Int index, param, graphic, point;
};
constexpr EnvBinding kEnvBindings[] = {
    {22, 88, 0, 1}, {23, 89, 0, 2}, {25, 90, 0, 3}, {30, 93, 1, 1}, {31, 94, 1, 2}, {33, 95, 1, 3},
};
} // namespace

FXHostPage::FXHostPage(QWidget* parent, std::vector<Int> hosted, std::vector<Caption> captions,
                       std::vector<Int> noWheel, bool wheelOutsideUsed)
    : ControlHost(parent), CntP(std::move(hosted)), captions_(std::move(captions)), noWheel_(std::move(noWheel)),
      wheelOutsideUsed_(wheelOutsideUsed)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Every hosted control is drawn, shown or not; only the hit test passes hidden ones over.
    setDrawsHiddenControls(true);
    // A value a control changes comes back through the page's repaint of it (Par_SetValueF): the
    // page draws nothing of its own after a press, drag, release, wheel turn or key.
    setInputDrawing(InputDrawing::Nothing);
    resize(kPageWidth, kPageHeight);
    makeSkin();
    resolveControls();
}

void FXHostPage::makeSkin()
{
    QImage skin(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(0x14, 0x16, 0x18));
    Graphics_Module::PunchGroupSkin(skin);
    QPainter p(&skin);
    p.setFont(controls::controlFont(12, true));
    p.setPen(QColor(226, 226, 226));
    for (const Caption& c : captions_)
        controls::drawTextAt(p, double(c.x), double(c.baseline), c.text);
    p.end();
    setSkin(std::move(skin));
}

void FXHostPage::resolveControls()
{
    std::vector<QvrVirPRGCont*> found;
    for (Int i : CntP)
        if (QvrVirPRGCont* c = New_FXModule::functionControl(i))
            found.push_back(c);
    setControls(std::move(found));
}

void FXHostPage::Par_SetValueF(Int index)
{
    // A control the page does not host is not drawn: the page's picture is kept between paints
    // (not rebuilt from its own controls at each one), so another page's control drawn into it
    // would stay on screen over this page's skin.
    if (std::find(CntP.begin(), CntP.end(), index) == CntP.end())
        return;
    QvrVirPRGCont* c = New_FXModule::functionControl(index);
    const auto& list = controls();
    if (!c || std::find(list.begin(), list.end(), c) == list.end()) {
        resolveControls(); // the table was rebuilt
        c = New_FXModule::functionControl(index);
    }
    repaintControl(c);
}

void FXHostPage::showAll()
{
    resolveControls();
    for (Int i : CntP)
        Par_SetValueF(i);
    repaintAll();
}

Int FXHostPage::FindControl(Int x, Int y) const
{
    for (Int i : CntP) {
        const QvrVirPRGCont* c = New_FXModule::functionControl(i);
        if (c && c->Visible && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
            return i;
    }
    return -1;
}

void FXHostPage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const Int index = FindControl(pos.x(), pos.y());
    QvrVirPRGCont* c = index >= 0 ? New_FXModule::functionControl(index) : nullptr;
    ControlHost::mousePressEvent(event);
    // Every press on a panel asks for the chain again once its menu has closed: a choice, a
    // dismissed menu, a press on the caption or a contextual click alike.
    if (c && c->CntType == 0 && MOD_Changed)
        MOD_Changed(c->xIndex, c->mValue);
}

void FXHostPage::mouseMoveEvent(QMouseEvent* event)
{
    if (!(pressedControl() && (event->buttons() & Qt::LeftButton))) {
        const QPoint pos = CanvasSupport::pixelAt(event).point();
        msX = pos.x();
        msY = pos.y();
    }
    ControlHost::mouseMoveEvent(event);
}

void FXHostPage::wheelEvent(QWheelEvent* event)
{
    // The control is the one under the last mouse move.
    const Int index = FindControl(msX, msY);
    const bool excluded = std::find(noWheel_.begin(), noWheel_.end(), index) != noWheel_.end();
    const int dy = event->angleDelta().y();
    QvrVirPRGCont* c = index >= 0 ? New_FXModule::functionControl(index) : nullptr;
    if (excluded || !c || dy == 0) {
        event->setAccepted(excluded || (index < 0 && wheelOutsideUsed_));
        return;
    }
    // A turn where that control is not (the page shown, or a window opened or closed, under a
    // resting pointer keeps the move of its old place) would change, and send, a value the
    // musician is not pointing at: it is refused.
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (FindControl(pos.x(), pos.y()) != index) {
        event->setAccepted(wheelOutsideUsed_);
        return;
    }
    const Int delta = dy < 0 ? 1 : -1;
    c->EH_MouseWheel(channel(), layer(), msX, msY, delta);
    inputHandled(c, Forwarded::Wheel, true);
    event->accept();
}

void FXHostPage::resizeEvent(QResizeEvent* event)
{
    // The skin follows the page's size: kept at the size of its opening, a page made larger
    // would show undrawn memory beyond it (the page has no background of its own).
    ControlHost::resizeEvent(event);
    makeSkin();
}

void FXHostPage::showEvent(QShowEvent* event)
{
    resolveControls();
    ControlHost::showEvent(event);
}

// ---- Functions ----------------------------------------------------------------------------------

FXFunCon::FXFunCon(QWidget* parent)
    : FXHostPage(parent, {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123},
                 {{"FUNCTION 1", 70, 45}, {"FUNCTION 2", 70, 95}, {"FUNCTION 3", 70, 145}, {"FUNCTION 4", 70, 195}},
                 {112, 113, 114, 115, 116, 117, 118, 119}, true)
{
    const char* texts[3] = {"Input a", "Input b", "Function"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(texts[i]), this);
        l->setFont(controls::controlFont(12));
        l->setStyleSheet(QStringLiteral("color: rgb(212, 212, 212); background: transparent;"));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(170 + 160 * i - (i == 2 ? 10 : 0), 5, 130, 16);
        ST[std::size_t(i)] = l;
    }
    for (Int i = 0; i < 8; ++i) {
        auto* s = new HSlider(this);
        s->setFocusPolicy(Qt::NoFocus);
        s->resize(130, 12);
        s->setMin(133);
        s->setMax(251);
        const Int index = 112 + i;
        s->Change = [this, index](Int v) { SliD_Change(index, v); };
        SliD[std::size_t(i)] = s;
    }
    placeChildren();
}

HSlider* FXFunCon::slider(Int index) const
{
    return index >= 112 && index <= 119 ? SliD[std::size_t(index - 112)] : nullptr;
}

void FXFunCon::placeChildren()
{
    const Int labelled[3] = {112, 116, 120};
    for (int i = 0; i < 3; ++i)
        if (const QvrVirPRGCont* c = New_FXModule::functionControl(labelled[i]))
            ST[std::size_t(i)]->move(int(c->Left), 5);
    for (Int i = 112; i <= 119; ++i)
        if (const QvrVirPRGCont* c = New_FXModule::functionControl(i))
            slider(i)->move(int(c->Left), int(c->Top + 21));
        else
            slider(i)->move(i < 116 ? 170 : 330, int(47 + 50 * ((i - 112) % 4)));
}

void FXFunCon::SliD_Change(Int index, Int value)
{
    if (QvrVirPRGCont* c = New_FXModule::functionControl(index))
        c->PutValue(0, 0, value);
}

void FXFunCon::Par_SetValueF(Int index)
{
    FXHostPage::Par_SetValueF(index);
    if (HSlider* s = slider(index))
        if (const QvrVirPRGCont* c = New_FXModule::functionControl(index))
            s->SetValue(c->mValue); // the slider clamps a source to the nearer end
}

// ---- LFOs ---------------------------------------------------------------------------------------

FXLFOCon::FXLFOCon(QWidget* parent)
    : FXHostPage(parent, {4, 5, 6, 7, 8, 12, 13, 14, 15, 16}, {{"LFO 1", 40, 36}, {"LFO 2", 40, 136}}, {4, 12}, false)
{
}

// ---- ASRs ---------------------------------------------------------------------------------------

FXASRCon::FXASRCon(QWidget* parent)
    : FXHostPage(parent, {20, 21, 22, 23, 25, 28, 29, 30, 31, 33}, {{"ASR 1", 34, 35}, {"ASR 2", 34, 125}}, {20, 28},
                 false)
{
    for (int g = 0; g < 2; ++g) {
        auto* e = new EnvASRClass(this);
        e->MaxX = 249;
        e->MaxY = 100;
        e->MinY = 0;
        e->setFocusPolicy(Qt::NoFocus);
        const int top = g == 0 ? 49 : 139;
        e->setGeometry(460, top, 205, 48);
        e->Initialize(460, top, 205, 48);
        e->ValueChangedX = [this, g](Int point, Int value) { EnvASR_ValueChangedX(g, point, value); };
        EnvASR[std::size_t(g)] = e;
    }
}

void FXASRCon::Par_SetValueF(Int index)
{
    FXHostPage::Par_SetValueF(index);
    const QvrVirPRGCont* c = New_FXModule::functionControl(index);
    if (!c)
        return;
    for (const EnvBinding& b : kEnvBindings) {
        if (b.param != c->Param)
            continue;
        EnvASRClass* e = EnvASR[std::size_t(b.graphic)];
        e->SetValueX(b.point, c->mValue);
        e->Paint_Me(true);
        return;
    }
}

void FXASRCon::EnvASR_ValueChangedX(Int graphic, Int point, Int value)
{
    for (const EnvBinding& b : kEnvBindings)
        if (b.graphic == graphic && b.point == point)
            if (QvrVirPRGCont* c = New_FXModule::functionControl(b.index))
                c->PutValue(0, 0, value);
}
