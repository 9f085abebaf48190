// The multi's value texts by kind, its value-menu items and the zone clipboard reader.
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/SetupValueLabels.h"
#include "model/ZoneClipboard.h"
#include "tables/Mtn_File_Module.h"

#include <gtest/gtest.h>

namespace {

using Setup_Module::Let_Setup_Label;

// One expected label: the text that Let_Setup_Label must give for this kind and value.
struct Case {
    int64_t kind, value;
    const char* text;
};

// The same value reads differently from kind to kind, so each row pins a kind together with a
// value. An empty text is a result in its own right: it marks a value that the kind has no name
// for, as with value 3 of kind 5.
TEST(SetupValueLabels, KindsGiveTheirTexts)
{
    // Some rows fix arithmetic. Kind 116 shows the value minus 96, so 96 gives 0 dB and 0 gives
    // -96 dB, while -1 is a code with its own word. Kind 1000 counts twelve notes to an octave
    // starting at C-1, so 60 gives C4. Kind 60 counts channels from 0 but shows them from 1, so 15
    // gives Channel 16.
    const Case cases[] = {
        {0, -5, "-5"},          {10, -12, "-12 ST"},      {12, 300, "300%"},       {19, 50, "50%"},
        {116, 96, "0 dB"},      {116, 0, "-96 dB"},       {116, -1, "PRG"},        {1000, 60, "C4"},
        {1000, 0, "C-1"},       {1000, -1, "NONE"},       {60, 0, "Channel 1"},    {60, 15, "Channel 16"},
        {71, 60000, "NONE"},    {50, 60000, "NONE"},      {303, -1, "NONE"},       {303, 0, "Both"},
        {303, 7, "Only SW"},    {302, -1, "PER NOTE"},    {302, 0, "AUTO"},        {302, 64, "64"},
        {5, 3, ""},             {5, 1, "Muted"},          {5, 6, "Solo"},          {250, 12, ""},
        {999, 42, "42"},        {16, -1, "NONE"},         {16, 7, "7"},            {17, -1, "PROG"},
        {17, 2, "2 ST"},        {36, -3, "PROG"},         {36, 4, "4 ct"},         {37, -1, "NONE"},
        {28, 0, "OFF"},         {28, 3, "Arp 3"},         {61, 0, "Zone Mutes "},  {61, 2, ""},
        {64, 0, "AUTO"},        {65, 1, "All Zones"},     {66, 0, "Start/Stop"},   {67, -1, "Off"},
        {67, 1, "Notes/Chord"}, {67, 2, ""},              {69, -1, "PRG"},         {69, 40, "40%"},
        {70, 0, "None "},       {70, 2, "Once"},          {83, 1, "Fixed"},        {216, 0, "Internal"},
        {216, 1, "External"},   {216, 2, ""},             {9, 0, "OFF"},           {30, 5, "ON"},
        {100, 0, "N "},         {102, 1, "YES"},          {115, 1, "MULTI"},       {43, -2, "SEQUENCE"},
    };
    // All rows share one assertion, so the kind and value are streamed in to tell which row
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(Let_Setup_Label(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(SetupValueLabels, StoredObjectsShowTheirCurrentNames)
{
    // The labels below read names from the global store, so it has to exist before the first call.
    Declaration_Module::MtnOBJ.create();
    EXPECT_EQ(Let_Setup_Label(1, 12), "12   ") << "an empty slot: the number alone";
    // The image is 40 bytes: 11 of name and 29 blanks. The label takes only the first 20, which is
    // why 9 blanks follow the name and not 29.
    Declaration_Module::MtnOBJ->Program[12].CopyFrom(platform::ByteBuffer::fromString("Grand Piano" + std::string(29, ' ')));
    EXPECT_EQ(Let_Setup_Label(1, 12), "12   Grand Piano" + std::string(9, ' ')) << "the name as stored, padding kept";
    // After ReName the label stops at the end of the new name; no blanks fill it up to 20
    // characters.
    Declaration_Module::MtnOBJ->Program[12].ReName(platform::ByteBuffer::fromString("Upright"));
    EXPECT_EQ(Let_Setup_Label(1, 12), "12   Upright");
    EXPECT_EQ(Let_Setup_Label(1, 9000), "9000   ") << "outside the store: the number alone";
}

// A program's and a riff song's name are shown as stored, leading and trailing blanks kept, as a
// song's is; a control byte in a name shows as a blank.
TEST(SetupValueLabels, ProgramAndRiffSongNamesAreShownAsStored)
{
    Declaration_Module::MtnOBJ.create();
    auto& store = *Declaration_Module::MtnOBJ;
    // Each image is a 20-byte name followed by 20 more blanks. Here 2 leading blanks, 3 letters
    // and 15 blanks make up the name, so a label that ran past the name field would show too many
    // blanks.
    store.Program[7].CopyFrom(platform::ByteBuffer::fromString("  Pad" + std::string(15, ' ') + std::string(20, ' ')));
    store.Program[8].CopyFrom(platform::ByteBuffer::fromString("Bell\tTwo" + std::string(12, ' ') + std::string(20, ' ')));
    store.Song[9].CopyFrom(platform::ByteBuffer::fromString(" Groove " + std::string(12, ' ') + std::string(20, ' ')));
    const std::string blanks15(15, ' '), blanks12(12, ' ');
    // Separator blanks and the name's own blanks add up. Kind 1 puts three after the number, so
    // the name with two leading blanks starts after five. Kind 50 puts two and kind 71 one, each
    // followed by the single leading blank of the song name.
    const struct {
        int64_t kind, value;
        std::string text;
    } cases[] = {
        {1, 7, "7     Pad" + blanks15},
        {1, 8, "8   Bell Two" + blanks12},
        {71, 9, "RIFF NO: 9  Groove " + blanks12},
        {50, 9, "9   Groove " + blanks12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Let_Setup_Label(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(SetupValueLabels, ValueMenuItemsLeaveOutValuesWithoutText)
{
    using Items = std::vector<std::pair<int64_t, std::string>>;
    // Both ends of the range are included: -1 to 1 gives three items.
    EXPECT_EQ(Setup_Module::valueMenuItems(67, -1, 1), (Items{{-1, "Off"}, {0, "MIDI CC"}, {1, "Notes/Chord"}}));
    // Of the seven values 0 to 6, only four have a text. Items therefore carry their value,
    // because a position in the list does not give it: index 2 holds value 5.
    const Items status = Setup_Module::valueMenuItems(5, 0, 6);
    ASSERT_EQ(status.size(), 4u);
    EXPECT_EQ(status[2].first, 5);
    EXPECT_TRUE(Setup_Module::valueMenuItems(250, 0, 99).empty());
    // The zone "MIDI Bank" lists bank 999 like any other value.
    const Items banks = Setup_Module::valueMenuItems(0, 0, 2048);
    // Here no value is dropped, so 0 to 2048 gives 2049 items and index and value agree.
    ASSERT_EQ(banks.size(), 2049u);
    EXPECT_EQ(banks[999], (std::pair<int64_t, std::string>{999, "999"}));
}

// A zone as a multi stores it, wrapped as the zone clipboard holds it.
std::string zoneEntry(const platform::ByteBuffer& zone)
{
    // Twenty filler bytes stand where the entry has its leading field; the formatted zone data
    // follows them.
    return std::string(20, 'Z') + Mtn_File_Module::Format_DATA(zone.toString());
}

TEST(ZoneClipboard, TakesAWholeZoneAndRefusesEverythingElse)
{
    MultiClass m;
    // The two zones get opposite flags, all set against all clear, so exporting the wrong one
    // would not give the same zone.
    m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true)),
                                   multitest::makeZone(2, std::vector<bool>(28, false), std::vector<bool>(46, false))});
    // The offsets are worked out from DATA, so this has to come after the image is assigned and
    // before a zone is exported.
    ASSERT_TRUE(m.Calculate_Offsets());
    const platform::ByteBuffer zone = m.EXPORT_ZONE(0);
    std::string why;
    // The reason is collected even where success is expected, so that a failure can print it.
    const auto back = ZoneClipboard::decode(zoneEntry(zone), &why);
    ASSERT_TRUE(back.has_value()) << why;
    EXPECT_EQ(back->toString(), zone.toString());

    struct Bad {
        std::string entry;
        const char* reason;
    };
    // These two start from a real zone and get its length wrong, 7 bytes short and 30 bytes long.
    // They must be reported as damaged, a different reason from the one for the 50-byte block
    // below.
    std::string cut = zone.toString();
    cut.resize(cut.size() - 7);
    std::string longer = zone.toString() + std::string(30, '\0');
    // Each reason is only a fragment of the message, looked up with find, so the wording around it
    // may change. Two valid entries in a row are refused too; the decoder does not simply take the
    // first.
    const Bad bad[] = {
        {"", "no zone"},
        {std::string(20, 'Z') + "D_a_t_a-->" + std::string(300, 'x'), "no zone"},
        {zoneEntry(zone) + zoneEntry(zone), "more than one"},
        {std::string(20, 'Z') + Mtn_File_Module::Format_DATA(std::string(50, '\1')), "no zone's length"},
        {std::string(20, 'Z') + Mtn_File_Module::Format_DATA(cut), "damaged"},
        {std::string(20, 'Z') + Mtn_File_Module::Format_DATA(longer), "damaged"},
    };
    for (const Bad& b : bad) {
        // Clearing the text first keeps a reason left by the previous row from satisfying the
        // search below.
        why.clear();
        EXPECT_FALSE(ZoneClipboard::decode(b.entry, &why).has_value()) << b.reason;
        EXPECT_NE(why.find(b.reason), std::string::npos) << why;
    }
}

// The tempo is held as one number in hundredths of a BPM, and two parameters each edit a part of
// it: 292 the whole BPM and 277 the hundredths. Writing one must leave the other alone.
TEST(MultiRiffTempo, HundredthsAreKeptInTheTempo)
{
    MultiClass m;
    m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true))});
    ASSERT_TRUE(m.Calculate_Offsets());
    m.write_RIFF_Tempo(0, 12000);
    // 12000 is 120.00 BPM; setting the hundredths to 50 gives 12050.
    m.w_MULTI_PAR_VALUE(35, 0, 277, 50);
    EXPECT_EQ(m.read_RIFF_Tempo(0), 12050);
    // 121 whole BPM with the 50 hundredths kept is 121 * 100 + 50 = 12150.
    m.w_MULTI_PAR_VALUE(35, 0, 292, 121);
    EXPECT_EQ(m.read_RIFF_Tempo(0), 12150) << "a new whole BPM keeps the hundredths";
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 277), 50);
    // A negative tempo is a code, not a speed. Adding hundredths to it would turn it into another
    // number, so the write is ignored and the hundredths read as 0.
    m.write_RIFF_Tempo(0, -1);
    m.w_MULTI_PAR_VALUE(35, 0, 277, 30);
    EXPECT_EQ(m.read_RIFF_Tempo(0), -1) << "a tempo code has no hundredths";
    EXPECT_EQ(m.r_MULTI_PAR_VALUE(35, 0, 277), 0);
}

} // namespace
