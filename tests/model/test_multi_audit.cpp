// The edit multi and the stored multi agree on the layout of every image that passes between
// them: a base whose version marks the older layout is refused from the instrument and from a
// bank file, and a bank-file chunk of more than 16 zones is refused, all changing nothing.
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjMultiClass.h"

#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

MultiClass twoZones(uint8_t major = 3, uint8_t minor = 12)
{
    ByteBuffer image = multitest::makeImage(
        {multitest::makeZone(1, {true}, {false}, 1, 0x21), multitest::makeZone(2, {}, {true}, 0, 0x22)}, "Two");
    MultiClass m;
    EXPECT_TRUE(m.OBJ_Set_Multi_Data(image));
    // Version bytes as another firmware would send them, in the edit object's own layout.
    m.DATA.setByte(23, major);
    m.DATA.setByte(24, minor);
    return m;
}

struct Version {
    uint8_t major, minor;
    bool older;
};
const Version kVersions[] = {{3, 11, false}, {3, 12, false}, {3, 127, false}, {3, 10, true},
                             {3, 0, true},   {2, 50, true},  {0, 0, true}};

} // namespace

TEST(MultiAudit, ReceivedBaseOfTheOlderLayoutIsRefused)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(std::to_string(v.major) + "." + std::to_string(v.minor));
        MultiClass source = twoZones(v.major, v.minor);
        MultiClass target = twoZones();
        const ByteBuffer before = target.DATA;
        if (v.older) {
            EXPECT_THROW(target.Unpack_Base(source.PackBase()), platform::FormatException);
            EXPECT_EQ(target.DATA, before);
            EXPECT_EQ(target.pName, "Two");
        } else {
            target.Unpack_Base(source.PackBase());
            // What the edit object now holds is read by the stored multi at the same offsets.
            ObjMultiClass stored;
            stored.CopyFrom(target.DATA);
            EXPECT_EQ(stored.GET_ZONE(1), target.GET_ZONE(1));
        }
    }
}

TEST(MultiAudit, BankTextOfTheOlderLayoutIsRefused)
{
    for (const Version& v : kVersions) {
        SCOPED_TRACE(std::to_string(v.major) + "." + std::to_string(v.minor));
        const std::string text = twoZones(v.major, v.minor).Format_STP(5);
        // An image of the older layout gives no text: cut at this layout's places, each section
        // would hold pieces of the others.
        EXPECT_EQ(text.empty(), v.older);
        MultiClass target = twoZones();
        const ByteBuffer before = target.DATA;
        EXPECT_EQ(target.U_Format_STP(text), !v.older);
        if (v.older)
            EXPECT_EQ(target.DATA, before);
        else
            EXPECT_FALSE(MultiClass::Is_Old_Layout(target.DATA));
    }
}

TEST(MultiAudit, BankTextOfSeventeenZonesIsRefused)
{
    MultiClass m = twoZones();
    std::string text = m.Format_STP(3);
    // The zone count is the base's last byte; the packed base follows the marker and the name.
    ByteBuffer base = m.EXPORT_BASE();
    base.setByte(MultiClass::kLenBase - 1, 17);
    const std::string oldBase = MIDI_codec_Module::Data_Pack(m.EXPORT_BASE()).toString();
    const std::size_t at = text.find(oldBase);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, oldBase.size(), MIDI_codec_Module::Data_Pack(base).toString());
    MultiClass target = twoZones();
    const ByteBuffer before = target.DATA;
    EXPECT_FALSE(target.U_Format_STP(text));
    EXPECT_EQ(target.DATA, before);
}
