// The envelope graphics and the key-range strip, driven by real mouse and wheel events: drags
// stay within their limits and report what changed.
#include "ControlEvents.h"

#include "model/Win_Manage_Module.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvFMClass.h"
#include "controls/EnvClass.h"
#include "controls/EnvelopeLook.h"
#include "controls/KeyZoneClass.h"
#include "platform/Exceptions.h"
#include "support/DecimalCommaNumbers.h"

#include <gtest/gtest.h>

#include <set>


using namespace controltest;

namespace {

// How many colours one row of a picture holds.
std::size_t coloursOnRow(const QImage& img, int row)
{
    std::set<QRgb> colours;
    for (int x = 0; x < img.width(); ++x)
        colours.insert(img.pixel(x, row));
    return colours.size();
}

using Int = int64_t;

struct Envelope : ::testing::Test {
    EnvClass env;
    std::vector<std::pair<Int, Int>> xs, ys;
    void SetUp() override
    {
        env.resize(446, 100);
        env.MaxX = 255;
        env.MaxY = 200;
        env.Event_Open();
        env.ValueChangedX = [this](Int s, Int t) { xs.emplace_back(s, t); };
        env.ValueChangedY = [this](Int s, Int l) { ys.emplace_back(s, l); };
    }
    QPoint handle(int k) const { return QPoint(int(env.XX[size_t(k)] + env.Eleft), int(env.YY[size_t(k)] + env.ETop)); }
};

TEST_F(Envelope, ScalesPlaceTheBreakpoints)
{
    EXPECT_FLOAT_EQ(env.ScaleX, 0.24145658f);
    EXPECT_FLOAT_EQ(env.ScaleY, 0.425f);
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 255);
    EXPECT_EQ(env.XX[1], 61);
    EXPECT_EQ(env.XX[7], 427);
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 100);
    EXPECT_EQ(env.XX[7], 168);
    const std::pair<Int, Int> levels[] = {{0, 88}, {100, 45}, {199, 3}, {200, 2}};
    for (auto [level, y] : levels) {
        env.SetValueY(1, level);
        EXPECT_EQ(env.YY[1], y) << level;
    }
    env.SetValueY(1, 201);
    EXPECT_EQ(env.ValueY[1], 200);
    env.SetValueY(1, -1);
    EXPECT_EQ(env.ValueY[1], 200);
}

TEST_F(Envelope, BreakpointDragsStayWithinTheLimitsAndReportEachChange)
{
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 100);
    env.SetValueY(3, 150);
    env.Paint_Me(false);
    const QPoint h = handle(3);
    press(&env, h);
    EXPECT_TRUE(env.Down);
    drag(&env, h + QPoint(20, -10));
    EXPECT_EQ(env.ValueX[3], 120);
    EXPECT_EQ(env.ValueY[3], 160);
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.back(), std::make_pair(Int(3), Int(120)));
    EXPECT_EQ(ys.back(), std::make_pair(Int(3), Int(160)));
    // Far right and far up: held at MaxX and MaxY.
    drag(&env, h + QPoint(400, -300));
    EXPECT_EQ(env.ValueX[3], 255);
    drag(&env, h + QPoint(400, -301));
    EXPECT_EQ(env.ValueY[3], 200);
    // Far left and far down: held at 0.
    drag(&env, h + QPoint(-400, 300));
    EXPECT_EQ(env.ValueX[3], 0);
    drag(&env, h + QPoint(-400, 301));
    EXPECT_EQ(env.ValueY[3], 0);
    release(&env, h);
    EXPECT_FALSE(env.Down);
    EXPECT_FALSE(env.DragOn);
}

TEST_F(Envelope, PressMissesBeyondSixPixelsAndTheLowerSegmentWins)
{
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 100);
    const QPoint h = handle(2);
    press(&env, h + QPoint(6, 0));
    EXPECT_FALSE(env.Down);
    release(&env, h);
    press(&env, h + QPoint(5, 5));
    EXPECT_TRUE(env.Down);
    EXPECT_EQ(env.DownIndex, 2);
    release(&env, h);
    // With every time 0 the handles lie on one another: segment 1 is taken.
    EnvClass e2;
    e2.resize(446, 100);
    e2.Event_Open();
    press(&e2, QPoint(int(e2.Eleft), int(e2.YY[1] + e2.ETop)));
    EXPECT_EQ(e2.DownIndex, 1);
}

// A press given in fractions of a pixel (a scaled screen) takes the pixel it lies in: a handle
// takes a press up to five pixels from it, so the last fraction of the fifth pixel right of or
// below it still takes it, a fraction into the sixth left of or above it does not.
TEST_F(Envelope, APressAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 100);
    const QPointF h = handle(2);
    const std::pair<QPointF, bool> cases[] = {{{5.6, 0}, true}, {{0, 5.6}, true}, {{-5.4, 0}, false}, {{0, -5.4}, false}};
    for (auto [off, takes] : cases) {
        press(&env, h + off);
        EXPECT_EQ(env.Down, takes) << off.x() << "," << off.y();
        release(&env, h);
    }
}

TEST_F(Envelope, LevelIsFixedWhereTheHostSkipsIt)
{
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 100);
    env.SkipY[4] = true;
    env.SetValueY(4, 50);
    const QPoint h = handle(4);
    press(&env, h);
    drag(&env, h + QPoint(0, -20));
    EXPECT_EQ(env.ValueY[4], 50);
    EXPECT_TRUE(ys.empty());
    release(&env, h);
}

TEST(EnvelopeLabels, AmplitudeShowsTheStoredLevelAndBipolarTheSignedOne)
{
    EnvClass amp;
    amp.resize(446, 100);
    amp.MaxX = 255;
    amp.MaxY = 100;
    amp.Event_Open();
    EXPECT_EQ(amp.LevelOffset, 0);
    EXPECT_EQ(amp.ValueY[0], 0) << "the amplitude envelope starts from silence";
    EnvClass bip;
    bip.resize(446, 100);
    bip.MaxY = 200;
    bip.Event_Open();
    EXPECT_EQ(bip.LevelOffset, 100);
    EXPECT_EQ(bip.ValueY[0], 100);
    // The label texts.
    EXPECT_EQ(EnvelopeLook::timeText(0), "0 s");
    EXPECT_EQ(EnvelopeLook::timeText(1), "0.002 s");
    EXPECT_EQ(EnvelopeLook::timeText(100), "1.94s");
    EXPECT_EQ(EnvelopeLook::timeText(255), "60.00s");
    EXPECT_EQ(EnvelopeLook::timeText(300), "0.00s");
    EXPECT_EQ(EnvelopeLook::percentText(-40), "-40 %");
    // While a handle is held the label is drawn: white pixels appear right of the breakpoint.
    for (int k = 1; k <= 7; ++k)
        amp.SetValueX(k, 60);
    amp.SetValueY(2, 50);
    amp.Paint_Me(false);
    auto whiteRightOf = [&](const EnvClass& e, int k) {
        const QImage& img = e.picture();
        int n = 0;
        for (int x = int(e.XX[size_t(k)]) + 5; x < int(e.XX[size_t(k)]) + 60 && x < img.width(); ++x)
            for (int y = int(e.YY[size_t(k)]) - 9; y <= int(e.YY[size_t(k)]); ++y)
                if (y >= 0 && qGray(img.pixel(x, y)) > 200)
                    ++n;
        return n;
    };
    EXPECT_EQ(whiteRightOf(amp, 2), 0);
    const QPoint h(int(amp.XX[2] + amp.Eleft), int(amp.YY[2] + amp.ETop));
    press(&amp, h);
    drag(&amp, h + QPoint(1, 0));
    EXPECT_GT(whiteRightOf(amp, 2), 5);
    release(&amp, h);
}

// The readouts are the editor's value texts: a point as decimal separator whatever the system
// locale says (the application takes the user's locale at start-up).
TEST(EnvelopeLabels, ReadoutsKeepTheDecimalPointUnderADecimalCommaLocale)
{
    testsupport::DecimalCommaNumbers comma;
    ASSERT_TRUE(comma.ready()) << comma.why();
    struct ReadEnvelope : EnvClass {
        using EnvClass::readout;
    } env;
    env.resize(446, 100);
    env.MaxY = 200;
    env.Event_Open();
    env.SetValueX(2, 102);
    env.SetValueY(2, 60);
    EXPECT_EQ(EnvelopeLook::timeText(100), "1.94s");
    EXPECT_EQ(env.readout(2), "1.98s , -40 %");
}

TEST_F(Envelope, TheGlassIsAGreyOfLevel46ShapedByTheMask)
{
    // The ground (8, 8, 8) under the glass: grey 46 laid over it, as much as the mask lets
    // through (about two fifths at the top row).
    for (int k = 1; k <= 7; ++k)
        env.SetValueX(k, 60);
    env.Paint_Me(false);
    const QImage& img = env.picture();
    ASSERT_EQ(EnvelopeLook::back(), QColor(8, 8, 8));
    const QColor top = img.pixelColor(0, 0);
    EXPECT_NEAR(top.red(), 8 + (46 - 8) * 105 / 255, 2);
    EXPECT_EQ(top.red(), top.green());
    EXPECT_EQ(top.red(), top.blue());
}

TEST(AsrEnvelope, TheShapeIsDrawnInItsColoursAlone)
{
    // The outline is a plain line in the outline colour: a row across the attack and release
    // holds the ground, the fill and the outline, each under the same glass, and no blend of them.
    EnvASRClass asr;
    asr.resize(205, 48);
    asr.Event_Open();
    for (int k = 1; k <= 3; ++k)
        asr.SetValueX(k, 249);
    asr.Paint_Me(false);
    const QImage& img = asr.picture();
    for (int row : {10, 15, 20})
        EXPECT_LE(coloursOnRow(img, row), 3u) << "row " << row;
}

TEST(FMEnvelope, TheOutlineIsAPlainLineInItsColour)
{
    // Rows between the grid lines and away from the dots hold the ground, the grid's sides, the
    // fill and the outline, each under the same glass, and no blend of them.
    EnvFMClass fm;
    fm.resize(400, 100);
    fm.Event_Open();
    const Int levels[] = {99, 50, 50, 0};
    for (int k = 1; k <= 4; ++k) {
        fm.SetValueX(k, 99);
        fm.SetValueY(k, levels[k - 1]);
    }
    fm.Paint_Me(false);
    const QImage& img = fm.picture();
    for (int row : {15, 20, 30})
        EXPECT_LE(coloursOnRow(img, row), 4u) << "row " << row;
}

TEST(AsrEnvelope, TimesDragWithinZeroToMaxAndLevelsStayFixed)
{
    EnvASRClass asr;
    asr.resize(205, 48);
    asr.Event_Open();
    EXPECT_FLOAT_EQ(asr.ScaleX, 0.25435072f);
    // The labels' heights: the peak's level 100 gives y 2 (drawn at the floor of 15), the base
    // line's 0 gives 36.
    EXPECT_EQ(asr.YY[2], 2);
    EXPECT_EQ(asr.YY[1], 36);
    EXPECT_EQ(asr.YY[3], 36);
    std::vector<std::pair<Int, Int>> got;
    asr.ValueChangedX = [&](Int s, Int t) { got.emplace_back(s, t); };
    for (int k = 1; k <= 3; ++k)
        asr.SetValueX(k, 249);
    EXPECT_EQ(asr.XX[1], 63);
    EXPECT_EQ(asr.XX[2], 126);
    EXPECT_EQ(asr.XX[3], 189);
    // A time of 3 gives a segment no width, 4 one pixel; an attack of no width puts its end on
    // the delay's, and a press there takes the delay.
    asr.SetValueX(1, 3);
    EXPECT_EQ(asr.XX[1], 0);
    asr.SetValueX(1, 4);
    EXPECT_EQ(asr.XX[1], 1);
    asr.SetValueX(2, 3);
    EXPECT_EQ(asr.XX[2], asr.XX[1]);
    press(&asr, QPoint(int(asr.XX[1] + asr.Eleft), 3));
    EXPECT_EQ(asr.DownIndex, 1);
    release(&asr, QPoint(int(asr.XX[1] + asr.Eleft), 3));
    asr.SetValueX(1, 249);
    asr.SetValueX(2, 100);
    asr.SetValueX(3, 100);
    asr.Paint_Me(false);
    const QPoint end2(int(asr.XX[2] + asr.Eleft), 40);
    press(&asr, end2);
    EXPECT_EQ(asr.DownIndex, 2);
    drag(&asr, end2 + QPoint(30, -20));
    EXPECT_EQ(asr.ValueX[2], 130);
    drag(&asr, end2 + QPoint(500, 0));
    EXPECT_EQ(asr.ValueX[2], 249);
    drag(&asr, end2 + QPoint(-500, 0));
    EXPECT_EQ(asr.ValueX[2], 0);
    release(&asr, end2);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got.back(), std::make_pair(Int(2), Int(0)));
    const auto shape = asr.XY;
    asr.SetValueY(1, 77);
    EXPECT_EQ(asr.XY, shape);
}

// ---- key-range strip ----

struct KeyZones : ::testing::Test {
    KeyZoneClass strip;
    std::vector<Int> lows, highs;
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        strip.ChannelCount = 1;
        strip.Initialize();
        strip.ValueChangedL = [this](Int r) { lows.push_back(r); };
        strip.ValueChangedR = [this](Int r) { highs.push_back(r); };
        QImage img(596, 60, QImage::Format_ARGB32);
        strip.render(&img); // paints once, storing the handle positions
    }
};

TEST_F(KeyZones, PositionsAndPointerNotes)
{
    const std::pair<Int, Int> pos[] = {{0, 0}, {1, 8}, {60, 248}, {126, 518}, {127, 521}};
    for (auto [n, x] : pos)
        EXPECT_EQ(KeyZoneClass::GetPos(n), x) << n;
    const std::pair<Int, Int> notes[] = {{35, 0}, {10, 0}, {84, 12}, {283, 60}, {555, 126}, {556, 127}, {900, 127}};
    for (auto [x, n] : notes)
        EXPECT_EQ(strip.noteAt(x), n) << x;
    EXPECT_EQ(KeyZoneClass::noteName(0), "C-1");
    EXPECT_EQ(KeyZoneClass::noteName(60), "C4");
    EXPECT_EQ(KeyZoneClass::noteName(127), "G9");
    EXPECT_EQ(strip.width(), 596);
    EXPECT_EQ(strip.height(), 59);
}

// A row outside the 33 the strip holds fails with the out-of-bounds failure.
TEST_F(KeyZones, ARowPastTheArraysFails)
{
    EXPECT_THROW(strip.SetValueLR(33, 60, 40), platform::OutOfBoundsException);
    EXPECT_THROW(strip.SetValueL(-1, 40), platform::OutOfBoundsException);
    EXPECT_THROW(strip.SetValueR(33, 40), platform::OutOfBoundsException);
}

TEST_F(KeyZones, DraggingTheEndsNeverCrossesThem)
{
    strip.SetValueLR(0, 60, 40);
    EXPECT_TRUE(lows.empty());
    QImage img(596, 60, QImage::Format_ARGB32);
    strip.render(&img);
    // Grab the high end (its handle at PP + GetPos(60) .. + 5) and drag it down to note 48.
    const int hx = int(35 + KeyZoneClass::GetPos(60) + 2);
    press(&strip, QPoint(hx, 45));
    EXPECT_EQ(strip.HL, 1);
    drag(&strip, QPoint(int(35 + 49 * 4 + 3), 45));
    EXPECT_EQ(strip.ValueR[0], 48);
    ASSERT_EQ(highs.size(), 1u);
    // Below the low key: nothing happens.
    drag(&strip, QPoint(int(35 + 49 * 2 + 3), 45));
    EXPECT_EQ(strip.ValueR[0], 48);
    EXPECT_EQ(highs.size(), 1u);
    // Onto the low key: allowed.
    drag(&strip, QPoint(int(35 + KeyZoneClass::GetPos(40)), 45));
    EXPECT_EQ(strip.ValueR[0], 40);
    release(&strip, QPoint(0, 45));
    // Both ends on one key below 127: a press anywhere in the row takes the high end.
    press(&strip, QPoint(300, 45));
    EXPECT_EQ(strip.HL, 1);
    release(&strip, QPoint(300, 45));
    // A press above the rows or below the last one is not taken.
    strip.CurIndex = 0;
    press(&strip, QPoint(300, 20));
    press(&strip, QPoint(300, 58));
    EXPECT_EQ(strip.CurIndex, 0);
}

// A press or drag given in fractions of a pixel (a scaled screen) takes the pixel it lies in:
// the last fraction of the handle's last column grabs it, the first of its left edge does not,
// and the line above the first row is not a row.
TEST_F(KeyZones, APressAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    const double hx = 35 + KeyZoneClass::GetPos(60);
    struct Case {
        QPointF at;
        bool grabs;
    };
    const Case cases[] = {{{hx + 5.6, 45}, true}, {{hx + 0.6, 45}, false}, {{hx + 3, 39.6}, false}, {{hx + 3, 40.2}, true}};
    int to = 200; // a new note each time: the strip ignores a drag to the note it reached last
    for (const Case& c : cases) {
        strip.SetValueLR(0, 60, 40);
        press(&strip, c.at);
        to += 12;
        drag(&strip, QPoint(to, 45));
        release(&strip, QPoint(to, 45));
        EXPECT_EQ(strip.ValueR[0], c.grabs ? strip.noteAt(to) : 60) << c.at.x() << "," << c.at.y();
    }
    // A drag to the last fraction of a key's last column stays on that key.
    Int x = 300;
    while (strip.noteAt(x + 1) == strip.noteAt(x))
        ++x;
    strip.SetValueLR(0, 60, 40);
    press(&strip, QPointF(hx + 3, 45));
    drag(&strip, QPointF(x + 0.6, 45));
    release(&strip, QPointF(x + 0.6, 45));
    EXPECT_EQ(strip.ValueR[0], strip.noteAt(x));
}

TEST_F(KeyZones, WheelMovesOneKeyAndPushesTheOtherEnd)
{
    strip.SetValueLR(0, 60, 40);
    hover(&strip, QPoint(100, 45));
    wheel(&strip, QPoint(100, 45), true);
    EXPECT_EQ(strip.ValueL[0], 41);
    Win_Manage_Module::Pref_Control[0] = -1;
    wheel(&strip, QPoint(100, 45), true);
    EXPECT_EQ(strip.ValueL[0], 40);
    Win_Manage_Module::Pref_Control[0] = 1;
    // The high end pushed below the low end moves both.
    strip.SetValueLR(0, 40, 40);
    hover(&strip, QPoint(500, 45));
    lows.clear();
    highs.clear();
    wheel(&strip, QPoint(500, 45), false);
    EXPECT_EQ(strip.ValueR[0], 39);
    EXPECT_EQ(strip.ValueL[0], 39);
    EXPECT_EQ(lows.size(), 1u);
    EXPECT_EQ(highs.size(), 1u);
    // At the edges nothing moves.
    strip.SetValueLR(0, 127, 0);
    hover(&strip, QPoint(100, 45));
    wheel(&strip, QPoint(100, 45), false);
    EXPECT_EQ(strip.ValueL[0], 0);
}

// The wheel moves the row of the last mouse move, and only with the pointer still on that row:
// before any move nothing moves; after a move over row 1 a turn over row 2, and after a move over
// row 2 a turn above the rows, are refused.
TEST(KeyZoneWheel, TheWheelMovesTheRowLastMovedOverOnlyWhileThePointerIsOnIt)
{
    Win_Manage_Module::Pref_Control[0] = 1;
    KeyZoneClass strip;
    strip.ChannelCount = 2;
    strip.Initialize();
    QImage img(596, 80, QImage::Format_ARGB32);
    strip.render(&img);
    strip.SetValueLR(0, 60, 40);
    strip.SetValueLR(1, 60, 40);
    const QPoint row1(100, 45), row2(100, 45 + 17), above(100, 20);
    wheel(&strip, row2, true);
    EXPECT_EQ(strip.ValueL[1], 40) << "no move before";
    hover(&strip, row1);
    wheel(&strip, row2, true);
    EXPECT_EQ(strip.ValueL[1], 40) << "a turn over row 2 after a move over row 1";
    EXPECT_EQ(strip.ValueL[0], 40);
    hover(&strip, row2);
    wheel(&strip, above, true);
    EXPECT_EQ(strip.ValueL[1], 40) << "a turn above the rows after a move over row 2";
    EXPECT_EQ(strip.ValueL[0], 40);
    wheel(&strip, row2, true);
    EXPECT_EQ(strip.ValueL[1], 41) << "a turn over row 2 after a move over it";
}

TEST(KeyZoneLimits, MoreThan33RowsAndWildKeysAreClamped)
{
    KeyZoneClass strip;
    strip.ChannelCount = 40;
    strip.Initialize();
    EXPECT_EQ(strip.ChannelCount, 33);
    EXPECT_EQ(strip.height(), 17 * 33 + 42);
    EXPECT_THROW(strip.SetValueLR(50, 60, 40), platform::OutOfBoundsException); // no such row
    strip.SetValueLR(1, 500, -20);
    EXPECT_EQ(strip.ValueR[1], 127);
    EXPECT_EQ(strip.ValueL[1], 0);
    QImage img(strip.size(), QImage::Format_ARGB32);
    strip.render(&img);
    // Moving over a row of a many-row strip makes it current.
    hover(&strip, QPoint(300, 40 + 17 * 5 + 3));
    EXPECT_EQ(strip.CurIndex, 5);
}

// A strip holds no row until its host says how many: opened as it comes, it is the keyboard
// band alone.
TEST(KeyZoneLimits, ANewStripHasNoRowsUntilItsHostSetsThem)
{
    KeyZoneClass strip;
    EXPECT_EQ(strip.ChannelCount, 0);
    strip.Initialize();
    EXPECT_EQ(strip.size(), QSize(596, 42));
    EXPECT_FALSE(strip.Event_MouseDown(100, 45));
}

TEST(KeyZoneLook, KeysOutsideTheRangeAreShaded)
{
    KeyZoneClass strip;
    strip.ChannelCount = 1;
    strip.Initialize();
    strip.SetValueLR(0, 72, 60);
    QImage img(strip.size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    strip.render(&img);
    // A white key inside the range (E4, x = 35 + 245 + 21 .. ) is light; one far left is shaded.
    const int inside = qGray(img.pixel(35 + 245 + 17, 30));
    const int outside = qGray(img.pixel(35 + 17, 30));
    EXPECT_GT(inside, 180);
    EXPECT_LT(outside, 140);
}

TEST(KeyZoneLook, EveryRowDrawsItsBarHandlesAndBoxesAlike)
{
    KeyZoneClass strip;
    strip.ChannelCount = 3;
    strip.Initialize();
    for (Int row = 0; row < 3; ++row)
        strip.SetValueLR(row, 72, 60);
    strip.CurIndex = 1;
    QImage img(strip.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    strip.render(&img);
    // Inside the bar (x from PP + GetPos(60) + 6, rows 7 to 10 of the row), the handles and
    // the label boxes: the current row looks like the others.
    const int barX = int(35 + KeyZoneClass::GetPos(60) + 20);
    for (int row = 0; row < 3; ++row) {
        const int top = 40 + 17 * row;
        EXPECT_EQ(img.pixelColor(barX, top + 8), QColor(0xA2, 0xA2, 0xA2)) << row;
        EXPECT_EQ(img.pixelColor(int(35 + KeyZoneClass::GetPos(60) + 2), top + 3), QColor(0x7F, 0x7F, 0x7F)) << row;
        EXPECT_EQ(img.pixelColor(1, top + 13), QColor(Qt::black)) << row;
    }
}

} // namespace

// The first showing sizes the strip only when its host has not: rows filled before it stay.
TEST(KeyZoneOpening, TheFirstShowingKeepsRowsItsHostFilled)
{
    KeyZoneClass filled;
    filled.ChannelCount = 2;
    filled.Initialize();
    filled.SetValueLR(1, 90, 30);
    filled.show();
    EXPECT_EQ(filled.ValueL[1], 30);
    EXPECT_EQ(filled.ValueR[1], 90);
    EXPECT_EQ(filled.size(), QSize(596, 2 * 17 + 42));
    KeyZoneClass fresh;
    fresh.ChannelCount = 1;
    fresh.resize(602, 80);
    fresh.show();
    EXPECT_EQ(fresh.size(), QSize(596, 59));
    EXPECT_EQ(fresh.ValueR[0], 127);
}
