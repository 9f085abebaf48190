#pragma once
// Small helpers the parameter control's member files share: safe real-to-integer conversion,
// the value-text font, byte texts as Qt text, and text drawn at a baseline.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace controls {

// A real number cut toward zero into a 64-bit integer; NaN gives 0 and infinities or huge
// values the nearest limit, so no undefined conversion can happen.
inline int64_t truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lim = 9.0e18;
    if (v >= lim)
        return static_cast<int64_t>(lim);
    if (v <= -lim)
        return -static_cast<int64_t>(lim);
    return static_cast<int64_t>(std::trunc(v));
}
inline int64_t floorToInt(double v) { return std::isnan(v) ? 0 : truncToInt(std::floor(v)); }
// A drawing coordinate: finite and within what a picture can hold.
inline double coord(double v)
{
    if (!std::isfinite(v))
        return 0.0;
    return std::clamp(v, -100000.0, 100000.0);
}
inline int icoord(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -100000, 100000)); }

// Byte text to Qt text: UTF-8 where it is valid, else one character per byte.
QString toQt(const std::string& bytes);
// Length in bytes (the width estimates count 6 or 5.5 pixels per byte).
inline int64_t byteLength(const std::string& s) { return static_cast<int64_t>(s.size()); }

// The control font ("Arial", served by its metric twin) at a size in points used as pixels.
QFont controlFont(int64_t size, bool bold = false);
// The text's advance in the font; widths asked for again come from a cache.
double textWidth(const QFont& font, const std::string& text);
void drawTextAt(QPainter& p, double x, double baseline, const std::string& text);
// Text at a baseline in the painter's font and pen colour, as drawText draws it. The pictures of
// texts drawn before are kept (by font, colour, text and the position's fraction of a pixel), so
// a repaint of unchanged texts only copies them; under a scaling transform, another composition
// mode or a pen that is not a plain colour it is the painter's own drawText.
void drawTextCached(QPainter& p, QPointF baseline, const QString& text);
// A value field and its text: the rectangle `source` of `ground` copied to `corner` as it is (the
// field's pixels replace what lies there), then the text at (x, baseline) as drawTextAt draws it.
// The field with its text is kept (by the ground, the part of it, the font, colour, text and the
// text's place in the field), so a field shown again is one copy; where the text's ink would
// leave the field, or the painter's state asks for its own drawText, it is the two steps.
void drawFieldText(QPainter& p, const QImage& ground, QRect source, QPoint corner, double x, double baseline,
                   const std::string& text);

// The part of a picture whose alpha is above 0 (empty when none is).
QRect inkOf(const QImage& image);

// Whether every pixel of the picture is opaque (a picture without alpha always is); read in
// place, a line at a time.
bool everyPixelOpaque(const QImage& image);
// Whether every pixel of the picture is either opaque or wholly clear: such a picture laid over
// anything shows exactly what drawing it there shows.
bool everyPixelOpaqueOrClear(const QImage& image);
// A widget's picture to keep between paints: drawn by draw at the widget's size and pixel ratio on
// a clear ground, and kept without its alpha when every pixel is opaque, so laying it is a copy.
QImage drawnPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);
// A premultiplied picture whose every pixel is opaque, seen without its alpha (the same pixels,
// laid as a copy rather than blended); any other as it is.
QImage opaqueWithoutAlpha(QImage picture);
// A picture drawn in code that comes out the same wherever it is drawn for the same kind and size
// from the same source picture (its cache key, 0 for none): made by `make` once a run and shared
// (a window opened again, a control set laid out again, take the kept one); a holder that writes
// on it detaches a copy of its own.
QImage keptPicture(const QString& kind, QSize size, qint64 source, const std::function<QImage()>& make);

inline QColor rgb(uint32_t value) { return QColor::fromRgb(static_cast<QRgb>(value) | 0xFF000000u); }

} // namespace controls
