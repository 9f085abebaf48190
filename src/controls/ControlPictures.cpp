/*
 * Draws the controls' pictures in code and hands them out by file name. A request to picture gives
 * a null image for a name marked missing, then tries the cache, and otherwise runs the maker
 * listed for that name once and keeps the converted result. Knob frames have a second route,
 * knobFramePicture, which keeps single frames and shares its drawing code with the filmstrips. The
 * cache, the set of missing names and the change counter are shared without a lock, so calls
 * belong on one thread. References handed out stay valid because no cached entry is removed or
 * replaced.
 */
#include "controls/ControlPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace ControlPictures {

namespace {

// The fill is needed because a new QImage of a given size holds uninitialised pixels. Makers that
// paint their whole area skip this helper.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A small deterministic noise source, so the pictures are the same on every run.
struct Noise {
    // The whole state of the generator: the same seed and the same order of calls give the same
    // numbers.
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed) {}
    // Returns 0 to range - 1, so range must be above zero. The lowest 8 bits of the state are
    // dropped because the low bits of such a linear generator repeat in short cycles.
    int next(int range)
    {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(range));
    }
};

QImage brushedAluminium()
{
    const int w = 1030, h = 116;
    QImage img(w, h, QImage::Format_ARGB32);
    Noise n(7);
    std::vector<int> row(w);
    for (int y = 0; y < h; ++y) {
        // Each row gets its own brightness, 33 to 39. This draw comes before the row's pixel
        // noise, and changing the order of the draws would change the whole picture.
        const int base = 36 + n.next(7) - 3;
        for (int x = 0; x < w; ++x)
            row[x] = n.next(9) - 4;
        // Streaks run along the rows: smooth the noise horizontally.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Starts again at zero for each row, so no streak carries over from the end of the row
        // above.
        int acc = 0;
        for (int x = 0; x < w; ++x) {
            // A running average in integers: 7/8 of the old value plus the new noise. With acc 10
            // and noise 4 it gives (70 + 32) / 8 = 12. Since the noise stays within -4 to 4, acc
            // settles within -25 to 25 and shifts the grey by at most 12.
            acc = (acc * 7 + row[x] * 8) / 8;
            const int g = std::clamp(base + acc / 2, 22, 56);
            // qRgb sets full alpha, and every pixel of the row is written, so the image needs no
            // fill beforehand. The small extra green and blue give the grey a cool tint.
            line[x] = qRgb(g, g + 1, g + 3);
        }
    }
    return img;
}

QImage ledOval(bool on)
{
    QImage img = blank(19, 12);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(12, 12, 14));
    if (on) {
        QRadialGradient g(9.5, 6, 9);
        g.setColorAt(0, QColor(255, 255, 250));
        g.setColorAt(0.6, QColor(236, 240, 236));
        g.setColorAt(1, QColor(170, 186, 196));
        p.setBrush(g);
    } else {
        QRadialGradient g(8, 4, 10);
        g.setColorAt(0, QColor(86, 88, 92));
        g.setColorAt(1, QColor(40, 41, 44));
        p.setBrush(g);
    }
    // The half-pixel inset centres the one-pixel outline on pixel centres, so the oval fills the
    // 19 x 12 picture without being cut at its edges.
    p.drawEllipse(QRectF(0.5, 0.5, 18, 11));
    return img;
}

QImage lcd()
{
    QImage img(160, 38, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 38);
    g.setColorAt(0, QColor(34, 42, 48));
    g.setColorAt(0.45, QColor(20, 26, 31));
    g.setColorAt(1, QColor(14, 18, 22));
    p.fillRect(img.rect(), g);
    return img;
}

QImage valueSurfaceTile()
{
    QImage img(40, 14, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, QColor(44, 46, 50));
    g.setColorAt(1, QColor(16, 17, 19));
    p.fillRect(img.rect(), g);
    // The light line replaces the top row of the gradient, so it must be drawn after the fill.
    p.setPen(QColor(70, 72, 76));
    p.drawLine(0, 0, 39, 0);
    return img;
}

QImage drawbar(QColor colour)
{
    const int w = 28, h = 150;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shaft with its graduation: one mark per step, numbered from the handle up.
    const QColor shaft = colour.darker(125);
    // The shaft covers rows 0 to 123. The handle starts at 122.5 and is painted later, so it hides
    // the joint.
    p.fillRect(QRect(8, 0, 12, 124), shaft);
    // The marks contrast with the bar: the white one has lightness 228 and gets dark marks, the
    // brown one has 83 and gets light marks. The eight marks lie 11 rows apart, from row 113 up to
    // row 36.
    p.setPen(colour.lightness() > 128 ? QColor(40, 40, 40) : QColor(200, 200, 200));
    for (int k = 1; k <= 8; ++k)
        p.drawLine(9, 124 - 11 * k, 18, 124 - 11 * k);
    // The handle the player pulls.
    QLinearGradient g(0, 120, w, 120);
    g.setColorAt(0, colour.darker(140));
    g.setColorAt(0.4, colour.lighter(115));
    g.setColorAt(1, colour.darker(160));
    p.setBrush(g);
    p.setPen(QColor(10, 10, 10));
    p.drawRoundedRect(QRectF(1.5, 122.5, w - 3, h - 124), 4, 4);
    return img;
}

QImage meterColumn()
{
    QImage img(8, 126, QImage::Format_ARGB32);
    img.fill(QColor(8, 8, 8));
    QPainter p(&img);
    // Eleven unlit cells, each 9 rows high with a gap of 2: the first starts at row 6, the last at
    // row 116 and ends at row 124 of 126.
    for (int k = 0; k <= 10; ++k)
        p.fillRect(QRect(1, 6 + 11 * k, 6, 9), QColor(34, 38, 34));
    return img;
}

// Has the size of one cell of meterColumn (6 x 9), so a lit segment covers an unlit cell exactly
// when it is placed at x 1, y 6 + 11 * k.
QImage meterSegment()
{
    QImage img(6, 9, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 9);
    g.setColorAt(0, QColor(150, 255, 160));
    g.setColorAt(1, QColor(40, 200, 70));
    p.fillRect(img.rect(), g);
    return img;
}

QImage buttonFace(const char* word, bool down)
{
    QImage img(34, 11, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 11);
    // The pressed face is darker at the top than at the bottom, the reverse of the raised one,
    // which makes it look sunk.
    g.setColorAt(0, down ? QColor(96, 98, 104) : QColor(214, 214, 218));
    g.setColorAt(1, down ? QColor(140, 142, 148) : QColor(138, 138, 144));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(30, 30, 32));
    // A one-pixel outline reaches one pixel past the given width and height, so 33 x 10 frames the
    // full 34 x 11 face.
    p.drawRect(0, 0, 33, 10);
    QFont f("Arial");
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(down ? QColor(255, 214, 120) : QColor(16, 16, 16));
    // The word moves one pixel right and down while pressed, along with the face.
    p.drawText(QRect(down ? 1 : 0, down ? 1 : 0, 34, 11), Qt::AlignCenter, QString::fromLatin1(word));
    return img;
}

QImage modBadge()
{
    QImage img = blank(50, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(225, 172, 72));
    p.setPen(QColor(90, 60, 10));
    p.drawRoundedRect(QRectF(0.5, 0.5, 49, 23), 5, 5);
    QFont f("Arial");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 20, 0));
    p.drawText(QRect(0, 0, 50, 24), Qt::AlignCenter, "MOD");
    return img;
}

QImage knobStamp()
{
    QImage img = blank(46, 46);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 12));
    p.drawEllipse(QRectF(1, 1, 44, 44));
    return img;
}

QImage knobShadow()
{
    QImage img = blank(46, 46);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(23, 23, 23);
    // Only the alpha changes between the stops, so the black fades to nothing at the rim and
    // leaves no visible edge.
    g.setColorAt(0, QColor(0, 0, 0, 150));
    g.setColorAt(0.7, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, 46, 46));
    return img;
}

// A bearing counts clockwise from straight up, in degrees. The cosine is subtracted because y
// grows downward: bearing 0 gives (cx, cy - r) and bearing 90 gives (cx + r, cy).
QPointF onCircle(double cx, double cy, double r, double bearingDeg)
{
    const double a = bearingDeg * M_PI / 180.0;
    return {cx + std::sin(a) * r, cy - std::cos(a) * r};
}

// The knob's body, a dark knurled skirt and a brushed cap, centred at (cx, cy).
void drawKnobBody(QPainter& p, double cx, double cy)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(6, 6, 8), 1));
    // The gradient's centre lies up and to the left of the knob's, as does the cap's below, so
    // both parts look lit from the same side.
    QRadialGradient skirt(cx - 4, cy - 5, 22);
    skirt.setColorAt(0, QColor(82, 84, 90));
    skirt.setColorAt(1, QColor(26, 27, 30));
    p.setBrush(skirt);
    p.drawEllipse(QPointF(cx, cy), 17, 17);
    QRadialGradient cap(cx - 3, cy - 4, 14);
    cap.setColorAt(0, QColor(120, 122, 128));
    cap.setColorAt(1, QColor(54, 56, 60));
    p.setBrush(cap);
    p.setPen(QPen(QColor(16, 16, 18), 1));
    p.drawEllipse(QPointF(cx, cy), 12.5, 12.5);
}

// Qt's angles: 0 at three o'clock, counter-clockwise, in 1/16 degree.
int qtAngle(double bearing) { return static_cast<int>(std::lround((90.0 - bearing) * 16)); }

QRectF knobArcBox(double cx, double cy) { return QRectF(cx - 20.5, cy - 20.5, 41, 41); }

// The grey track of the value arc, the same in every frame, outside the body.
void drawKnobTrack(QPainter& p, double cx, double cy)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(58, 60, 64), 2.4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Negative spans run clockwise in Qt, so this goes from bearing -145 over the top to 145 and
    // leaves a gap of 70 degrees at the bottom.
    p.drawArc(knobArcBox(cx, cy), qtAngle(-145), -290 * 16);
}

// One frame into a clear place at ox: the body and its track (drawn once for every frame, copied
// in), the value arc outside the body, the pointer over it.
void drawKnobFrame(QPainter& p, int frame, double ox, bool pan, const QImage& body)
{
    // The centre is fixed at 23 here and in knobBodyPicture, not derived from kKnobFrame, so a
    // change of the frame size must change both.
    const double cx = ox + 23, cy = 23;
    const double bearing = knobFrameBearing(frame);
    // The arc lies wholly outside the body, so the body is laid first, as a plain copy.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(ox, 0), body);
    // Blending must be back on before the strokes, or their antialiased edges would replace the
    // body's pixels instead of mixing with them.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    // The value arc outside the body: from the start (or the centre for pan knobs) to the value.
    p.setBrush(Qt::NoBrush);
    const QRectF arcBox = knobArcBox(cx, cy);
    const double from = pan ? 0.0 : -145.0;
    // At the starting position there is no arc to draw: the first frame of a plain knob, or a
    // centred pan knob.
    if (std::abs(bearing - from) > 0.01) {
        p.setPen(QPen(QColor(238, 170, 40), 2.6, Qt::SolidLine, Qt::FlatCap));
        // The sign of the span follows the side. A plain knob at bearing 0 gets -145 * 16 = -2320,
        // clockwise from the start; a pan knob at -145 gets +2320, counter-clockwise from the top.
        p.drawArc(arcBox, qtAngle(from), static_cast<int>(std::lround(-(bearing - from) * 16)));
    }
    // The pointer, from near the centre to the skirt's edge.
    p.setPen(QPen(QColor(246, 246, 246), 3, Qt::SolidLine, Qt::RoundCap));
    // The round cap adds 1.5 to the outer radius of 15, so the pointer ends at 16.5, still on the
    // skirt.
    p.drawLine(onCircle(cx, cy, 4, bearing), onCircle(cx, cy, 15, bearing));
}

// The body and track every frame starts from.
QImage knobBodyPicture()
{
    QImage body = blank(kKnobFrame, kKnobFrame);
    QPainter p(&body);
    drawKnobBody(p, 23, 23);
    drawKnobTrack(p, 23, 23);
    return body;
}

// Lays all frames side by side, kKnobPitch apart, so frame f begins at x = f * kKnobPitch. The
// body is drawn once and copied into each place.
QImage knobFilmstrip(bool pan)
{
    const QImage body = knobBodyPicture();
    QImage img = blank(kKnobPitch * kKnobFrames, kKnobFrame);
    QPainter p(&img);
    for (int f = 0; f < kKnobFrames; ++f) {
        // Saving and restoring drops the clip, pen and composition mode of one frame before the
        // next begins. The clip keeps each frame's strokes inside its own place.
        p.save();
        p.setClipRect(QRect(f * kKnobPitch, 0, kKnobFrame, kKnobFrame));
        drawKnobFrame(p, f, f * kKnobPitch, pan, body);
        p.restore();
    }
    return img;
}

QImage thumb()
{
    QImage img = blank(36, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, QColor(226, 226, 230));
    g.setColorAt(0.5, QColor(172, 172, 178));
    g.setColorAt(1, QColor(108, 108, 114));
    p.setBrush(g);
    p.setPen(QColor(14, 14, 16));
    p.drawRoundedRect(QRectF(0.5, 0.5, 35, 13), 2.5, 2.5);
    // Antialiasing goes off so the two crossing marks keep sharp edges. Each is two pixels thick
    // and centred on the 36 x 14 thumb.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(2, 6, 32, 2), QColor(24, 24, 26));
    p.fillRect(QRect(17, 2, 2, 10), QColor(24, 24, 26));
    return img;
}

QImage groove(int w, int h, bool vertical, int capEnd)
{
    // capEnd: 0 body, -1 rounded start, +1 rounded end.
    QImage img = blank(w, h);
    QPainter p(&img);
    const QColor shades[] = {QColor(8, 8, 8), QColor(22, 22, 24), QColor(40, 40, 44), QColor(40, 40, 44),
                             QColor(28, 28, 30), QColor(74, 74, 78)};
    // The shading runs across the groove and the length runs along it, so one loop serves both
    // directions with only the pixel coordinates swapped.
    const int across = vertical ? w : h;
    const int along = vertical ? h : w;
    for (int a = 0; a < along; ++a)
        for (int c = 0; c < across; ++c) {
            // Round the ends of the groove.
            const int fromEnd = capEnd < 0 ? a : (capEnd > 0 ? along - 1 - a : 99);
            // Skips the two outer pixels in the first two rows at a rounded end, which leaves them
            // transparent. With capEnd 0 the distance is 99, so a body piece keeps its square
            // edges.
            if (fromEnd < 2 && (c == 0 || c == across - 1))
                continue;
            // Spreads the six shades over the width. At 6 pixels across, each pixel line gets one
            // shade, dark at the first edge and light at the last.
            const QColor col = shades[std::min(c * 6 / across, 5)];
            if (vertical)
                img.setPixelColor(c, a, col);
            else
                img.setPixelColor(a, c, col);
        }
    return img;
}

QImage glassMask()
{
    // White is transparent: a sheen over the upper part, fading downward.
    QImage img(607, 260, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 260);
    g.setColorAt(0, QColor(150, 150, 150));
    g.setColorAt(0.42, QColor(225, 225, 225));
    // The stops at 0.42 and 0.43 lie under three rows apart, so the sheen ends in a visible edge
    // near row 110 instead of fading evenly.
    g.setColorAt(0.43, QColor(250, 250, 250));
    g.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(img.rect(), g);
    return img;
}

// One picture of an LED set (kLedWidth x kLedHeight): a small oblong lamp in a black bezel.
// State 0 is the unlit lamp (the colour, very dark), 1 the lit one (bright, hotter at its
// centre, with a glint along the top), 2 the third state (held down: the colour, half dark).
QImage ledLamp(QColor colour, int state)
{
    QImage img = blank(kLedWidth, kLedHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(8, 8, 8));
    p.setBrush(QColor(8, 8, 8));
    p.drawRoundedRect(QRectF(0.5, 0.5, kLedWidth - 1, kLedHeight - 1), 2.5, 2.5);
    const QRectF face(1.5, 1.5, kLedWidth - 3, kLedHeight - 3);
    const QPointF centre = face.center();
    QRadialGradient g(centre, face.width() / 1.6);
    if (state == 1) {
        // A third of the way to white at the centre: still the lamp's colour, only hotter.
        const auto hot = [&](int c) { return c + (255 - c) * 3 / 10; };
        // The mix cannot pass 255: a component of 40 becomes 40 + 215 * 3 / 10 = 104, and 255
        // stays 255.
        g.setColorAt(0, QColor(hot(colour.red()), hot(colour.green()), hot(colour.blue())));
        g.setColorAt(0.55, colour);
        g.setColorAt(1, colour.darker(135));
    } else {
        // darker(190) divides the brightness by 1.9 and darker(430) by 4.3. A state other than 1
        // or 2 gets the unlit look.
        const QColor c = state == 2 ? colour.darker(190) : colour.darker(430);
        g.setColorAt(0, c.lighter(125));
        g.setColorAt(1, c);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 1.5, 1.5);
    // The glint is one row of translucent white, drawn without antialiasing so it stays sharp. It
    // is much fainter on a lamp that is not lit.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(state == 1 ? QColor(255, 255, 255, 150) : QColor(255, 255, 255, 40));
    p.drawLine(3, 2, kLedWidth - 4, 2);
    return img;
}

// One tile of the metal bars above and below the main window's aluminium band: a brushed strip
// lit along its upper edge (top bar) or shaded to its lower edge (bottom bar).
QImage alumBar(bool top)
{
    const int w = 360, h = top ? 17 : 16;
    QImage img(w, h, QImage::Format_ARGB32);
    Noise n(top ? 11 : 13);
    for (int y = 0; y < h; ++y) {
        // Runs from 0 on the first row to 1 on the last, so the base grey falls from 96 to 56 on
        // the top bar and from 70 to 24 on the bottom one.
        const double t = double(y) / (h - 1);
        const int base = top ? int(96 - 40 * t) : int(70 - 46 * t);
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int g = std::clamp(base + n.next(7) - 3, 0, 255);
            line[x] = qRgb(g, g + 1, std::min(255, g + 3));
        }
    }
    // The edge lines come after the noise loop, which writes every pixel and would otherwise
    // overwrite them.
    QPainter p(&img);
    p.setPen(top ? QColor(150, 152, 156) : QColor(104, 106, 110));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(14, 14, 16));
    p.drawLine(0, h - 1, w - 1, h - 1);
    return img;
}

// A wordmark on a transparent ground, its letters spaced out, for the logos of the front panel.
QImage wordmark(int w, int h, const char* word, int pixelSize, int spacing, QColor colour)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(pixelSize);
    // The spacing is in pixels, added after each letter, so a longer word or wider spacing needs a
    // wider picture.
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(word));
    return img;
}

// The instrument's front seen from above: a dark case with its display window and a keyboard.
QImage instrumentFront()
{
    const int w = 440, h = 86;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(14, 14, 16));
    p.setBrush(QColor(52, 54, 58));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    p.setBrush(QColor(18, 60, 70));
    p.drawRect(QRect(12, 8, 90, 24));
    p.setBrush(QColor(30, 32, 36));
    for (int k = 0; k < 8; ++k)
        p.drawEllipse(QRectF(130 + k * 36, 12, 14, 14));
    const QRect keys(12, 40, w - 24, h - 48);
    const int whites = 29;
    // 416 pixels over 29 keys is about 14.3 each. The fraction is kept so the rounding error does
    // not add up along the keyboard.
    const double kw = double(keys.width()) / whites;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(236, 236, 232));
    for (int k = 0; k < whites; ++k)
        p.drawRect(QRectF(keys.left() + k * kw, keys.top(), kw, keys.height()));
    p.setBrush(QColor(20, 20, 22));
    // A black key straddles the border between white key k and the next: it starts at k + 0.65 and
    // is 0.7 wide, so its middle is at k + 1. The last white key has no neighbour, hence whites -
    // 1. Remainders 2 and 6 are the places after E and B, counting from C, where a keyboard has no
    // black key.
    for (int k = 0; k < whites - 1; ++k)
        if (k % 7 != 2 && k % 7 != 6)
            p.drawRect(QRectF(keys.left() + (k + 0.65) * kw, keys.top(), kw * 0.7, keys.height() * 0.6));
    return img;
}

// The table of names and the functions that draw them. Building it draws nothing; a maker runs
// only when picture first needs its name. Names match exactly, including upper and lower case, so
// the mixed spellings below matter.
std::map<std::string, std::function<QImage()>> makers()
{
    std::map<std::string, std::function<QImage()>> m;
    m["BlackBrushedAluminum.png"] = brushedAluminium;
    m["AlumBar_t.bmp"] = [] { return alumBar(true); };
    m["AlumBar_b.bmp"] = [] { return alumBar(false); };
    m["Talmero_Logo_350.png"] = [] { return wordmark(350, 46, "TALMERO", 34, 10, QColor(214, 216, 220)); };
    m["Vorlan_logo160.png"] = [] { return wordmark(160, 36, "VORLAN", 24, 5, QColor(190, 194, 200)); };
    m["Vorlan_front_440.png"] = instrumentFront;
    m["iLed_Oval_White_OFF.png"] = [] { return ledOval(false); };
    m["iLed_Oval_White_ON.png"] = [] { return ledOval(true); };
    m["LCD_pic.jpg"] = lcd;
    m["Backgrd1.bmp"] = valueSurfaceTile;
    m["Drawbar_Brown.bmp"] = [] { return drawbar(QColor(132, 70, 34)); };
    m["Drawbar_White.bmp"] = [] { return drawbar(QColor(236, 232, 220)); };
    m["Drawbar_Black.bmp"] = [] { return drawbar(QColor(34, 34, 36)); };
    m["led_indicator.bmp"] = meterColumn;
    m["led_indic_on.bmp"] = meterSegment;
    for (const char* word : {"Main", "Sub", "Post", "Pre", "Prg", "Auto"}) {
        const std::string w = word;
        // The lambdas copy the pointer, not the text. That holds after the loop because word
        // points to a string literal, which lives as long as the program.
        m["Com" + w + "up.bmp"] = [word] { return buttonFace(word, false); };
        m["Com" + w + "dn.bmp"] = [word] { return buttonFace(word, true); };
    }
    m["FXModup.bmp"] = modBadge;
    m["Knob_Lumo_Stamp.png"] = knobStamp;
    m["Knob_Shadow"] = knobShadow;
    m["Knob_Filmstrip"] = [] { return knobFilmstrip(false); };
    m["KnobPan_Filmstrip"] = [] { return knobFilmstrip(true); };
    m["Zud_HestaTmb_V"] = thumb;
    m["slidVP_T.bmp"] = [] { return groove(6, 7, true, -1); };
    m["slidVP_C.bmp"] = [] { return groove(6, 1, true, 0); };
    m["slidVP_B.bmp"] = [] { return groove(6, 7, true, 1); };
    m["slidHP_L.bmp"] = [] { return groove(5, 6, false, -1); };
    m["slidHP_C.bmp"] = [] { return groove(1, 6, false, 0); };
    m["slidHP_R.bmp"] = [] { return groove(5, 6, false, 1); };
    m["Glass_1_Mask.bmp"] = glassMask;
    const struct { const char* files[3]; QColor colour; } sets[] = {
        {{"iLedR0.bmp", "iLedR1.bmp", "IledR2.bmp"}, QColor(230, 40, 30)},
        {{"IledY0.bmp", "IledY1.bmp", "IledY2.bmp"}, QColor(240, 200, 30)},
        {{"iLedG0.bmp", "iLedG1.bmp", "iLedG2.bmp"}, QColor(40, 210, 70)},
        {{"iLedP0.bmp", "iLedP1.bmp", "iLedP2.bmp"}, QColor(230, 90, 200)},
        {{"iLedYm0.bmp", "iLedYm1.bmp", "iLedYm2.bmp"}, QColor(250, 220, 60)},
        {{"iLedRm0.bmp", "iLedRm1.bmp", "iLedRm2.bmp"}, QColor(250, 60, 40)},
    };
    for (const auto& set : sets)
        for (int s = 0; s < 3; ++s) {
            // The colour is copied into the lambda because sets is a local array that is gone by
            // the time the maker runs.
            const QColor c = set.colour;
            m[set.files[s]] = [c, s] { return ledLamp(c, s); };
        }
    return m;
}

// A map keeps its elements in place when others are added, which is what lets picture return
// references into it.
std::map<std::string, QImage>& cache()
{
    static std::map<std::string, QImage> made;
    return made;
}

// Names treated as absent. They are kept apart from the cache, so clearing a mark brings back the
// picture already made.
std::set<std::string>& missing()
{
    static std::set<std::string> names;
    return names;
}

// Counts calls of setMissing and clearMissing, including those that leave the set as it was.
int changes = 0;

} // namespace

// Spreads the frames evenly from -145 for frame 0 to 145 for the last; the middle of the range
// gives 0, straight up. The product with 290.0 comes first, so the division is not an integer one.
double knobFrameBearing(int frame) { return -145.0 + 290.0 * frame / (kKnobFrames - 1); }

// Never fails outright: an unknown or missing name gives a reference to one shared null image, so
// callers test isNull. An unknown name is not noted and is looked up again at each request.
const QImage& picture(const std::string& name)
{
    static const QImage none;
    // Must come before the cache lookup, or a picture made earlier would still be returned after
    // its name was marked missing.
    if (missing().count(name))
        return none;
    auto it = cache().find(name);
    if (it != cache().end())
        return it->second;
    // Built at the first request that the cache cannot answer, then kept.
    static const auto table = makers();
    auto maker = table.find(name);
    if (maker == table.end())
        return none;
    QImage made = maker->second();
    // Kept premultiplied: every picture is drawn over others many times a repaint, and a
    // premultiplied source blends without a conversion of each pixel.
    if (made.format() == QImage::Format_ARGB32)
        made.convertTo(QImage::Format_ARGB32_Premultiplied);
    return cache().emplace(name, std::move(made)).first->second;
}

// Draws and caches the picture if it was not made yet, so a first call costs as much as picture
// itself.
bool exists(const std::string& name) { return !picture(name).isNull(); }

// Gives one frame without building the whole strip. It follows the missing mark of the strip's
// name, so hiding a filmstrip hides its single frames too.
const QImage& knobFramePicture(bool pan, int frame)
{
    static const QImage none;
    // The range test also guards the array index below: a frame under 0 or past the last gives the
    // null image.
    if (frame < 0 || frame >= kKnobFrames || missing().count(pan ? "KnobPan_Filmstrip" : "Knob_Filmstrip"))
        return none;
    static QImage frames[2][kKnobFrames];
    QImage& kept = frames[pan ? 1 : 0][frame];
    // A null image marks a frame not made yet; each is drawn at its first request and kept.
    if (kept.isNull()) {
        // One body serves plain and pan knobs alike, since they differ only in where the value arc
        // starts.
        static const QImage body = knobBodyPicture();
        QImage img = blank(kKnobFrame, kKnobFrame);
        {
            // The inner scope ends the painter before the image is converted and moved, which must
            // not happen while a painter is still active on it.
            QPainter p(&img);
            drawKnobFrame(p, frame, 0, pan, body);
        }
        img.convertTo(QImage::Format_ARGB32_Premultiplied);
        kept = std::move(img);
    }
    return kept;
}

// Marks a name as absent or present again without touching its cached picture. Names without a
// maker are accepted and simply stay absent.
void setMissing(const std::string& name, bool gone)
{
    ++changes;
    if (gone)
        missing().insert(name);
    else
        missing().erase(name);
}

void clearMissing()
{
    ++changes;
    missing().clear();
}

// A caller that keeps the last value can compare it to learn that missing marks may have changed
// and that pictures it holds should be asked for again.
int generation() { return changes; }

} // namespace ControlPictures
