// An FM layer's data block: offsets, storage forms, the edit path (store, views, message), the
// frequency-mode rule, received parts, the FM control records and their value texts.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/FMControls.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "tables/FMDescriptors.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

namespace D = Declaration_Module;
namespace fd = fmdescriptors;
using Int = FM_Class::Int;

// Stands in for the editor windows: the overridden calls append their arguments to a list, so a
// test can check which view was told what, and in which order.
struct RecordingViews : ProgramViews {
    std::vector<std::pair<Int, Int>> repaints, relabels;
    std::vector<std::tuple<Int, Int, bool>> visibility;
    std::vector<std::tuple<Int, Int, bool, Int>> points;
    std::vector<Int> algorithms, displays, notSent;
    void fmPageRepaint(Int c, Int n) override { repaints.push_back({c, n}); }
    void fmPageRelabel(Int c, Int n) override { relabels.push_back({c, n}); }
    void fmPageVisible(Int c, Int n, bool v) override { visibility.push_back({c, n, v}); }
    void fmPageAlgorithm(Int a) override { algorithms.push_back(a); }
    void fmEnvelopePoint(Int e, Int p, bool x, Int v) override { points.push_back({e, p, x, v}); }
    void fmPageDisplay(Int l) override { displays.push_back(l); }
    // The number alone is kept, which is enough to tell which parameter was refused.
    void fmValueNotSent(Int, Int, Int n) override { notSent.push_back(n); }
};

// Channel and layer differ from each other and from 0, so a swapped argument or a defaulted index
// reaches the wrong buffer and shows up. The layer must stay within 0..7, the layers that have an
// FM block.
constexpr Int kChannel = 4;
constexpr Int kLayer = 2;

// Gives each test a simulated instrument, recording views and an empty program on channel 4 with
// layer 2 shown. The edit path reads global state, so SetUp fixes that state before a test makes
// its first edit.
class FMData : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        ASSERT_TRUE(sim.transport().openOutput(0));
        // Address parts already sent may be left out of later messages. Starting from a cold cache
        // makes the exact byte list in LevelMessageBytes independent of what was sent earlier.
        NRPN_Module::Reset_NRPNs();
        ProgramViews::install(&views);
        // These three globals decide whether an edit counts as shown: views are told only when the
        // edited layer is the current one and the layer window is open.
        D::CUR_CHANNEL = kChannel;
        D::CUR_LAYER = kLayer;
        D::LAYR_Win = true;
        Program_Banks_Module::MtnEDIT[kChannel].create();
        Program_Banks_Module::MtnEDIT[0].create(); // the FM address rows are asked of channel 0's buffer
        // Must come last, so that the list of sent bytes starts with the test's own traffic.
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        // The flag is global and would outlive the fixture, leaving later tests with an open layer
        // window.
        D::LAYR_Win = false;
        Program_Banks_Module::MtnEDIT[kChannel].clear();
        Program_Banks_Module::MtnEDIT[0].clear();
    }
    MtnProgClass& program() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    // FM() returns null for a layer without a block. Dereferencing it here is valid because kLayer
    // is 2.
    FM_Class& fm() { return *program().FM(kLayer); }
    // The (section, operator, code, value) of each parameter message sent, in order.
    std::vector<std::array<int, 4>> messages()
    {
        // Sends are deferred, so the list is complete only once they have settled. It is not
        // emptied here: a second call returns the earlier messages too, which is why tests compare
        // totals or index from the end.
        EXPECT_TRUE(testsupport::settle()) << "the deferred sends never finished";
        std::vector<std::array<int, 4>> out;
        for (const auto& p : sim.parameterMessages)
            out.push_back({p.address2, p.address3, p.parameter, p.value});
        return out;
    }

    testsupport::SimulatedInstrument sim;
    RecordingViews views;
};

// Operators lie 128 bytes apart: level is at 215 + 128 * op, so operator 5 gives 855, and the
// coarse ratio at 206 + 128 * op gives 462 for operator 2.
TEST_F(FMData, OffsetsAndBuilders)
{
    EXPECT_EQ(FM_Class::fm_main_Level(5), 855);
    EXPECT_EQ(FM_Class::fm_oper_00_WaveForm(5), 947);
    EXPECT_EQ(FM_Class::fm_main_RatioCoarse(0), 206);
    EXPECT_EQ(FM_Class::fm_main_RatioFine(2), 467);
    EXPECT_EQ(FM_Class::fm_main_RatioCoarse(2), 462);
    FM_Module::Initialize_FM();
    std::set<Int> fmNumbers, imageNumbers;
    // Probing well past the last number, 1053, also catches records filed under a wrong number.
    // The xIndex check ties each record to the number it is found by.
    for (Int n = 0; n <= 2000; ++n)
        if (const FMControl* c = FM_Module::QVR_FM(n)) {
            fmNumbers.insert(n);
            EXPECT_EQ(c->xIndex, n);
        }
    for (Int n = 0; n <= 200; ++n)
        if (FM_Module::QVR_LFM(n))
            imageNumbers.insert(n);
    // The sums come to 250 records for the FM numbers and 29 for the image numbers. A control
    // added or dropped must change one of these totals.
    EXPECT_EQ(fmNumbers.size(), 73u + 138u + 15u + 8u + 9u + 7u);
    EXPECT_EQ(imageNumbers.size(), 10u + 9u + 10u);
    for (Int gap : {150, 158, 159, 160, 165, 187})
        EXPECT_FALSE(FM_Module::QVR_LFM(gap)) << gap;
    EXPECT_EQ(*fmNumbers.begin(), 11);
    EXPECT_EQ(*fmNumbers.rbegin(), 1053);
    EXPECT_EQ(FM_Module::QVR_FM(219)->caption, "Detune");
    EXPECT_EQ(FM_Module::QVR_FM(947)->Group, 505);
    EXPECT_EQ(FM_Module::QVR_FM(1050)->KnobType, 2);
    EXPECT_EQ(FM_Module::QVR_FM(1051)->KnobType, 0);
    // A number beyond either end gives null, not an exception, so callers can test the result.
    EXPECT_FALSE(FM_Module::QVR_FM(2001));
    EXPECT_FALSE(FM_Module::QVR_FM(-1));
    // Built once: a second call keeps the records (and what the mode rule did to them).
    FM_Module::QVR_FM(207)->Param = 333;
    // Were the records rebuilt here, the 333 just written would be gone. References taken to a
    // record rely on this as well.
    FM_Module::Initialize_FM();
    EXPECT_EQ(FM_Module::QVR_FM(207)->Param, 333);
}

// Pins the layout by number: the rows start at 12 and 108. Transpose, for instance, begins at 100
// and is 80 wide, so it ends at 180, ten short of Detune at 190.
TEST_F(FMData, FMLayerGroupPlacesItsControlsInTwoRows)
{
    FM_Module::Initialize_FM();
    struct Row {
        Int key, left, top, width, height;
        const char* caption;
    };
    // The FM layer group: knobs 80 high, value displays 34; the value field as wide as the control.
    for (const Row& r : std::vector<Row>{{27, 100, 12, 80, 80, "Transpose"},
                                         {167, 190, 12, 80, 80, "Detune"},
                                         {19, 100, 108, 80, 80, "Feedback"},
                                         {23, 190, 108, 80, 34, "Osc Key Sync"},
                                         {51, 280, 12, 100, 80, "Amp Mod Depth"},
                                         {55, 380, 12, 100, 80, "Pitch Mod Depth"},
                                         {59, 380, 108, 100, 80, "Pitch Mod Sens"},
                                         {39, 520, 12, 100, 80, "FM LFO Speed"},
                                         {35, 520, 108, 100, 34, "FM LFO Shape"},
                                         {107, 620, 12, 100, 80, "ModWh LFO Pitch"},
                                         {155, 620, 108, 100, 80, "Press LFO Pitch"},
                                         {43, 760, 12, 100, 80, "FM LFO Delay"},
                                         {47, 760, 108, 100, 34, "FM LFO Key Sync"},
                                         {111, 870, 12, 100, 80, "ModWh LFO->Amp"},
                                         {159, 870, 108, 100, 80, "Press LFO->Amp"}}) {
        const FMControl* c = FM_Module::QVR_FM(r.key);
        // Stops before the pointer is used below if the number has no record.
        ASSERT_TRUE(c) << r.key;
        EXPECT_EQ(c->caption, r.caption) << r.key;
        EXPECT_EQ(c->Left, r.left) << r.key;
        EXPECT_EQ(c->Top, r.top) << r.key;
        EXPECT_EQ(c->width, r.width) << r.key;
        EXPECT_EQ(c->Height, r.height) << r.key;
        EXPECT_EQ(c->ValueLabWidth, r.width) << r.key;
        EXPECT_EQ(c->Group, 600) << r.key;
    }
}

// Only layers 0..7 have an FM data block: another layer fails before anything is stored.
TEST_F(FMData, ALayerWithoutABlockFailsOutOfBounds)
{
    FM_Class f;
    // Covers one step outside each end of 0..7 and a layer that is valid for a program but has no
    // FM block.
    for (Int layer : {-1, 8, 31}) {
        EXPECT_THROW(f.FM_Value_get(layer, 215), platform::OutOfBoundsException) << layer;
        EXPECT_THROW(f.Set_FM_Parameter(kChannel, layer, 215, 5, false), platform::OutOfBoundsException) << layer;
        EXPECT_EQ(f.DATA.byte(215), 0) << layer;
    }
}

// Checks how values map to bytes: offset by 7, signed, unsigned, or two bytes for a fixed
// frequency. These numbers are the offsets of their bytes in the block.
TEST_F(FMData, StorageForms)
{
    FM_Class f;
    // Until a part comes every byte is 0: an operator's detune reads -7, the end of its range,
    // and the algorithm 0, below its range.
    for (std::size_t i = 0; i < f.DATA.size(); ++i)
        ASSERT_EQ(f.DATA.byte(i), 0) << i;
    for (Int op = 0; op < 6; ++op)
        EXPECT_EQ(f.FM_Value_get(kLayer, FM_Class::fm_oper_02_Detune(op)), -7) << op;
    EXPECT_EQ(f.FM_Value_get(kLayer, 11), 0);
    struct Case {
        Int number, value;
        std::vector<std::pair<int, int>> bytes; // offset, byte
    };
    // The cases share one block and run in order. Writing -1 to 299 leaves 255 there, so the later
    // write of 5 to 298 proves that its neighbour is neither overwritten nor read along with it.
    const Case cases[] = {
        {219, -7, {{219, 0}}},   {219, 0, {{219, 7}}},     {219, 7, {{219, 14}}},  // detune + 7
        {299, -1, {{299, 255}}}, {27, -128, {{27, 128}}}, {167, 100, {{167, 100}}}, // signed bytes
        {298, 5, {{298, 5}, {299, 255}}},                                          // a source: one byte
        {1051, 200, {{1051, 200}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(f.Set_FM_Parameter(kChannel, kLayer, c.number, c.value, false));
        for (auto [at, byte] : c.bytes)
            EXPECT_EQ(f.DATA.byte(std::size_t(at)), byte) << c.number;
        EXPECT_EQ(f.FM_Value_get(kLayer, c.number), c.value) << c.number;
    }
    // Written past the edit path, so the signed read is checked on its own: 128 as a signed byte
    // is -128.
    f.DATA.setByte(293, 128);
    EXPECT_EQ(f.FM_Value_get(kLayer, 293), -128);
    // Fixed mode: two bytes ending at the frequency; operator 5 likewise.
    for (Int op : {0, 5}) {
        // The mode has to be set before the frequency, because going from ratio to fixed resets
        // the frequency to 0. Then 300 is stored as 1 * 256 + 44, the high byte in the coarse
        // ratio's place and the low byte at the frequency's own offset.
        ASSERT_TRUE(f.Set_FM_Parameter(kChannel, kLayer, FM_Class::fm_main_Mode(op), 1, false));
        ASSERT_TRUE(f.Set_FM_Parameter(kChannel, kLayer, FM_Class::fm_main_Freq_ms(op), 300, false));
        EXPECT_EQ(f.DATA.byte(std::size_t(FM_Class::fm_main_RatioCoarse(op))), 1) << op;
        EXPECT_EQ(f.DATA.byte(std::size_t(FM_Class::fm_main_Freq_ms(op))), 44) << op;
        EXPECT_EQ(f.FM_Value_get(kLayer, FM_Class::fm_main_Freq_ms(op)), 300) << op;
    }
    // No control edits byte 206 or 1000: no access at all.
    EXPECT_THROW(f.FM_Value_get(kLayer, 206), platform::NilObjectException);
    // A number without a control record has no storage form to apply, so reads and writes both
    // raise, whether it lies inside the block or far beyond it.
    EXPECT_THROW(f.Set_FM_Parameter(kChannel, kLayer, 1000, 1, false), platform::NilObjectException);
    EXPECT_THROW(f.FM_Value_get(kLayer, 5000), platform::NilObjectException);
}

// An edit of the shown layer tells the page which control to repaint and, for an envelope value,
// which point moves. In these cases the main controls of operator op belong to page part 2 * op
// and its oper controls to 2 * op + 1: operator 3's break point is repainted in part 7.
TEST_F(FMData, AnEditIsStoredShownAndSent)
{
    struct Case {
        Int number, value;
        std::vector<std::pair<Int, Int>> repaints;
        std::vector<std::tuple<Int, Int, bool, Int>> points;
    };
    // A rate moves its point sideways to 99 minus the rate, so 30 gives 69 and 10 gives 89. A
    // level is passed on unchanged as the height, marked by false. Operators use envelopes 0 to 5,
    // and numbers 75 and 87 belong to envelope 6.
    const Case cases[] = {
        {FM_Class::fm_main_R3(2), 30, {{4, 507}}, {{2, 3, true, 69}}},
        {FM_Class::fm_main_L2(0), 80, {{0, 231}}, {{0, 2, false, 80}}},
        {87, 10, {{13, 87}}, {{6, 2, true, 89}}},
        {75, 30, {{13, 75}}, {{6, 3, false, 30}}},
        {1004, 5, {{17, 1004}}, {}},
        {1050, 99, {{18, 1050}}, {}},
        {FM_Class::fm_oper_06_BreakPoint(3), 60, {{7, 655}}, {}},
        {19, 3, {{12, 19}}, {}},
    };
    for (const Case& c : cases) {
        // Assigning a fresh object empties the lists while the installed address stays the same,
        // so no new install is needed.
        views = RecordingViews();
        ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, c.number, c.value, true)) << c.number;
        EXPECT_EQ(views.repaints, c.repaints) << c.number;
        EXPECT_EQ(views.points, c.points) << c.number;
    }
    views = RecordingViews();
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, 11, 5, true));
    EXPECT_EQ(views.algorithms, std::vector<Int>{5});
    views = RecordingViews();
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, FM_Class::fm_main_RatioFine(1), 100, true));
    // Fine ratio 339 has no text of its own to refresh here: the frequency control 335 shows the
    // combined ratio, so that is the one relabelled.
    EXPECT_EQ(views.relabels, (std::vector<std::pair<Int, Int>>{{2, 335}}));
    // Another layer, or the window closed: stored and sent, no view touched.
    views = RecordingViews();
    FM_Class other;
    // Layer 3 is not the current layer, so its edit must pass the views by even though the window
    // is still open.
    ASSERT_TRUE(other.Set_FM_Parameter(kChannel, 3, 215, 20, true));
    D::LAYR_Win = false;
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, 215, 21, true));
    EXPECT_TRUE(views.repaints.empty());
    EXPECT_EQ(other.FM_Value_get(3, 215), 20);
    const auto m = messages();
    ASSERT_GE(m.size(), 2u);
    // The two edits use different values, 20 and 21, so the messages also prove their order.
    EXPECT_EQ(m[m.size() - 2], (std::array<int, 4>{0, 0, 4, 20}));
    EXPECT_EQ(m.back(), (std::array<int, 4>{0, 0, 4, 21}));
    // With send false nothing goes out.
    const std::size_t before = sim.parameterMessages.size();
    // The count was taken after messages() had waited for the deferred sends, so a late arrival
    // cannot be mistaken for output of this edit.
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, 215, 22, false));
    EXPECT_EQ(messages().size(), before);
}

// Pins the raw control changes. Status B3 is a control change on channel 3, 6F carries layer 5, 72
// the level's code 4, and the last data byte 32 is hexadecimal for 50.
TEST_F(FMData, LevelMessageBytes)
{
    // Level of operator 0, value 50, channel 3, layer 5, cold address cache.
    FM_Class f;
    ASSERT_TRUE(f.Set_FM_Parameter(3, 5, 215, 50, true));
    const std::vector<std::string> expected = {"B3 6E 16", "B3 6F 05", "B3 70 00", "B3 71 00",
                                               "B3 72 04", "B3 76 40", "B3 77 32"};
    std::vector<std::string> sent;
    for (const auto& s : sim.transport().sent())
        sent.push_back(platform::hexString(s));
    EXPECT_EQ(sent, expected);
}

// A parameter that has no address cannot reach the instrument, so the edit is refused before it is
// stored. The value stays 0, the view is told the number, and the call returns false; otherwise
// editor and instrument would disagree.
TEST_F(FMData, CrossfadeHasNoAddressAndIsNotTreatedAsSent)
{
    const Int crossfade = FM_Class::fm_out_01_Crossfade();
    EXPECT_FALSE(fm().Set_FM_Parameter(kChannel, kLayer, crossfade, 9, true));
    EXPECT_EQ(fm().FM_Value_get(kLayer, crossfade), 0);
    EXPECT_EQ(views.notSent, std::vector<Int>{crossfade});
    EXPECT_TRUE(messages().empty());
    // Through its control: refused the same way.
    FM_Module::Initialize_FM();
    EXPECT_FALSE(FM_Module::QVR_FM(crossfade)->PutValue(kChannel, kLayer, 9));
    EXPECT_EQ(fm().FM_Value_get(kLayer, crossfade), 0);
}

// Follows operator 1 through its modes. The mode decides how the two frequency bytes are read and,
// for the shown layer, the form, range and visibility of control records that the layers share.
TEST_F(FMData, ModeRule)
{
    FM_Module::Initialize_FM();
    FMControl& frequency = *FM_Module::QVR_FM(FM_Class::fm_main_Freq_ms(1));
    FMControl& fine = *FM_Module::QVR_FM(FM_Class::fm_main_RatioFine(1));
    const Int mode = FM_Class::fm_main_Mode(1), freq = FM_Class::fm_main_Freq_ms(1);
    EXPECT_EQ(frequency.Param, 4);
    EXPECT_EQ(frequency.Max, 99); // as built, until a mode is applied

    // Ratio to fixed: the frequency starts at 0 (sent first), the control takes the fixed form.
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, freq, 40, true));
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, mode, 1, true));
    EXPECT_EQ(frequency.Param, 333);
    EXPECT_EQ(frequency.Max, 399);
    EXPECT_FALSE(fine.Visible);
    EXPECT_EQ(fm().FM_Value_get(kLayer, freq), 0);
    auto m = messages();
    // The first message is the 40 set in ratio mode. The mode change then sends frequency 0 under
    // code 6 before the mode itself under code 1.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1], (std::array<int, 4>{0, 1, 6, 0}));
    EXPECT_EQ(m[2], (std::array<int, 4>{0, 1, 1, 1}));
    // Searched for rather than compared as a whole list, since the rule may report the visibility
    // of other controls too.
    EXPECT_TRUE(std::find(views.visibility.begin(), views.visibility.end(), std::tuple<Int, Int, bool>{2, 339, false}) !=
                views.visibility.end());

    // The same form again (1, then 2): the frequency stays, not lost to a Mode merely touched.
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, freq, 300, true));
    // Modes 1 and 2 both use the fixed form, so neither step changes the form and the reset must
    // not run. 300 needs both bytes, so losing either one would show.
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, mode, 1, true));
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, mode, 2, true));
    EXPECT_EQ(fm().FM_Value_get(kLayer, freq), 300);
    EXPECT_EQ(frequency.Param, 333);
    m = messages();
    EXPECT_EQ(m.back(), (std::array<int, 4>{0, 1, 1, 2}));
    // The last two messages are the two modes, back to back: no frequency reset was sent between
    // them.
    EXPECT_EQ(m[m.size() - 2], (std::array<int, 4>{0, 1, 1, 1}));

    // Back to ratio: both frequency bytes cleared, the control in ratio form, fine shown.
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, mode, 0, true));
    // The high byte of 300 was 1. Left behind, it would be read as a coarse ratio in ratio mode.
    EXPECT_EQ(fm().DATA.byte(std::size_t(FM_Class::fm_main_RatioCoarse(1))), 0);
    EXPECT_EQ(fm().FM_Value_get(kLayer, freq), 0);
    EXPECT_EQ(frequency.Param, 4);
    EXPECT_EQ(frequency.Max, 63);
    EXPECT_TRUE(fine.Visible);

    // A layer that is not shown: its data follows its mode, the shared controls do not.
    FM_Class& layer0 = *program().FM(0);
    // Layer 0 goes through the same change to fixed and loses its 20, but the records must keep
    // the shown layer's ratio form.
    ASSERT_TRUE(layer0.Set_FM_Parameter(kChannel, 0, FM_Class::fm_main_Freq_ms(1), 20, true));
    ASSERT_TRUE(layer0.Set_FM_Parameter(kChannel, 0, mode, 1, true));
    EXPECT_EQ(frequency.Param, 4);
    EXPECT_EQ(layer0.FM_Value_get(0, freq), 0);
    // 399 does not fit in one byte, so reading it back proves that the layer's own mode chose the
    // two-byte form although the shared control says ratio.
    ASSERT_TRUE(layer0.Set_FM_Parameter(kChannel, 0, freq, 399, true));
    EXPECT_EQ(layer0.FM_Value_get(0, freq), 399); // read in its own (fixed) form, not the shown layer's
    EXPECT_EQ(fm().FM_Value_get(kLayer, freq), 0);
}

// Operator 3 arrives in fixed mode with bytes 1 and 44, that is 300. A received part has to bring
// the shared controls into line only when its layer is the one shown.
TEST_F(FMData, ReceivedPartsAndTheShownLayer)
{
    FM_Module::Initialize_FM();
    platform::ByteBuffer part(FM_Class::kBlockSize);
    part.setByte(std::size_t(FM_Class::fm_main_Mode(3)), 1);
    part.setByte(std::size_t(FM_Class::fm_main_RatioCoarse(3)), 1);
    part.setByte(std::size_t(FM_Class::fm_main_Freq_ms(3)), 44);
    // Another layer: stored, the controls and the page left alone.
    ASSERT_TRUE(program().FM(1)->ApplyData(1, part));
    EXPECT_EQ(FM_Module::QVR_FM(FM_Class::fm_main_Freq_ms(3))->Param, 4);
    // The shown layer: the controls follow its modes before the page shows it.
    const std::string payload = [&] {
        // Unpack_FM takes the packed form in which data travels in a SysEx message, whereas
        // ApplyData above takes the plain block.
        platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack(part);
        return packed.toString();
    }();
    ASSERT_TRUE(program().Unpack_FM(kChannel, kLayer, payload));
    EXPECT_EQ(FM_Module::QVR_FM(FM_Class::fm_main_Freq_ms(3))->Param, 333);
    EXPECT_FALSE(FM_Module::QVR_FM(FM_Class::fm_main_RatioFine(3))->Visible);
    // A single entry also proves that the part for layer 1 did not make the page redraw.
    EXPECT_EQ(views.displays, std::vector<Int>{kLayer});
    EXPECT_EQ(*FM_Module::QVR_FM(FM_Class::fm_main_Freq_ms(3))->valueFor(kChannel, kLayer), 300);
    // The caller's block is copied.
    part.setByte(11, 9);
    EXPECT_EQ(fm().DATA.byte(11), 0);
}

// The highest control number is 1053, so 1054 bytes is the shortest part that holds every field.
// Anything shorter is refused whole, a part between that and the block size is filled up to it,
// and a longer one keeps its length.
TEST_F(FMData, AReceivedPartIsKeptFromTheLastFieldOnWithItsOwnLengthAboveTheBlock)
{
    struct Size {
        std::size_t received, kept; // kept 0: refused
    };
    for (const Size& c : {Size{99, 0}, Size{1053, 0}, Size{1054, FM_Class::kBlockSize},
                          Size{FM_Class::kBlockSize, FM_Class::kBlockSize}, Size{2400, 2400}}) {
        SCOPED_TRACE(c.received);
        FM_Class fm;
        // The old 5 and the incoming 7 tell a refused part from an accepted one, and the 9 in the
        // last byte shows that the end was not cut off.
        fm.DATA.setByte(11, 5);
        platform::ByteBuffer part(c.received);
        part.setByte(11, 7);
        part.setByte(c.received - 1, 9);
        EXPECT_EQ(fm.ApplyData(1, part), c.kept != 0);
        EXPECT_EQ(fm.DATA.size(), c.kept != 0 ? c.kept : FM_Class::kBlockSize);
        EXPECT_EQ(fm.DATA.byte(11), c.kept != 0 ? 7 : 5);
        if (c.kept != 0)
            EXPECT_EQ(fm.DATA.byte(c.received - 1), 9);
    }
}

TEST_F(FMData, LayersFromEightUpHaveNoFMData)
{
    FM_Module::Initialize_FM();
    for (Int layer : {8, 9, 31, -1, 100}) {
        EXPECT_EQ(program().FM(layer), nullptr) << layer;
        // A part for such a layer fails: nil for the ninth object, which is never made, out of
        // bounds past it.
        const std::string part = MIDI_codec_Module::Data_Pack(platform::ByteBuffer(2000)).toString();
        // Index 8 still lies within the object list but holds no object, hence the different
        // exception from the indexes outside the list.
        if (layer == 8)
            EXPECT_THROW(program().Unpack_FM(kChannel, layer, part), platform::NilObjectException);
        else
            EXPECT_THROW(program().Unpack_FM(kChannel, layer, part), platform::OutOfBoundsException) << layer;
        // Unlike a direct call on a block, the control's calls answer a missing layer quietly:
        // false for a write, no value for a read, and the text 000 for the fine ratio.
        EXPECT_FALSE(FM_Module::QVR_FM(215)->PutValue(kChannel, layer, 10)) << layer;
        EXPECT_FALSE(FM_Module::QVR_FM(215)->valueFor(kChannel, layer).has_value()) << layer;
        EXPECT_EQ(FM_Module::PFM_FreqRatioFine(kChannel, layer, 0), "000");
    }
    for (Int layer = 0; layer < 8; ++layer)
        EXPECT_NE(program().FM(layer), nullptr) << layer;
    EXPECT_TRUE(messages().empty());
}

// One fine step is 0.005, so 100 reads as .500 and 1 as .005. The two buffers hold different fine
// values, so text taken from the wrong channel or layer cannot match.
TEST_F(FMData, RatioTextUsesTheChannelAndLayerAskedFor)
{
    Program_Banks_Module::MtnEDIT[9].create();
    Program_Banks_Module::MtnEDIT[9]().FM(5)->Set_FM_Parameter(9, 5, FM_Class::fm_main_RatioFine(2), 100, false);
    fm().Set_FM_Parameter(kChannel, kLayer, FM_Class::fm_main_RatioFine(2), 1, false);
    EXPECT_EQ(FM_Module::Let_Layer_Label_FM(9, 5, 4, 1, 2), "1.500");
    EXPECT_EQ(FM_Module::Let_Layer_Label_FM(kChannel, kLayer, 4, 1, 2), "1.005");
    EXPECT_EQ(FM_Module::Let_Layer_Label_FM(kChannel, kLayer, 4, 0, 0), "0.000");
    // Asked by operator alone, the fine part is the current layer's of the current channel.
    EXPECT_EQ(FM_Module::PFM_FreqRatioFine(2), "005");
    // Moving the current channel and layer must change the answer of the form that takes only an
    // operator. They are put back before the control's own label is asked for.
    D::CUR_CHANNEL = 9;
    D::CUR_LAYER = 5;
    EXPECT_EQ(FM_Module::PFM_FreqRatioFine(2), "500");
    D::CUR_CHANNEL = kChannel;
    D::CUR_LAYER = kLayer;
    FM_Module::Initialize_FM();
    const FMControl& frequency = *FM_Module::QVR_FM(FM_Class::fm_main_Freq_ms(2));
    // Called with channel 9 and layer 5 while 4 and 2 are current: the arguments must win, giving
    // 3 plus 0.500.
    EXPECT_EQ(frequency.labelFor(9, 5, 3), "3.500");
    // TearDown clears only channels 4 and 0, so this buffer has to be released here.
    Program_Banks_Module::MtnEDIT[9].clear();
}

} // namespace
