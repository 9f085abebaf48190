// The info-page object of a channel: its table and info block codecs, menus, descriptions,
// value texts, sends and organ map.
#include "midi/NRPN_Module.h"
#include "model/ProgramTestMidi.h"
#include "model/VPTClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ByteBuffer;
using Int = VPTClass::Int;

ByteBuffer bytes(std::initializer_list<int> b) { return ByteBuffer::fromBytes(b); }

std::unique_ptr<VPTClass> fresh() { return std::make_unique<VPTClass>(); }

// One info entry as a test states it. A value of -1 means the entry has none.
struct Entry {
    Int control, value;
    std::string text;
};

// The info block of entries, written by hand in the block's layout (both bytes of every field).
ByteBuffer infoBlock(Int version, const std::vector<Entry>& entries, std::size_t trailing = 0)
{
    // Numbers go high byte first: version 258 becomes 1, 2. The header is four bytes, version then
    // entry count.
    std::vector<int> b = {int(version / 256), int(version % 256), int(entries.size() / 256), int(entries.size() % 256)};
    for (const Entry& e : entries) {
        // No value is written as 65535, FF FF in the block. The reader gives -1 back for it.
        const Int v = e.value < 0 ? 65535 : e.value;
        // Each entry starts with four two-byte fields: system number (0 here), control, value and
        // text length. That makes 8 bytes before the text.
        for (Int f : {Int(0), e.control, v, Int(e.text.size())}) {
            b.push_back(int(f / 256));
            b.push_back(int(f % 256));
        }
        for (char c : e.text)
            b.push_back(uint8_t(c));
    }
    b.insert(b.end(), trailing, 0);
    ByteBuffer out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out.setByte(i, uint8_t(b[i]));
    return out;
}

// ---- Table block ----

TEST(InfoPageTable, WritesAndReadsBackTablesOfEverySize)
{
    // 256 and 257 need the high byte of the count field, so a writer that used one byte would
    // announce 0 and 1 entries. 257 is also the number of slots the table has.
    for (int count : {0, 1, 2, 101, 256, 257}) {
        auto t = fresh();
        // 258 is 1 * 256 + 2. Its two bytes differ and neither is zero, so a lost or swapped byte
        // changes the number read back.
        t->PVP.Version_VP = 258;
        t->PVP.Item_Count_VP = count;
        for (int i = 0; i < count; ++i) {
            t->PVP.vp_subsystem[i] = i % 13;
            t->PVP.vp_control_id[i] = (i * 7) % 256;
            // Every third row carries 255, the mark for no value. The others stay within 0 to 127.
            t->PVP.vp_value[i] = i % 3 == 0 ? 255 : i % 128;
            t->PVP.vp_midi_cc[i] = (i * 3) % 256;
        }
        const ByteBuffer block = t->Collect_VP();
        // Four header bytes and four for each row, so 257 rows make 1032 bytes.
        ASSERT_EQ(block.size(), std::size_t(4 + 4 * count)) << count;
        EXPECT_EQ(block.uint16(2), count) << "the count takes both bytes of its field";
        auto back = fresh();
        back->Decode_VP(block);
        // An empty table's block is its header alone, whose version the reader leaves unread.
        EXPECT_EQ(back->PVP.Version_VP, count == 0 ? 0 : 258);
        ASSERT_EQ(back->PVP.Item_Count_VP, count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(back->PVP.vp_subsystem[i], t->PVP.vp_subsystem[i]);
            EXPECT_EQ(back->PVP.vp_control_id[i], t->PVP.vp_control_id[i]);
            EXPECT_EQ(back->PVP.vp_value[i], t->PVP.vp_value[i]);
            EXPECT_EQ(back->PVP.vp_midi_cc[i], t->PVP.vp_midi_cc[i]);
        }
        // The empty table is left out because its rewrite differs. Its block starts 1, 2, but the
        // reader leaves the version at 0 and the writer then puts 0, 3 there.
        if (count > 0)
            EXPECT_TRUE(back->Collect_VP() == block);
    }
}

// A table without a version is written as version 3, and the writer also stores that 3 in the
// object. In the rows, a value of -1 and one of 255 both come out as byte 255, so the two can't be
// told apart after a round trip.
TEST(InfoPageTable, WritesTheKnownBytesAndMapsMissingValuesTo255)
{
    auto t = fresh();
    EXPECT_TRUE(t->Collect_VP() == bytes({0, 3, 0, 0}));
    EXPECT_EQ(t->PVP.Version_VP, 3);
    t->PVP.Item_Count_VP = 3;
    const int rows[3][4] = {{1, 5, 64, 74}, {0, 7, 255, 11}, {4, 9, -1, 20}};
    for (int i = 0; i < 3; ++i) {
        t->PVP.vp_subsystem[i] = rows[i][0];
        t->PVP.vp_control_id[i] = rows[i][1];
        t->PVP.vp_value[i] = rows[i][2];
        t->PVP.vp_midi_cc[i] = rows[i][3];
    }
    EXPECT_TRUE(t->Collect_VP() == bytes({0, 3, 0, 3, 1, 5, 64, 74, 0, 7, 255, 11, 4, 9, 255, 20}));
}

// A refused block must leave the rows, the count and the held raw block as they were. The reader
// therefore has to check the announced size before it stores anything.
TEST(InfoPageTable, RefusesBlocksWhoseEntriesDoNotFitAndChangesNothing)
{
    auto t = fresh();
    t->Decode_VP(bytes({0, 3, 0, 1, 1, 5, 64, 74}));
    ASSERT_EQ(t->PVP.Item_Count_VP, 1);
    // This block is long enough for all the rows it announces, 1 * 256 + 2 = 258. It is refused
    // for having one row more than the 257 slots.
    const ByteBuffer longest = [] {
        ByteBuffer b(4 + 4 * 258);
        b.setByte(2, 1);
        b.setByte(3, 2); // 258 entries
        return b;
    }();
    // The first block announces one row, which needs 8 bytes, and has 6. The second announces two,
    // which need 12, and has 8.
    for (const ByteBuffer& bad : {bytes({0, 3, 0, 1, 1, 5}), bytes({0, 3, 0, 2, 1, 5, 64, 74}), longest}) {
        EXPECT_THROW(t->Decode_VP(bad), platform::FormatException);
        EXPECT_EQ(t->PVP.Item_Count_VP, 1);
        EXPECT_EQ(t->PVP.vp_control_id[0], 5);
        EXPECT_TRUE(*t->Data_VP == bytes({0, 3, 0, 1, 1, 5, 64, 74}));
    }
    // Setting a table by its block is no way in: the table stays as decoded.
    t->Set_Table(bytes({0, 3, 0, 2, 1, 6, 1, 1, 1, 7, 1, 1}));
    // The block given to Set_Table was well formed with two rows, so the count of 1 shows that the
    // call itself changes nothing, not that a bad block was refused.
    EXPECT_EQ(t->PVP.Item_Count_VP, 1);
    EXPECT_TRUE(*t->Data_VP == bytes({0, 3, 0, 1, 1, 5, 64, 74}));
}

// MostCount is the larger of the table's row count and the info entry count. It and the organ map
// both derive from the table, so decoding an empty table has to recompute them as well as set the
// count to 0.
TEST(InfoPageTable, AnEmptyTableShowsTheInfoEntriesAlone)
{
    auto t = fresh();
    t->Decode_IP(infoBlock(1, {{9, 1, "a"}, {10, 2, "b"}}));
    t->Decode_VP(bytes({0, 3, 0, 7, 1, 6, 1, 1, 1, 6, 1, 1, 1, 6, 1, 1, 1, 6, 1, 1, 1, 6, 1, 1, 1, 6, 1, 1, 1, 6, 1, 1}));
    EXPECT_EQ(t->PVP.MostCount, 7);
    // All seven rows hold control 6, which claims slot 72. The slot ends up with the index of the
    // last of them, row 6.
    EXPECT_EQ(t->Zuv_Control[72], 6);
    t->Decode_VP(bytes({0, 9, 0, 0}));
    EXPECT_EQ(t->PVP.Item_Count_VP, 0);
    EXPECT_EQ(t->PVP.Version_VP, 3) << "an empty table's version is not read";
    EXPECT_EQ(t->PVP.MostCount, 2) << "no rows of the former table stay in view";
    EXPECT_EQ(t->Zuv_Control[72], 1) << "no claim of the former table survives an empty one";
}

TEST(InfoPageTable, DecodingMirrorsTheFirst101ValuesIntoTheirControls)
{
    std::map<Int, Int> controls;
    // The sink is shared by all VPTClass objects, not owned by one. It must be set before the
    // decode, since the decode is what calls it.
    VPTClass::tableControlSink() = [&](Int entry, Int value) { controls[entry] = value; };
    auto t = fresh();
    ByteBuffer block(4 + 4 * 120);
    block.setByte(3, 120);
    for (int i = 0; i < 120; ++i)
        block.setByte(std::size_t(6 + 4 * i), uint8_t(i));
    t->Decode_VP(block);
    // The sink holds a reference to the local map. Left in place, it would be called by a decode
    // in a later test, after the map is gone.
    VPTClass::tableControlSink() = nullptr;
    EXPECT_EQ(t->PVP.Item_Count_VP, 120);
    // Entries 0 to 100 reach the sink, which makes 101. The table itself still keeps all 120, as
    // the last check shows.
    EXPECT_EQ(controls.size(), 101u);
    EXPECT_EQ(controls[100], 100);
    EXPECT_EQ(t->PVP.vp_value[119], 119);
}

// ---- Info block ----

TEST(InfoPageInfo, BlocksTheEditorWritesReadBackTheSame)
{
    const std::vector<std::vector<Entry>> cases = {
        {},
        {{9, 64, "Lev"}},                   // one short entry: under 20 bytes
        {{9, -1, ""}},                      // no text, no value
        {{9, 5, "ends\x05"}},               // a last byte below 15 survives
        {{300, 127, std::string(256, 'x')}}, // the longest text, a control above 255
    };
    for (const auto& entries : cases) {
        auto t = fresh();
        t->PVP.Version_IP = 258;
        // The count is set by hand because the slots are filled directly. The writer goes by the
        // count, not by which slots have text.
        t->PVP.Item_Count_IP = Int(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            t->ip_Cnt_No[i] = entries[i].control;
            t->ip_Cnt_Val[i] = entries[i].value;
            t->ip_String[i] = entries[i].text;
        }
        const ByteBuffer block = t->Collect_IP();
        auto back = fresh();
        back->Decode_IP(block);
        ASSERT_EQ(back->PVP.Item_Count_IP, Int(entries.size()));
        EXPECT_EQ(back->PVP.Version_IP, 258);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(back->ip_Cnt_No[i], entries[i].control);
            EXPECT_EQ(back->ip_Cnt_Val[i], entries[i].value);
            EXPECT_EQ(back->ip_String[i], entries[i].text);
        }
        // Writing the decoded page again must give the same bytes, which also covers what the
        // field checks above can't see, such as the system number and the length fields.
        EXPECT_TRUE(back->Collect_IP() == block);
    }
}

// The limit is 255 entries. Control 256 is free and its text is acceptable, and controls above 255
// are allowed, so the refusal of the last one can only come from the full page. AddRefusal gives
// the reason as text, and an empty text means the entry may be added.
TEST(InfoPageInfo, AFullPageOf255EntriesReadsBackAndOneMoreIsRefused)
{
    auto t = fresh();
    for (Int c = 1; c <= 255; ++c)
        ASSERT_TRUE(t->Add_Parameter("entry " + std::to_string(c), c));
    EXPECT_FALSE(t->Add_Parameter("one more", 256));
    EXPECT_NE(t->AddRefusal("one more", 256), "");
    const ByteBuffer block = t->Collect_IP();
    EXPECT_EQ(block.uint16(2), 255);
    auto back = fresh();
    back->Decode_IP(block);
    EXPECT_EQ(back->PVP.Item_Count_IP, 255);
    EXPECT_EQ(back->ip_String[254], "entry 255");
    // A page that grew past what its count field and the stored program take is not written.
    t->PVP.Item_Count_IP = 256;
    EXPECT_THROW(t->Collect_IP(), platform::FormatException);
}

TEST(InfoPageInfo, ReadsTheBlockOfTheInstrument)
{
    auto t = fresh();
    // Slot 50 lies far past the single entry decoded next. The reader has to clear texts beyond
    // the new count, or those of a former page would remain.
    t->ip_String[50] = "stale";
    // Version 1, one entry, system 0, control 9, value 64, then five text bytes. The three zeros
    // at the end belong to no entry and are ignored.
    t->Decode_IP(bytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 64, 0, 5, 76, 101, 118, 101, 108, 0, 0, 0}));
    EXPECT_EQ(t->PVP.Version_IP, 1);
    ASSERT_EQ(t->PVP.Item_Count_IP, 1);
    EXPECT_EQ(t->ip_Cnt_No[0], 9);
    EXPECT_EQ(t->ip_Cnt_Val[0], 64);
    EXPECT_EQ(t->ip_String[0], "Level");
    EXPECT_EQ(t->ip_String[50], "");
    EXPECT_TRUE(t->OK_IP());
    EXPECT_TRUE(t->ItemExists_IP(0));
    EXPECT_FALSE(t->ItemExists_IP(1));
    // 128 is the first value above the range of 0 to 127, so it is read as -1, no value.
    t->Decode_IP(bytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 128, 0, 0}));
    EXPECT_EQ(t->ip_Cnt_Val[0], -1);
}

TEST(InfoPageInfo, RefusesBlocksWhoseEntriesRunPastTheEnd)
{
    auto t = fresh();
    t->Decode_IP(infoBlock(1, {{9, 1, "kept"}}));
    // The first block ends inside an entry's fields. The second cuts a text short while another
    // entry is still to come, so the leniency for a last text doesn't apply. The third announces
    // 258 entries and has none.
    for (const ByteBuffer& bad : {bytes({0, 1, 0, 1, 0, 0, 0, 9}), bytes({0, 2, 0, 2, 0, 0, 0, 9, 0, 1, 0, 9, 65}),
                                  bytes({0, 1, 1, 2})}) {
        EXPECT_THROW(t->Decode_IP(bad), platform::FormatException);
        EXPECT_EQ(t->PVP.Item_Count_IP, 1);
        EXPECT_EQ(t->ip_String[0], "kept");
    }
    EXPECT_THROW(t->Decode_FX_INS(bytes({0, 1, 0, 3, 0, 4})), platform::FormatException);
    // The raw block is held only after a successful decode, so a refusal on a new object leaves it
    // without one.
    EXPECT_FALSE(t->Data_FX_INS.has_value());
}

TEST(InfoPageInfo, ALastTextCutShortByTheBlocksEndIsTakenAsFarAsItGoes)
{
    auto t = fresh();
    // Nine text bytes announced, two there, the second below 15: both kept, nothing dropped.
    const ByteBuffer cut = bytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 1, 0, 9, 65, 5});
    t->Decode_IP(cut);
    ASSERT_EQ(t->PVP.Item_Count_IP, 1);
    EXPECT_EQ(t->ip_Cnt_No[0], 9);
    EXPECT_EQ(t->ip_String[0], std::string("A\x05"));
    // The reader of an effect list treats a cut last text the same way as the info page's reader
    // does.
    t->Decode_FX_AUX1(cut);
    ASSERT_EQ(t->PVP.Item_Count_FX_aux1, 1);
    EXPECT_EQ(t->fx_aux1_String[0], std::string("A\x05"));
}

// The reader takes such a block, but one received for a program is not held: the program image
// finds its later sections by the lengths the entries state, so they would lie in the wrong place.
TEST(InfoPageInfo, ABlockWhoseLastTextItsEndCutsShortIsNoProgramsInfoPage)
{
    EXPECT_EQ(VPTClass::infoBlockProblem(bytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 1, 0, 9, 65, 5})),
              "the info block ends inside the text of entry 0");
    EXPECT_EQ(VPTClass::infoBlockProblem(infoBlock(1, {{9, 1, "ab"}, {10, 2, "cd"}})), "");
    ByteBuffer second = infoBlock(1, {{9, 1, "ab"}, {10, 2, "cd"}});
    // The block ends with the two length bytes and then c and d, so the low byte of the second
    // length is the third from the end.
    second.setByte(second.size() - 3, 3); // the second text announces 3 bytes, 2 are there
    EXPECT_EQ(VPTClass::infoBlockProblem(second), "the info block ends inside the text of entry 1");
}

// 256 bytes is the longest text. The writer throws at 257 and leaves the text whole in the object,
// so nothing is lost without notice. Add_Parameter applies the same limit earlier, before the
// entry is stored.
TEST(InfoPageInfo, ALongTextIsRefusedByTheWriterNotShortened)
{
    auto t = fresh();
    t->PVP.Item_Count_IP = 1;
    t->ip_String[0] = std::string(257, 'a');
    EXPECT_THROW(t->Collect_IP(), platform::FormatException);
    EXPECT_EQ(t->ip_String[0].size(), 257u);
    EXPECT_FALSE(t->Add_Parameter(std::string(257, 'b'), 3));
    EXPECT_TRUE(t->Add_Parameter(std::string(256, 'b'), 3));
    // The count was set to 1 by hand, so the added entry goes into slot 1, after the overlong text
    // in slot 0. The refused call before it used up no slot.
    EXPECT_EQ(t->ip_String[1].size(), 256u);
}

TEST(InfoPageInfo, TheInsertChainsReaderKeepsTheFirstSystemNumber)
{
    auto t = fresh();
    ByteBuffer block = infoBlock(2, {{5, 1, "ab"}, {6, 2, "cd\x00"}});
    // Byte 5 is the low byte of the first entry's system number, just after the four header bytes.
    // The second entry keeps system 0, so reading 4 back shows that the first one counts and a
    // later one doesn't replace it.
    block.setByte(5, 4);
    t->Decode_FX_INS(block);
    EXPECT_EQ(t->PVP.Subsystem_ins, 4);
    EXPECT_EQ(t->PVP.Item_Count_FX_ins, 2);
    EXPECT_EQ(t->fx_ins_String[1], "cd");
    t->Decode_FX_AUX1(block);
    EXPECT_EQ(t->PVP.Item_Count_FX_aux1, 2);
}

// ---- Adding entries and menus ----

TEST(InfoPageMenus, NumberMenusLeaveOutNumbersInUse)
{
    auto t = fresh();
    // Headings carry the tag kNoChoice and are leaves as well when they have no children. Only
    // leaves that can be chosen are counted.
    auto countLeaves = [](const MenuTree::Node& m) {
        int n = 0;
        m.forEachLeaf([&](const MenuTree::Node& leaf) { n += leaf.tag != MenuTree::kNoChoice; });
        return n;
    };
    const MenuTree::Node all = t->Pop_MidiCC_VP();
    ASSERT_EQ(all.children.size(), 15u);
    EXPECT_EQ(all.children[0].caption, "MIDII CC#");
    EXPECT_EQ(all.children[0].tag, MenuTree::kNoChoice);
    EXPECT_EQ(all.children[2].children.size(), 9u);
    EXPECT_EQ(all.children[14].caption, "120 - 127");
    EXPECT_EQ(all.children[14].children.size(), 8u);
    // The group of 9 and the last one of 8 leave 110 numbers for the groups between them.
    EXPECT_EQ(countLeaves(all), 127);
    // The two numbers are put in different columns on purpose. Each menu checks its own column: 7
    // vanishes from the controller menu but stays in the control menu, and 12 the other way round.
    t->PVP.Item_Count_VP = 2;
    t->PVP.vp_midi_cc[0] = 7;
    t->PVP.vp_control_id[1] = 12;
    EXPECT_EQ(t->Pop_MidiCC_VP().leafWithTag(7), nullptr);
    EXPECT_NE(t->Pop_MidiCC_VP().leafWithTag(12), nullptr);
    EXPECT_EQ(t->Pop_ControlID_VP().leafWithTag(12), nullptr);
    EXPECT_EQ(t->Pop_ControlID_VP().leafWithTag(7)->caption, "Control 7");
    const MenuTree::Node types = VPTClass::Pop_Add_Parameter_Type();
    ASSERT_EQ(types.children.size(), 12u);
    EXPECT_EQ(types.children.front().caption, "Synth");
    EXPECT_EQ(types.children.back().caption, "Layer Insert 8");
}

// The count is one more than the 257 slots, and -7 stands in none of them. The search therefore
// finds no match to stop at and runs to slot 257, where it must raise instead of reading past the
// array.
TEST(InfoPageMenus, AMembershipTestPastTheListsSlotsRaises)
{
    auto t = fresh();
    t->PVP.Item_Count_IP = 258;
    EXPECT_THROW(t->NotAlreadyExist_Cntr_IP(-7), platform::OutOfBoundsException);
    t->PVP.Item_Count_VP = 258;
    EXPECT_THROW(t->NotAlreadyExist_MidiC_VP(-7), platform::OutOfBoundsException);
    EXPECT_THROW(t->NotAlreadyExist_CntrID_VP(-7), platform::OutOfBoundsException);
}

TEST(InfoPageMenus, AddingRefusesEmptyTextsAndTakenControls)
{
    auto t = fresh();
    // Control 5 is still free here, so the empty text alone causes the refusal. The later refusal
    // has a good text and fails because the control is taken.
    EXPECT_FALSE(t->Add_Parameter("", 5));
    EXPECT_TRUE(t->Add_Parameter("Cutoff", 5));
    EXPECT_FALSE(t->Add_Parameter("Again", 5));
    EXPECT_EQ(t->PVP.Item_Count_IP, 1);
    // An added entry starts with value 0, not with -1 for none.
    EXPECT_EQ(t->ip_Cnt_Val[0], 0);
    EXPECT_FALSE(t->NotAlreadyExist_Cntr_IP(5));
    EXPECT_TRUE(t->Add_Parameter("far", 500));
}

// A description with a control character is refused, whoever stores it: the instrument's display
// would show it as garbage and the bank text the program is saved in would end its line there.
// An added entry is a row of the table at once: the row count follows the larger count.
TEST(InfoPageMenus, AddingRefusesControlCharactersAndAnAddedEntryIsARow)
{
    auto t = fresh();
    for (const std::string text : {"Cut\toff", "Cut\noff", "\x1f", "end\r"}) {
        EXPECT_EQ(VPTClass::TextRefusal(text), "The description holds a control character.") << text;
        // The same reason has to come from both checks, so a caller may show either. Add_Parameter
        // then returns false and leaves the count alone.
        EXPECT_EQ(t->AddRefusal(text, 5), VPTClass::TextRefusal(text)) << text;
        EXPECT_FALSE(t->Add_Parameter(text, 5)) << text;
    }
    EXPECT_EQ(VPTClass::TextRefusal("Cutoff"), "");
    EXPECT_EQ(t->PVP.Item_Count_IP, 0);
    // Both counts are set by hand, as no decode has run to work out MostCount. The first added
    // entry brings the info count to 1, level with the table, so the larger count stays 1. The
    // second brings it to 2 and the row count follows.
    t->PVP.Item_Count_VP = 1;
    t->PVP.MostCount = 1;
    ASSERT_TRUE(t->Add_Parameter("Cutoff", 5));
    EXPECT_EQ(t->PVP.MostCount, 1);
    ASSERT_TRUE(t->Add_Parameter("Resonance", 6));
    EXPECT_EQ(t->PVP.MostCount, 2);
}

// ---- Descriptions ----

TEST(InfoPageDescriptions, TheRowsSubsystemChoosesTheFXList)
{
    auto t = fresh();
    t->PVP.Item_Count_VP = 1;
    t->PVP.vp_control_id[0] = 7;
    // Subsystem 4 is shown as Prg Insert and leads to the insert list. The match is in slot 2,
    // which is also the row that Description_Row_Info returns.
    t->PVP.vp_subsystem[0] = 4;
    t->PVP.Item_Count_FX_ins = 3;
    t->fx_ins_Cnt_No[2] = 7;
    t->fx_ins_String[2] = "A";
    t->PVP.Item_Count_IP = 1;
    t->ip_Cnt_No[0] = 7;
    t->ip_String[0] = "B";
    EXPECT_EQ(t->Description_Info(0), "A");
    EXPECT_EQ(t->Description_Source(0).list, VPTClass::InfoList::Insert);
    EXPECT_EQ(t->Description_Row_Info(0), 2);
    t->PVP.vp_subsystem[0] = 1;
    EXPECT_EQ(t->Description_Info(0), "B");
    EXPECT_EQ(t->Description_Source(0).list, VPTClass::InfoList::Program);
    t->ip_Cnt_No[0] = 8;
    EXPECT_EQ(t->Description_Source(0).list, VPTClass::InfoList::None) << "not found is told apart from entry 0";
    // Looked up by number alone, the control is still found in the insert list. The row's
    // subsystem, now 1, plays no part in this search.
    EXPECT_EQ(t->Control_Description(7), "A");
    // An entry outside the table finds nothing while every list is empty, and raises once a
    // list entry is compared; a count past the 257 slots raises when the search reaches slot 257.
    auto empty = fresh();
    empty->PVP.Item_Count_VP = 1;
    EXPECT_EQ(empty->Description_Info(300), "");
    EXPECT_EQ(empty->Parameter_Value(300), 0);
    EXPECT_THROW(t->Description_Info(300), platform::OutOfBoundsException);
    t->PVP.vp_subsystem[0] = 9;
    // Neither 7 nor 99 is found in the program's list, so with a count of 258 both searches go on
    // to slot 257 and raise.
    t->PVP.Item_Count_IP = 258;
    EXPECT_THROW(t->Description_Info(0), platform::OutOfBoundsException);
    EXPECT_THROW(t->Control_Description(99), platform::OutOfBoundsException);
}

TEST(InfoPageDescriptions, ValueAndNameTexts)
{
    auto t = fresh();
    t->PVP.Item_Count_VP = 1;
    t->PVP.vp_control_id[0] = 12;
    // 127 is the last value shown as a number. From 128 on, the row shows dashes, 255 included.
    for (auto [v, text] : {std::pair<Int, const char*>{0, "0"}, {127, "127"}, {128, "----"}, {255, "----"}}) {
        t->PVP.vp_value[0] = v;
        EXPECT_EQ(t->Get_vpValue(0), text);
    }
    // An info entry's value of -1 is shown as it is, and not as the dashes used for a value that
    // is too large.
    t->ip_Cnt_Val[3] = -1;
    EXPECT_EQ(t->Get_ip_Cnt_Val(3), "-1");
    t->ip_Cnt_Val[3] = 3200;
    EXPECT_EQ(t->Get_ip_Cnt_Val(3), "----");
    t->PVP.vp_midi_cc[0] = 1;
    EXPECT_EQ(t->Description_CntAssign(0), "MOD WHEEL");
    t->PVP.vp_midi_cc[0] = 7;
    EXPECT_EQ(t->Description_CntAssign(0), "Controller #7");
    // With 255 in the controller column the text no longer names a controller number. This row,
    // whose control number is 12, reads SLIDER 1.
    t->PVP.vp_midi_cc[0] = 255;
    EXPECT_EQ(t->Description_CntAssign(0), "SLIDER 1");
    t->PVP.vp_subsystem[0] = 4;
    EXPECT_EQ(t->Get_SubSystem(0), "Prg Insert");
    t->PVP.vp_subsystem[0] = 13;
    EXPECT_EQ(t->Get_SubSystem(0), "");
    // Slots run from 0 to 256, so 257 is the first index that raises.
    EXPECT_THROW(t->Get_vpValue(257), platform::OutOfBoundsException);
}

// The byte that ends the text is kept and everything after it is dropped. Hex 13 is 19 and cuts;
// hex 14 is 20 and passes. The text with a zero inside is built with its length, because a plain
// literal would end at the zero.
TEST(InfoPageDescriptions, FilterOutCutsAfterTheFirstByteBelow20)
{
    EXPECT_EQ(VPTClass::FilterOut("plain"), "plain");
    EXPECT_EQ(VPTClass::FilterOut(std::string("abcd\0ef", 7)), std::string("abcd\0", 5));
    EXPECT_EQ(VPTClass::FilterOut("ab\x13z"), "ab\x13");
    EXPECT_EQ(VPTClass::FilterOut("ab\x14z"), "ab\x14z");
    EXPECT_EQ(VPTClass::FilterOut(""), "");
}

// ---- Organ map ----

TEST(InfoPageOrganMap, DefaultsClaimsAndTheLastClaimWins)
{
    auto t = fresh();
    // Builds a table from control numbers alone. The control is the second byte of a row, at 5 + 4
    // * i, and the other three bytes stay 0.
    auto table = [&](std::vector<int> controls) {
        ByteBuffer b(4 + 4 * controls.size());
        b.setByte(3, uint8_t(controls.size()));
        for (std::size_t i = 0; i < controls.size(); ++i)
            b.setByte(5 + 4 * i, uint8_t(controls[i]));
        t->Decode_VP(b);
    };
    // Controls 1 and 2 leave the three slots checked here unclaimed, so they show their defaults.
    table({1, 2});
    EXPECT_EQ(t->Zuv_Control[72], 1);
    EXPECT_EQ(t->Zuv_Control[74], 25);
    EXPECT_EQ(t->Zuv_Control[12], 19);
    // Control 6 is in rows 2 and 7, and slot 72 takes the later, 7. Controls 13, 22 and 70 put
    // their rows 4, 5 and 8 into slots 73, 74 and 45.
    table({0, 0, 6, 12, 13, 22, 0, 6, 70});
    EXPECT_EQ(t->Zuv_Control[72], 7);
    EXPECT_EQ(t->Zuv_Control[73], 4);
    EXPECT_EQ(t->Zuv_Control[74], 5);
    EXPECT_EQ(t->Zuv_Control[45], 8);
    // Each decode starts again from the defaults. Slot 73 goes back to 3 instead of keeping row 4
    // from the table before.
    table({1});
    EXPECT_EQ(t->Zuv_Control[73], 3);
    EXPECT_EQ(t->Zuv_Control[0], 0);
    EXPECT_EQ(t->organEntry(74), 25);
    EXPECT_EQ(t->organEntry(10), 0);
    EXPECT_EQ(t->organEntry(100), 0);
    // The map is addressed from 0 to 100, and a number outside that raises. Slots 10 and 100 hold
    // 0, which is an ordinary answer and not an error.
    EXPECT_THROW(t->organEntry(101), platform::OutOfBoundsException);
    EXPECT_THROW(t->organEntry(-1), platform::OutOfBoundsException);
}

// ---- Sends ----

class InfoPageSends : public ::testing::Test {
protected:
    // The sender remembers the last address it sent, and that memory outlives a test. Without the
    // reset, a test could find the address messages missing because an earlier one had already
    // sent them.
    void SetUp() override { NRPN_Module::Reset_NRPNs(); }
    std::vector<std::string> sent() { return midi.sim.transport().sent(); }
    programtest::OpenOutput midi;
};

std::string cc(int channel, int controller, int value)
{
    // A control change message: the status byte is B0 hex plus the channel counted from 0,
    // followed by controller and value.
    return platform::bytesToString({0xB0 + channel, controller, value});
}

TEST_F(InfoPageSends, AValueGoesOutAsATableEntryChange)
{
    auto t = fresh();
    t->PVP.vp_subsystem[3] = 1;
    // The number passed is the entry plus 200, so 203 means entry 3, which controller 113 carries.
    ASSERT_TRUE(t->Send_NRPN_VPT(0, 203, 100, 1));
    const std::vector<std::string> first = {cc(0, 110, 1), cc(0, 111, 1), cc(0, 112, 9), cc(0, 113, 3),
                                            cc(0, 114, 1), cc(0, 118, 64), cc(0, 119, 100)};
    EXPECT_EQ(sent(), first);
    midi.sim.transport().clearSent();
    ASSERT_TRUE(t->Send_NRPN_VPT(0, 203, -1, 1));
    // Only three messages follow, because the address on controllers 110 to 113 hasn't changed.
    // The value travels as two 7-bit halves with 8192 added: 100 gives 8292 = 64 * 128 + 100, and
    // -1 gives 8191 = 63 * 128 + 127.
    EXPECT_EQ(sent(), (std::vector<std::string>{cc(0, 114, 1), cc(0, 118, 63), cc(0, 119, 127)}));
}

TEST_F(InfoPageSends, NoByteAbove127GoesOut)
{
    auto t = fresh();
    t->PVP.vp_subsystem[0] = 200; // a damaged table
    // 200 addresses entry 0, whose subsystem of 200 doesn't fit a 7-bit data byte. Such a send
    // returns false, while an entry outside the table throws.
    EXPECT_FALSE(t->Send_NRPN_VPT(0, 200, 5, 1));
    EXPECT_FALSE(t->Send_NRPN_VPT(0, 200 + 200, 5, 1)) << "entry 200 cannot be addressed";
    // Channels run from 0 to 15. Adding 16 to B0 hex would give C0, the status of a different
    // message.
    EXPECT_FALSE(t->Send_NRPN_VPT(16, 203, 5, 1)) << "no channel 16";
    // An entry outside the table raises.
    EXPECT_THROW(t->Send_NRPN_VPT(0, 199, 5, 1), platform::OutOfBoundsException);
    // 199 works out as entry -1 and 457 as entry 257, one step outside the slots at either end.
    EXPECT_THROW(t->Send_NRPN_VPT(0, 457, 5, 1), platform::OutOfBoundsException);
    EXPECT_THROW(t->Send_VP_CC(0, 199, 64, 1), platform::OutOfBoundsException);
    EXPECT_THROW(t->Send_VP_CC(0, 457, 64, 1), platform::OutOfBoundsException);
    t->PVP.vp_midi_cc[1] = 200;
    EXPECT_FALSE(t->Send_VP_CC(0, 201, 64, 1));
    t->PVP.vp_midi_cc[1] = 11;
    EXPECT_FALSE(t->Send_VP_CC(0, 201, 64, 2));
    EXPECT_FALSE(t->Send_VP_CC(0, 201, 128, 1));
    // The refusals must come before the first message goes out. A send stopped halfway would leave
    // part of an address at the receiver.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(t->Send_VP_CC(0, 201, 64, 1));
    // The controller number comes from the row's own column, 11 here, and a single message is
    // enough.
    EXPECT_EQ(sent(), std::vector<std::string>{cc(0, 11, 64)});
}

} // namespace
