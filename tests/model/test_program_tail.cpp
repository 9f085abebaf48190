// The variable-length tail of a stored program: info block, virtual-parameter table,
// arpeggiator and pad blocks; their lengths, accessors, packed forms and replacement.
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

#include "ProgramTestImages.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using namespace programtest;

namespace {

// Each test starts with a newly made Declaration_Module::MtnOBJ, so nothing one test leaves in
// that global can reach the next.
class ProgramTail : public ::testing::Test {
protected:
    void SetUp() override { Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>()); }
};

// The program's sections behind the info block, as bytes.
ByteBuffer behindInfo(const ObjProgramClass& p)
{
    // The offset is asked of the program on each call, so the result can be compared before and
    // after the info block changes length.
    const std::size_t o = static_cast<std::size_t>(p.OF_VPS());
    return p.DATA.mid(o, p.DATA.size() - o);
}

} // namespace

TEST_F(ProgramTail, InfoBlockLengthAndEntries)
{
    ObjProgramClass p = makeProgram(2);
    // A four-byte header (version, count), then per entry eight bytes (number 4, value 2, text
    // length 2) plus its text: "abcde" gives 8 + 5 = 13, the second entry 8 + 10 = 18.
    EXPECT_EQ(p.Len_Info(), 4 + 13 + 18);
    EXPECT_EQ(p.VP_Version_IP(), 258);
    EXPECT_EQ(p.VP_Item_Count_IP(), 2);
    EXPECT_EQ(p.VP_ip_Cnt_No(1), 11);
    EXPECT_EQ(p.VP_ip_Cnt_Val(0), 64);
    EXPECT_EQ(p.VP_ip_String(0), "abcde");
    // The indexes just outside both ends of the two entries read as zero or empty text and do not
    // throw.
    for (int64_t k : {int64_t(-1), int64_t(2)}) {
        EXPECT_EQ(p.VP_ip_Cnt_No(k), 0);
        EXPECT_EQ(p.VP_ip_Cnt_Val(k), 0);
        EXPECT_EQ(p.VP_ip_String(k), "");
    }
}

TEST_F(ProgramTail, InfoTextsLoseOneTerminatorAndValuesAbove127AreNone)
{
    struct Case {
        std::string text;
        std::string reads;
    };
    const std::vector<Case> cases = {
        {std::string("sixlet") + '\0', "sixlet"},
        {"sixlet", "sixlet"},
        {std::string("sixlet") + '\0' + '\0', std::string("sixlet") + '\0'},
        {std::string(1, '\0'), ""},
        {std::string("ab") + char(15), std::string("ab") + char(15)},
    };
    ObjProgramClass p = makeProgram(1);
    for (const Case& c : cases) {
        // The value field FF FF reads as -1 below. The text length sits in one byte here, which is
        // enough for these short texts.
        ByteBuffer block = ByteBuffer::fromBytes({1, 2, 0, 1, 0, 0, 0, 9, 0xFF, 0xFF, 0, static_cast<int>(c.text.size())});
        block.append(ByteBuffer::fromString(c.text));
        p.SET_Info(block);
        EXPECT_EQ(p.VP_ip_String(0), c.reads);
        EXPECT_EQ(p.VP_ip_Cnt_Val(0), -1);
    }
    // 00 80 is 128, the first value past the 0-127 range, so it marks the boundary where a value
    // counts as none.
    ByteBuffer block = ByteBuffer::fromBytes({1, 2, 0, 1, 0, 0, 0, 9, 0x00, 0x80, 0, 0});
    p.SET_Info(block);
    EXPECT_EQ(p.VP_ip_Cnt_Val(0), -1);
}

TEST_F(ProgramTail, PackedFormsCarryTheLengthHeader)
{
    ObjProgramClass p = makeProgram(1);
    p.SET_Info(ByteBuffer::fromBytes({1, 2, 0, 0}));
    // The length 4 counts the block without its own four header bytes. The eight bytes are cut
    // into groups of seven bits, lowest bit first: the 4 in byte 3 is bit 26, the sixth bit of the
    // fourth group, hence 0x20. 64 bits fill ten groups, and F7 closes them.
    EXPECT_EQ(p.PACK_Info_Data(), ByteBuffer::fromBytes({0x00, 0x00, 0x00, 0x20, 0x10, 0x40, 0x00, 0x00, 0x00, 0x00, 0xF7}));
    p.IMPORT_VirPar(packedSection(tableBlock(0)));
    EXPECT_EQ(p.PACK_VirTable_Data(), ByteBuffer::fromBytes({0x00, 0x00, 0x00, 0x20, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00, 0xF7}));

    const ByteBuffer arp = MIDI_codec_Module::Data_Unpack(p.PACK_Arp_Data(false));
    EXPECT_EQ(arp.mid(0, 4), ByteBuffer::fromBytes({0, 0, 0, 0x4A}));
    EXPECT_EQ(arp.mid(4, 74), p.GET_ARP());
    Options step;
    step.stepSequencer = true;
    ObjProgramClass s = makeProgram(step);
    const std::size_t o = static_cast<std::size_t>(s.OF_ARP());
    s.DATA.setByte(o + 51, 16);
    // Sixteen steps make the block 138 bytes; give the image the bytes they need.
    s.DATA = [&] {
        // The new bytes go in at the end of the 90 the block had, so 90 + 48 = 138 and the pad
        // block behind it moves back intact.
        ByteBuffer image = s.DATA.mid(0, o + 90);
        image.append(ByteBuffer(48));
        image.append(s.DATA.mid(o + 90, s.DATA.size() - o - 90));
        return image;
    }();
    EXPECT_EQ(s.Len_ARP(), 138);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(s.PACK_Arp_Data(true)).mid(0, 4), ByteBuffer::fromBytes({0, 0, 0, 0x8A}));
    s.DATA.setByte(o + 6, 0);
    // The 4 skips the length header. Byte 6 goes out as 1 though the program holds 0: the change
    // is made in the packed copy, as the next check shows.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(s.PACK_Arp_Data(true)).byte(4 + 6), 1);
    EXPECT_EQ(s.GET_ARP().byte(6), 0);
}

TEST_F(ProgramTail, ArpeggiatorLengthByMode)
{
    ObjProgramClass p = makeProgram(1);
    const std::size_t o = static_cast<std::size_t>(p.OF_ARP());
    // Only mode 1 adds four bytes per step to the fixed 74: 74 + 16 * 4 = 138. Mode 2 ignores the
    // same step count, and mode 1 with no steps stays at 74.
    for (auto [mode, steps, length] : std::vector<std::tuple<int, int, int64_t>>{{0, 16, 74}, {1, 16, 138}, {2, 16, 74}, {1, 0, 74}}) {
        p.DATA.setByte(o + 41, mode);
        p.DATA.setByte(o + 51, steps);
        EXPECT_EQ(p.Len_ARP(), length) << mode << "/" << steps;
    }
}

TEST_F(ProgramTail, ReplacingTheInfoBlockMovesTheLaterSectionsWhole)
{
    ObjProgramClass p = makeProgram(3);
    const ByteBuffer later = behindInfo(p);
    const std::size_t size = p.DATA.size();
    ByteBuffer empty = ByteBuffer::fromBytes({7, 7, 0, 0});
    p.SET_Info(empty);
    // The 35-byte block shrinks to a bare four-byte header, 31 bytes less. Its version bytes 7, 7
    // are not kept: SET_Info stamps 258 (1, 2).
    EXPECT_EQ(p.DATA.size(), size - 31);
    EXPECT_EQ(p.VP_Version_IP(), 258);
    EXPECT_EQ(behindInfo(p), later);
    EXPECT_EQ(p.GET_PAD(), p.DATA.mid(p.DATA.size() - 22, 22));

    // The packed form reads back as it was, its version stamped.
    ObjProgramClass q = makeProgram(3);
    const ByteBuffer info = q.GET_Info();
    q.IMPORT_Info(q.PACK_Info_Data());
    EXPECT_EQ(q.GET_Info(), info);
}

TEST_F(ProgramTail, MalformedInfoBlocksAreRefusedAndTheProgramKept)
{
    ObjProgramClass p = makeProgram(2);
    const ByteBuffer before = p.DATA;
    const std::vector<ByteBuffer> bad = {
        ByteBuffer::fromBytes({1, 2, 0}),                       // shorter than the header
        ByteBuffer::fromBytes({1, 2, 0, 1, 0, 0, 0, 1}),          // entry cut short
        ByteBuffer::fromBytes({1, 2, 0, 0, 9}),                 // bytes beyond the entries
        ByteBuffer::fromBytes({1, 2, 1, 0}),                    // 256 entries
        ByteBuffer::fromBytes({1, 2, 0, 1, 0, 0, 0, 1, 0, 0, 0, 5, 'a'}), // text cut short
    };
    // Both ways in must refuse each block. The program is not rebuilt between cases, so the one
    // comparison at the end catches a partial write by any of them.
    for (const ByteBuffer& block : bad) {
        EXPECT_THROW(p.SET_Info(block), platform::FormatException);
        EXPECT_THROW(p.IMPORT_Info(packedSection(block)), platform::FormatException);
    }
    // A header that claims more bytes than arrived.
    ByteBuffer claim = ByteBuffer::fromBytes({0, 0, 0, 40, 1, 2, 0, 0});
    EXPECT_THROW(p.IMPORT_Info(MIDI_codec_Module::Data_Pack(claim)), platform::FormatException);
    // The count says two entries, which need eight bytes, but only four follow the header.
    EXPECT_THROW(p.IMPORT_VirPar(packedSection(ByteBuffer::fromBytes({0, 3, 0, 2, 1, 2, 3, 4}))), platform::FormatException);
    EXPECT_EQ(p.DATA, before);

    // An image shorter than the info offset takes nothing.
    ObjProgramClass shortImage;
    shortImage.CopyFrom(before.mid(0, 300));
    // The block itself is well formed, so here the image's length alone decides, and the call
    // returns without throwing.
    shortImage.SET_Info(ByteBuffer::fromBytes({1, 2, 0, 0}));
    EXPECT_EQ(shortImage.DATA, before.mid(0, 300));
}

TEST_F(ProgramTail, VirtualParameterTableAccessorsAndImport)
{
    ObjProgramClass p = makeProgram(2);
    // A four-byte header and four bytes for each of the three entries.
    EXPECT_EQ(p.Len_VPS(), 16);
    EXPECT_EQ(p.VP_Item_Count_VP(), 3);
    EXPECT_EQ(p.VP_Version_VP(), 3);
    EXPECT_EQ(p.VP_vp_value(0), 255);
    EXPECT_EQ(p.VP_vp_control_id(2), 22);
    EXPECT_EQ(p.VP_vp_midi_cc(1), 71);
    EXPECT_EQ(p.VP_vp_subsystem(1), 1);
    for (int64_t k : {int64_t(-1), int64_t(3)}) {
        EXPECT_EQ(p.VP_vp_subsystem(k), 0);
        EXPECT_EQ(p.VP_vp_control_id(k), 0);
        EXPECT_EQ(p.VP_vp_value(k), 0);
        EXPECT_EQ(p.VP_vp_midi_cc(k), 0);
    }
    // The info block has two entries and the table three; the larger count is the result.
    EXPECT_EQ(p.VP_MostCount(), 3);

    const ByteBuffer before = p.DATA;
    p.IMPORT_VirPar(p.PACK_VirTable_Data());
    EXPECT_EQ(p.DATA, before);

    ObjProgramClass q = makeProgram(2);
    q.IMPORT_VirPar(packedSection(tableBlock(2)));
    const std::size_t size = q.DATA.size();
    const ByteBuffer arpAndPads = q.DATA.mid(static_cast<std::size_t>(q.OF_ARP()), size - static_cast<std::size_t>(q.OF_ARP()));
    q.IMPORT_VirPar(packedSection(tableBlock(5, 7)));
    // Three more entries of four bytes each make 12. The table keeps the version it arrives with,
    // 7, unlike the info block.
    EXPECT_EQ(q.DATA.size(), size + 12);
    EXPECT_EQ(q.VP_Version_VP(), 7);
    // OF_ARP is read again because the longer table has pushed the arpeggiator and pads 12 bytes
    // back; the old offset would compare the wrong bytes.
    EXPECT_EQ(q.DATA.mid(static_cast<std::size_t>(q.OF_ARP()), size + 12 - static_cast<std::size_t>(q.OF_ARP())), arpAndPads);
    EXPECT_EQ(q.VP_MostCount(), 5);
}
