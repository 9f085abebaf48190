// The layer and zone chooser and the mixer status button.
#include "ControlEvents.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/JustCont.h"
#include "controls/QvrBut.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

struct Chooser : ::testing::Test {
    JustCont c;
    std::vector<long long> changed;
    std::vector<std::string> listed;
    QPoint listedAt;
    long long answer = -1;
    decltype(JustCont::chooseFromList) saved;
    void SetUp() override
    {
        Win_Manage_Module::Pref_Control[0] = 1;
        Declaration_Module::CUR_CHANNEL = 0;
        Program_Banks_Module::MtnEDIT[0].create();
        Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo = 3;
        saved = JustCont::chooseFromList;
        JustCont::chooseFromList = [this](const std::vector<std::string>& items, QPoint at) {
            listed = items;
            listedAt = at;
            return answer;
        };
        c.resize(90, 20);
        c.ValueLabWidth = 80;
        c.CommandType = 1;
        c.Init();
        c.SetMinMax(0, 2, false);
        c.ValueChanged = [this](long long v) { changed.push_back(v); };
    }
    void TearDown() override
    {
        JustCont::chooseFromList = saved;
        Program_Banks_Module::MtnEDIT[0].clear();
    }
};

TEST_F(Chooser, LabelsByWhatItCounts)
{
    EXPECT_EQ(c.label(0), "Layer 1");
    c.CommandType = 2;
    EXPECT_EQ(c.label(2), "Zone 3");
    c.CommandType = 0;
    EXPECT_EQ(c.label(0), "0");
    c.CommandType = 1;
    c.SetValue(0);
    EXPECT_EQ(c.ValueLabel, "Layer 1"); // the first SetValue takes effect for 0 too
    c.ValueLabel = "x";
    c.SetValue(0);
    EXPECT_EQ(c.ValueLabel, "x");
}

TEST_F(Chooser, PressListsTheLayersBelowTheBoxAndPassesTheChoice)
{
    ctl::press(c, 5, 5); // left of the box
    EXPECT_TRUE(listed.empty());
    answer = 2;
    ctl::press(c, 50, 5);
    EXPECT_EQ(listed, (std::vector<std::string>{"Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(listedAt, c.mapToGlobal(QPoint(10, 18)));
    EXPECT_EQ(changed, (std::vector<long long>{2}));
    EXPECT_EQ(c.mValue, 0); // the host shows it with SetValue
    answer = 5;             // beyond the host's range: dropped
    ctl::press(c, 50, 5);
    EXPECT_EQ(changed.size(), 1u);
    c.ShowMenu = [] { return true; };
    listed.clear();
    ctl::press(c, 50, 5);
    EXPECT_TRUE(listed.empty());
    int rights = 0;
    c.Right_Click = [&] { ++rights; };
    ctl::press(c, 50, 5, Qt::RightButton);
    EXPECT_EQ(rights, 1);
}

// The list holds as many entries as the program has layers, and asks the current channel's edit
// buffer (or, for zones, the edited setup) for them: without it, the nil-object failure.
TEST_F(Chooser, TheListIsAsLongAsTheCountAndNeedsItsEditObject)
{
    Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo = 70;
    c.SetMenus(0, 0);
    EXPECT_EQ(listed.size(), 70u);
    EXPECT_EQ(listed.back(), "Layer 70");
    listed.clear();
    Program_Banks_Module::MtnEDIT[0].clear();
    EXPECT_THROW(c.SetMenus(0, 0), platform::NilObjectException);
    c.CommandType = 2;
    Program_Banks_Module::MtnSET.clear();
    EXPECT_THROW(c.SetMenus(0, 0), platform::NilObjectException);
    EXPECT_TRUE(listed.empty());
}

TEST_F(Chooser, WheelStepsWithoutWrapping)
{
    c.SetValue(0);
    ctl::wheel(c, 50, 5, false);
    EXPECT_TRUE(changed.empty());
    ctl::wheel(c, 50, 5, true);
    EXPECT_EQ(changed, (std::vector<long long>{1}));
    c.SetValue(2);
    ctl::wheel(c, 50, 5, true);
    EXPECT_EQ(changed.size(), 1u);
    c.ControlIndex = -1;
    c.SetValue(1);
    ctl::wheel(c, 50, 5, true);
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(Chooser, BoxIsPaintedWherePressesAndTheListAgree)
{
    QImage shot = ctl::shot(c);
    EXPECT_EQ(shot.pixelColor(5, 10).alpha(), 0);     // left of the box: nothing drawn
    EXPECT_EQ(shot.pixelColor(10, 5), QColor(70, 62, 64)); // the box's dark left edge at x 10
}

TEST_F(Chooser, BoxCoversTheCaptionAndIsDrawnForAnyCount)
{
    c.SetValue(1);
    const QImage bare = ctl::shot(c);
    c.Caption = "WWWWWWWWWW";
    const QImage captioned = ctl::shot(c);
    bool leftDiffers = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x)
            leftDiffers = leftDiffers || captioned.pixel(x, y) != bare.pixel(x, y);
        for (int x = 10; x < 90; ++x)
            ASSERT_EQ(captioned.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(leftDiffers); // the caption shows left of the box only
    c.Caption.clear();
    c.CommandType = 7; // counts nothing: the box is still there
    const QImage unlabelled = ctl::shot(c);
    EXPECT_EQ(unlabelled.pixelColor(10, 5), QColor(70, 62, 64));
}

// The slider mappings of the shared design: offsets 20 and 21 are the slider's end, each pixel
// beyond moves by Range; the knob's centre, where no angle exists, counts as the travel's start.
TEST_F(Chooser, PositionToValueMappingsOfTheSharedDesign)
{
    c.SetMinMax(0, 100, false);
    c.Range = 0.5f;
    EXPECT_EQ(c.GetValueV(20), 100);
    EXPECT_EQ(c.GetValueV(23), 99);
    EXPECT_EQ(c.GetValueV(40), 91);
    EXPECT_EQ(c.GetValueV(10), 105);
    EXPECT_EQ(c.GetValueH(40), 9);
    c.resize(52, 52);
    c.Range = 101;
    c.SetValue(60);
    EXPECT_EQ(c.GetValueK(26, 26), 0);
    EXPECT_EQ(c.GetValueK(26, 10), 50);
}

// The label is bold for the first two controls of a set and for one standing alone only.
TEST_F(Chooser, LabelIsBoldOnlyBelowTheSecondIndex)
{
    c.SetValue(1);
    const QImage alone = ctl::shot(c);
    c.ControlIndex = 1;
    EXPECT_EQ(ctl::shot(c), alone);
    c.ControlIndex = 2;
    EXPECT_NE(ctl::shot(c), alone);
}

TEST(MixerButton, ReleaseStrictlyInsideDeliversTheCommand)
{
    QvrBut b;
    b.Initialize("Paste", 83, QColor(70, 70, 70), QColor(32, 32, 32), QColor(255, 194, 0), QColor(115, 115, 115),
                 QColor(0, 0, 0), 0);
    b.leftOffset = 6;
    EXPECT_EQ(b.FontSize, 12);
    std::vector<std::array<long long, 3>> acts;
    b.QvrButAct = [&](long long c, long long x, long long y) { acts.push_back({c, x, y}); };
    EXPECT_TRUE(ctl::press(b, 10, 5));
    EXPECT_TRUE(b.Down);
    EXPECT_EQ(ctl::shot(b).pixelColor(33, 11), QColor(32, 32, 32));
    ctl::release(b, 10, 5);
    EXPECT_EQ(acts, (std::vector<std::array<long long, 3>>{{83, 10, -9}}));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 5}, {10, 0}, {36, 5}, {10, 14}, {-1, 5}}) {
        ctl::press(b, 10, 5);
        ctl::release(b, x, y);
    }
    EXPECT_EQ(acts.size(), 1u);
    EXPECT_FALSE(b.Down);
    QImage up = ctl::shot(b);
    EXPECT_EQ(up.pixelColor(20, 12), QColor(70, 70, 70));
    EXPECT_EQ(up.pixelColor(20, 0), QColor(115, 115, 115));
    EXPECT_EQ(up.pixelColor(20, 13), QColor(0, 0, 0));
    b.SetValue(true, QColor(200, 0, 0), QColor(255, 255, 255));
    EXPECT_EQ(ctl::shot(b).pixelColor(20, 12), QColor(200, 0, 0));
    QvrBut tile;
    tile.Initialize("ignored", 1, Qt::black, Qt::black, Qt::white, Qt::white, Qt::black, 9);
    EXPECT_EQ(tile.BackGround.size(), QSize(10, 10));
    EXPECT_EQ(ctl::shot(tile).pixelColor(30, 7), QColor(192, 192, 192));
}

} // namespace
