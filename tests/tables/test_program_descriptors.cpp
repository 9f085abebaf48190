// Descriptor rows of the layer pages and the program-common controls, applied to recording
// controls, read back against the page tables.
#include "tables/LayerBoundsModule.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the three set-up calls gave it.
struct FakeControl {
    int Left = -1, Top = -1, width = -1, Height = -1;
    bool Visible = false;
    int BackStyle = -1;
    int xIndex = -1;
    std::string caption = "unset";
    int DomainType = -1, Min = 0, Max = 0, Domain = -1, ParamType = -1, Param = -1, Group = -1, TPN = -1;
    int CntType = -1, ValueLabWidth = -1, Align = -1;
    bool HasBevel = false, HasCaption = false;
    int SliderSize = -1;
    int KnobType = 0;
    int knobAtLook = -1; // the knob face the look was given with
    int calls = 0;

    void InitBounds(int l, int t, int w, int h, bool vis, int back)
    {
        Left = l, Top = t, width = w, Height = h, Visible = vis, BackStyle = back;
        ++calls;
    }
    void InitParams(int x, const std::string& cap, int dt, int mn, int mx, int dom, int pt, int par, int grp, int tpn)
    {
        EXPECT_GE(calls, 1) << "bounds come before parameters";
        xIndex = x, caption = cap, DomainType = dt, Min = mn, Max = mx, Domain = dom, ParamType = pt, Param = par,
        Group = grp, TPN = tpn;
        ++calls;
    }
    void InitApear(int cnt, int vlw, int al, bool bevel, bool hasCap, int slider)
    {
        EXPECT_GE(calls, 2) << "the look comes after bounds and parameters";
        CntType = cnt, ValueLabWidth = vlw, Align = al, HasBevel = bevel, HasCaption = hasCap, SliderSize = slider;
        knobAtLook = KnobType;
        ++calls;
    }
};

struct FakeSet {
    std::map<int, FakeControl> controls;
    std::set<int> missing;
    FakeControl* operator()(int i)
    {
        if (missing.count(i))
            return nullptr;
        return &controls[i];
    }
};

// Expected values of one control, in the order of the page tables' columns.
struct Expect {
    int index;
    const char* caption;
    int xIndex, domainType, min, max, domain, paramType, param, group;
    int cntType, valueLabWidth, align;
    bool hasBevel, hasCaption;
    int sliderSize, left, top, width, height, backStyle;
};

void check(FakeSet& set, const Expect& e)
{
    SCOPED_TRACE("control " + std::to_string(e.index));
    ASSERT_TRUE(set.controls.count(e.index));
    const FakeControl& c = set.controls[e.index];
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.xIndex, e.xIndex);
    EXPECT_EQ(c.DomainType, e.domainType);
    EXPECT_EQ(c.Min, e.min);
    EXPECT_EQ(c.Max, e.max);
    EXPECT_EQ(c.Domain, e.domain);
    EXPECT_EQ(c.ParamType, e.paramType);
    EXPECT_EQ(c.Param, e.param);
    EXPECT_EQ(c.Group, e.group);
    EXPECT_EQ(c.TPN, 1111);
    EXPECT_EQ(c.CntType, e.cntType);
    EXPECT_EQ(c.ValueLabWidth, e.valueLabWidth);
    EXPECT_EQ(c.Align, e.align);
    EXPECT_EQ(c.HasBevel, e.hasBevel);
    EXPECT_EQ(c.HasCaption, e.hasCaption);
    EXPECT_EQ(c.SliderSize, e.sliderSize);
    EXPECT_EQ(c.Left, e.left);
    EXPECT_EQ(c.Top, e.top);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.Height, e.height);
    EXPECT_EQ(c.BackStyle, e.backStyle);
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.calls, 3);
}

FakeSet layerSet()
{
    FakeSet set;
    LayerBoundsModule::Initialize_LayerKeymap(set);
    LayerBoundsModule::Initialize_LayerLayer(set);
    LayerBoundsModule::Initialize_LayerOUT(set);
    LayerBoundsModule::Initialize_LayerDSP(set);
    LayerBoundsModule::Initialize_LayerASR(set);
    LayerBoundsModule::Initialize_LayerLFO(set);
    LayerBoundsModule::Initialize_LayerFUN(set);
    LayerBoundsModule::Initialize_LayerECNT(set);
    LayerBoundsModule::Initialize_LayerLFX(set);
    LayerBoundsModule::Initialize_LayerQuiron(set);
    return set;
}

FakeSet commonSet(int fxStyle = 0)
{
    FakeSet set;
    LayerBoundsModule::Switch_FXCom_ControlStype(fxStyle, set);
    LayerBoundsModule::Initialize_commonCOMM(set);
    LayerBoundsModule::Initialize_commonLFO(set);
    LayerBoundsModule::Initialize_commonASR(set);
    LayerBoundsModule::Initialize_commonFUN(set);
    return set;
}

} // namespace

TEST(PageRectangles, TableAndRowTops)
{
    LayerBoundsModule::MakeLayerBounds();
    using namespace LayerBoundsModule;
    struct Rect { int i, l, t, w, h; };
    const Rect rects[] = {
        {0, 0, 0, 500, 206},     {1, 504, 0, 500, 206},    {2, 0, 210, 500, 206},   {3, 504, 210, 500, 206},
        {4, 0, 420, 1004, 206},  {5, 0, 630, 1004, 370},   {6, 0, 1004, 1004, 206}, {7, 0, 1214, 1004, 206},
        {8, 0, 1424, 1004, 130}, {9, 0, 1558, 500, 130},   {10, 504, 1558, 500, 130}, {11, 0, 1692, 1004, 270},
        {12, 0, 1966, 1004, 130}, {13, 0, 2100, 1004, 500}, {15, 0, 2604, 1004, 196},
    };
    for (const Rect& r : rects) {
        SCOPED_TRACE(r.i);
        EXPECT_EQ(LC_L[r.i], r.l);
        EXPECT_EQ(LC_T[r.i], r.t);
        EXPECT_EQ(LC_W[r.i], r.w);
        EXPECT_EQ(LC_H[r.i], r.h);
    }
    const int tops[] = {0, 210, 420, 630, 1004, 1214, 1424, 1558, 1692, 1966, 2100, 2604};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(LC_Y[k], tops[k]) << k;
    for (int i : {14, 16, 20, 30})
        EXPECT_EQ(LC_L[i] + LC_T[i] + LC_W[i] + LC_H[i], 0) << i;
    for (int k = 12; k < kPageCount; ++k)
        EXPECT_EQ(LC_Y[k], 0) << k;
    // The FUNCTIONS page ends at 2800; running again gives the same table.
    EXPECT_EQ(LC_T[15] + LC_H[15], 2800);
    MakeLayerBounds();
    EXPECT_EQ(LC_T[6], 1004);
    EXPECT_EQ(LC_L[10] + LC_W[10], 1004);
}

TEST(LayerDescriptors, RepresentativeControlsOfEveryPage)
{
    FakeSet set = layerSet();
    const Expect rows[] = {
        // LAYER page, first, the sustain pedal and the last (with its trailing blank).
        {12, "PB Mode", 12, 709, 0, 2, 0, 0, 0, 323, 0, 60, 1, false, true, 0, 70, 14, 140, 24, 0},
        {22, "Sustain Pedal", 22, 709, 0, 3, 0, 621, 0, 323, 0, 40, 1, false, true, 0, 380, 60, 110, 16, 0},
        {27, "Hold Until Decay ", 27, 709, 0, 1, 0, 0, 0, 323, 1, 120, 1, false, true, 0, 380, 175, 110, 16, 0},
        {19, "Enable Min", 19, 709, -127, 127, 0, 0, 0, 323, 2, 35, 1, true, true, 140, 70, 152, 286, 24, 0},
        // KEYMAP page: first, the stereo LED, the source row and the last.
        {0, "Key Map 1", 0, 709, 0, 5120, 0, 0, 0, 355, 0, 170, 1, false, true, 0, 20, 27, 230, 22, 0},
        {6, "Stereo", 6, 709, 0, 1, 0, 0, 0, 369, 1, 120, 1, false, true, 0, 93, 7, 70, 18, 0},
        {9, "Alt Control", 9, 709, 0, 998, 0, 567, 0, 355, 0, 120, 1, false, true, 0, 290, 50, 199, 22, 0},
        {2, "XPose", 2, 709, -128, 127, 0, 0, 0, 355, 2, 80, 1, true, true, 140, 20, 105, 300, 22, 0},
        // OUTPUT page: the level view 302 of parameter 76, the output itself, the button and a knob.
        {302, "Level", 76, 709, -96, 24, 0, 0, 0, 367, 4, 50, 0, true, true, 120, 82, 16, 60, 183, 0},
        {76, "Output", 76, 709, -96, 24, 0, 0, 0, 365, 4, 50, 0, true, true, 120, 24, 10, 60, 183, 0},
        {275, "Out Main/Sub", 275, 709, 0, 1, 0, 0, 0, 367, 11, 0, 0, false, false, 0, 30, 30, 34, 11, 0},
        {323, "Out Gain", 323, 709, -96, 48, 0, 0, 0, 367, 3, 40, 1, false, true, 140, 144, 110, 60, 80, 2},
        {83, "Cross Fade", 83, 709, 0, 998, 0, 567, 0, 367, 0, 100, 1, false, true, 0, 280, 84, 171, 24, 0},
        // DSP page: both kinds, first and last of the table.
        {210, "KeyTrack", 210, 709, -120, 120, 0, 0, 0, 365, 3, 90, 0, false, true, 0, 308, 174, 74, 78, 2},
        {217, "Source 2", 217, 709, 0, 998, 0, 567, 0, 365, 0, 110, 0, false, true, 0, 460, 218, 110, 40, 0},
        {218, "Coarse", 218, 709, 0, 127, 0, 0, 0, 365, 3, 90, 0, false, true, 0, 80, 30, 74, 78, 2},
        {228, "Output", 228, 709, -100, 100, 0, 0, 0, 365, 3, 90, 0, false, true, 0, 232, 30, 74, 78, 2},
        // ASR, LFO and FUNCTIONS pages.
        {86, "Trigger", 86, 709, 0, 998, 0, 567, 0, 317, 0, 110, 0, true, true, 0, 270, 27, 110, 32, 2},
        {94, "Attack", 94, 709, 0, 249, 0, 0, 0, 321, 3, 60, 0, false, true, 2, 636, 27, 60, 80, 2},
        {96, "Min Rate", 96, 709, -4, 184, 0, 0, 0, 359, 3, 70, 0, false, true, 0, 70, 27, 70, 77, 2},
        {101, "Min Rate", 101, 709, -4, 184, 0, 0, 0, 362, 3, 70, 0, false, true, 100, 70, 27, 70, 77, 2},
        {105, "Phase", 105, 709, 0, 3, 0, 0, 0, 362, 2, 50, 1, true, true, 100, 237, 50, 202, 24, 0},
        {112, "", 112, 709, 0, 998, 0, 567, 36, 351, 0, 130, 1, false, true, 0, 270, 39, 130, 18, 0},
        {123, "", 123, 709, 0, 69, 0, 0, 0, 351, 0, 130, 1, false, true, 0, 570, 153, 130, 18, 0},
        // AMP ENVELOPE CONTROLS: first, a source (stepped by the wheel: ParamType 0), the last.
        {124, "", 124, 709, -43, 43, 0, 0, 0, 347, 3, 80, 0, false, true, 0, 260, 30, 80, 80, 2},
        {139, "", 139, 709, 0, 998, 0, 0, 567, 347, 0, 130, 1, false, true, 0, 530, 315, 130, 24, 0},
        {143, "", 143, 709, -120, 120, 0, 0, 0, 347, 3, 80, 0, false, true, 0, 670, 285, 80, 80, 2},
        {131, "", 131, 709, -100, 100, 0, 0, 0, 347, 3, 80, 0, false, true, 0, 350, 285, 80, 80, 2},
        // LAYER FX page.
        {277, "Insert Chain", 277, 709, 0, 8191, 0, 0, 0, 363, 0, 160, 1, false, true, 0, 25, 60, 244, 24, 0},
        {280, "Layer FX Mode:", 280, 709, 0, 2, 0, 0, 0, 353, 0, 150, 1, false, true, 0, 25, 30, 244, 24, 0},
        {283, "Mod:", 283, 709, 0, 1000, 0, 567, 0, 363, 0, 130, 1, true, true, 50, 290, 179, 170, 20, 0},
        {293, "Aux 2 Pre / Post", 293, 709, 0, 1, 0, 0, 0, 363, 11, 0, 0, false, true, 0, 385, 130, 34, 11, 0},
        // Algorithm blocks.
        {400, "Coarse", 400, 709, 0, 127, 5, 0, 0, 379, 3, 90, 0, false, true, 0, 5, 30, 60, 78, 2},
        {613, "Output", 613, 709, -100, 100, 5, 0, 0, 379, 3, 90, 0, false, true, 0, 566, 310, 60, 78, 2},
        {704, "Source 1", 704, 709, 0, 998, 5, 567, 0, 379, 0, 100, 0, false, true, 0, 769, 122, 100, 40, 0},
        {708, "Max Depth", 708, 709, -123, 123, 5, 0, 0, 379, 3, 90, 0, false, true, 0, 938, 214, 60, 78, 2},
    };
    for (const Expect& e : rows)
        check(set, e);
    // The pan knobs and the LFO rate knobs get their faces; 411/412 and friends get nothing.
    EXPECT_EQ(set.controls[79].KnobType, 2);
    EXPECT_EQ(set.controls[80].KnobType, 2);
    for (int i : {96, 97, 101, 102})
        EXPECT_EQ(set.controls[i].KnobType, 1) << i;
    for (int i : {411, 412, 511, 612, 712})
        EXPECT_EQ(set.controls.count(i), 0u) << i;
}

TEST(LayerDescriptors, RepeatedBlocksFollowTheirRules)
{
    FakeSet set = layerSet();
    auto& c = set.controls;
    // ASR 2 is ASR 1 moved 506 to the right, five slots on; only the time groups differ.
    for (int i = 86; i <= 90; ++i) {
        EXPECT_EQ(c[i + 5].Left, c[i].Left + 506) << i;
        EXPECT_EQ(c[i + 5].caption, c[i].caption);
        EXPECT_EQ(c[i + 5].Group, c[i].Group == 319 ? 321 : 317);
    }
    // The function grid: slot 112 + 4*column + row.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 4; ++row) {
            const FakeControl& f = c[112 + 4 * col + row];
            EXPECT_EQ(f.Left, 270 + 150 * col);
            EXPECT_EQ(f.Top, 39 + 38 * row);
        }
    // The envelope-control grid: slot 124 + 4*column + row.
    const int knobLeft[] = {260, 350, 440, 530, 670};
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 4; ++row) {
            const FakeControl& e = c[124 + 4 * col + row];
            EXPECT_EQ(e.Left, knobLeft[col]);
            EXPECT_EQ(e.Top, (col == 3 ? 60 : 30) + 85 * row);
        }
    // Algorithm blocks: block b is block 0 with the slot + 100*b and Left + 250*b.
    for (int b = 1; b < 4; ++b)
        for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) {
            const FakeControl& x = c[400 + 100 * b + f];
            const FakeControl& base = c[400 + f];
            EXPECT_EQ(x.Left, base.Left + 250 * b);
            EXPECT_EQ(x.xIndex, 400 + 100 * b + f);
            EXPECT_EQ(x.caption, base.caption);
            EXPECT_EQ(x.Min, base.Min);
        }
    // DSP page: each column begins two pixels right of the control before it.
    const int cols[] = {80, 156, 232, 308, 384, 460, 572, 648, 760, 836};
    const int row1[] = {218, 219, 228, 220, 221, 222, 223, 224, 225, 226};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(c[row1[i]].Left, cols[i]);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(c[row1[i]].Left, c[row1[i - 1]].Left + c[row1[i - 1]].width + 2);
}

TEST(LayerDescriptors, RunningAgainGivesTheSameDescriptors)
{
    FakeSet once = layerSet();
    FakeSet twice = layerSet();
    LayerBoundsModule::Initialize_LayerLayer(twice);
    LayerBoundsModule::Initialize_LayerKeymap(twice);
    // A later run puts back what another layout changed.
    twice.controls[22].caption = "Sus Pedal";
    twice.controls[76].Group = 999;
    LayerBoundsModule::Initialize_LayerLayer(twice);
    LayerBoundsModule::Initialize_LayerOUT(twice);
    for (int i : {22, 23, 27, 76, 302, 0, 6}) {
        EXPECT_EQ(twice.controls[i].caption, once.controls[i].caption) << i;
        EXPECT_EQ(twice.controls[i].Group, once.controls[i].Group) << i;
        EXPECT_EQ(twice.controls[i].Left, once.controls[i].Left) << i;
    }
}

TEST(LayerDescriptors, MissingControlStopsTheRunThere)
{
    // The LAYER page's rectangles come first: a gap among them leaves every control before it
    // with its rectangle only.
    FakeSet set;
    set.missing.insert(16);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerLayer(set), platform::NilObjectException);
    EXPECT_EQ(set.controls[15].Left, 70);
    EXPECT_EQ(set.controls[15].caption, "unset");
    EXPECT_EQ(set.controls.count(17), 0u);             // never reached
    EXPECT_EQ(set.controls[79].KnobType, 0);            // nor the knob faces after it

    // A gap after the sustain pedal: the pedal is described whole, the others have rectangles.
    FakeSet late;
    late.missing.insert(25);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerLayer(late), platform::NilObjectException);
    EXPECT_EQ(late.controls[22].caption, "Sustain Pedal");
    EXPECT_EQ(late.controls[22].calls, 3);
    EXPECT_EQ(late.controls[12].Left, 70);
    EXPECT_EQ(late.controls[12].caption, "unset");
    EXPECT_EQ(late.controls[24].Top, 106);
    EXPECT_EQ(late.controls.count(26), 0u);
}

// Logs the set-up calls of every control in the order they come.
struct LoggedSet {
    struct Control {
        std::vector<std::pair<char, int>>* log = nullptr;
        int index = -1;
        int KnobType = 0;
        void InitBounds(int, int, int, int, bool, int) { log->emplace_back('B', index); }
        void InitParams(int, const std::string&, int, int, int, int, int, int, int, int)
        {
            log->emplace_back('P', index);
        }
        void InitApear(int, int, int, bool, bool, int) { log->emplace_back('L', index); }
    };
    std::map<int, Control> controls;
    std::vector<std::pair<char, int>> log;
    std::set<int> missing;
    Control* operator()(int i)
    {
        if (missing.count(i))
            return nullptr;
        Control& c = controls[i];
        c.log = &log;
        c.index = i;
        return &c;
    }
};

// The log of three passes: rectangles in the first order, then parameters and looks in the second.
std::vector<std::pair<char, int>> passLog(const std::vector<int>& boundsOrder, const std::vector<int>& order)
{
    std::vector<std::pair<char, int>> log;
    for (int i : boundsOrder)
        log.emplace_back('B', i);
    for (char pass : {'P', 'L'})
        for (int i : order)
            log.emplace_back(pass, i);
    return log;
}
std::vector<std::pair<char, int>> passLog(const std::vector<int>& order) { return passLog(order, order); }

TEST(LayerDescriptors, AlgorithmBlocksGetRectanglesThenParametersThenLooks)
{
    const std::vector<int> boundsFields = {0, 1, 2, 3, 4, 9, 5, 6, 7, 8, 10, 13};
    const std::vector<int> fields = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    std::vector<std::pair<char, int>> expected;
    for (auto [pass, order] : {std::pair{'B', &boundsFields}, std::pair{'P', &fields}, std::pair{'L', &fields}})
        for (int block = 0; block < 4; ++block)
            for (int f : *order)
                expected.emplace_back(pass, 400 + 100 * block + f);

    LoggedSet all;
    LayerBoundsModule::Initialize_LayerQuiron(all);
    EXPECT_EQ(all.log, expected);

    // A missing control of the last block stops the first pass there: the blocks before have
    // their rectangles and nothing else.
    LoggedSet gap;
    gap.missing.insert(700);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerQuiron(gap), platform::NilObjectException);
    const std::vector<std::pair<char, int>> firstThreeBlocks(expected.begin(), expected.begin() + 36);
    EXPECT_EQ(gap.log, firstThreeBlocks);
}

TEST(LayerDescriptors, LayerPageGetsRectanglesThenTheSustainPedalThenParametersThenLooks)
{
    std::vector<std::pair<char, int>> expected;
    for (int i = 12; i <= 21; ++i)
        expected.emplace_back('B', i);
    expected.insert(expected.end(), {{'B', 22}, {'P', 22}, {'L', 22}});
    for (int i = 23; i <= 27; ++i)
        expected.emplace_back('B', i);
    for (char pass : {'P', 'L'})
        for (int i = 12; i <= 27; ++i)
            if (i != 22)
                expected.emplace_back(pass, i);
    LoggedSet all;
    LayerBoundsModule::Initialize_LayerLayer(all);
    EXPECT_EQ(all.log, expected);
}

// The ASR, LFO and FUNCTIONS pages describe their controls in three passes in index order (each
// LFO on its own, its knob faces after it); a missing control ends the pass it is met in.
TEST(LayerDescriptors, AsrLfoAndFunctionPagesGetRectanglesThenParametersThenLooks)
{
    auto passes = [](int first, int last) {
        std::vector<int> order;
        for (int i = first; i <= last; ++i)
            order.push_back(i);
        return passLog(order);
    };
    LoggedSet asr;
    LayerBoundsModule::Initialize_LayerASR(asr);
    EXPECT_EQ(asr.log, passes(86, 95));

    LoggedSet lfo;
    LayerBoundsModule::Initialize_LayerLFO(lfo);
    auto both = passes(96, 100);
    const auto second = passes(101, 105);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(lfo.log, both);
    for (int knob : {96, 97, 101, 102})
        EXPECT_EQ(lfo.controls[knob].KnobType, 1) << knob;

    LoggedSet fun;
    LayerBoundsModule::Initialize_LayerFUN(fun);
    EXPECT_EQ(fun.log, passes(112, 123));

    // ASR 2's first time control missing: ASR 1 and the ASR 2 trigger and mode have their
    // rectangles and nothing else.
    LoggedSet gap;
    gap.missing.insert(93);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerASR(gap), platform::NilObjectException);
    std::vector<std::pair<char, int>> rectangles;
    for (int i = 86; i <= 92; ++i)
        rectangles.emplace_back('B', i);
    EXPECT_EQ(gap.log, rectangles);

    // LFO 2 missing a control: LFO 1 is whole with its knob faces, LFO 2 has rectangles only.
    LoggedSet lfoGap;
    lfoGap.missing.insert(104);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerLFO(lfoGap), platform::NilObjectException);
    auto lfo1 = passes(96, 100);
    for (int i = 101; i <= 103; ++i)
        lfo1.emplace_back('B', i);
    EXPECT_EQ(lfoGap.log, lfo1);
    EXPECT_EQ(lfoGap.controls[97].KnobType, 1);
    EXPECT_EQ(lfoGap.controls[101].KnobType, 0);
}

// The KEYMAP, DSP, AMP ENVELOPE CONTROLS and LAYER FX pages describe their controls in three
// passes, each in its page's order; a missing control ends the pass it is met in.
TEST(LayerDescriptors, KeymapDspEnvelopeAndFxPagesGetRectanglesThenParametersThenLooks)
{
    auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i)
            v.push_back(i);
        return v;
    };
    struct Case {
        const char* name;
        void (*run)(LoggedSet&);
        std::vector<int> boundsOrder, order;
    };
    const std::vector<int> keymap = {0, 1, 2, 3, 4, 6, 7, 8, 9, 5};
    std::vector<int> dsp = range(218, 228);
    const std::vector<int> amp = range(210, 217);
    dsp.insert(dsp.end(), amp.begin(), amp.end());
    const std::vector<int> fx = {277, 278, 279, 280, 281, 282, 283, 290, 291, 292, 293};
    const Case cases[] = {
        {"keymap", [](LoggedSet& s) { LayerBoundsModule::Initialize_LayerKeymap(s); }, keymap, keymap},
        {"dsp", [](LoggedSet& s) { LayerBoundsModule::Initialize_LayerDSP(s); },
         {218, 219, 228, 220, 221, 222, 227, 223, 224, 225, 226, 210, 211, 212, 217, 213, 214, 215, 216}, dsp},
        {"envelope controls", [](LoggedSet& s) { LayerBoundsModule::Initialize_LayerECNT(s); }, range(124, 143),
         range(124, 143)},
        {"layer fx", [](LoggedSet& s) { LayerBoundsModule::Initialize_LayerLFX(s); }, fx, fx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedSet all;
        c.run(all);
        EXPECT_EQ(all.log, passLog(c.boundsOrder, c.order));

        // The fourth control of the rectangle pass missing: the three before it have their
        // rectangles and nothing else.
        LoggedSet gap;
        gap.missing.insert(c.boundsOrder[3]);
        EXPECT_THROW(c.run(gap), platform::NilObjectException);
        EXPECT_EQ(gap.log, (std::vector<std::pair<char, int>>{
                               {'B', c.boundsOrder[0]}, {'B', c.boundsOrder[1]}, {'B', c.boundsOrder[2]}}));
    }
}

// The OUTPUT page: the level view 302 whole, the pans, cross fade, pan table and pan mode in three
// passes, the output level 76 whole, then the separate output and the main/sub button in three
// passes.
TEST(LayerDescriptors, OutputPageGetsItsLevelViewThenPansThenOutputThenSeparateOutInPasses)
{
    using Log = std::vector<std::pair<char, int>>;
    Log expected;
    for (const Log& part : {passLog({302}), passLog({79, 80, 83, 84, 85, 320}), passLog({76}),
                            passLog({323, 325, 326, 275})})
        expected.insert(expected.end(), part.begin(), part.end());
    LoggedSet all;
    LayerBoundsModule::Initialize_LayerOUT(all);
    EXPECT_EQ(all.log, expected);

    // Pan 2 missing: the level view is whole, Pan 1 has its rectangle, 76 is never reached.
    LoggedSet gap;
    gap.missing.insert(80);
    EXPECT_THROW(LayerBoundsModule::Initialize_LayerOUT(gap), platform::NilObjectException);
    EXPECT_EQ(gap.log, (Log{{'B', 302}, {'P', 302}, {'L', 302}, {'B', 79}}));
    EXPECT_EQ(gap.controls.count(76), 0u);
}

// The program-common operations describe their controls in three passes, each in its own order;
// a missing control ends the pass it is met in.
TEST(CommonDescriptors, EachOperationGivesRectanglesThenParametersThenLooksInItsOrder)
{
    struct Case {
        const char* name;
        void (*run)(LoggedSet&);
        std::vector<int> order;
    };
    const Case cases[] = {
        {"output", [](LoggedSet& s) { LayerBoundsModule::Initialize_commonCOMM(s); }, {37, 53, 55, 57, 58}},
        {"asr", [](LoggedSet& s) { LayerBoundsModule::Initialize_commonASR(s); }, {61, 62, 63, 64, 65}},
        {"functions", [](LoggedSet& s) { LayerBoundsModule::Initialize_commonFUN(s); }, {68, 78, 69, 79, 67, 77}},
        {"lfo", [](LoggedSet& s) { LayerBoundsModule::Initialize_commonLFO(s); }, {72, 73, 71, 75, 74}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedSet all;
        c.run(all);
        EXPECT_EQ(all.log, passLog(c.order));

        // The third control missing: the first two have their rectangles and nothing else.
        LoggedSet gap;
        gap.missing.insert(c.order[2]);
        EXPECT_THROW(c.run(gap), platform::NilObjectException);
        EXPECT_EQ(gap.log, (std::vector<std::pair<char, int>>{{'B', c.order[0]}, {'B', c.order[1]}}));
    }
}

TEST(CommonDescriptors, RepresentativeControls)
{
    FakeSet set = commonSet();
    const Expect rows[] = {
        {37, "Pitch Bend Range Up", 37, 701, -123, 123, 1, 0, 0, 112, 5, 70, 1, true, true, 50, 450, 48, 187, 17, 1},
        {53, "Pitch Bend Range Dn", 53, 701, -123, 123, 1, 0, 0, 112, 5, 70, 1, true, true, 140, 450, 70, 187, 17, 1},
        {57, "Out Pan Mode", 57, 701, 0, 1, 0, 0, 0, 112, 0, 80, 0, false, true, 0, 450, 8, 80, 35, 1},
        {61, "Trigger", 61, 701, 0, 998, 0, 0, 567, 117, 0, 110, 0, true, true, 0, 776, 27, 110, 32, 2},
        {65, "Release", 65, 701, 0, 249, 0, 0, 0, 118, 3, 60, 0, false, true, 2, 706, 27, 60, 80, 2},
        {67, "", 67, 701, 0, 69, 0, 567, 0, 120, 0, 130, 1, false, true, 0, 570, 77, 130, 18, 0},
        {79, "", 79, 701, 0, 998, 0, 567, 0, 120, 0, 130, 1, false, true, 0, 420, 153, 130, 18, 0},
        {71, "Rate Control", 71, 701, 0, 998, 0, 0, 567, 124, 0, 120, 1, false, true, 0, 237, 80, 202, 24, 0},
        {72, "Min Rate", 72, 701, -4, 184, 0, 0, 0, 124, 3, 70, 0, false, true, 0, 70, 27, 70, 77, 2},
        {84, "Insert FX", 84, 701, 0, 8191, 1, 0, 0, 122, 0, 170, 1, true, false, 50, 38, 21, 170, 20, 1},
        {90, "Mod:", 90, 701, 0, 1000, 1, 567, 0, 122, 0, 130, 1, true, true, 50, 304, 75, 170, 20, 1},
        {91, "Mod:", 91, 701, 0, 1000, 1, 0, 0, 122, 0, 130, 1, true, true, 50, 577, 75, 170, 20, 1},
        {187, "Aux 2 Output Pre/Post", 187, 701, 0, 1, 0, 0, 0, 122, 11, 0, 0, false, true, 0, 710, 54, 34, 11, 1},
    };
    for (const Expect& e : rows)
        check(set, e);
    EXPECT_EQ(set.controls[55].KnobType, 1);
    EXPECT_EQ(set.controls[58].KnobType, 2);
    EXPECT_EQ(set.controls[86].KnobType, 1);
    EXPECT_EQ(set.controls[87].KnobType, 1);
}

TEST(CommonDescriptors, ProgramModulatorsSitWhereTheirLayerTwinsSit)
{
    FakeSet layer = layerSet();
    FakeSet common = commonSet();
    const std::pair<int, int> twins[] = {
        {61, 91}, {62, 92}, {63, 93}, {64, 94}, {65, 95}, {67, 121}, {68, 113}, {69, 117},
        {77, 123}, {78, 115}, {79, 119}, {71, 103}, {72, 101}, {73, 102}, {74, 105}, {75, 104},
    };
    for (auto [prog, lay] : twins) {
        SCOPED_TRACE(prog);
        const FakeControl& p = common.controls[prog];
        const FakeControl& l = layer.controls[lay];
        EXPECT_EQ(p.Left, l.Left);
        EXPECT_EQ(p.Top, l.Top);
        EXPECT_EQ(p.width, l.width);
        EXPECT_EQ(p.Height, l.Height);
    }
}

TEST(CommonDescriptors, FxRoutingStyleChangesOnlyGroupAndSixBackStyles)
{
    struct Case { int style; int group; int styledBack; };
    const Case cases[] = {{1, 121, 0}, {0, 122, 1}, {2, 122, 1}, {-1, 122, 1}};
    const std::set<int> styled = {86, 87, 90, 91, 176, 177};
    FakeSet reference = commonSet(0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        FakeSet set;
        LayerBoundsModule::Switch_FXCom_ControlStype(1 - k.style, set); // a previous style is overwritten
        LayerBoundsModule::Switch_FXCom_ControlStype(k.style, set);
        for (const auto& r : descriptors::fxRoutingRows(0)) {
            const FakeControl& c = set.controls[r.index];
            EXPECT_EQ(c.Group, k.group) << r.index;
            if (styled.count(r.index))
                EXPECT_EQ(c.BackStyle, k.styledBack) << r.index;
            else
                EXPECT_EQ(c.BackStyle, reference.controls[r.index].BackStyle) << r.index;
            EXPECT_EQ(c.Left, reference.controls[r.index].Left);
            EXPECT_EQ(c.caption, reference.controls[r.index].caption);
            EXPECT_EQ(c.Max, reference.controls[r.index].Max);
        }
    }
}

TEST(CommonDescriptors, FxRoutingSendKnobsTakeTheirFaceBeforeTheirLook)
{
    FakeSet set;
    LayerBoundsModule::Switch_FXCom_ControlStype(0, set);
    EXPECT_EQ(set.controls[86].knobAtLook, 1);
    EXPECT_EQ(set.controls[87].knobAtLook, 1);
    // A control missing after the aux 1 send: the send is described whole, its face included,
    // and nothing after the gap is reached.
    FakeSet gap;
    gap.missing.insert(90);
    EXPECT_THROW(LayerBoundsModule::Switch_FXCom_ControlStype(0, gap), platform::NilObjectException);
    EXPECT_EQ(gap.controls[86].calls, 3);
    EXPECT_EQ(gap.controls[86].KnobType, 1);
    EXPECT_EQ(gap.controls.count(176), 0u);
    EXPECT_EQ(gap.controls.count(87), 0u);
}

TEST(LayerDescriptors, BuilderOwnRowsAndEnvelopeRule)
{
    FakeSet set;
    descriptors::applyRowsInThreePasses(descriptors::layerAlgorithmRows(), set);
    descriptors::applyRowsInThreePasses(descriptors::ampLevel7Rows(), set);
    descriptors::applyRowsInThreePasses(descriptors::velocityKeyZoneRows(), set);
    for (int e = 0; e < 3; ++e)
        descriptors::applyRowsInThreePasses(descriptors::envelopeRows(e), set);
    EXPECT_TRUE(descriptors::envelopeRows(3).empty());
    auto& c = set.controls;
    EXPECT_EQ(c[300].caption, "Alg ID");
    EXPECT_EQ(c[300].Min, 1);
    EXPECT_EQ(c[300].Max, 8191);
    EXPECT_EQ(c[144].Top, -61);
    EXPECT_TRUE(c[144].Visible);
    EXPECT_FALSE(c[106].Visible);
    EXPECT_FALSE(c[107].Visible);
    EXPECT_EQ(c[107].Top, -52);
    EXPECT_EQ(c[74].width, 93); // envelope 3's Loop is narrower than the other two
    EXPECT_EQ(c[42].width, 100);
    const char* times[] = {"Attack 1", "Attack 2", "Attack 3", "Decay 1", "Release 1", "Release 2", "Release 3"};
    const int bases[] = {28, 44, 60};
    const int timeGroups[] = {327, 337, 343};
    const int levelGroups[] = {329, 339, 345};
    for (int e = 0; e < 3; ++e) {
        const int b = bases[e];
        const int levels = e == 0 ? 6 : 7;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(c[b + i].caption, times[i]);
            EXPECT_EQ(c[b + i].Left, 20 + 70 * i);
            EXPECT_EQ(c[b + i].Top, 36);
            EXPECT_EQ(c[b + i].Max, 255);
            EXPECT_EQ(c[b + i].Group, timeGroups[e]);
        }
        for (int i = 0; i < levels; ++i) {
            const FakeControl& l = c[b + 7 + i];
            EXPECT_EQ(l.Left, 20 + 70 * i);
            EXPECT_EQ(l.Top, 118);
            EXPECT_EQ(l.Min, e == 0 ? 0 : -100);
            EXPECT_EQ(l.Max, 100);
            EXPECT_EQ(l.Group, levelGroups[e]);
            // Only envelope 3's levels carry captions.
            EXPECT_EQ(l.caption, e == 2 ? times[i] : "");
        }
    }
}

// The builder's own blocks: every rectangle of a block in ascending slot order, then every set
// of parameters, then every look; a missing control stops the pass it is met in.
TEST(LayerDescriptors, BuilderOwnBlocksGetRectanglesThenParametersThenLooks)
{
    const auto rows = descriptors::velocityKeyZoneRows();
    std::vector<std::pair<char, int>> expected;
    for (char pass : {'B', 'P', 'L'})
        for (int slot : {10, 11, 106, 107})
            expected.emplace_back(pass, slot);
    LoggedSet all;
    descriptors::applyRowsInThreePasses(rows, all);
    EXPECT_EQ(all.log, expected);

    LoggedSet gap;
    gap.missing.insert(106);
    EXPECT_THROW(descriptors::applyRowsInThreePasses(rows, gap), platform::NilObjectException);
    EXPECT_EQ(gap.log, (std::vector<std::pair<char, int>>{{'B', 10}, {'B', 11}}));
}
