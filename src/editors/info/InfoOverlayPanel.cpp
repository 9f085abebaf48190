/*
 * Gives the derived panels their common frame, dimming, mouse and key handling. A derived ShowMe
 * calls place, which fits the panel to the host and paints the frame's skin, and then reveal,
 * which runs OnShow and brings the panel to the front with the key focus. HideMe undoes this and
 * ends with OnHide. Return or Enter leads to the derived class's ExecuteMe.
 */
#include "editors/info/InfoOverlayPanel.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/GlassDimmer.h"
#include "controls/Graphics_Module.h"
#include "controls/SkinFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

InfoOverlayPanel::InfoOverlayPanel(QWidget* parent) : QWidget(parent)
{
    BarCan4 = new SkinFrame(this);
    BarCan4->setGeometry(164, kFrameTop, kFrameWidth, kFrameHeight);
    // The frame takes no focus, so the panel can hold it and receive Return and Enter in
    // keyPressEvent.
    BarCan4->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(-1000, -1000, 100, 100);
    hide();
}

void InfoOverlayPanel::place(Int width, Int height)
{
    setGeometry(0, 0, int(width), int(height));
    // Centred across the host only: in a host 1000 wide the 618 wide frame starts at (1000 - 618)
    // / 2 = 191. A host narrower than the frame gives a negative left edge.
    BarCan4->move(int((double(width) - double(BarCan4->width())) / 2.0), kFrameTop);
    QImage skin(BarCan4->width(), BarCan4->height(), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin);
    // The cast holds because the constructor makes BarCan4 a SkinFrame; the member is declared as
    // a plain QWidget.
    static_cast<SkinFrame*>(BarCan4)->skin = skin;
    BarCan4->update();
}

void InfoOverlayPanel::reveal()
{
    if (OnShow)
        OnShow();
    show();
    raise();
    setFocus();
}

void InfoOverlayPanel::HideMe()
{
    setGeometry(-1000, -1000, 100, 100);
    hide();
    if (OnHide)
        OnHide();
}

Button_Class* InfoOverlayPanel::frameButton(const char* caption, int left, int top)
{
    auto* b = new Button_Class(BarCan4);
    b->Caption = caption;
    b->FontSize = 11;
    b->TextColor = QColor(0xEF, 0xEF, 0xEF);
    b->setGeometry(left, top, 52, 18);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
    };
    return b;
}

void InfoOverlayPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Global_Module::f_MakeDimmer(width(), height(), 64));
}

void InfoOverlayPanel::mousePressEvent(QMouseEvent* e)
{
    const auto pt = CanvasSupport::pixelAt(e);
    const QRect f = BarCan4->geometry();
    // Strict comparisons leave the frame's first column and row outside: with left 191 and width
    // 618, x from 192 to 808 counts as inside.
    const bool inside = f.left() < pt.x && pt.x < f.left() + f.width() && f.top() < pt.y && pt.y < f.top() + f.height();
    // Accepted inside the frame too, so Qt does not pass the press on to the host.
    e->accept();
    if (!inside)
        HideMe();
}

void InfoOverlayPanel::keyPressEvent(QKeyEvent* e)
{
    const int code = CanvasSupport::keyCode(e);
    if (code == 13 || code == 3) {
        // Taken here: the window behind would hand it to a parameter control.
        ExecuteMe();
        e->accept();
        return;
    }
    e->ignore();
}

QLabel* panelLabel(QWidget* parent, const char* text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(left, top, 183, 18);
    l->setStyleSheet("QLabel { color: #D1D1D1; background: transparent; font-family: Arial; font-size: 11px; }");
    return l;
}
