// The pads control in a host, driven with real mouse, wheel and key events: every kind of it
// sends its setting's pads parameter message byte for byte, and the edit lands in the edit
// buffer's pads block and in the simulated instrument's pads block alike.
#include "controls/ControlHost.h"
#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"
#include "controls/PopupMenu.h"
#include "controls/QvrCont.h"
#include "platform/Exceptions.h"
#include "midi/InstrumentPresence.h"
#include "midi/NRPN_Module.h"
#include "midi/Speech_Module.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "model/ProgramTestMidi.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/HostDriver.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QCursor>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Int = int64_t;
using Strings = std::vector<std::string>;
constexpr int kChannel = 3;

// One pads control as its panel sets it up: place, setting, look.
struct PadRow {
    Int left, top, width, height, backStyle;
    Int index;
    const char* caption;
    Int domainType, min, max, param, group, pad;
    Int kind, valueLabWidth, align;
    bool bevel;
    Int sliderSize;
};

// The pad panel's key and velocity boxes and the common panel's five settings.
PadRow keyBox(Int row, Int pad) { return {10, 32 + 30 * row, 76, 24, 0, row, "Key", 0, -1, 127, 107, 457, pad, 5, 40, 1, false, 100}; }
PadRow velocityBox(Int row, Int pad)
{
    return {94, 32 + 30 * (row - 8), 86, 24, 0, row, "Velocity ", 0, 1, 127, 106, 457, pad, 5, 40, 1, false, 100};
}
PadRow common(Int index)
{
    static const struct {
        const char* caption;
        Int param, min, max, width;
    } rows[] = {{"Pads Control", 103, -1, 2, 84},   {"Pads Channel", 102, -1, 16, 84}, {"Pads Program", 104, 0, 8191, 160},
                {"Velocity Mode", 101, -1, 127, 70}, {"Single Pad Mode", 105, 0, 1, 70}};
    const auto& r = rows[index];
    return {200, 10 + 30 * index, 100 + r.width, 22, 0, index, r.caption, 711, r.min, r.max, r.param, 456, 0,
            0, r.width, 1, true, 100};
}

// The pads control setting as a three-state button with the program-common faces
// (Auto, Main, Sub).
PadRow threeStateButton()
{
    PadRow row = common(0);
    row.domainType = 701;
    row.index = 2;
    row.min = 0;
    row.kind = 11;
    row.width = 34;
    row.height = 11;
    return row;
}

class PadsControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        platform::setYieldEnabled(false);
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        Declaration_Module::CUR_CHANNEL = kChannel;
        NRPN_Module::Reset_NRPNs();
        sim.transport().clearSent();
        // The pads block both sides hold after the program arrived.
        platform::ByteBuffer pads(PadBlock::kMinSize);
        pads.setByte(19, 0);     // pads control: Arp
        pads.setByte(27, 255);   // pads channel: Current
        pads.setByte(57, 60);    // pad 3, key 6: C 4
        pads.setByte(185, 100);  // pad 3, velocity 6
        pads.setByte(287, 255);  // velocity mode: PER NOTE
        // The object store is made as the started editor has it: the pads program names its
        // stored program.
        Declaration_Module::MtnOBJ.create();
        Program_Banks_Module::MtnEDIT[kChannel].create();
        buffer().DAT_PAD = pads;
        sim.padBlocks[kChannel] = pads;
        controls::clearLog();
        PopupMenu::setChooser([this](const MenuTree::Node& menu, int64_t, int64_t) -> std::optional<int64_t> {
            menus.push_back(menu);
            return choice;
        });
        host.resize(600, 300);
        host.setContext(kChannel, 0);
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        controls::padControlHooks() = {};
        controls::QVRACT = nullptr;
        controls::ACT_READY = false;
        Program_Banks_Module::MtnEDIT[kChannel].clear();
        Declaration_Module::MtnOBJ.clear();
        platform::setYieldEnabled(true);
    }

    MtnProgClass& buffer() { return Program_Banks_Module::MtnEDIT[kChannel](); }

    QvrCont& add(const PadRow& r)
    {
        auto c = std::make_unique<QvrCont>();
        c->InitBounds(r.left, r.top, r.width, r.height, true, r.backStyle);
        c->InitParams(r.index, r.caption, r.domainType, r.min, r.max, r.group == 457 ? 0 : 1, 5555, 0, r.param,
                      r.group, r.pad);
        c->InitApear(r.kind, r.valueLabWidth, r.align, r.bevel, true, r.sliderSize);
        c->refreshHost = [this](QvrCont& self) { host.repaintControl(&self); };
        owned.push_back(std::move(c));
        host.addControl(owned.back().get());
        owned.back()->Put_Value();
        return *owned.back();
    }

    // Everything sent since the last call, as hex messages.
    Strings sent()
    {
        Strings out;
        for (const auto& m : sim.transport().sent())
            out.push_back(platform::hexString(m));
        sim.transport().clearSent();
        return out;
    }
    // The tail of a message run: parameter, value high, value low.
    static Strings tail(const Strings& messages, std::size_t n = 3)
    {
        return messages.size() < n ? messages : Strings(messages.end() - static_cast<long>(n), messages.end());
    }
    void expectBothHold(std::size_t offset, int byte)
    {
        EXPECT_EQ(buffer().DAT_PAD.byte(offset), byte) << "edit buffer, byte " << offset;
        EXPECT_EQ(sim.padBlocks[kChannel].byte(offset), byte) << "instrument, byte " << offset;
        EXPECT_TRUE(buffer().DAT_PAD == sim.padBlocks[kChannel]);
    }
    bool logged(const std::string& part) const
    {
        for (const auto& l : controls::loggedLines())
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    programtest::OpenOutput midi;
    testsupport::SimulatedInstrument& sim = midi.sim;
    ControlHost host;
    testsupport::HostDriver drive{host};
    std::vector<std::unique_ptr<QvrCont>> owned;
    std::vector<MenuTree::Node> menus;
    std::optional<int64_t> choice;
};

// A dragged value is held at Max first, then at Min: in a range whose ends are crossed the
// drag always lands on Min.
TEST_F(PadsControl, ADragHoldsTheValueAtMaxThenAtMin)
{
    QvrCont& key = add(keyBox(5, 3));
    key.Min = 62;
    key.Max = 61;
    drive.press(key, 40, 8);
    drive.drag(key, 39, 8);
    EXPECT_EQ(key.mValue, 62);
    drive.release(key, 39, 8);
}

TEST_F(PadsControl, AKeyBoxDraggedSendsEachNewValueAndBothBlocksFollow)
{
    QvrCont& key = add(keyBox(5, 3));
    EXPECT_EQ(key.mValue, 60);
    EXPECT_EQ(key.ValueLabel, "C 4");
    drive.press(key, 40, 8);
    drive.drag(key, 42, 8);
    drive.drag(key, 43, 8);
    drive.release(key, 43, 8);
    // The whole address first, then only what changed; 62 and 63 each as value + 8192.
    EXPECT_EQ(sent(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 03", "B3 72 2A", "B3 76 40", "B3 77 3E",
                               "B3 72 2A", "B3 76 40", "B3 77 3F"}));
    EXPECT_EQ(key.mValue, 63);
    EXPECT_EQ(key.ValueLabel, "D# 4");
    expectBothHold(57, 63);
    // What is later saved or copied from the edit buffer holds the edit.
    const platform::ByteBuffer image = buffer().Render_Obj();
    ASSERT_GE(image.size(), PadBlock::kMinSize);
    EXPECT_EQ(image.byte(image.size() - PadBlock::kMinSize + 57), 63);
}

TEST_F(PadsControl, MinusOneGoesOutAsSixtyThreeAndOneTwentySevenAndIsKeptAs255)
{
    buffer().DAT_PAD.setByte(28, 0);
    sim.padBlocks[kChannel].setByte(28, 0);
    QvrCont& key = add(keyBox(0, 0));
    ASSERT_EQ(key.mValue, 0);
    drive.press(key, 50, 8);
    drive.drag(key, 45, 8); // clamped to -1
    drive.release(key, 45, 8);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 25", "B3 76 3F", "B3 77 7F"}));
    EXPECT_EQ(key.ValueLabel, "None");
    expectBothHold(28, 255);
}

TEST_F(PadsControl, AContextualPressTakesNoGestureSoTheDragThatFollowsChangesNothing)
{
    QvrCont& key = add(keyBox(5, 3));
    drive.click(key, 60, 8); // an ordinary click leaves its press state behind
    drive.press(key, 40, 8, Qt::RightButton);
    drive.drag(key, 55, 8);
    drive.release(key, 55, 8, Qt::RightButton);
    EXPECT_EQ(key.mValue, 60);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PadsControl, FocusSpeaksTheCaptionAndTheValueText)
{
    PadRow row = keyBox(5, 3);
    row.caption = "Key 6";
    QvrCont& key = add(row);
    Speech_Module::SpeechON = true;
    drive.press(key, 40, 8); // the host gives the pressed control the focus
    drive.release(key, 41, 8);
    Speech_Module::SpeechON = false;
    EXPECT_EQ(Speech_Module::SpeakText, "Key 6 C 4");
}

TEST_F(PadsControl, AVelocityTakesTheWheelOneStepPerNotch)
{
    QvrCont& velocity = add(velocityBox(13, 3));
    ASSERT_EQ(velocity.mValue, 100);
    drive.hover(velocity, 60, 8);
    drive.wheel(velocity, 60, 8, -1); // towards the user: "Scroll Down to Increase values"
    EXPECT_EQ(sent(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 03", "B3 72 32", "B3 76 40", "B3 77 65"}));
    expectBothHold(185, 101);
}

// Increase steps by the wheel preference whatever the parameter type.
TEST_F(PadsControl, IncreaseStepsByTheWheelPreferenceWhateverTheParameterType)
{
    QvrCont& velocity = add(velocityBox(13, 3));
    velocity.ParamType = 567;
    velocity.Increase(kChannel, 0, -3);
    EXPECT_EQ(velocity.mValue, 99);
    velocity.Increase(kChannel, 0, 0);
    EXPECT_EQ(velocity.mValue, 99);
    Win_Manage_Module::Pref_Control[0] = -1;
    velocity.Increase(kChannel, 0, -1);
    EXPECT_EQ(velocity.mValue, 100);
    Win_Manage_Module::Pref_Control[0] = 1;
}

// The keys as a host that gives its controls focus hands them on: the arrows step by one, Return
// and Enter do nothing, and every key is taken.
TEST_F(PadsControl, ArrowKeysStepAndReturnDoesNothing)
{
    QvrCont& velocity = add(velocityBox(13, 3));
    ASSERT_FALSE(controls::ACT_READY);
    for (char key : {char(30), char(30), char(28), char(13), char(3)})
        EXPECT_TRUE(velocity.EH_KeyDown(kChannel, 0, std::string(1, key))) << int(key);
    EXPECT_EQ(velocity.mValue, 101);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 32", "B3 76 40", "B3 77 65"}));
    expectBothHold(185, 101);
}

// The pads panels give no control the keys: a pointer moving over a pads control leaves the key
// target as it was, and the arrows typed then pass to the panel.
TEST_F(PadsControl, APointerOverAPadsControlDoesNotMakeItTheKeyTarget)
{
    QvrCont& velocity = add(velocityBox(13, 3));
    drive.hover(velocity, 60, 8);
    EXPECT_EQ(controls::QVRACT, nullptr);
    EXPECT_FALSE(controls::ACT_READY);
    drive.key(Qt::Key_Up);
    drive.key(Qt::Key_Left);
    EXPECT_EQ(velocity.mValue, 100);
    EXPECT_TRUE(sent().empty());
    expectBothHold(185, 100);
}

TEST_F(PadsControl, AValueBoxClickedWithoutMovingAsksForThePopupWhichAppliesTheChoice)
{
    QvrCont& key = add(keyBox(5, 3));
    int asked = 0;
    controls::padControlHooks().valuePopup = [&](QvrCont& c) {
        ++asked;
        c.set_Value(72);
        c.set_Value(500); // outside the range: ignored
    };
    drive.click(key, 50, 8);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 2A", "B3 76 40", "B3 77 48"}));
    expectBothHold(57, 72);
    // The host shows the new text at once.
    EXPECT_EQ(host.backBuffer().pixelColor(10 + 50, 32 + 150 + 8), key.ImageQ.pixelColor(50, 8));
    EXPECT_EQ(key.ValueLabel, "C 5");
}

TEST_F(PadsControl, WithoutAPopupTheValueBoxOffersItsValueMenu)
{
    QvrCont& key = add(keyBox(5, 3));
    choice = 61;
    drive.click(key, 50, 8);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 129u); // None, C -1 .. G 9
    EXPECT_EQ(menus[0].children[0].caption, "None");
    EXPECT_EQ(menus[0].children[61].caption, "C 4");
    EXPECT_EQ(menus[0].children[62].caption, "C# 4");
    expectBothHold(57, 61);
}

// The value menu is shown whatever the range holds, and the chosen item's number is applied.
TEST_F(PadsControl, TheValueMenuIsShownForAnEmptyRangeAndTheChoiceIsApplied)
{
    QvrCont& key = add(keyBox(5, 3));
    key.Min = 5;
    key.Max = 4;
    key.Show_Menu(0, 0);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].children.empty());
    key.Min = -1;
    key.Max = 127;
    menus.clear();
    choice = 0;
    key.Show_Menu(0, 0);
    ASSERT_EQ(menus.size(), 1u);
    expectBothHold(57, 0);
}

TEST_F(PadsControl, ACommonSettingOpensItsValueMenuOnTheValueLabelOnly)
{
    QvrCont& channel = add(common(1));
    EXPECT_EQ(channel.ValueLabel, "Current");
    choice = 16;
    drive.press(channel, 20, 10); // the caption
    EXPECT_TRUE(menus.empty());
    drive.press(channel, static_cast<int>(channel.width) - 10, 10);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].children.size(), 18u);
    EXPECT_EQ(menus[0].children[0].caption, "Current");
    EXPECT_EQ(menus[0].children[17].caption, "Channel 16");
    EXPECT_EQ(sent(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 00", "B3 72 22", "B3 76 40", "B3 77 10"}));
    EXPECT_EQ(channel.ValueLabel, "Channel 16");
    expectBothHold(27, 16);
    // Dismissing the menu changes nothing.
    choice.reset();
    drive.press(channel, static_cast<int>(channel.width) - 10, 10);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PadsControl, ACommonSettingsValueMenuOpensAtTheValueLabel20PixelsBelowTheTop)
{
    QvrCont& channel = add(common(1));
    std::optional<QPoint> at;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t x, int64_t y) -> std::optional<int64_t> {
        at = QPoint(static_cast<int>(x), static_cast<int>(y));
        return std::nullopt;
    });
    const int lx = static_cast<int>(channel.width) - 10, ly = 10;
    drive.press(channel, lx, ly);
    ASSERT_TRUE(at.has_value());
    // The menu opens relative to where the pointer is: its corner lies at the value label's left
    // edge and 20 pixels below the control's top.
    const QPoint pointer = QCursor::pos();
    EXPECT_EQ(at->x() - pointer.x(), static_cast<int>(channel.width - channel.ValueLabWidth) - lx);
    EXPECT_EQ(at->y() - pointer.y(), 20 - ly);
}

TEST_F(PadsControl, ThePadsProgramOpensTheProgramSelectorAndNeverAMenu)
{
    QvrCont& program = add(common(2));
    EXPECT_EQ(program.ValueLabel, "Current Program");
    int64_t askedChannel = -1;
    controls::padControlHooks().programSelector = [&](QvrCont& c, int64_t channel) {
        askedChannel = channel;
        c.set_Value(8191);
    };
    drive.click(program, static_cast<int>(program.width) - 10, 10);
    EXPECT_EQ(askedChannel, kChannel);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(sent(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 00", "B3 72 21", "B3 76 7F", "B3 77 7F"}));
    expectBothHold(22, 0x1F);
    expectBothHold(23, 0xFF);
    EXPECT_EQ(program.ValueLabel.rfind("8191   ", 0), 0u);
}

TEST_F(PadsControl, AnLEDTogglesOnItsLampOnly)
{
    PadRow row = common(4);
    row.kind = 1;
    row.width = 110;
    row.align = 1;
    QvrCont& led = add(row);
    ASSERT_EQ(led.KnLeft, 110 - 19);
    drive.click(led, static_cast<int>(led.KnLeft) - 1, 8); // beside the lamp
    EXPECT_TRUE(sent().empty());
    drive.click(led, static_cast<int>(led.KnLeft) + 10, 8);
    EXPECT_EQ(led.ValueLabel, "ON");
    EXPECT_EQ(sent(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 00", "B3 72 24", "B3 76 40", "B3 77 01"}));
    expectBothHold(291, 1);
    drive.click(led, static_cast<int>(led.KnLeft) + 10, 8);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 24", "B3 76 40", "B3 77 00"}));
    expectBothHold(291, 0);
}

TEST_F(PadsControl, AKnobDraggedUpRaisesTheVelocityMode)
{
    PadRow row = common(3);
    row.kind = 3;
    row.width = 80;
    row.height = 78;
    row.bevel = false;
    row.valueLabWidth = 60;
    row.backStyle = 2;
    QvrCont& knob = add(row);
    ASSERT_EQ(knob.mValue, -1);
    drive.press(knob, 40, 40);
    drive.drag(knob, 40, 35);
    drive.drag(knob, 40, 30);
    drive.release(knob, 40, 30);
    EXPECT_EQ(knob.mValue, 9);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 23", "B3 76 40", "B3 77 09"}));
    expectBothHold(287, 9);
    // The press keeps the value it started from in BackValue (a knob takes no value surface).
    EXPECT_EQ(knob.BackValue, -1);
}

TEST_F(PadsControl, SlidersFollowTheirThumbs)
{
    // A horizontal slider for the velocity of pad 0, row 8, and a vertical one for pad 0, row 9.
    PadRow h = velocityBox(8, 0);
    h.kind = 2;
    h.width = 240;
    h.height = 34;
    h.sliderSize = 150;
    h.bevel = true;
    QvrCont& hs = add(h);
    PadRow v = velocityBox(9, 0);
    v.left = 360;
    v.top = 20;
    v.kind = 4;
    v.width = 60;
    v.height = 200;
    v.bevel = true;
    QvrCont& vs = add(v);
    const int trackY = static_cast<int>(hs.KnTop) + 9;
    drive.press(hs, static_cast<int>(hs.KnLeft) + 18 + 50, trackY);
    drive.drag(hs, static_cast<int>(hs.KnLeft) + 18 + 100, trackY);
    drive.release(hs, static_cast<int>(hs.KnLeft) + 18 + 100, trackY);
    const Int hValue = hs.mValue;
    EXPECT_GT(hValue, 80);
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 2D", "B3 76 40", "B3 77 " + platform::hexString(std::string(1, char(hValue)))}));
    expectBothHold(156, static_cast<int>(hValue));

    drive.press(vs, 30, static_cast<int>(vs.KnTop) + 7 + 20);
    drive.drag(vs, 30, static_cast<int>(vs.KnTop) + 7);
    drive.release(vs, 30, static_cast<int>(vs.KnTop) + 7);
    EXPECT_EQ(vs.mValue, 127); // the top of the track is the maximum
    EXPECT_EQ(tail(sent()), (Strings{"B3 72 2E", "B3 76 40", "B3 77 7F"}));
    expectBothHold(157, 127);
}

TEST_F(PadsControl, AButtonStepsThroughItsFacesAndSendsEachStep)
{
    QvrCont& button = add(threeStateButton());
    ASSERT_EQ(button.mValue, 0);
    const std::string faces[] = {"Main", "Sub", "Auto"};
    const char* lows[] = {"B3 77 01", "B3 77 02", "B3 77 00"};
    for (int i = 0; i < 3; ++i) {
        drive.click(button, 10, 5);
        EXPECT_EQ(button.ValueLabel, faces[i]);
        EXPECT_EQ(tail(sent()), (Strings{"B3 72 20", "B3 76 40", lows[i]}));
        expectBothHold(19, (i + 1) % 3);
    }
    // A press that leaves the button before its release changes nothing.
    drive.press(button, 10, 5);
    drive.release(button, 80, 5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(button.ValueLabel, "Auto");
}

// A slider picture that cannot be read raises before the strip reaches the control's picture.
TEST_F(PadsControl, ASliderPictureThatCannotBeReadRaisesAndLeavesThePicture)
{
    QvrCont slider;
    slider.InitBounds(0, 0, 200, 60, true, 0);
    slider.InitParams(8, "Velocity ", 0, 1, 127, 0, 5555, 0, 106, 457, 0);
    slider.SliderZone = 100;
    const QImage before = slider.ImageQ.copy();
    for (const char* missing : {"slidHP_C.bmp", "slidVP_B.bmp"}) {
        ControlPictures::setMissing(missing, true);
        if (missing[4] == 'H')
            EXPECT_THROW(slider.PaintSlidH_Hesta(), platform::NilObjectException) << missing;
        else
            EXPECT_THROW(slider.PaintSlidV_Hesta(), platform::NilObjectException) << missing;
        ControlPictures::setMissing(missing, false);
        EXPECT_EQ(slider.ImageQ, before) << missing;
    }
}

// A glass without a picture raises before anything is drawn, the caption included.
TEST_F(PadsControl, AGlassWithoutAPictureRaisesAndDrawsNothing)
{
    QvrCont& q = add(keyBox(0, 0));
    q.ImageQ.fill(Qt::transparent);
    const QImage before = q.ImageQ.copy();
    EXPECT_THROW(q.SetParamGlass(QImage()), platform::NilObjectException);
    EXPECT_EQ(q.ImageQ, before);
}

// A button without its picture cannot draw a face: both faces raise and the value text stays.
TEST_F(PadsControl, AButtonWithoutItsPictureRaisesOnItsFaces)
{
    QvrCont button;
    button.InitParams(2, "Pads Control", 701, 0, 2, 1, 5555, 0, 103, 456, 0);
    button.CntType = 11;
    button.ValueLabel = "kept";
    EXPECT_THROW(button.PicUp(), platform::NilObjectException);
    EXPECT_THROW(button.PicDn(), platform::NilObjectException);
    EXPECT_EQ(button.ValueLabel, "kept");
}

// A state without a face stops before the control's picture is looked at: a control without its
// picture draws nothing for it, raises nothing and keeps its value text (every pads-section
// control, domain 711 or 0, is such a state whatever its value).
TEST_F(PadsControl, AStateWithoutAFaceNeedsNoPicture)
{
    const struct {
        Int domainType, index, value;
    } cases[] = {{711, 2, 0}, {0, 2, 1}, {701, 2, 3}, {709, 275, 2}, {701, 999, 0}, {711, 275, 0}};
    for (const auto& c : cases) {
        QvrCont button;
        button.InitParams(c.index, "Pads Control", c.domainType, 0, 2, 1, 5555, 0, 103, 456, 0);
        button.CntType = 11;
        button.mValue = c.value;
        button.ValueLabel = "kept";
        EXPECT_NO_THROW(button.PicUp()) << c.domainType << "/" << c.index << "/" << c.value;
        EXPECT_NO_THROW(button.PicDn()) << c.domainType << "/" << c.index << "/" << c.value;
        EXPECT_EQ(button.ValueLabel, "kept") << c.domainType << "/" << c.index << "/" << c.value;
        EXPECT_TRUE(button.ImageQ.isNull());
    }
}

TEST_F(PadsControl, ValuesTheRangeDoesNotHoldAreNotLoaded)
{
    buffer().DAT_PAD.setByte(57, 129); // -127
    QvrCont& key = add(keyBox(5, 3));
    EXPECT_EQ(key.mValue, 0);
    buffer().DAT_PAD.setByte(57, 128); // 128: above the range
    key.Put_Value();
    EXPECT_EQ(key.mValue, 0);
    buffer().DAT_PAD.setByte(57, 255);
    key.Put_Value();
    EXPECT_EQ(key.mValue, -1);
    EXPECT_EQ(key.ValueLabel, "None");
    EXPECT_TRUE(sent().empty()); // loading sends nothing
}

// Without a pads part from the instrument the edit buffer cannot keep a pads edit, so it is not
// sent either, on line as off line: the control keeps its value and one notice says why, also
// for a run of edits.
TEST_F(PadsControl, WithoutAPadsPartTheEditIsRefusedAndNothingIsSent)
{
    const struct {
        bool offLine;
        const char* said;
    } cases[] = {{false, "have not come from the instrument yet"}, {true, "changing a pads setting needs the instrument"}};
    buffer().DAT_PAD = platform::ByteBuffer();
    QvrCont& velocity = add(velocityBox(13, 3));
    EXPECT_EQ(velocity.mValue, 0); // nothing loaded, nothing read past the empty block
    for (const auto& c : cases) {
        InstrumentPresence::reset();
        if (c.offLine)
            InstrumentPresence::waitTimedOut("a test");
        ASSERT_EQ(InstrumentPresence::offLine(), c.offLine);
        sent();
        testsupport::shownMessages().clear();
        // The arrows as a host that gives focus hands them on: 0 + 1 = 1, the range's bottom.
        velocity.EH_KeyDown(kChannel, 0, std::string(1, char(30)));
        velocity.EH_KeyDown(kChannel, 0, std::string(1, char(30)));
        drive.press(velocity, 40, 8);
        drive.drag(velocity, 45, 8);
        drive.release(velocity, 45, 8);
        EXPECT_TRUE(sent().empty()) << c.offLine;
        EXPECT_EQ(velocity.mValue, 0) << c.offLine;
        EXPECT_EQ(buffer().DAT_PAD.size(), 0u) << c.offLine;
        EXPECT_EQ(sim.padBlocks[kChannel].byte(185), 100) << c.offLine;
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << c.offLine;
        EXPECT_NE(testsupport::shownMessages()[0].find(c.said), std::string::npos) << testsupport::shownMessages()[0];
    }
    InstrumentPresence::reset();
    // No edit buffer at all: the load changes nothing.
    velocity.mValue = 1;
    Program_Banks_Module::MtnEDIT[kChannel].clear();
    velocity.Put_Value();
    EXPECT_EQ(velocity.mValue, 1);
}

TEST_F(PadsControl, OutsideThePadsGroupsNoTextNoMessageAndAnEmptyMenuItemPerValue)
{
    PadRow row = keyBox(5, 3);
    row.group = 12;
    QvrCont& stray = add(row);
    EXPECT_EQ(stray.getLabel(60), "");
    // Its value menu still offers every value of its range, each as an empty item.
    stray.Show_Menu(0, 0);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus.back().children.size(), std::size_t(stray.Max - stray.Min + 1));
    for (std::size_t k = 0; k < menus.back().children.size(); ++k) {
        EXPECT_EQ(menus.back().children[k].caption, "") << k;
        EXPECT_EQ(menus.back().children[k].tag.value_or(-999), stray.Min + int64_t(k)) << k;
    }
    PadRow noSetting = keyBox(6, 3);
    noSetting.param = 99;
    QvrCont& none = add(noSetting);
    none.set_Value(5);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(logged("no pads parameter message"));
}

TEST_F(PadsControl, SurfaceNumbersAndFaceValuesOutsideTheirTablesDrawNothingAndBreakNothing)
{
    // A vertical slider without a bevel puts value surface BackValue under its text: an empty
    // entry and a number past the table fail the text's drawing, which the host drops and logs.
    PadRow v = velocityBox(9, 0);
    v.kind = 4;
    v.width = 60;
    v.height = 200;
    QvrCont& slider = add(v);
    for (Int surface : {Int(5), Int(60), Int(-1)}) {
        slider.BackValue = surface;
        const int dropped = platform::droppedFailureCount();
        host.repaintControl(&slider);
        EXPECT_EQ(platform::droppedFailureCount(), dropped + 1) << surface;
    }
    // A button holding a value its face table has no word for keeps its last word.
    QvrCont& button = add(threeStateButton());
    button.ValueLabel = "Auto";
    button.SetValue(-1);
    button.mValue = 7;
    host.repaintControl(&button);
    EXPECT_EQ(button.ValueLabel, "Auto");
}

} // namespace

// The vertical slider's scale draws its third mark as an oval (its ends fade) and the other short
// marks as bars; a knob on brushed metal stands on the metal of its box's own place in the
// picture (KnLeft, 14), wherever the control sits in its panel.
TEST_F(PadsControl, TheScalesThirdMarkIsAnOvalAndTheKnobsMetalIsItsBoxsOwnPlace)
{
    PadRow v = velocityBox(9, 0);
    v.left = 360;
    v.top = 20;
    v.kind = 4;
    v.width = 60;
    v.height = 170; // SliderZone 130: the marks 13.5 apart, the third on a whole row
    v.bevel = true;
    v.min = 0; // the stored velocity 0 loads, and loading it draws the slider
    QvrCont& vs = add(v);
    ASSERT_EQ(vs.SliderZone, 130);
    const int x = static_cast<int>(vs.KnLeft) + 39;
    const int top = static_cast<int>(vs.KnTop);
    const QColor tick(0xBF, 0xBF, 0xBF);
    const int third = top + 35, seventh = top + 91; // KnTop + 7 + 2s + 1 and + 6s + 3: whole rows
    // How bright a pixel of the picture shows on a black page.
    const auto shown = [&](int px, int py) {
        const QRgb c = vs.ImageQ.pixel(px, py);
        return qGray(c) * qAlpha(c) / 255;
    };
    EXPECT_GT(shown(x + 6, third), 0xBF - 12) << "the oval's middle is the mark's colour";
    EXPECT_LT(shown(x, third), 0xBF - 30) << "the oval's left end fades";
    EXPECT_EQ(vs.ImageQ.pixelColor(x, seventh), tick) << "the seventh mark is a bar";
    EXPECT_EQ(vs.ImageQ.pixelColor(x + 6, seventh), tick); // (the picture ends 9 pixels into the marks)

    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    for (Int left : {0, 233}) {
        PadRow k = velocityBox(10, 0);
        k.left = left;
        k.top = 100;
        k.kind = 3;
        k.width = 80;
        k.height = 80;
        k.backStyle = 2;
        QvrCont& knob = add(k);
        const int x0 = static_cast<int>(knob.KnLeft);
        for (QPoint at : {QPoint(x0 + 49, 14), QPoint(x0 + 2, 60), QPoint(x0 + 49, 60)})
            EXPECT_EQ(knob.ImageQ.pixel(at), metal.pixel(at)) << left << " " << at.x() << "," << at.y();
    }
}

// The look preset places the working element, the value field and the caption from the kind,
// the control's width, the value field's width and the caption's length in bytes.
TEST_F(PadsControl, TheLookPresetPlacesFieldAndCaptionByKindWidthAndCaptionBytes)
{
    struct Case {
        Int kind, width, valueLabWidth, align;
        bool bevel;
        const char* caption;
        Int knLeft, knTop, capLeft;
        int fieldWidth, fieldHeight;
    };
    const Case cases[] = {
        {5, 76, 40, 1, false, "Key 1", 36, 0, 24, 40, 14},                   // (76 - 27.5) div 2
        {0, 170, 120, 1, true, "Pads Channel", 0, 0, 52, 120, 18},          // (170 - 66) div 2
        {0, 120, 70, 1, true, "", 0, 0, 60, 70, 18},                        // W div 2
        {0, 10, 40, 1, true, "abc", 0, 0, -3, 40, 18},                      // trunc(-6.5) div 2
        {0, 120, 70, 1, true, "\xC3\xA9t\xC3\xA9", 0, 0, (120 - 27) / 2, 70, 18}, // 5 bytes
        {1, 40, 0, 0, false, "On", 20, 15, 24, 0, 0},                       // trunc(29.5 - 5)
    };
    for (const Case& c : cases) {
        PadRow r = velocityBox(8, 0);
        r.kind = c.kind;
        r.width = c.width;
        r.height = 24;
        r.valueLabWidth = c.valueLabWidth;
        r.align = c.align;
        r.bevel = c.bevel;
        r.caption = c.caption;
        r.min = 0;
        r.max = 1;
        const QvrCont& q = add(r);
        const std::string what = "kind " + std::to_string(c.kind) + " \"" + c.caption + "\"";
        EXPECT_EQ(q.KnLeft, c.knLeft) << what;
        EXPECT_EQ(q.KnTop, c.knTop) << what;
        EXPECT_EQ(q.CapLeft, c.capLeft) << what;
        EXPECT_EQ(q.LayParCntColor, 0xE8E8E8u) << what;
        EXPECT_EQ(q.LayParCaptionColor, 0xCBCBCBu) << what;
        EXPECT_EQ(q.LayParCntFontSize, 10) << what; // MACX is set
        if (c.fieldWidth > 0) {
            EXPECT_EQ(q.LabP.size(), QSize(c.fieldWidth, c.fieldHeight)) << what;
        }
    }
    // A value box without bevel has a black field.
    const QvrCont& box = add(keyBox(0, 0));
    EXPECT_EQ(box.LabP.pixelColor(20, 7), QColor(0, 0, 0));

    // Without its picture a control takes the colours and text size, and the layout raises.
    QvrCont bare;
    bare.InitParams(0, "Key 1", 0, -1, 127, 0, 5555, 0, 107, 457, 0);
    bare.KnLeft = 7;
    EXPECT_THROW(bare.InitApear(5, 40, 1, false, true, 100), platform::NilObjectException);
    EXPECT_EQ(bare.LayParCaptionColor, 0xCBCBCBu);
    EXPECT_EQ(bare.KnLeft, 7);
    // A horizontal slider without bevel on a surface number that has none raises, places unset.
    QvrCont slider;
    slider.InitBounds(0, 0, 200, 24, true, 0);
    slider.InitParams(0, "Key 1", 0, 0, 127, 0, 5555, 0, 107, 457, 0);
    slider.BackValue = 9999;
    slider.KnLeft = 7;
    EXPECT_THROW(slider.InitApear(2, 40, 0, false, true, 100), platform::OutOfBoundsException);
    EXPECT_EQ(slider.KnLeft, 7);
}

// The host's picture of a pads control repaints only the control's value look: a slider's body
// and a button's face stay as the value change drew them, a drawbar is left as it is, while a
// panel's, value box's and slider's value text and a knob's face are drawn again.
TEST_F(PadsControl, ThePicturesRepaintDrawsTheValueLookOfTheKindOnly)
{
    const QColor marker(255, 0, 255);
    struct Case {
        Int kind;
        bool bodyKept, textDrawn;
    };
    const Case cases[] = {
        {0, true, true}, {2, true, true}, {3, false, true}, {4, true, true},
        {5, true, true}, {11, true, false}, {77, true, false},
    };
    for (const Case& c : cases) {
        PadRow r = velocityBox(8, 0);
        r.kind = c.kind;
        r.width = 120;
        r.height = 120;
        r.bevel = true;
        r.sliderSize = 80;
        QvrCont& q = add(r);
        q.ImageQ.fill(marker);
        const QImage& shown = q.f_ImageX(kChannel, 0);
        const std::string what = "kind " + std::to_string(c.kind);
        // A body point: inside a slider's track, a knob's box, the upper corner of the others.
        QPoint body(1, 1);
        if (c.kind == 2)
            body = QPoint(int(q.KnLeft) + 10, int(q.KnTop) + 9);
        else if (c.kind == 3)
            body = QPoint(int(q.KnLeft) + 25, 40);
        else if (c.kind == 4)
            body = QPoint(int(q.KnLeft) + 18, int(q.KnTop) + 30);
        EXPECT_EQ(shown.pixelColor(body) == marker, c.bodyKept) << what;
        bool changed = false;
        for (int y = 0; y < shown.height() && !changed; ++y)
            for (int x = 0; x < shown.width() && !changed; ++x)
                changed = shown.pixelColor(x, y) != marker;
        EXPECT_EQ(changed, c.textDrawn || !c.bodyKept) << what;
    }
}

// A new value shown by SetValue draws the value look of the kind: a value box its text, a
// drawbar (no face of its own here) nothing at all.
TEST_F(PadsControl, ShowingANewValueDrawsTheValueTextOfEveryKindButTheDrawbar)
{
    const QColor marker(255, 0, 255);
    const struct {
        Int kind;
        bool drawn;
    } cases[] = {{5, true}, {0, true}, {77, false}};
    for (const auto& c : cases) {
        PadRow r = velocityBox(8, 0);
        r.kind = c.kind;
        r.width = 120;
        r.height = 120;
        r.bevel = true;
        QvrCont& q = add(r);
        q.ImageQ.fill(marker);
        q.SetValue(q.mValue == 90 ? 91 : 90);
        bool changed = false;
        for (int y = 0; y < q.ImageQ.height() && !changed; ++y)
            for (int x = 0; x < q.ImageQ.width() && !changed; ++x)
                changed = q.ImageQ.pixelColor(x, y) != marker;
        EXPECT_EQ(changed, c.drawn) << "kind " << c.kind;
    }
}

// A value box with its field under the caption line draws its caption from CapLeft.
TEST_F(PadsControl, AValueBoxUnderItsCaptionLineDrawsTheCaptionFromCapLeft)
{
    PadRow r = keyBox(0, 0);
    r.align = 0;
    r.caption = "MMMM";
    QvrCont& q = add(r);
    q.ImageQ.fill(Qt::transparent);
    q.CapLeft = 3;
    q.SetCaption("MMMM");
    int left = -1;
    for (int x = 0; x < q.ImageQ.width() && left < 0; ++x)
        for (int y = 0; y <= 9; ++y)
            if (qAlpha(q.ImageQ.pixel(x, y)) > 0) {
                left = x;
                break;
            }
    EXPECT_GE(left, 3);
    EXPECT_LE(left, 5); // the first glyph's own side bearing
    // Without its picture the caption is taken and the drawing raises, as for every other kind.
    const QImage kept = q.ImageQ;
    q.ImageQ = QImage();
    EXPECT_THROW(q.SetCaption("WW"), platform::NilObjectException);
    EXPECT_EQ(q.caption, "WW");
    q.ImageQ = kept;
}
