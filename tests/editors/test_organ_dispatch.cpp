// Organ controls: plain edits into the cache, the program's organ segment and the instrument;
// the parameters coupled to virtual parameters of the info page; value menus, "Mode" and
// "Steps"; the drawbar scale and received organ segments.
#include <QTimer>
#include "platform/Exceptions.h"
#include "platform/EventLoop.h"
#include "ProgramPagesBench.h"

#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

// Fixture that gives all 16 channels an organ segment and a virtual parameter table, and describes
// the few organ controls the tests edit. Edits can then run without an organ window; the tests
// read their effect from the cache, the segment, the simulated instrument and the log of calls.
class OrganDispatch : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        for (int ch = 0; ch < 16; ++ch) {
            program(ch).DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
            // A virtual parameter table of 30 entries, so the entries the map names exist.
            program(ch).DAT_VPS = platform::ByteBuffer(4 + 4 * 30);
            // Byte 3 of the four leading bytes holds the entry count, and each entry takes four
            // bytes, 4 + 4 * 30 = 124 in all. Valid entries are therefore 0 to 29.
            program(ch).DAT_VPS.setByte(3, 30);
        }
        // The organ panels' own rows come with the organ window; these stand in for them.
        describe(7, "Mode", 0, 1, 250, 22);
        describe(8, "Steps", 0, 1, 250, 23);
        describe(13, "Organ Map", 0, 3, 254, 13);
        describe(25, "Upper Vol", -96, 24, 254, 25);
        describe(43, "Percussion", 0, 1, 253, 43);
        describe(50, "Perc Level", 0, 127, 253, 50);
        describe(12, "Leakage", 0, 127, 323, 12);
        describe(70, "Vib/Chor", 0, 5, 323, 70);
        NRPN_Module::Reset_NRPNs();
    }
    // Gives a control the same place and look as the others, so only number, caption, range, group
    // and parameter matter. The group decides which panel a redraw goes to, and a range of 0 to 1
    // makes a menu request toggle the value.
    static void describe(Int n, const char* caption, Int min, Int max, Int group, Int param)
    {
        QvrVirPRGCont& c = organControl(n);
        c.InitBounds(10, 10, 110, 18, true, 0);
        c.InitParams(n, caption, 707, min, max, 0, 0, 0, param, group, 1111);
        c.InitApear(0, 40, 0, false, true, 0);
    }
    // Organ parameter messages (class 3) the instrument received, as "channel:value".
    std::vector<std::string> organMessages() const
    {
        std::vector<std::string> r;
        for (const auto& m : sim.parameterMessages)
            if (m.msgClass == 3)
                r.push_back(str(m.channel) + ":" + str(m.value));
        return r;
    }
    // Reads the raw byte, 0 to 255, so a negative value shows up as its two's complement.
    int segmentByte(int ch, int n) { return program(ch).DAT_K.byte(static_cast<std::size_t>(n)); }
};

// Builds a full-size organ segment from pairs of byte number and value; bytes not listed read as
// 0.
platform::ByteBuffer segment(std::initializer_list<std::pair<int, int>> bytes)
{
    platform::ByteBuffer s(MtnProgClass::kOrganSize);
    for (auto [n, b] : bytes)
        s.setByte(static_cast<std::size_t>(n), b);
    return s;
}

} // namespace

TEST_F(OrganDispatch, PlainEditReachesCacheSegmentAndInstrumentOnce)
{
    // Redraw calls are logged only while this flag says the organ window is open.
    D::ZuvWin_win = true;
    organControl(25).PutValue(2, 0, -5);
    EXPECT_EQ(PRG_Zuv[2][25], -5);
    // The segment holds one byte, so -5 is stored as 256 - 5 = 251, while the cache and the
    // message keep the signed value.
    EXPECT_EQ(segmentByte(2, 25), 251);
    EXPECT_EQ(organMessages(), std::vector<std::string>{"2:-5"});
    EXPECT_EQ(calls, std::vector<std::string>{"organ window K25"});
}

TEST_F(OrganDispatch, DragDeferralWritesWithoutSendingUntilTheValueIsReportedAsChanging)
{
    QvrVirPRGCont& c = organControl(25);
    c.BlockDragSend = true;
    // Without the organ window to send it later, a held-back edit goes out at once.
    c.PutValue(0, 0, 9);
    EXPECT_EQ(organMessages(), std::vector<std::string>{"0:9"});
    sim.parameterMessages.clear();
    std::vector<Int> deferred;
    // With this hook in place the segment is still written at once, but the message is handed over
    // as channel and parameter. Channel 0, parameter 25 is recorded as 0 * 1000 + 25.
    H::hooks().organDeferSend = [&](Int ch, Int p) { deferred.push_back(ch * 1000 + p); };
    c.PutValue(0, 0, 10);
    EXPECT_EQ(segmentByte(0, 25), 10);
    EXPECT_TRUE(organMessages().empty());
    EXPECT_EQ(deferred, std::vector<Int>{25});
    // Reporting the value as changing sends at once, even though BlockDragSend is still set and
    // the hook is still there.
    c.CEXE_ValueChanging(0, 0, 25, 11);
    EXPECT_EQ(segmentByte(0, 25), 11);
    EXPECT_EQ(organMessages(), std::vector<std::string>{"0:11"});
}

TEST_F(OrganDispatch, CoupledDrawbarGoesToItsVirtualParameterAndTheSegment)
{
    D::ZuvWin_win = true;
    // Each pair couples an organ parameter with an entry of the virtual parameter table; entry n
    // belongs to common control 200 + n, here 205.
    organMap = {{72, 5}};
    // eight-step drawbars
    program(0).DAT_K.setByte(8, 255);
    // The cached setting has to agree with segment byte 8 set above: 255 there stands for eight
    // steps and is cached as 1.
    PRG_Zuv[0][8] = 1;
    ZuvL_ValueChanged(0, 72, 7, true);
    EXPECT_EQ(PRG_Zuv[0][72], 7);
    EXPECT_EQ(commonControl(205).mValue, 107);
    EXPECT_EQ(segmentByte(0, 72), 21); // position 7 of 8 is level 107 out, stored as 127 - 107 in
    EXPECT_TRUE(organMessages().empty()); // the virtual parameter's message is the one sent
    EXPECT_EQ(calls, (std::vector<std::string>{"VPT 0/205=107", "organ window K72"}));
    ZuvL_ValueChanged(0, 72, 8, true);
    EXPECT_EQ(commonControl(205).mValue, 127);
    // Position 8 is level 127, stored inverted as 127 - 127 = 0.
    EXPECT_EQ(segmentByte(0, 72), 0);
    // continuous drawbars: not inverted on the virtual parameter
    calls.clear();
    program(0).DAT_K.setByte(8, 0);
    PRG_Zuv[0][8] = 0;
    ZuvL_ValueChanged(0, 72, 100, true);
    EXPECT_EQ(calls.front(), "VPT 0/205=100");
    // Only the stored byte is inverted in continuous mode, 127 - 100 = 27.
    EXPECT_EQ(segmentByte(0, 72), 27);
}

TEST_F(OrganDispatch, CoupledSwitchesConvertToTheirVirtualValues)
{
    organMap = {{43, 10}, {70, 11}, {12, 12}, {9, 13}};
    const struct {
        // The switch 43 gives 127 for 1 and for 5. Parameter 70 steps by 25, so 3 gives 75, but
        // its last choice 5 gives the full 127, and 6, past the range, gives 0. Parameter 12
        // passes its value through.
        Int parameter, value, virtualValue;
    } cases[] = {{43, 1, 127}, {43, 5, 127}, {43, 0, 0}, {9, 1, 127}, {70, 3, 75}, {70, 6, 0}, {70, 5, 127},
                 {12, 50, 50}};
    for (const auto& c : cases) {
        calls.clear();
        ZuvL_ValueChanged(1, c.parameter, c.value, true);
        // The cache keeps the organ value as given, even 5 for a switch or 6 for parameter 70;
        // only the virtual value is converted.
        EXPECT_EQ(PRG_Zuv[1][static_cast<size_t>(c.parameter)], c.value);
        // The nested choice finds the parameter's position in organMap. Parameter 70 is at index 1
        // with entry 11, so its virtual parameter is 211.
        const Int vp = 200 + organMap[c.parameter == 43 ? 0 : c.parameter == 70 ? 1 : c.parameter == 12 ? 2 : 3].second;
        EXPECT_EQ(starting("VPT"), std::vector<std::string>{"VPT 1/" + str(vp) + "=" + str(c.virtualValue)})
            << c.parameter << " " << c.value;
    }
    // An organ value whose virtual value lies outside -1..127 is cached and stored, not coupled.
    calls.clear();
    ZuvL_ValueChanged(1, 12, 200, true);
    EXPECT_EQ(PRG_Zuv[1][12], 200);
    EXPECT_EQ(segmentByte(1, 12), 200);
    EXPECT_TRUE(starting("VPT").empty());
}

TEST_F(OrganDispatch, AnEntryTheProgramsTableDoesNotHoldCouplesNothing)
{
    organMap = {{74, 31}}; // the table holds entries 0-29
    ZuvL_ValueChanged(2, 74, 5, true);
    EXPECT_EQ(PRG_Zuv[2][74], 5);
    // With no usable entry the edit falls back to an ordinary organ message.
    EXPECT_EQ(organMessages().size(), 1u);
    EXPECT_TRUE(starting("VPT").empty());
}

TEST_F(OrganDispatch, CouplingUsesTheMapOfTheEditedChannel)
{
    // The current channel differs from the edited one on purpose: a lookup by the current channel
    // would put 5 into mapAsked.
    D::CUR_CHANNEL = 5;
    organMap = {}; // the program of channel 2 couples no drawbar
    ZuvL_ValueChanged(2, 74, 3, true);
    EXPECT_EQ(mapAsked, std::vector<Int>{2});
    // Without a coupling it is an ordinary organ edit.
    EXPECT_EQ(PRG_Zuv[2][74], 3);
    EXPECT_EQ(organMessages().size(), 1u);
    EXPECT_TRUE(starting("VPT").empty());
}

TEST_F(OrganDispatch, OnOffToggleAndValueMenu)
{
    // The control's range is 0 to 1, yet the cache holds 5. A value other than 0 counts as on, so
    // the toggle goes to 0 and no menu opens.
    PRG_Zuv[0][43] = 5;
    organMap = {{43, 1}};
    ZuvL_ShowMenu(0, 43, 0, 0);
    EXPECT_EQ(PRG_Zuv[0][43], 0);
    EXPECT_TRUE(starting("organ menu").empty());
    // A four-value control opens the organ value menu of its label kind.
    menuAnswer = 2;
    ZuvL_ShowMenu(0, 13, 5, 14);
    // The menu opens 500 right of and 300 below the point asked for, 5,14.
    EXPECT_EQ(starting("organ menu"), std::vector<std::string>{"organ menu kind 13 0..3 at 505,314"});
    EXPECT_EQ(PRG_Zuv[0][13], 2);
    // No answer stands for a dismissed menu, which must leave the value at 2.
    menuAnswer.reset();
    ZuvL_ShowMenu(0, 13, 0, 0);
    EXPECT_EQ(PRG_Zuv[0][13], 2);
}

TEST_F(OrganDispatch, StepsReRangesTheDrawbarsAndAsksForTheOrganPartOfItsChannel)
{
    D::ZuvWin_win = true;
    // The edit below is for channel 3 while channel 0 is current, so a request built from the
    // current channel would not match.
    D::CUR_CHANNEL = 0;
    for (Int n = 72; n <= 80; ++n)
        organControl(n).SetMinMax(0, 127);
    // The expected bytes come from making the request once directly. The NRPN state is reset
    // afterwards so that the request under test starts from the same state.
    const auto expected = sentBy([] { DumpReq_Module::ASK_PROGRAM_Zuv(0, 3); });
    NRPN_Module::Reset_NRPNs();
    PRG_Zuv[3][8] = 0;
    // Yielding on, as in the editor: a timer due at once runs at the turn after the first drawbar.
    platform::setYieldEnabled(true);
    // The -1 marks that the timer has not run yet, so a missing turn cannot pass for a real range.
    std::pair<Int, Int> seenAtTheFirstTurn{-1, -1};
    QTimer::singleShot(0, [&] {
        if (seenAtTheFirstTurn.first < 0)
            seenAtTheFirstTurn = {organControl(72).Max, organControl(73).Max};
    });
    ZuvL_ShowMenu(3, 8, 0, 0);
    platform::setYieldEnabled(false);
    // At the first turn drawbar 72 already has its new range and 73 still has the old one, which
    // shows that the turn comes between drawbars and not after the whole loop.
    EXPECT_EQ(seenAtTheFirstTurn, (std::pair<Int, Int>{8, 127}));
    EXPECT_EQ(PRG_Zuv[3][8], 1);
    for (Int n = 72; n <= 80; ++n)
        EXPECT_EQ(organControl(n).Max, 8) << n;
    const auto out = sent();
    ASSERT_FALSE(out.empty());
    // Only the last message is compared, because the edit's own message goes out before the
    // request.
    EXPECT_EQ(out.back(), expected.back());
    EXPECT_EQ(calls.back(), "organ window K8");
    // "Mode" on channel 4 asks for channel 4's organ part.
    EXPECT_EQ(sentBy([this] { organControl(7).PutValue(4, 0, 1); }).back(),
              sentBy([] { DumpReq_Module::ASK_PROGRAM_Zuv(0, 4); }).back());
}

TEST_F(OrganDispatch, PercussionPanelRedrawsAlone)
{
    organControl(50).PutValue(0, 0, 9);
    EXPECT_TRUE(calls.empty()); // window closed
    D::ZuvWin_win = true;
    organControl(50).PutValue(0, 0, 10);
    EXPECT_EQ(calls, std::vector<std::string>{"percussion K50"});
    // Releasing the mouse and right-clicking add no redraw of their own, so the log stays at one
    // call.
    ZuvL_Par_MouseUp(0, 50, 1);
    ZuvL_RightClick(0, 50);
    EXPECT_EQ(calls.size(), 1u);
}

// ---- Drawbar scale ----

TEST(DrawbarScale, LevelsAndPositions)
{
    // The pairs sit on the edges of the bands: 13 is still position 0 and 14 is 1, 99 is 6 and 100
    // is 7, 113 is 7 and 114 is 8. Levels beyond the scale end at position 0 or 8.
    const std::pair<Int, Int> get[] = {{13, 0}, {14, 1}, {99, 6}, {100, 7}, {113, 7}, {114, 8}, {255, 8}, {-5, 0}};
    for (auto [level, position] : get)
        EXPECT_EQ(Drawbar_8_Value_Get(level), position) << level;
    // A position outside 0 to 8 gives 127 on either side, so -1 does not become 0.
    const std::pair<Int, Int> set[] = {{8, 127}, {9, 127}, {-1, 127}, {6, 92}, {0, 0}, {1, 21}, {7, 107}};
    for (auto [position, level] : set)
        EXPECT_EQ(Drawbar_8_Value_Set(position), level) << position;
    // Each position's level must fall inside the band that reads back as that position; 7 gives
    // 107, which lies in 100 to 113.
    for (Int p = 0; p <= 8; ++p)
        EXPECT_EQ(Drawbar_8_Value_Get(Drawbar_8_Value_Set(p)), p);
    EXPECT_EQ(VibChorSelect_set(3), 75);
    EXPECT_EQ(VibChorSelect_set(0), 0);
}

// ---- Received organ segments ----

TEST_F(OrganDispatch, ReceivedSegmentDecodesEachKindOfByte)
{
    PRG_Zuv[3][9] = 1;
    // Entries 0 and 88 are filled beforehand to show that decoding leaves them alone, although the
    // segment brings 55 for byte 0.
    PRG_Zuv[3][0] = 77;
    PRG_Zuv[3][88] = 66;
    APL_ZuvLayer(3, segment({{8, 255}, {72, 0}, {73, 127}, {74, 21}, {28, 128}, {29, 255}, {30, 127}, {40, 200},
                             {5, 255}, {7, 255}, {9, 100}, {0, 55}}));
    // Drawbar bytes are inverted before scaling: 21 becomes 127 - 21 = 106, which is position 7.
    // Byte 28 is read as signed, so 128 is -128, while byte 40 is unsigned and stays 200. Byte 5
    // is an inverted switch, where 255 means 0.
    const std::pair<int, Int> expected[] = {{8, 1},    {72, 8},  {73, 0},  {74, 7}, {28, -128}, {29, -1},
                                            {30, 127}, {40, 200}, {5, 0}, {7, 1},  {9, 1},     {0, 77}, {88, 66}};
    for (auto [n, v] : expected)
        EXPECT_EQ(PRG_Zuv[3][static_cast<size_t>(n)], v) << n;
    EXPECT_EQ(PRG_Zuv_MAX_8[3], 8);

    // A value of 254 in byte 8 selects continuous drawbars. Levels are then only inverted and not
    // limited, so 200 becomes 127 - 200 = -73.
    APL_ZuvLayer(3, segment({{8, 254}, {72, 0}, {73, 127}, {74, 200}, {5, 0}}));
    EXPECT_EQ(PRG_Zuv[3][8], 0);
    EXPECT_EQ(PRG_Zuv_MAX_8[3], 127);
    EXPECT_EQ(PRG_Zuv[3][72], 127);
    EXPECT_EQ(PRG_Zuv[3][73], 0);
    EXPECT_EQ(PRG_Zuv[3][74], -73);
    EXPECT_EQ(PRG_Zuv[3][5], 1);
    EXPECT_EQ(PRG_Zuv[3][9], 0);
    // No other channel changed.
    for (int ch = 0; ch < 16; ++ch)
        if (ch != 3)
            EXPECT_EQ(PRG_Zuv[ch][72], 0) << ch;
}

TEST_F(OrganDispatch, ShortSegmentIsRefusedBeforeAnythingChanges)
{
    // Values that a partial run would overwrite: the short segment holds byte 28 and byte 8, so
    // decoding before the size check would change both entries.
    PRG_Zuv[1][28] = 9;
    PRG_Zuv_MAX_8[1] = 8;
    platform::ByteBuffer shortSegment(40);
    shortSegment.setByte(8, 0);
    EXPECT_THROW(APL_ZuvLayer(1, shortSegment), platform::FormatException);
    EXPECT_THROW(APL_ZuvLayer_VP(1, platform::ByteBuffer()), platform::FormatException);
    EXPECT_EQ(PRG_Zuv[1][28], 9);
    EXPECT_EQ(PRG_Zuv_MAX_8[1], 8);
}

TEST_F(OrganDispatch, InfoPageMapFillsTheCoupledParametersOfTheChannelApplied)
{
    D::CUR_CHANNEL = 5;
    organMap = {{72, 1}, {73, 2}, {43, 3}, {70, 4}, {12, 6}};
    // Virtual values convert back on the same scales: 107 is position 7, 99 is position 6, 64 is
    // the lowest value that counts as on, and 105 falls to choice 4 of parameter 70.
    commonControl(201).mValue = 107;
    commonControl(202).mValue = 99;
    commonControl(203).mValue = 64;
    commonControl(204).mValue = 105;
    commonControl(206).mValue = 33;
    PRG_Zuv[2][74] = 44; // not mapped: keeps its value
    // Byte 72 is present but loses to the map, since a coupled parameter takes its value from the
    // info page. Byte 28 is not coupled and is decoded from the segment, 250 - 256 = -6.
    APL_ZuvLayer_VP(2, segment({{8, 255}, {72, 5}, {28, 250}, {67, 9}}));
    EXPECT_EQ(PRG_Zuv[2][72], 7);
    EXPECT_EQ(PRG_Zuv[2][73], 6);
    EXPECT_EQ(PRG_Zuv[2][74], 44);
    EXPECT_EQ(PRG_Zuv[2][43], 1);
    EXPECT_EQ(PRG_Zuv[2][70], 4);
    EXPECT_EQ(PRG_Zuv[2][12], 33);
    EXPECT_EQ(PRG_Zuv[2][28], -6);
    EXPECT_EQ(PRG_Zuv[2][67], 9);
    for (Int ch : mapAsked)
        EXPECT_EQ(ch, 2);
    // The loop above would pass on an empty list, so this makes sure the map was asked for at all.
    EXPECT_FALSE(mapAsked.empty());
    // One below the switching point of 64, so the coupled switch goes off.
    commonControl(203).mValue = 63;
    APL_ZuvLayer_VP(2, segment({}));
    EXPECT_EQ(PRG_Zuv[2][43], 0);
    EXPECT_EQ(PRG_Zuv[2][72], 107); // continuous mode: the mapped value itself
}

TEST_F(OrganDispatch, AParameterWithoutAnOrganControlFailsAsANilObject)
{
    // The window counts as open here, so an empty log means that the failure came before any
    // redraw.
    D::ZuvWin_win = true;
    EXPECT_THROW(ZuvL_ShowMenu(0, 150, 0, 0), platform::NilObjectException);
    EXPECT_THROW(ZuvL_Update(0, 150), platform::NilObjectException);
    EXPECT_TRUE(calls.empty());
}
