// The value lists of the pop-ups, built alone: entry texts and values for each domain at its range
// edges, the special lists (layers, key maps, songs, programs, send knobs, routing buttons) and
// the matching of typed text.
#include "ValuePopupTestSupport.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ValueList.h"
#include "controls/ValueListBuilders.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "controls/Cnt_Combo.h"
#include "support/LoopTurns.h"

#include <gtest/gtest.h>

using namespace ValueListBuilders;
using controls::ValueList;
using popuptest::TellingLabels;

namespace {

// Each test gets its own fixture object, so list starts empty. The label provider and the object
// store are globals that the builders read, so SetUp puts fresh ones in and TearDown takes them
// out. A test that builds twice clears list in between, so that row numbers and counts belong to
// one build.
class ValueLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept in the fixture as well as handed over, so a test can declare labels empty or read
        // back what the provider was asked.
        labels = std::make_shared<TellingLabels>();
        controls::setLabelProvider(labels);
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    }
    void TearDown() override
    {
        controls::setLabelProvider(nullptr);
        Declaration_Module::MtnOBJ.clear();
    }
    // Sets the two bounds and leaves every other field at its default; a test then fills in the
    // fields that choose its case. The order of the bounds is not checked, which the reversed
    // range in DomainDispatch relies on.
    static ListSource range(Int lo, Int hi)
    {
        ListSource s;
        s.MinX = lo;
        s.MaxX = hi;
        return s;
    }
    // Writes a name the way the lists read it, at the start of a 24-byte image padded with zeros:
    // "Piano" is 5 letters and 19 zero bytes. A longer name would be cut at 24. The padding
    // matters, since shorter data gives an empty name in the key map list.
    static void name(StoredObject& o, const std::string& n)
    {
        std::string image = n;
        image.resize(24, '\0');
        o.DATA = platform::ByteBuffer::fromString(image);
    }
    std::vector<std::string> texts() const { return list.texts(); }
    std::vector<Int> values() const { return list.values(); }

    std::shared_ptr<TellingLabels> labels;
    ValueList list;
};

} // namespace

// "-" takes -2 because that entry comes first, and ".5" finds "0.5 Hz" although no text begins
// with a point. Case and outer blanks are ignored. Blank input matches nothing, although every
// text begins with the empty string.
TEST(ValueListMatching, FirstEntryBeginningWithTheTypedText)
{
    ValueList l;
    for (auto [t, v] : std::vector<std::pair<std::string, Int>>{{"-2", -2}, {"-1", -1}, {"0", 0}, {"1", 1}, {"10", 10}, {"11", 11}, {"0.5 Hz", 50}, {"NONE", 127}})
        l.add(t, v);
    struct Case { const char* typed; std::optional<Int> value; };
    for (const Case& c : std::initializer_list<Case>{{"1", 1}, {"10", 10}, {"-", -2}, {".5", 50}, {"  11  ", 11},
                                                      {"none", 127}, {"nO", 127}, {"7", std::nullopt},
                                                      {"   ", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(l.match(c.typed), c.value) << c.typed;
    // Count() is the index of the last row, not the number of rows: eight entries give 7. size()
    // gives the number.
    EXPECT_EQ(l.Count(), 7);
}

// In the list from -64, the first text beginning with "-6" is "-64", yet the whole text "-6" wins.
// "-" is no whole word, so there the first beginning decides.
TEST(ValueListMatching, AWholeWordWinsOverTheBeginningOfALongerOne)
{
    ValueList l;
    for (Int v = -64; v <= 63; ++v)
        l.add(std::to_string(v), v);
    EXPECT_EQ(l.match("-6"), -6);
    EXPECT_EQ(l.match("-"), -64);
    EXPECT_EQ(l.match("5"), 5);
    ValueList db;
    db.add("OFF", 0);
    for (Int v = 1; v <= 96; ++v)
        db.add(std::to_string(v - 96) + " dB", v);
    // Row v reads v - 96, so "-6 dB" holds 90. A word ending at a blank counts as whole; otherwise
    // "-69 dB" with value 27 would come first. Likewise "-9" gives 87 and not the 1 of "-95 dB".
    EXPECT_EQ(db.match("-6"), 90);
    EXPECT_EQ(db.match("-9"), 87);
    EXPECT_EQ(db.match("o"), 0);
}

TEST(ValueListMatching, EmptyListAndNoValueMark)
{
    ValueList l;
    EXPECT_EQ(l.Count(), -1);
    EXPECT_FALSE(l.match("1"));
    EXPECT_FALSE(l.add("", 3));
    l.add("nothing", ValueList::kNoValue);
    // findIndex returns an optional, and the entry found is row 0, so this checks that there is an
    // index and not that it is nonzero. match finds the same row but reports nothing, because its
    // value is the no-value mark.
    EXPECT_TRUE(l.findIndex("no"));
    EXPECT_FALSE(l.match("no"));
}

TEST_F(ValueLists, ProgramCommonListsNoneAndNamedChainsOnly)
{
    ListSource s = range(-1, 3);
    s.Domain = 99;
    ASSERT_TRUE(Make_COM(list, s));
    EXPECT_EQ(texts(), (std::vector<std::string>{"NONE", "0", "1", "2", "3"}));
    EXPECT_EQ(list.match("none"), -1);

    list.clear();
    ListSource chain = range(0, 3);
    chain.xIndex = 84;
    // Pairs of parameter and value whose label comes back empty; index 84 is asked for as 1084.
    // Values 1 and 2 get no row, so row 1 holds value 3. A row number therefore can't stand in for
    // a value.
    labels->empty = {{1084, 1}, {1084, 2}};
    ASSERT_TRUE(Make_COM(list, chain));
    EXPECT_EQ(texts(), (std::vector<std::string>{"C:1084:0", "C:1084:3"}));
    EXPECT_EQ(values(), (std::vector<Int>{0, 3}));

    list.clear();
    ListSource plain = range(-64, 63);
    plain.xIndex = 37;
    Make_COM(list, plain);
    EXPECT_EQ(list.text(0), "C:37:-64");
    EXPECT_EQ(list.text(127), "C:37:63");
    EXPECT_EQ(list.Count(), 127);
}

// With parameter 25 and the range 0 to 8 the text is 8 minus the value, so typing "8" gives 0.
// Parameter 18 counts up with a unit, and other parameters take the provider's label.
TEST_F(ValueLists, OrganCountsDownForParameter25)
{
    ListSource s = range(0, 8);
    s.Param = 25;
    Make_Zuv(list, s);
    EXPECT_EQ(list.text(0), "8");
    EXPECT_EQ(list.text(8), "0");
    EXPECT_EQ(list.match("8"), 0);

    list.clear();
    ListSource foot = range(0, 2);
    foot.Param = 18;
    Make_Zuv(list, foot);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0 ft", "1 ft", "2 ft"}));

    list.clear();
    ListSource other = range(0, 127);
    other.Param = 3;
    Make_Zuv(list, other);
    EXPECT_EQ(list.text(127), "Z:3:127");
}

TEST_F(ValueLists, LayerListsByParameter)
{
    struct Case { Int xIndex; Int domain; Int lo, hi; std::string first, last; };
    // The texts show which parameter the provider was asked for: 277 becomes 1277, and 512 in
    // domain 5 becomes 12 with MixP 1 in front. 28, 95 and 144 get a number with a unit instead of
    // a provider label.
    for (const Case& c : std::vector<Case>{{28, 0, 0, 127, "0 s", "127 s"},
                                           {95, 0, 0, 127, "0 s", "127 s"},
                                           {144, 0, -100, 100, "-100 %", "100 %"},
                                           {277, 0, 0, 8191, "L:1277:0", "L:1277:8191"},
                                           {12, 0, -128, 127, "L:12:-128", "L:12:127"},
                                           {512, 5, 0, 255, "A1:12:0", "A1:12:255"}}) {
        list.clear();
        ListSource s = range(c.lo, c.hi);
        s.xIndex = c.xIndex;
        s.Domain = c.domain;
        s.MixP = 1;
        ASSERT_TRUE(Make_LAY(list, s));
        EXPECT_EQ(list.text(0), c.first) << c.xIndex;
        EXPECT_EQ(list.text(list.size() - 1), c.last) << c.xIndex;
        EXPECT_EQ(list.value(0), c.lo);
        EXPECT_EQ(list.value(list.size() - 1), c.hi);
    }
}

// Layers are counted from 0 in the values and from 1 in the texts. Current layer 1 is therefore
// the missing "2", and "3" holds 2. "NONE" holds 127.
TEST_F(ValueLists, AlternativeInputListsTheOtherLayers)
{
    ListSource s = range(0, 127);
    s.xIndex = 301;
    s.programLayers = 4;
    s.currentLayer = 1;
    Make_LAY(list, s);
    EXPECT_EQ(texts(), (std::vector<std::string>{"NONE", "1", "3", "4"}));
    EXPECT_EQ(values(), (std::vector<Int>{127, 0, 2, 3}));
}

TEST_F(ValueLists, CurrentProgramLayersReadFromTheEditBuffer)
{
    Program_Banks_Module::MtnEDIT[2].create();
    Program_Banks_Module::MtnEDIT[2]->ProgramLayerNo = 3;
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 2;
    ListSource s = range(0, 0);
    // Must follow the lines that set the current channel and layer, since it takes them over into
    // the source. Three layers with layer 2 current leave "1" and "2".
    readCurrent(s);
    s.xIndex = 301;
    Make_LAY(list, s);
    EXPECT_EQ(texts(), (std::vector<std::string>{"NONE", "1", "2"}));
    Program_Banks_Module::MtnEDIT[2].clear();
    // Without the current channel's edit buffer the list fails when it comes to the layers, after
    // its "NONE" entry.
    list.clear();
    // Reading the current state does not fail without the edit buffer; the exception comes from
    // the build. A failed build keeps the rows it had added, so a caller that catches it must not
    // take the list as complete.
    readCurrent(s);
    EXPECT_THROW(Make_LAY(list, s), platform::NilObjectException);
    EXPECT_EQ(texts(), (std::vector<std::string>{"NONE"}));
    // TearDown does not reset these two globals, so the test puts them back itself.
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
}

TEST_F(ValueLists, KeyMapsByNameThenByNumber)
{
    MtnClass& store = *Declaration_Module::MtnOBJ;
    // Takes the data from key maps 0 to 999, so that the rows come from the maps filled below and
    // from nothing a new store brings along.
    for (Int id = 0; id < 1000; ++id)
        store.KeyMap[id].DATA = platform::ByteBuffer();
    name(store.KeyMap[5], "Piano");
    // Holds data too short for a name: listed all the same, by an empty name and by its number.
    store.KeyMap[7].DATA = platform::ByteBuffer::fromString("short");
    name(store.KeyMap[12], "Strings");
    name(store.KeyMap[40], "12 Bells");
    name(store.KeyMap[999], "Last");
    // Number 1000 lies just past the listed key maps and must not appear. The source's own range,
    // 0 to 0, does not limit this list either.
    name(store.KeyMap[1000], "Beyond");
    ListSource s = range(0, 0);
    s.xIndex = 0;
    Make_LAY(list, s);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Piano", "", "Strings", "12 Bells", "Last", "5  Piano", "7  ",
                                                 "12  Strings", "40  12 Bells", "999  Last"}));
    EXPECT_EQ(values(), (std::vector<Int>{5, 7, 12, 40, 999, 5, 7, 12, 40, 999}));
    EXPECT_EQ(list.match("pi"), 5);
    // Both "12 Bells" (key map 40) and "12  Strings" (key map 12) have "12" as a whole word. The
    // names are listed before the numbers, so the first hit is 40.
    EXPECT_EQ(list.match("12"), 40);
    // Blanks around the typed text do not count; the number entry needs more of its text.
    EXPECT_EQ(list.match("12  "), 40);
    EXPECT_EQ(list.match("12  s"), 12);
}

TEST_F(ValueLists, SetupSongListsHoldNoneAndTheNamedOrEverySong)
{
    labels->namedSongs = {3, 250};
    ListSource s = range(0, 250);
    s.xIndex = 460;
    Make_STP(list, s);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0 NONE", "3  Song3", "250  Song250"}));
    // No song is stored as 65535, so typing "0" gives 65535 and not 0. Song 0 has no row of its
    // own.
    EXPECT_EQ(values(), (std::vector<Int>{65535, 3, 250}));
    EXPECT_EQ(list.match("0"), 65535);
    EXPECT_EQ(list.match("250"), 250);
    // The canvas controls' setup list has an entry for every song number, named or not.
    name(Declaration_Module::MtnOBJ->Song[2], "Verse");
    list.clear();
    s.MaxX = 3;
    MakeSTP(list, s);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0 NONE", "1 ", "2 Verse", "3 "}));
    EXPECT_EQ(values(), (std::vector<Int>{65535, 1, 2, 3}));
    EXPECT_EQ(list.match("3", ValueList::Matching::FirstBeginning), 3);
}

TEST_F(ValueLists, CanvasSetupSongListWithoutAStoreFails)
{
    ListSource s = range(0, 3);
    s.xIndex = 460;
    ObjectRef<MtnClass> none;
    // Swapping parks the store in a local reference while the global is empty. The second swap
    // brings the same store back, so the global is not left empty.
    swap(none, Declaration_Module::MtnOBJ);
    EXPECT_THROW(MakeSTP(list, s), platform::NilObjectException);
    swap(none, Declaration_Module::MtnOBJ);
}

TEST_F(ValueLists, CanvasSetupSongListPastTheStoresSongsFails)
{
    // The upper bound comes from the source and is not cut down to what the store holds. The build
    // throws on a song index the store lacks instead of ending the list early.
    ListSource s = range(0, 8192);
    s.xIndex = 460;
    EXPECT_THROW(MakeSTP(list, s), platform::OutOfBoundsException);
}

TEST_F(ValueLists, SetupParameter472OffersNamedValuesThenNumbers)
{
    ListSource s = range(0, 3);
    s.xIndex = 472;
    s.Param = 77;
    Make_STP(list, s);
    // The range is listed twice, first as labels from 0 and then as bare numbers from 1. Typing
    // "2" can thus reach value 2, whose label begins with "S", and values 1 to 3 each stand in two
    // rows.
    EXPECT_EQ(texts(), (std::vector<std::string>{"S:77:0", "S:77:1", "S:77:2", "S:77:3", "1", "2", "3"}));
    EXPECT_EQ(values(), (std::vector<Int>{0, 1, 2, 3, 1, 2, 3}));
}

TEST_F(ValueLists, ProgramNumbersOfTheStore)
{
    MtnClass& store = *Declaration_Module::MtnOBJ;
    name(store.Program[0], "Zero");
    name(store.Program[1], "Grand");
    name(store.Program[5], "Organ");
    name(store.Program[8191], "Top");
    ListSource s = range(0, 127);
    s.xIndex = 93;
    ASSERT_TRUE(Make_STP(list, s));
    // Program 0 has a name but gets no row, and 8191 is listed although the source's range ended
    // at 127: the names in the store decide, not the bounds.
    EXPECT_EQ(texts(), (std::vector<std::string>{"1 Grand", "5 Organ", "8191 Top"}));
    EXPECT_EQ(values(), (std::vector<Int>{1, 5, 8191}));
    // The builder overwrites the source. MinX and OldValue become 1, and MaxX becomes the last row
    // index, 2 for three programs, not the highest program number.
    EXPECT_EQ(s.MinX, 1);
    EXPECT_EQ(s.MaxX, 2);
    EXPECT_EQ(s.OldValue, 1);
    EXPECT_EQ(s.Caption, "");
    EXPECT_EQ(list.match("1"), 1);

    list.clear();
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    ListSource none = range(0, 127);
    // A store with no named program still counts as built: the result is true, the list is empty
    // and MaxX becomes -1. Callers can't read true as "has rows".
    ASSERT_TRUE(MakePrgNo(list, none));
    EXPECT_EQ(list.Count(), -1);
    EXPECT_EQ(none.MaxX, -1);
}

TEST_F(ValueLists, MasterListsByGroup)
{
    struct Case { Int group, param, lo, hi; bool built; std::string first; };
    // Groups 33, 35 and 23 have 1000 added to the parameter before the label is asked for, so 220
    // shows as 1220. Groups 9 and 15 have no list: the builder returns false and adds no row.
    for (const Case& c : std::vector<Case>{{31, 203, -12, 12, true, "M:203:-12"},
                                           {33, 220, 0, 65535, true, "M:1220:0"},
                                           {35, 200, 0, 127, true, "M:1200:0"},
                                           {1, 40, -12, 12, true, "S:40:-12"},
                                           {23, 101, 0, 8191, true, "S:1101:0"},
                                           {11, 116, -1, 127, true, "S:116:-1"},
                                           {9, 100, -1, 127, false, ""},
                                           {15, 100, -1, 127, false, ""}}) {
        list.clear();
        ListSource s = range(c.lo, c.hi);
        s.Group = c.group;
        s.Param = c.param;
        EXPECT_EQ(Make_MST(list, s), c.built) << c.group;
        if (!c.built) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        EXPECT_EQ(list.text(0), c.first);
        EXPECT_EQ(list.value(list.size() - 1), c.hi);
        // Both bounds are included, so -12 to 12 must give 25 rows. A value dropped for an empty
        // label would show here.
        EXPECT_EQ(list.size(), static_cast<std::size_t>(c.hi - c.lo + 1));
    }
    // Unnamed FX chains have no row.
    list.clear();
    labels->empty = {{1101, 2}, {1101, 3}};
    ListSource chains = range(0, 8191);
    chains.Group = 27;
    chains.Param = 101;
    Make_MST(list, chains);
    // 8192 candidates less the two unnamed ones leave 8190 rows, so the last index is 8189. Values
    // 2 and 3 are missing, which puts value 4 in row 2.
    EXPECT_EQ(list.Count(), 8191 - 2);
    EXPECT_EQ(list.value(2), 4);
}

TEST_F(ValueLists, FxListsAtTheirRangeEdges)
{
    ListSource box = range(-32535, 65535);
    box.Display_Type = 4;
    box.Unit_type = 2;
    ASSERT_TRUE(Make_FXR(list, box));
    // 65535 + 32535 + 1 = 98071 rows. The row index is the value plus 32535, so value 65535 stands
    // in row 98070.
    ASSERT_EQ(list.size(), 98071u);
    EXPECT_EQ(list.text(0), "-32535 fx4/2");
    EXPECT_EQ(list.value(0), -32535);
    EXPECT_EQ(list.text(98070), "65535 fx4/2");
    EXPECT_EQ(list.value(98070), 65535);
    EXPECT_EQ(list.match("65535"), 65535);

    list.clear();
    ListSource fun = range(0, 20);
    fun.Group = 3;
    fun.xIndex = 120;
    fun.Param = 9;
    Make_FXF(list, fun);
    EXPECT_EQ(list.text(20), "L:120:20");

    list.clear();
    ListSource lfo = range(0, 5);
    lfo.Group = 5;
    lfo.Param = 86;
    Make_FXF(list, lfo);
    EXPECT_EQ(list.text(0), "L:86:0");

    list.clear();
    ListSource mod = range(-1, 15);
    mod.Group = 7;
    mod.Param = 505;
    // The modulation label depends on the algorithm and the exception code as well as on the
    // value. The provider records both, which shows that they pass through the builder unchanged.
    mod.fxAlgorithm = 42;
    mod.exceptionCode = 1030;
    Make_FXF(list, mod);
    EXPECT_EQ(list.text(0), "X505:-1");
    EXPECT_EQ(labels->lastAlgorithm, 42);
    EXPECT_EQ(labels->lastException, 1030);

    list.clear();
    ListSource other = range(0, 5);
    other.Group = 4;
    EXPECT_FALSE(Make_FXF(list, other));
}

TEST_F(ValueLists, DomainDispatch)
{
    for (Int d : {701, 705, 707, 709, 713}) {
        list.clear();
        ListSource s = range(0, 3);
        s.xIndex = 12;
        EXPECT_TRUE(buildForDomain(d, list, s)) << d;
        EXPECT_EQ(list.Count(), 3) << d;
    }
    // False means that the domain has no list.
    for (Int d : {799, 901, 0}) {
        ListSource s = range(0, 3);
        EXPECT_FALSE(buildForDomain(d, list, s)) << d;
    }
    ListSource reversed = range(5, 2);
    reversed.xIndex = 12;
    list.clear();
    // A range whose lower bound is above the upper one is still a success, with no rows. A false
    // result and an empty list are different outcomes.
    EXPECT_TRUE(buildForDomain(709, list, reversed));
    EXPECT_EQ(list.Count(), -1);
}

namespace {
// The tests here only build lists from the row, so a value put into it is dropped.
struct Row : controls::KnobRow {
    void PutValue(Int, Int) override {}
};
} // namespace

TEST_F(ValueLists, SendKnobsByParamType)
{
    Row row;
    row.Min = 0;
    row.Max = 96;
    row.mValue = {10, 20};
    row.ValueLabel = {"a", "b"};
    // The flag chooses the unit for each knob: 0 lists levels in dB, 1 lists percent. In dB the
    // text is the value minus 96, except that 0 reads "OFF".
    row.dBt = {0, 1};
    row.ParamType = 2;
    ListSource s;
    MakeMAFX(list, s, row, 0);
    ASSERT_EQ(list.size(), 97u);
    EXPECT_EQ(list.text(0), "OFF");
    EXPECT_EQ(list.text(1), "-95 dB");
    EXPECT_EQ(list.text(96), "0 dB");
    EXPECT_EQ(s.OldValue, 10);
    EXPECT_EQ(s.Caption, "a");
    list.clear();
    MakeMAFX(list, s, row, 1);
    EXPECT_EQ(list.text(0), "0 %");
    EXPECT_EQ(list.text(96), "96 %");
    EXPECT_EQ(s.IndexX, 1);

    list.clear();
    row.ParamType = 3;
    // Type 3 reaches down to -1, which reads "PRG". Row 1 then holds value 0 and reads "-96 dB",
    // where type 2 would say "OFF".
    row.Min = -1;
    MakeMAFX(list, s, row, 0);
    EXPECT_EQ(list.text(0), "PRG");
    EXPECT_EQ(list.text(1), "-96 dB");

    list.clear();
    row.ParamType = 7;
    EXPECT_TRUE(MakeMAFX(list, s, row, 1));
    EXPECT_EQ(list.Count(), -1);
    // A knob the row's tables lack: out of bounds where its entry is read, the range taken
    // before; a percent flag missing only where the level rows read it, at the first value.
    for (Int knob : {5, -1})
        EXPECT_THROW(MakeMAFX(list, s, row, knob), platform::OutOfBoundsException) << knob;
    // The two -1 values have different origins: IndexX is the knob number from the loop's last
    // pass, MinX is the row's own minimum. Both were written before the build threw.
    EXPECT_EQ(s.IndexX, -1);
    EXPECT_EQ(s.MinX, -1);
    // Knob 1 now has a value and a label but no flag. Type 3 never asks for the flag and succeeds;
    // type 2 fails at its first value and leaves the list empty.
    row.dBt = {0};
    row.ParamType = 3;
    EXPECT_TRUE(MakeMAFX(list, s, row, 1));
    list.clear();
    row.ParamType = 2;
    EXPECT_THROW(MakeMAFX(list, s, row, 1), platform::OutOfBoundsException);
    EXPECT_EQ(list.Count(), -1);
}

TEST_F(ValueLists, RoutingButtonsAndPlainNumbers)
{
    ListSource s;
    controls::RoutingButton b{3, 1, "Post"};
    // The builder sets the range 0 to 2 itself; the source comes in without one. OldValue is taken
    // from the button's second field.
    MakeFXMST(list, s, b);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Prg", "Post", "Pre"}));
    EXPECT_EQ(values(), (std::vector<Int>{0, 1, 2}));
    EXPECT_EQ(s.MinX, 0);
    EXPECT_EQ(s.MaxX, 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(s.OldValue, 1);

    list.clear();
    ListSource n = range(-3, 3);
    MakeFXC(list, n);
    EXPECT_EQ(list.text(0), "-3");
    EXPECT_EQ(list.text(6), "3");
}

TEST_F(ValueLists, LayerMixLevelsInDbOrPercent)
{
    ListSource s = range(0, 127);
    s.xIndex = 290;
    s.DB_ON = true;
    MakeLMX(list, s);
    // The text is the value minus 96, so row 90 reads "-6 dB". Value 0 reads "-96 dB" here, not
    // "OFF" as for a send knob.
    EXPECT_EQ(list.text(0), "-96 dB");
    EXPECT_EQ(list.text(90), "-6 dB");
    list.clear();
    s.DB_ON = false;
    MakeLMX(list, s);
    EXPECT_EQ(list.text(0), "0 %");
    list.clear();
    ListSource dsp = range(0, 3);
    dsp.xIndex = 7;
    dsp.Domain = 5;
    dsp.MixP = 2;
    MakeLMX(list, dsp);
    EXPECT_EQ(list.text(3), "A2:7:3");
}

// A list is built and searched with a turn of the event loop after every candidate value and
// after every entry the search passes, so the other windows stay drawn over a long list.
TEST_F(ValueLists, BuildingAndMatchingGiveATurnAfterEachEntry)
{
    ListSource s = range(0, 199);
    s.Domain = 99;
    const int building = testsupport::turnsDuring([&] { ASSERT_TRUE(Make_COM(list, s)); });
    EXPECT_EQ(list.Count(), 199);
    // 200 candidate values need at least 200 turns. The bound is open above because further turns
    // do no harm.
    EXPECT_GE(building, 200);

    int passed = 0;
    // The callback runs for the entries passed over, not for the one found: 150 entries stand
    // before "150".
    EXPECT_EQ(list.findIndex("150", ValueList::Matching::FirstBeginning, [&] { ++passed; }), 150u);
    EXPECT_EQ(passed, 150);
    passed = 0;
    EXPECT_FALSE(list.findIndex("x", ValueList::Matching::WholeWordFirst, [&] { ++passed; }));
    // Whole words are looked for through the entire list before beginnings are tried, so a text
    // that matches nothing costs two passes of 200 entries.
    EXPECT_EQ(passed, 2 * 200) << "both passes, every entry";

    controls::Cnt_Combo combo;
    combo.list = list;
    const int matching = testsupport::turnsDuring([&] { combo.ChangeValue("150"); });
    EXPECT_GE(matching, 150);
}
