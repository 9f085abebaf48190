/*
 * A button that shows its caption on a released or pressed face, speaks it on gaining focus, and
 * raises Click from a mouse release or a key. The pressed face shows while the mouse holds it
 * (mDown) or mValue is set. A click leaves mValue alone, so a lasting pressed look has to come
 * through SetValue.
 */
#include "controls/LayButtonClass.h"

#include "midi/Speech_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ListButtonFace.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

LayButtonClass::LayButtonClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Lets both Tab and a mouse click give focus, which keyPressEvent and the spoken caption
    // depend on.
    setFocusPolicy(Qt::StrongFocus);
    resize(160, 20);
}

void LayButtonClass::setCaption(const std::string& text)
{
    mCaption = text;
    CapLeft = ListButtonFace::captionLeft(width(), mCaption, NotCentered);
    reDraw(false);
}

void LayButtonClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void LayButtonClass::InFocus() { Speech_Module::Talk(iTalk + " " + mCaption); }

void LayButtonClass::reDraw(bool) { update(); }

void LayButtonClass::PicUp(QPainter& g)
{
    const int W = width(), H = height();
    ListButtonFace::released(g, W, H, RC, GC, BC);
    g.setPen(CanvasSupport::shade(RC, GC, BC, 96));
    g.drawLine(1, 0, W - 2, 0);
    g.setFont(CanvasSupport::arial(FontSize, false));
    g.setPen(TextColor);
    g.drawText(QPointF(4, FontSize + FondOffset), QString::fromStdString(mCaption));
}

void LayButtonClass::PicDn(QPainter& g)
{
    ListButtonFace::pressed(g, width(), height(), RC, GC, BC);
    g.setFont(CanvasSupport::arial(FontSize, false));
    g.setPen(TextColor);
    // One pixel right of and below the released caption, so the text moves with the press.
    g.drawText(QPointF(5, FontSize + FondOffset + 1), QString::fromStdString(mCaption));
}

void LayButtonClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mValue || mDown)
        PicDn(p);
    else
        PicUp(p);
}

void LayButtonClass::mousePressEvent(QMouseEvent* e)
{
    mDown = true;
    reDraw(false);
    e->accept();
}

void LayButtonClass::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared before Click, so a handler finds the button no longer held.
    mDown = false;
    reDraw(false);
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (x >= 0 && x <= width() && y >= 0 && y <= height() && Click)
        Click();
}

void LayButtonClass::keyPressEvent(QKeyEvent* e)
{
    int code = CanvasSupport::keyCode(e);
    if ((code == 13 || code == 3) && Click)
        Click();
    // Reached after a Click as well, so Qt passes the key on to the parent widget in either case.
    e->ignore();
}

void LayButtonClass::focusInEvent(QFocusEvent*) { InFocus(); }

void LayButtonClass::focusOutEvent(QFocusEvent*) { reDraw(false); }
