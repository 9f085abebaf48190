// The stored multi reads its layout from the image it holds now, never from one held before.
#include "model/ObjMultiClass.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// Bytes 23 and 24 hold the version and decide where the zone count is read: byte 67 for 3.12, byte
// 49 for 3.5. Giving the two places different counts lets a read at the wrong one show.
ByteBuffer multiImage(int major, int minor, int zoneCountAt67, int zoneCountAt49)
{
    ByteBuffer image(1000);
    image.setByte(23, major);
    image.setByte(24, minor);
    image.setByte(67, zoneCountAt67);
    image.setByte(49, zoneCountAt49);
    return image;
}

TEST(StoredMultiAudit, ALayoutSeenBeforeDoesNotStayWithTheObject)
{
    struct Case {
        const char* what;
        ByteBuffer first, second;
        int zones;
    };
    const Case cases[] = {
        {"new layout, then old", multiImage(3, 12, 2, 5), multiImage(3, 5, 2, 1), 1},
        {"old layout, then new", multiImage(3, 5, 2, 1), multiImage(3, 12, 2, 5), 2},
        {"new layout, then an image too short for a version", multiImage(3, 12, 2, 5), ByteBuffer(60), 0},
    };
    for (const Case& c : cases) {
        ObjMultiClass m;
        m.CopyFrom(c.first);
        // Offsets are worked out for the first image only. No second call follows the later copy,
        // so the count and offset below must come from the new image without the caller's help.
        m.Calculate_Offsets();
        m.CopyFrom(c.second);
        EXPECT_EQ(m.FUN_Zone_Count(), c.zones) << c.what;
        EXPECT_EQ(m.Offset_ZoneNo(), c.zones == 2 ? 67 : 49) << c.what;
    }
}

} // namespace
