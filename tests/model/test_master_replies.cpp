// Master replies into the section images, the volume/pan reply's channel programs, and the
// parameter messages of changed master settings.
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MasterClass.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace {

// Builds a section reply as the store methods expect it: eight-bit bytes repacked into seven-bit
// ones, which makes the string longer than the section. 500 bytes become 572.
std::string packed(const std::vector<int>& bytes)
{
    platform::ByteBuffer b(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        b.setByte(i, bytes[i]);
    return MIDI_codec_Module::Data_Pack(b).toString();
}

// Lets a test compare what the master object sends with what a direct call to the expected sender
// sends, both captured on the simulated port.
class MasterMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The editor's output port on the simulated instrument.
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        // With a closed port both captures would be empty and most comparisons would pass without
        // testing anything, so setup stops here.
        ASSERT_TRUE(sim.transport().outputOpen());
        NRPN_Module::Reset_NRPNs();
        // Comes last so that nothing sent while opening the port counts as a test's output.
        sim.transport().clearSent();
    }
    // Hands over the messages sent since the last call and empties the list. The NRPN reset makes
    // the next send start from the same state, so a message and its reference can be compared byte
    // for byte.
    std::vector<std::string> take()
    {
        auto out = sim.transport().sent();
        sim.transport().clearSent();
        NRPN_Module::Reset_NRPNs();
        return out;
    }
    testsupport::SimulatedInstrument sim;
    MasterClass m;
};

} // namespace

TEST(MasterReplies, SectionRepliesOfTheirLengthReplaceImagesWhole)
{
    MasterClass m;
    std::vector<int> edit(1000, 0);
    // Bytes 2 and 3 form the current multi number, high byte first: 1 * 256 + 4 is the 260
    // expected below.
    edit[2] = 1;
    edit[3] = 4;
    EXPECT_TRUE(m.setEDIT(packed(edit)));
    EXPECT_EQ(m.DAT_E.size(), 1000u);
    EXPECT_EQ(Declaration_Module::CUR_MULTI, 260);

    EXPECT_TRUE(m.SetMM(packed(std::vector<int>(200, 7))));
    EXPECT_EQ(m.DAT_M.byte(199), 7);
    // The packed reply is kept as received, next to the unpacked image.
    EXPECT_EQ(m.Master_MIDI, packed(std::vector<int>(200, 7)));

    int refreshed = 0;
    // The hook fires only while the window flag is set; the image is stored in both cases.
    m.hooks.fxSectionStored = [&] { ++refreshed; };
    Declaration_Module::Master_AFX_win = 0;
    EXPECT_TRUE(m.SetFX(packed(std::vector<int>(500, 2))));
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(m.DAT_F.byte(499), 2);
    Declaration_Module::Master_AFX_win = 1;
    EXPECT_TRUE(m.SetFX(packed(std::vector<int>(500, 2))));
    EXPECT_EQ(refreshed, 1);
    // The flag is shared by the whole program and outlives this test, so it is put back.
    Declaration_Module::Master_AFX_win = 0;

    EXPECT_TRUE(m.SetMESS(packed(std::vector<int>(200, 3))));
    EXPECT_EQ(m.DAT_MESS.byte(0), 3);
}

TEST(MasterReplies, RepliesOfAnyOtherLengthChangeNothing)
{
    MasterClass m;
    // Valid replies first, each with its own fill value. The rejected ones are filled with 9, so
    // even a partial store would show.
    ASSERT_TRUE(m.SetMM(packed(std::vector<int>(200, 7))));
    ASSERT_TRUE(m.SetFX(packed(std::vector<int>(500, 2))));
    ASSERT_TRUE(m.setEDIT(packed(std::vector<int>(1000, 4))));
    ASSERT_TRUE(m.SetMESS(packed(std::vector<int>(200, 3))));
    // Has to follow setEDIT, which sets this number itself: bytes of 4 would give 1028.
    Declaration_Module::CUR_MULTI = 77;
    const MasterClass before = m;
    using Store = bool (MasterClass::*)(const std::string&);
    // The length counts unpacked bytes. Only 200 for M and MESS, 500 for F and 1000 for E are
    // accepted; the rows go one byte off, far too short and far too long.
    struct Case {
        Store store;
        std::size_t length;
    };
    for (const Case& c : {Case{&MasterClass::SetMM, 0}, Case{&MasterClass::SetMM, 5}, Case{&MasterClass::SetMM, 199},
                          Case{&MasterClass::SetMM, 201}, Case{&MasterClass::SetFX, 300},
                          Case{&MasterClass::SetFX, 4000}, Case{&MasterClass::setEDIT, 10},
                          Case{&MasterClass::setEDIT, 999}, Case{&MasterClass::SetMESS, 80},
                          Case{&MasterClass::SetMESS, 250}}) {
        SCOPED_TRACE(c.length);
        EXPECT_FALSE((m.*c.store)(packed(std::vector<int>(c.length, 9))));
        EXPECT_EQ(m.DAT_M, before.DAT_M);
        EXPECT_EQ(m.DAT_F, before.DAT_F);
        EXPECT_EQ(m.DAT_E, before.DAT_E);
        EXPECT_EQ(m.DAT_MESS, before.DAT_MESS);
        EXPECT_EQ(m.Master_MIDI, before.Master_MIDI);
        EXPECT_EQ(m.FXData, before.FXData);
        EXPECT_EQ(Declaration_Module::CUR_MULTI, 77);
    }
    // One septet alone unpacks to nothing: no section either.
    EXPECT_FALSE(m.SetMM(std::string(1, '\x05')));
    EXPECT_EQ(m.DAT_M, before.DAT_M);
}

// The reply holds sixteen records of eight bytes. In each, bytes 2 and 3 are the program, high
// byte first, byte 4 the enable value, byte 5 the pan and byte 6 the volume.
TEST(MasterReplies, VolumePanSetsChannelPrograms)
{
    MasterClass m;
    std::vector<int> volp(128, 0);
    volp[2] = 1;
    volp[3] = 2; // channel 0: program 258
    volp[4] = 200;
    volp[5] = 127;
    // Pan and volume are signed bytes, so 128 reads as -128 and 255 as -1, while the enable value
    // 200 stays positive.
    volp[6] = 128;
    volp[8 * 9 + 3] = 5; // channel 9: program 5
    volp[8 * 9 + 5] = 255;
    m.VolpData = packed(volp);
    std::vector<std::string> captions(16);
    // Only program 258 has a name. Channel 9 gets an empty one, so just the start of its caption
    // is checked.
    m.hooks.programName = [](int64_t p) { return p == 258 ? std::string("Grand") : std::string(); };
    m.hooks.channelProgramChanged = [&](int c, int64_t, const std::string& caption, bool) { captions[c] = caption; };
    int applied = 0;
    m.hooks.volumePanApplied = [&] { ++applied; };
    m.UnpackVolp();
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 258);
    EXPECT_EQ(Declaration_Module::CUR_Prg[9], 5);
    EXPECT_EQ(m.MasterEnable[0], 200);
    EXPECT_EQ(m.MasterPan[0], 127);
    EXPECT_EQ(m.MasterVolume[0], -128);
    EXPECT_EQ(m.MasterPan[9], -1);
    // Captions count channels from one with two digits, so channel 0 shows as 01.
    EXPECT_EQ(captions[0], "01:  258   Grand");
    EXPECT_EQ(captions[9].substr(0, 5), "10:  ");
    // Once for the whole reply, not once per channel.
    EXPECT_EQ(applied, 1);

    // A reply without every channel's record is not complete.
    EXPECT_TRUE(MasterClass::VolpComplete(packed(volp)));
    EXPECT_FALSE(MasterClass::VolpComplete(packed({0, 0, 0, 9})));
    // One byte short of 16 * 8, so the last channel's record is cut off.
    EXPECT_FALSE(MasterClass::VolpComplete(packed(std::vector<int>(127, 0))));
    EXPECT_FALSE(MasterClass::VolpComplete(""));
}

TEST(MasterReplies, PackFXOfAFreshImage)
{
    MasterClass m;
    std::string p = m.PackFX();
    // 500 bytes are 71 groups of seven, each packed into eight, plus three bytes packed into four:
    // 568 + 4. The extra byte is the end-of-exclusive marker.
    EXPECT_EQ(p.size(), 572u + 1u);
    // Where char is signed, 0xF7 would compare as -9 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(p.back()), 0xF7);
}

// Each row pairs a number with the direct call it should amount to. Comparing the sent bytes shows
// both which sender was chosen and which arguments it received.
TEST_F(MasterMessages, UpdTPNPicksTheSender)
{
    struct Case {
        int number;
        int value;
        std::function<void()> reference;
    };
    const Case cases[] = {
        {400, 120, [] { NRPN_Module::Send_NRPN_Any(0, 5, 0, 5, 0, 24, 120); }},
        {401, 50, [] { NRPN_Module::Send_NRPN_Any(0, 5, 0, 5, 0, 25, 50); }},
        {70, 1, [] { NRPN_Module::Send_NRPN_MstComm(70, 1); }},
        {43, 3, [] { NRPN_Module::Send_NRPN_MstMIDI(43, 3); }},
        {41, 2, [] { NRPN_Module::Send_NRPN_MstBelmarBlm(41, 2); }},
        {206, 3, [] { NRPN_Module::Send_NRPN_MstBelmarBlm(206, 3); }},
    };
    for (const Case& c : cases) {
        m.Upd_TPN(c.number, c.value);
        auto sent = take();
        // Comparing two empty lists proves nothing, so each row must also send something, apart
        // from 41.
        c.reference();
        // 41 goes to the table-driven sender, whose table has no row for it.
        EXPECT_EQ(sent.empty(), c.number == 41) << c.number;
        EXPECT_EQ(sent, take()) << c.number;
    }
    m.Upd_TPN(400, 120);
    auto tempo = take();
    ASSERT_FALSE(tempo.empty());
    // Checks the bytes themselves, since the comparisons above would miss an error shared by both
    // sides: a control change for controller 110 with the value 5.
    EXPECT_EQ(platform::hexString(tempo.front()), "B0 6E 05"); // class 5 on channel 0
    m.Upd_TPN(3, 9);
    EXPECT_TRUE(take().empty());
}

TEST_F(MasterMessages, UpdFXStoresAndSends)
{
    // The stored word is -1, yet the message carries the original -7.
    m.UpdFX(34, -7);
    EXPECT_EQ(m.DAT_F.byte(34), 255);
    EXPECT_EQ(m.DAT_F.byte(35), 255);
    auto sent = take();
    NRPN_Module::Send_NRPN_MstFX(1, 0, 2, -7);
    EXPECT_EQ(sent, take());

    // This pair keeps just the low eight bits, 256 - 7 = 249, with a zero high byte.
    m.UpdFX(98, -7);
    EXPECT_EQ(m.DAT_F.byte(98), 0);
    EXPECT_EQ(m.DAT_F.byte(99), 249);
    // Drops this message so that the next check starts with an empty list.
    take();

    // Here the offset names the low byte and the high byte lies before it, unlike 34 and 162,
    // where the offset is the high byte.
    m.UpdFX(200, 5);
    EXPECT_EQ(m.DAT_F.byte(199), 0);
    EXPECT_EQ(m.DAT_F.byte(200), 5);
    EXPECT_TRUE(take().empty());

    // 300 is 1 * 256 + 44.
    m.UpdFX(162, 300);
    EXPECT_EQ(m.DAT_F.byte(162), 1);
    EXPECT_EQ(m.DAT_F.byte(163), 44);
    sent = take();
    NRPN_Module::Send_NRPN_MstFX(0, 0, 0, 300);
    EXPECT_EQ(sent, take());

    m.UpdFX(175, 9);
    sent = take();
    NRPN_Module::Send_NRPN_MstFX(0, 0, 7, 9);
    EXPECT_EQ(sent, take());

    // Offsets 241 and 283 go out through senders of their own, which take the offset itself
    // instead of a separate address.
    m.UpdFX(241, 3);
    sent = take();
    NRPN_Module::Send_NRPN_MstCOMP(241, 3);
    EXPECT_EQ(sent, take());

    m.UpdFX(283, 1);
    sent = take();
    NRPN_Module::Send_NRPN_MstCERoute(283, 1);
    EXPECT_EQ(sent, take());

    // An offset without an address of its own is stored but never sent with another field's
    // address.
    m.UpdFX(300, 5);
    EXPECT_EQ(m.DAT_F.byte(300), 5);
    EXPECT_TRUE(take().empty());
}
