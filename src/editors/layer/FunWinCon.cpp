#include "editors/layer/FunWinCon.h"
#include "platform/Exceptions.h"

#include "controls/CanvasSupport.h"
#include "model/Declaration_Module.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ControlDrawing.h"
#include "controls/Graphics_Module.h"
#include "controls/WidgetPictures.h"
#include "controls/HSlider.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

namespace D = Declaration_Module;
namespace L = FunctionPageLayout;
using Int = ControlHost::Int;

constexpr int kPageRow = 15;

bool contextualClick(const QMouseEvent* e)
{
    return e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
}

QString labelStyle(uint32_t rgb)
{
    return QString("color: #%1; background: transparent;").arg(rgb & 0xFFFFFF, 6, 16, QChar('0'));
}

Int cachedValue(L::Target t)
{
    const Int ch = D::CUR_CHANNEL, l = D::CUR_LAYER;
    if (ch < 0 || ch > 15)
        return 0;
    if (t.domain == L::Domain::Common)
        return New_ProgramModule::PRG_COM[static_cast<std::size_t>(ch)][static_cast<std::size_t>(t.number)];
    if (l < 0 || l >= New_ProgramModule::kCacheLayers)
        return 0;
    return New_ProgramModule::PRG_LAY[static_cast<std::size_t>(ch)][static_cast<std::size_t>(l)]
                                     [static_cast<std::size_t>(t.number)];
}

} // namespace

FunWinCon::FunWinCon(QWidget* parent) : ControlHost(parent)
{
    // Every control of the set is drawn and hit whatever its shown flag (which the program's
    // "Globals" switch sets for the other pages' sake).
    setDrawsHiddenControls(true);
    setHitsHiddenControls(true);
    // A value a control changes comes back through the page's repaint of it (Par_SetValueL,
    // Par_SetValueC): the page draws nothing of its own after a press, drag, release, wheel turn
    // or key.
    setInputDrawing(InputDrawing::Nothing);
    Event_Open();
}

Int FunWinCon::channel() const { return D::CUR_CHANNEL; }
Int FunWinCon::layer() const { return D::CUR_LAYER; }

QvrVirPRGCont* FunWinCon::controlOf(Int n)
{
    return (n >= 112 && n <= 123) ? New_ProgramModule::QVRLAY(n) : New_ProgramModule::QVRCOM(n);
}

void FunWinCon::Event_Open()
{
    setGeometry(LayerBoundsModule::LC_L[kPageRow], LayerBoundsModule::LC_T[kPageRow], LayerBoundsModule::LC_W[kPageRow],
                LayerBoundsModule::LC_H[kPageRow]);

    // The labels and sliders are made once; opening again (the host's own open) only lays the
    // page out, so no second set stands under the first.
    if (!sliders_.empty()) {
        MakeBackGround();
        setSkin(Pic);
        Initialize();
        return;
    }
    for (const L::LabelRow& row : L::kLabels) {
        auto* label = new QLabel(controls::toQt(std::string(row.text)), this);
        label->setGeometry(int(row.left), int(row.top), int(row.width), int(row.height));
        label->setFont(controls::controlFont(row.fontSize));
        label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        label->setStyleSheet(labelStyle(L::kLabelColour));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        labels_[static_cast<std::size_t>(row.index)] = label;
    }
    for (const L::SliderRow& row : L::kSliders) {
        auto* s = new HSlider(this);
        s->setGeometry(int(row.left), int(row.top), int(L::kSliderWidth), int(L::kSliderHeight));
        s->setMin(L::kSliderMin);
        s->setMax(L::kSliderMax);
        s->SetValue(0);
        s->setFocusPolicy(Qt::NoFocus);
        const Int index = row.index;
        s->Change = [this, index](Int v) { SliD_Change(index, v); };
        sliders_[row.index] = s;
    }
    MakeBackGround();
    setSkin(Pic);
    Initialize();
}

void FunWinCon::MakeBackGround()
{
    // The same at every opening of the layer and organ windows: drawn once a run and shared.
    const QSize size(width(), height());
    Pic = Graphics_Module::keptGroupGround(QStringLiteral("functions page"), size, [](QPainter& p) {
        p.setFont(controls::controlFont(12, true));
        p.setPen(controls::rgb(Global_Module::GetGrpCaptionColor()));
        controls::drawTextAt(p, double(L::kTitleX), double(L::kTitleBaseline), std::string(L::kTitle));
    });
}

void FunWinCon::Initialize()
{
    if (L::currentGlobalsOn())
        InitializeC();
    else
        InitializeL();
    AddGlass();
}

void FunWinCon::AddGlass() {}

void FunWinCon::InitializeL() { hostSet(L::layerSet(), false); }
void FunWinCon::InitializeC() { hostSet(L::globalSet(), true); }

void FunWinCon::hostSet(const L::HostedList& list, bool program)
{
    CntP = list;
    programSet_ = program;
    std::vector<QvrVirPRGCont*> controls;
    for (Int n : CntP) {
        QvrVirPRGCont* c = controlOf(n);
        if (!c)
            continue;
        controls.push_back(c);
    }
    setControls(controls);
    syncSliders();
}

Int FunWinCon::FindControl(Int x, Int y) const
{
    // The hosted list whatever the controls' shown flags, by the program's switch read now.
    const bool globals = L::currentGlobalsOn();
    return L::findControl(CntP, globals, x, y, [](Int n, L::Domain d) -> L::Rect {
        const QvrVirPRGCont* c =
            d == L::Domain::Common ? New_ProgramModule::QVRCOM(n) : New_ProgramModule::QVRLAY(n);
        if (!c)
            throw platform::NilObjectException("no control " + std::to_string(n));
        return {c->Left, c->Top, c->width, c->Height};
    });
}

// Each slider shows the value of the input it writes (the program-level one in rows 2 and 4
// while the program's set is hosted): left on the other set's value, a slider would stand at a
// value the input beside it does not hold, and its first step would jump the input from there.
void FunWinCon::syncSliders()
{
    const bool globals = programSet_;
    for (auto& [index, slider] : sliders_)
        slider->SetValue(L::sliderPosition(cachedValue(L::sliderTarget(index, globals))));
}

void FunWinCon::Par_SetValueL(Int parameter)
{
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(parameter);
    if (!c)
        throw platform::NilObjectException("no layer control " + std::to_string(parameter));
    repaintControl(c);
    // Only the slider that writes this input follows it (see syncSliders).
    if (auto s = L::sliderShowing(L::Domain::Layer, parameter, programSet_))
        sliders_[*s]->SetValue(L::sliderPosition(cachedValue({L::Domain::Layer, parameter})));
}

void FunWinCon::Par_SetValueC(Int parameter)
{
    QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter);
    if (!c)
        throw platform::NilObjectException("no program control " + std::to_string(parameter));
    repaintControl(c);
    // A slider under a program-level input shows the program-level value it writes (see
    // syncSliders).
    if (auto s = L::sliderShowing(L::Domain::Common, parameter, programSet_))
        sliders_[*s]->SetValue(L::sliderPosition(cachedValue({L::Domain::Common, parameter})));
}

void FunWinCon::update_Group()
{
    repaintAll();
    syncSliders();
}

void FunWinCon::setRowLabel(int label, const std::string& caption, uint32_t rgb)
{
    if (label < 0 || label >= static_cast<int>(labels_.size()) || !labels_[static_cast<std::size_t>(label)])
        return;
    QLabel* l = labels_[static_cast<std::size_t>(label)];
    // A style sheet set again re-polishes the label even when it says the same: every layer
    // shown sets every row's label.
    const QString text = controls::toQt(caption);
    if (l->text() != text)
        l->setText(text);
    const QString style = labelStyle(rgb);
    if (l->styleSheet() != style)
        l->setStyleSheet(style);
}

void FunWinCon::SliD_Change(Int slider, Int value)
{
    const L::Target t = L::sliderTarget(slider, L::currentGlobalsOn());
    QvrVirPRGCont* c =
        t.domain == L::Domain::Common ? New_ProgramModule::QVRCOM(t.number) : New_ProgramModule::QVRLAY(t.number);
    if (!c)
        throw platform::NilObjectException("no control " + std::to_string(t.number));
    c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, value);
}

HSlider* FunWinCon::SliD(Int index) const
{
    auto it = sliders_.find(index);
    return it == sliders_.end() ? nullptr : it->second;
}

QLabel* FunWinCon::ST(int index) const
{
    if (index < 0 || index >= static_cast<int>(labels_.size()))
        return nullptr;
    return labels_[static_cast<std::size_t>(index)];
}

// ---- Mouse ----

void FunWinCon::mousePressEvent(QMouseEvent* event)
{
    catchUp();
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    gesture_ = false;
    const Int n = FindControl(pos.x(), pos.y());
    QvrVirPRGCont* c = n >= 0 ? controlOf(n) : nullptr;
    if (!c) {
        Cur_Cnt = -1;
        event->ignore();
        return;
    }
    Cur_Cnt = n;
    gesture_ = c->EH_MouseDown(channel(), layer(), pos.x(), pos.y(), contextualClick(event));
    inputHandled(c, Forwarded::Press, gesture_);
    event->setAccepted(gesture_);
}

void FunWinCon::mouseMoveEvent(QMouseEvent* event)
{
    catchUp();
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        QvrVirPRGCont* c = gesture_ && Cur_Cnt >= 0 ? controlOf(Cur_Cnt) : nullptr;
        if (c) {
            c->EH_MouseDrag(channel(), layer(), pos.x(), pos.y());
            inputHandled(c, Forwarded::Drag, true);
        }
        return;
    }
    msX = pos.x();
    msY = pos.y();
    const Int n = FindControl(pos.x(), pos.y());
    QvrVirPRGCont* c = n >= 0 ? controlOf(n) : nullptr;
    if (!c)
        controls::ACT_READY = false;
    else
        c->EH_MouseMove(channel(), layer(), pos.x(), pos.y());
}

void FunWinCon::mouseReleaseEvent(QMouseEvent* event)
{
    catchUp();
    const bool had = gesture_;
    gesture_ = false;
    QvrVirPRGCont* c = had && Cur_Cnt >= 0 ? controlOf(Cur_Cnt) : nullptr;
    if (!c)
        return;
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    c->EH_MouseUp(channel(), layer(), pos.x(), pos.y());
    inputHandled(c, Forwarded::Release, true);
}

void FunWinCon::wheelEvent(QWheelEvent* event)
{
    catchUp();
    // The control is the one under the last mouse move.
    const int dy = event->angleDelta().y();
    const Int n = FindControl(msX, msY);
    QvrVirPRGCont* c = n >= 0 ? controlOf(n) : nullptr;
    if (!c || dy == 0) {
        event->ignore();
        return;
    }
    // A turn where that control is not (the page switched between its layer and program sets, or
    // scrolled or a window opened, under a resting pointer keeps the move of its old place) would
    // change, and send, a function the musician is not pointing at: it is refused.
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (FindControl(pos.x(), pos.y()) != n) {
        event->ignore();
        return;
    }
    // Used up whatever the control answers: an operator that stepped its value answers "not
    // handled", and the window behind would then scroll its column under the same turn.
    event->accept();
    c->EH_MouseWheel(channel(), layer(), msX, msY, dy < 0 ? 1 : -1);
    inputHandled(c, Forwarded::Wheel, true);
}
