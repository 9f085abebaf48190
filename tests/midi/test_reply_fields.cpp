// Edit-buffer replies whose fields of size, place or ID lie outside what the editor's objects
// hold: each is refused before anything of it is stored, and said once in the notice window (a
// flood of them makes one window that counts). The same replies with the field in range are
// stored, so the check refuses only what it must.
#include "support/ReceiveTestBench.h"

#include "model/EditBufferTestImages.h"
#include "model/ArpBlock.h"
#include "model/CCS_Class.h"
#include "model/FM_Class.h"
#include "model/MasterClass.h"
#include "model/MultiTestImages.h"
#include "model/PadBlock.h"
#include "model/ReplyFields.h"
#include "platform/Notice.h"

#include <functional>

using platform::ByteBuffer;
using testsupport::shownMessages;
using namespace editbuftest;

namespace {

constexpr int kChannel = 3;
// The zone whose CC sequencer a setup's part carries (the edit buffer of the same number).
constexpr int kZone = 1;

// A packed part as a reply carries it: the message's own F7 closes it.
std::string body(const std::string& packedWithF7) { return packedWithF7.substr(0, packedWithF7.size() - 1); }

// A common image whose IDs name chains the store can hold.
ByteBuffer commonWithIds(int layers)
{
    ByteBuffer c = commonImage(layers);
    for (std::size_t at : {84, 96, 108})
        c.setUInt16(at, 100 + unsigned(at));
    return c;
}

// A part in transport form: the 4-byte header stating `stated` bytes, then the block.
ByteBuffer transportPart(const ByteBuffer& block, std::size_t stated)
{
    ByteBuffer part = ByteBuffer::fromBytes({0, 0, int(stated / 256), int(stated % 256)});
    part.append(block);
    return part;
}

// An info block of `count` in its header and `entries` entries, each with a 3-byte text.
ByteBuffer infoBlock(int count, int entries)
{
    ByteBuffer b = ByteBuffer::fromBytes({0, 1, count / 256, count % 256});
    for (int i = 0; i < entries; ++i)
        b.append(ByteBuffer::fromBytes({0, 9, 0, 10 + i, 0, 64, 0, 3, 'C', 'u', 't'}));
    return b;
}

// A virtual-parameter table of `count` in its header and `entries` entries.
ByteBuffer tableBlock(int count, int entries)
{
    ByteBuffer b = ByteBuffer::fromBytes({0, 3, count / 256, count % 256});
    for (int i = 0; i < entries; ++i)
        b.append(ByteBuffer::fromBytes({9, i % 100, 64, 255}));
    return b;
}

// A buffer of `size` bytes, each 0xFF: packed, a body of 0x7F septets.
ByteBuffer allOnes(std::size_t size)
{
    ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, 0xFF);
    return b;
}

// An arpeggiator part (header, then the 74-byte block of a mode that is not the step sequencer) of
// 0xFF bytes, the arpeggiator off as a mode of 0xFF says; in range, its pattern IDs and step count
// are the highest a block holds.
ByteBuffer arpOfOnes(bool inRange)
{
    ByteBuffer arp = allOnes(4 + std::size_t(ArpBlock::stepBlockSize(0)));
    if (inRange) {
        arp.setUInt16(4 + 10, 8191);
        arp.setUInt16(4 + 44, 8191);
        arp.setByte(4 + 51, 48);
    }
    return arp;
}

// A pads part as the instrument sends it, every byte 0xFF; in range, its program ID the highest.
ByteBuffer padsOfOnes(bool inRange)
{
    ByteBuffer pads = allOnes(PadBlock::kMinSize);
    if (inRange)
        pads.setUInt16(22, 8191);
    return pads;
}

ByteBuffer layerWithIds(int seed)
{
    ByteBuffer l = layerImage(seed);
    l.setUInt16(138, 20);
    l.setUInt16(142, 21);
    l.setByte(158, 1);
    l.setByte(160, 7);
    l.setUInt16(276, 300);
    return l;
}

// An algorithm image of grouping 0 with every source and flag in range.
ByteBuffer algorithmImage()
{
    ByteBuffer a(24);
    for (std::size_t i = 5; i <= 14; ++i)
        a.setByte(i, 10);
    a.setByte(5, 1);
    a.setByte(13, 8);
    a.setByte(14, 9);
    return a;
}

class ReplyFieldChecks : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        freshObjects();
    }
    // Every channel's program and the edit multi as a case starts from them, and no notice.
    void freshObjects()
    {
        for (auto& p : Program_Banks_Module::MtnEDIT)
            p.create();
        Program_Banks_Module::MtnSET.create();
        Declaration_Module::MtnMASTER.create();
        program().Unpack_Common(commonPart("Grand", commonWithIds(2)));
        program().Set_Layer(0, layerWithIds(0));
        program().Set_Layer(1, layerWithIds(1));
        const multitest::Zone zone = multitest::makeZone(1, {true}, {false});
        Program_Banks_Module::MtnSET().DATA = multitest::makeImage({zone});
        Program_Banks_Module::MtnSET().Calculate_Offsets();
        platform::closeNotice();
    }
    void TearDown() override
    {
        platform::closeNotice();
        for (auto& p : Program_Banks_Module::MtnEDIT)
            p.clear();
        Program_Banks_Module::MtnSET.clear();
        Declaration_Module::MtnMASTER.clear();
        ReceiveTestBench::TearDown();
    }
    MtnProgClass& program() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    // What an edit-buffer reply may change: the channel's program and the edit multi.
    std::string state()
    {
        return program().Format_PRG(0) + "|" + program().DAT_I.toString() + "|" + program().DAT_VPS.toString() + "|" +
               program().DAT_ARP.toString() + "|" + program().DAT_PAD.toString() + "|" +
               std::to_string(program().ProgramLayerNo) + "|" +
               program().LAY_X[0].MLbL.toString() + "|" + program().Alg_Data[0] + "|" + Program_Banks_Module::MtnSET().DATA.toString() +
               "|" + program().FM(1)->DATA.toString() + "|" + program().CC_S->Data.toString() + "|" +
               Program_Banks_Module::MtnEDIT[kZone]().CC_S->Data.toString() + "|" +
               Declaration_Module::MtnMASTER().DAT_E.toString() + "|" + Declaration_Module::MtnMASTER().DAT_M.toString();
    }
    std::string commonReply(const ByteBuffer& image, int id = 0)
    {
        return dump(2, id, kChannel, 0, 0, 1, body(commonPart("Hostile", image)));
    }
    std::string layerReply(const ByteBuffer& image) { return dump(2, 0, kChannel, 1, 0, 1, body(packed(image))); }
    std::string algorithmReply(const ByteBuffer& image) { return dump(5, 0, kChannel, 0, 0, 1, body(packed(image))); }
    std::string zoneReply(const ByteBuffer& block) { return dump(11, 0, 0, 2, 0, 1, body(packed(block))); }
    std::string arpReply(const ByteBuffer& part) { return dump(2, 0, kChannel, 6, 0, 1, body(packed(part))); }
    std::string padsReply(const ByteBuffer& part) { return dump(2, 0, kChannel, 11, 0, 1, body(packed(part))); }
    std::string fmReply(const ByteBuffer& part) { return dump(2, 0, kChannel, 9, 1, 1, body(packed(part))); }
    std::string ccsReply(const ByteBuffer& part) { return dump(2, 0, kChannel, 10, 0, 1, body(packed(part))); }
    std::string zoneCcsReply(const ByteBuffer& part) { return dump(11, 0, 0, 4, kZone, 1, body(packed(part))); }
    std::string masterReply(int part, const ByteBuffer& section) { return dump(4, 0, 0, part, 0, 1, body(packed(section))); }
    // An info page (part 4) or table (part 5) reply: the block with its header, and `extra`
    // bytes after it that the header does or does not count.
    std::string blockReply(int part, const ByteBuffer& block, std::size_t extra, bool counted)
    {
        ByteBuffer all = block;
        for (std::size_t i = 0; i < extra; ++i)
            all.append(ByteBuffer::fromBytes({0x55}));
        return dump(2, 0, kChannel, part, 0, 1, body(packed(transportPart(all, counted ? all.size() : block.size()))));
    }
};

struct Case {
    const char* what;
    // The reply with its field out of range, and the same reply with the field in range.
    std::function<std::string(bool hostile)> reply;
    const char* said;
};

TEST_F(ReplyFieldChecks, AReplyWithAFieldOutOfRangeIsRefusedWholeAndSaid)
{
    const Case cases[] = {
        {"layer count past a program's 32 layers",
         [this](bool h) { return commonReply(commonWithIds(h ? 33 : 32)); },
         "the program's common part: the layer count is 33, not 0-32"},
        {"layer count past the edit buffer's layer objects",
         [this](bool h) { return commonReply(commonWithIds(h ? 40 : 32)); },
         "the program's common part: the layer count is 40, not 0-32"},
        {"insert chain ID 16383",
         [this](bool h) {
             ByteBuffer c = commonWithIds(2);
             c.setUInt16(84, h ? 16383 : 8191);
             return commonReply(c);
         },
         "the insert FX chain ID is 16383, not 0-8191"},
        {"second aux chain ID 65535",
         [this](bool h) {
             ByteBuffer c = commonWithIds(2);
             c.setUInt16(108, h ? 65535 : 0);
             return commonReply(c);
         },
         "the second aux FX chain ID is 65535"},
        {"header ID 16383",
         [this](bool h) { return commonReply(commonWithIds(2), h ? 16383 : 0); },
         "the ID is 16383, not 0-8191"},
        {"layer algorithm ID",
         [this](bool h) {
             ByteBuffer l = layerWithIds(5);
             l.setByte(158, h ? 40 : 31);
             return layerReply(l);
         },
         "layer 1: the algorithm ID is 10247, not 0-8191"},
        {"layer key map ID",
         [this](bool h) {
             ByteBuffer l = layerWithIds(5);
             l.setUInt16(142, h ? 8192 : 8191);
             return layerReply(l);
         },
         "the first key map ID is 8192"},
        {"layer insert chain ID",
         [this](bool h) {
             ByteBuffer l = layerWithIds(5);
             l.setUInt16(276, h ? 12000 : 12);
             return layerReply(l);
         },
         "the layer's insert FX chain ID is 12000"},
        {"algorithm source past the last block output",
         [this](bool h) {
             ByteBuffer a = algorithmImage();
             a.setByte(9, h ? 11 : 7);
             return algorithmReply(a);
         },
         "the algorithm of layer 1: the source of block 3 input A is 11, not 0-10"},
        {"algorithm output flag",
         [this](bool h) {
             ByteBuffer a = algorithmImage();
             a.setByte(23, h ? 2 : 1);
             return algorithmReply(a);
         },
         "the output flag of block 4 is 2, not 0-1"},
        {"layer summary count",
         [this](bool h) {
             return dump(2, 0, kChannel, 3, 0, 1, std::string(1, char(h ? 33 : 1)) + body(packed(ByteBuffer(52))));
         },
         "the layer summary's layer count is 33, not 0-32"},
        {"layer summary count past the edit buffer's layer objects",
         [this](bool h) {
             return dump(2, 0, kChannel, 3, 0, 1, std::string(1, char(h ? 40 : 1)) + body(packed(ByteBuffer(52))));
         },
         "the layer summary's layer count is 40, not 0-32"},
        {"zone program ID",
         [this](bool h) {
             multitest::Zone z = multitest::makeZone(2, {true}, {false});
             const std::size_t at = std::size_t(z.programGroup);
             z.b[at] = h ? 0x40 : 0x1F;
             z.b[at + 1] = 0x00;
             return zoneReply(z.buffer());
         },
         "zone 1: the program ID is 16384, not 0-8191"},
        {"multi base with 17 zones (refused before, now said)",
         [this](bool h) {
             ByteBuffer base = Program_Banks_Module::MtnSET().DATA.mid(MultiClass::kOffsetBase, MultiClass::kLenBase);
             base.setByte(44, h ? 17 : 1);
             std::string name = "Multi";
             name.resize(20, ' ');
             return dump(11, 0, 0, 0, 0, 1, name + body(packed(base)));
         },
         "multi base says 17 zones"},
        {"info page whose last text runs past its end",
         [this](bool h) {
             ByteBuffer b = infoBlock(2, 2);
             b.setByte(b.size() - 4, h ? 9 : 3);
             return blockReply(4, b, 0, true);
         },
         "the info block ends inside the text of entry 1"},
        {"info entry count at its maximum",
         [this](bool h) { return blockReply(4, infoBlock(h ? 65535 : 3, 3), 0, true); },
         "announces 65535 entries"},
        {"table with bytes after its entries",
         [this](bool h) { return blockReply(5, tableBlock(4, 4), h ? 4 : 0, true); },
         "the virtual-parameter table is 24 bytes, not the 20 its 4 entries take"},
        {"table entry count past what it can hold",
         [this](bool h) { return blockReply(5, tableBlock(h ? 258 : 257, h ? 258 : 257), 0, true); },
         "the virtual-parameter table's entry count is 258, not 0-257"},
        {"arpeggiator step count at its maximum",
         [this](bool h) {
             ByteBuffer arp(4 + 74 + 4 * 48);
             arp.setByte(4 + 41, 1);
             arp.setByte(4 + 51, h ? 0x7F : 48);
             return arpReply(arp);
         },
         "the program's arpeggiator: arpeggiator block with 127 steps"},
        {"arpeggiator body of 0x7F septets",
         [this](bool h) { return arpReply(arpOfOnes(!h)); },
         "the program's arpeggiator: the velocity pattern ID is 65535, not 0-8191"},
        {"arpeggiator shift pattern ID",
         [this](bool h) {
             ByteBuffer arp = arpOfOnes(true);
             arp.setUInt16(4 + 44, h ? 8192 : 0);
             return arpReply(arp);
         },
         "the program's arpeggiator: the shift pattern ID is 8192, not 0-8191"},
        {"arpeggiator step count past a block's 48 in the classic mode",
         [this](bool h) {
             ByteBuffer arp = arpOfOnes(true);
             arp.setByte(4 + 41, 0);
             arp.setByte(4 + 51, h ? 49 : 1);
             return arpReply(arp);
         },
         "the program's arpeggiator: the step count is 49, not 0-48"},
        {"pads body of 0x7F septets",
         [this](bool h) { return padsReply(padsOfOnes(!h)); },
         "the program's pads: the pads program ID is 65535, not 0-8191"},
        {"pads program ID",
         [this](bool h) {
             ByteBuffer pads = padsOfOnes(true);
             pads.setUInt16(22, h ? 8192 : 0);
             return padsReply(pads);
         },
         "the pads program ID is 8192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshObjects();
        const std::string before = state();
        fifo->Receive(c.reply(true));
        EXPECT_EQ(state(), before) << "a refused reply changed the edit objects";
        ASSERT_TRUE(platform::noticeOpen());
        EXPECT_EQ(platform::noticeCount(), 1);
        EXPECT_EQ(platform::noticeText().rfind(FIFOClass::kRefusedText, 0), 0u) << platform::noticeText();
        EXPECT_NE(platform::noticeText().find(c.said), std::string::npos) << platform::noticeText();
        EXPECT_EQ(testsupport::modalBoxesShown(), 0);

        platform::closeNotice();
        fifo->Receive(c.reply(false));
        EXPECT_NE(state(), before) << "the same reply in range was not stored";
        EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    }
}

// A program part for a slot no channel has (16 to 31, 33 and above), or for a layer past the edit
// buffer's 33 layer objects, fails on the missing buffer or layer: refused and said, nothing
// stored; a common part of the wrong size there is told as a size mismatch, as on any channel.
// Layer object 32 exists and takes its part.
TEST_F(ReplyFieldChecks, AProgramPartForNoChannelOrNoLayerObjectIsRefusedAndSaid)
{
    const std::string layer = body(packed(layerWithIds(5)));
    struct Refused {
        const char* what;
        std::string reply;
        const char* said;
    };
    const Refused cases[] = {
        {"common part for slot 16", dump(2, 0, 16, 0, 0, 1, body(commonPart("Hostile", commonWithIds(2)))),
         "MIDI channel 16"},
        {"info part for slot 40",
         dump(2, 0, 40, 4, 0, 1, body(packed(transportPart(infoBlock(1, 1), infoBlock(1, 1).size())))),
         "MIDI channel 40"},
        {"layer summary for slot 17", dump(2, 0, 17, 3, 0, 1, std::string(1, char(1)) + body(packed(ByteBuffer(52)))),
         "MIDI channel 17"},
        {"layer 33", dump(2, 0, kChannel, 1, 33, 1, layer), "layer 33"},
        {"FM data of layer 40", dump(2, 0, kChannel, 9, 40, 1, body(packed(ByteBuffer(10)))), "FM layer 40"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        freshObjects();
        const std::string before = state();
        fifo->Receive(c.reply);
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(platform::noticeOpen());
        EXPECT_NE(platform::noticeText().find(c.said), std::string::npos) << platform::noticeText();
    }

    freshObjects();
    shownMessages().clear();
    fifo->SendAgain_OK = false;
    fifo->Receive(dump(2, 0, 16, 0, 0, 1, body(commonPart("Hostile", commonWithIds(2))).substr(1)));
    EXPECT_EQ(shownMessages().empty() ? std::string() : shownMessages().back(), "Expected size : 184 Received: 183");
    EXPECT_FALSE(platform::noticeOpen());

    freshObjects();
    fifo->Receive(dump(2, 0, kChannel, 1, 32, 1, layer));
    EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    EXPECT_EQ(program().LAY_X[32].MLbL.toString(), layerWithIds(5).toString());
}

// A CC-sequencer block of n steps, its bytes 0x11, `cut` bytes short of its length.
ByteBuffer ccsBlock(int steps, std::size_t cut = 0)
{
    ByteBuffer b(std::size_t(CCS_Class::blockSize(steps)) - cut);
    for (std::size_t i = 0; i < b.size(); ++i)
        b.setByte(i, 0x11);
    b.setByte(std::size_t(CCS_Class::kStepCountByte), steps);
    return b;
}

// An arpeggiator part: the header, then a block of `size` bytes in the given mode with n steps.
ByteBuffer arpPart(std::size_t size, int mode = 0, int steps = 0)
{
    ByteBuffer part(4 + size);
    for (std::size_t i = 4; i < part.size(); ++i)
        part.setByte(i, 0x21);
    if (size > 41)
        part.setByte(4 + 41, mode);
    if (size > 51)
        part.setByte(4 + 51, steps);
    for (std::size_t id : {10u, 44u})
        if (size > id + 1)
            part.setUInt16(4 + id, 100);
    return part;
}

struct LengthCase {
    const char* what;
    std::function<std::string()> refused;
    std::function<std::string()> taken; // the same part at its length
    const char* said;
};

// A block of a fixed length (the arpeggiator's by its mode and steps, the pads', a layer's FM
// data, a CC-sequencer block by its steps, a section of the global settings) cut short or run
// long: refused whole and said once, the buffers as they were; at its length it is taken.
TEST_F(ReplyFieldChecks, ABlockOfTheWrongLengthIsRefusedWholeAndSaid)
{
    const auto whole = [this] { return arpReply(arpPart(74)); };
    const LengthCase cases[] = {
        {"arpeggiator part of its header alone", [this] { return arpReply(ByteBuffer(4)); }, whole,
         "the program's arpeggiator: the block is 0 bytes, not the 74 its mode and step count take"},
        {"arpeggiator block of 46 bytes", [this] { return arpReply(arpPart(46)); }, whole,
         "the program's arpeggiator: the block is 46 bytes, not the 74"},
        {"arpeggiator block of 60 bytes", [this] { return arpReply(arpPart(60)); }, whole, "the block is 60 bytes, not the 74"},
        {"arpeggiator block one byte short", [this] { return arpReply(arpPart(73)); }, whole, "the block is 73 bytes, not the 74"},
        {"classic arpeggiator block one byte long", [this] { return arpReply(arpPart(75)); }, whole,
         "the block is 75 bytes, not the 74"},
        {"classic arpeggiator block with room for 8 steps", [this] { return arpReply(arpPart(106, 0, 8)); }, whole,
         "the block is 106 bytes, not the 74"},
        {"step block one byte long", [this] { return arpReply(arpPart(107, 1, 8)); },
         [this] { return arpReply(arpPart(106, 1, 8)); }, "the block is 107 bytes, not the 106 its mode and step count take"},
        {"pads part one byte short", [this] { return padsReply(padsOfOnes(true).mid(0, PadBlock::kMinSize - 1)); },
         [this] { return padsReply(padsOfOnes(true)); },
         "the program's pads: the part is 291 bytes, shorter than the 292 that hold every pad setting"},
        {"pads part of 22 bytes", [this] { return padsReply(allOnes(22)); }, [this] { return padsReply(padsOfOnes(true)); },
         "the part is 22 bytes, shorter than the 292"},
        {"FM part one byte short", [this] { return fmReply(allOnes(FM_Class::kFieldsEnd - 1)); },
         [this] { return fmReply(allOnes(FM_Class::kFieldsEnd)); },
         "the FM data of layer 2: the part is 1053 bytes, shorter than the 1054 that hold every FM setting"},
        {"CC-sequencer block one byte short",
         [this] { return ccsReply(transportPart(ccsBlock(8, 1), 0)); },
         [this] { return ccsReply(transportPart(ccsBlock(8), 0)); },
         "the program's CC sequencer: the part is 359 bytes, shorter than the 360 that hold the block its step count takes"},
        {"CC-sequencer block of 65 steps",
         [this] { return ccsReply(transportPart(ccsBlock(65), 0)); },
         [this] { return ccsReply(transportPart(ccsBlock(64), 0)); }, "the program's CC sequencer: the step count is 65, not 1-64"},
        {"zone's CC-sequencer block cut short",
         [this] {
             ByteBuffer p = ccsBlock(2);
             p.append(ccsBlock(4, 10));
             return zoneCcsReply(p);
         },
         [this] {
             ByteBuffer p = ccsBlock(2);
             p.append(ccsBlock(4));
             return zoneCcsReply(p);
         },
         "the CC sequencer of zone 2: the part of 542 bytes holds no whole block for zone 2"},
        {"global settings' edit section one byte short",
         [this] { return masterReply(2, allOnes(MasterClass::kEditLength - 1)); },
         [this] { return masterReply(2, allOnes(MasterClass::kEditLength)); },
         "the global settings' edit section: the part is 999 bytes, not the 1000 it holds"},
        {"global settings' MIDI section one byte long",
         [this] { return masterReply(0, allOnes(MasterClass::kMainLength + 1)); },
         [this] { return masterReply(0, allOnes(MasterClass::kMainLength)); },
         "the global settings' MIDI section: the part is 201 bytes, not the 200 it holds"},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        freshObjects();
        const std::string before = state();
        fifo->Receive(c.refused());
        EXPECT_EQ(state(), before) << "a refused block changed the edit objects";
        EXPECT_TRUE(platform::noticeOpen());
        EXPECT_EQ(platform::noticeCount(), 1);
        EXPECT_EQ(platform::noticeText().rfind(FIFOClass::kRefusedText, 0), 0u) << platform::noticeText();
        EXPECT_NE(platform::noticeText().find(c.said), std::string::npos) << platform::noticeText();

        platform::closeNotice();
        fifo->Receive(c.taken());
        EXPECT_NE(state(), before) << "the same block at its length was not stored";
        EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
    }
}

TEST_F(ReplyFieldChecks, AFloodOfRefusedRepliesMakesOneNoticeThatCounts)
{
    const std::string before = state();
    constexpr int kFlood = 200;
    for (int i = 0; i < kFlood; ++i) {
        ByteBuffer c = commonWithIds(2);
        c.setUInt16(84, unsigned(8192 + i));
        fifo->Receive(commonReply(c, i % 2 ? 0 : 16383));
    }
    EXPECT_EQ(state(), before);
    EXPECT_EQ(platform::noticeCount(), kFlood);
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w == platform::noticeWindow() && w->isVisible();
    EXPECT_EQ(windows, 1);
}

// The extra part holds no field the editor reads: whatever its bytes, it is kept whole, unsaid.
TEST_F(ReplyFieldChecks, AnExtraPartIsKeptWholeWhateverItsBytes)
{
    fifo->Receive(dump(2, 0, kChannel, 7, 0, 1, body(packed(allOnes(42)))));
    ASSERT_TRUE(program().DAT_EX.has_value());
    EXPECT_EQ(*program().DAT_EX, allOnes(42));
    EXPECT_FALSE(platform::noticeOpen()) << platform::noticeText();
}

TEST(ReplyFieldRows, EveryRowLiesInsideItsImageAndNamesItsField)
{
    struct Part {
        std::span<const ReplyFields::Field> rows;
        std::size_t size;
    };
    for (const Part& p : {Part{ReplyFields::programCommon(), MtnProgClass::kCommonSize},
                          Part{ReplyFields::layer(), LayerIntClass::kImageSize}, Part{ReplyFields::algorithm(), 24},
                          Part{ReplyFields::arpeggiator(), std::size_t(ArpBlock::stepBlockSize(0))},
                          Part{ReplyFields::pads(), PadBlock::kMinSize}})
        for (const ReplyFields::Field& f : p.rows) {
            SCOPED_TRACE(f.what);
            EXPECT_LT(std::max(f.high, f.low), p.size);
            EXPECT_LE(f.min, f.max);
            EXPECT_EQ(std::string(f.what).rfind("the ", 0), 0u);
        }
}

} // namespace
