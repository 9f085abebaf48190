#pragma once
// Small helpers the self-drawn buttons, tiles and parameter canvases share: clamped shades of a
// base colour, the caption font, the key code of a key press, the contextual-click test, the
// mouse-wheel step and the control index of a lone control.
#include <QColor>
#include <QFont>
#include <QPoint>

#include <cstdint>
#include <limits>
#include <string>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QSinglePointEvent;
class QWheelEvent;
class QWidget;

namespace CanvasSupport {

// A control placed on its own, not as a member of a control set. The wheel of the zone bars
// and parameter canvases works for every index but -1, so a lone control wheels.
constexpr int64_t kLoneControl = std::numeric_limits<int32_t>::min();

// Colour channels limited to 0-255: faces add signed offsets to a base colour, and the sums
// leave that range for the ordinary bases.
int clampChannel(int64_t v);
QColor rgb(int64_t r, int64_t g, int64_t b);
// (r + n, g + n, b + n), each channel limited.
QColor shade(int64_t r, int64_t g, int64_t b, int64_t n);

// The sunken frame of a pressed tile w x h: dark top and left edges, light right edge and a
// light bottom line on row `bottom`.
void pressedFrame(QPainter& p, int w, int h, int bottom);

// The caption font: "Arial" at the given point size, used as a pixel size.
QFont arial(int64_t size, bool bold = false);
// The default font of a drawing context at that size.
QFont plain(int64_t size, bool bold = false);
// The measured width of a text in that font, in (fractional) pixels.
double textWidth(const QFont& font, const std::string& text);

// The code of a key press as the controls read it: the first byte of the key's text, with
// Return 13, Enter 3 and the arrows 28 (left), 29 (right), 30 (up), 31 (down); -1 for none.
int keyCode(const QKeyEvent* e);
// The key's text as bytes (what Key_Down handlers receive).
std::string keyText(const QKeyEvent* e);

// A contextual click: the secondary button, or the primary one with the platform's
// contextual-click modifier (control on macOS).
bool isContextual(const QMouseEvent* e);

// A mouse or wheel event's place in whole pixels: the pixel under the pointer (rounded down, so
// fractional positions on a scaled screen fall into the pixel they lie in, never the next one).
struct PixelPoint {
    int64_t x, y;
    // The same pixel as a widget point, for hit tests against widget rectangles.
    QPoint point() const { return QPoint(static_cast<int>(x), static_cast<int>(y)); }
};
PixelPoint pixelAt(const QSinglePointEvent* e);

// The vertical wheel movement, positive when the wheel scrolls down (towards the user), as the
// preferences' wheel direction counts it.
int wheelDown(const QWheelEvent* e);
// The step of one wheel event: 0 for the control index -1 or no vertical movement, else the
// preferences' wheel direction with the sign of the downward movement.
int64_t wheelStep(int64_t controlIndex, int deltaDown);

// True when the widget was hidden (hide() or setVisible(false)); a widget never shown nor
// hidden counts as visible, as a control of a window layout does.
bool explicitlyHidden(const QWidget* w);

// Where a point lies along a knob's travel, in degrees from 0 to 290: its bearing around the
// knob's centre (c, c), 0 straight below and rising clockwise through the left, less the 35
// degrees of dead zone at the bottom, held to the 290 degrees the knob turns. The centre itself
// names no bearing and gives 0; a knob that keeps its value there tests for it first.
float knobTravel(int64_t x, int64_t y, int64_t c);

// Whole-number division toward zero, as the drawing rules use it.
constexpr int64_t divTrunc(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

} // namespace CanvasSupport
