// Range geometry, pointer-to-value conversions, values from menus, stepping with the label-gap
// search, the parameters the wheel and preference stepping leave alone, and the 0/1 toggle.
#include "ControlTestBench.h"

#include <cmath>
#include <limits>

using namespace testsupport;
using controls::Route;

namespace {

class ControlStepping : public ControlTestBench {
protected:
    // A control with only a parameter and a range (no look), as unit tests of the value model use.
    std::unique_ptr<QvrVirPRGCont> bare(int64_t domainType, int64_t index, int64_t min, int64_t max, int64_t domain = 0)
    {
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(0, 0, 80, 78, true, 0);
        c->InitParams(index, "p", domainType, min, max, domain, 5555, 0, 0, 10, 1111);
        return c;
    }
};

} // namespace

TEST_F(ControlStepping, SetMinMaxDerivesTheDragGeometryOfEachKind)
{
    auto led = bare(709, 1, 0, 1);
    led->CntType = 1;
    led->SetMinMax(5, 9);
    EXPECT_EQ(led->Min, 0);
    EXPECT_EQ(led->Max, 1);

    auto v = bare(709, 1, 0, 127);
    v->CntType = 4;
    v->Height = 120;
    v->KnTop = 14;
    v->SetMinMax(0, 127);
    EXPECT_EQ(v->SliderZone, 80);
    EXPECT_FLOAT_EQ(v->Range, 127.0f / 64.0f);
    EXPECT_EQ(v->GetValueV(7), 127);

    auto h = bare(709, 1, 0, 127);
    h->CntType = 2;
    h->SliderSize = 100;
    h->SetMinMax(-64, 64);
    EXPECT_FLOAT_EQ(h->Range, static_cast<float>(128.0 / 62.0));
    EXPECT_EQ(h->GetValueH(18), -64);

    auto k = bare(709, 1, 0, 127);
    k->CntType = 3;
    k->SetMinMax(10, 30);
    EXPECT_FLOAT_EQ(k->Range, 20.0f);
}

TEST_F(ControlStepping, NoSliderTravelGivesAnUnboundedRangeAndADragStaysInRange)
{
    // A track too short to move the handle: the division by its travel is made as it is, an
    // infinite or negative Range; the conversions give meaningless but finite values and a drag
    // stays in the range.
    struct Case {
        int64_t kind, height, sliderSize;
        float range;
    } cases[] = {{4, 56, 0, std::numeric_limits<float>::infinity()},
                 {4, 30, 0, 127.0f / -26.0f},
                 {77, 46, 0, std::numeric_limits<float>::infinity()},
                 {2, 0, 38, std::numeric_limits<float>::infinity()},
                 {2, 0, 10, 127.0f / -28.0f}};
    for (const auto& c : cases) {
        auto s = bare(709, 1, 0, 127);
        s->CntType = c.kind;
        s->Height = c.height;
        s->KnTop = 14;
        s->SliderSize = c.sliderSize;
        s->SetMinMax(0, 127);
        EXPECT_FLOAT_EQ(s->Range, c.range) << c.kind << " " << c.height;
        (void)s->GetValueV(50);
        (void)s->GetValueH(50);
        s->DragON = true;
        s->Cur_Y = 0;
        s->EH_MouseDrag(0, 0, 50, 50);
        EXPECT_GE(s->mValue, 0) << c.kind;
        EXPECT_LE(s->mValue, 127) << c.kind;
    }
    // No span over no travel: undefined.
    auto flat = bare(709, 1, 0, 0);
    flat->CntType = 4;
    flat->Height = 56;
    flat->KnTop = 14;
    flat->SetMinMax(5, 5);
    EXPECT_TRUE(std::isnan(flat->Range));
    EXPECT_EQ(flat->GetValueV(7), 5);
}

TEST_F(ControlStepping, KnobBearingTurnsClockwiseOver290Degrees)
{
    auto k = bare(709, 1, 0, 127);
    k->CntType = 3;
    k->SetMinMax(0, 127);
    // centre at (40, 40)
    EXPECT_EQ(k->GetValueK(40, 70), 0);     // straight down
    EXPECT_EQ(k->GetValueK(30, 70), 0);     // within 35 degrees left of down
    EXPECT_EQ(k->GetValueK(48, 70), 127);   // within 35 degrees right of down
    EXPECT_EQ(k->GetValueK(40, 10), static_cast<int64_t>(std::trunc(127.0f / 290.0f * 145.0f))); // straight up
    EXPECT_EQ(k->GetValueK(10, 40), static_cast<int64_t>(std::trunc(127.0f / 290.0f * 55.0f)));  // left
    // The centre has no bearing: the value stays.
    k->mValue = 33;
    EXPECT_EQ(k->GetValueK(40, 40), 33);
    // No span at all.
    k->SetMinMax(5, 5);
    EXPECT_EQ(k->GetValueK(48, 70), 0);
}

TEST_F(ControlStepping, PutValueChecksTheRangeAndReportsEvenAnUnchangedValue)
{
    auto c = bare(711, 6, -128, 100);
    c->PutValue(0, 0, 101);
    EXPECT_TRUE(page->calls.empty());
    c->PutValue(0, 0, 5);
    c->PutValue(0, 0, 5);
    ASSERT_EQ(page->calls.size(), 2u);
    EXPECT_EQ(page->calls[1].route, Route::MST_ValueChanged);
    EXPECT_EQ(page->calls[1].args.value, 5);
}

TEST_F(ControlStepping, IncrementStopsAtTheEndsAndOnAZeroStep)
{
    auto c = bare(713, 1, 0, 10);
    c->mValue = 10;
    c->Increment(0, 1, 1);
    c->Increment(0, 1, 0);
    c->mValue = 0;
    c->Increment(0, 1, -1);
    EXPECT_TRUE(page->calls.empty());
    c->Increment(0, 1, 1);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].route, Route::STP_ValueChanged);
    EXPECT_EQ(page->calls[0].args.value, 1);
}

TEST_F(ControlStepping, LayerSourceChoiceSkipsValuesWithoutALabel)
{
    labels->gapParams = {9};
    labels->gapValues = {5, 6, 7};
    auto c = bare(709, 9, 0, 998);
    c->mValue = 4;
    c->Increment(0, 0, 1);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].args.value, 8);
    EXPECT_EQ(c->mValue, 8);
    // The same numbers on a parameter without gaps are reported as they come.
    page->calls.clear();
    auto plain = bare(709, 10, 0, 998);
    plain->mValue = 4;
    plain->Increment(0, 0, 1);
    EXPECT_EQ(page->calls.back().args.value, 5);
}

TEST_F(ControlStepping, LabelSearchThatFindsNothingReportsNothing)
{
    labels->gapParams = {14};
    for (int v = 3; v < 40; ++v)
        labels->gapValues.insert(v);
    auto c = bare(709, 14, 0, 20);
    c->mValue = 2;
    c->Increment(0, 0, 1);
    EXPECT_TRUE(page->calls.empty());
    EXPECT_EQ(c->mValue, 3); // the stepped value until the next refresh
}

TEST_F(ControlStepping, AlgorithmBlockSourceFieldsSearchOtherFieldsDoNot)
{
    labels->gapFields = {4};
    labels->gapValues = {1};
    auto source = bare(709, 604, 0, 998, 5);
    source->MixP = 2;
    source->Increment(0, 0, 1); // 0 -> 1 has no label -> 2
    EXPECT_EQ(page->calls.back().args.value, 2);
    auto level = bare(709, 605, 0, 127, 5);
    level->MixP = 2;
    level->Group = 379;
    level->Increment(0, 0, 1);
    EXPECT_EQ(page->calls.back().route, Route::LAYR_ValueChangedM);
    EXPECT_EQ(page->calls.back().args.block, 2);
    EXPECT_EQ(page->calls.back().args.field, 5);
    EXPECT_EQ(page->calls.back().args.value, 1);
}

TEST_F(ControlStepping, LayerParameterThatNeverStepsAndCommonSourceChoices)
{
    auto algorithm = bare(709, 300, 0, 200);
    algorithm->Increment(0, 0, 1);
    EXPECT_TRUE(page->calls.empty());
    labels->gapParams = {90};
    labels->gapValues = {1};
    auto common = bare(701, 90, 0, 200, 1);
    common->Increment(0, 0, 1);
    EXPECT_EQ(page->calls.back().route, Route::PCMN_ValueChanged);
    EXPECT_EQ(page->calls.back().args.value, 2);
}

TEST_F(ControlStepping, OrganSourceStepsMoveOutOfTheRangesWithoutSources)
{
    struct Case {
        int64_t from, step, to;
    } cases[] = {{37, 1, 43}, {43, -1, 43}, {127, 1, 129}, {132, 1, 252}, {255, 1, 0}, {20, 1, 21}};
    for (const auto& c : cases) {
        auto organ = bare(707, 9, 0, 1000);
        organ->mValue = c.from;
        organ->Increment(0, 0, c.step);
        ASSERT_FALSE(page->calls.empty());
        EXPECT_EQ(page->calls.back().route, Route::ZuvL_ValueChanged);
        EXPECT_EQ(page->calls.back().args.value, c.to) << "from " << c.from;
        EXPECT_EQ(organ->mValue, c.to);
    }
}

TEST_F(ControlStepping, InfoPageAndUnknownDomainsStepWithoutReporting)
{
    for (int64_t d : {799, 901, 0}) {
        auto c = bare(d, 250, 0, 10);
        c->Increment(0, 0, 1);
        EXPECT_EQ(c->mValue, 1);
    }
    EXPECT_TRUE(page->calls.empty());
}

TEST_F(ControlStepping, IncreaseLeavesMarkedParametersAndSearchesMixerCaptions)
{
    auto source = bare(713, 1, 0, 10);
    source->ParamType = 567;
    source->Increase(0, 0, 1);
    source->ParamType = -1;
    source->Increase(0, 0, 1);
    EXPECT_TRUE(page->calls.empty());
    source->ParamType = 0;
    Win_Manage_Module::Pref_Control[0] = -1;
    source->mValue = 5;
    source->Increase(0, 0, 1);
    EXPECT_EQ(page->calls.back().args.value, 4);

    labels->mixer = {500}; // no caption for 500
    auto mix = bare(713, 2, 0, 500, 99);
    mix->mValue = 499;
    mix->Increase(0, 0, 1); // 500 has none: wraps on to 2
    EXPECT_EQ(page->calls.back().args.value, 2);
    page->calls.clear();
    mix->mValue = 500;
    mix->Increase(0, 0, 1); // 501 is past the list: stops
    EXPECT_TRUE(page->calls.empty());
}

TEST_F(ControlStepping, ToggleFlipsOnlyZeroToOneParameters)
{
    auto t = bare(711, 3, 0, 1);
    struct Case {
        int64_t from, to;
    } cases[] = {{0, 1}, {1, 0}, {-999, 0}};
    for (const auto& c : cases) {
        t->mValue = c.from;
        EXPECT_TRUE(t->ToggleValue(0, 0));
        EXPECT_EQ(t->mValue, c.to);
        EXPECT_EQ(page->calls.back().args.value, c.to);
    }
    auto three = bare(711, 4, 0, 2);
    three->mValue = 1;
    EXPECT_FALSE(three->ToggleValue(0, 0));
    EXPECT_EQ(three->mValue, 1);
}

namespace {
// Labels that, while the search runs, deliver a second step to the same control, as a wheel
// event handled during the search's event-loop turn would.
class ReenteringLabels : public controls::LabelProvider {
public:
    QvrVirPRGCont* target = nullptr;
    int nested = 0;
    std::string Let_Layer_Label(int64_t, int64_t, int64_t, int64_t v) override
    {
        if (target && target->searching() && nested == 0) {
            ++nested;
            target->Increment(0, 0, 1);
        }
        return v >= 20 ? "src" + std::to_string(v) : std::string();
    }
};
} // namespace

TEST_F(ControlStepping, AStepDuringALabelSearchDoesNotStartASecondSearch)
{
    auto reenter = std::make_shared<ReenteringLabels>();
    controls::setLabelProvider(reenter);
    auto c = bare(709, 9, 0, 998);
    reenter->target = c.get();
    c->mValue = 4;
    c->Increment(0, 0, 1);
    EXPECT_EQ(reenter->nested, 1);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].args.value, 20);
    EXPECT_FALSE(c->searching());
    EXPECT_TRUE(logged("during its label search"));
}
