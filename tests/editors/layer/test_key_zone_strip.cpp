// The layer window's key range strip: each range shows as itself, also when the strip comes back
// to a range it showed before (going back and forth between layers).
#include "editors/layer/KeyZoneStrip.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage shown(KeyZoneStrip& strip, int64_t low, int64_t high)
{
    strip.setRange(low, high);
    return strip.grab().toImage();
}

// The number of columns whose bottom row is a lit white key.
int litColumns(const QImage& picture)
{
    int lit = 0;
    const int y = picture.height() - 6;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c.blue() > 200 && c.red() < 200)
            ++lit;
    }
    return lit;
}

} // namespace

TEST(KeyZoneStrip, ARangeShownAgainLooksAsItDidFirst)
{
    KeyZoneStrip strip(nullptr);
    strip.resize(600, 60);
    const QImage octave = shown(strip, 60, 71);
    const QImage wide = shown(strip, 0, 127);
    EXPECT_GT(litColumns(wide), 5 * litColumns(octave));
    EXPECT_GT(litColumns(octave), 0);
    // Ten other ranges in between, more than the strip keeps ready.
    for (int64_t low = 0; low < 100; low += 10)
        shown(strip, low, low + 5);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(shown(strip, 60, 71), octave) << pass;
        EXPECT_EQ(shown(strip, 0, 127), wide) << pass;
    }
    EXPECT_EQ(strip.rangeText().toStdString(), "Key range  C-1 - G9");
}
