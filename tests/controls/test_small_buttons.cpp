// Channel, layer selector and algorithm input/output buttons.
#include "ControlEvents.h"
#include "model/Declaration_Module.h"
#include "midi/Speech_Module.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonInOutClass.h"
#include "controls/LayButtonClass.h"
#include "controls/ListButtonFace.h"
#include "model/MtnClass.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Builds a 64-byte program image with the name at the start and NULs after it; a name longer than
// 64 bytes would be cut.
platform::ByteBuffer programImage(const std::string& name)
{
    std::string bytes = name;
    bytes.resize(64, '\0');
    return platform::ByteBuffer::fromString(bytes);
}

TEST(ListButtonFace, CaptionOffsetRule)
{
    // With no text the offset is half the width: 237 / 2 gives 118.
    EXPECT_EQ(ListButtonFace::captionLeft(237, "", false), 118);
    // The expected offsets fit 5.5 pixels per byte: 31 bytes take 170.5, and (237 - 170.5) / 2 =
    // 33.25 gives 33.
    EXPECT_EQ(ListButtonFace::captionLeft(237, std::string(31, 'x'), false), 33);
    // A caption wider than the button starts left of it: (237 - 280.5) / 2 = -21.75, cut toward
    // zero to -21 rather than floored to -22.
    EXPECT_EQ(ListButtonFace::captionLeft(237, std::string(51, 'x'), false), -21);
    // With the flag set, the offset is a fixed 6 whatever the text.
    EXPECT_EQ(ListButtonFace::captionLeft(237, "anything", true), 6);
    // Bytes are counted, not characters.
    EXPECT_EQ(ListButtonFace::captionLeft(100, "\xC3\xA4\xC3\xA4", false), (100 - 22) / 2);
}

// The buttons read module-wide state, so each test starts from a fresh store with slot 12 named
// and channel 0 current. Only the store is cleared afterwards; the channel and program numbers
// stay set.
struct ChannelButton : ::testing::Test {
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Declaration_Module::MtnOBJ->Program[12].DATA = programImage("Grand Piano");
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg.fill(0);
        Declaration_Module::CUR_Prg[0] = 12;
        Declaration_Module::CUR_Prg[3] = 9000; // not a store slot
    }
    void TearDown() override { Declaration_Module::MtnOBJ.clear(); }
};

TEST_F(ChannelButton, OpenCaptionsFromTheCurrentProgramAndMarksTheCurrentChannel)
{
    ButtonChanClass b;
    b.Index = 0;
    b.Open();
    // The channel shows as Index + 1 in two digits, and the name's NUL padding must not reach the
    // caption.
    EXPECT_EQ(b.Caption(), "01:   12   Grand Piano");
    EXPECT_TRUE(b.Bold);
    EXPECT_EQ(b.CapLeft, 6);
    ButtonChanClass other;
    other.Index = 3;
    other.Open();
    EXPECT_EQ(other.Caption(), "04:   9000   "); // out of the store: number only, no lookup
    EXPECT_FALSE(other.Bold);
}

TEST_F(ChannelButton, OpenWithAnIndexWithoutACurrentProgramFails)
{
    ButtonChanClass b;
    b.Index = 17;
    EXPECT_THROW(b.Open(), platform::OutOfBoundsException);
    // The failed lookup leaves no half-built caption behind.
    EXPECT_TRUE(b.Caption().empty());
}

TEST_F(ChannelButton, PressCycleAndKeysLeaveTheKeyToTheWindow)
{
    ButtonChanClass b;
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    EXPECT_TRUE(ctl::press(b, 5, 5));
    EXPECT_TRUE(b.mDown);
    // The far edges count as inside, so x = 237 clicks while x = 238 below does not.
    ctl::release(b, 237, 20);
    EXPECT_EQ(clicks, 1);
    ctl::press(b, 5, 5);
    ctl::release(b, 238, 5);
    EXPECT_EQ(clicks, 1);
    // Return raises Click, yet the key is reported as not taken.
    EXPECT_FALSE(ctl::key(b, Qt::Key_Return, "\r"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ChannelButton, BoldShowsThePressedFaceAtRest)
{
    ButtonChanClass b;
    b.RC = 31;
    b.GC = 31;
    // Blue differs from red and green so that swapped channels would show: the bottom edge is 31 +
    // 96 = 127 and 40 + 96 = 136.
    b.BC = 40;
    b.Bold = true;
    QImage shot = ctl::shot(b);
    EXPECT_EQ(shot.pixelColor(100, 0), QColor(0, 0, 0));  // dark top edge, clamped below 0
    EXPECT_EQ(shot.pixelColor(100, 19), QColor(127, 127, 136)); // light bottom edge base + 96
    b.Bold = false;
    shot = ctl::shot(b);
    EXPECT_EQ(shot.pixelColor(100, 19), QColor(39, 39, 39)); // outline of the released face
}

TEST(LayerButton, HostKeepsTheRadioGroupAndFocusSpeaksPrefixAndCaption)
{
    LayButtonClass b;
    b.setCaption("1  Strings");
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    ctl::click(b, 10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.mValue); // the button never turns itself on
    b.SetValue(true);
    QImage on = ctl::shot(b);
    // The base here is (11, 24, 38); the released edge below adds 96 to the same base, giving
    // (107, 120, 134).
    EXPECT_EQ(on.pixelColor(50, 5), QColor(23, 36, 50)); // pressed face base + 12
    b.SetValue(false);
    QImage off = ctl::shot(b);
    EXPECT_EQ(off.pixelColor(50, 0), QColor(107, 120, 134)); // top edge base + 96
    b.iTalk = "Zone";
    b.InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, "Zone 1  Strings");
    b.iTalk.clear();
    b.InFocus();
    // The separating space stays even when the prefix is empty.
    EXPECT_EQ(Speech_Module::SpeakText, " 1  Strings");
}

TEST(InOutButton, ClickFlipsAndReports)
{
    ButtonInOutClass b;
    std::vector<long long> seen;
    b.ChangeValue = [&](long long v) { seen.push_back(v); };
    ctl::click(b, 5, 5);
    ctl::click(b, 17, 12); // the right and bottom edges count as inside
    b.SetValue(7);         // no event, shows nothing
    EXPECT_EQ(ctl::shot(b).pixelColor(8, 6).alpha(), 0);
    ctl::click(b, 5, 5);
    // The clicks go 0 to 1, 1 to 0, then 7 to 0: any nonzero value flips to 0, and SetValue adds
    // no entry.
    EXPECT_EQ(seen, (std::vector<long long>{1, 0, 0}));
    ctl::press(b, 5, 5);
    // x = 18 is one past the last column that counts, so the value neither flips nor is reported.
    ctl::release(b, 18, 5);
    EXPECT_EQ(b.Value, 0);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(InOutButton, PicturesFollowValueModeAndPress)
{
    ButtonInOutClass b;
    b.SetValue(0);
    QImage up = ctl::shot(b);
    EXPECT_EQ(up.pixelColor(1, 1).alpha(), 255);
    // Setting the flag directly shows the pressed picture without a mouse event, so the value
    // stays 0 and only the press differs.
    b.mDown = true;
    QImage dn = ctl::shot(b);
    EXPECT_NE(up.pixelColor(2, 2), dn.pixelColor(2, 2));
    ButtonInOutClass mode;
    // The widget is widened first so that the pixel probed at x = 55 lies within it.
    mode.resize(60, 12);
    mode.OutMod = true;
    mode.SetValue(1);
    EXPECT_EQ(ctl::shot(mode).pixelColor(55, 6).alpha(), 255); // the 60-pixel mode picture
}

} // namespace
