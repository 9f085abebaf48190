/*
 * Draws a vertical velocity range and lets the mouse change either end of it. A press on a handle
 * records where the drag starts, and later moves turn the pointer's row into a value; the wheel
 * instead steps the end that the last hover stored in BorT. Both paths refuse a value that would
 * cross the other end, call the changed end's callback and then store the range through Set_Zone,
 * which queues a repaint. Painting reads VelB and VelT, while the mValue pair is the starting
 * point for drags and wheel steps, so the two pairs must stay equal between events.
 */
#include "controls/ZoneVelClass.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZoneVelClass::ZoneVelClass(QWidget* parent) : QWidget(parent), ControlIndex(CanvasSupport::kLoneControl)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    resize(55, 150);
}

void ZoneVelClass::Open()
{
    if (LabP.isNull())
        LabP = ButtonArt::bevel(32, 14);
}

void ZoneVelClass::showEvent(QShowEvent*) { Open(); }

// Stores the range without raising a callback, so a host can load values here without having them
// sent back to it.
void ZoneVelClass::Set_Zone(Int bottom, Int top)
{
    VelB = mValueB = bottom;
    VelT = mValueT = top;
    reDraw(false);
}

void ZoneVelClass::reDraw(bool) { update(); }

ZoneVelClass::Int ZoneVelClass::numberLeft(const std::string& text)
{
    // For "100" this gives 24 + (32 - 18) / 2 = 31, and for "7" it gives 24 + 26 / 2 = 37.
    return 24 + CanvasSupport::divTrunc(32 - 6 * static_cast<Int>(text.size()), 2);
}

QImage ZoneVelClass::f_SetVelZone() const
{
    QImage img(20, 130, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    img.fill(QColor(53, 53, 53));
    p.setPen(QColor(116, 116, 116));
    p.drawRect(0, 0, 19, 129);
    // An inverted range gives h of 0 or less and draws no band. For 20 to 100, h is 81 and the
    // outline runs from row 28 to row 108.
    const Int h = VelT - VelB + 1;
    if (h > 0) {
        // The band's rectangle: its outline covers rows 128 - VelT to 128 - VelB.
        p.setPen(QColor(121, 145, 162));
        p.setBrush(QColor(45, 56, 64));
        p.drawRect(1, static_cast<int>(128 - VelT), 17, static_cast<int>(h - 1));
    }
    return img;
}

void ZoneVelClass::paintEvent(QPaintEvent*)
{
    Open();
    QPainter p(this);
    Set_VelZone(p, VelB, VelT);
}

void ZoneVelClass::Set_VelZone(QPainter& p, Int bottom, Int top)
{
    VelB = mValueB = bottom;
    VelT = mValueT = top;
    p.setFont(CanvasSupport::plain(11));
    p.setPen(QColor(203, 203, 203));
    p.drawText(QPointF(1, 8), QString::fromStdString(Caption));
    p.drawImage(0, 15, f_SetVelZone());
    p.drawImage(23, 15, LabP);
    p.drawImage(23, 131, LabP);
    p.setPen(QColor(255, 255, 240));
    const std::string topText = std::to_string(VelT), bottomText = std::to_string(VelB);
    p.drawText(QPointF(static_cast<double>(numberLeft(topText)), 26), QString::fromStdString(topText));
    p.drawText(QPointF(static_cast<double>(numberLeft(bottomText)), 142), QString::fromStdString(bottomText));
}

void ZoneVelClass::mousePressEvent(QMouseEvent* e)
{
    pressed_ = false;
    const Int y = CanvasSupport::pixelAt(e).y;
    if (CanvasSupport::isContextual(e)) {
        if (Pop)
            Pop();
        e->ignore();
        return;
    }
    if (y <= 18) {
        if (Click)
            Click();
        e->ignore();
        return;
    }
    if (y >= 19 && y <= 32) {
        TOne = true;
        BackValue = 127 - mValueT;
    } else if (y >= 130 && y <= 145) {
        TOne = false;
        // Keeping the distance from 127 makes the drag relative, so the end does not jump to the
        // pointer. With the bottom at 40, BackValue is 87; a press at row 138 moved to row 133
        // gives 127 - (87 - 5) = 45.
        BackValue = 127 - mValueB;
    } else {
        e->ignore();
        return;
    }
    knobindex = y;
    pressed_ = true;
    e->accept();
}

void ZoneVelClass::drag(Int y)
{
    Int v = std::clamp<Int>(127 - (BackValue + y - knobindex), 1, 127);
    if (v == nValue)
        return;
    nValue = v;
    if (TOne) {
        if (v >= VelB) {
            mValueT = v;
            // The callback runs before Set_Zone, so during it mValueT is already new while VelT
            // still holds the old top.
            if (ValueChangedT)
                ValueChangedT(v);
            Set_Zone(VelB, v);
        }
    } else if (v <= VelT) {
        mValueB = v;
        if (ValueChangedB)
            ValueChangedB(v);
        Set_Zone(v, VelT);
    }
}

std::string ZoneVelClass::endAt(Int y)
{
    if (y >= 14 && y <= 32)
        return "T";
    if (y >= 130 && y <= 145)
        return "B";
    return {};
}

void ZoneVelClass::hover(Int y)
{
    BorT = endAt(y);
    if (!BorT.empty())
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

void ZoneVelClass::mouseMoveEvent(QMouseEvent* e)
{
    const Int y = CanvasSupport::pixelAt(e).y;
    // No release handler ends a drag: once no button is held, moves go to hover, whatever pressed_
    // says.
    if (e->buttons() != Qt::NoButton) {
        if (pressed_)
            drag(y);
    } else {
        hover(y);
    }
}

// BorT survives the pointer leaving, which is why the wheel checks the row again.
void ZoneVelClass::leaveEvent(QEvent*) { unsetCursor(); }

void ZoneVelClass::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    // The end the turn nudges is the one last hovered. A turn where that end's box is not (the bar
    // shown or laid out anew under a resting pointer keeps the hover of its old place) would
    // change, and send, an end of a range the musician is not pointing at: it is refused.
    if (BorT.empty() || endAt(CanvasSupport::pixelAt(e).y) != BorT)
        return;
    const Int s = CanvasSupport::wheelStep(ControlIndex, CanvasSupport::wheelDown(e));
    // The wheel reaches 0-127, the zone's own range; a drag stops at 1.
    if (BorT == "T") {
        Int c = std::clamp<Int>(mValueT + s, 0, 127);
        if (c >= VelB) {
            mValueT = c;
            if (ValueChangedT)
                ValueChangedT(c);
            Set_Zone(VelB, c);
        }
    } else if (BorT == "B") {
        Int c = std::clamp<Int>(mValueB + s, 0, 127);
        if (c <= VelT) {
            mValueB = c;
            if (ValueChangedB)
                ValueChangedB(c);
            Set_Zone(c, VelT);
        }
    }
}
