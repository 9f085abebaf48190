/*
 * Draws a 128-key strip with a marked range and lets the mouse drag either end of it. Painting,
 * hit-testing and edge positions all take their geometry from keySpan, so what is drawn and what
 * is hit stay in step. A press picks the nearer end in dragging_, moves go through dragTo, which
 * changes the range and reports it, and the release clears dragging_. Finished pictures are kept
 * in drawn_ for reuse.
 */
#include "editors/layer/KeyZoneStrip.h"

#include "controls/CanvasSupport.h"
#include "platform/Exceptions.h"
#include "tables/NoteNames.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kMargin = 4;
bool isBlack(int key)
{
    const int n = key % 12;
    return n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
}
QString keyName(int key) { return QString::fromStdString(NoteNames::keyName(key)); }
} // namespace

KeyZoneStrip::KeyZoneStrip(QWidget* parent) : QWidget(parent) { setMouseTracking(false); }

void KeyZoneStrip::setCompact(bool compact)
{
    compact_ = compact;
    update();
}

// Clamps the ends but does not put them in order, and calls neither callback, so showing another
// range is not reported as an edit.
void KeyZoneStrip::setRange(Int low, Int high)
{
    low_ = std::clamp<Int>(low, 0, 127);
    high_ = std::clamp<Int>(high, 0, 127);
    update();
}

namespace {
// White key number within the octave; a black key carries the number of the white key on its left.
constexpr int kWhiteIndex[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr int kWhites = 75; // keys 0..127 hold 75 white keys
} // namespace

// A key's span on the strip: white keys side by side, black keys narrower, over the boundary.
static std::pair<double, double> keySpan(int key, double left, double whiteWidth)
{
    // Key 60 gives 5 * 7 + 0 = 35, the 36th white key. Key 61 also gives 35 and is centred on that
    // key's right boundary, 0.64 of a white key wide.
    const int white = key / 12 * 7 + kWhiteIndex[key % 12];
    if (!isBlack(key))
        return {left + white * whiteWidth, left + (white + 1) * whiteWidth};
    const double boundary = left + (white + 1) * whiteWidth;
    return {boundary - whiteWidth * 0.32, boundary + whiteWidth * 0.32};
}

int KeyZoneStrip::keyX(Int key) const
{
    const double w = (width() - 2.0 * kMargin) / kWhites;
    // Key 128 stands for the right end of the strip, so that the right edge of key 127 can be
    // asked for as high_ + 1.
    if (key >= 128)
        return kMargin + static_cast<int>(std::lround(kWhites * w));
    return static_cast<int>(std::lround(keySpan(static_cast<int>(std::clamp<Int>(key, 0, 127)), kMargin, w).first));
}

KeyZoneStrip::Int KeyZoneStrip::keyAt(int x) const
{
    // At a width of 608 a white key is 8 pixels wide. Black keys are tried first because they
    // overlap the white ones: x = 290 is key 61 although it also lies within key 60. The height of
    // the pointer plays no part.
    const double w = (width() - 2.0 * kMargin) / kWhites;
    for (int k = 0; k < 128; ++k)
        if (isBlack(k)) {
            const auto [a, b] = keySpan(k, kMargin, w);
            if (x >= a && x < b)
                return k;
        }
    // Only the right edge is compared, so a point left of the strip gives key 0; one beyond the
    // right end falls through to 127.
    for (int k = 0; k < 128; ++k)
        if (!isBlack(k)) {
            const auto [a, b] = keySpan(k, kMargin, w);
            if (x < b)
                return k;
        }
    return 127;
}

void KeyZoneStrip::paintEvent(QPaintEvent*)
{
    // The strip is drawn once per size, range and look, then copied by every paint.
    const std::tuple<QSize, Int, Int, bool> key{size(), low_, high_, compact_};
    auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) { return d.key == key; });
    if (it == drawn_.end()) {
        // At eight pictures the front one goes, which is the one unused for longest, since a hit
        // is rotated to the back below.
        if (drawn_.size() >= 8)
            drawn_.erase(drawn_.begin());
        QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&picture);
            drawStrip(p);
        }
        drawn_.push_back({key, std::move(picture)});
    } else if (it != drawn_.end() - 1) {
        std::rotate(it, it + 1, drawn_.end());
    }
    QPainter p(this);
    p.drawImage(0, 0, drawn_.back().picture);
}

void KeyZoneStrip::drawStrip(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(14, 16, 22));
    const double w = (width() - 2.0 * kMargin) / kWhites;
    const double top = compact_ ? 1 : 24, bottom = height() - (compact_ ? 1 : 3);
    // setRange may leave the ends reversed, so the drawing sorts them for itself.
    const Int lo = std::min(low_, high_), hi = std::max(low_, high_);
    // White keys in the first pass, black in the second, as the black ones have to lie on top.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 128; ++k) {
            if (isBlack(k) != (pass == 1))
                continue;
            const auto [a, b] = keySpan(k, kMargin, w);
            const bool in = k >= lo && k <= hi;
            QColor c = isBlack(k) ? QColor(28, 28, 34) : QColor(232, 232, 236);
            if (in)
                c = isBlack(k) ? QColor(52, 60, 140) : QColor(160, 168, 244);
            const double kb = isBlack(k) ? top + (bottom - top) * 0.62 : bottom;
            p.setPen(QPen(QColor(20, 20, 26), 0.8));
            p.setBrush(c);
            p.drawRect(QRectF(a, top, b - a, kb - top));
        }
    if (compact_)
        return;
    // The range bar above the keys and the range as text.
    const double lx = keySpan(static_cast<int>(lo), kMargin, w).first, hx = keySpan(static_cast<int>(hi), kMargin, w).second;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(132, 138, 221));
    p.drawRoundedRect(QRectF(lx, 17, std::max(2.0, hx - lx), 5), 2, 2);
    QFont f("Arial");
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(0xDD, 0xDD, 0xDD));
    p.drawText(QRect(kMargin, 1, width() - 2 * kMargin - 34, 14), Qt::AlignLeft | Qt::AlignVCenter,
               rangeText());
}

QString KeyZoneStrip::rangeText() const
{
    return QString("Key range  %1 - %2").arg(keyName(static_cast<int>(low_)), keyName(static_cast<int>(high_)));
}

void KeyZoneStrip::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int x = CanvasSupport::pixelAt(e).point().x();
    // Compares the distance to the low key's left edge with that to the high key's right edge; a
    // tie takes the low end. With range 60-72 at width 608 the edges are 284 and 345, so a press
    // at 300 takes the low end and at once moves it to key 63.
    dragging_ = std::abs(x - keyX(low_)) <= std::abs(x - keyX(high_ + 1)) ? -1 : 1;
    dragTo(x);
}

void KeyZoneStrip::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ != 0)
        dragTo(CanvasSupport::pixelAt(e).point().x());
}

void KeyZoneStrip::mouseReleaseEvent(QMouseEvent*) { dragging_ = 0; }

void KeyZoneStrip::dragTo(int x)
{
    const Int key = keyAt(x);
    // The ends may meet but not cross: a key beyond the other end is ignored, not clamped. An
    // unchanged key is skipped too, so moves within one key report nothing.
    if (dragging_ < 0 && key != low_ && key <= high_) {
        // Stored before the callback runs, so low() already answers the new key there.
        low_ = key;
        update();
        if (onLowChanged)
            platform::guardEvent("key zone", [this] { onLowChanged(low_); });
    } else if (dragging_ > 0 && key != high_ && key >= low_) {
        high_ = key;
        update();
        if (onHighChanged)
            platform::guardEvent("key zone", [this] { onHighChanged(high_); });
    }
}
