/*
 * Holds the pictures that the parameter controls share: LED sets, the value field background and
 * bevels drawn in code. LoadAllControlSupport can load the LEDs and background ahead of use;
 * otherwise led and surface load them at the first request. Both return pointers into the module's
 * arrays, or nullptr for a bad index or a missing picture, so callers must test the result.
 */
#include "controls/Visual_Par_Module.h"

#include "controls/ControlPictures.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <map>

namespace Visual_Par_Module {

std::array<QImage, 3> LedRd, LedYe, LedGr, LedPi, LedYem, LedRdm;
std::array<QImage, 11> ContrLabSurf;

namespace {
bool ledsLoaded = false;
}

void LoadLEDs()
{
    // Set whether or not the pictures are found, so led does not try a missing file again at each
    // call.
    ledsLoaded = true;
    auto load = [](std::array<QImage, 3>& set, const char* a, const char* b, const char* c) {
        set[0] = ControlPictures::picture(a);
        set[1] = ControlPictures::picture(b);
        set[2] = ControlPictures::picture(c);
    };
    load(LedRdm, "iLedRm0.bmp", "iLedRm1.bmp", "iLedRm2.bmp");
    load(LedYem, "iLedYm0.bmp", "iLedYm1.bmp", "iLedYm2.bmp");
    load(LedRd, "iLedR0.bmp", "iLedR1.bmp", "IledR2.bmp");
    load(LedYe, "IledY0.bmp", "IledY1.bmp", "IledY2.bmp");
    load(LedGr, "iLedG0.bmp", "iLedG1.bmp", "iLedG2.bmp");
    load(LedPi, "iLedP0.bmp", "iLedP1.bmp", "iLedP2.bmp");
}

// Only surface 0 is built here; any other number is ignored.
void LoadValueBack(int64_t number)
{
    if (number != 0)
        return;
    QImage surfaceImage(60, 14, QImage::Format_ARGB32);
    surfaceImage.fill(Qt::transparent);
    const QImage& tile = ControlPictures::picture("Backgrd1.bmp");
    if (!tile.isNull()) {
        QPainter p(&surfaceImage);
        p.drawImage(0, 0, tile);
        // The second tile starts at 40, and whatever passes the 60 pixel width is clipped. Without
        // a tile the surface stays transparent but is not null, so surface still returns it.
        p.drawImage(40, 0, tile);
    }
    ContrLabSurf[0] = surfaceImage;
}

void LoadAllControlSupport()
{
    LoadLEDs();
    LoadValueBack(0);
    LoadValueBack(1);
}

const QImage* led(int64_t set, int64_t index)
{
    if (set < 0 || set > 5 || index < 0 || index > 2)
        return nullptr;
    if (!ledsLoaded)
        LoadLEDs();
    // The order fixes the set numbers callers pass: 0 is LedRd and 5 is LedRdm.
    static const std::array<std::array<QImage, 3>*, 6> sets = {&LedRd, &LedYe, &LedGr, &LedPi, &LedYem, &LedRdm};
    const QImage& picture = (*sets[static_cast<size_t>(set)])[static_cast<size_t>(index)];
    return picture.isNull() ? nullptr : &picture;
}

QSize ledSwitchSize()
{
    const QImage* off = led(kLedRed, 0);
    // Without the picture the size is an invalid QSize, not 0 by 0.
    return off ? off->size() : QSize();
}

const QImage* surface(int64_t index)
{
    if (index < 0 || index >= static_cast<int64_t>(ContrLabSurf.size()))
        return nullptr;
    if (index == 0 && ContrLabSurf[0].isNull())
        LoadValueBack(0);
    const QImage& s = ContrLabSurf[static_cast<size_t>(index)];
    return s.isNull() ? nullptr : &s;
}

namespace {
QImage drawBevel(int w, int h)
{
    // At least 1 by 1, so an empty size yields one transparent pixel instead of a null image.
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // A picture too large to be made is null: there is nothing to draw into.
    if (w <= 0 || h <= 0 || img.isNull())
        return img;
    QPainter p(&img);
    auto row = [&](int y, int grey) {
        p.setPen(QColor(grey, grey, grey));
        p.drawLine(0, y, w, y);
    };
    int level = 35;
    // The grey falls from 32 at row 10 to 2 at row 20. The next loop carries on from there, rising
    // from 5 at row 0 to 35 at row 10, which it draws over. Rows past the height are clipped, and
    // those below 20 stay transparent.
    for (int y = 10; y <= 20; ++y) {
        level -= 3;
        row(y, level);
    }
    for (int y = 0; y <= 10; ++y) {
        level += 3;
        row(y, level);
    }
    const QColor dark(70, 62, 64), light(118, 103, 107);
    p.setPen(dark);
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    p.drawPoint(1, 1);
    p.drawPoint(1, h - 2);
    p.setPen(light);
    p.drawLine(0, h - 1, w, h - 1);
    p.drawLine(w - 1, 0, w - 1, h);
    p.drawPoint(w - 2, h - 2);
    // The painter has to finish before the image's pixels are set directly.
    p.end();
    // Clears the corners last, since the edge lines have just painted them; this gives the bevel
    // its rounded look.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}})
        img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return img;
}
} // namespace

QImage f_DrawBevelGlobal(int64_t w64, int64_t h64)
{
    // Negative sizes become 0 before the lookup, so they share the cache entry of size 0.
    const int w = static_cast<int>(std::clamp<int64_t>(w64, 0, std::numeric_limits<int>::max()));
    const int h = static_cast<int>(std::clamp<int64_t>(h64, 0, std::numeric_limits<int>::max()));
    // A window of value fields asks for a few sizes hundreds of times at each opening: each size
    // is drawn once and shared (a field that draws over its copy detaches it).
    static std::map<std::pair<int, int>, QImage> drawn;
    auto it = drawn.find({w, h});
    if (it == drawn.end())
        it = drawn.emplace(std::pair{w, h}, drawBevel(w, h)).first;
    return it->second;
}

} // namespace Visual_Par_Module
