// An input the fuzzer found: an FX section and a zone that arrive while the edit multi holds no
// base of the current layout (its base was refused). The multi takes them, but a bank-file text
// of it could not be read back, so none is written.
#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A zero-filled payload with the given bytes set.
std::string payload(std::size_t size, const std::vector<std::pair<std::size_t, int>>& bytes)
{
    std::string p(size, '\0');
    for (auto [at, value] : bytes)
        p[at] = char(value);
    return p;
}

} // namespace

TEST(MultiTextReadBack, AMultiWithoutACurrentBaseIsNotWrittenAsText)
{
    MultiClass m;
    // A base "Seed" of a format the editor refuses, then an FX section and zone 0 of zeros.
    EXPECT_THROW(m.Unpack_Base(payload(73, {{0, 'S'}, {1, 'e'}, {2, 'e'}, {3, 'd'}, {20, 3}, {21, 5}, {70, 4}, {72, 0xF7}})),
                 platform::RuntimeException);
    m.Unpack_FX(payload(452, {{451, 0xF7}}));
    m.Unpack_Zone(0, payload(300, {{299, 0xF7}}));
    ASSERT_TRUE(m.Calculate_Offsets());
    ASSERT_EQ(m.read_ZONE_COUNT(), 1);
    ASSERT_TRUE(MultiClass::Is_Old_Layout(m.DATA));
    EXPECT_EQ(m.Format_STP(1), "");
}
