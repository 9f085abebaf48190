/*
 * Paints the grooves, thumbs, arrow, streaked backdrop, caption box and knob faces with QPainter
 * and keeps the results for reuse. picture() looks a name up through one cache built on the
 * makers() table, whose entries draw when they are called, not when the table is built. The thumbs
 * and the knob prefer images held by ModuleGraph and test for them at each call, so an image
 * loaded later takes over from the drawn one. An angle becomes a frame number in knobFrame(), and
 * paintKnob() uses that frame either to cut a filmstrip or to pick a drawn face.
 */
#include "controls/ParameterArt.h"

#include "controls/CanvasSupport.h"
#include "controls/ModuleGraph.h"
#include "controls/PictureCache.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace ParameterArt {
namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A track groove 5 pixels thick; caps are rounded.
QImage groove(bool horizontal, int part)
{
    // The middle slice is one pixel long so that it can be repeated to fill a track of varying
    // length; the two end slices are 5 pixels long.
    const int len = part == 1 ? 1 : 5;
    QImage img = horizontal ? blank(len, 5) : blank(5, len);
    QPainter p(&img);
    for (int i = 0; i < 5; ++i) {
        static const QColor shades[5] = {QColor(6, 6, 7), QColor(12, 12, 14), QColor(30, 30, 34), QColor(44, 44, 48),
                                         QColor(70, 70, 76)};
        p.setPen(shades[i]);
        if (horizontal)
            p.drawLine(0, i, len - 1, i);
        else
            p.drawLine(i, 0, i, len - 1);
    }
    if (part != 1) {
        // Round the end: clear the outer corners.
        int c = part == 0 ? 0 : len - 1;
        if (horizontal) {
            img.setPixelColor(c, 0, Qt::transparent);
            img.setPixelColor(c, 4, Qt::transparent);
        } else {
            img.setPixelColor(0, c, Qt::transparent);
            img.setPixelColor(4, c, Qt::transparent);
        }
    }
    return img;
}

QImage smallArrow()
{
    QImage img = blank(9, 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(0.5, 1);
    path.lineTo(8.5, 1);
    path.lineTo(4.5, 6);
    path.closeSubpath();
    p.fillPath(path, QColor(187, 243, 253));
    return img;
}

QImage brushedMetal()
{
    // Unlike blank(), nothing is cleared first: the loops write each pixel, and qRgb gives full
    // opacity, which premultiplied storage holds unchanged.
    QImage img(1030, 116, QImage::Format_ARGB32_Premultiplied);
    // Fine horizontal streaks of slightly varying greys, like brushed black aluminium.
    uint32_t seed = 12345;
    for (int y = 0; y < 116; ++y) {
        int base = 22 + ((y * 7) % 5);
        for (int x = 0; x < 1030; ++x) {
            // Unsigned arithmetic wraps around by definition, and the fixed seed gives the same
            // streaks in each run.
            seed = seed * 1103515245u + 12345u;
            // The noise is -2 to 2 around a base of 22 to 26, so v stays within 20 to 28; row 1,
            // for example, has base 22 + 7 % 5 = 24.
            int v = base + static_cast<int>((seed >> 16) % 5) - 2;
            img.setPixel(x, y, qRgb(v, v, v + 2));
        }
    }
    return img;
}

QImage fxBox()
{
    QImage img = blank(54, 12);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 12);
    g.setColorAt(0, QColor(214, 200, 160));
    g.setColorAt(1, QColor(170, 152, 108));
    p.fillRect(0, 0, 54, 12, g);
    p.setPen(QColor(90, 78, 50));
    p.drawRect(0, 0, 53, 11);
    return img;
}

QImage thumb(bool horizontal)
{
    const int w = horizontal ? 43 : 17, h = horizontal ? 17 : 43;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shading runs across the short side: top to bottom for the horizontal thumb, left to
    // right for the vertical one.
    QLinearGradient g(0, 0, horizontal ? 0 : w, horizontal ? h : 0);
    g.setColorAt(0, QColor(200, 202, 208));
    g.setColorAt(0.5, QColor(150, 152, 158));
    g.setColorAt(1, QColor(96, 98, 104));
    QPainterPath path;
    // The half-pixel inset puts the one-pixel outline on whole pixels, inside the image.
    path.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.drawPath(path);
    // The grip line across the middle.
    p.setPen(QPen(QColor(236, 182, 19), 2));
    if (horizontal)
        p.drawLine(QPointF(w / 2.0, 3), QPointF(w / 2.0, h - 3));
    else
        p.drawLine(QPointF(3, h / 2.0), QPointF(w - 3, h / 2.0));
    return img;
}

const std::map<std::string, std::function<QImage()>>& makers()
{
    static const std::map<std::string, std::function<QImage()>> m = {
        {"slidHP_L.bmp", [] { return groove(true, 0); }},
        {"slidHP_C.bmp", [] { return groove(true, 1); }},
        {"slidHP_R.bmp", [] { return groove(true, 2); }},
        {"slidVP_T.bmp", [] { return groove(false, 0); }},
        {"slidVP_C.bmp", [] { return groove(false, 1); }},
        {"slidVP_B.bmp", [] { return groove(false, 2); }},
        {"SmallArr.png", [] { return smallArrow(); }},
        {"BlackBrushedAluminum.png", [] { return brushedMetal(); }},
        {"MixChanFX.png", [] { return fxBox(); }},
    };
    return m;
}

} // namespace

const QImage& picture(const std::string& fileName)
{
    static PictureCache cache(makers());
    return cache.picture(fileName);
}

const QImage& thumbH()
{
    static const QImage drawn = thumb(true);
    return ModuleGraph::slid_HPX.isNull() ? drawn : ModuleGraph::slid_HPX;
}

const QImage& thumbV()
{
    static const QImage drawn = thumb(false);
    return ModuleGraph::slid_VPX.isNull() ? drawn : ModuleGraph::slid_VPX;
}

namespace {
}

namespace {

constexpr int kDrawnKnobFrames = 55;

QImage drawKnob(int frame)
{
    QImage img = blank(46, 46);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QPointF c(23.0, 23.0);
    QRadialGradient face(c - QPointF(6, 6), 24);
    face.setColorAt(0, QColor(110, 112, 118));
    face.setColorAt(1, QColor(34, 35, 38));
    g.setPen(QPen(QColor(8, 8, 9), 1.5));
    g.setBrush(face);
    g.drawEllipse(c, 19, 19);
    // The frame's angle, clockwise from the bottom-left stop (35 degrees past straight down).
    const double deg = (frame * 5.3 + 35.0) * M_PI / 180.0;
    // y grows downward, so frame 0 (35 degrees) gives about (-0.57, 0.82), down and left, and
    // frame 54 (321.2 degrees) gives about (0.63, 0.78), down and right.
    const QPointF dir(-std::sin(deg), std::cos(deg));
    g.setPen(QPen(QColor(236, 182, 19), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(c + dir * 6, c + dir * 16);
    return img;
}

const QImage& drawnKnobFrame(int frame)
{
    static std::array<QImage, kDrawnKnobFrames> frames;
    QImage& f = frames[static_cast<std::size_t>(std::clamp(frame, 0, kDrawnKnobFrames - 1))];
    // Frames start as null images and are drawn at first use.
    if (f.isNull())
        f = drawKnob(frame);
    return f;
}

} // namespace

int knobFrame(double angle)
{
    // Converting NaN or an infinity to int is undefined, so this test has to come before the cast.
    if (!std::isfinite(angle))
        return 0;
    // 145 / 5.3 = 27.4 gives frame 27, and the full 290 / 5.3 = 54.7 gives the last frame, 54.
    return std::clamp(static_cast<int>(std::trunc(angle / 5.3)), 0, 54);
}

void paintKnob(QPainter& g, int64_t type, int64_t x, int64_t y, double angle)
{
    if (type < 0 || type > 2)
        return;
    const int frame = knobFrame(angle);
    const QImage& strip = type == 2 ? ModuleGraph::KnobPan_Filmstrip : ModuleGraph::Knob_Filmstrip;
    // Frames are 46 wide and start 47 apart, so the last one ends at 2584; a narrower strip lacks
    // some frames and the drawn knob is used.
    if (!strip.isNull() && strip.width() >= 47 * 54 + 46) {
        g.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), strip, QRect(frame * 47, 0, 46, 46));
        return;
    }
    // No filmstrip loaded: a plain knob with its pointer at the frame's angle, drawn once per
    // frame (a gradient face and an antialiased pointer cost far more than the blit).
    g.drawImage(QPoint(static_cast<int>(x), static_cast<int>(y)), drawnKnobFrame(frame));
}

} // namespace ParameterArt
