// The content of a template kit control: how dynamic values read and write, how a binding maps
// the control's value, and how bindings are copied and removed.
#include "model/KitControlContent.h"
#include "support/DecimalCommaNumbers.h"

#include <gtest/gtest.h>

using kit::Int;
using kit::KitValue;

TEST(KitBindings, TheControlsRangeMapsLinearlyOntoEachBindingAndReachesItsEnds)
{
    struct Case { Int min, max, low, high, v, sent; };
    const Case cases[] = {
        {0, 100, 0, 127, 0, 0},    {0, 100, 0, 127, 1, 1},  {0, 100, 0, 127, 50, 63},
        {0, 100, 0, 127, 99, 125}, {0, 100, 0, 127, 100, 127}, // the maximum sends the binding's maximum
        {0, 100, 127, 0, 0, 127},  {0, 100, 127, 0, 50, 64},  {0, 100, 127, 0, 100, 0},
        {0, 7, 20, 40, 3, 28},     {-64, 63, 0, 127, 63, 127}, {10, 10, 5, 90, 10, 5}, // one value: the low end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " onto " << c.low << ".." << c.high << " at " << c.v);
        EXPECT_EQ(kit::bindingValue(c.min, c.max, c.low, c.high, c.v), c.sent);
    }
}

// Back from the parameter: the control's value whose binding value lies nearest the parameter's.
TEST(KitBindings, AParametersValueGivesTheControlValueThatSendsNearestToIt)
{
    struct Case { Int min, max, low, high, held; std::optional<Int> shown; };
    const Case cases[] = {
        {0, 100, -128, 127, 0, 50},    {0, 100, -128, 127, -128, 0}, {0, 100, -128, 127, 127, 100},
        {0, 100, -128, 127, 2, 51},    {0, 100, -128, 127, 500, 100}, // beyond the binding: its end
        {0, 100, 127, 0, 127, 0},      {0, 100, 127, 0, 0, 100},      {0, 7, 20, 40, 28, 3},
        {0, 100, 0, 10, 5, 50},        {0, 100, 5, 5, 5, std::nullopt}, // one value: nothing to show
        {10, 5, 0, 127, 3, std::nullopt},                                 // a range running backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " onto " << c.low << ".." << c.high << " holding " << c.held);
        EXPECT_EQ(kit::controlValueFor(c.min, c.max, c.low, c.high, c.held), c.shown);
    }
}

TEST(KitValues, TextsReadAsTheNumberTheyBeginWithAndEveryValueKeepsItsOwnForm)
{
    EXPECT_EQ(kit::leadingInteger("12.9"), 12);
    EXPECT_EQ(kit::leadingInteger("-3.7"), -3);
    EXPECT_EQ(kit::leadingInteger("7abc"), 7);
    EXPECT_EQ(kit::leadingInteger("abc"), 0);
    EXPECT_EQ(kit::leadingInteger(""), 0);
    EXPECT_EQ(kit::leadingInteger(" 42"), 42);
    EXPECT_EQ(kit::leadingInteger("99999999999999"), 2147483647);

    EXPECT_EQ(KitValue().toText(), "");
    EXPECT_EQ(KitValue().toInt(), 0);
    EXPECT_EQ(KitValue::integer(-5).toText(), "-5");
    EXPECT_EQ(KitValue::real(0).toText(), "0");
    EXPECT_EQ(KitValue::real(1.5).toText(), "1.5");
    EXPECT_EQ(KitValue::real(1.5).toInt(), 1);
    EXPECT_EQ(KitValue::text("10").toInt(), 10);
    EXPECT_EQ(KitValue::text("10").toText(), "10");
    EXPECT_TRUE(KitValue::text("10").isText());
    EXPECT_NE(KitValue::text("10"), KitValue::integer(10));
}

// The text of a real value is what a template file holds: a decimal point under any locale (the
// application takes the user's locale at start-up), so the file reads back anywhere.
TEST(KitValues, ARealIsWrittenWithADecimalPointUnderADecimalCommaLocale)
{
    testsupport::DecimalCommaNumbers comma;
    ASSERT_TRUE(comma.ready()) << comma.why();
    const std::pair<double, std::string> cases[] = {
        {1.5, "1.5"}, {-0.25, "-0.25"}, {1.0 / 3, "0.333333333333333"}, {1e20, "1e+20"}, {2.5e-7, "2.5e-07"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(KitValue::real(value).toText(), text) << value;
}

namespace {
kit::Binding binding(Int parameter)
{
    return {KitValue::integer(parameter), KitValue::integer(0), KitValue::integer(0), KitValue::integer(127), KitValue::integer(1)};
}
} // namespace

TEST(KitContent, CopiesTakeTheBindingsInUseAndRemovalsCloseTheGapWithoutADuplicate)
{
    kit::KitContent source = kit::KitContent::fresh();
    source.caption = "Cutoff";
    source.min = KitValue::text("10");
    source.count = KitValue::integer(2);
    source.bindings[0] = binding(12);
    source.bindings[1] = binding(13);

    kit::KitContent target;
    target.count = KitValue::integer(5);
    for (int i = 0; i < 5; ++i)
        target.bindings[static_cast<size_t>(i)] = binding(100 + i);
    target.copyFrom(source);
    EXPECT_EQ(target.caption, "Cutoff");
    EXPECT_EQ(target.min, KitValue::text("10")); // copied as stored, a text stays a text
    EXPECT_EQ(target.bindingCount(), 2);
    EXPECT_EQ(target.bindings[1], binding(13));
    EXPECT_EQ(target.bindings[2], binding(102)); // above the count: kept

    kit::KitContent three = kit::KitContent::fresh();
    three.count = KitValue::integer(3);
    for (int i = 0; i < kit::kBindingSlots; ++i)
        three.bindings[static_cast<size_t>(i)] = binding(i);
    three.removeBinding(1);
    EXPECT_EQ(three.bindingCount(), 2);
    EXPECT_EQ(three.bindings[0], binding(0));
    EXPECT_EQ(three.bindings[1], binding(2));
    EXPECT_EQ(three.bindings[399], binding(400));
    EXPECT_EQ(three.bindings[400], kit::Binding{}); // the last slot is cleared, not left twice
    three.removeBinding(-1);
    EXPECT_EQ(three.bindingCount(), 2);
    three.removeBinding(2); // at the count: never written, nothing to remove
    EXPECT_EQ(three.bindingCount(), 2);
    EXPECT_EQ(three.bindings[1], binding(2));

    kit::KitContent many;
    many.count = KitValue::integer(900);
    EXPECT_EQ(many.bindingCount(), kit::kBindingSlots);
}
