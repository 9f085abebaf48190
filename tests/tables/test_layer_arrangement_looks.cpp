// The look of the layer arrangement window's value rows: value boxes, menu boxes and LEDs for
// the 170 captioned layer parameters and three more, nothing for the others.
#include "tables/LayerMixerTables.h"

#include <gtest/gtest.h>

namespace T = LayerMixerTables;

// Checks both directions: a look must belong to a captioned parameter or to 106, 107 or 144, and
// every captioned parameter must have a look.
TEST(LayerArrangementLooks, EveryCaptionedParameterAndThreeMoreHaveALook)
{
    int listed = 0;
    // Starts below zero and ends past 500 so that numbers outside the table are asked for too.
    for (T::Int n = -1; n <= 501; ++n) {
        const auto look = T::arrangementLook(n);
        if (!look)
            continue;
        ++listed;
        EXPECT_TRUE(!T::label(n).empty() || n == 106 || n == 107 || n == 144) << n;
        EXPECT_TRUE(look->kind == 0 || look->kind == 1 || look->kind == 5) << n;
    }
    // The 170 captioned parameters plus the three without a caption.
    EXPECT_EQ(listed, 173);
    for (T::Int n = 0; n <= 500; ++n)
        if (!T::label(n).empty())
            EXPECT_TRUE(T::arrangementLook(n).has_value()) << n;
}

// Samples the pairings of kind, bevel and width. Within kind 0 the bevel can be on or off, so it
// cannot be derived from the kind.
TEST(LayerArrangementLooks, RowsOfTheTable)
{
    struct Case {
        T::Int number, kind;
        bool bevel;
        T::Int width;
    };
    const Case cases[] = {
        {76, 5, true, 50},   {19, 5, true, 35},   {326, 5, true, 40},  {144, 5, true, 55},  {101, 5, true, 60},
        {4, 5, true, 70},    {143, 5, true, 80},  {220, 5, true, 90},  {291, 0, true, 40},  {75, 0, true, 50},
        {300, 0, true, 60},  {74, 0, true, 65},   {92, 0, true, 72},   {91, 0, true, 110},  {283, 0, true, 130},
        {12, 0, false, 60},  {13, 0, false, 70},  {325, 0, false, 80}, {281, 0, false, 100}, {139, 0, false, 120},
        {119, 0, false, 130}, {280, 0, false, 150}, {1, 0, false, 170}, {6, 1, false, 120}, {27, 1, false, 120},
    };
    for (const Case& c : cases) {
        const auto look = T::arrangementLook(c.number);
        // An absent look must end the test here, because the lines below read through the
        // optional.
        ASSERT_TRUE(look.has_value()) << c.number;
        EXPECT_EQ(look->kind, c.kind) << c.number;
        EXPECT_EQ(look->bevel, c.bevel) << c.number;
        EXPECT_EQ(look->width, c.width) << c.number;
    }
    // Numbers without a look return an empty optional, not a default row.
    for (T::Int n : {77, 78, 150, 275, 302, 327, 500, -1})
        EXPECT_FALSE(T::arrangementLook(n).has_value()) << n;
}
