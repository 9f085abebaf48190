// The FX-chain edit object: chain base and box dumps taken apart (and refused when they do not
// fit), single edits written and sent as parameter messages, and the chain's bank-file chunk and
// stored-object dumps.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/New_FXModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/FXChainClass.h"
#include "model/FXChainViews.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "support/SimulatedInstrument.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// A chain base image with the given boxes (preset IDs) and a name.
struct ChainImage {
    ByteBuffer image = ByteBuffer(500);
    std::string name = "Hall";

    ChainImage(std::initializer_list<int> presetIds)
    {
        image.setByte(351, static_cast<int>(presetIds.size()));
        int j = 0;
        for (int id : presetIds)
            image.setUInt16(352 + 2 * j++, static_cast<unsigned>(id));
        for (int r = 0; r < 30; ++r)
            image.setUInt16(50 + 10 * r, 0xFFFF);
    }
    std::string dump() const
    {
        std::string n = name;
        n.resize(20, '\0');
        return n + MIDI_codec_Module::Data_Pack(image).toString();
    }
};

std::string boxDump(int algorithm, std::initializer_list<int> values, std::size_t size = 500)
{
    ByteBuffer box(size);
    box.setUInt16(2, static_cast<unsigned>(algorithm));
    int i = 0;
    for (int v : values)
        box.setUInt16(6 + 2 * i++, static_cast<unsigned>(v & 0xFFFF));
    return MIDI_codec_Module::Data_Pack(box).toString();
}

class FXChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(); // the editor makes it at start-up
        FXChainViews::clear();
        FX_Module::ChainMapCaption = {};
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 =
            NRPN_Module::NRPN_4 = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 2;
        ObjectModule::Cur_Chain = 32;
        sim.transport().clearSent();
    }
    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        FXALGModule::FX_Alg_Obj.reset();
        FXChainViews::clear();
        Declaration_Module::FXWin_Win = 0;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }
    // The parameter value of the last parameter message sent (CC118/CC119), or -99999.
    int64_t lastSentValue()
    {
        int64_t high = -1, low = -1;
        for (const auto& m : sim.transport().sent()) {
            if (m.size() == 3 && uint8_t(m[1]) == 118)
                high = uint8_t(m[2]);
            if (m.size() == 3 && uint8_t(m[1]) == 119)
                low = uint8_t(m[2]);
        }
        return high < 0 || low < 0 ? -99999 : high * 128 + low - 8192;
    }
    int lastValueOf(int controller)
    {
        int value = -1;
        for (const auto& m : sim.transport().sent())
            if (m.size() == 3 && uint8_t(m[1]) == controller)
                value = uint8_t(m[2]);
        return value;
    }
    int sentCount(int controller)
    {
        int n = 0;
        for (const auto& m : sim.transport().sent())
            n += m.size() == 3 && uint8_t(m[1]) == controller;
        return n;
    }
    FXChainClass chain;
    testsupport::SimulatedInstrument sim;
};

TEST_F(FXChain, NewObjectIsEmpty)
{
    EXPECT_EQ(chain.NoOfBoxes(), 0);
    EXPECT_EQ(chain.ChainName(), "");
    EXPECT_EQ(chain.DAT_C.size(), 500u);
    EXPECT_EQ(chain.ModExists[32], -1);
    EXPECT_EQ(chain.Format_FXC(1), "");
}

TEST_F(FXChain, ChainBaseDumpIsTakenApart)
{
    Declaration_Module::MtnOBJ->FX_Box[300].CopyFrom(ByteBuffer::fromString(std::string("Plate") + std::string(15, ' ')));
    ChainImage c({300, 8191});
    // Record 0 unused but with decodable fields; record 1 box 2, parameter 0x0102, -5, 5, 5.
    c.image.setByte(54, 0x00);
    c.image.setByte(55, 0x05);
    const int rec1[] = {0x00, 0x02, 0x01, 0x02, 0xFF, 0xFB, 0x00, 0x05, 0x01, 0x05};
    for (int i = 0; i < 10; ++i)
        c.image.setByte(60 + i, rec1[i]);
    int organized = -1;
    FXChainViews::views().organizeChain = [&](int64_t n) { organized = static_cast<int>(n); };
    Declaration_Module::FXWin_Win = 1;
    chain.SetChain(c.dump(), 33);

    EXPECT_EQ(ObjectModule::Cur_Chain, 33);
    EXPECT_EQ(chain.ChainName(), "Hall");
    EXPECT_EQ(chain.NoOfBoxes(), 2);
    EXPECT_EQ(chain.FXID[0], 300);
    EXPECT_EQ(chain.FXID[1], 8191);
    EXPECT_EQ(chain.FXBOXNAME[0], std::string("Plate") + std::string(15, ' '));
    EXPECT_EQ(chain.ModExists[0], -1);
    EXPECT_EQ(chain.ModNo[0], -1);
    EXPECT_EQ(chain.ModAdj[0], 5);
    EXPECT_EQ(chain.ModExists[1], 2);
    EXPECT_EQ(chain.ModNo[1], 0x0102);
    EXPECT_EQ(chain.ModAdj[1], -5);
    EXPECT_EQ(chain.ModSrc[1], 5);
    EXPECT_EQ(chain.ModDph[1], 5);
    EXPECT_EQ(organized, 2);
    EXPECT_EQ(chain.GET_MODS().size(), 300u);
    EXPECT_EQ(chain.GET_MOD(1).toString(), c.image.mid(60, 10).toString());
    // Record numbers are not checked: 30 reads the 10 bytes after the records, and only an offset
    // outside the image fails; so does the box count of an image too short for it.
    EXPECT_EQ(chain.GET_MOD(30).toString(), c.image.mid(350, 10).toString());
    EXPECT_EQ(chain.GET_MOD(-1).toString(), c.image.mid(40, 10).toString());
    EXPECT_THROW(chain.GET_MOD(-6), platform::OutOfBoundsException);
    EXPECT_THROW(chain.GET_MOD(45), platform::OutOfBoundsException);
    FXChainClass shortImage;
    shortImage.DAT_C = platform::ByteBuffer(300);
    EXPECT_THROW(shortImage.NoOfBoxes(), platform::OutOfBoundsException);
}

TEST_F(FXChain, ChainDumpsThatDoNotFitAreRefusedAndChangeNothing)
{
    ChainImage good({5});
    chain.SetChain(good.dump(), 32);
    const std::string before = chain.Chain;

    ChainImage tooMany({});
    tooMany.image.setByte(351, 17);
    ChainImage badId({9000});
    ChainImage shortImage({1, 2});
    shortImage.image.resize(353);
    const std::vector<std::string> dumps{tooMany.dump(), badId.dump(), shortImage.dump(), "short", ""};
    for (const std::string& d : dumps) {
        EXPECT_THROW(chain.SetChain(d, 34), platform::FormatException);
        EXPECT_EQ(chain.Chain, before);
        EXPECT_EQ(chain.NoOfBoxes(), 1);
        EXPECT_EQ(ObjectModule::Cur_Chain, 32);
    }
}

TEST_F(FXChain, BoxDumpFillsTheValueTable)
{
    auto catalogue = std::make_unique<FX_Alg_Class>();
    catalogue->fx_alg_param_count.assign(20, '\0');
    catalogue->fx_alg_param_count[7] = 3;
    catalogue->fx_alg_param_pOffset.assign(40, '\0');
    catalogue->fx_alg_param_pOffset[2 * 7 + 1] = 1;
    catalogue->fx_alg_catehories.assign(80, ' ');
    catalogue->fx_alg_catehories.replace(28, 4, "revb");
    FXALGModule::FX_Alg_Obj = std::move(catalogue);

    // Offset 1: the values start at byte 8. Values above 32000 stand for value - 65536.
    chain.SetChainBox(boxDump(7, {0, 32001, 32000, 0xFFFF}), 3);
    EXPECT_EQ(chain.FXAlg[3], 7);
    EXPECT_EQ(chain.NoOfBoxParam[3], 3);
    EXPECT_EQ(chain.POffset[3], 1);
    EXPECT_EQ(chain.AlgCat[3], "REVB");
    // The chain map's caption is kept for the box even while the FX chain editor is closed, so
    // the map shows it when the editor opens.
    EXPECT_EQ(Declaration_Module::FXWin_Win, 0);
    EXPECT_EQ(FX_Module::ChainMapCaption[3], "REVB");
    EXPECT_EQ(New_FXModule::QVR_FXR[3][0], 32001 - 65536);
    EXPECT_EQ(New_FXModule::QVR_FXR[3][1], 32000);
    EXPECT_EQ(New_FXModule::QVR_FXR[3][2], -1);

    EXPECT_THROW(chain.SetChainBox(boxDump(7, {}), 16), platform::FormatException);
    EXPECT_THROW(chain.SetChainBox(boxDump(7, {}), -1), platform::FormatException);
    EXPECT_THROW(chain.SetChainBox(platform::bytesToString({0x01, 0xF7}), 0), platform::FormatException);
    // A long box image: only the 71 values the table holds are taken.
    EXPECT_NO_THROW(chain.SetChainBox(boxDump(7, {}, 2000), 15));
    // A box is read through the catalogue: without one it cannot be.
    FXALGModule::FX_Alg_Obj.reset();
    EXPECT_THROW(chain.SetChainBox(boxDump(7, {}), 2), platform::NilObjectException);
}

TEST_F(FXChain, EditsAreWrittenAndSent)
{
    chain.SetChain(ChainImage({1}).dump(), 32);
    sim.transport().clearSent();

    chain.UpdChain(184, -3, 0);
    EXPECT_EQ(chain.DAT_C.byte(184), 0xFF);
    EXPECT_EQ(chain.DAT_C.byte(185), 0xFD);
    EXPECT_EQ(chain.ModAdj[13], -3);
    EXPECT_EQ(lastSentValue(), -3);
    EXPECT_EQ(lastValueOf(110), 7);  // segment: Aux 1
    EXPECT_EQ(lastValueOf(112), 3);  // group
    EXPECT_EQ(lastValueOf(113), 13); // index
    EXPECT_EQ(lastValueOf(114), 2);  // parameter

    chain.UpdChain(8, 300, 0);
    EXPECT_EQ(chain.DAT_C.byte(8), 44);
    EXPECT_EQ(lastSentValue(), 300);

    sim.transport().clearSent();
    chain.UpdChain(24, 9, 0);
    chain.UpdChain(349, 9, 0);
    EXPECT_EQ(chain.DAT_C.byte(24), 9);
    EXPECT_EQ(sentCount(119), 0);
    ObjectModule::Cur_Chain = 34;
    chain.UpdChain(4, 9, 0);
    EXPECT_EQ(chain.DAT_C.byte(4), 9);
    EXPECT_EQ(sentCount(119), 0);
    EXPECT_THROW(chain.UpdChain(500, 1, 0), platform::OutOfBoundsException);

    // The edit is carried by the chain's dump text.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(chain.Chain.substr(20))), chain.DAT_C);
}

TEST_F(FXChain, ChunkRoundTripAndStoredDumps)
{
    chain.SetChain(ChainImage({10, 11, 12}).dump(), 32);
    chain.SetChainBox(boxDump(1, {1, 2, 3}), 0);
    chain.SetChainBox(boxDump(2, {4, 5}), 2);
    const std::string text = chain.Format_FXC(7);
    EXPECT_EQ(text.substr(0, 14), "FX***Data>0007");
    EXPECT_EQ(text.substr(text.size() - 14), "<FX***Data0007");
    EXPECT_NE(text.find("FXBX*Data>00"), std::string::npos);
    EXPECT_EQ(text.find("FXBX*Data>01"), std::string::npos);
    EXPECT_NE(text.find("FXBX*Data>02"), std::string::npos);

    FXChainClass back;
    back.U_Format_FXC(text);
    EXPECT_EQ(back.Format_FXC(7), text);
    EXPECT_EQ(back.DAT_C, chain.DAT_C);
    // Read into an object that held another chain: its box 1 does not stay beside the new boxes.
    FXChainClass held;
    held.SetChain(ChainImage({10, 11, 12}).dump(), 32);
    held.SetChainBox(boxDump(3, {7}), 1);
    held.U_Format_FXC(text);
    EXPECT_TRUE(held.ChainBox[1].empty());
    EXPECT_EQ(held.Format_FXC(7), text);

    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    back.Spool(12, 0);
    SpoolClass& spool = *Write_Module::SendSpool;
    ASSERT_EQ(spool.Count(), 3u);
    EXPECT_EQ(spool.DescriptionOf(0), "0012 Hall FX Box 1");
    EXPECT_EQ(spool.KindOf(0), 12);
    // Written out: type 13, ID 12 (high, low), stored slot 32, part 16 (box), sub 0, mode 3.
    EXPECT_EQ(spool.MessageOf(0), MIDI_Module::SYSEX_HEADER() + platform::bytesToString({13, 0, 12, 32, 16, 0, 3}) +
                                      chain.ChainBox[0]);
    EXPECT_EQ(spool.DescriptionOf(1), "0012 Hall FX Box 3");
    EXPECT_EQ(spool.DescriptionOf(2), "0012 Hall FX Base");
    EXPECT_EQ(spool.KindOf(2), 13);
    EXPECT_EQ(spool.MessageOf(2),
              MIDI_Module::SYSEX_HEADER() + platform::bytesToString({13, 0, 12, 32, 0, 0, 1}) + chain.Chain);

    // A chain never received sends nothing.
    FXChainClass empty;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    empty.Spool(12, 0);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    // Sent on a spool the caller did not make: there is none to start.
    Write_Module::SendSpool.reset();
    EXPECT_THROW(empty.Send_FX(12, 0, false), platform::NilObjectException);
    EXPECT_NO_THROW(empty.Send_FX(12, 0, true));

    // Text without the chain base leaves the object as it was.
    back.U_Format_FXC("nothing here at all, not even a single tag of a chain");
    EXPECT_EQ(back.Format_FXC(7), text);
}

} // namespace
