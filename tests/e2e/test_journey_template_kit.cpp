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
#include "midi/NRPN_Module.h"
#include "platform/FileDialogs.h"
#include "platform/ByteBuffer.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "files/TemplateFile.h"
#include "platform/Files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

// The editor on the instrument, channel 0 editing the first stored program, knobs linear.
void startOnFirstProgram(testsupport::EditorOnSimulator& editor)
{
    editor.start();
    ASSERT_TRUE(editor.identify());
    D::CUR_CHANNEL = 0;
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_TRUE(D::MtnOBJ->Program[1].OK());
    program.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    ASSERT_GE(program.ProgramLayerNo, 1);
    Win_Manage_Module::Pref_Control[2] = 0; // linear knobs
}

// The kit window shown with an empty design.
TKit& freshKit()
{
    TKit::discard();
    TKit::showKit();
    return TKit::instance();
}

} // namespace

TEST(Journey, AKitControlBoundToALayerParameterDrivesTheEditBufferAndTheInstrument)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_NO_FATAL_FAILURE(startOnFirstProgram(editor));
    auto& sim = editor.sim();
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();

    TKit& kitWindow = freshKit();
    TKitProp& panel = *kitWindow.TKitP();
    testsupport::clickWidget(*panel.addParameterButton());
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(76); });
    testsupport::clickCell(*panel.list(), 0, 2);
    PopupMenu::setChooser({});
    ParameterKIT& knob = *kitWindow.KitC()->ParK(0);
    ASSERT_EQ(knob.content.bindings[0].parameter.toInt(), 76);
    const int64_t low = knob.content.bindings[0].low.toInt(), high = knob.content.bindings[0].high.toInt();

    // The knob stands where Level stands; dragged towards the middle of its range.
    const int64_t start = knob.mValue;
    const int sign = start > 50 ? -1 : 1;
    sim.parameterMessages.clear();
    ctl::press(knob, 29, 40);
    for (int step = 1; step <= 4; ++step)
        ctl::drag(knob, 29 + sign * 5 * step, 40 - sign * 5 * step);
    ctl::release(knob, 29 + sign * 20, 40 - sign * 20);
    ASSERT_NE(knob.mValue, start);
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
    const bool up = before < 50;
    ctl::wheel(loaded, 29, 30, up);
    ASSERT_EQ(loaded.mValue, before + (up ? 1 : -1));
    const int64_t next = kit::bindingValue(0, 100, low, high, loaded.mValue);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return (sim.layerParameters[{0, 0, 11, 0, 1}]) == next; }));
    TKit::discard();
}

// A vertical slider (0..100) bound to the layer's "XPose" (-128..127) stands where XPose stands,
// not at its own 0, and one wheel notch moves XPose by one step of the mapping (at most 3 ST),
// never from the far end of its range; after a knob bound to the same parameter moved it, the
// slider's next notch starts from there.
TEST(Journey, AKitControlShowsItsParameterAndAStepMovesItByTheMappedStep)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_NO_FATAL_FAILURE(startOnFirstProgram(editor));
    auto& sim = editor.sim();
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();
    static constexpr int64_t kXPose = 2;
    const int64_t held = program.LAY_X[0].valueOf(kXPose);
    ASSERT_GE(held, -10);
    ASSERT_LE(held, 10);
    Win_Manage_Module::Pref_Control[0] = 1; // scrolling down raises values

    TKit& kitWindow = freshKit();
    TKitCon& canvas = *kitWindow.KitC();
    TKitProp& panel = *kitWindow.TKitP();
    auto bindXPose = [&](int row) {
        testsupport::clickWidget(*panel.addParameterButton());
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(kXPose); });
        testsupport::clickCell(*panel.list(), row, 2);
        PopupMenu::setChooser({});
    };
    // Control 0 made a vertical slider with the kind list's keys (knob, then one down).
    ParameterKIT& slider = *canvas.ParK(0);
    panel.kindList()->setFocus();
    ctl::key(*panel.kindList(), Qt::Key_Down);
    ASSERT_EQ(slider.CntType, 4);
    bindXPose(0);
    const kit::Binding& binding = slider.content.bindings[0];
    ASSERT_EQ(binding.low.toInt(), -128);
    ASSERT_EQ(binding.high.toInt(), 127);

    // It shows the value that sends XPose as it is.
    const auto sends = [&](int64_t v) { return kit::bindingValue(0, 100, -128, 127, v); };
    const auto distance = [](int64_t a, int64_t b) { return a > b ? a - b : b - a; };
    for (int64_t v = 0; v <= 100; ++v)
        ASSERT_LE(distance(sends(slider.mValue), held), distance(sends(v), held)) << "shown " << slider.mValue;
    slider.grab();
    EXPECT_EQ(slider.ValueLabel, std::to_string(slider.mValue));

    // One notch: one mapped step up, in the edit buffer and the instrument.
    const int64_t shown = slider.mValue;
    ctl::wheel(slider, 29, 50, true);
    ASSERT_EQ(slider.mValue, shown + 1);
    const int64_t stepped = sends(shown + 1);
    EXPECT_GT(stepped, held);
    EXPECT_LE(stepped - held, 3);
    EXPECT_EQ(program.LAY_X[0].valueOf(kXPose), stepped);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return (sim.layerParameters[{0, 0, 10, 0, 1}]) == stepped; }));

    // A knob bound to XPose too, turned ten notches, moves XPose; the slider's next notch moves
    // it on from there.
    testsupport::clickWidget(*panel.addControlButton());
    ParameterKIT& knob = *canvas.ParK(1);
    bindXPose(0);
    ASSERT_EQ(knob.mValue, shown + 1);
    for (int i = 0; i < 10; ++i)
        ctl::wheel(knob, 29, 30, true);
    const int64_t turned = sends(knob.mValue);
    ASSERT_EQ(program.LAY_X[0].valueOf(kXPose), turned);
    ASSERT_GT(turned, stepped + 20);
    ctl::wheel(slider, 29, 50, true);
    const int64_t next = program.LAY_X[0].valueOf(kXPose);
    EXPECT_GT(next, turned);
    EXPECT_LE(next - turned, 3);
    EXPECT_EQ(next, sends(slider.mValue));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return (sim.layerParameters[{0, 0, 10, 0, 1}]) == next; }));
    TKit::discard();
}

// A control added with the panel's button, resized through its place and size fields, moved with
// Shift and Alt, bound to two parameters of the first layer through the chooser and dragged: every
// value goes out for each binding as one parameter message, byte for byte, and the instrument's
// copy and the edit buffer end on the last values; deleted, it drives nothing.
TEST(Journey, AKitControlPlacedAndBoundThroughThePanelSendsEachBindingByteForByte)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_NO_FATAL_FAILURE(startOnFirstProgram(editor));
    auto& sim = editor.sim();
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[0]();

    TKit& kitWindow = freshKit();
    TKitCon& canvas = *kitWindow.KitC();
    TKitProp& panel = *kitWindow.TKitP();
    auto retype = [](QLineEdit& field, const std::string& text) {
        field.setFocus();
        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
        ctl::key(field, Qt::Key_Backspace);
        testsupport::typeText(field, text);
    };

    // Placed in the next cell by the panel's "Add Control", made a knob and resized by the panel.
    testsupport::clickWidget(*panel.addControlButton());
    ASSERT_EQ(canvas.CntCount, 2);
    ParameterKIT& knob = *canvas.ParK(1);
    EXPECT_EQ(knob.pos(), QPoint(100, 0));
    EXPECT_EQ(panel.PIndex, 1);
    panel.kindList()->setCurrentIndex(3);
    retype(*panel.widthField(), "90");
    retype(*panel.heightField(), "110");
    EXPECT_EQ(knob.geometry(), QRect(100, 0, 90, 110));
    // Moved with Shift and Alt held.
    ctl::press(knob, 20, 20, Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier);
    ctl::drag(canvas, 230, 60);
    ctl::release(canvas, 230, 60);
    EXPECT_EQ(knob.geometry(), QRect(210, 40, 90, 110));

    // Two bindings through the chooser: "Level" (76) and the next setting of its block (80).
    for (const int64_t parameter : {int64_t(76), int64_t(80)}) {
        testsupport::clickWidget(*panel.addParameterButton());
        const int row = panel.list()->rowCount() - 1;
        PopupMenu::setChooser([parameter](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(parameter); });
        testsupport::clickCell(*panel.list(), row, 2);
    }
    PopupMenu::setChooser({});
    ASSERT_EQ(knob.content.bindingCount(), 2);
    ASSERT_EQ(knob.content.bindings[1].parameter.toInt(), 80);

    std::vector<int64_t> values;
    knob.ValueChange = [&](int64_t v) { values.push_back(v); };
    NRPN_Module::Reset_NRPNs();
    sim.transport().clearSent();
    sim.parameterMessages.clear();
    ctl::press(knob, 29, 40);
    for (int step = 1; step <= 3; ++step)
        ctl::drag(knob, 29 + 4 * step, 40 - 4 * step);
    ctl::release(knob, 41, 28);
    ASSERT_FALSE(values.empty());

    // Each value: one message per binding on the program's channel, class 2, layer 0, block
    // 11/0, parameters 1 and 2; the first carries the whole address.
    std::vector<int> expected;
    bool first = true;
    std::map<int64_t, int64_t> last;
    for (const int64_t v : values) {
        for (int b = 0; b < 2; ++b) {
            const kit::Binding& binding = knob.content.bindings[std::size_t(b)];
            const int64_t value = kit::bindingValue(knob.Min, knob.Max, binding.low.toInt(), binding.high.toInt(), v);
            if (last.count(b) && last[b] == value)
                continue; // an unchanged value is not sent again
            last[b] = value;
            if (first)
                expected.insert(expected.end(), {0xB0, 110, 2, 0xB0, 111, 0, 0xB0, 112, 11, 0xB0, 113, 0});
            first = false;
            const int coded = int(value + 8192);
            expected.insert(expected.end(), {0xB0, 114, b + 1, 0xB0, 118, coded / 128, 0xB0, 119, coded % 128});
        }
    }
    std::vector<int> sent;
    for (const std::string& m : sim.received())
        if (m.size() == 3 && uint8_t(m[1]) >= 110 && uint8_t(m[1]) <= 119)
            sent.insert(sent.end(), {uint8_t(m[0]), uint8_t(m[1]), uint8_t(m[2])});
    EXPECT_EQ(sent, expected);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }));
    EXPECT_EQ((sim.layerParameters[{0, 0, 11, 0, 1}]), last[0]);
    EXPECT_EQ((sim.layerParameters[{0, 0, 11, 0, 2}]), last[1]);
    EXPECT_EQ(program.LAY_X[0].DAT_L[76], last[0]);
    EXPECT_EQ(program.LAY_X[0].DAT_L[80], last[1]);

    // Saved and loaded, the control keeps its place, size and bindings.
    const std::string path = editor.folders().path("two.mtt");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(path); });
    ASSERT_EQ(canvas.Kit_Save_As(), TKitCon::FileResult::Done);
    canvas.NewProject();
    ASSERT_EQ(canvas.Kit_Load_As(), TKitCon::FileResult::Done);
    platform::setFileDialogHandler({});
    ASSERT_EQ(canvas.CntCount, 2);
    EXPECT_EQ(canvas.ParK(1)->geometry(), QRect(210, 40, 90, 110));
    EXPECT_EQ(canvas.ParK(1)->content.bindingCount(), 2);

    // Deleted through its menu ("Delete " is entry 3): the control that takes its place is
    // control 0's content, and nothing is sent.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(3); });
    ctl::press(*canvas.ParK(1), 20, 20, Qt::RightButton);
    PopupMenu::setChooser({});
    EXPECT_EQ(canvas.CntCount, 1);
    EXPECT_FALSE(canvas.ParK(1)->isVisible());
    sim.transport().clearSent();
    ctl::wheel(*canvas.ParK(0), 20, 20, true);
    for (const std::string& m : sim.received())
        EXPECT_FALSE(m.size() == 3 && uint8_t(m[1]) == 114 && uint8_t(m[2]) == 2) << "the deleted binding";
    TKit::discard();
}

// A template cut short (a copy broken off, a disk that filled) is refused as damaged through the
// kit's own File menu, and the panel on the canvas stays whole: saved again, nothing is lost.
TEST(Journey, ACutTemplateIsRefusedAsDamagedAndThePanelStaysWhole)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    TKit& kitWindow = freshKit();
    TKitCon& canvas = *kitWindow.KitC();
    std::string answer;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<std::string>(answer); });
    auto choose = [&](const char* item, const std::string& path) {
        answer = path;
        testsupport::shownMessages().clear();
        return testsupport::chooseFromMenu(*kitWindow.menuBar(), "FileMenu", item);
    };

    // A panel of 300 controls, loaded and saved by the kit.
    std::vector<TemplateFile::Record> panel(300);
    for (size_t i = 0; i < panel.size(); ++i) {
        panel[i].content.caption = "Knob " + std::to_string(i + 1);
        panel[i].left = int64_t(i % 10) * 100;
        panel[i].top = int64_t(i / 10) * 100;
    }
    ASSERT_TRUE(platform::writeWholeFile(editor.folders().path("made.mtt"), TemplateFile::write(panel)));
    ASSERT_TRUE(choose("FileLoadproject", editor.folders().path("made.mtt")));
    ASSERT_EQ(canvas.CntCount, 300);
    const std::string full = editor.folders().path("full.mtt");
    ASSERT_TRUE(choose("FileSaveProject", full));
    const std::string saved = platform::readWholeFile(full).value_or("");
    ASSERT_NE(saved.find("Knob 300"), std::string::npos);

    for (const double kept : {0.5, 0.9, 0.999}) {
        const std::string cut = editor.folders().path("cut.mtt");
        ASSERT_TRUE(platform::writeWholeFile(cut, saved.substr(0, size_t(double(saved.size()) * kept))));
        ASSERT_TRUE(choose("FileLoadproject", cut)) << kept;
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << kept;
        EXPECT_NE(testsupport::shownMessages()[0].find("damaged"), std::string::npos) << testsupport::shownMessages()[0];
        EXPECT_EQ(canvas.CntCount, 300) << kept;
        EXPECT_EQ(canvas.ParK(299)->content.caption, "Knob 300") << kept;
    }
    const std::string again = editor.folders().path("again.mtt");
    ASSERT_TRUE(choose("FileSaveProject", again));
    EXPECT_TRUE(platform::readWholeFile(again).value_or("") == saved) << "the saved panel lost controls";

    // A one-control template cut short is damaged too, not a template of no controls.
    ASSERT_TRUE(testsupport::chooseFromMenu(*kitWindow.menuBar(), "FileMenu", "FileNewProject"));
    canvas.ParK(0)->content.caption = "Alone";
    const std::string one = editor.folders().path("one.mtt");
    ASSERT_TRUE(choose("FileSaveProject", one));
    const std::string oneText = platform::readWholeFile(one).value_or("");
    ASSERT_GT(oneText.size(), 20u);
    for (const size_t length : {oneText.size() / 2, size_t(9), size_t(5)}) {
        ASSERT_TRUE(platform::writeWholeFile(one, oneText.substr(0, length)));
        ASSERT_TRUE(choose("FileLoadproject", one)) << length;
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << length;
        EXPECT_NE(testsupport::shownMessages()[0].find("damaged"), std::string::npos) << testsupport::shownMessages()[0];
        EXPECT_EQ(testsupport::shownMessages()[0].find("holds no controls"), std::string::npos);
        EXPECT_EQ(canvas.CntCount, 1);
        EXPECT_EQ(canvas.ParK(0)->content.caption, "Alone");
    }
    platform::setFileDialogHandler({});
    TKit::discard();
}
