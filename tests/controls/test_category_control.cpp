// The category frame: its buttons by category number, the location its host gives at its opening,
// and where a click lists the category.
#include "controls/Button_Class.h"
#include "controls/CategoryControl.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Int = CategoryControl::Int;

class CategoryFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        keptMain = CategoryControl::mainWindowList();
        keptChooser = CategoryControl::chooserList();
        CategoryControl::mainWindowList() = [this](Int n) { mainListed.push_back(n); };
        CategoryControl::chooserList() = [this](Int n) { chooserListed.push_back(n); };
    }
    void TearDown() override
    {
        CategoryControl::mainWindowList() = keptMain;
        CategoryControl::chooserList() = keptChooser;
    }
    std::function<void(Int)> keptMain, keptChooser;
    std::vector<Int> mainListed, chooserListed;
};

TEST_F(CategoryFrame, ButtonsStandForTheirCategoriesAndTheLastSixAreNeverShown)
{
    CategoryControl frame(nullptr, 5, 7);
    EXPECT_EQ(frame.geometry(), QRect(5, 7, 416, 168));
    for (Int i = 1; i <= 13; ++i) {
        EXPECT_EQ(frame.BCat(i)->Caption, Program_Banks_Module::categoryMain(i)) << i;
        EXPECT_EQ(frame.BCat(i)->size(), QSize(92, 25)) << i;
        EXPECT_EQ(frame.BCat(i)->Style, 102) << i;
        EXPECT_TRUE(frame.BCat(i)->isVisibleTo(&frame)) << i;
    }
    EXPECT_EQ(frame.BCat(13)->pos(), QPoint(112, 132));
    EXPECT_EQ(frame.BCat(12)->pos(), QPoint(312, 96));
    EXPECT_EQ(frame.BCat(14)->Caption, "FM");
    EXPECT_EQ(frame.BCat(14)->geometry(), QRect(12, 132, 88, 25));
    for (Int i = 15; i <= 20; ++i) {
        EXPECT_FALSE(frame.BCat(i)->isVisibleTo(&frame)) << i;
        EXPECT_EQ(frame.BCat(i)->size(), QSize(88, 25)) << i;
    }
    EXPECT_THROW(frame.BCat(0), platform::OutOfBoundsException);
    EXPECT_THROW(frame.BCat(21), platform::OutOfBoundsException);
}

TEST_F(CategoryFrame, TheLocationTheHostAnswersDecidesWhichGridAClickFills)
{
    CategoryControl unanswered(nullptr, 0, 0);
    CategoryControl chooser(nullptr, 0, 0, [] { return Int(1); });
    CategoryControl elsewhere(nullptr, 0, 0, [] { return Int(7); });
    EXPECT_EQ(unanswered.LocationType, 0);
    EXPECT_EQ(chooser.LocationType, 1);
    EXPECT_EQ(elsewhere.LocationType, 7);

    unanswered.BCat(14)->Click();
    unanswered.BCat(3)->Click();
    chooser.BCat(13)->Click();
    elsewhere.BCat(1)->Click();
    EXPECT_EQ(mainListed, (std::vector<Int>{14, 3}));
    EXPECT_EQ(chooserListed, (std::vector<Int>{13}));
}

} // namespace
