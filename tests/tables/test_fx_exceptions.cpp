// FX modulation exceptions: the codes by target type, the values sent, the frequency table and
// the tempo-synced delay texts.
#include "tables/FXM_Exceptions_Module.h"

#include <gtest/gtest.h>

using namespace FXM_Exceptions_Module;

namespace {

// A target type with the exception codes expected for its depth and its adjust cell.
struct CodeCase {
    Int display, unit, depth, adjust;
};

// An exception code, a cell value and the number that goes out for it.
struct SentCase {
    Int code, value, sent;
};

// A delay value and its expected text.
struct TextCase {
    Int value;
    const char* text;
};

// Stands in for the box parameter texts and echoes its arguments, so a test sees which value
// arrived, converted or raw.
std::string parameterText(Int display, Int unit, Int value)
{
    return std::to_string(display) + "/" + std::to_string(unit) + ":" + std::to_string(value);
}
std::string centText(Int value) { return "ct" + std::to_string(value); }

} // namespace

TEST(FXExceptions, CodesByTargetType)
{
    // The order of display and unit type matters: 90/26 has codes, while 26/90 gives 0 for both.
    const CodeCase cases[] = {
        {0, 7, 1030, 0}, {0, 8, 1030, 0}, {90, 26, 1020, 1010}, {47, 2, 1040, 1011},
        {49, 0, 1051, 1050}, {2, 2, 822, 22}, {0, 1, 0, 0}, {5, 0, 0, 0}, {26, 90, 0, 0},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(FXMOD_Exceptions_Depth(c.display, c.unit, 0, 127, 0), c.depth) << c.display << "/" << c.unit;
        EXPECT_EQ(FXMOD_Exceptions_Adjust(c.display, c.unit, 0, 127, 0), c.adjust) << c.display << "/" << c.unit;
    }
    // Minimum, maximum and value play no part.
    EXPECT_EQ(FXMOD_Exceptions_Depth(90, 26, -500, 9999, -7), 1020);
}

// The delay codes send beats times 100 plus a fraction. Under 1020 a beat has 12 steps up to 59,
// so 23 gives 111, then 6 steps of two twelfths, so 65 gives 510. Code 1010 coarsens in the same
// way from 24 steps a beat to 12 at 120, 6 at 168 and 2 at 228, so 229 gives 1912. Past the last
// step 0 is sent.
TEST(FXExceptions, ValueSent)
{
    // Code 1040 widens its step with the value: 2 from 31, 5 from 56, 10 from 80, 20 from 100 and
    // 25 from 120, so 127 gives 825 + 7 * 25 = 1000. Code 1050 multiplies by 5, except that -127
    // to -97 follow 10 * value + 480, so -97 gives -490, and -128 gives 0. Codes 822 and 1051 pass
    // the value through, and codes without a rule, such as 7, give 0.
    const SentCase cases[] = {
        {1030, 25, 50}, {1030, -7, -14},
        {1020, -3, -3}, {1020, 11, 11}, {1020, 12, 100}, {1020, 23, 111}, {1020, 24, 200}, {1020, 59, 411},
        {1020, 60, 500}, {1020, 61, 502}, {1020, 65, 510}, {1020, 66, 600}, {1020, 72, 700}, {1020, 77, 710},
        {1020, 78, 800}, {1020, 79, 0},
        {1010, -5, -5}, {1010, 23, 23}, {1010, 24, 100}, {1010, 47, 123}, {1010, 96, 400}, {1010, 119, 423},
        {1010, 120, 500}, {1010, 121, 502}, {1010, 131, 522}, {1010, 132, 600}, {1010, 144, 700}, {1010, 155, 722},
        {1010, 156, 800}, {1010, 157, 802}, {1010, 167, 822}, {1010, 168, 900}, {1010, 169, 904}, {1010, 227, 1820},
        {1010, 228, 1900}, {1010, 229, 1912}, {1010, 253, 3112}, {1010, 254, 3200}, {1010, 255, 0},
        {1040, -4, -4}, {1040, 30, 30}, {1040, 31, 32}, {1040, 55, 80}, {1040, 56, 85}, {1040, 79, 200},
        {1040, 80, 210}, {1040, 99, 400}, {1040, 100, 420}, {1040, 119, 800}, {1040, 120, 825}, {1040, 127, 1000},
        {1040, 199, 2800}, {1011, 200, 0},
        {1050, -128, 0}, {1050, -127, -790}, {1050, -97, -490}, {1050, -96, -480}, {1050, 12, 60},
        {1050, -129, -645},
        {822, -9, -9}, {1051, 33, 33},
        {22, -12, 8}, {22, 57, 440}, {22, 105, 7040}, {22, 106, 7459}, {22, 127, 7459}, {22, 128, 0}, {22, -13, 0},
        {0, 50, 0}, {7, 50, 0},
    };
    for (const SentCase& c : cases)
        EXPECT_EQ(Exception_Value_FXM(c.code, c.value), c.sent) << c.code << " " << c.value;
}

TEST(FXExceptions, SemitoneTable)
{
    // The table is checked in stretches because entries 11 to 30 do not continue the low ones
    // evenly. 30 and 31 both read 49.
    const Int low[] = {8, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15};
    for (Int u = 0; u <= 10; ++u)
        EXPECT_EQ(semitoneHertz(u), low[u]) << u;
    const Int middle[] = {16, 17, 18, 19, 21, 22, 23, 24, 26, 28, 29, 31, 33, 35, 37, 39, 41, 44, 46, 49};
    for (Int u = 11; u <= 30; ++u)
        EXPECT_EQ(semitoneHertz(u), middle[u - 11]) << u;
    EXPECT_EQ(semitoneHertz(31), 49);
    EXPECT_EQ(semitoneHertz(32), 52);
    EXPECT_EQ(semitoneHertz(33), 55);
    EXPECT_EQ(semitoneHertz(69), 440);
    EXPECT_EQ(semitoneHertz(118), 7459);
    EXPECT_EQ(semitoneHertz(139), 25088);
    // Valid indexes are 0 to 139. Either side gives 0, not the nearest entry.
    EXPECT_EQ(semitoneHertz(140), 0);
    EXPECT_EQ(semitoneHertz(-1), 0);
    // Equal neighbours are allowed, since rounding to whole hertz repeats values such as 8, 8, 9,
    // 9.
    for (Int u = 1; u <= 139; ++u)
        EXPECT_GE(semitoneHertz(u), semitoneHertz(u - 1)) << u;
}

TEST(FXExceptions, DelayTextsIn24ths)
{
    // Fractions are not reduced: 121 reads "5 2/24 bts". Outside 0 to 254 the text is empty.
    const TextCase cases[] = {
        {-1, ""}, {0, "0 bts"}, {1, "1/24 bts"}, {23, "23/24 bts"}, {24, "1 bts"}, {25, "1 1/24 bts"},
        {48, "2 bts"}, {61, "2 13/24 bts"}, {96, "4 bts"}, {119, "4 23/24 bts"}, {120, "5 bts"}, {121, "5 2/24 bts"},
        {131, "5 22/24 bts"}, {132, "6 bts"}, {156, "8 bts"}, {167, "8 22/24 bts"}, {168, "9 bts"},
        {169, "9 4/24 bts"}, {173, "9 20/24 bts"}, {174, "10 bts"}, {227, "18 20/24 bts"}, {228, "19 bts"},
        {229, "19 12/24 bts"}, {253, "31 12/24 bts"}, {254, "32 bts"}, {255, ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(FXF_DlyTime(c.value), c.text) << c.value;
}

TEST(FXExceptions, DelayTextsIn12ths)
{
    // Outside 0 to 78 this scale gives "0", unlike the empty text of the 24ths.
    const TextCase cases[] = {
        {-1, "0"}, {0, "0 bts"}, {1, "1/12 bts"}, {11, "11/12 bts"}, {12, "1 bts"}, {13, "1 1/12 bts"},
        {48, "4 bts"}, {59, "4 11/12 bts"}, {60, "5 bts"}, {61, "5 2/12 bts"}, {65, "5 10/12 bts"}, {66, "6 bts"},
        {77, "7 10/12 bts"}, {78, "8 bts"}, {79, "0"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(FXF_DlyTime_X(c.value), c.text) << c.value;
}

TEST(FXExceptions, ShownBeatIsTheBeatSent)
{
    // Hundreds are beats, the rest the fraction: the text names the same position.
    struct Scale {
        // The exception code, the last valid value and the parts per beat, which must match the
        // formatter in the same row.
        Int code, last, parts;
        std::string (*text)(Int);
    };
    for (const Scale& scale : {Scale{1010, 254, 24, FXF_DlyTime}, Scale{1020, 78, 12, FXF_DlyTime_X}}) {
        const std::string of = "/" + std::to_string(scale.parts) + " bts";
        // Starts at 1 because 0 reads "0 bts", which the rule below would write as a fraction.
        for (Int v = 1; v <= scale.last; ++v) {
            const Int sent = Exception_Value_FXM(scale.code, v);
            const Int b = sent / 100, k = sent % 100;
            // Less than one beat shows a bare fraction and a whole beat no fraction. For 61 in
            // twelfths 502 is sent, so b is 5, k is 2 and the text is "5 2/12 bts".
            const std::string expected = sent < scale.parts ? std::to_string(sent) + of
                                         : k == 0          ? std::to_string(b) + " bts"
                                                           : std::to_string(b) + " " + std::to_string(k) + of;
            EXPECT_EQ(scale.text(v), expected) << scale.code << " " << v;
        }
    }
}

TEST(FXExceptions, DepthTexts)
{
    // The two functions are shared state, set here and emptied further down, so order matters
    // within this test.
    setValueTexts({parameterText, centText});
    EXPECT_EQ(Let_FX_VALUELAB_X(1020, 90, 26, 61), "5 2/12 bts");
    // Code 1020 gives a beat text for 90/26. Another target type gets the parameter text with the
    // raw value.
    EXPECT_EQ(Let_FX_VALUELAB_X(1020, 0, 1, 61), "0/1:61");
    // Code 1030 doubles the depth before the text is made, so 25 arrives as 50.
    EXPECT_EQ(Let_FX_VALUELAB_X(1030, 0, 8, 25), "0/8:50");
    EXPECT_EQ(Let_FX_VALUELAB_X(1030, 0, 8, -7), "0/8:-14");
    EXPECT_EQ(Let_FX_VALUELAB_X(1051, 90, 26, -7), "-7 dB");
    EXPECT_EQ(Let_FX_VALUELAB_X(822, 2, 2, 30), "ct30");
    // Code 1040 hands over the cell value unconverted, although a different number is sent for
    // larger values.
    EXPECT_EQ(Let_FX_VALUELAB_X(1040, 47, 2, -7), "47/2:-7");
    setValueTexts({});
    // Without the value texts those steps are empty; the steps of their own still answer.
    EXPECT_EQ(Let_FX_VALUELAB_X(1040, 47, 2, 5), "");
    EXPECT_EQ(Let_FX_VALUELAB_X(822, 2, 2, 5), "");
    EXPECT_EQ(Let_FX_VALUELAB_X(1051, 0, 0, 3), "3 dB");
}
