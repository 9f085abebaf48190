// A stored program on its way to the instrument: the section dump sequence for an edit buffer
// and a stored program, the object transfer with the store's copy, and the single-section
// writes. An empty program sends nothing.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include "ProgramTestImages.h"
#include "ProgramTestMidi.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using namespace programtest;

namespace {

class ProgramTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
    SpoolClass& spool() { return *Write_Module::SendSpool; }

    // part/sub/mode of every queued message, with its item type.
    std::vector<std::array<int, 4>> shape()
    {
        std::vector<std::array<int, 4>> out;
        for (std::size_t i = 0; i < spool().Count(); ++i) {
            const std::string& m = spool().MessageOf(i);
            out.push_back({uint8_t(m[9]), uint8_t(m[10]), uint8_t(m[11]), int(spool().KindOf(i))});
        }
        return out;
    }
};

using Row = std::array<int, 4>;

} // namespace

TEST_F(ProgramTransfer, NonOrganProgramsSendEveryLayerThenOneEmptyLayerThenTheTail)
{
    makeProgram(3).Spool_PRG(200, 0);
    EXPECT_EQ(shape(), (std::vector<Row>{{2, 0, 3, -1}, {1, 0, 3, 1}, {1, 1, 3, 1}, {1, 2, 3, 1}, {1, 3, 3, -1},
                                         {4, 0, 3, 4}, {5, 0, 3, 5}, {0, 0, 1, 0}}));
    const std::string& first = spool().MessageOf(1);
    EXPECT_EQ(uint8_t(first[6]), 1);
    EXPECT_EQ(uint8_t(first[7]), 72);
    EXPECT_EQ(uint8_t(first[8]), 32);
    EXPECT_EQ(spool().DescriptionOf(1), "0200 Fixture 1 Layer 1");
    EXPECT_EQ(spool().DescriptionOf(0), "");
    EXPECT_EQ(spool().DescriptionOf(7), "0200 Fixture 1 Common ");
    EXPECT_EQ(spool().DescriptionOf(5), "0200 Info Page ");
    EXPECT_EQ(spool().MessageOf(4).size(), 12u + 365u);
    EXPECT_EQ(uint8_t(spool().MessageOf(4).back()), 0xF7);

    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    makeProgram(32).Spool_PRG(8191, 0);
    EXPECT_EQ(spool().Count(), 36u);
    EXPECT_EQ(uint8_t(spool().MessageOf(1)[6]), 63);
    EXPECT_EQ(uint8_t(spool().MessageOf(1)[7]), 127);
    for (std::size_t i = 0; i < spool().Count(); ++i)
        EXPECT_NE(spool().KindOf(i) == -1 && uint8_t(spool().MessageOf(i)[9]) == 1, true) << "no empty layer at 32";
}

TEST_F(ProgramTransfer, OrganProgramsSendLayerZeroAndTheSegment)
{
    ObjProgramClass organ = makeProgram(4, true);
    organ.Spool_PRG(0, 5);
    // To an edit buffer the program's arpeggiator goes too, before the common part.
    EXPECT_EQ(shape(), (std::vector<Row>{{1, 0, 3, 1}, {1, 1, 3, -1}, {2, 0, 3, 2}, {4, 0, 3, 4}, {5, 0, 3, 5}, {6, 1, 1, 6},
                                         {0, 0, 1, 0}}));
    for (std::size_t i = 0; i < spool().Count(); ++i) {
        const std::string& m = spool().MessageOf(i);
        EXPECT_EQ(uint8_t(m[6]), 0);
        EXPECT_EQ(uint8_t(m[7]), 0);
        EXPECT_EQ(uint8_t(m[8]), 5);
    }
    EXPECT_EQ(spool().DescriptionOf(0), "Fixture 1 Layer 1");
    EXPECT_EQ(spool().DescriptionOf(1), " *** ");
    EXPECT_EQ(spool().DescriptionOf(2), "Fixture 1 Zuv Segment");
    EXPECT_EQ(spool().DescriptionOf(5), " Arpeggiator ");
    EXPECT_EQ(spool().DescriptionOf(6), "Common");
}

TEST_F(ProgramTransfer, AnEmptyProgramSendsNothing)
{
    ObjProgramClass empty;
    empty.Spool_PRG(300, 0);
    empty.Spool_Object(300, true, false);
    empty.Spool_Object_USER(300);
    EXPECT_EQ(spool().Count(), 0u);
    OpenOutput midi;
    empty.Write_ProgCom(300);
    empty.Write_Zuv(300);
    empty.Write_Prog_Info(300, ByteBuffer());
    EXPECT_TRUE(midi.sim.received().empty());
}

// An info block written through a program without an image would leave the stored program with
// that program's empty info section while the instrument got the new block.
TEST_F(ProgramTransfer, AnInfoBlockWrittenThroughAnEmptyProgramLeavesTheStoredInfoAndSendsNothing)
{
    OpenOutput midi;
    store().Program[300] = makeProgram(1, false, 31);
    const ByteBuffer before = store().Program[300].GET_Info();
    ASSERT_FALSE(before.empty());
    ObjProgramClass empty;
    empty.Write_Prog_Info(300, packedSection(infoBlock({3, 4, 5})));
    EXPECT_TRUE(midi.sim.received().empty());
    EXPECT_EQ(store().Program[300].GET_Info(), before);
}

TEST_F(ProgramTransfer, SpoolObjectQueuesOnceAndMirrorsIntoTheStore)
{
    ObjProgramClass p = makeProgram(1);
    p.Spool_Object(77, false, true);
    ASSERT_EQ(spool().Count(), 3u);
    EXPECT_EQ(spool().KindOf(0), 138);
    EXPECT_EQ(spool().DescriptionOf(1), "Program: 0077 Fixture 1");
    EXPECT_EQ(store().Program[77].DATA, testsupport::heldImage(p.DATA));
    p.Spool_Object(77, false, true);
    EXPECT_EQ(spool().Count(), 3u);

    // The data block without the name: 1024 bytes in one chunk, 1025 in two.
    for (auto [size, chunks] : std::vector<std::pair<std::size_t, std::size_t>>{{1044, 1}, {1045, 2}}) {
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjProgramClass big;
        big.CopyFrom(ByteBuffer(size));
        big.Spool_Object(78, false, false);
        EXPECT_EQ(spool().Count(), chunks + 2) << size;
    }

    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    p.Spool_Object_USER(90);
    EXPECT_EQ(spool().Count(), 3u);
    EXPECT_FALSE(store().Program[90].OK());
    EXPECT_EQ(store().Program[90].mDATA, p.DATA);
}

TEST_F(ProgramTransfer, SingleSectionWritesRefuseIdZero)
{
    OpenOutput midi;
    ObjProgramClass p = makeProgram(1, true);
    const ByteBuffer info = packedSection(infoBlock({3}));
    for (int64_t id : {int64_t(0), int64_t(-4)}) {
        p.Write_ProgCom(id);
        p.Write_Zuv(id);
        p.Write_Prog_Info(id, info);
    }
    EXPECT_TRUE(midi.sim.received().empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 6u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Cannot save object with ID# 0!");
    EXPECT_EQ(p.VP_Item_Count_IP(), 2); // the block was not taken in
}

// The common-part write touches no stored program: an ID past the store's 8191 goes out as its two
// ID bytes carry it; one past 16383 fits no message and nothing is sent.
TEST_F(ProgramTransfer, TheCommonPartWriteSendsEveryIdItsMessageCarries)
{
    OpenOutput midi;
    ObjProgramClass p = makeProgram(1, true);
    p.Write_ProgCom(9000);
    ASSERT_EQ(midi.sim.received().size(), 1u);
    EXPECT_EQ(midi.sim.received()[0].substr(5, 7), platform::bytesToString({2, 70, 40, 32, 0, 0, 1}));
    EXPECT_THROW(p.Write_ProgCom(16384), platform::OutOfBoundsException);
    EXPECT_EQ(midi.sim.received().size(), 1u);
}

TEST_F(ProgramTransfer, SingleSectionWritesGoOutAtOnceAndReachTheStore)
{
    OpenOutput midi;
    ObjProgramClass p = makeProgram(1, true, 30);
    store().Program[300] = makeProgram(1, false, 31);
    p.Write_Zuv(300);
    ASSERT_EQ(midi.sim.received().size(), 1u);
    const std::string& organ = midi.sim.received()[0];
    EXPECT_EQ(organ.substr(5, 7), platform::bytesToString({2, 2, 44, 32, 2, 0, 3}));
    EXPECT_EQ(organ.size(), 12u + 107u);
    EXPECT_EQ(store().Program[300].GET_Zuv(), p.GET_Zuv());

    p.Write_ProgCom(300);
    ASSERT_EQ(midi.sim.received().size(), 2u);
    EXPECT_EQ(midi.sim.received()[1].substr(5, 7), platform::bytesToString({2, 2, 44, 32, 0, 0, 1}));
    EXPECT_EQ(midi.sim.received()[1].substr(12), p.EXPORT_Common().toString());

    const ByteBuffer info = packedSection(infoBlock({3, 4, 5}));
    p.Write_Prog_Info(300, info);
    ASSERT_EQ(midi.sim.received().size(), 3u);
    EXPECT_EQ(midi.sim.received()[2].substr(12), info.toString());
    EXPECT_EQ(p.VP_Item_Count_IP(), 3);
    EXPECT_EQ(store().Program[300].GET_Info(), p.GET_Info());

    // A block that is no info block is refused before anything goes out.
    EXPECT_THROW(p.Write_Prog_Info(300, packedSection(ByteBuffer::fromBytes({1, 2, 0, 9}))), platform::FormatException);
    EXPECT_EQ(midi.sim.received().size(), 3u);
}

TEST_F(ProgramTransfer, AShortImageSendsOnlyTheSectionsItHolds)
{
    // The short layout of the old reader: no info block, table, arpeggiator or pads.
    const ObjProgramClass p = makeProgram(2);
    ObjProgramClass old;
    old.U_Format_PRG_Old(ByteBuffer::fromString(sectionedChunk(p)));
    old.Spool_PRG(10, 0);
    EXPECT_EQ(shape(), (std::vector<Row>{{2, 0, 3, -1}, {1, 0, 3, 1}, {1, 1, 3, 1}, {1, 2, 3, -1}, {0, 0, 1, 0}}));

    // A layer count beyond the blocks the image holds queues nothing at all.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    ObjProgramClass broken = old;
    broken.DATA.setByte(60, 5);
    EXPECT_THROW(broken.Spool_PRG(10, 0), platform::OutOfBoundsException);
    EXPECT_EQ(spool().Count(), 0u);

    // So does a count past the 32 layer blocks a program can hold.
    ObjProgramClass many = makeProgram(32);
    many.DATA.setByte(60, 33);
    EXPECT_THROW(many.Spool_PRG(10, 0), platform::OutOfBoundsException);
    EXPECT_EQ(spool().Count(), 0u);
}

TEST_F(ProgramTransfer, OrganParameterMessagesCarryTheValueAbove8192)
{
    OpenOutput midi;
    auto& transport = midi.sim.transport();
    NRPN_Module::Reset_NRPNs();
    NRPN_Module::Set_Zuv_NRPN();
    const ObjProgramClass p = makeProgram(1, true);
    // Value + 8192 in two 7-bit halves on controllers 118 and 119, on the channel given.
    for (auto [value, high, low] : std::vector<std::tuple<int64_t, int, int>>{{0, 64, 0}, {-1, 63, 127}, {8191, 127, 127}}) {
        transport.clearSent();
        p.Send_NRPN_Zuv(1, 28, value);
        const auto& sent = transport.sent();
        ASSERT_GE(sent.size(), 2u) << value;
        EXPECT_EQ(sent[sent.size() - 2], platform::bytesToString({0xB1, 118, high})) << value;
        EXPECT_EQ(sent.back(), platform::bytesToString({0xB1, 119, low})) << value;
    }
}
