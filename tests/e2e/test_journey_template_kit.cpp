// Building a panel on the whole editor: a kit control bound to the first layer's "Level" through
// the property panel's chooser, dragged with the mouse, sends each value through the program
// editor's layer control, so the channel's edit buffer and the instrument's copy agree; saved,
// a new project, loaded again, it drives the instrument as before.
#include "controls/ControlEvents.h"
#include "controls/ParameterKIT.h"
#include "controls/PopupMenu.h"
#include "editors/kit/TKit.h"
#include "editors/kit/TKitCon.h"
#include "editors/kit/TKitProp.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(Journey, AKitControlBoundToALayerParameterDrivesTheEditBufferAndTheInstrument)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    D::CUR_CHANNEL = 0;
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_TRUE(D::MtnOBJ->Program[1].OK());
    program.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    ASSERT_GE(program.ProgramLayerNo, 1);
    Win_Manage_Module::Pref_Control[2] = 0; // linear knobs

    TKit::discard();
    TKit::showKit();
    TKit& kitWindow = TKit::instance();
    TKitProp& panel = *kitWindow.TKitP();
    testsupport::clickWidget(*panel.addParameterButton());
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(76); });
    testsupport::clickCell(*panel.list(), 0, 2);
    PopupMenu::setChooser({});
    ParameterKIT& knob = *kitWindow.KitC()->ParK(0);
    ASSERT_EQ(knob.content.bindings[0].parameter.toInt(), 76);
    const int64_t low = knob.content.bindings[0].low.toInt(), high = knob.content.bindings[0].high.toInt();

    sim.parameterMessages.clear();
    ctl::press(knob, 29, 40);
    for (int step = 1; step <= 4; ++step)
        ctl::drag(knob, 29 + 5 * step, 40 - 5 * step);
    ctl::release(knob, 49, 20);
    ASSERT_GT(knob.mValue, 0);
    const int64_t expected = kit::bindingValue(0, 100, low, high, knob.mValue);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return (sim.layerParameters[{0, 0, 11, 0, 1}]) == expected; }));
    EXPECT_EQ(program.LAY_X[0].DAT_L[76], expected);
    ASSERT_FALSE(sim.parameterMessages.empty());
    for (const auto& m : sim.parameterMessages) {
        EXPECT_EQ(m.channel, 0);
        EXPECT_GE(m.value, low);
        EXPECT_LE(m.value, high);
    }

    // Saved and loaded again, the panel drives the instrument the same way.
    const std::string path = editor.folders().path("level.mtt");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
    ASSERT_EQ(kitWindow.KitC()->Kit_Save_As(), TKitCon::FileResult::Done);
    kitWindow.KitC()->NewProject();
    ASSERT_EQ(kitWindow.KitC()->Kit_Load_As(), TKitCon::FileResult::Done);
    platform::setFileDialogHandler({});
    ParameterKIT& loaded = *kitWindow.KitC()->ParK(0);
    ASSERT_EQ(loaded.content.bindingCount(), 1);
    Win_Manage_Module::Pref_Control[0] = 1; // scrolling down raises values
    const int64_t before = loaded.mValue;
    ctl::wheel(loaded, 29, 30, true);
    ASSERT_EQ(loaded.mValue, before + 1);
    const int64_t next = kit::bindingValue(0, 100, low, high, loaded.mValue);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return (sim.layerParameters[{0, 0, 11, 0, 1}]) == next; }));
    TKit::discard();
}
