// The layer mixer's layer edit menus: the chooser lists the program's layers, the edit menu of
// one layer its four commands (the copied layer's name without its zero bytes), and
// "Initialize Layer n" from the chooser initialises that layer in the editor and on the
// instrument. The mixer itself carries no button for them: its buttons are "Receive", "Write"
// and "Favorites".
#include "editors/layer/MixerOnInstrument.h"

#include "controls/PopupMenu.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "platform/Exceptions.h"
#include "support/LoopTurns.h"
#include "editors/layer/LayerMixerEditMenus.h"
#include "editors/layer/Paste_Module_Layer.h"

#include <deque>

using namespace mixertest;

namespace {

std::vector<std::pair<std::string, int64_t>> entries(const MenuTree::Node& root)
{
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& c : root.children)
        out.emplace_back(c.caption, c.tag.value_or(-99));
    return out;
}

using Entries = std::vector<std::pair<std::string, int64_t>>;

} // namespace

TEST_F(LayerMixerOnInstrument, TheEditMenusListTheLayersAndTheirCommands)
{
    hold(3);
    EXPECT_EQ(entries(GEN_StrLayer_Module::layerChooserMenu(kChannel)),
              (Entries{{"Layer 1", 0}, {"Layer 2", 1}, {"Layer 3", 2}}));
    EXPECT_TRUE(GEN_StrLayer_Module::layerChooserMenu(9).children.size() <= 32u);
    // A turn after each entry; only the sixteen channels have an edit buffer.
    EXPECT_EQ(testsupport::turnsDuring([] { GEN_StrLayer_Module::layerChooserMenu(kChannel); }), 3);
    EXPECT_THROW(GEN_StrLayer_Module::layerChooserMenu(16), platform::OutOfBoundsException);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return std::nullopt; });
    EXPECT_THROW(GEN_StrLayer_Module::PopUpEditPOP(-1, 0, 0), platform::OutOfBoundsException);
    PopupMenu::setChooser({});

    const std::string saved = Copy_Module::Copy_Layer;
    Copy_Module::Copy_Layer.clear();
    EXPECT_EQ(entries(GEN_StrLayer_Module::layerEditMenu(1)),
              (Entries{{"Copy Layer 2", 1}, {"", 0}, {"Paste Layer From...", 4}, {"-", -1}, {"Initialize Layer 2", 3}}));
    // A copied layer's 20-byte name field: the caption holds its name, no zero byte.
    Copy_Module::Copy_Layer = std::string("Pad") + std::string(17, '\0') + "D_a_t_a-->xyz<--D_a_t_a";
    const auto menu = entries(GEN_StrLayer_Module::layerEditMenu(0));
    EXPECT_EQ(menu[1], (std::pair<std::string, int64_t>{"Paste Layer Pad", 2}));
    for (const auto& e : menu)
        EXPECT_EQ(e.first.find('\0'), std::string::npos);
    Copy_Module::Copy_Layer = saved;
}

TEST_F(LayerMixerOnInstrument, TheMixerCarriesOnlyItsThreeButtons)
{
    hold(3);
    LayMix& w = openMixer();
    EXPECT_EQ(w.ButC(1), nullptr);
    const std::vector<std::pair<int, std::string>> buttons{{0, "Receive"}, {2, "Write"}, {3, "Favorites"}};
    for (const auto& [index, caption] : buttons) {
        ASSERT_NE(w.ButC(index), nullptr) << index;
        EXPECT_EQ(w.ButC(index)->Caption, caption);
        EXPECT_EQ(w.ButC(index)->geometry(), QRect(5 + 61 * (index == 0 ? 0 : index - 1), 2, 58, 18)) << index;
    }
    // Nothing stands between the "Favorites" button and the first column header.
    for (QWidget* c : w.findChildren<QWidget*>())
        if (c->isVisible() && c->y() < 18 && c->x() > 185 && c->x() < 241)
            ADD_FAILURE() << "a control at " << c->x() << ", " << c->y();
}

TEST_F(LayerMixerOnInstrument, InitializeLayerFromTheChooser)
{
    hold(3);
    openMixer();
    std::deque<int64_t> answers{1, 3}; // "Layer 2", then "Initialize Layer 2"
    std::vector<MenuTree::Node> menus;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        menus.push_back(root);
        const int64_t a = answers.front();
        answers.pop_front();
        return a;
    });
    ASSERT_EQ(editBuffer().LAY_X[1].Layer_Name().substr(0, 7), "Layer 2");
    GEN_StrLayer_Module::PopUpEditPOP(kChannel, 0, 0);
    PopupMenu::setChooser({});
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[1].children.back().caption, "Initialize Layer 2");

    LayerIntClass initial;
    initial.MLbL = Paste_Module_Layer::Initial_Layer();
    const std::string name = initial.Layer_Name();
    ASSERT_NE(name.substr(0, 7), "Layer 2");
    testsupport::pumpUntil([&] { return readProgram(sim().editPrograms[kChannel])->LAY_X[1].Layer_Name() == name; });
    EXPECT_EQ(editBuffer().LAY_X[1].Layer_Name(), name);
    EXPECT_EQ(readProgram(sim().editPrograms[kChannel])->LAY_X[1].Layer_Name(), name);
    // The other layers are as they were.
    EXPECT_EQ(editBuffer().LAY_X[0].Layer_Name().substr(0, 7), "Layer 1");
    EXPECT_EQ(readProgram(sim().editPrograms[kChannel])->LAY_X[2].Layer_Name().substr(0, 7), "Layer 3");
}

// A layer initialised or pasted from the layer edit menus is an edit of the program: the buffer
// is marked edited, so a program chosen next, or a quit, asks first.
class LayerMixerEditMarks : public LayerMixerOnInstrument {
protected:
    // The chooser opened once for each pair of answers (the layer, then the command).
    void editFromTheMixer(std::deque<int64_t> answers)
    {
        hold(3);
        openMixer();
        ASSERT_FALSE(editBuffer().UnsavedEdits);
        const uint64_t count = editBuffer().EditCount;
        PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> {
            if (answers.empty())
                return std::nullopt;
            const int64_t a = answers.front();
            answers.pop_front();
            return a;
        });
        while (!answers.empty()) {
            const std::size_t before = answers.size();
            GEN_StrLayer_Module::PopUpEditPOP(kChannel, 0, 0);
            ASSERT_LT(answers.size(), before);
        }
        PopupMenu::setChooser({});
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_GT(editBuffer().EditCount, count);
    }
};

TEST_F(LayerMixerEditMarks, InitializeLayer) { editFromTheMixer({1, 3}); }

TEST_F(LayerMixerEditMarks, CopyLayerOneThenPasteOntoLayerTwo)
{
    editFromTheMixer({0, 1, 1, 2});
    EXPECT_EQ(editBuffer().LAY_X[1].Layer_Name().substr(0, 7), "Layer 1");
}

// The parameter chooser of the mixer's column labels captions its entries as the caption table
// holds them when it opens, and answers -1 when dismissed or when "Program GLB" is chosen.
TEST_F(LayerMixerOnInstrument, TheParameterChooserTakesTheCaptionTableAsItStandsAndAnswersMinusOneForNoParameter)
{
    hold(3);
    GEN_StrLayer_Module::LoadTLYRLabels();
    auto& labels = GEN_StrLayer_Module::LR_Label;
    const std::string level = labels[76];
    labels[76] = "Level (renamed)";
    std::optional<int64_t> answer;
    std::string ampFirst;
    std::vector<std::string> lfo2;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        ampFirst = root.child("AMP")->children.at(0).caption;
        lfo2.clear();
        for (const auto& c : root.child("LFO 2")->children)
            lfo2.push_back(c.caption);
        return answer;
    });
    EXPECT_EQ(GEN_StrLayer_Module::PopLayParNo(kChannel, 2, 10, 20), -1); // dismissed
    EXPECT_EQ(ampFirst, "Level (renamed)");
    labels[76] = level;
    answer = 76;
    EXPECT_EQ(GEN_StrLayer_Module::PopLayParNo(kChannel, 4, 10, 20), 76);
    EXPECT_EQ(ampFirst, "Level");
    EXPECT_EQ(lfo2.size(), 5u);

    MtnProgClass& program = editBuffer();
    const bool globals = program.GlobalsON;
    program.GlobalsON = true;
    answer = -1; // "Program GLB"
    EXPECT_EQ(GEN_StrLayer_Module::PopLayParNo(kChannel, 0, 10, 20), -1);
    EXPECT_EQ(lfo2, (std::vector<std::string>{"Program GLB"}));
    program.GlobalsON = globals;
    // Only the sixteen channels have an edit buffer.
    EXPECT_THROW(GEN_StrLayer_Module::PopLayParNo(16, 0, 10, 20), platform::OutOfBoundsException);
    EXPECT_THROW(GEN_StrLayer_Module::PopLayParNo(-1, 0, 10, 20), platform::OutOfBoundsException);
    PopupMenu::setChooser({});
}
