// The general button: press cycle, keys, looks by style and their faces.
#include "ControlEvents.h"
#include "controls/Button_Class.h"

#include <gtest/gtest.h>

namespace {

struct ButtonFixture : ::testing::Test {
    Button_Class b;
    int clicks = 0;
    void SetUp() override
    {
        b.resize(52, 20);
        b.Click = [this] { ++clicks; };
    }
};

TEST_F(ButtonFixture, ReleaseInsideClicksAndOutsideOnlyRestoresTheFace)
{
    EXPECT_TRUE(ctl::press(b, 10, 10));
    EXPECT_TRUE(b.mDown);
    ctl::release(b, 52, 20); // the right and bottom edges still count as inside
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.mDown);
    ctl::press(b, 10, 10);
    ctl::release(b, -3, 25);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.CurX, -3);
    EXPECT_EQ(b.CurY, 25);
    EXPECT_FALSE(b.mDown);
}

TEST_F(ButtonFixture, ReturnAndEnterClickAndAreHandledOtherKeysGoToTheHost)
{
    EXPECT_TRUE(ctl::key(b, Qt::Key_Return, "\r"));
    EXPECT_TRUE(ctl::key(b, Qt::Key_Enter, "\r"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(b.mDown);
    b.Click = nullptr;
    EXPECT_TRUE(ctl::key(b, Qt::Key_Return, "\r")); // handled without a Click handler too
    EXPECT_FALSE(ctl::key(b, Qt::Key_A, "a"));
    std::string seen;
    b.Key_Down = [&](const std::string& k) { seen = k; return true; };
    EXPECT_TRUE(ctl::key(b, Qt::Key_A, "a"));
    EXPECT_EQ(seen, "a");
}

TEST_F(ButtonFixture, ToggleValueShowsThePressedFaceAndStaysUntilTheHostClearsIt)
{
    b.RC = b.GC = b.BC = 96;
    QImage up = b.face();
    b.SetValue(true);
    QImage down = b.face();
    // Released: highlight base + 64 at (1, 1); pressed: the flat face base + 12 there.
    EXPECT_EQ(up.pixelColor(1, 1), QColor(160, 160, 160));
    EXPECT_EQ(down.pixelColor(5, 5), QColor(108, 108, 108));
    // Pressed: dark top and left edges (base - 96 = 0), light bottom and right ones.
    EXPECT_EQ(down.pixelColor(0, 5), QColor(0, 0, 0));
    EXPECT_EQ(down.pixelColor(51, 5), QColor(192, 192, 192));
    ctl::click(b, 5, 5);
    EXPECT_TRUE(b.mValue);
}

TEST_F(ButtonFixture, ShadesBelowZeroAreClampedNotWrapped)
{
    b.RC = b.GC = b.BC = 35; // base - 64 and base - 96 fall below 0
    QImage up = b.face();
    EXPECT_EQ(up.pixelColor(10, 18), QColor(0, 0, 0));    // shadow row H - 2
    EXPECT_EQ(up.pixelColor(10, 0), QColor(67, 67, 67));  // gradient row 0: base + 32
    EXPECT_EQ(up.pixelColor(10, 19), QColor(39, 39, 39)); // outline
}

TEST_F(ButtonFixture, CaptionPlacement)
{
    b.Caption = "";
    b.NotCentered = true;
    EXPECT_EQ(b.normalCaptionLeft(), 6);
    b.NotCentered = false;
    EXPECT_EQ(b.normalCaptionLeft(), 26); // empty caption: W / 2
    b.resize(40, 20);
    b.FontSize = 11;
    b.Caption = std::string(40, 'W'); // far wider than the button
    EXPECT_LT(b.normalCaptionLeft(), 0);
}

struct StyleCase {
    long long style;
    const char* look;
};

class ButtonStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ButtonStyles, StyleChoosesTheLook)
{
    Button_Class b;
    b.resize(88, 25);
    b.RC = b.GC = b.BC = 200; // a normal face is light; the Belmar and Hesta ones are dark
    b.Style = GetParam().style;
    b.FontSize = 10;
    QImage face = b.face();
    std::string look = GetParam().look;
    QColor mid = face.pixelColor(44, 3);
    if (look == "normal") {
        EXPECT_GT(mid.red(), 180);
        EXPECT_EQ(face.height(), 25);
    } else if (look == "hesta") {
        EXPECT_EQ(face.height(), 24);          // always 24 rows
        EXPECT_EQ(b.FontSize, 11);             // caption forced to 11
        EXPECT_EQ(face.pixelColor(0, 0).alpha(), 0); // the mask rounds the ends
        EXPECT_LT(mid.red(), 120);
    } else {
        EXPECT_EQ(face.height(), 25);
        EXPECT_LT(mid.red(), 140);
        EXPECT_EQ(face.pixelColor(44, 22).alpha(), 0); // below the 20-row pictures: untouched
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ButtonStyles,
                         ::testing::Values(StyleCase{-1, "normal"}, StyleCase{99, "normal"}, StyleCase{100, "belmar"},
                                           StyleCase{101, "belmar"}, StyleCase{102, "hesta"}, StyleCase{103, "belmar"}));

TEST(ButtonBelmar, StyleAboveOneHundredWithoutPicturesDrawsOnlyTheCaption)
{
    Button_Class b;
    b.resize(88, 20);
    b.Style = 103;
    QImage face = b.face();
    EXPECT_EQ(face.pixelColor(2, 2).alpha(), 0);
    b.Style = 101;
    EXPECT_EQ(b.face().pixelColor(44, 10).alpha(), 255);
}

TEST(ButtonPicture, PictureButtonWithoutPictureDrawsNothingAndDoesNotCrash)
{
    Button_Class b;
    b.resize(30, 30);
    b.HasPicture = true;
    EXPECT_THROW(b.face(), std::exception);
    QImage shot = ctl::shot(b); // the paint's failure is caught at the event boundary
    EXPECT_EQ(shot.width(), 30);
    QImage pic(10, 10, QImage::Format_ARGB32);
    pic.fill(Qt::red);
    b.Image = pic;
    QImage face = b.face();
    EXPECT_EQ(face.pixelColor(10, 10), QColor(Qt::red)); // centred: (30 - 10) / 2
    b.SetValue(true);
    EXPECT_EQ(b.face().pixelColor(20, 20), QColor(Qt::red)); // one pixel further right and down
}

// A new button starts with every value at zero: a caption of size 0 in black, the normal look.
// A host that sets nothing gets that face, not a white caption of size 11.
TEST(ButtonStart, ANewButtonsCaptionHasSizeZeroAndColourZero)
{
    Button_Class fresh;
    EXPECT_EQ(fresh.FontSize, 0);
    EXPECT_EQ(fresh.TextColor, QColor(0, 0, 0));
    EXPECT_EQ(fresh.Style, 0);
    EXPECT_FALSE(fresh.Bold);
    EXPECT_FALSE(fresh.NotCentered);
    EXPECT_EQ(fresh.RC + fresh.GC + fresh.BC, 0);
    auto faceOf = [](Button_Class& b) {
        b.resize(60, 20);
        b.Caption = "WWWW";
        b.RC = b.GC = b.BC = 96;
        return b.face();
    };
    const QImage blank = faceOf(fresh);
    Button_Class zero;
    zero.FontSize = 0;
    zero.TextColor = QColor(0, 0, 0);
    EXPECT_EQ(blank, faceOf(zero));
    Button_Class hosted;
    hosted.FontSize = 11;
    hosted.TextColor = Qt::white;
    const QImage shown = faceOf(hosted);
    EXPECT_NE(blank, shown);
    int light = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            light += shown.pixelColor(x, y).red() > 200 && blank.pixelColor(x, y).red() < 200;
    EXPECT_GT(light, 10); // the host's white caption, absent from the fresh face
}

TEST(ButtonOpen, OpenMeIsRaisedOnce)
{
    Button_Class b;
    int opened = 0;
    b.OpenMe = [&] { ++opened; b.Style = 102; };
    b.Open();
    b.Open();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(b.Style, 102);
}

} // namespace
