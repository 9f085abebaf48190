/*
 * Shows one channel's number and program as a button and reports a click on it. The first show
 * runs Open(), which reads the current program for Index, builds the text with openCaption() and
 * stores it through setCaption(). Painting then chooses between the raised face of PicUp() and the
 * sunken one of PicDn(), by mDown and Bold. The host must set Index before the first show.
 */
#include "controls/ButtonChanClass.h"

#include "model/Declaration_Module.h"
#include "midi/Speech_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ListButtonFace.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>

ButtonChanClass::ButtonChanClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Neither Tab nor a mouse click gives the button the focus, so for the key and focus handlers
    // the focus has to be set in code.
    setFocusPolicy(Qt::NoFocus);
    resize(237, 20);
}

void ButtonChanClass::setCaption(const std::string& text)
{
    mCaption = text;
    // The left edge is worked out from the width at this moment; after a resize the caption keeps
    // its old place until setCaption() runs again.
    CapLeft = ListButtonFace::captionLeft(width(), mCaption, NotCentered);
    reDraw(false);
}

void ButtonChanClass::InFocus() { Speech_Module::Talk(mCaption); }

void ButtonChanClass::reDraw(bool) { update(); }

// Channels count from 0 but are shown from 1: channel 0 with program 5 named "Piano" gives "01:
// 5   Piano".
std::string ButtonChanClass::openCaption(Int channel, Int program)
{
    char head[32];
    std::snprintf(head, sizeof head, "%02lld:   ", static_cast<long long>(channel + 1));
    std::string name;
    // The program number comes from the current-program table; only a real store slot is read:
    // a number past the store (or no store yet) shows the number alone, where reading it would
    // end the opening and leave the channel's button with no caption and no colours at all.
    if (Declaration_Module::MtnOBJ && program >= 0 && program < StoreArray<ObjProgramClass>::size())
        name = Declaration_Module::MtnOBJ->Program[program].Name();
    return head + std::to_string(program) + "   " + name;
}

void ButtonChanClass::Open()
{
    // Later shows stop here, so a program or current channel that changes afterwards does not
    // reach the button by itself: the host has to call setCaption() or set Bold.
    if (opened_)
        return;
    opened_ = true;
    if (Index == Declaration_Module::CUR_CHANNEL)
        Bold = true;
    if (Index < 0 || Index >= static_cast<Int>(Declaration_Module::CUR_Prg.size()))
        throw platform::OutOfBoundsException("no current program for channel button " + std::to_string(Index));
    const Int program = Declaration_Module::CUR_Prg[static_cast<std::size_t>(Index)];
    Text_Color = QColor(205, 205, 205);
    Text_Color_Sel = QColor(226, 167, 29);
    setCaption(openCaption(Index, program));
}

void ButtonChanClass::showEvent(QShowEvent*)
{
    Open();
}

void ButtonChanClass::PicUp(QPainter& g)
{
    // The current channel's button looks pressed even when it is up, so the code below only ever
    // draws plain, not bold, text.
    if (Bold) {
        PicDn(g);
        return;
    }
    // At least 1 x 1, since a zero size would give a null image that QPainter cannot draw on.
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    ListButtonFace::released(p, width(), height(), RC, GC, BC);
    p.setFont(CanvasSupport::arial(FontSize, false));
    p.setPen(Selected ? Text_Color_Sel : Text_Color);
    p.drawText(QPointF(CapLeft, FontSize + 2), QString::fromStdString(mCaption));
    p.end();
    g.drawImage(0, 0, img);
}

void ButtonChanClass::PicDn(QPainter& g)
{
    ListButtonFace::pressed(g, width(), height(), RC, GC, BC);
    g.setFont(CanvasSupport::arial(FontSize, Bold));
    g.setPen(Text_Color_Sel);
    // One pixel right of and below the released text (baseline 15 instead of 14 at size 12), so
    // the caption moves with the face.
    g.drawText(QPointF(CapLeft + 1, FontSize + 3), QString::fromStdString(mCaption));
}

void ButtonChanClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mDown)
        PicDn(p);
    else
        PicUp(p);
}

void ButtonChanClass::mousePressEvent(QMouseEvent* e)
{
    mDown = true;
    reDraw(false);
    e->accept();
}

void ButtonChanClass::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the face is raised before the position is checked. A release outside then cancels the click.
    mDown = false;
    reDraw(false);
    const CanvasSupport::PixelPoint at = CanvasSupport::pixelAt(e);
    const Int x = at.x, y = at.y;
    if (x >= 0 && x <= width() && y >= 0 && y <= height() && Click)
        Click();
}

void ButtonChanClass::keyPressEvent(QKeyEvent* e)
{
    int code = CanvasSupport::keyCode(e);
    if ((code == 13 || code == 3) && Click)
        Click();
    // The window still gets the key.
    e->ignore();
}

void ButtonChanClass::focusInEvent(QFocusEvent*) { InFocus(); }
