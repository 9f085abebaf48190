#include "editors/fx/auxfx/AuxFXAllocation.h"

#include "controls/QvrVirPRGCont.h"
#include "editors/master/New_MasterControls.h"
#include "editors/setup/New_SetupModule.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

CMN_MSTfxallocCon::CMN_MSTfxallocCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    // Every listed entry is drawn, shown or not; only the hit test passes hidden ones over.
    setDrawsHiddenControls(true);
    Initilize();
}

void CMN_MSTfxallocCon::paintEvent(QPaintEvent* event)
{
    const QRegion shown = event->region();
    for (QvrVirPRGCont* c : controls())
        if (shown.intersects(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height))))
            repaintControl(c, false);
    ControlHost::paintEvent(event);
}

void CMN_MSTfxallocCon::Initilize()
{
    std::vector<QvrVirPRGCont*> entries;
    for (Int i = 0; i < 16; ++i)
        entries.push_back(&New_MasterModule::control(3000 + i));
    setControls(std::move(entries));
}

void CMN_MSTfxallocCon::Par_SetValueM(Int p)
{
    QvrVirPRGCont* c = &New_MasterModule::control(p);
    const auto& entries = controls();
    if (std::find(entries.begin(), entries.end(), c) != entries.end()) {
        repaintControl(c);
        return;
    }
    if (std::find(drawnApart_.begin(), drawnApart_.end(), c) == drawnApart_.end())
        drawnApart_.push_back(c);
    repaintArea(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

CMN_MSTfxallocCon::Int CMN_MSTfxallocCon::FindControl(Int x, Int y) const
{
    const QvrVirPRGCont* c = controlAt(QPoint(int(x), int(y)));
    return c ? c->xIndex : -1;
}

void CMN_MSTfxallocCon::reDrawRect(Int x, Int y, Int width, Int height, bool)
{
    repaintArea(QRect(int(x), int(y), int(width), int(height)));
}

void CMN_MSTfxallocCon::paintOverlay(QPainter& g)
{
    const auto& entries = controls();
    for (QvrVirPRGCont* c : drawnApart_)
        if (std::find(entries.begin(), entries.end(), c) == entries.end())
            g.drawImage(QPoint(int(c->Left), int(c->Top)), c->f_ImageX(channel(), layer()));
}

CMN_STPfxallocCon::CMN_STPfxallocCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    // Every listed entry is drawn, shown or not; only the hit test passes hidden ones over.
    setDrawsHiddenControls(true);
    Initilize();
}

CMN_STPfxallocCon::Int CMN_STPfxallocCon::FindControl(Int x, Int y) const
{
    const QvrVirPRGCont* c = controlAt(QPoint(int(x), int(y)));
    return c ? c->xIndex : -1;
}

void CMN_STPfxallocCon::reDrawRect(Int x, Int y, Int width, Int height, bool)
{
    repaintArea(QRect(int(x), int(y), int(width), int(height)));
}

void CMN_STPfxallocCon::paintEvent(QPaintEvent* event)
{
    const QRegion shown = event->region();
    for (QvrVirPRGCont* c : controls())
        if (shown.intersects(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height))))
            repaintControl(c, false);
    ControlHost::paintEvent(event);
}

void CMN_STPfxallocCon::setEntryCount(Int count)
{
    std::vector<QvrVirPRGCont*> entries;
    for (Int i = 0; i < count && i < 16; ++i)
        entries.push_back(&New_SetupModule::MLT_MFX.ref(3000 + i, "MLT_MFX"));
    setControls(std::move(entries));
}

void CMN_STPfxallocCon::Par_SetValueS(Int p, bool redraw)
{
    // The new picture goes into the back buffer; the screen shows it at once when asked, else at
    // the next paint there (the page redraws the whole strip after setting every entry).
    repaintControl(&New_SetupModule::MLT_MFX.ref(p, "MLT_MFX"), redraw);
}
