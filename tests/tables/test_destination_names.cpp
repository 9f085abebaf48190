// Setup controller destination names, physical-control captions, subsystem names and the
// per-channel info-page objects.
#include "tables/InfoPageBinding.h"

#include "editors/program/New_ProgramModule.h"
#include "tables/Modul_Module.h"
#include "tables/SetupDestNames.h"
#include "model/VP_Module.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using infopagetest::describe;
using DestinationNames = infopagetest::InfoPageTest;

namespace {

// A number to pass in and the text expected back; three tests below build their tables from it.
struct Case {
    int64_t number;
    const char* text;
};

} // namespace

TEST_F(DestinationNames, DestinationNamesAtTheirEdges)
{
    // The pairs 95 and 96, 101 and 102, 119 and 120 sit where numbered names give way to fixed
    // ones and back. Numbers below 10 are padded, MIDI 05, where the destination menu writes MIDI
    // 5. Outside -1 to 181 the answer is the text Unused and not a failure.
    const Case cases[] = {
        {-1, "OFF"},         {0, "Bank"},          {1, "MIDI 01"},         {5, "MIDI 05"},       {95, "MIDI 95"},
        {96, "Data Incr"},   {101, "RegParM"},     {102, "MIDI 102"},      {119, "MIDI 119"},    {120, "Sound OFF"},
        {122, "Local (MIDI 122)"}, {127, "Mono OFF"}, {128, "Pitch"},      {134, "Key Numuber"}, {145, "Tranpsose Up"},
        {146, "Tranpsose Down"}, {170, "-Arp Shift"}, {181, "Chan Int Key"}, {159, "Unused"},    {164, "Unused"},
        {169, "Unused"},     {179, "Unused"},      {-2, "Unused"},         {182, "Unused"},      {1000, "Unused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VP_Module::SEP_ModDestVP(0, c.number), c.text) << c.number;
}

TEST_F(DestinationNames, EveryDestinationValueHasAText)
{
    // Only an empty text fails here; 169 and 179 pass because Unused is a text too.
    for (int64_t d = -1; d <= 181; ++d)
        EXPECT_FALSE(VP_Module::SEP_ModDestVP(0, d).empty()) << d;
}

TEST_F(DestinationNames, DescribedControllersCarryTheirDescription)
{
    describe(6, 7, "Reverb Mix");
    describe(6, 96, "Step");
    describe(6, 122, "Chorus");
    // Descriptions for 0 and 130 are set on purpose, so the checks below show that they are
    // ignored and not merely absent.
    describe(6, 0, "Bank?");
    describe(6, 130, "Nope");
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, 7), "MIDI 07 (Reverb Mix)");
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, 96), "Data Incr (Step)");
    // The name of 122 already ends in parentheses, so the description follows as a second pair.
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, 122), "Local (MIDI 122) (Chorus)");
    // Outside 1-127 nothing is asked.
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, 0), "Bank");
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, 130), "Pitch Up");
    EXPECT_EQ(VP_Module::SEP_ModDestVP(6, -1), "OFF");
    // Another channel's program describes nothing; the name alone ignores descriptions.
    EXPECT_EQ(VP_Module::SEP_ModDestVP(5, 7), "MIDI 07");
    // The variant that gives the name alone takes the same channel and number but leaves out
    // Reverb Mix.
    EXPECT_EQ(VP_Module::SEP_ModDestVP_Vor(6, 7), "MIDI 07");
}

TEST_F(DestinationNames, AStrayChannelOrAnUnfilledEntryFailsAControllerName)
{
    describe(0, 7, "Reverb Mix");
    for (int64_t channel : {-1, 16, 1000}) {
        // Controller 7 lies in 1 to 127, so the channel's info page has to be asked and a stray
        // channel fails.
        EXPECT_THROW(VP_Module::SEP_ModDestVP(channel, 7), platform::OutOfBoundsException) << channel;
        // Destination 128 is outside that range, so the same stray channel does no harm. Checking
        // the channel up front for every number would break this.
        EXPECT_EQ(VP_Module::SEP_ModDestVP(channel, 128), "Pitch") << "the channel is not used";
    }
    // The channel stays valid but has no object any more, which gives a different exception from a
    // stray channel. Bank still works because 0 asks no page.
    VP_Module::INFOVP[0].clear();
    EXPECT_THROW(VP_Module::SEP_ModDestVP(0, 7), platform::NilObjectException);
    EXPECT_EQ(VP_Module::SEP_ModDestVP(0, 0), "Bank");
}

TEST(PhysicalControlCaptions, CaptionsAndFallbacks)
{
    // The number picks the fallback: up to 127 an unnamed control reads Controller #84, 128 has a
    // text of its own, and 129 and 255 read CC# with the number. The gap at 84 is real, since no
    // switch uses that number.
    const Case cases[] = {
        {0, "Controller #0"}, {1, "MOD WHEEL"},    {2, "BREATH"},     {4, "Controller #4"}, {64, "SWITCH PDl"},
        {72, "KNOB 3"},       {73, "KNOB 2"},      {90, "SWITCH 9"},  {84, "Controller #84"}, {127, "Controller #127"},
        {128, "Description"}, {129, "CC# 129"},    {255, "CC# 255"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Modul_Module::Description_Control_Vor(c.number), c.text) << c.number;
}

TEST(SubSystemNames, ZeroToTwelveAndNothingElse)
{
    // The insert number is the value less 4, so 5 gives Layer Insert 1 and 12 gives Layer Insert
    // 8. Just outside 0 to 12 the text is empty and nothing is thrown.
    const Case cases[] = {
        {0, "Global"}, {1, "Synth"}, {4, "Prg Insert"}, {5, "Layer Insert 1"}, {12, "Layer Insert 8"}, {13, ""}, {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VP_Module::Description_SubSystem(c.number), c.text) << c.number;
}

TEST(InfoPageObjects, StartUpGivesEachChannelItsOwnObjectOnce)
{
    // The entries are emptied first; otherwise objects left from earlier could satisfy the checks
    // without start-up creating anything.
    for (auto& entry : VP_Module::INFOVP)
        entry.clear();
    EXPECT_FALSE(VP_Module::INFOVP[0]);
    // Start-up builds the program-common controls and with them the channels' objects.
    New_ProgramModule::Initialize_QVRCOM();
    std::set<const VPTClass*> objects;
    for (auto& entry : VP_Module::INFOVP)
        objects.insert(entry.get());
    // A set keeps different addresses only, so 16 means that no two channels share an object. It
    // would also be 16 with fifteen objects and one empty entry, which is why null is looked for
    // separately.
    EXPECT_EQ(objects.size(), 16u);
    EXPECT_EQ(objects.count(nullptr), 0u);
    // A second run keeps the objects readers may already hold.
    const VPTClass* first = VP_Module::INFOVP[0].get();
    // Must fill only empty entries: replacing an object would leave a pointer such as first
    // dangling.
    VP_Module::Initialize_INFOVP();
    EXPECT_EQ(VP_Module::INFOVP[0].get(), first);
}

TEST(InfoPageObjects, AChannelOutsideTheSixteenHasNoEntry)
{
    // Cast to an unsigned index, -1 becomes a very large value, so both numbers lie past the last
    // entry.
    for (const int64_t channel : {int64_t(16), int64_t(-1)})
        EXPECT_THROW(VP_Module::INFOVP[static_cast<std::size_t>(channel)], platform::OutOfBoundsException) << channel;
}
