// The FM value menus: their entries, and what a choice or a dismissal does to the layer's data.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/FM_Menus.h"
#include "controls/PopupMenu.h"
#include "model/EditBufferTestImages.h"
#include "model/FMControls.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/VP_Module.h"
#include "support/TestEnvironment.h"
#include "tables/FMValueMenus.h"

#include <gtest/gtest.h>

namespace {

namespace D = Declaration_Module;
using Int = FM_Module::Int;

constexpr Int kChannel = 1;

class FMMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        Program_Banks_Module::MtnEDIT[kChannel].create();
        Program_Banks_Module::MtnEDIT[0].create(); // the FM address rows are asked of channel 0's buffer
        D::CUR_CHANNEL = kChannel;
        D::CUR_LAYER = 2;
        FM_Module::Initialize_FM();
        VP_Module::Initialize_INFOVP(); // the control-source menus read the channels' control tables
        PopupMenu::setPopper([this](const MenuTree::Node& root, int64_t, int64_t) {
            shown.push_back(root);
            return answer;
        });
    }
    void TearDown() override
    {
        PopupMenu::setPopper(nullptr);
        Program_Banks_Module::MtnEDIT[kChannel].clear();
        Program_Banks_Module::MtnEDIT[0].clear();
    }
    MtnProgClass& program() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    FM_Class& fm() { return *program().FM(2); }
    static std::vector<std::pair<int64_t, std::string>> entries(const MenuTree::Node& root)
    {
        std::vector<std::pair<int64_t, std::string>> out;
        root.forEachLeaf([&](const MenuTree::Node& n) { out.push_back({*n.tag, n.caption}); });
        return out;
    }

    std::vector<MenuTree::Node> shown;
    int64_t answer = MenuTree::kNoChoice;
};

TEST_F(FMMenus, ValueListCoversTheRangeAndAppliesTheChoice)
{
    // "Feedback", 0 to 7.
    answer = 5;
    FM_Module::FM_ShowMenu(0, kChannel, 2, 19, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    const auto e = entries(shown[0]);
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e.front().first, 0);
    EXPECT_EQ(e.back().first, 7);
    EXPECT_EQ(fm().FM_Value_get(2, 19), 5);
    // The layer's "Detune", -100 to 100, with its texts.
    FM_Module::FM_ShowMenu(502, kChannel, 2, 167, 0, 0);
    const auto d = entries(shown.back());
    ASSERT_EQ(d.size(), 201u);
    EXPECT_EQ(d.front(), (std::pair<int64_t, std::string>{-100, "-100 ct"}));
    // Dismissed: nothing changes.
    answer = MenuTree::kNoChoice;
    FM_Module::FM_ShowMenu(0, kChannel, 2, 19, 0, 0);
    EXPECT_EQ(fm().FM_Value_get(2, 19), 5);
    EXPECT_TRUE(entries(FM_Module::FMValueMenu(3, 2, [](Int) { return std::string(); })).empty());
}

TEST_F(FMMenus, ControlSourcesAndCrossfade)
{
    // "Level Source 1" of operator 0: the control-source menu, whatever its range.
    answer = 5;
    FM_Module::FM_ShowMenu(567, kChannel, 2, 298, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].leafWithTag(1), nullptr);
    EXPECT_EQ(fm().FM_Value_get(2, 298), 5);
    // A source above the control's range is dropped.
    answer = 998;
    FM_Module::QVR_FM(298)->SetMinMax(0, 100);
    FM_Module::FM_ShowMenu(567, kChannel, 2, 298, 0, 0);
    EXPECT_EQ(fm().FM_Value_get(2, 298), 5);
    // "Crossfade" opens no menu: the user is told it cannot be sent.
    shown.clear();
    testsupport::shownMessages().clear();
    FM_Module::FM_ShowMenu(567, kChannel, 2, 1051, 0, 0);
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("\"Crossfade\" is not sent to the instrument"), std::string::npos);
    // The layer image's sources: only label type 567 opens a menu.
    program().Set_Layer(2, editbuftest::layerImage(2));
    answer = 7;
    FM_Module::FML_ShowMenu(567, kChannel, 2, 190, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(program().LAY_X[2].FML_Value_get(2, 190), 7);
    FM_Module::FML_ShowMenu(51, kChannel, 2, 186, 0, 0);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(FMMenus, SourceLayerListsTheProgramsOtherLayers)
{
    program().ProgramLayerNo = 4;
    FM_Module::FM_ShowMenu(222, kChannel, 2, 131, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(entries(shown[0]), (std::vector<std::pair<int64_t, std::string>>{
                                     {-1, "None"}, {0, "Layer 1"}, {1, "Layer 2"}, {3, "Layer 4"}}));
    program().ProgramLayerNo = 1;
    D::CUR_LAYER = 0;
    FM_Module::FM_ShowMenu(222, kChannel, 0, 131, 0, 0);
    EXPECT_EQ(entries(shown.back()), (std::vector<std::pair<int64_t, std::string>>{{-1, "None"}}));
}

TEST_F(FMMenus, SourceLayerChoiceReachesTheLayerImage)
{
    program().Set_Layer(2, editbuftest::layerImage(2));
    program().ProgramLayerNo = 4;
    answer = 3;
    FM_Module::FM_ShowMenu(222, kChannel, 2, 131, 0, 0);
    EXPECT_EQ(program().LAY_X[2].FML_Value_get(2, 131), 3);
    answer = -1;
    FM_Module::FM_ShowMenu(222, kChannel, 2, 131, 0, 0);
    EXPECT_EQ(program().LAY_X[2].FML_Value_get(2, 131), -1);
    EXPECT_EQ(program().LAY_X[2].MLbL.byte(131), 127);
}

// A ratio-mode "Frequency" list joins the fine ratio of its own operator, not the first one's.
TEST_F(FMMenus, TheRatioListOfAnOperatorJoinsItsOwnFineRatio)
{
    fm().DATA.setByte(std::size_t(FM_Class::fm_main_RatioFine(0)), 0);
    fm().DATA.setByte(std::size_t(FM_Class::fm_main_RatioFine(2)), 100);
    ASSERT_EQ(fm().FM_Value_get(2, FM_Class::fm_main_RatioFine(2)), 100);
    const Int frequency = FM_Class::fm_main_Freq_ms(2);
    ASSERT_EQ(FM_Module::QVR_FM(frequency)->Group, 402);
    FM_Module::FM_ShowMenu(4, kChannel, 2, frequency, 0, 0);
    ASSERT_EQ(shown.size(), 1u);
    const auto e = entries(shown[0]);
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[1], (std::pair<int64_t, std::string>{1, "1.500"}));
}

} // namespace
