// The stored multi and the edit multi measure one image alike: zones found by the stored multi
// are the zones the edit multi was built from, also when a switch record is off with a mode byte
// other than 255 and when an arpeggiator block's flag is negative.
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjMultiClass.h"

#include <gtest/gtest.h>

TEST(MultiLayoutAgreement, StoredAndEditMultiFindTheSameZones)
{
    for (uint8_t offMode : {uint8_t(0xFF), uint8_t(0x80), uint8_t(0xC1)}) {
        multitest::Zone first = multitest::makeZone(1, {true, false}, {false, true, false}, 1, 0x21);
        for (std::size_t i : {std::size_t(0), std::size_t(2)})
            first.b[first.switchPos[i] + 4] = offMode;
        multitest::Zone second = multitest::makeZone(2, {false}, {true}, 2, 0x22);
        const platform::ByteBuffer image = multitest::makeImage({first, second}, "Agree");

        MultiClass edit;
        ASSERT_TRUE(edit.OBJ_Set_Multi_Data(image)) << int(offMode);
        ObjMultiClass stored;
        stored.CopyFrom(image);
        EXPECT_EQ(stored.GET_ZONE(0), first.buffer()) << int(offMode);
        EXPECT_EQ(stored.GET_ZONE(1), second.buffer()) << int(offMode);
    }
}
