// The algorithm page: for every block grouping and function the block controls, labels and
// badges it shows; strict hit tests; the gesture routing to controls and badges; an edit of a
// block control reaching the dispatch, the value cache, the edit buffer and the instrument.
#include <tuple>
#include "../ProgramPagesBench.h"

#include "controls/QvrVirPRGCont.h"
#include "model/AlgControl.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/AlgFieldRanges.h"
#include "editors/layer/LRC_QuironCon.h"
#include "model/ModToVP_module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "support/HostDriver.h"
#include "platform/Exceptions.h"
#include "model/Alg_Fun_Module.h"
#include "tables/LayerBoundsModule.h"

#include <QMouseEvent>

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;
namespace M = ModToVP_module;

namespace {

constexpr std::array<Int, 12> kFields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

M::BoxTable& box(int b)
{
    M::BoxTable* t[4] = {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box};
    return *t[b];
}

class AlgorithmPage : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        LayerBoundsModule::MakeLayerBounds();
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            *t = M::BoxTable{};
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        D::CUR_CHANNEL = 2;
        D::CUR_LAYER = 1;
        D::LAYR_Win = true;
        page = std::make_unique<LRC_QuironCon>();
    }
    void TearDown() override
    {
        page.reset();
        Alg_Fun_Module::AlgCnt.reset();
        for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
            *t = M::BoxTable{};
        Bench::TearDown();
    }
    void show(Int grouping, std::array<Int, 4> codes, std::array<Int, 4> ins = {}, std::array<Int, 4> outs = {})
    {
        Alg_Fun_Module::AlgCnt->AlgTypeNo = grouping;
        for (std::size_t b = 0; b < 4; ++b) {
            Alg_Fun_Module::AlgCnt->NoIns[b] = ins[b];
            Alg_Fun_Module::AlgCnt->NoOuts[b] = outs[b];
        }
        for (int b = 0; b < 4; ++b)
            box(b)[1][14] = codes[static_cast<std::size_t>(b)];
        page->DisplayFunction(2, 1);
    }
    std::vector<Int> visibleOfBlock(int b) const
    {
        std::vector<Int> r;
        for (Int f : kFields)
            if (layerControl(400 + 100 * b + f).Visible)
                r.push_back(f);
        return r;
    }
    QPoint centre(Int n) const
    {
        const auto& c = layerControl(n);
        return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }
    std::unique_ptr<LRC_QuironCon> page;
};


} // namespace

TEST_F(AlgorithmPage, OpensAtItsRowWithFortyEightControlsInBlockOrder)
{
    EXPECT_EQ(page->geometry(), QRect(0, 2100, 1004, 500));
    const auto& list = page->hosted();
    EXPECT_EQ(list[0], 400);
    EXPECT_EQ(list[11], 413);
    EXPECT_EQ(list[12], 500);
    EXPECT_EQ(list[47], 713);
    // Badges: 70 x 80 under the blocks, three per block, hidden.
    const std::array<Int, 12> lefts{20, 90, 160, 270, 340, 410, 520, 590, 660, 770, 840, 910};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(page->badge(k).Left, lefts[static_cast<std::size_t>(k)]);
        EXPECT_EQ(page->badge(k).Top, layerControl(410).Top + 96);
        EXPECT_FALSE(page->badge(k).Visible);
    }
}

// The page takes its row of the rectangle tables as the tables give it, an empty row too.
TEST_F(AlgorithmPage, OpensAtItsRowAsTheTablesGiveIt)
{
    namespace LB = LayerBoundsModule;
    const auto saved = std::make_tuple(LB::LC_L[13], LB::LC_T[13], LB::LC_W[13], LB::LC_H[13]);
    LB::LC_L[13] = 3;
    LB::LC_T[13] = 40;
    LB::LC_W[13] = 0;
    LB::LC_H[13] = 0;
    LRC_QuironCon other;
    std::tie(LB::LC_L[13], LB::LC_T[13], LB::LC_W[13], LB::LC_H[13]) = saved;
    EXPECT_EQ(other.geometry(), QRect(3, 40, 0, 0));
    EXPECT_TRUE(other.skin().size().isEmpty());
}

// Each block shows the fields its row of the function catalogue gives ranges to, under the
// caption of its main parameter; the blocks covered by a span show the span's further
// parameters, and a block whose row is empty shows nothing.
TEST_F(AlgorithmPage, EveryBlockShowsTheFieldsOfItsFunctionRow)
{
    using Fields = std::vector<Int>;
    const Fields all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    const Fields noFineNoOutput{0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Fields noPadNoOutput{0, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        Int grouping;
        std::array<Int, 4> codes, ins, outs;
        std::array<std::string, 4> labels;
        std::array<Fields, 4> fields;
    };
    const Case cases[] = {
        {0, {15, 20, 72, 98}, {}, {}, {"LP Freq", "Dist", "Saw Pch", "Gain"},
         {Fields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Fields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, all, noFineNoOutput}},
        {1, {2, 99, 88, 85}, {}, {}, {"LP Freq", "LP Res", "Noise", "PWM"},
         {Fields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, noFineNoOutput, noFineNoOutput, noFineNoOutput}},
        {7, {110, 15, 15, 15}, {}, {}, {"Saw Pch", "Detune", "", ""},
         {Fields{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, noPadNoOutput, Fields{}, Fields{}}},
        {5, {93, 15, 81, 15}, {0, 0, 1, 0}, {1, 0, 1, 0}, {"Pan", "Pan Gain", "Balance", "Bal Width"},
         {noPadNoOutput, noPadNoOutput, noFineNoOutput, noPadNoOutput}},
        // The same codes under a wiring their tables do not know: nothing but the blocks' pads,
        // and a block without a main caption shows nothing at all.
        {5, {93, 15, 81, 15}, {}, {}, {"", "", "", ""}, {Fields{}, Fields{}, Fields{}, Fields{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grouping " + str(c.grouping) + " A " + str(c.codes[0]));
        show(c.grouping, c.codes, c.ins, c.outs);
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE("block " + str(b));
            EXPECT_EQ(page->labelText(b), c.labels[std::size_t(b)]);
            EXPECT_EQ(visibleOfBlock(b), c.fields[std::size_t(b)]);
        }
    }
    // The ranges follow the unit codes: PANNER's "Pan", BAL/WID's single-valued "%b".
    show(5, {93, 15, 81, 15}, {0, 0, 1, 0}, {1, 0, 1, 0});
    EXPECT_EQ(layerControl(400).Min, -64);
    EXPECT_EQ(layerControl(400).Max, 64);
    EXPECT_EQ(layerControl(402).Min, -125);
    EXPECT_EQ(layerControl(700).Min, 127);
    EXPECT_EQ(layerControl(700).Max, 127);
}

TEST_F(AlgorithmPage, NoFunctionHidesTheBlockAndWritesNoCacheEntry)
{
    for (Int f : kFields)
        PRG_LAY[2][1][600 + f] = 77;
    box(2)[1][5] = 40;
    show(0, {72, 72, 60, 0}); // "NONE" on C, code 0 on D
    EXPECT_TRUE(visibleOfBlock(2).empty());
    EXPECT_TRUE(visibleOfBlock(3).empty());
    for (Int f : kFields) {
        EXPECT_EQ(PRG_LAY[2][1][600 + f], 77) << f;
        EXPECT_FALSE(page->fieldInUse(2, int(f))) << f;
    }
    EXPECT_EQ(page->labelText(2), "");
    // The background wiring shows where the controls were: the groove line at y 110.
    EXPECT_EQ(page->backBuffer().pixelColor(640, 110), QColor(0, 0, 0));
    EXPECT_EQ(page->backBuffer().pixelColor(640, 111), QColor(0x57, 0x5C, 0x63));
}

// A function with an output field (SAW) and one without (LOPASS): the values come from the
// layer's block fields, each block's output from its own field 13; ranges follow the function.
TEST_F(AlgorithmPage, FieldsInUseFollowTheFunctionAndTakeTheBlockValues)
{
    for (int b = 0; b < 4; ++b) {
        box(b)[1][0] = 10 + b;
        box(b)[1][13] = -20 - b;
        box(b)[1][7] = 99;
    }
    PRG_LAY[2][1][513] = 5;
    show(0, {72, 15, 72, 72});
    for (int b : {0, 2, 3}) {
        EXPECT_TRUE(layerControl(413 + 100 * b).Visible) << b;
        EXPECT_EQ(PRG_LAY[2][1][400 + 100 * b], 10 + b);
        EXPECT_EQ(PRG_LAY[2][1][413 + 100 * b], -20 - b);
        EXPECT_EQ(layerControl(400 + 100 * b).Min, -120);
        EXPECT_EQ(layerControl(400 + 100 * b).Max, 60);
        EXPECT_EQ(layerControl(413 + 100 * b).Min, -100);
        // Shown controls hold the cache of the current channel and layer.
        EXPECT_EQ(layerControl(413 + 100 * b).mValue, -20 - b);
    }
    EXPECT_FALSE(layerControl(513).Visible);
    EXPECT_EQ(layerControl(500).Min, -48);
    EXPECT_EQ(layerControl(500).Max, 79);
    EXPECT_EQ(PRG_LAY[2][1][513], 5); // a field not in use keeps its cache entry
    // A later function whose row has no unit for "Coarse" (the second row of 2 PARAM SHAPER)
    // hides it; its range stays as the last function left it.
    show(4, {72, 15, 92, 0});
    EXPECT_EQ(page->labelText(3), "Shape 2");
    EXPECT_FALSE(layerControl(700).Visible);
    EXPECT_TRUE(layerControl(702).Visible);
    EXPECT_EQ(layerControl(700).Min, -120);
}

TEST_F(AlgorithmPage, BadgesShowForMidiControllerSourcesOnly)
{
    struct Case {
        Int source;
        bool shown;
    };
    const Case cases[] = {{0, false},  {1, true},   {31, true},   {32, false}, {33, false}, {45, false},
                          {46, false}, {63, false}, {64, true},   {95, true},  {96, false}, {100, false},
                          {101, false}, {133, false}, {998, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("source " + str(c.source));
        page->Display_CC(2, 509, c.source);
        EXPECT_EQ(page->badge(4).Visible, c.shown);
        if (c.shown) {
            EXPECT_EQ(page->badge(4).CC_NO, c.source);
            EXPECT_EQ(page->badge(4).CC_CH, 2);
        }
    }
    page->Display_CC(2, 505, 1); // not a source control: nothing
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(page->badge(k).Visible) << k;
}

TEST_F(AlgorithmPage, ShowingTheAlgorithmDecidesEveryBadgeFromItsSource)
{
    box(0)[1][4] = 1;  // Source 1 of A: "Mod Wheel"
    box(1)[1][6] = 7;  // Depth Ctl of B
    box(3)[1][9] = 46; // not a controller
    show(0, {72, 72, 72, 72});
    EXPECT_TRUE(page->badge(0).Visible);
    EXPECT_EQ(page->badge(0).caption, "Mod Wheel");
    EXPECT_TRUE(page->badge(5).Visible);
    EXPECT_FALSE(page->badge(10).Visible);
    int shown = 0;
    for (int k = 0; k < 12; ++k)
        shown += page->badge(k).Visible ? 1 : 0;
    EXPECT_EQ(shown, 2);
    // Its picture is on the page.
    const QImage& buf = page->backBuffer();
    const QImage& pic = page->badge(0).ImageQ;
    EXPECT_EQ(buf.pixelColor(int(page->badge(0).Left) + 35, int(page->badge(0).Top) + 36),
              pic.pixelColor(35, 36));
}

TEST_F(AlgorithmPage, TurningABadgeSendsItsControllerOnTheCurrentChannel)
{
    box(0)[1][4] = 1;
    show(0, {72, 72, 72, 72});
    const QvrCCont& b = page->badge(0);
    testsupport::HostDriver drive(*page);
    const QPoint p(int(b.Left + 35), int(b.Top + 36));
    const auto sent = sentBy([&] {
        drive.pressAt(p);
        drive.dragAt(p - QPoint(0, 3));
        drive.releaseAt(p - QPoint(0, 3));
    });
    EXPECT_EQ(page->Cur_CC, 0);
    EXPECT_EQ(page->Cur_Cnt, -1);
    EXPECT_EQ(b.mValue, 3);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::string("\xB2\x01\x03", 3)); // controller 1, channel 3
}

// A channel or layer outside the layer cache fails with the out-of-bounds failure and changes
// nothing on the page; so does a badge index outside the twelve.
TEST_F(AlgorithmPage, ShowingTheAlgorithmOfALayerOutsideTheCacheFails)
{
    show(0, {72, 72, 72, 60});
    const std::vector<Int> before = visibleOfBlock(0);
    const struct {
        Int channel, layer;
    } cases[] = {{2, 33}, {2, -1}, {16, 1}, {-1, 1}};
    for (const auto& k : cases)
        EXPECT_THROW(page->DisplayFunction(k.channel, k.layer), platform::OutOfBoundsException)
            << k.channel << "/" << k.layer;
    EXPECT_EQ(visibleOfBlock(0), before);
    // So does a badge index outside the twelve.
    for (int index : {-1, 12}) {
        EXPECT_THROW(page->CC_SetVisible(index, true), platform::OutOfBoundsException) << index;
        EXPECT_THROW(page->CC_SetValue(index), platform::OutOfBoundsException) << index;
    }
}

TEST_F(AlgorithmPage, HitTestIsStrictAndFindsVisibleControlsOnly)
{
    show(0, {72, 72, 72, 60});
    const auto& c = layerControl(405);
    EXPECT_EQ(page->FindControl(c.Left, c.Top + 5), -1);
    EXPECT_EQ(page->FindControl(c.Left + 1, c.Top + 5), 405);
    EXPECT_EQ(page->FindControl(c.Left + c.width, c.Top + 5), -1);
    EXPECT_EQ(page->FindControl(c.Left + 5, c.Top), -1);
    EXPECT_EQ(page->FindControl(c.Left + 5, c.Top + c.Height - 1), 405);
    const auto& hidden = layerControl(705);
    EXPECT_EQ(page->FindControl(hidden.Left + 5, hidden.Top + 5), -1);
    // A press there falls through to the badges; with none, nothing is taken.
    testsupport::HostDriver(*page).pressAt(QPoint(int(hidden.Left + 5), int(hidden.Top + 5)));
    EXPECT_EQ(page->Cur_Cnt, -1);
    EXPECT_EQ(page->Cur_CC, -1);
}

// The edit of a block knob, by drag and by wheel: the dispatch's algorithm-block route, the
// block map, the cache, the edit buffer and the instrument all take the new value.
TEST_F(AlgorithmPage, EditOfABlockKnobReachesCacheEditBufferAndInstrument)
{
    using namespace editbuftest;
    AlgBlockEdit::install();
    program(2).Unpack_Common(commonPart("Warm Pad", commonImage(2)));
    program(2).Set_Layer(0, layerImage(0));
    program(2).Set_Layer(1, layerImage(1));
    NRPN_Module::Reset_NRPNs();
    box(1)[1][5] = 40;
    show(0, {72, 72, 72, 72});
    QvrVirPRGCont& knob = layerControl(505);
    ASSERT_TRUE(knob.Visible);
    ASSERT_EQ(knob.mValue, 40);
    sim.parameterMessages.clear();

    testsupport::HostDriver drive(*page);
    drive.hoverAt(centre(505));
    drive.wheel(knob, int(knob.width / 2), int(knob.Height / 2), 1);
    const Int v = knob.mValue;
    ASSERT_NE(v, 40);
    EXPECT_EQ(std::abs(v - 40), 1);
    EXPECT_EQ(PRG_LAY[2][1][505], v);
    EXPECT_EQ(M::Mod_B_Box[1][5], v);
    EXPECT_EQ(M::Mod_B_Box[1][14], 72); // the function stays
    EXPECT_EQ(program(2).LAY_X[1].DAT_L[191], v);
    EXPECT_EQ((sim.layerParameters[{2, 1, 11, 2, 6}]), v);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);

    // A drag up the knob keeps driving it when the pointer leaves it.
    sim.parameterMessages.clear();
    const QPoint start = centre(505);
    drive.pressAt(start);
    EXPECT_EQ(page->Cur_Cnt, 505);
    drive.dragAt(start - QPoint(0, 10));
    drive.dragAt(start - QPoint(0, 60)); // far above the knob
    drive.releaseAt(start - QPoint(0, 60));
    EXPECT_NE(knob.mValue, v);
    EXPECT_EQ(PRG_LAY[2][1][505], knob.mValue);
    EXPECT_EQ((sim.layerParameters[{2, 1, 11, 2, 6}]), knob.mValue);
    EXPECT_FALSE(sim.parameterMessages.empty());
}

// The wheel steps the control under the last move, and only with the pointer still on it: with no
// move before nothing steps; after a hover over the knob a turn over a source box, and after a
// hover over the box a turn over the knob, step nothing; a turn over the knob after a hover over
// it steps it, one over the box after a hover over it leaves the box alone.
TEST_F(AlgorithmPage, WheelActsAtTheLastHoverOnlyWhileThePointerIsThereAndLeavesSourceBoxesAlone)
{
    AlgBlockEdit::install();
    box(0)[1][4] = 3;
    box(0)[1][0] = 20;
    show(0, {72, 72, 72, 72});
    testsupport::HostDriver drive(*page);
    drive.wheel(layerControl(400), 10, 10, 1);
    EXPECT_EQ(layerControl(400).mValue, 20) << "no move before";
    drive.hoverAt(centre(400));
    drive.wheel(layerControl(404), 10, 10, 1);
    EXPECT_EQ(layerControl(404).mValue, 3) << "a turn over the source box after a hover over the knob";
    EXPECT_EQ(layerControl(400).mValue, 20) << "a turn over the source box after a hover over the knob";
    drive.hoverAt(centre(404));
    drive.wheel(layerControl(400), 10, 10, 1);
    EXPECT_EQ(layerControl(400).mValue, 20) << "a turn over the knob after a hover over the box";
    drive.wheel(layerControl(404), 10, 10, 1);
    EXPECT_EQ(layerControl(404).mValue, 3) << "the source box is left alone";
    EXPECT_TRUE(starting("MOD").empty());
    drive.hoverAt(centre(400));
    drive.wheel(layerControl(400), 10, 10, 1);
    EXPECT_NE(layerControl(400).mValue, 20) << "a turn over the knob after a hover over it";
    // Moving over no control clears the key target.
    controls::ACT_READY = true;
    drive.hoverAt(QPoint(2, 2));
    EXPECT_FALSE(controls::ACT_READY);
}

TEST_F(AlgorithmPage, SingleValueRepaintSkipsHiddenControls)
{
    show(0, {72, 72, 72, 60});
    PRG_LAY[2][1][705] = 50;
    page->Par_SetValueALG(705); // hidden: nothing
    EXPECT_NE(layerControl(705).mValue, 50);
    PRG_LAY[2][1][404] = 1;
    page->Par_SetValueALG(404); // a source now on a controller: its badge appears
    EXPECT_EQ(layerControl(404).mValue, 1);
    EXPECT_TRUE(page->badge(0).Visible);
}

// The label of a block with a function is drawn in light grey in its 100 x 15 place; a block
// without one leaves its place showing the background.
TEST_F(AlgorithmPage, BlockLabelsAreDrawnOnlyForBlocksWithAFunction)
{
    show(0, {72, 72, 60, 72});
    const QImage& buf = page->backBuffer();
    auto lightPixels = [&](int b) {
        int n = 0;
        const QRect r = LRC_QuironCon::labelRect(b);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(buf.pixel(x, y)) > 180)
                    ++n;
        return n;
    };
    EXPECT_GT(lightPixels(0), 20);
    EXPECT_GT(lightPixels(3), 20);
    EXPECT_EQ(lightPixels(2), 0);
}

// Hiding a badge lays the background back at its place; a hidden badge is never hit.
TEST_F(AlgorithmPage, HidingABadgeRestoresTheBackground)
{
    page->Display_CC(2, 706, 64);
    const QvrCCont& b = page->badge(11);
    ASSERT_TRUE(b.Visible);
    const QPoint inside(int(b.Left + 35), int(b.Top + 36));
    EXPECT_EQ(page->Find_CC(inside.x(), inside.y()), 11);
    EXPECT_EQ(page->Find_CC(b.Left, inside.y()), -1); // its border
    EXPECT_NE(page->backBuffer().pixel(inside), page->skin().pixel(inside));
    page->Display_CC(2, 706, 0);
    EXPECT_FALSE(b.Visible);
    EXPECT_EQ(page->Find_CC(inside.x(), inside.y()), -1);
    for (const QPoint p : {inside, QPoint(int(b.Left + 1), int(b.Top + 1)), QPoint(int(b.Left + 68), int(b.Top + 78))})
        EXPECT_EQ(page->backBuffer().pixel(p), page->skin().pixel(p));
}

// Each block has its own range operation: operation n sets the controls of block n (400 + 100 × n
// + field) from the row it is given, and the page gives each block its own operation.
TEST_F(AlgorithmPage, EachBlocksRangeOperationSetsItsOwnControlsFromTheRowItIsGiven)
{
    show(0, {72, 15, 60, 60}); // A: SAW ("st", "Tune", "ct"), B: LOPASS ("frq", "Fine", "ctlpn")
    EXPECT_EQ(layerControl(400).Min, -120);
    EXPECT_EQ(layerControl(500).Min, -48);
    // Operation 1 given row 0: block B's controls take block A's units.
    Alg_Fun_Module::Let_AlgModMinMax1(0, 0);
    Alg_Fun_Module::Let_AlgModMinMax1(0, 2);
    EXPECT_EQ(layerControl(500).Min, -120);
    EXPECT_EQ(layerControl(500).Max, 60);
    EXPECT_EQ(layerControl(502).Min, -120);
    EXPECT_EQ(layerControl(400).Min, -120); // block A's own control keeps its range
    EXPECT_TRUE(Alg_Fun_Module::Tables.DSPCntOn[0][0]);
    // Operation 3 given row 1: field 13 of LOPASS has no output unit, so the flag is cleared and
    // control 713 keeps its range.
    const Int before = layerControl(713).Min;
    Alg_Fun_Module::Tables.DSPCntOn[1][13] = true;
    Alg_Fun_Module::Let_AlgModMinMax3(1, 13);
    EXPECT_FALSE(Alg_Fun_Module::Tables.DSPCntOn[1][13]);
    EXPECT_EQ(layerControl(713).Min, before);
    Alg_Fun_Module::Let_AlgModMinMax2(1, 0);
    EXPECT_EQ(layerControl(600).Min, -48);
    EXPECT_EQ(layerControl(600).Max, 79);
    Alg_Fun_Module::Let_AlgModMinMax0(1, 1);
    EXPECT_EQ(layerControl(401).Min, -100);
    // A row or field outside the tables has no use flag.
    EXPECT_THROW(Alg_Fun_Module::Let_AlgModMinMax0(4, 0), platform::OutOfBoundsException);
    EXPECT_THROW(Alg_Fun_Module::Let_AlgModMinMax2(2, 16), platform::OutOfBoundsException);
}
