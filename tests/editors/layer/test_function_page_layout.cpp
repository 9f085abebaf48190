// The function-generator page's logic: hosted sets, hit test, sliders and captions.
#include "editors/layer/FunctionPageLayout.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnProgClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace FP = FunctionPageLayout;
using FP::Domain;

TEST(FunctionPageLayout, TheTwoHostedSets)
{
    EXPECT_EQ(FP::layerSet(), (FP::HostedList{112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}));
    // Every second entry of the layer set is replaced by a program-level number: 113 becomes 68,
    // 115 becomes 78, 117 becomes 69, 119 becomes 79, 121 becomes 67 and 123 becomes 77. The even
    // numbers keep their places.
    EXPECT_EQ(FP::globalSet(), (FP::HostedList{112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77}));
    EXPECT_EQ(FP::setFor(false), FP::layerSet());
    EXPECT_EQ(FP::setFor(true), FP::globalSet());
}

TEST(FunctionPageLayout, ProgramLevelEntriesLiveInTheCommonControlsOnlyWithGlobalsOn)
{
    // The number alone does not decide the domain: 68 is a common control with the globals on and
    // a layer control with them off.
    for (FP::Int n : {67, 68, 69, 77, 78, 79}) {
        EXPECT_EQ(FP::domainOf(n, true), Domain::Common) << n;
        EXPECT_EQ(FP::domainOf(n, false), Domain::Layer) << n;
    }
    // 113, 119 and 123 are absent from the global set, yet they still resolve to the layer domain.
    for (FP::Int n : {112, 113, 119, 123})
        EXPECT_EQ(FP::domainOf(n, true), Domain::Layer) << n;
}

TEST(FunctionPageLayout, HitTestIsStrictAndFollowsTheList)
{
    struct Case {
        bool globals;
        FP::Int x, y, expected;
    };
    // The first cell spans x 270 to 400 and y 39 to 57 with its borders excluded, so x 271 and 399
    // hit while 270 and 400 miss. The same point (300, 80) gives 113 or 68, depending on the list
    // passed in.
    const Case cases[] = {
        {false, 270, 40, -1},  // left edge
        {false, 271, 40, 112}, {false, 399, 56, 112},
        {false, 400, 56, -1},  // right edge
        {false, 271, 57, -1},  // lower edge
        {false, 300, 60, -1},  // the slider row
        {false, 300, 80, 113}, {true, 300, 80, 68},  {true, 600, 160, 77},
        {false, 699, 170, 123}, {false, 100, 100, -1}, {true, 450, 120, 118},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FP::findControl(FP::setFor(c.globals), c.globals, c.x, c.y), c.expected)
            << c.globals << " " << c.x << "," << c.y;
}

TEST(FunctionPageLayout, HitTestAsksEachControlWhereItLies)
{
    std::vector<std::pair<FP::Int, Domain>> asked;
    // Records each query in order, so the test can check which domain was asked and where the
    // search stopped.
    const FP::BoundsOf bounds = [&](FP::Int n, Domain d) {
        asked.push_back({n, d});
        // Only program-level control 68 has been moved onto the first cell.
        return n == 68 && d == Domain::Common ? FP::Rect{270, 39, 130, 18} : FP::Rect{0, 0, 0, 0};
    };
    // 112 is asked first and its empty rectangle cannot contain a point; 68 then matches and ends
    // the search, which leaves two queries.
    EXPECT_EQ(FP::findControl(FP::globalSet(), true, 300, 45, bounds), 68);
    // Fatal on a mismatch, because the next lines index both elements.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (std::pair<FP::Int, Domain>{112, Domain::Layer}));
    EXPECT_EQ(asked[1], (std::pair<FP::Int, Domain>{68, Domain::Common}));
    // With the globals off the same list is read from the layer controls.
    asked.clear();
    // Here 68 is looked up as a layer control, gets the empty rectangle and misses, so the search
    // runs through all twelve entries.
    EXPECT_EQ(FP::findControl(FP::globalSet(), false, 300, 45, bounds), -1);
    EXPECT_EQ(asked.size(), 12u);
    for (const auto& [n, d] : asked)
        EXPECT_EQ(d, Domain::Layer) << n;
}

TEST(FunctionPageLayout, SlidersLieOnePixelBelowTheirInputs)
{
    for (const FP::SliderRow& s : FP::kSliders) {
        const FP::Rect input = FP::tableBounds(s.index, Domain::Layer);
        EXPECT_EQ(s.left, input.left) << s.index;
        // 19 is the input's height of 18 plus the one-pixel gap.
        EXPECT_EQ(s.top, input.top + 19) << s.index;
    }
    // Positions are held within 133 to 251: 0 and 132 are raised to 133, 998 is lowered to 251,
    // and values between pass unchanged.
    EXPECT_EQ(FP::sliderPosition(0), 133);
    EXPECT_EQ(FP::sliderPosition(132), 133);
    EXPECT_EQ(FP::sliderPosition(200), 200);
    EXPECT_EQ(FP::sliderPosition(251), 251);
    EXPECT_EQ(FP::sliderPosition(998), 251);
}

TEST(FunctionPageLayout, SlidersWriteAndShowTheControlBeneathThem)
{
    struct Case {
        FP::Int slider;
        bool globals;
        FP::Target target;
    };
    // A slider keeps its layer number in both modes; its target is the control at the same place
    // in the current set. Slider 113 is second in the list, so with the globals on it writes 68.
    const Case cases[] = {
        {112, true, {Domain::Layer, 112}},  {113, true, {Domain::Common, 68}}, {115, true, {Domain::Common, 78}},
        {117, true, {Domain::Common, 69}},  {119, true, {Domain::Common, 79}}, {118, true, {Domain::Layer, 118}},
        {113, false, {Domain::Layer, 113}}, {119, false, {Domain::Layer, 119}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FP::sliderTarget(c.slider, c.globals), c.target) << c.slider;
        // The slider shows what it sets.
        EXPECT_EQ(FP::sliderShowing(c.target.domain, c.target.number, c.globals), c.slider) << c.slider;
    }
    // Function controls and the program-level functions move no slider.
    for (FP::Int n : {120, 121, 122, 123})
        EXPECT_FALSE(FP::sliderShowing(Domain::Layer, n, false)) << n;
    // 67 and 77 take the places of 121 and 123, which have no slider either.
    EXPECT_FALSE(FP::sliderShowing(Domain::Common, 67, true));
    EXPECT_FALSE(FP::sliderShowing(Domain::Common, 77, true));
    // Under a program-level input the layer's own value no longer moves the slider, and with
    // the globals off a program-level value moves none.
    EXPECT_FALSE(FP::sliderShowing(Domain::Layer, 113, true));
    EXPECT_FALSE(FP::sliderShowing(Domain::Common, 68, false));
}

TEST(FunctionPageLayout, RowCaptionsFollowTheGlobals)
{
    // Rows count from 0, so row 1 is captioned 2. Of the rows checked, only 1 and 3 change text
    // and colour with the globals; 0 and 6 ignore the flag.
    EXPECT_EQ(FP::rowCaption(1, false), (FP::Caption{"FUNCTION 2", 0xD4D4D4}));
    EXPECT_EQ(FP::rowCaption(1, true), (FP::Caption{"GLB FUN 2", 0x0DB7CA}));
    EXPECT_EQ(FP::rowCaption(3, true), (FP::Caption{"GLB FUN 4", 0x0DB7CA}));
    EXPECT_EQ(FP::rowCaption(3, false), (FP::Caption{"FUNCTION 4", 0xD4D4D4}));
    EXPECT_EQ(FP::rowCaption(0, true), (FP::Caption{"FUNCTION 1", 0xD4D4D4}));
    EXPECT_EQ(FP::rowCaption(6, true), (FP::Caption{"Function", 0xD4D4D4}));
    EXPECT_TRUE(FP::kLabels[4].centred);
    EXPECT_FALSE(FP::kLabels[0].centred);
}

TEST(FunctionPageLayout, GlobalsOfTheCurrentChannel)
{
    // The current channel is shared static state, so it is put back at the end for the tests that
    // run later.
    const auto savedChannel = Declaration_Module::CUR_CHANNEL;
    auto& buffer = Program_Banks_Module::MtnEDIT[5];
    buffer.create();
    Declaration_Module::CUR_CHANNEL = 5;
    buffer->GlobalsON = true;
    EXPECT_TRUE(FP::currentGlobalsOn());
    buffer->GlobalsON = false;
    EXPECT_FALSE(FP::currentGlobalsOn());
    // With the channel's buffer emptied the answer is false, although channel 5 is still current.
    buffer.clear();
    EXPECT_FALSE(FP::currentGlobalsOn());
    Declaration_Module::CUR_CHANNEL = 40;
    EXPECT_FALSE(FP::currentGlobalsOn());
    Declaration_Module::CUR_CHANNEL = savedChannel;
}
