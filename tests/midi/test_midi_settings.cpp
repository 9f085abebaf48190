// The MIDI settings file "tmtnmed.ini": 24 lines of port choices and switches.
#include "midi/MIDI_Module.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"

#include <limits>
#include <gtest/gtest.h>

#include <random>

using namespace MIDI_Module;

namespace {

// Every test gets its own fixture object, so the temporary folders exist before SetUp puts the
// MIDI globals back to their reset values. The tests then work on the settings file in those
// folders, either writing it raw and reading it with ReadWriteMIDI, or setting globals, saving and
// looking at the lines.
class MidiSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    // A file that can't be read comes back as an empty list, so a size or content check fails
    // instead of an empty optional being dereferenced.
    std::vector<std::string> written()
    {
        auto lines = platform::readTextLines(midiSettingsPath());
        return lines ? *lines : std::vector<std::string>{};
    }
    // The ASSERT returns from this helper only; after a failed write the calling test still runs
    // on.
    void writeFile(const std::vector<std::string>& lines)
    {
        ASSERT_TRUE(platform::writeTextLines(midiSettingsPath(), lines));
    }
    testsupport::TempFolders folders;
};

// Pointers to the 18 switches that follow the six port lines, so a test can set and compare them
// by index.
bool* const kAllSwitches[] = {&MI_ClockOn,  &MI_Update,  &VF_SysexOn,  &VF_CCOn,    &VF_ClockOn,   &VF_NoteOn,
                              &VF_PRGOn,    &VFO_CCOn,   &VFO_ClockOn, &VFO_NoteOn, &VFO_SysexOn,  &MC_CCOn,
                              &MC_PrgOn,    &MC_ClockOn, &MC_NoteOn,   &MC_SysexOn, &VFO_MIDIINOn, &VF_Update};

} // namespace

TEST_F(MidiSettingsTest, TheFileLivesBesideTheApplication)
{
    EXPECT_EQ(midiSettingsPath(), folders.path("tmtnmed.ini"));
}

TEST_F(MidiSettingsTest, AFirstRunWithoutFileWritesTwentyFourLines)
{
    ReadWriteMIDI("R"); // no file: nothing changes
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_FALSE(MI_Update);
    ASSERT_TRUE(ReadWriteMIDI("w"));
    // Three port numbers come first, then three names. The orders differ: the numbers go in, out,
    // keyboard, while the names go in, keyboard, out. With the 18 switches this makes 6 + 18 = 24
    // lines.
    std::vector<std::string> expected = {"0", "0", "0", "", "", ""};
    expected.insert(expected.end(), 18, "off");
    EXPECT_EQ(written(), expected);
}

TEST_F(MidiSettingsTest, WritingAndReadingBackGivesTheSameValues)
{
    MIDI_IN_NUMBER = 3;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 12;
    MIDI_IN_STRING = "Talmero Belmar:Port 1 20:0";
    // A two-byte UTF-8 character and a control byte have to come back byte for byte.
    MIDI_KBD_STRING = "Keys \xC3\xA9 \x01";
    MIDI_OUT_STRING = "";
    // Every other switch on, so a shifted line would show.
    for (std::size_t i = 0; i < std::size(kAllSwitches); ++i)
        *kAllSwitches[i] = (i % 2 == 0);
    // The loop left this one off, as its index 15 is odd, so this has to come after the loop.
    MC_SysexOn = true;
    // Copies of the values, because resetState() changes the switches behind the pointers.
    std::vector<bool> before;
    for (bool* s : kAllSwitches)
        before.push_back(*s);
    ASSERT_TRUE(ReadWriteMIDI("W"));
    EXPECT_EQ(written().size(), 24u);

    // Without this a read that did nothing would pass.
    resetState();
    ReadWriteMIDI("r");
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 12);
    EXPECT_EQ(MIDI_IN_STRING, "Talmero Belmar:Port 1 20:0");
    EXPECT_EQ(MIDI_KBD_STRING, "Keys \xC3\xA9 \x01");
    EXPECT_EQ(MIDI_OUT_STRING, "");
    for (std::size_t i = 0; i < std::size(kAllSwitches); ++i)
        EXPECT_EQ(*kAllSwitches[i], before[i]) << "switch " << i;
}

TEST_F(MidiSettingsTest, AnEmptyFileGivesTheDefaultsOfEveryLine)
{
    MIDI_IN_NUMBER = 5;
    MIDI_IN_STRING = "old";
    MI_ClockOn = true;
    VF_CCOn = true;
    // An empty file is not the same as no file: here each checked value takes its line's default,
    // so MI_Update goes on, while a missing file leaves it alone.
    writeFile({});
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_IN_STRING, "");
    EXPECT_TRUE(MI_Update);
    EXPECT_FALSE(VF_CCOn);
    EXPECT_TRUE(MI_ClockOn); // its line can only turn it on
}

TEST_F(MidiSettingsTest, LinesAreReadAsTheTableSays)
{
    struct Case {
        std::string line0;
        int64_t number;
    };
    // Reading stops at the first character that doesn't fit, so "12x" gives 12 and "abc" gives 0.
    // Fractions are cut toward zero, and a number too large for 64 bits stops at the maximum.
    const Case numbers[] = {{"-1", -1}, {"2.9", 2}, {"abc", 0}, {"  7", 7}, {"12x", 12}, {"99999999999999", 99999999999999},
                            {"123456789012345678901234567890", std::numeric_limits<int64_t>::max()},
                            {"-0.5", 0}, {"", 0}};
    for (const auto& c : numbers) {
        writeFile({c.line0});
        ReadWriteMIDI("R");
        EXPECT_EQ(MIDI_IN_NUMBER, c.number) << c.line0;
    }
    struct SwitchCase {
        std::string line7, line8;
        bool update, sysex;
    };
    const SwitchCase switches[] = {{"OFF", "ON", false, true}, {"no", "yes", true, false}, {"Off", "On", false, true},
                                   {"on", "off", true, false}};
    for (const auto& c : switches) {
        writeFile({"0", "0", "0", "", "", "", "", c.line7, c.line8});
        ReadWriteMIDI("R");
        EXPECT_EQ(MI_Update, c.update) << c.line7;
        EXPECT_EQ(VF_SysexOn, c.sysex) << c.line8;
    }
}

TEST_F(MidiSettingsTest, ATruncatedFileKeepsTheDefaultsOfTheMissingLines)
{
    writeFile({"4", "5", "6", "In"});
    // Set beforehand, so the false below must come from the missing line's default.
    MC_SysexOn = true;
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 4);
    EXPECT_EQ(MIDI_OUT_NUMBER, 5);
    EXPECT_EQ(MIDI_KBD_NUMBER, 6);
    EXPECT_EQ(MIDI_IN_STRING, "In");
    EXPECT_EQ(MIDI_KBD_STRING, "");
    EXPECT_TRUE(MI_Update);
    EXPECT_FALSE(MC_SysexOn);
}

TEST_F(MidiSettingsTest, LinesAfterTheTwentyFourthAreIgnoredAndDropped)
{
    std::vector<std::string> lines(30, "on");
    lines[0] = lines[1] = lines[2] = "1";
    lines[3] = lines[4] = lines[5] = "name";
    writeFile(lines);
    ReadWriteMIDI("R");
    EXPECT_TRUE(VF_Update);
    ASSERT_TRUE(ReadWriteMIDI("W"));
    EXPECT_EQ(written().size(), 24u);
}

TEST_F(MidiSettingsTest, GarbageNeverCrashesAndLongNamesAreTakenWhole)
{
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        std::string junk(size_t(rng() % 4000), '\0');
        for (char& c : junk)
            c = char(rng() % 256);
        ASSERT_TRUE(platform::writeWholeFile(midiSettingsPath(), junk));
        ReadWriteMIDI("R");
        EXPECT_LE(MIDI_IN_STRING.size(), junk.size());
    }
    writeFile({"0", "0", "0", std::string(100000, 'x')});
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_STRING, std::string(100000, 'x'));
}

TEST_F(MidiSettingsTest, ANameWithALineEndStaysOnItsLine)
{
    // Written raw, the line end would make 25 lines and shift every switch down by one; a space
    // takes its place.
    MIDI_OUT_STRING = "two\nlines";
    ASSERT_TRUE(ReadWriteMIDI("W"));
    auto lines = written();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[5], "two lines");
}

TEST_F(MidiSettingsTest, AnUnwritableFolderKeepsTheOldFileAndOtherModesDoNothing)
{
    MIDI_IN_STRING = "kept";
    ASSERT_TRUE(ReadWriteMIDI("W"));
    platform::setApplicationFolderOverride(folders.app() + "/missing/deeper");
    MIDI_IN_STRING = "new";
    EXPECT_FALSE(ReadWriteMIDI("W"));
    // The folder has to be put back before written(), which looks the path up again.
    platform::setApplicationFolderOverride(folders.app());
    EXPECT_EQ(written()[3], "kept");
    // An unknown mode reports success without writing: MIDI_IN_STRING still holds "new", yet the
    // file keeps "kept".
    EXPECT_TRUE(ReadWriteMIDI("X"));
    EXPECT_EQ(written()[3], "kept");
}
