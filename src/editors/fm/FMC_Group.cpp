#include "editors/fm/FMC_Group.h"

#include "controls/CanvasSupport.h"
#include "controls/FMAlgorithmStrip.h"
#include "controls/QvrVirFMCont.h"
#include "model/Declaration_Module.h"
#include "model/FMPageLayout.h"
#include "model/FMControls.h"
#include "model/FM_Class.h"
#include "platform/Exceptions.h"

#include <QPainter>
#include <QWheelEvent>

namespace D = Declaration_Module;

FMC_Group::FMC_Group(int index, QWidget* parent) : LayerPage(-1, QString(), parent), index_(index)
{
    setObjectName(QStringLiteral("FMC_GR%1").arg(index));
}

FMC_Group::~FMC_Group() { releaseControls(); }

void FMC_Group::openGroup()
{
    // Every FM control exists before a layout lists it.
    FM_Module::Initialize_FM();
    FMPageControls::QVR_FM(0);
    if (index_ == fmpage::kMainCanvas) {
        init_MAIN();
    } else if (index_ >= 0 && index_ <= 11) {
        if (index_ % 2 == 0)
            init_MAIN_OPER(index_ / 2);
        else
            init_OPER((index_ - 1) / 2);
    } else {
        switch (index_) {
        case fmpage::kLayerCanvas: init_LAYER(); break;
        case fmpage::kPitchEnvelopeCanvas: init_PITCHEG(); break;
        case fmpage::kInputCanvas: init_INPUT_SOURCE(); break;
        case fmpage::kKeyLevelCanvas: init_INPUT_KEYLEVEL(); break;
        case fmpage::kKeyPitchCanvas: init_INPUT_KEYPITCH(); break;
        case fmpage::kAmpCanvas: init_AMP(); break;
        case fmpage::kOutputCanvas: init_AMP_OUTMISC(); break;
        default: break;
        }
    }
    open();
}

void FMC_Group::applyLayout(const fmpage::GroupLayout& g, bool titled)
{
    setGeometry(g.left, y(), g.width, g.height);
    if (titled) {
        setCaption(QString::fromStdString(g.caption));
        capLeft_ = g.capLeft;
        capTop_ = g.capTop;
        textSize_ = g.textSize;
    }
    if (g.layerImage)
        layerImage_ = true;
    std::vector<layerpages::PageEntry> list = entries();
    for (Int n : g.numbers)
        list.push_back({setOf(), n});
    CntPCount = static_cast<Int>(list.size()) - 1;
    setEntries(std::move(list));
}

void FMC_Group::init_MAIN() { applyLayout(fmpage::groupLayout(fmpage::kMainCanvas), true); }
void FMC_Group::init_MAIN_OPER(Int op) { applyLayout(fmpage::mainOperatorLayout(op), true); }
void FMC_Group::init_OPER(Int op) { applyLayout(fmpage::operatorLayout(op), false); }
void FMC_Group::init_LAYER() { applyLayout(fmpage::groupLayout(fmpage::kLayerCanvas), true); }
void FMC_Group::init_AMP() { applyLayout(fmpage::groupLayout(fmpage::kAmpCanvas), true); }
void FMC_Group::init_INPUT_SOURCE() { applyLayout(fmpage::groupLayout(fmpage::kInputCanvas), true); }
void FMC_Group::init_PITCHEG() { applyLayout(fmpage::groupLayout(fmpage::kPitchEnvelopeCanvas), true); }
void FMC_Group::init_INPUT_KEYLEVEL() { applyLayout(fmpage::groupLayout(fmpage::kKeyLevelCanvas), true); }
void FMC_Group::init_INPUT_KEYPITCH() { applyLayout(fmpage::groupLayout(fmpage::kKeyPitchCanvas), true); }
void FMC_Group::init_AMP_OUTMISC() { applyLayout(fmpage::groupLayout(fmpage::kOutputCanvas), true); }

std::vector<FMC_Group::Int> FMC_Group::CntP() const
{
    std::vector<Int> out;
    for (const layerpages::PageEntry& e : entries())
        out.push_back(e.number);
    return out;
}

QvrVirPRGCont* FMC_Group::controlOf(const layerpages::PageEntry& e) const
{
    return FMPageControls::control(layerImage_, e.number);
}

QvrVirFMCont* FMC_Group::control(Int number) const
{
    // Only a control this canvas lists is drawn or shown here: another group's control would be
    // painted into this canvas over its own controls, at a place meant for the other canvas.
    return lists(setOf(), number) ? FMPageControls::control(layerImage_, number) : nullptr;
}

void FMC_Group::Par_SetValueF(Int number)
{
    // A hidden control is neither drawn nor brought to the screen; showing it draws its value.
    const QvrVirFMCont* c = control(number);
    if (!c || !c->Visible)
        return;
    Par_SetValueL(number);
}

void FMC_Group::Par_SetVisibleF(Int number, bool visible)
{
    QvrVirFMCont* c = control(number);
    if (!c)
        return;
    c->Visible = visible;
    // A control shown again takes the part of the skin behind it first: one hidden when the
    // canvas opened was never glazed, and would show its picture without the canvas behind it.
    if (visible && !skin().isNull())
        c->SetParamGlass(skin());
    repaintControl(c);
}

void FMC_Group::Par_Repaint(Int number)
{
    // The value text is rebuilt whichever group lists the control, hidden or not; the redraw is
    // the value's (nothing for a hidden control or one this group does not list).
    QvrVirFMCont* c = FMPageControls::control(layerImage_, number);
    if (!c)
        throw platform::NilObjectException("no FM control " + std::to_string(number));
    c->Relabel(channel(), layer());
    Par_SetValueF(number);
}

void FMC_Group::Set_Alg(Int alg, bool redraw)
{
    FAlgNo = alg;
    if (redraw)
        repaintArea(QRect(kAlgLeft, kAlgTop, FMAlgorithmStrip::kWidth, FMAlgorithmStrip::kHeight));
}

void FMC_Group::paintOverlay(QPainter& painter)
{
    if (index_ != fmpage::kMainCanvas)
        return;
    // The algorithm control was refreshed just before: the picture follows its value.
    if (const QvrVirFMCont* alg = control(FM_Class::fm_main_Alg()))
        FAlgNo = alg->mValue;
    const QRect frame = FMAlgorithmStrip::frameOf(int(FAlgNo));
    if (frame.isEmpty())
        return; // no picture for a number outside 1..32: the skin stays
    painter.drawImage(QPoint(kAlgLeft, kAlgTop), FMAlgorithmStrip::strip(), frame);
}

QRegion FMC_Group::overlayArea() const
{
    if (index_ != fmpage::kMainCanvas)
        return QRegion();
    return QRegion(kAlgLeft, kAlgTop, FMAlgorithmStrip::kWidth, FMAlgorithmStrip::kHeight);
}

void FMC_Group::paintEvent(QPaintEvent* event)
{
    // A canvas squeezed below 20 pixels shows nothing of itself.
    if (height() < 20)
        return;
    LayerPage::paintEvent(event);
}

void FMC_Group::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const int dy = event->angleDelta().y();
    // Over the main group's picture band (no control there) the wheel steps the algorithm.
    const bool band = index_ == fmpage::kMainCanvas && !controlAt(pos) && pos.x() > kAlgLeft &&
                      pos.x() < width() + kAlgLeft && pos.y() > 5 && pos.y() < 80;
    QvrVirFMCont* alg = band ? control(FM_Class::fm_main_Alg()) : nullptr;
    if (!alg || dy == 0) {
        LayerPage::wheelEvent(event);
        return;
    }
    catchUp();
    alg->EH_MouseWheel(channel(), layer(), pos.x(), pos.y(), dy < 0 ? 1 : -1);
    repaintControl(alg);
    event->accept();
}
