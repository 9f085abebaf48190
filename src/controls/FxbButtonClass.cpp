/*
 * Paints a two-state plate from a cached background, edge lines and two texts, and reports clicks
 * to the host. setCaption, SetValue and the mouse handlers change the fields and ask for a
 * repaint, and the paint then chooses the pressed look if either the value or the held mouse calls
 * for it. A click by itself leaves the value as it is.
 */
#include "controls/FxbButtonClass.h"

#include "controls/ControlDrawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace FXPresetNamesModule {

namespace {
constexpr int kW = 185, kH = 20;
const QColor kBase(11, 28, 34);

// Each channel is clamped on its own: 64 turns (11, 28, 34) into (75, 92, 98), while -64 gives
// black.
QColor shifted(int by)
{
    auto c = [by](int v) { return std::clamp(v + by, 0, 255); };
    return QColor(c(kBase.red()), c(kBase.green()), c(kBase.blue()));
}

void line(QPainter& g, QColor colour, int x1, int y1, int x2, int y2)
{
    g.setPen(colour);
    g.drawLine(x1, y1, x2, y2);
}

// dx moves both texts right and down alike; the pressed look passes 1, so they seem to sink with
// the plate.
void texts(QPainter& g, const std::string& caption, const std::string& type, int dx)
{
    g.setFont(controls::controlFont(10));
    g.setPen(Qt::white);
    controls::drawTextAt(g, 65 + dx, 13 + dx, caption);
    g.setPen(Qt::black);
    controls::drawTextAt(g, 17 + dx, 13 + dx, type);
}
} // namespace

const QImage& nRack()
{
    // Built on the first call and shared by later ones, so callers get a reference and no copy.
    static const QImage plate = [] {
        QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0, QColor(0x24, 0x3C, 0x46));
        g.setColorAt(1, QColor(0x0B, 0x1C, 0x22));
        p.fillRect(img.rect(), g);
        // The type field: a light label the category stands on.
        p.fillRect(QRect(12, 3, 46, 14), QColor(0x9E, 0xB4, 0xBA));
        p.setPen(QColor(0x5A, 0x6E, 0x74));
        p.drawRect(QRect(12, 3, 45, 13));
        return img;
    }();
    return plate;
}

void FXP_PicUp(QPainter& g, const std::string& caption, const std::string& typeCaption)
{
    g.drawImage(QPoint(0, 0), nRack());
    line(g, shifted(-64), 0, 18, 183, 18);
    line(g, shifted(-64), 183, 1, 183, 18);
    line(g, QColor(39, 39, 39), 1, 19, 183, 19);
    line(g, QColor(39, 39, 39), 184, 1, 184, 18);
    line(g, QColor(39, 39, 39), 0, 1, 0, 18);
    line(g, shifted(64), 1, 1, 1, 17);
    line(g, shifted(64), 1, 1, 182, 1);
    line(g, shifted(96), 1, 0, 183, 0);
    texts(g, caption, typeCaption, 0);
}

void FXP_PicDn(QPainter& g, const std::string& caption, const std::string& typeCaption)
{
    g.drawImage(QPoint(0, 0), nRack());
    line(g, shifted(96), 1, 19, 183, 19);
    line(g, shifted(96), 184, 1, 184, 18);
    line(g, shifted(-96), 0, 1, 0, 18);
    line(g, shifted(-96), 1, 0, 183, 0);
    texts(g, caption, typeCaption, 1);
}

} // namespace FXPresetNamesModule

FxbButtonClass::FxbButtonClass(QWidget* parent) : QWidget(parent) { resize(185, 20); }

void FxbButtonClass::setCaption(const std::string& text)
{
    mCaption = text;
    // The estimate takes 5.5 pixels for each byte of text: 10 bytes on a width of 185 leave 130,
    // halved to 65.
    CapLeft = NotCentered ? 6 : Int(double(width()) - double(text.size()) * 5.5) / 2;
    reDraw(false);
}

void FxbButtonClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void FxbButtonClass::reDraw(bool) { update(); }

void FxbButtonClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (mValue || mDown)
        Pic_Dn(p);
    else
        Pic_Up(p);
}

void FxbButtonClass::mousePressEvent(QMouseEvent* e)
{
    mDown = true;
    reDraw(false);
    e->accept();
}

void FxbButtonClass::mouseReleaseEvent(QMouseEvent*)
{
    if (!mDown)
        return;
    // Cleared before Click runs, so a handler already finds the button released.
    mDown = false;
    reDraw(false);
    if (Click)
        Click();
}

void FxbButtonClass::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Click)
        Click();
    // The key goes on to the parent widget even when it has clicked.
    e->ignore();
}
