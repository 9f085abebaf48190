// The FM page's rate/level envelope graphic, driven by real mouse events.
#include "ControlEvents.h"

#include "controls/EnvFMClass.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>

using namespace controltest;

namespace {

using Int = int64_t;

struct FMEnvelope : ::testing::Test {
    EnvFMClass env;
    std::vector<std::pair<Int, Int>> xs, ys;
    void SetUp() override
    {
        env.Event_Open();
        env.ValueChangedX = [this](Int p, Int v) { xs.emplace_back(p, v); };
        env.ValueChangedY = [this](Int p, Int v) { ys.emplace_back(p, v); };
    }
    QPoint handle(int k) const { return QPoint(int(env.XX[size_t(k)] + env.Eleft), int(env.YY[size_t(k)] + env.ETop)); }
    // Pixels of the picture much lighter than in `before`: the white readout's, under the glass.
    int lighterPixels(const QImage& before) const
    {
        int n = 0;
        const QImage& pic = env.picture();
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                n += qGray(pic.pixel(x, y)) > qGray(before.pixel(x, y)) + 60;
        return n;
    }
};

TEST_F(FMEnvelope, PointsOnTheDrawingArea)
{
    EXPECT_EQ(env.EWidth, 391);
    EXPECT_EQ(env.EHeight, 91);
    for (int k = 1; k <= 4; ++k)
        env.SetValueX(k, 99);
    EXPECT_EQ(env.XX[1], 96);
    EXPECT_EQ(env.XX[2], 192);
    EXPECT_EQ(env.XX[3], 288);
    EXPECT_EQ(env.XX[4], 384);
    env.SetValueY(1, 0);
    env.SetValueY(2, 50);
    env.SetValueY(3, 99);
    EXPECT_EQ(env.YY[1], 88);
    EXPECT_EQ(env.YY[2], 45);
    EXPECT_EQ(env.YY[3], 3);
    // Out of range or index 0: nothing changes.
    env.SetValueY(3, 100);
    EXPECT_EQ(env.ValueY[3], 99);
    env.SetValueX(0, 50);
    EXPECT_EQ(env.ValueX[0], 0);
    env.SetValueX(13, 50);
    env.SetValueY(-1, 5);
    for (int k = 5; k <= 10; ++k)
        EXPECT_FALSE(env.Box[size_t(k)]) << k;
}

TEST_F(FMEnvelope, PressAndDrag)
{
    for (int k = 1; k <= 4; ++k) {
        env.SetValueX(k, 40);
        env.SetValueY(k, 50);
    }
    env.Paint_Me(false);
    const QPoint h = handle(2);
    press(&env, h + QPoint(6, 0));
    EXPECT_FALSE(env.Down);
    release(&env, h);
    press(&env, h + QPoint(5, 0));
    ASSERT_TRUE(env.Down);
    EXPECT_EQ(env.DownIndex, 2);
    drag(&env, h + QPoint(10, -20));
    EXPECT_EQ(xs.back(), std::make_pair(Int(2), Int(45)));
    EXPECT_EQ(ys.back(), std::make_pair(Int(2), Int(70)));
    // Held at MaxX: no further report once there.
    drag(&env, h + QPoint(300, -20));
    EXPECT_EQ(env.ValueX[2], 99);
    const std::size_t reports = xs.size();
    drag(&env, h + QPoint(301, -20));
    EXPECT_EQ(xs.size(), reports);
    drag(&env, h + QPoint(301, 300));
    EXPECT_EQ(env.ValueY[2], 0);
    release(&env, h);
    EXPECT_FALSE(env.Down);
    // The start of the curve cannot be taken.
    press(&env, handle(0));
    EXPECT_FALSE(env.Down);
}

// A handle is a dot of 4 x 4 pixels in the square from (x - 2, y - 2): the pixels of the columns
// just outside it are what the curve under it shows.
TEST_F(FMEnvelope, HandlesAreFourPixelDots)
{
    // Point 1 at the top, point 2 steeply below it: no line passes beside point 1's dot.
    env.SetValueX(1, 99);
    env.SetValueY(1, 99);
    env.SetValueX(2, 10);
    env.SetValueY(2, 0);
    ASSERT_EQ(env.XX[1], 96);
    ASSERT_EQ(env.YY[1], 3);
    env.Paint_Me(false);
    const QImage dotted = env.picture().copy();
    env.Box[1] = false;
    env.Paint_Me(false);
    const QImage plain = env.picture().copy();
    const int x = 96, y = 3;
    for (int dx : {-3, 2})
        EXPECT_EQ(dotted.pixel(x + dx, y), plain.pixel(x + dx, y)) << "column " << x + dx << " is outside the dot";
    // Above the point, clear of the curve's lines, the dot shows.
    for (int dx : {-1, 1})
        EXPECT_NE(dotted.pixel(x + dx, y - 2), plain.pixel(x + dx, y - 2)) << "column " << x + dx << " is inside the dot";
}

TEST_F(FMEnvelope, ReadoutWhileHeld)
{
    env.SetValueX(1, 40);
    env.SetValueY(1, 75);
    press(&env, handle(1));
    ASSERT_TRUE(env.Down);
    drag(&env, handle(1) + QPoint(1, 0));
    EXPECT_EQ(env.ValueX[1], 41);
    release(&env, handle(1));
    // The same curve, released: no readout.
    const QImage released = env.picture().copy();
    // Held again where it is: the white readout stands in the picture, under the glass.
    press(&env, handle(1));
    ASSERT_TRUE(env.Down);
    env.Paint_Me(false);
    EXPECT_GT(lighterPixels(released), 5) << "no readout while held";
    release(&env, handle(1));
    env.Paint_Me(false);
    EXPECT_EQ(lighterPixels(released), 0);
}

TEST_F(FMEnvelope, ReadoutIsInTheDefaultFontAtNinePixels)
{
    env.SetValueX(1, 40);
    env.SetValueY(1, 75);
    env.Paint_Me(false);
    const QImage released = env.picture().copy();
    press(&env, handle(1));
    ASSERT_TRUE(env.Down);
    env.Paint_Me(false);
    // The columns the white readout lightens, beside and above the held point.
    const QImage& pic = env.picture();
    int first = -1, last = -1;
    const int base = std::max(15, int(env.YY[1]));
    for (int x = 0; x < pic.width(); ++x)
        for (int y = base - 10; y <= base + 2; ++y)
            if (qGray(pic.pixel(x, y)) > qGray(released.pixel(x, y)) + 60) {
                if (first < 0)
                    first = x;
                last = x;
            }
    const QString text = "R: 40 , L: 75";
    QFont shown;
    shown.setPixelSize(9);
    QFont arial("Arial");
    arial.setPixelSize(9);
    const int width = QFontMetrics(shown).horizontalAdvance(text);
    ASSERT_GE(first, 0) << "no readout drawn";
    EXPECT_NEAR(first, int(env.XX[1]) + 5, 2);
    EXPECT_NEAR(last - first + 1, width, 3) << "Arial would be " << QFontMetrics(arial).horizontalAdvance(text);
    release(&env, handle(1));
}

// The readout starts five pixels right of the held point wherever the point stands: beside the
// last point at the right edge only its beginning shows, cut by the picture's edge.
TEST_F(FMEnvelope, ReadoutStartsFiveRightOfTheHeldPointAlsoAtTheRightEdge)
{
    for (int k = 1; k <= 4; ++k)
        env.SetValueX(k, 99);
    env.SetValueY(4, 50);
    for (int k : {1, 4}) {
        env.Paint_Me(false);
        const QImage released = env.picture().copy();
        press(&env, handle(k));
        ASSERT_TRUE(env.Down);
        ASSERT_EQ(env.DownIndex, k);
        env.Paint_Me(false);
        const QImage& pic = env.picture();
        const int base = std::max(15, int(env.YY[size_t(k)]));
        int first = -1;
        for (int x = 0; x < pic.width() && first < 0; ++x)
            for (int y = base - 10; y <= base + 2; ++y)
                if (qGray(pic.pixel(x, y)) > qGray(released.pixel(x, y)) + 60) {
                    first = x;
                    break;
                }
        ASSERT_GE(first, 0) << "no readout drawn beside point " << k;
        EXPECT_NEAR(first, int(env.XX[size_t(k)]) + 5, 2) << "point " << k;
        release(&env, handle(k));
    }
}

} // namespace
