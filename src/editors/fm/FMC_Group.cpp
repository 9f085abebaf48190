#include "editors/fm/FMC_Group.h"

#include "controls/CanvasSupport.h"
#include "controls/FMAlgorithmStrip.h"
#include "controls/QvrVirFMCont.h"
#include "model/Declaration_Module.h"
#include "model/FMPageLayout.h"
#include "model/FM_Class.h"

#include <QPainter>
#include <QWheelEvent>

namespace D = Declaration_Module;

FMC_Group::FMC_Group(int index, QWidget* parent)
    : LayerPage(-1, QString::fromStdString(fmpage::groupLayout(index).caption), parent), index_(index)
{
    setObjectName(QStringLiteral("FMC_GR%1").arg(index));
}

FMC_Group::~FMC_Group() { releaseControls(); }

void FMC_Group::openGroup()
{
    const fmpage::GroupLayout g = fmpage::groupLayout(index_);
    layerImage_ = g.layerImage;
    capLeft_ = g.capLeft;
    capTop_ = g.capTop;
    textSize_ = g.textSize;
    setGeometry(g.left, y(), g.width, g.height);
    std::vector<layerpages::PageEntry> entries;
    for (Int n : g.numbers)
        entries.push_back({setOf(), n});
    setEntries(std::move(entries));
    open();
}

QvrVirPRGCont* FMC_Group::controlOf(const layerpages::PageEntry& e) const
{
    return FMPageControls::control(layerImage_, e.number);
}

QvrVirFMCont* FMC_Group::control(Int number) const
{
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
    // A control shown again takes the part of the skin behind it first.
    if (visible && !skin().isNull())
        c->SetParamGlass(skin());
    repaintControl(c);
}

void FMC_Group::Par_Repaint(Int number)
{
    QvrVirFMCont* c = control(number);
    if (!c)
        return;
    c->SetLabel(channel(), layer());
    repaintControl(c);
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
