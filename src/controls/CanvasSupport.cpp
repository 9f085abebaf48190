/*
 * Turns Qt's colours, fonts and input events into the plain numbers and bytes that the self-drawn
 * controls work with. The functions hold no state between calls; the wheel step alone reads
 * outside its arguments, from the preferences. Colours all pass through one channel clamp, and key
 * text is built on the key code, so a change to either reaches its callers.
 */
#include "controls/CanvasSupport.h"

#include "model/Win_Manage_Module.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace CanvasSupport {

// Clamps in 64 bits before narrowing, so a large sum cannot wrap into the valid range.
int clampChannel(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 255)); }

QColor rgb(int64_t r, int64_t g, int64_t b) { return QColor(clampChannel(r), clampChannel(g), clampChannel(b)); }

QColor shade(int64_t r, int64_t g, int64_t b, int64_t n) { return rgb(r + n, g + n, b + n); }

QFont arial(int64_t size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // Qt rejects pixel sizes of zero or less, hence the floor of 1.
    f.setPixelSize(static_cast<int>(std::max<int64_t>(1, size)));
    f.setBold(bold);
    return f;
}

// Leaves the painter's pen light grey. Pixel (0, 0) stays untouched, as both dark lines start at
// 1.
void pressedFrame(QPainter& p, int w, int h, int bottom)
{
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(1, 0, w - 1, 0);
    p.drawLine(0, 1, 0, h - 1);
    p.setPen(QColor(0xCC, 0xCC, 0xCC));
    p.drawLine(1, bottom, w - 1, bottom);
    p.drawLine(w - 1, 1, w - 1, h);
}

QFont plain(int64_t size, bool bold)
{
    QFont f;
    f.setPixelSize(static_cast<int>(std::max<int64_t>(1, size)));
    f.setBold(bold);
    return f;
}

double textWidth(const QFont& font, const std::string& text)
{
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

int keyCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    default: break;
    }
    QByteArray bytes = e->text().toUtf8();
    // The unsigned cast keeps UTF-8 bytes above 127 positive, apart from the -1 for no text.
    return bytes.isEmpty() ? -1 : static_cast<unsigned char>(bytes[0]);
}

std::string keyText(const QKeyEvent* e)
{
    int code = keyCode(e);
    // Control codes become one byte, so arrows, which carry no text of their own, still reach
    // handlers.
    if (code >= 0 && code < 32)
        return std::string(1, static_cast<char>(code));
    return e->text().toStdString();
}

bool isContextual(const QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return true;
    // On macOS Qt reports the control key as the meta modifier.
    return e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier);
}

PixelPoint pixelAt(const QSinglePointEvent* e)
{
    // A plain cast would round -0.5 to 0, inside the widget; floor gives -1.
    return {static_cast<int64_t>(std::floor(e->position().x())), static_cast<int64_t>(std::floor(e->position().y()))};
}

int wheelDown(const QWheelEvent* e) { return -e->angleDelta().y(); }

int64_t wheelStep(int64_t controlIndex, int deltaDown)
{
    if (controlIndex == -1 || deltaDown == 0)
        return 0;
    int64_t p = Win_Manage_Module::Pref_Control[0];
    return deltaDown < 0 ? -p : p;
}

float knobTravel(int64_t x, int64_t y, int64_t c)
{
    float bearing = 0.0f;
    // The axes are handled first, which also keeps the division below from a zero divisor.
    if (x == c) {
        bearing = y < c ? 180.0f : 0.0f;
    } else if (y == c) {
        bearing = x > c ? 270.0f : 90.0f;
    } else {
        // The factor converts radians to degrees. With c = 20, the point (10, 30) gives a = -45,
        // bearing 45 and travel 10.
        const auto a = static_cast<float>(std::atan(static_cast<double>(x - c) / static_cast<double>(y - c)) * 57.295828);
        if (x > c)
            bearing = y < c ? 180.0f - a : 360.0f - a;
        else
            bearing = y > c ? -a : 180.0f - a;
    }
    return std::clamp(bearing - 35.0f, 0.0f, 290.0f);
}

bool explicitlyHidden(const QWidget* w)
{
    // Qt also reports a never-shown widget as hidden; the attribute singles out an explicit call.
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace CanvasSupport
