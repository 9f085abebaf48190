/*
 * Turns a picture's name into a painted image. A request goes through picture(), whose cache
 * answers repeats; on a miss make() compares the name, letter case included, with the ones it
 * knows and either calls a drawing helper or paints the piece in place. Names ending in .bmp, .jpg
 * or .png are plain keys too: no file is opened here. The helpers share no state and take their
 * sizes from make(), so a changed size or colour is a change in one place. Pictures with words on
 * them use fonts, so the Qt application object must exist before they are first asked for.
 */
#include "controls/WidgetPictures.h"
#include "platform/Fonts.h"

#include "controls/ModuleGraph.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <map>
#include <random>

namespace WidgetPictures {

namespace {

// The fill is needed even for a transparent picture, because a new QImage of a given size holds
// uninitialised pixels. The premultiplied format keeps the alpha and is the one QPainter blends
// into fastest.
QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The gradient runs between the first and the last pixel row: QRect counts its bottom inclusively,
// so a rectangle 16 high starting at 0 blends from row 0 to row 15.
void vGradient(QPainter& p, QRect r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void hGradient(QPainter& p, QRect r, QColor left, QColor right)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillRect(r, g);
}

// A raised metal square with a small triangle pointing up, down, left or right.
QImage arrowEnd(char dir)
{
    QImage img = blank(16, 16);
    QPainter p(&img);
    vGradient(p, QRect(0, 0, 16, 16), QColor(0x5E, 0x60, 0x68), QColor(0x2A, 0x2B, 0x31));
    // Light on the top and left edges and dark on the bottom and right ones makes the square look
    // raised. The dark lines start one pixel in, so the corners at 15,0 and 0,15 stay light.
    p.setPen(QColor(0x80, 0x83, 0x8C));
    p.drawLine(0, 0, 15, 0);
    p.drawLine(0, 0, 0, 15);
    p.setPen(QColor(0x12, 0x12, 0x16));
    p.drawLine(15, 1, 15, 15);
    p.drawLine(1, 15, 15, 15);
    // Smoothing is turned on only after the edges are drawn, so those stay sharp one-pixel lines
    // while the slanted sides of the triangle come out smooth.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xD8, 0xDC));
    QPolygonF tri;
    switch (dir) {
    case 'u': tri << QPointF(8, 5) << QPointF(12, 10.5) << QPointF(4, 10.5); break;
    case 'd': tri << QPointF(8, 11) << QPointF(12, 5.5) << QPointF(4, 5.5); break;
    case 'l': tri << QPointF(5, 8) << QPointF(10.5, 4) << QPointF(10.5, 12); break;
    // Any letter other than u, d or l gives the arrow to the right; make() passes r for it.
    default: tri << QPointF(11, 8) << QPointF(5.5, 4) << QPointF(5.5, 12); break;
    }
    p.drawPolygon(tri);
    return img;
}

// A ridged metal thumb, w x h; grip lines across its length.
QImage thumb(int w, int h, bool vertical)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    QRect r(0, 0, w, h);
    if (vertical)
        hGradient(p, r, QColor(0xB8, 0xBA, 0xC0), QColor(0x6C, 0x6E, 0x76));
    else
        vGradient(p, r, QColor(0xB8, 0xBA, 0xC0), QColor(0x6C, 0x6E, 0x76));
    p.setPen(QColor(0x2C, 0x2C, 0x30));
    // An outline drawn with a one-pixel pen covers one pixel more than the size given, so w - 1
    // and h - 1 end exactly on the last column and row.
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(0xE0, 0xE2, 0xE8));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    // Middle of the thumb along its length; the grooves are placed around it. For the 16 x 42
    // thumb it is 21: dark lines at 19, 21 and 23, each with a light line just below it at 20, 22
    // and 24, which makes them look cut in.
    const int c = (vertical ? h : w) / 2;
    // The horizontal thumb carries a caption: no grip there.
    for (int k = -2; k <= 2 && vertical; k += 2) {
        p.setPen(QColor(0x3C, 0x3C, 0x42));
        if (vertical)
            p.drawLine(3, c + k, w - 4, c + k);
        else
            p.drawLine(c + k, 3, c + k, h - 4);
        p.setPen(QColor(0xD4, 0xD4, 0xDA));
        if (vertical)
            p.drawLine(3, c + k + 1, w - 4, c + k + 1);
        else
            p.drawLine(c + k + 1, 3, c + k + 1, h - 4);
    }
    return img;
}

// One octave of keys, 49 x 36: seven white keys of 7 pixels and five black keys. The shaded
// form shows keys outside the current range.
QImage octave(bool shaded)
{
    QImage img = blank(49, 36);
    QPainter p(&img);
    const QColor white = shaded ? QColor(0x74, 0x74, 0x78) : QColor(0xF2, 0xF2, 0xEE);
    const QColor edge = shaded ? QColor(0x3A, 0x3A, 0x3E) : QColor(0x60, 0x60, 0x60);
    for (int k = 0; k < 7; ++k) {
        vGradient(p, QRect(k * 7, 0, 7, 36), white.darker(112), white);
        p.setPen(edge);
        // Each white key draws only its left edge, which also closes the key before it. The last
        // key spans columns 42 to 48 and has no line on its right.
        p.drawLine(k * 7, 0, k * 7, 35);
    }
    p.setPen(edge);
    p.drawLine(0, 35, 48, 35);
    // The black keys sit over the joints C/D, D/E, F/G, G/A, A/B, at the key marker offsets.
    const int blackX[5] = {4, 12, 25, 33, 40};
    const QColor black = shaded ? QColor(0x1C, 0x1C, 0x1E) : QColor(0x10, 0x10, 0x10);
    // The black keys are painted after all the white ones because they overlap them: the first
    // covers columns 4 to 8, across the joint at 7. The small lighter patch near the foot, rows 18
    // to 20, suggests the front edge of the key.
    for (int x : blackX) {
        p.fillRect(QRect(x, 0, 5, 22), black);
        p.fillRect(QRect(x + 1, 18, 3, 3), shaded ? QColor(0x34, 0x34, 0x36) : QColor(0x48, 0x48, 0x4C));
    }
    return img;
}

// One category's look. The name is the key of the large picture, and the same name with _sm added
// is the key of the small one.
struct CatLook {
    const char* name;
    QColor colour;
    // One to four words, filled from the front. Unused places are null through the aggregate
    // initialisation, and category() counts frames up to the first null.
    const char* words[4];
};

// The category pictures: one colour per main category, one word per frame.
const CatLook kCats[] = {
    {"unassigned_Cat", QColor(0x50, 0x50, 0x54), {"---"}},
    {"Piano_Cat", QColor(0x7A, 0x5C, 0x3A), {"Piano", "Grand", "Upright", "Bright"}},
    {"epiano_cat", QColor(0xA0, 0x60, 0x28), {"E.Piano", "Tine", "Reed", "FM EP"}},
    {"clavier_cat", QColor(0x8A, 0x70, 0x30), {"Clav", "Harpsi"}},
    {"Organ_Cat", QColor(0x8E, 0x2E, 0x2A), {"Organ", "Tonewh", "Pipe", "Combo"}},
    {"strings_Cat", QColor(0x6A, 0x3A, 0x80), {"Strings", "Solo"}},
    {"pads_Cat", QColor(0x2E, 0x5E, 0x8E), {"Pad"}},
    {"synth_Cat", QColor(0x1E, 0x7E, 0x7A), {"Synth"}},
    {"leads_Cat", QColor(0x2A, 0x8A, 0x4A), {"Lead"}},
    {"synbass_Cat", QColor(0x1E, 0x50, 0x6E), {"SynBass"}},
    {"Brass_Cat", QColor(0xB0, 0x8A, 0x1E), {"Brass"}},
    {"Ensemble_Cat", QColor(0x7E, 0x4E, 0x6E), {"Ensemble"}},
    {"hybrid_cat", QColor(0x4E, 0x6E, 0x2E), {"Hybrid"}},
    {"Bass_cat", QColor(0x5A, 0x3E, 0x2E), {"Bass", "Bass"}},
    {"Guitar_Cat", QColor(0x9A, 0x4A, 0x1E), {"Guitar", "Acoustic"}},
    {"Drums_Cat", QColor(0x6E, 0x6E, 0x3A), {"Drums"}},
    {"Perc_Cat", QColor(0x8A, 0x5A, 0x5A), {"Perc"}},
    {"Misc_Cat", QColor(0x4A, 0x4A, 0x6A), {"Misc"}},
};

// Paints the category's frames one below another in a single image, one frame for each word, so
// whoever shows it picks a frame by its vertical offset.
QImage category(const CatLook& c, bool small)
{
    const int fw = small ? 46 : 150;
    const int fh = small ? 22 : 73;
    // Distance from the top of one frame to the next. Small frames are 22 high at a pitch of 23,
    // which leaves one black row between them; large frames touch.
    const int pitch = small ? 23 : 73;
    int frames = 0;
    // The test against 4 must come first: a category with all four words has no null to stop at,
    // and the next read would be past the array.
    while (frames < 4 && c.words[frames])
        ++frames;
    // The last frame adds its own height and not a whole pitch, so no gap row trails. Four words
    // give 46 x 91 small (23 * 3 + 22) and 150 x 292 large (73 * 3 + 73).
    QImage img = blank(fw, pitch * (frames - 1) + fh, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int k = 0; k < frames; ++k) {
        QRect r(0, k * pitch, fw, fh);
        // The display writes light texts over the large pictures: they stay dark enough for that.
        vGradient(p, r, small ? c.colour.lighter(150) : c.colour.darker(110),
                  small ? c.colour.darker(170) : c.colour.darker(260));
        // A faint white band over the top third gives the look of glass: 7 rows of a small frame,
        // 24 of a large one.
        p.fillRect(QRect(0, k * pitch, fw, fh / 3), QColor(255, 255, 255, small ? 28 : 10));
        if (small) {
            p.setPen(QColor(0xFF, 0xFF, 0xFF, 230));
            // The icon's border covers two pixels each side: the word shrinks to fit the rest.
            int px = 9;
            QFont f = platform::sansFont(px, true);
            // Tries 9, 8, 7 and then 6 pixels. At 6 the loop ends whatever the width, so a word
            // still wider than 38 is drawn at that size.
            while (px > 6 && QFontMetrics(f).horizontalAdvance(QString::fromLatin1(c.words[k])) > 38)
                f = platform::sansFont(--px, true);
            p.setFont(f);
            p.drawText(r, Qt::AlignCenter, QString::fromLatin1(c.words[k]));
        } else {
            // The display writes the program's name across the upper half: the category word
            // stays small and dim in the lower right, under the frame's glass.
            p.setPen(QColor(0xFF, 0xFF, 0xFF, 110));
            p.setFont(platform::sansFont(15, true));
            p.drawText(QRect(0, k * pitch + 50, fw - 8, 22), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromLatin1(c.words[k]));
        }
    }
    return img;
}

// The metal texture of the panels: dark aluminium with fine horizontal streaks.
QImage aluminium()
{
    // The rows are written below as QRgb values, which relies on this format having 32 bits a
    // pixel.
    QImage img(1030, 116, QImage::Format_RGB32);
    // The fixed seed makes the texture come out the same on every run. The order of the draws
    // matters as well: another call to noise() in between shifts all the pixels after it.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> noise(-6, 6);
    std::vector<int> rowTone(116);
    for (int y = 0; y < 116; ++y)
        rowTone[y] = 30 + noise(rng) / 2;
    // A pixel's grey is the tone of its row (27 to 33), plus a streak renewed every 37 pixels (-2
    // to 2), plus grain of its own (-2 to 2). The result lies between 23 and 37, so the clamp
    // takes effect only if these amounts are raised. Blue gets 2 more for a cool tint.
    for (int y = 0; y < 116; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        int streak = 0;
        for (int x = 0; x < 1030; ++x) {
            if (x % 37 == 0)
                streak = noise(rng) / 3;
            const int v = std::clamp(rowTone[y] + streak + noise(rng) / 3, 0, 255);
            line[x] = qRgb(v, v, v + 2);
        }
    }
    return img;
}

// State 1 is lit in the full colour, 2 is a dimmed form of it, and any other value is the dark,
// unlit lamp.
QImage led(QColor on, int state, int w, int h)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(1, 1, w - 2, h - 2);
    p.setPen(QColor(0x08, 0x08, 0x08));
    QColor face = state == 1 ? on : state == 2 ? on.darker(160) : on.darker(420);
    // The bright spot sits one pixel up and left of the centre, as if lit from there. For a 14 x
    // 14 lamp the face is 12 x 12 and the radius about 8.6, so the blend reaches its end colour
    // just outside the corners.
    QRadialGradient g(r.center() - QPointF(1, 1), std::max(r.width(), r.height()) / 1.4);
    g.setColorAt(0, state == 1 ? face.lighter(170) : face.lighter(130));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
    return img;
}

// The pressed face turns the gradient round, dark at the top and lighter below, so it looks
// sunken, and its word changes from near white to amber.
QImage wordFace(const char* word, bool down)
{
    QImage img = blank(34, 11);
    QPainter p(&img);
    vGradient(p, QRect(0, 0, 34, 11), down ? QColor(0x22, 0x22, 0x26) : QColor(0x5A, 0x5C, 0x64),
              down ? QColor(0x3A, 0x3A, 0x40) : QColor(0x2A, 0x2B, 0x30));
    p.setPen(down ? QColor(0x10, 0x10, 0x12) : QColor(0x7A, 0x7C, 0x84));
    p.drawRect(0, 0, 33, 10);
    p.setFont(platform::sansFont(9, true));
    p.setPen(down ? QColor(0xFF, 0xC8, 0x40) : QColor(0xE8, 0xE8, 0xE8));
    p.drawText(QRect(0, 0, 34, 11), Qt::AlignCenter, QString::fromLatin1(word));
    return img;
}

// Returns a null image for a name that nothing below matches. The tests are whole-name
// comparisons, so their order does not affect the result.
QImage make(const std::string& n)
{
    if (n == "Top_Ver") return arrowEnd('u');
    if (n == "Bottom_Ver") return arrowEnd('d');
    if (n == "Left_Hor") return arrowEnd('l');
    if (n == "right_Hor") return arrowEnd('r');
    if (n == "Thumb_Ver") return thumb(16, 42, true);
    if (n == "Thumb_Hor") return thumb(42, 16, false);
    if (n == "ZudTmb") return thumb(16, 30, true);
    if (n == "OctaveSM12") return octave(false);
    if (n == "OctaveSM12D") return octave(true);
    // Each category answers to two keys: Piano_Cat gives the large frames and Piano_Cat_sm the
    // small ones.
    for (const auto& c : kCats) {
        if (n == c.name) return category(c, false);
        if (n == std::string(c.name) + "_sm") return category(c, true);
    }
    if (n == "LCD_pic.jpg") {
        QImage img = blank(160, 38);
        QPainter p(&img);
        vGradient(p, QRect(0, 0, 160, 38), QColor(0x1A, 0x2C, 0x3A), QColor(0x0A, 0x14, 0x1C));
        p.fillRect(QRect(0, 0, 160, 12), QColor(255, 255, 255, 14));
        return img;
    }
    if (n == "LCD_Belmar_Stp") {
        QImage img = blank(150, 73);
        QPainter p(&img);
        vGradient(p, QRect(0, 0, 150, 73), QColor(0x2A, 0x46, 0x6A), QColor(0x0E, 0x1A, 0x2A));
        p.setPen(QColor(255, 255, 255, 200));
        p.setFont(platform::sansFont(22, true));
        p.drawText(QRect(0, 0, 150, 73), Qt::AlignCenter, "SETUP");
        return img;
    }
    // The last digit of the name is the lamp's state: 1 lit, 0 dark.
    if (n == "msLED_Ch0" || n == "msLED_Ch1") return led(QColor(0x40, 0xE0, 0x40), n.back() == '1' ? 1 : 0, 14, 14);
    // Left part of a silver button, 420 wide, with lines at the top, left and bottom but none on
    // the right. The 10 pixel end piece below has the same gradient and closes the right side, so
    // the two join without a seam. Both must keep equal heights: 16, or 18 for the names ending in
    // 18.
    if (n == "msButtSlvL" || n == "msButtSlvL18") {
        const int h = n == "msButtSlvL" ? 16 : 18;
        QImage img = blank(420, h);
        QPainter p(&img);
        vGradient(p, QRect(0, 0, 420, h), QColor(0xE4, 0xE4, 0xE6), QColor(0x9C, 0x9E, 0xA2));
        p.setPen(QColor(0x5A, 0x5A, 0x5E));
        p.drawLine(0, 0, 419, 0);
        p.drawLine(0, 0, 0, h - 1);
        p.drawLine(0, h - 1, 419, h - 1);
        return img;
    }
    if (n == "msButtSlvR" || n == "msButtSlvR18") {
        const int h = n == "msButtSlvR" ? 16 : 18;
        QImage img = blank(10, h);
        QPainter p(&img);
        vGradient(p, QRect(0, 0, 10, h), QColor(0xE4, 0xE4, 0xE6), QColor(0x9C, 0x9E, 0xA2));
        p.setPen(QColor(0x5A, 0x5A, 0x5E));
        p.drawLine(0, 0, 9, 0);
        p.drawLine(9, 0, 9, h - 1);
        p.drawLine(0, h - 1, 9, h - 1);
        return img;
    }
    // Envelope slider pieces: caps 10 long, middle tiles 40 long, 10 thick.
    if (n == "EnvZudVM" || n == "EnvZudHM" || n == "EnvZudVT" || n == "EnvZudVB" || n == "EnvZudHL" ||
        n == "EnvZudHR") {
        // The name is read by position: the character at index 6 is V or H for the direction, and
        // the last one is M for a middle tile or a letter for the cap at that end. EnvZudHM is
        // thus 40 x 10 and EnvZudVT is 10 x 10.
        const bool vertical = n[6] == 'V';
        const bool middle = n.back() == 'M';
        const int len = middle ? 40 : 10;
        QImage img = vertical ? blank(10, len) : blank(len, 10);
        QPainter p(&img);
        img.fill(QColor(0x1C, 0x1D, 0x20));
        p.setPen(QColor(0x0A, 0x0A, 0x0C));
        if (vertical) {
            p.drawLine(0, 0, 0, len - 1);
            p.setPen(QColor(0x46, 0x48, 0x4E));
            p.drawLine(9, 0, 9, len - 1);
            // Two dark lines along the middle, at 4 and 5, form the groove. Middle tiles look the
            // same at every point of their length, so they can be repeated or cut anywhere.
            p.setPen(QColor(0x08, 0x08, 0x08));
            p.drawLine(4, 0, 4, len - 1);
            p.drawLine(5, 0, 5, len - 1);
            // A cap closes its outer end in the colour of the side it continues: dark at the top
            // or left, light at the bottom or right.
            if (n == "EnvZudVT") { p.setPen(QColor(0x0A, 0x0A, 0x0C)); p.drawLine(0, 0, 9, 0); }
            if (n == "EnvZudVB") { p.setPen(QColor(0x46, 0x48, 0x4E)); p.drawLine(0, 9, 9, 9); }
        } else {
            p.drawLine(0, 0, len - 1, 0);
            p.setPen(QColor(0x46, 0x48, 0x4E));
            p.drawLine(0, 9, len - 1, 9);
            p.setPen(QColor(0x08, 0x08, 0x08));
            p.drawLine(0, 4, len - 1, 4);
            p.drawLine(0, 5, len - 1, 5);
            if (n == "EnvZudHL") { p.setPen(QColor(0x0A, 0x0A, 0x0C)); p.drawLine(0, 0, 0, 9); }
            if (n == "EnvZudHR") { p.setPen(QColor(0x46, 0x48, 0x4E)); p.drawLine(9, 0, 9, 9); }
        }
        return img;
    }
    if (n == "MixCat") {
        QImage img = blank(58, 17);
        QPainter p(&img);
        vGradient(p, QRect(0, 0, 58, 17), QColor(0x3A, 0x3C, 0x44), QColor(0x16, 0x17, 0x1B));
        p.setPen(QColor(0x0A, 0x0A, 0x0C));
        p.drawRect(0, 0, 57, 16);
        p.setPen(QColor(0x5C, 0x5E, 0x66));
        p.drawLine(1, 1, 56, 1);
        return img;
    }
    if (n == "slidTinyH.bmp") return thumb(12, 10, false);
    if (n == "BlackBrushedAluminum.png") return aluminium();
    struct Face { const char* file; const char* word; bool down; };
    static const Face faces[] = {
        {"ComMainup.bmp", "Main", false}, {"ComMaindn.bmp", "Main", true}, {"ComSubup.bmp", "Sub", false},
        {"ComSubdn.bmp", "Sub", true},    {"ComPostup.bmp", "Post", false}, {"ComPostdn.bmp", "Post", true},
        {"ComPreup.bmp", "Pre", false},   {"ComPredn.bmp", "Pre", true},    {"ComAutoup.bmp", "Auto", false},
        {"ComAutodn.bmp", "Auto", true},  {"ComPrgup.bmp", "Prog", false},  {"ComPrgdn.bmp", "Prog", true},
    };
    // Finds the button face by its key; the table gives the word and whether the face is the
    // pressed one.
    for (const auto& f : faces)
        if (n == f.file)
            return wordFace(f.word, f.down);
    return {};
}

} // namespace

// The reference stays valid for the run, since a std::map does not move its entries when others
// are added and nothing is removed here. A null result is cached like any other, so an unknown
// name runs make() only once. The cache has no lock: all calls belong on one thread.
const QImage& picture(const std::string& name)
{
    static std::map<std::string, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, make(name)).first;
    return it->second;
}

// The shared picture is tested on each call, so one that is set later is used from then on; a
// caller should ask again for each paint and not keep the reference.
const QImage& gridThumb()
{
    if (!ModuleGraph::Zud_Tmb.isNull())
        return ModuleGraph::Zud_Tmb;
    return picture("ZudTmb");
}

// The same offset goes to all three channels, and each is limited by itself: 250, 128, 3 with an
// offset of 10 gives 255, 138, 13.
QColor shade(int r, int g, int b, int n)
{
    return QColor(std::clamp(r + n, 0, 255), std::clamp(g + n, 0, 255), std::clamp(b + n, 0, 255));
}

} // namespace WidgetPictures
