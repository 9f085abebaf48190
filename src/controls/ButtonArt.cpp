/*
 * Paints the artwork of buttons, tiles and keyboards with QPainter instead of loading it from
 * disk. makers() maps each file name to a function that draws that picture, and picture() hands
 * this table to one static PictureCache and asks it for the name. The drawing functions keep no
 * state, so a picture depends only on the arguments written in the table. applyMask() works on a
 * picture the caller owns, cutting it with the alpha of another one.
 */
#include "controls/ButtonArt.h"

#include "controls/CanvasSupport.h"
#include "controls/KeyRangePicture.h"
#include "controls/PictureCache.h"
#include "controls/Visual_Par_Module.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace ButtonArt {
namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels; without this fill, the areas a drawing leaves
    // uncovered, such as rounded corners, would show garbage.
    img.fill(Qt::transparent);
    return img;
}

// One whole Belmar bar 440 columns wide; its slices are the caps and the centre.
QImage belmarBar(bool blue, bool pressed)
{
    QImage img = blank(440, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top = blue ? QColor(70, 96, 128) : QColor(92, 94, 100);
    QColor bottom = blue ? QColor(24, 38, 60) : QColor(34, 35, 39);
    // A pressed bar has its dark colour on top and its lighter one below, the reverse of the
    // released bar, which makes it look sunken.
    if (pressed) {
        top = blue ? QColor(20, 34, 54) : QColor(28, 29, 32);
        bottom = blue ? QColor(52, 76, 106) : QColor(70, 72, 78);
    }
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres: from 0.5 to 439.5 it covers
    // columns 0 to 439 sharply instead of smearing over two.
    path.addRoundedRect(QRectF(0.5, 0.5, 439, 19), 5, 5);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(12, 12, 14), 1));
    p.drawPath(path);
    // A thin highlight under the top edge (at the bottom edge when pressed).
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pressed ? QColor(255, 255, 255, 36) : QColor(255, 255, 255, 60));
    int y = pressed ? 18 : 1;
    p.drawLine(4, y, 435, y);
    return img;
}

// Copies w columns at full height. The table cuts the 440-column bar at 0, 20 and 420 with widths
// 20, 400 and 20, so the pieces join without gap or overlap and the 5-pixel corners stay inside
// the caps.
QImage slice(const QImage& bar, int x, int w) { return bar.copy(x, 0, w, bar.height()); }

// The Hesta rubber key, 124 x 24, its right end in columns 100-123.
QImage hestaFace(bool pressed)
{
    QImage img = blank(124, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, pressed ? QColor(30, 31, 34) : QColor(78, 80, 86));
    g.setColorAt(1, pressed ? QColor(58, 60, 66) : QColor(40, 41, 45));
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, 123, 23), 4, 4);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.drawPath(path);
    // Only the pressed key carries the amber line; y 21.5 is the centre of row 21, just above the
    // bottom outline.
    if (pressed) {
        p.setPen(QPen(QColor(236, 182, 19, 200), 1));
        p.drawLine(QPointF(6, 21.5), QPointF(118, 21.5));
    }
    return img;
}

// The end masks: opaque except the rounded corners of the key.
QImage hestaMask(bool right)
{
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The right-end mask is drawn 3 columns before the face's right edge, so only its first
    // three columns count: its corner rounding sits there.
    if (right)
        path.addRoundedRect(QRectF(-21, 0, 24, 24), 3, 3);
    else
        path.addRoundedRect(QRectF(0, 0, 48, 24), 3, 3);
    // The colour does not matter, only the alpha does. The left mask's shape is 48 wide in a
    // 24-wide picture, so its right corners fall outside and just the left ones are rounded. The
    // right mask's shape ends at -21 + 24 = 3, leaving columns 3 to 23 transparent.
    p.fillPath(path, Qt::black);
    return img;
}

QImage inOutPicture(const QString& text, int w, bool pressed)
{
    QImage img = blank(w, 12);
    QPainter p(&img);
    p.fillRect(0, 0, w, 12, pressed ? QColor(236, 182, 19) : QColor(38, 40, 46));
    p.setPen(pressed ? QColor(120, 90, 8) : QColor(90, 92, 100));
    // Without antialiasing a 1-pixel pen draws one column and row beyond the given size, so w - 1
    // and 11 frame exactly w x 12 pixels.
    p.drawRect(0, 0, w - 1, 11);
    p.setPen(pressed ? QColor(20, 20, 20) : QColor(225, 225, 225));
    p.setFont(CanvasSupport::arial(9, true));
    p.drawText(QRect(0, 0, w, 12), Qt::AlignCenter, text);
    return img;
}

// The gradient runs downwards only and both edge lines span the full width, so all 40 columns are
// alike.
QImage layerBackground()
{
    QImage img = blank(40, 34);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 34);
    g.setColorAt(0, QColor(38, 40, 52));
    g.setColorAt(0.5, QColor(28, 30, 40));
    g.setColorAt(1, QColor(20, 21, 28));
    p.fillRect(0, 0, 40, 34, g);
    p.setPen(QColor(46, 48, 62));
    p.drawLine(0, 0, 39, 0);
    p.setPen(QColor(12, 12, 16));
    p.drawLine(0, 33, 39, 33);
    return img;
}

QImage lcdPicture()
{
    QImage img = blank(160, 38);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 38);
    g.setColorAt(0, QColor(22, 52, 66));
    g.setColorAt(1, QColor(8, 26, 36));
    p.fillRect(0, 0, 160, 38, g);
    // Faint scan lines of a display.
    p.setPen(QColor(255, 255, 255, 10));
    // Lines fall on rows 1, 4, 7 and so on to 37, thirteen in all, at alpha 10 of 255.
    for (int y = 1; y < 38; y += 3)
        p.drawLine(0, y, 159, y);
    return img;
}

// The keyboard of the whole note range, note 0 at x 0, 25 pixels per octave.
QImage keyboard(bool lit)
{
    QImage img = blank(269, 18);
    QPainter p(&img);
    QColor white = lit ? QColor(232, 238, 244) : QColor(78, 80, 88);
    QColor gap = lit ? QColor(96, 120, 140) : QColor(34, 35, 40);
    QColor black = lit ? QColor(20, 66, 96) : QColor(16, 16, 18);
    p.fillRect(0, 0, 269, 18, white);
    p.setPen(gap);
    // Left edges of the white keys C, D, E, F, G, A and B within a 25-pixel octave. Note 127 is
    // the G of octave 10: it starts at 250 + 14 = 264, and the next edge, 250 + 18 = 268, closes
    // it in the last column. The edge at 271 is skipped.
    static const int whiteEdges[7] = {0, 4, 7, 11, 14, 18, 21};
    for (int oct = 0; oct <= 10; ++oct)
        for (int e : whiteEdges)
            if (oct * 25 + e < 269)
                p.drawLine(oct * 25 + e, 0, oct * 25 + e, 17);
    static const int blackKeys[5] = {1, 3, 6, 8, 10};
    // Black keys go on after the white edges, because they cover the upper 11 rows of those lines.
    for (int oct = 0; oct <= 10; ++oct)
        for (int k : blackKeys) {
            // Octave 10 with k = 6 gives note 126, which is drawn; k = 8 gives 128, past the last
            // MIDI note, and is skipped.
            int note = oct * 12 + k;
            if (note > 127)
                continue;
            // The x comes from KeyRangePicture so that the black keys follow the same note
            // positions as that code; the edge table above has to agree with it.
            int x = KeyRangePicture::xLeft(note);
            p.fillRect(x, 0, 2, 11, black);
        }
    p.setPen(lit ? QColor(60, 90, 110) : QColor(20, 20, 24));
    p.drawLine(0, 17, 268, 17);
    return img;
}

const std::map<std::string, std::function<QImage()>>& makers()
{
    // Built once, on the first call. The entries are functions, so building the table draws
    // nothing. Each Belmar slice draws its own whole bar before cutting it, which keeps the
    // entries independent of each other.
    static const std::map<std::string, std::function<QImage()>> m = {
        {"blm_but_L.bmp", [] { return slice(belmarBar(false, false), 0, 20); }},
        {"blm_but_C.bmp", [] { return slice(belmarBar(false, false), 20, 400); }},
        {"blm_but_R.bmp", [] { return slice(belmarBar(false, false), 420, 20); }},
        {"blm_but_L_dn.bmp", [] { return slice(belmarBar(false, true), 0, 20); }},
        {"blm_but_C_dn.bmp", [] { return slice(belmarBar(false, true), 20, 400); }},
        {"blm_but_R_dn.bmp", [] { return slice(belmarBar(false, true), 420, 20); }},
        {"blm_b_but_L.bmp", [] { return slice(belmarBar(true, false), 0, 20); }},
        {"blm_b_but_C.bmp", [] { return slice(belmarBar(true, false), 20, 400); }},
        {"blm_b_but_R.bmp", [] { return slice(belmarBar(true, false), 420, 20); }},
        {"blm_b_but_L_dn.bmp", [] { return slice(belmarBar(true, true), 0, 20); }},
        {"blm_b_but_C_dn.bmp", [] { return slice(belmarBar(true, true), 20, 400); }},
        {"blm_b_but_R_dn.bmp", [] { return slice(belmarBar(true, true), 420, 20); }},
        {"hesta_rub_0.bmp", [] { return hestaFace(false); }},
        {"hesta_rub_1.bmp", [] { return hestaFace(true); }},
        {"hesta_rub_maskL.bmp", [] { return hestaMask(false); }},
        {"hesta_rub_maskR.bmp", [] { return hestaMask(true); }},
        {"AlgInOut1up.bmp", [] { return inOutPicture("1", 17, false); }},
        {"AlgInOut1dn.bmp", [] { return inOutPicture("1", 17, true); }},
        {"AlgInOut2up.bmp", [] { return inOutPicture("2", 17, false); }},
        {"AlgInOut2dn.bmp", [] { return inOutPicture("2", 17, true); }},
        {"AlgInOutModeN.bmp", [] { return inOutPicture("MODE N", 60, false); }},
        {"AlgInOutModeNdn.bmp", [] { return inOutPicture("MODE N", 60, true); }},
        {"AlgInOutModeS.bmp", [] { return inOutPicture("MODE S", 60, false); }},
        {"AlgInOutModeSdn.bmp", [] { return inOutPicture("MODE S", 60, true); }},
        {"LaySumImg_C.bmp", [] { return layerBackground(); }},
        {"LCD_pic.jpg", [] { return lcdPicture(); }},
        {"uOct127drk.bmp", [] { return keyboard(false); }},
        {"uOct127.bmp", [] { return keyboard(true); }},
    };
    return m;
}

} // namespace

const QImage& picture(const std::string& fileName)
{
    // makers() finishes its static table before this cache is constructed, so at exit the cache is
    // destroyed first and the table outlives it.
    static PictureCache cache(makers());
    return cache.picture(fileName);
}

QImage bevel(int64_t width, int64_t height) { return Visual_Par_Module::f_DrawBevelGlobal(width, height); }

void applyMask(QImage& picture, const QImage& mask, int x, int y)
{
    QPainter p(&picture);
    // DestinationIn keeps the picture's own colours and scales them by the mask's alpha: 255
    // leaves a pixel, 0 clears it and 128 about halves it, which keeps the rounded corners smooth.
    // It must be set before the mask is drawn, and the picture needs an alpha channel to hold the
    // result. Pixels outside the mask's rectangle are not touched.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(x, y, mask);
}

} // namespace ButtonArt
