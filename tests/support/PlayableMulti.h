#pragma once
// Multis for the journeys: one whose zones play, and an image measured as the editor's multi is.
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/ByteBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// The image measured (its offsets found).
inline MultiClass measuredMulti(const platform::ByteBuffer& image)
{
    MultiClass m;
    m.DATA = image;
    EXPECT_TRUE(m.Calculate_Offsets());
    return m;
}

// A multi of `zones` zones on channels 1.., each active over the whole keyboard and every
// velocity, at volume 100 and centred; its FX section all zeros.
inline platform::ByteBuffer playableMulti(int zones, const std::string& name)
{
    std::vector<multitest::Zone> list;
    for (int i = 0; i < zones; ++i)
        list.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    platform::ByteBuffer image = multitest::makeImage(list, name);
    for (std::size_t i = 68; i < 462; ++i)
        image.setByte(i, 0);
    MultiClass m = measuredMulti(image);
    for (int z = 0; z < zones; ++z) {
        m.w_MULTI_PAR_VALUE(43, z, 2, 2); // active
        m.write_ZONE_Common_Key_Zone_Low(z, 0);
        m.write_ZONE_Common_Key_Zone_High(z, 127);
        m.write_ZONE_Common_Velocity_Low(z, 1);
        m.write_ZONE_Common_Velocity_High(z, 127);
        m.write_ZONE_Common_Vel_Curve(z, 1);
        m.write_ZONE_Common_Volume(z, 100);
        m.write_ZONE_Common_Pan(z, 64);
    }
    return m.DATA;
}

} // namespace testsupport
