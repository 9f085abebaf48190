// Receive dispatcher checks: every error code of an error reply shows its text, and a bank run
// meets damaged parts from the instrument by ending cleanly, with nothing half stored.
#include "support/ReceiveTestBench.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/FXChainClass.h"
#include "midi/ObjectModule.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"

#include <QLabel>
#include <QProgressBar>

using platform::ByteBuffer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

std::string body(const std::string& packedWithF7) { return packedWithF7.substr(0, packedWithF7.size() - 1); }

class ReceiveAudit : public testsupport::ReceiveRunBench {
protected:

    // A stored multi the instrument holds; returns the edit multi whose parts it sends.
    MultiClass holdMulti(int id, int zones, const std::string& name)
    {
        std::vector<multitest::Zone> z;
        for (int i = 0; i < zones; ++i)
            z.push_back(multitest::makeZone(i + 1, {true}, {false}, 1, uint8_t(0x41 + i)));
        MultiClass m;
        EXPECT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(z, name)));
        sim->dumps[{11, id, 32, 0, 0}] = body(m.PackBase());
        sim->dumps[{11, id, 32, 1, 0}] = body(m.PackFX());
        for (int i = 0; i < zones; ++i)
            sim->dumps[{11, id, 32, 2, i}] = body(m.PackZone(i));
        return m;
    }
};

TEST_F(ReceiveAudit, EveryErrorCodeShowsItsText)
{
    // No spool and no run: the refusal reaches the user in a message box, whatever the code
    // (also type 12, which the FX-catalogue capture sees as well).
    struct Case {
        int type, id, slot, part, sub, code;
        const char* text;
    };
    const Case cases[] = {
        {2, 4097, 32, 0, 0, 2, "Error  ID#4097 D: 2 M: 32 S: 0 I: 0 F: 2"},
        {11, 0, 0, 2, 15, 3, "Error  ID#0 D: 11 M: 0 S: 2 I: 15 F: 3"},
        {13, 8191, 32, 16, 1, 32, "Error  ID#8191 D: 13 M: 32 S: 16 I: 1 F: 32"},
        {5, 1, 32, 0, 0, 36, "Error  ID#1 D: 5 M: 32 S: 0 I: 0 F: 36"},
        {4, 0, 0, 3, 0, 41, "Error  ID#0 D: 4 M: 0 S: 3 I: 0 F: 41"},
        {2, 0, 7, 1, 31, 100, "Error  ID#0 D: 2 M: 7 S: 1 I: 31 F: 100"},
        {2, 0, 7, 1, 31, 101, "Error  ID#0 D: 2 M: 7 S: 1 I: 31 F: 101"},
        {12, 300, 32, 0, 0, 127, "Error  ID#300 D: 12 M: 32 S: 0 I: 0 F: 127"},
    };
    std::vector<std::string> presetReplies;
    ReceiveHooks::fxPresetReplyListener = [&](const std::string& b) { presetReplies.push_back(b); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        shownMessages().clear();
        Opcode_Module::ACK_OPCODE = 1301; // a pending follow-up is not run by a refusal
        fifo->Receive(dump(c.type, c.id, c.slot, c.part, c.sub, c.code));
        if (c.type == 12) {
            // The FX-catalogue capture that listens shows its refusals itself: no notice too.
            EXPECT_TRUE(shownMessages().empty());
        } else {
            ASSERT_EQ(shownMessages().size(), 1u);
            EXPECT_EQ(shownMessages()[0], c.text);
        }
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);
        EXPECT_EQ(fifo->RecType, 0);
    }
    EXPECT_EQ(presetReplies.size(), 1u);
    // With no capture listening, an FX preset refusal is a notice like any other.
    ReceiveHooks::fxPresetReplyListener = nullptr;
    shownMessages().clear();
    fifo->Receive(dump(12, 300, 32, 0, 0, 127));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Error  ID#300 D: 12 M: 32 S: 0 I: 0 F: 127");
}

TEST_F(ReceiveAudit, StoredMultiAnnouncingSeventeenZonesEndsTheBank)
{
    const MultiClass first = holdMulti(1, 1, "Kept");
    MultiClass bad = holdMulti(2, 2, "Bad");
    bad.DATA.setByte(MultiClass::kOffsetBase + MultiClass::kLenBase - 1, 17);
    sim->dumps[{11, 2, 32, 0, 0}] = body(bad.PackBase());
    holdMulti(3, 1, "Never");
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
    EXPECT_TRUE(store().Multi[1].OK());
    EXPECT_FALSE(store().Multi[2].OK());
    EXPECT_FALSE(store().Multi[3].OK());
    EXPECT_FALSE(fifo->waitingForReply());
    ASSERT_TRUE(pumpUntil([&] {
        return sim->transport().pending() == 0 && closing.mode() == platform::Timer::Mode::Off;
    })) << "an answer still waits, or the closing timer is armed";
    pumpFor(30); // the closing timer (5 ms) must not fire
    EXPECT_EQ(closedCount, 0);
}

TEST_F(ReceiveAudit, StoredMultiZoneThatDoesNotMeasureEndsTheBank)
{
    holdMulti(1, 2, "Cut");
    std::string& zone = sim->dumps[{11, 1, 32, 2, 1}];
    ByteBuffer cut = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(zone + "\xF7"));
    cut = cut.mid(0, cut.size() - 2);
    zone = body(MIDI_codec_Module::Data_Pack(cut).toString());
    fifo->StartRec(8, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
    EXPECT_FALSE(store().Multi[1].OK());
    EXPECT_EQ(closedCount, 0);
}

TEST_F(ReceiveAudit, EditSetupRunRefusesABaseOfSeventeenZones)
{
    MultiClass& edited = Program_Banks_Module::MtnSET();
    const ByteBuffer before = edited.DATA;
    MultiClass bad = holdMulti(0, 1, "Bad");
    bad.DATA.setByte(MultiClass::kOffsetBase + MultiClass::kLenBase - 1, 17);
    sim->dumps.clear();
    sim->dumps[{11, 0, 0, 0, 0}] = body(bad.PackBase());
    fifo->StartRec(10, 0, 0, &label, &bar, &closing);
    ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0; }));
    EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
    EXPECT_EQ(edited.DATA, before);
}

// A stored chain's base as the instrument sends it (box count at 351, preset IDs from 352) and
// a small box image.
ByteBuffer chainBase(int boxes)
{
    ByteBuffer b(384);
    b.setByte(0, 1);
    b.setByte(1, 2);
    b.setByte(2, 20);
    b.setByte(351, boxes);
    for (int i = 0; i < 16; ++i)
        b.setUInt16(352 + 2 * i, i < boxes ? 600 + i : 0);
    return b;
}

std::string packedBody(const ByteBuffer& image) { return body(MIDI_codec_Module::Data_Pack(image).toString()); }

TEST_F(ReceiveAudit, StoredChainBoxCountIsCheckedAgainstTheBoxes)
{
    for (auto& c : Declaration_Module::MtnChain)
        c.create();
    struct Case {
        int boxes;
        bool stored;
    };
    for (const Case c : {Case{16, true}, Case{17, false}, Case{127, false}}) {
        SCOPED_TRACE(c.boxes);
        Declaration_Module::MtnOBJ.create();
        closedCount = 0;
        sim->dumps.clear();
        std::string name = "Big Chain";
        name.resize(20, ' ');
        sim->dumps[{13, 9, 32, 0, 0}] = name + packedBody(chainBase(c.boxes));
        for (int i = 0; i <= 16; ++i)
            sim->dumps[{13, 9, 32, 16 + i, 0}] = packedBody(ByteBuffer::fromBytes({0, 0, 0, uint8_t(40 + i), 0, 0}));
        fifo = std::make_unique<FIFOClass>();
        fifo->StartRec(501, 0, 9, &label, &bar, &closing);
        ASSERT_TRUE(pumpUntil([&] { return fifo->RecType == 0 || closedCount > 0; }));
        EXPECT_EQ(store().FXXChain[9].OK(), c.stored);
        if (c.stored) {
            EXPECT_EQ(store().FXXChain[9].FUN_Box_Count(), 16);
        } else {
            EXPECT_EQ(label.text().toStdString(), FIFOClass::kUnreadableText);
            EXPECT_FALSE(fifo->waitingForReply());
        }
    }
}

TEST_F(ReceiveAudit, StoredChainOutsideARunAsksNoFurtherThanThePartAfterTheLastBoxPart)
{
    // A stored image that claims 40 boxes: each box reply (parts 16-32) asks for the next box, and
    // the reply for part 33, past the box parts, would ask for nothing.
    ByteBuffer image = ByteBuffer::fromString(std::string(20, 'n'));
    const ByteBuffer base = chainBase(40);
    image.append(base.mid(0, 2));
    image.append(ByteBuffer(2));
    image.append(base.mid(2, 350));
    for (int i = 0; i < 40; ++i) {
        image.append(ByteBuffer(2));
        image.append(ByteBuffer::fromBytes({0, 0, 0, uint8_t(40 + i), 0, 0}));
    }
    store().FXXChain[12].CopyFrom(image);
    sim->setSilent(true);
    for (int part = 16; part <= 32; ++part)
        fifo->Receive(dump(13, 12, 32, part, 0, 1, packedBody(ByteBuffer::fromBytes({0, 0, 0, 1, 0, 0}))));
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back(), request(13, 12, 32, 33, 0));
    EXPECT_EQ(countSent(request(13, 12, 32, 32, 0)), 1);
    EXPECT_EQ(countSent(request(13, 12, 32, 33, 0)), 1);
    fifo->Receive(dump(13, 12, 32, 33, 0, 1, packedBody(ByteBuffer::fromBytes({0, 0, 0, 1, 0, 0}))));
    EXPECT_EQ(countSent(request(13, 12, 32, 34, 0)), 0);
}

} // namespace
