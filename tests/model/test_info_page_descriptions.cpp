// The descriptions an info-page object gives control numbers.
#include "model/VPTClass.h"

#include <gtest/gtest.h>

// A number can stand in several lists at once. The searches below use numbers held twice to show
// which list wins, and 5, held twice in one list, to show that the first match is taken.
TEST(InfoPageDescriptions, ListsAreSearchedInsertAuxThenInfoPage)
{
    VPTClass t;
    // The parameter table must count at least one entry. With a count of 0 the lookup returns an
    // empty text whatever the lists hold.
    t.Item_Count_VP = 1;
    t.IP = {{9, "info 9"}, {5, "info 5"}, {5, "info 5 again"}};
    t.FX_aux2 = {{9, "aux2 9"}, {7, "aux2 7"}};
    t.FX_aux1 = {{7, "aux1 7"}};
    t.FX_ins = {{3, "ins 3"}};
    EXPECT_EQ(t.Control_Description(9), "aux2 9");
    EXPECT_EQ(t.Control_Description(7), "aux1 7");
    EXPECT_EQ(t.Control_Description(3), "ins 3");
    EXPECT_EQ(t.Control_Description(5), "info 5");
    EXPECT_EQ(t.Control_Description(4), "");
}

TEST(InfoPageDescriptions, AnEmptyParameterTableDescribesNothing)
{
    VPTClass t;
    t.IP = {{5, "info 5"}};
    t.FX_ins = {{5, "ins 5"}};
    EXPECT_EQ(t.Control_Description(5), "");
    EXPECT_EQ(VPTClass().Control_Description(0), "");
}
