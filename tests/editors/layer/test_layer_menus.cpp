// The layer value menus as item trees, which menu each parameter gets, and the pop-ups' answers:
// "no choice" apart from every value, 999 included.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/PopupMenu.h"
#include "editors/layer/LayerMenus.h"
#include "model/MtnProgClass.h"
#include "model/VP_Module.h"
#include "tables/LayerValueTexts.h"
#include "tables/Modul_Module.h"
#include "../../tables/MenuTreeTestHelpers.h"
#include "model/ChannelMenus.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace Layer_Module;
using namespace menutest;
namespace D = Declaration_Module;

namespace {

// Answers the pop-ups through PopupMenu's chooser hook in place of a user, so a test can both set
// the answer and inspect the menu that would have been shown.
class LayerMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        Program_Banks_Module::MtnEDIT[0].create();
        // The menus that list the program's layers take their count from this buffer, so four
        // layers here decide the rows expected for parameters 281 and 301.
        Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo = 4;
        VP_Module::Initialize_INFOVP(); // the control-source menus read the channels' control tables
    }
    void TearDown() override
    {
        // The chooser captures this fixture's address, so it must not outlive the test.
        PopupMenu::setChooser({});
        PopupMenu::setPopper({});
        Program_Banks_Module::MtnEDIT[0].clear();
    }
    // The menu the next pop-up shows, answered with `answer`.
    MenuTree::Node shown;
    // An empty optional stands for a dismissed menu. The chooser stays installed until the next
    // call or TearDown, so several pop-ups in a row get the same answer, and shown holds the
    // latest menu.
    void answer(std::optional<Int> a)
    {
        PopupMenu::setChooser([this, a](const MenuTree::Node& root, int64_t, int64_t) {
            shown = root;
            return a;
        });
    }
};

} // namespace

TEST_F(LayerMenus, FunctionMenuHoldsEveryOperationOnce)
{
    const MenuTree::Node m = FunContolMenu();
    const std::vector<std::string> top = captions(m);
    // The top level holds "NONE", five submenus and 31 operations, 37 rows in all. Of these, 32
    // are leaves, so the 53 numbers counted below leave 21 for the submenus.
    ASSERT_EQ(top.size(), 1u + 5u + 31u);
    EXPECT_EQ(top[0], "NONE");
    EXPECT_EQ((std::vector<std::string>(top.begin() + 1, top.begin() + 6)),
              (std::vector<std::string>{"Warp", "Ramp", "Sample", "Track", "Diode"}));
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(m.children[i].isLeaf()) << top[i]; // a submenu caption chooses nothing
    EXPECT_EQ(top.back(), "a * (1-b)");
    EXPECT_EQ(*m.children.back().tag, 70);
    EXPECT_EQ(captions(sub(m, "Ramp")).back(), "Ramp(f =(a + b)/4)");
    const std::vector<int64_t> all = numbers(m);
    // The size of the list and the size of the set are compared with the same number, because a
    // repeated operation would shrink only the set.
    EXPECT_EQ(all.size(), 53u);
    EXPECT_EQ(numberSet(m).size(), 53u);
    // Each number offered must also have a label text, otherwise the control would go blank after
    // the choice.
    for (int64_t v : all)
        EXPECT_FALSE(Mtn_Labels_Module::PEPFunFun(v).empty()) << v;
    // These 18 codes must not be offered. Together with the 53 that are, they make 71, as many as
    // there are codes from 0 to 70, the last entry's number.
    for (int64_t unused : {7, 8, 11, 12, 14, 15, 21, 24, 26, 28, 30, 34, 40, 44, 45, 46, 59, 60})
        EXPECT_EQ(numberSet(m).count(unused), 0u) << unused;
}

TEST_F(LayerMenus, LFOShapesWithANameOnly)
{
    const MenuTree::Node m = LFOShapeMenu(0);
    EXPECT_EQ(m.children.size(), 46u);
    EXPECT_EQ(m.children.front().caption, "None");
    EXPECT_EQ(m.children.back().caption, "+ 12 Step");
    EXPECT_EQ(*m.children.back().tag, 59);
    // Codes without a shape name are skipped, so a row's position is not its value and the tag has
    // to be used. Code 30, for example, also has an empty label text for parameter 99.
    for (int64_t gap : {30, 39, 52, 53, 56, 57})
        EXPECT_EQ(m.leafWithTag(gap), nullptr) << gap;
}

TEST_F(LayerMenus, AlternateInputAndFXLayerLeaveOutTheLayerItself)
{
    // The arguments are the layer itself and the number of layers. Captions count from 1 and tags
    // from 0, so "Layer 2" carries tag 1, and 127 means none. Layer 0 of 4 is thus offered 1, 2
    // and 3.
    const MenuTree::Node m = AltInpMenu(0, 4);
    EXPECT_EQ(captions(m), (std::vector<std::string>{"NONE", "Layer 2", "Layer 3", "Layer 4"}));
    EXPECT_EQ(numbers(m), (std::vector<int64_t>{127, 1, 2, 3}));
    EXPECT_EQ(numbers(AltInpMenu(1, 3)), (std::vector<int64_t>{127, 0, 2}));
    // The sole layer of a program has no other to name, which leaves just "NONE".
    EXPECT_EQ(captions(AltInpMenu(0, 1)), (std::vector<std::string>{"NONE"}));

    answer(127);
    // The value range passed here is 0 to 0, yet the menu has four rows: for this parameter the
    // rows come from the program's layer count, not from the range.
    EXPECT_EQ(PopMenuLayerPar(0, 281, 0, 0, 10, 10), Choice(127));
    EXPECT_EQ(numbers(shown), (std::vector<int64_t>{127, 1, 2, 3}));
    PopMenuLayerPar(2, 301, 0, 0, 10, 10);
    EXPECT_EQ(numbers(shown), (std::vector<int64_t>{127, 0, 1, 3}));
}

TEST_F(LayerMenus, PlainListsCaptionEveryValueEmptyOnesIncluded)
{
    EXPECT_EQ(captions(ValueListMenu(0, 22, 0, 3)), (std::vector<std::string>{"Off", "On", "On2", "On3"}));
    EXPECT_EQ(captions(ValueListMenu(0, 8, 0, 3)), (std::vector<std::string>{"Normal", "Reverse", "BiDirect", "Noise"}));
    // Parameter 5 has two names, but the range asks for four values. The unnamed ones keep a blank
    // row, so each value in the range still has its entry.
    EXPECT_EQ(captions(ValueListMenu(0, 5, 0, 3)), (std::vector<std::string>{"Switched", "Continuous", "", ""}));
    // A range whose end lies before its start gives an empty menu and no error.
    EXPECT_TRUE(ValueListMenu(0, 5, 3, 0).children.empty());
}

TEST_F(LayerMenus, WhichMenuEachParameterGets)
{
    EXPECT_EQ(LayerParMenu(14), LayerMenu::SourcesGlobal);
    for (Int p : {91, 103, 113, 115, 117, 119})
        EXPECT_EQ(LayerParMenu(p), LayerMenu::SourcesByGlobals) << p;
    for (Int p : {9, 17, 83, 86, 98, 112, 114, 116, 118, 136, 139, 212, 214, 217, 222, 224, 227, 282, 283})
        EXPECT_EQ(LayerParMenu(p), LayerMenu::SourcesAll) << p;
    for (Int p : {120, 123})
        EXPECT_EQ(LayerParMenu(p), LayerMenu::Function);
    EXPECT_EQ(LayerParMenu(99), LayerMenu::LFOShape);
    EXPECT_EQ(LayerParMenu(104), LayerMenu::LFOShape);
    EXPECT_EQ(LayerParMenu(281), LayerMenu::UseFX);
    EXPECT_EQ(LayerParMenu(301), LayerMenu::AltInput);
    // The plain value list is the default, which is why a number such as 999 gets it too.
    for (Int p : {0, 22, 76, 135, 140, 999})
        EXPECT_EQ(LayerParMenu(p), LayerMenu::ValueList) << p;

    // The Globals switch picks the reduced source menu for the second functions' inputs.
    answer(std::nullopt);
    // The answer does not matter in this part, only which menu was recorded in shown.
    PopMenuLayerPar(0, 113, 0, 0, 0, 0);
    EXPECT_EQ(shown, Modul_Module::ModContolMenu_Vor(0, false));
    Program_Banks_Module::MtnEDIT[0]->GlobalsON = true;
    PopMenuLayerPar(0, 113, 0, 0, 0, 0);
    EXPECT_EQ(shown, Modul_Module::ModContolMenu_Vor(0, true));
    // The switch is still on here, so this shows that parameter 112 keeps the full source menu
    // regardless of it.
    PopMenuLayerPar(0, 112, 0, 0, 0, 0);
    EXPECT_EQ(shown, Modul_Module::ModContolMenu_Vor(0, false));
    // The switch goes off again before parameter 14 is tried, so its reduced menu cannot be put
    // down to the switch.
    Program_Banks_Module::MtnEDIT[0]->GlobalsON = false;
    PopMenuLayerPar(0, 14, 0, 0, 0, 0);
    EXPECT_EQ(shown, Modul_Module::ModContolMenu_Vor(0, true));
}

TEST_F(LayerMenus, NoChoiceIsApartFromEveryValueNineHundredNinetyNineIncluded)
{
    answer(std::nullopt);
    // The range 990 to 1000 makes 999 a real entry of the list, so a sentinel of that number could
    // not be told from a choice.
    EXPECT_EQ(PopMenuLayerPar(0, 19, 990, 1000, 0, 0), std::nullopt);
    EXPECT_EQ(PopMenuFunContol(0, 0), std::nullopt);
    answer(999);
    EXPECT_EQ(PopMenuLayerPar(0, 19, 990, 1000, 0, 0), Choice(999));
    EXPECT_NE(shown.leafWithTag(999), nullptr);
    // Zero is the other value easily mistaken for no choice. It has to come back as a filled
    // optional holding 0.
    answer(0);
    EXPECT_EQ(PopMenuFunContol(0, 0), Choice(0));
}

TEST_F(LayerMenus, ARealMenuAnswersTheChosenLeafOrNothing)
{
    // The action of a real QMenu: a leaf's number, nothing for a submenu or no action.
    MenuTree::Node root;
    root.add(MenuTree::Node::leaf("nine nine nine", 999));
    // The second add works on the submenu just added, so the leaf "w" lies inside "Warp" and the
    // menu has two top-level actions, not three.
    root.add(MenuTree::Node::submenu("Warp")).add(MenuTree::Node::leaf("w", 35));
    auto menu = PopupMenu::makeMenu(root);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(PopupMenu::chosenLeaf(actions[0]), std::optional<int64_t>(999));
    EXPECT_EQ(PopupMenu::chosenLeaf(actions[1]), std::nullopt);
    // QMenu::exec returns a null action when the menu is dismissed, so null has to be read as no
    // choice.
    EXPECT_EQ(PopupMenu::chosenLeaf(nullptr), std::nullopt);
}
