// A block's DSP-function menu on the layer window: a press on a block of the algorithm picture
// pops up the functions the catalogue names for the block; a choice is sent as the block's
// function, reaches the instrument, is shown on the algorithm page and asks for the layer and
// its algorithm again; dismissing, "NONE", covered blocks and the window's activation meanwhile.
#include "editors/layer/LayerWindowBench.h"

#include "app/mainwin/MainFunctions.h"
#include "controls/AlgClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "model/AlgControl.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/AlgFunctionMenu.h"
#include "editors/layer/LRC_QuironCon.h"
#include "editors/layer/host/LayerContainer.h"
#include "model/ModToVP_module.h"
#include "midi/ReceiveHooks.h"
#include "model/Alg_Fun_Module.h"
#include "support/FourBoxDiagram.h"
#include "tables/MenuTreeTestHelpers.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

using namespace layertest;
namespace M = ModToVP_module;

namespace {

QPoint onBlock(int b) { return testsupport::FourBoxDiagram::onBlock(b); }

// The full parameter message of a layer parameter (registers reset before), as the instrument
// reads it: class 2 on controller 110, layer, segment, index, parameter, then value + 8192.
std::vector<std::string> layerMessage(int channel, int layer, int segment, int index, int parameter, int value)
{
    const char status = char(0xB0 + channel);
    const int v = value + 8192;
    std::vector<std::string> out;
    for (auto [cc, data] : std::initializer_list<std::pair<int, int>>{
             {110, 2}, {111, layer}, {112, segment}, {113, index}, {114, parameter}, {118, v / 128}, {119, v % 128}})
        out.push_back(std::string{status, char(cc), char(data)});
    return out;
}

bool asksFor(const std::vector<std::string>& sent, int object, int channel, int layer)
{
    const std::string tail{char(object), 0, 0, char(channel), 1, char(layer), 0, char(0xF7)};
    return std::any_of(sent.begin(), sent.end(), [&](const std::string& m) {
        return m.size() > tail.size() && m.compare(m.size() - tail.size(), tail.size(), tail) == 0;
    });
}

class AlgFunctionMenuTest : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        load(2, Kind::Standard);
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            *t = M::BoxTable{};
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        AlgClass::diagram = &boxes;
        AlgBlockEdit::install();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        AlgClass::diagram = nullptr;
        Alg_Fun_Module::AlgCnt.reset();
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            *t = M::BoxTable{};
        LayerWindowBench::TearDown();
    }
    // The window on layer 0 with the four blocks' functions shown.
    LAYR& showAlgorithm(Int grouping, std::array<Int, 4> codes)
    {
        Alg_Fun_Module::AlgCnt->AlgTypeNo = grouping;
        M::BoxTable* t[4] = {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box};
        for (std::size_t b = 0; b < 4; ++b)
            (*t[b])[0][14] = codes[b];
        LAYR& w = openWindow(0, false);
        w.algorithmPage->DisplayFunction(2, 0);
        sim.transport().clearSent();
        return w;
    }
    // A chooser that records what it was shown and answers `answer`.
    void answer(std::optional<Int> answer)
    {
        PopupMenu::setChooser([this, answer](const MenuTree::Node& root, int64_t x, int64_t y) {
            shown = root;
            at = QPoint(int(x), int(y));
            ++menus;
            noDumpWhileShown = LAYR::existing() && LAYR::existing()->NoDump;
            return answer;
        });
    }
    template <class F>
    std::vector<std::string> sentBy(F actions)
    {
        sim.transport().clearSent();
        actions();
        return sim.transport().sent();
    }
    testsupport::FourBoxDiagram boxes;
    MenuTree::Node shown;
    QPoint at;
    int menus = 0;
    bool noDumpWhileShown = false;
};

} // namespace

TEST_F(AlgFunctionMenuTest, ChoosingAFunctionSendsItAndShowsItsCaptionsAndRanges)
{
    LAYR& w = showAlgorithm(0, {15, 15, 15, 15});
    AlgClass& picture = *w.pages->AlgC;
    ASSERT_EQ(w.algorithmPage->labelText(1), "LP Freq");
    ASSERT_FALSE(New_ProgramModule::QVRLAY(513)->Visible);
    answer(72); // "SAW "
    const auto sent = sentBy([&] { ctl::press(picture, onBlock(1).x(), onBlock(1).y()); });

    // The menu of a one-input block: "NONE", a separator, its sixteen functions in code order,
    // shown at the pointer just below the picture's top; the window asked for nothing meanwhile.
    ASSERT_EQ(menus, 1);
    const std::vector<std::string> captions = menutest::captions(shown);
    ASSERT_EQ(captions.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 4),
              (std::vector<std::string>{"NONE", "-", "LOPASS", "HIPASS"}));
    EXPECT_EQ(captions.back(), "ALPASS");
    EXPECT_EQ(at, picture.mapToGlobal(QPoint(onBlock(1).x(), 20)));
    EXPECT_TRUE(noDumpWhileShown);
    EXPECT_FALSE(w.NoDump);

    // The function's message, byte for byte, first; then the requests of the layer and its
    // algorithm.
    const auto message = layerMessage(2, 0, 11, 2, 0, 72);
    ASSERT_GE(sent.size(), message.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 7), message);
    EXPECT_TRUE(asksFor(sent, 2, 2, 0));
    EXPECT_TRUE(asksFor(sent, 5, 2, 0));
    EXPECT_EQ((sim.layerParameters[{2, 0, 11, 2, 0}]), 72);
    EXPECT_EQ(M::Mod_B_Box[0][14], 72);
    EXPECT_EQ(program(2).LAY_X[0].MLbL.byte(185), 72);

    // The page shows the saw's pitch: its caption, the semitone range of "Coarse", and the
    // output field that the filter had not.
    EXPECT_EQ(w.algorithmPage->labelText(1), "Saw Pch");
    const QvrVirPRGCont& coarse = *New_ProgramModule::QVRLAY(500);
    EXPECT_TRUE(coarse.Visible);
    EXPECT_EQ(coarse.Min, -120);
    EXPECT_EQ(coarse.Max, 60);
    EXPECT_TRUE(New_ProgramModule::QVRLAY(513)->Visible);
    EXPECT_EQ(New_ProgramModule::QVRLAY(513)->Min, -100);
    EXPECT_EQ(w.algorithmPage->labelText(0), "LP Freq"); // the other blocks as they were
}

TEST_F(AlgFunctionMenuTest, NoneAppliesCodeZeroAndEmptiesTheBlock)
{
    LAYR& w = showAlgorithm(0, {15, 15, 15, 15});
    answer(60);
    const auto sent = sentBy([&] { ctl::press(*w.pages->AlgC, onBlock(3).x(), onBlock(3).y()); });
    const auto message = layerMessage(2, 0, 11, 4, 0, 0);
    ASSERT_GE(sent.size(), message.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 7), message);
    EXPECT_EQ(M::Mod_D_Box[0][14], 0);
    EXPECT_EQ(w.algorithmPage->labelText(3), "");
    for (Int f : {0, 1, 4, 10})
        EXPECT_FALSE(New_ProgramModule::QVRLAY(700 + f)->Visible) << f;
}

TEST_F(AlgFunctionMenuTest, DismissingCoveredBlocksAndMissesApplyNothing)
{
    LAYR& w = showAlgorithm(1, {2, 15, 15, 15});
    AlgClass& picture = *w.pages->AlgC;
    // Dismissed: nothing sent, requested or changed.
    answer(std::nullopt);
    auto sent = sentBy([&] { ctl::press(picture, onBlock(0).x(), onBlock(0).y()); });
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(M::Mod_A_Box[0][14], 2);
    EXPECT_EQ(w.algorithmPage->labelText(0), "LP Freq");
    EXPECT_FALSE(w.NoDump);
    // A two-block span: its functions once each, no aliases; the separator's tag applies nothing.
    EXPECT_EQ(menutest::numbers(shown).size(), 22u);
    EXPECT_EQ(shown.leafWithTag(5), nullptr);
    answer(0);
    sent = sentBy([&] { ctl::press(picture, onBlock(0).x(), onBlock(0).y()); });
    EXPECT_TRUE(sent.empty());
    // Block B lies inside A's span: no menu. Nor outside the boxes.
    sent = sentBy([&] {
        ctl::press(picture, onBlock(1).x(), onBlock(1).y());
        ctl::press(picture, 2, 2);
    });
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(w.NoDump);
}

// Listing a block's functions looks up every code, but not in the shown algorithm's block
// tables: a dismissed menu leaves their rows as the shown functions wrote them.
TEST_F(AlgFunctionMenuTest, ListingTheFunctionsLeavesTheShownBlockTablesAsTheyWere)
{
    showAlgorithm(1, {2, 15, 15, 15});
    const AlgFunctionTables::BlockTables before = Alg_Fun_Module::Tables;
    ASSERT_FALSE(before.DSPType[0][0].empty());
    answer(std::nullopt);
    AlgFunctionMenu::PopMenuAlgFun(0, 10, 10);
    ASSERT_EQ(menus, 1);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPType, before.DSPType);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPCnt, before.DSPCnt);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPMod, before.DSPMod);
    EXPECT_EQ(Alg_Fun_Module::Tables.DSPCntOn, before.DSPCntOn);
}

// The real pop-up: the separator stands between "NONE" and the functions, and each action
// applies its function's code.
TEST_F(AlgFunctionMenuTest, FromTheAlgorithmWindowTheLayerWindowIsMadeForTheChoice)
{
    Alg_Fun_Module::AlgCnt->AlgTypeNo = 0;
    M::Mod_B_Box[0][14] = 15;
    ASSERT_EQ(LAYR::existing(), nullptr);
    // A block past the four lists nothing and shows no menu, but the window is made all the same.
    for (Int block : {Int(4), Int(-1)})
        EXPECT_EQ(AlgFunctionMenu::PopMenuAlgFun(block, 10, 10), std::nullopt) << block;
    EXPECT_EQ(menus, 0);
    ASSERT_NE(LAYR::existing(), nullptr);
    EXPECT_FALSE(LAYR::existing()->NoDump);
    answer(72);
    const auto sent = sentBy([&] { AlgFunctionMenu::PopMenuAlgFun(1, 10, 10); });
    ASSERT_EQ(menus, 1);
    EXPECT_TRUE(noDumpWhileShown);
    ASSERT_NE(LAYR::existing(), nullptr);
    EXPECT_FALSE(LAYR::existing()->isVisible());
    EXPECT_FALSE(LAYR::existing()->NoDump);
    EXPECT_EQ(M::Mod_B_Box[0][14], 72);
    EXPECT_TRUE(asksFor(sent, 2, 2, 0));
    EXPECT_TRUE(asksFor(sent, 5, 2, 0));
}

TEST_F(AlgFunctionMenuTest, TheRealMenuShowsTheSeparatorAndTheFunctionsOfTheWiring)
{
    Alg_Fun_Module::AlgCnt->NoIns[2] = 1; // block C takes two inputs
    showAlgorithm(0, {15, 15, 75, 15});
    const AlgFunctionTables::FunctionMenu m = AlgFunctionTables::functionMenu(Alg_Fun_Module::wiring(), 2);
    std::unique_ptr<QMenu> menu = PopupMenu::makeMenu(m.root);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 7);
    EXPECT_EQ(actions[0]->text(), "NONE");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "XFADE");
    EXPECT_EQ(actions[6]->text(), "xGAIN");
    EXPECT_EQ(m.codeOf(*PopupMenu::chosenLeaf(actions[3])), 76);
    EXPECT_EQ(m.codeOf(*PopupMenu::chosenLeaf(actions[0])), 0);
}

// The ALGORITHM page carries the picture at its place and the button to the algorithm window.
TEST_F(AlgFunctionMenuTest, EditAlgWiringOpensTheAlgorithmWindow)
{
    LAYR& w = showAlgorithm(0, {15, 15, 15, 15});
    EXPECT_EQ(w.pages->AlgC->geometry(), QRect(217, 20, 440, 90));
    EXPECT_EQ(w.pages->AlgC->parentWidget(), w.pages->LRC_ALGP);
    Button_Class& button = *w.pages->ButALG;
    EXPECT_EQ(button.geometry(), QRect(683, 55, 100, 20));
    EXPECT_EQ(button.Caption, "Edit Alg Wiring");
    int opened = 0;
    TMAIN_Module::setOpener("algorithm-window", [&](Int, Int) { ++opened; });
    ctl::click(button, 50, 10);
    TMAIN_Module::setOpener("algorithm-window", {});
    EXPECT_EQ(opened, 1);
}

// A block's function-code parameter captions the diagram's box; an algorithm that arrives for
// the shown layer is shown on the algorithm page.
TEST_F(AlgFunctionMenuTest, FunctionCodesAndArrivingAlgorithmsReachTheViews)
{
    LAYR& w = showAlgorithm(0, {15, 15, 15, 15});
    struct Case {
        Int control, code;
        std::size_t box;
        std::string caption;
    };
    for (const Case& c : {Case{185, 72, 0, "SAW "}, Case{201, 2, 1, "NONE"}, Case{249, 98, 3, "GAIN"}}) {
        New_ProgramModule::PRG_LAY[2][0][std::size_t(c.control)] = c.code;
        w.pages->Par_SetValue_L(c.control);
        EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[c.box], c.caption) << c.control;
    }
    AlgFunctionMenu::install();
    M::Mod_C_Box[0][14] = 88;
    ReceiveHooks::layerWindowShowAlgorithm(2, 0);
    EXPECT_EQ(w.algorithmPage->labelText(2), "Noise");
}
