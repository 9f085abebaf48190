/*
 * Shows a key range and lets the pointer change either end. A press on an end's box records where
 * it began and drag() works from that; with no button down, hover() notes the end under the
 * pointer for the wheel. Accepted changes go through Set_Zone, which stores the range and asks for
 * a paint that builds the picture anew. Dragging and the wheel keep the low end at or below the
 * high one, while Set_Zone and PutValue store what they are given.
 */
#include "controls/ZoneKeyClass.h"

#include "controls/ButtonArt.h"
#include "controls/CanvasSupport.h"
#include "controls/KeyRangePicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZoneKeyClass::ZoneKeyClass(QWidget* parent) : QWidget(parent), ControlIndex(CanvasSupport::kLoneControl)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is down, and hover() would not run.
    setMouseTracking(true);
    resize(336, 18);
}

void ZoneKeyClass::Open()
{
    if (LabP.isNull())
        LabP = ButtonArt::bevel(32, 14);
}

void ZoneKeyClass::showEvent(QShowEvent*) { Open(); }

// Raises no callback, so a host can set the range without being told of its own change.
void ZoneKeyClass::Set_Zone(Int low, Int high)
{
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    reDraw(false);
}

// End 0 is the low one and 1 the high one; other numbers do nothing. The callback comes after the
// new range is stored.
void ZoneKeyClass::PutValue(Int which, Int value)
{
    if (which == 0) {
        Set_Zone(value, KeyR);
        if (ValueChangedL)
            ValueChangedL(value);
    } else if (which == 1) {
        Set_Zone(KeyL, value);
        if (ValueChangedR)
            ValueChangedR(value);
    }
}

void ZoneKeyClass::reDraw(bool) { update(); }

void ZoneKeyClass::Set_KeyZone(QPainter& p, Int low, Int high)
{
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    p.drawImage(33, 0, KeyRangePicture::build(KeyL, KeyR));
    p.drawImage(0, 0, LabP);
    p.drawImage(304, 0, LabP);
    p.setFont(CanvasSupport::plain(11));
    p.setPen(QColor(255, 255, 240));
    p.drawText(QPointF(3, 11), QString::fromStdString(KeyRangePicture::noteName(KeyL)));
    p.drawText(QPointF(307, 11), QString::fromStdString(KeyRangePicture::noteName(KeyR)));
}

void ZoneKeyClass::paintEvent(QPaintEvent*)
{
    Open();
    QPainter p(this);
    Set_KeyZone(p, KeyL, KeyR);
}

void ZoneKeyClass::mousePressEvent(QMouseEvent* e)
{
    // Cleared first, so that a contextual press or one on the keyboard cannot start a drag.
    pressed_ = false;
    const Int x = CanvasSupport::pixelAt(e).x;
    if (CanvasSupport::isContextual(e)) {
        if (Pop)
            Pop();
        e->ignore();
        return;
    }
    if (x >= 0 && x <= 32) {
        Rone = false;
        BackValue = mValueL;
    } else if (x >= 303 && x <= 335) {
        Rone = true;
        BackValue = mValueR;
    } else {
        if (Click)
            Click();
        e->ignore();
        return;
    }
    knobindex = x;
    pressed_ = true;
    e->accept();
}

void ZoneKeyClass::drag(Int x)
{
    // Counted from the press and not from the last move, so rounding or clamping does not add up:
    // low end 48, pressed at x 10, pointer now at 25 gives 63.
    Int v = std::clamp<Int>(BackValue + (x - knobindex), 0, 127);
    if (v == nValue)
        return;
    nValue = v;
    if (Rone) {
        // The ends may meet but not cross: with the low end at 60, a high end of 59 is dropped.
        if (v >= KeyL) {
            mValueR = v;
            if (ValueChangedR)
                ValueChangedR(v);
            // KeyL is read after the callback, so a low end changed by the handler is kept.
            Set_Zone(KeyL, v);
        }
    } else if (v <= KeyR) {
        mValueL = v;
        if (ValueChangedL)
            ValueChangedL(v);
        Set_Zone(v, KeyR);
    }
}

std::string ZoneKeyClass::endAt(Int x)
{
    if (x >= 0 && x <= 30)
        return "L";
    if (x >= 307 && x <= 337)
        return "R";
    return {};
}

void ZoneKeyClass::hover(Int x, Int y)
{
    LorR = endAt(x);
    if (LorR == "L") {
        setCursor(Qt::SizeHorCursor);
        if (MoveL)
            MoveL(x, y);
    } else if (LorR == "R") {
        setCursor(Qt::SizeHorCursor);
        if (MoveR)
            MoveR(x, y);
    } else {
        LorR.clear();
        unsetCursor();
    }
}

void ZoneKeyClass::mouseMoveEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (e->buttons() != Qt::NoButton) {
        if (pressed_)
            drag(x);
    } else {
        hover(x, y);
    }
}

void ZoneKeyClass::leaveEvent(QEvent*) { unsetCursor(); }

void ZoneKeyClass::wheelEvent(QWheelEvent* e)
{
    // The turn stays ignored even when it moves an end, so Qt offers it to the parent too.
    e->ignore();
    const Int s = CanvasSupport::wheelStep(ControlIndex, CanvasSupport::wheelDown(e));
    // The end the turn nudges is the one last hovered. A turn where that end's box is not (the bar
    // shown, moved or laid out anew under a resting pointer keeps the hover of its old place) would
    // change, and send, an end of a range the musician is not pointing at: it is refused.
    if (LorR.empty() || endAt(CanvasSupport::pixelAt(e).x) != LorR)
        return;
    if (LorR == "R") {
        Int c = std::clamp<Int>(mValueR + s, 0, 127);
        if (c >= KeyL) {
            mValueR = c;
            if (ValueChangedR)
                ValueChangedR(c);
            Set_Zone(KeyL, c);
        }
    } else if (LorR == "L") {
        Int c = std::clamp<Int>(mValueL + s, 0, 127);
        if (c <= KeyR) {
            mValueL = c;
            if (ValueChangedL)
                ValueChangedL(c);
            Set_Zone(c, KeyR);
        }
    }
}
