// Whole programs in and out of the edit buffers: received as SysEx on a channel, edited, dumped
// again byte for byte; the dump sequences; the bank-file text; copies and the stored program
// image; and edits that survive saving and reading back.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/Model_Module.h"
#include "midi/SpoolClass.h"
#include "model/ModToVP_module.h"
#include "model/EditBufferTestImages.h"
#include "model/LayerMap.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Write_Module.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "support/ReceiveTestBench.h"

#include <gtest/gtest.h>

using namespace editbuftest;

namespace {

using Int = MtnProgClass::Int;

std::string header() { return MIDI_Module::SYSEX_HEADER(); }

// A dump message laid out field by field: header, type 2, ID high and low, slot, part, sub, mode.
std::string dumpMessage(Int id, Int slot, Int part, Int sub, Int mode, const std::string& data)
{
    std::string m = header();
    for (Int v : {Int(2), id / 128, id % 128, slot, part, sub, mode})
        m.push_back(char(v));
    return m + data;
}

std::string zeros(std::size_t n) { return std::string(n, '\0') + char(0xF7); }

// Counts the sections of a program dump (type 2, mode 3) that reach the instrument, which
// acknowledges each of them as it does the common part.
class CountSections : public testsupport::SimHandler {
public:
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() > 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 2 && uint8_t(m[11]) == 3)
            ++taken;
        return false; // the instrument's own handlers acknowledge it
    }
    int taken = 0;
};

class Transfer : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Program_Banks_Module::configLayerMap();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
    }
    void TearDown() override
    {
        for (auto& b : Program_Banks_Module::MtnEDIT)
            b.clear();
        ReceiveTestBench::TearDown();
    }
    MtnProgClass& channel(int ch) { return Program_Banks_Module::MtnEDIT[ch](); }

    // The instrument sends the parts of a program to the edit buffer of ch (replies carry mode 1).
    void receiveProgram(int ch, const std::string& name, const platform::ByteBuffer& common,
                        const std::vector<platform::ByteBuffer>& layers)
    {
        sim->send(dumpMessage(0, ch, 0, 0, 1, commonPart(name, common)));
        for (std::size_t n = 0; n < layers.size(); ++n)
            sim->send(dumpMessage(0, ch, 1, Int(n), 1, packed(layers[n])));
        sim->send(dumpMessage(0, ch, 4, 0, 1, withHeader(infoBlock({{1, 2, 3, "Tone"}}))));
        sim->send(dumpMessage(0, ch, 5, 0, 1, withHeader(tableBlock(2))));
        sim->transport().flush();
    }
};

// ---- Received, edited, dumped again ----------------------------------------------------------------


TEST_F(Transfer, ReceivedProgramEditedOnItsChannelDumpsExactlyTheEditedBytes)
{
    const auto common = commonImage(2);
    const std::vector<platform::ByteBuffer> layers = {layerImage(0), layerImage(1)};
    receiveProgram(5, "Strings", common, layers);
    receiveProgram(6, "Other", commonImage(1, 9), {layerImage(7)});
    MtnProgClass& p = channel(5);
    ASSERT_EQ(p.ProgramLayerNo, 2);
    ASSERT_EQ(p.LAY_X[1].MLbL, layers[1]);

    // Edits on channel 5: a layer level, a common value, an info entry left as it is.
    ASSERT_TRUE(p.Store_LayerParameter(1, 76, -6));
    ASSERT_TRUE(p.Store_CommonParameter(38, 7));

    auto editedLayer = layers[1];
    editedLayer.setByte(208, 250);
    auto editedCommon = common;
    editedCommon.setByte(38, 7);

    const std::vector<std::string> expected = {
        dumpMessage(0, 5, 4, 0, 3, withHeader(infoBlock({{1, 2, 3, "Tone"}}))),
        dumpMessage(0, 5, 5, 0, 3, withHeader(tableBlock(2))),
        dumpMessage(0, 5, 2, 0, 3, zeros(106)),
        dumpMessage(0, 5, 1, 0, 3, packed(layers[0])),
        dumpMessage(0, 5, 1, 1, 3, packed(editedLayer)),
        dumpMessage(0, 5, 1, 2, 3, zeros(364)),
        dumpMessage(0, 5, 0, 0, 1, commonPart("Strings", editedCommon)),
    };
    const auto messages = p.DumpMessages(0, 5);
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(platform::hexString(messages[i].message), platform::hexString(expected[i])) << "message " << i;

    // Written to stored program 300: the same data, ID 2 / 44 and slot 32.
    const auto written = p.DumpMessages(300, 5);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written[4].message, dumpMessage(300, 32, 1, 1, 3, packed(editedLayer)));
    EXPECT_EQ(written.back().message, dumpMessage(300, 32, 0, 0, 1, commonPart("Strings", editedCommon)));
    EXPECT_EQ(written[4].status, "0300 Strings Layer 2");

    // The other channels' buffers are their own.
    EXPECT_TRUE(channel(4).DAT_C.empty());
    EXPECT_EQ(channel(6).LAY_X[0].MLbL, layerImage(7));
    EXPECT_EQ(channel(6).DAT_C, commonImage(1, 9));
    EXPECT_EQ(channel(6).pName, "Other");
}

TEST_F(Transfer, OnlyTheShownProgramWritesTheSharedModulationRows)
{
    ModToVP_module::Mod_A_Box[0][0] = 99;
    auto layer = layerImage(0);
    layer.setByte(164, 5);
    receiveProgram(6, "Elsewhere", commonImage(1), {layer});
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][0], 99);
    EXPECT_EQ(channel(6).LAY_X[0].DAT_L[76], layer.int8(208)); // its own table is decoded
    receiveProgram(0, "Shown", commonImage(1), {layer});
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][0], 5);
}

TEST_F(Transfer, LayerOfTheWrongSizeFromTheInstrumentIsRefused)
{
    receiveProgram(2, "P", commonImage(1), {layerImage(0)});
    // A layer reply whose data unpacks to 317 bytes: the buffer keeps its layer.
    sim->send(dumpMessage(0, 2, 1, 0, 1, packed(pattern(317, 3)) + std::string(1, '\0')));
    sim->transport().flush();
    EXPECT_EQ(channel(2).LAY_X[0].MLbL, layerImage(0));
}

// ---- Dump sequences ------------------------------------------------------------------------------

std::vector<std::string> partsOf(const std::vector<MtnProgClass::DumpMessage>& messages)
{
    // "part/sub" of each message, "-" for placeholders.
    std::vector<std::string> out;
    for (const auto& m : messages) {
        const std::string head = header();
        const int part = uint8_t(m.message[head.size() + 4]);
        const int sub = uint8_t(m.message[head.size() + 5]);
        out.push_back((m.kind == -1 ? "-" : "") + std::to_string(part) + "/" + std::to_string(sub));
    }
    return out;
}

// A layer count the buffer's layers end within: every layer it counts, then no placeholder;
// beyond them the dump raises.
void expectEveryCountedLayerThenARaise()
{
    struct CountCase {
        int layers;
        std::size_t messages; // 0: raises
        const char* last;
    };
    for (const CountCase c : {CountCase{33, 36, "1/32"}, CountCase{34, 0, ""}}) {
        MtnProgClass many;
        many.Unpack_Common(commonPart("M", commonImage(c.layers)));
        if (c.messages == 0) {
            EXPECT_THROW(many.DumpMessages(0, 0), platform::OutOfBoundsException) << c.layers;
            continue;
        }
        const auto manyParts = partsOf(many.DumpMessages(0, 0));
        ASSERT_EQ(manyParts.size(), c.messages) << c.layers;
        EXPECT_EQ(manyParts[manyParts.size() - 2], c.last) << c.layers;
    }
}

// A program sent to a channel's edit buffer brings its own arpeggiator and pads, so the
// instrument's channel does not keep the ones the program before it left there; a stored
// program's dump, and blocks that are not whole, bring none.
TEST_F(Transfer, AnEditBufferDumpBringsItsArpeggiatorAndPadsBeforeTheCommonPart)
{
    using platform::ByteBuffer;
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(1)));
    p.Set_Layer(0, layerImage(0));
    auto arp = pattern(74, 3);
    arp.setByte(41, 0);
    p.DAT_ARP = arp;
    p.DAT_PAD = pattern(PadBlock::kMinSize, 4);
    p.DAT_I = infoBlock({{1, 2, 3, "abc"}});
    p.DAT_VPS = tableBlock(2);
    const auto messages = p.DumpMessages(0, 6);
    EXPECT_EQ(partsOf(messages), (std::vector<std::string>{"4/0", "5/0", "-2/0", "1/0", "-1/1", "6/1", "11/0", "0/0"}));
    const std::size_t h = header().size();
    auto dataOf = [&](const std::string& m) {
        EXPECT_EQ(uint8_t(m[h + 3]), 6);  // the channel's edit buffer
        EXPECT_EQ(uint8_t(m[h + 6]), 1);  // a dump the instrument acknowledges
        return MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(h + 7, m.size() - h - 8)));
    };
    ByteBuffer withLength = ByteBuffer::fromBytes({0, 0, 0, 74});
    withLength.append(arp);
    EXPECT_EQ(dataOf(messages[5].message), withLength);
    EXPECT_EQ(dataOf(messages[6].message), p.DAT_PAD);

    // The same program stored, then sent to an edit buffer from the store.
    ObjProgramClass stored;
    stored.DATA = p.Render_Obj();
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    stored.Spool_PRG(0, 6);
    std::vector<std::string> spooled;
    for (std::size_t i = 0; i < Write_Module::SendSpool->Count(); ++i)
        spooled.push_back(Write_Module::SendSpool->MessageOf(i));
    ASSERT_GE(spooled.size(), 3u);
    EXPECT_EQ(spooled[spooled.size() - 3], messages[5].message);
    EXPECT_EQ(spooled[spooled.size() - 2], messages[6].message);
    EXPECT_EQ(uint8_t(spooled.back()[h + 4]), 0); // the common part closes the dump
    // Written under an ID, neither block goes as a dump.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    stored.Spool_PRG(300, 0);
    for (std::size_t i = 0; i < Write_Module::SendSpool->Count(); ++i) {
        const int part = uint8_t(Write_Module::SendSpool->MessageOf(i)[h + 4]);
        EXPECT_TRUE(part != 6 && part != 11) << "part " << part;
    }
    Write_Module::SendSpool.reset();
    for (const auto& part : partsOf(p.DumpMessages(300, 6)))
        EXPECT_TRUE(part != "6/1" && part != "11/0") << part;

    // A block cut short (the short pad block of a program made elsewhere) is not sent.
    p.DAT_ARP = pattern(20, 3);
    p.DAT_PAD = pattern(22, 4);
    EXPECT_EQ(partsOf(p.DumpMessages(0, 6)), (std::vector<std::string>{"4/0", "5/0", "-2/0", "1/0", "-1/1", "0/0"}));
}

TEST_F(Transfer, DumpSequences)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(32)));
    for (int n = 0; n < 32; ++n)
        p.Set_Layer(n, layerImage(n));
    auto parts = partsOf(p.DumpMessages(0, 0));
    ASSERT_EQ(parts.size(), 35u); // table, empty organ, 32 layers, common
    EXPECT_EQ(parts[0], "5/0");
    EXPECT_EQ(parts[1], "-2/0");
    EXPECT_EQ(parts[33], "1/31");
    EXPECT_EQ(parts[34], "0/0");

    expectEveryCountedLayerThenARaise();

    MtnProgClass none;
    none.Unpack_Common(commonPart("N", commonImage(0)));
    EXPECT_EQ(partsOf(none.DumpMessages(0, 0)), (std::vector<std::string>{"5/0", "-2/0", "-1/0", "0/0"}));

    MtnProgClass organ;
    organ.Unpack_Common(commonPart("O", organCommonImage()));
    organ.DAT_C.setByte(35, 5);
    organ.SetCommonEXP();
    organ.Set_Layer(0, layerImage(0));
    organ.DAT_K = organSegment();
    organ.DAT_I = infoBlock({});
    const auto organMessages = organ.DumpMessages(0, 0);
    EXPECT_EQ(partsOf(organMessages), (std::vector<std::string>{"4/0", "5/0", "1/0", "-1/1", "2/0", "0/0"}));
    EXPECT_EQ(organMessages[2].status, "O Layer 1");
    EXPECT_EQ(organMessages[4].status, "O Zuv Segment");

    MtnProgClass three;
    three.Unpack_Common(commonPart("T", commonImage(3)));
    for (int n = 0; n < 3; ++n)
        three.Set_Layer(n, layerImage(n));
    const auto onFour = three.DumpMessages(0, 4);
    for (const auto& m : onFour)
        EXPECT_EQ(uint8_t(m.message[header().size() + 3]), 4);
    EXPECT_EQ(partsOf(onFour)[5], "-1/3");
    EXPECT_EQ(onFour[2].status, "T Layer 1");
    EXPECT_EQ(onFour.back().status, "Common");

    // A stored write leaves out an empty table; an edit-buffer dump always has it.
    const auto stored = three.DumpMessages(300, 4);
    EXPECT_EQ(partsOf(stored)[0], "-2/0");
    EXPECT_EQ(uint8_t(stored[0].message[header().size() + 1]), 2);
    EXPECT_EQ(uint8_t(stored[0].message[header().size() + 2]), 44);
    EXPECT_EQ(stored[0].message, dumpMessage(300, 32, 2, 0, 3, zeros(106)));
    EXPECT_EQ(stored[0].status, "");
    EXPECT_EQ(stored[1].status, "0300 T Layer 1");
    EXPECT_EQ(stored.back().status, "0300 T Common ");

    // A stored write names every part with the ID first; its placeholders have no text.
    organ.DAT_VPS = tableBlock(1);
    std::vector<std::string> texts;
    for (const auto& m : organ.DumpMessages(17, 0))
        texts.push_back(m.status);
    EXPECT_EQ(texts, (std::vector<std::string>{"0017 Info Page ", "0017 Virrual Par Table ", "0017 O Layer 1", "",
                                               "0017  Zuv Seg", "0017 O Common "}));
}

TEST_F(Transfer, ALayerWithoutDataStillGoesOutWhole)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(2)));
    p.Set_Layer(0, layerImage(0));
    const auto messages = p.DumpMessages(0, 0);
    const std::string& second = messages[3].message;
    EXPECT_EQ(second, dumpMessage(0, 0, 1, 1, 3, zeros(364)));
    EXPECT_TRUE(MIDI_Module::isWellFormedSysex(second));
}

TEST_F(Transfer, SpoolQueuesTheProgramWithKinds)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(2)));
    p.Set_Layer(0, layerImage(0));
    p.Set_Layer(1, layerImage(1));
    p.DAT_I = infoBlock({});
    Write_Module::SendSpool.reset();
    EXPECT_THROW(p.Spool(0, 0), platform::NilObjectException);

    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    p.Spool(0, 0);
    ASSERT_EQ(Write_Module::SendSpool->Count(), 7u);
    const auto messages = p.DumpMessages(0, 0);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(Write_Module::SendSpool->MessageOf(i), messages[i].message);
        EXPECT_EQ(Write_Module::SendSpool->DescriptionOf(i), messages[i].status);
        EXPECT_EQ(Write_Module::SendSpool->KindOf(i), messages[i].kind);
    }
    EXPECT_EQ(Write_Module::SendSpool->KindOf(2), -1);
    EXPECT_EQ(Write_Module::SendSpool->KindOf(3), 1);
    EXPECT_EQ(Write_Module::SendSpool->KindOf(6), 0);
    Write_Module::SendSpool.reset();
}

// Queuing a program gives the event loop a turn after every layer it packs.
TEST_F(Transfer, SpoolGivesTheEventLoopATurnAfterEachLayer)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(3)));
    for (int n = 0; n < 3; ++n)
        p.Set_Layer(n, layerImage(n));
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    p.Spool(0, 0);
    platform::setYieldEnabled(false);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 7u); // table, empty organ, 3 layers, empty layer, common
    EXPECT_GE(turns.count(), 3) << "a turn after each of the three layers";
    Write_Module::SendSpool.reset();
}

TEST_F(Transfer, SendSendsTheWholeProgramOnePerAcknowledgement)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(2)));
    p.Set_Layer(0, layerImage(0));
    p.Set_Layer(1, layerImage(1));
    p.DAT_I = infoBlock({});
    const auto messages = p.DumpMessages(0, 0);
    // Send puts the program on a fresh spool and sends it, one message per acknowledgement.
    auto count = std::make_unique<CountSections>();
    CountSections* sections = count.get();
    sim->addHandlerFirst(std::move(count));
    sim->transport().clearSent();
    p.Send(0, 0, true);
    std::vector<std::string> sentDumps;
    for (const auto& m : sim->transport().sent())
        if (m.size() > 13)
            sentDumps.push_back(m);
    ASSERT_EQ(sentDumps.size(), messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
        EXPECT_EQ(sentDumps[i], messages[i].message) << "message " << i;
    EXPECT_EQ(sections->taken, 6);
    Write_Module::SendSpool.reset();
}

// ---- Bank-file text ------------------------------------------------------------------------------

TEST_F(Transfer, BankTextSections)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(13)));
    for (int n = 0; n < 13; ++n)
        p.Set_Layer(n, layerImage(n));
    const std::string text = p.Format_PRG(0);
    EXPECT_EQ(text.substr(0, 14), "Prog*Dat*>0000");
    EXPECT_EQ(text.substr(text.size() - 14), "<Prog*Dat*0000");
    EXPECT_NE(text.find("Layer*Dat>012" + p.PackLayer(12) + "<Layer*Dat012"), std::string::npos);
    EXPECT_EQ(text.find("Zuv**Data>"), std::string::npos);
    EXPECT_NE(text.find("<InfoPages" + std::string(5, '\0') + char(0xF7) + "InfoPages>"), std::string::npos);
    const std::string seventeen = p.Format_PRG(17);
    EXPECT_EQ(seventeen.substr(0, 14), "Prog*Dat*>0017");
    EXPECT_EQ(seventeen.substr(seventeen.size() - 14), "<Prog*Dat*0017");

    expectEveryCountedLayerThenARaise();

    MtnProgClass none;
    none.Unpack_Common(commonPart("N", commonImage(0)));
    none.DAT_K = organSegment();
    const std::string noLayers = none.Format_PRG(0);
    const std::string organSection = "Zuv**Data>000" + none.PackZuv() + "<Zuv**Data000";
    EXPECT_NE(noLayers.find("<Prog*Comm" + organSection + "<InfoPages"), std::string::npos);
}

TEST_F(Transfer, BankTextReadsBackTheWholeProgram)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("Choir", commonImage(3)));
    for (int n = 0; n < 3; ++n)
        p.Set_Layer(n, layerImage(n));
    p.DAT_K = organSegment();
    p.DAT_I = infoBlock({{1, 2, 3, "abc"}});
    p.DAT_VPS = tableBlock(3);
    MtnProgClass q;
    q.U_Format_PRG_no("junk" + p.Format_PRG(42) + "junk", 42);
    EXPECT_EQ(q.pName, "Choir");
    EXPECT_EQ(q.DAT_C, p.DAT_C);
    EXPECT_EQ(q.DAT_K, p.DAT_K);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(q.LAY_X[n].MLbL, p.LAY_X[n].MLbL);
    EXPECT_EQ(q.DAT_I, p.DAT_I);
    EXPECT_EQ(q.DAT_VPS, p.DAT_VPS);
    EXPECT_EQ(q.ID_Alg[2], p.ID_Alg[2]);
}

TEST_F(Transfer, BankTextThatIsNotAWholeProgramChangesNothing)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("Keep", commonImage(1)));
    p.Set_Layer(0, layerImage(0));
    const std::string before = p.Format_PRG(0);

    p.U_Format_PRG("Layer*Dat>000" + packed(layerImage(5)) + "<Layer*Dat000");  // no common section
    EXPECT_THROW(p.U_Format_PRG("Prog*Comm>" + commonPart("New", commonImage(1))),  // no closing tag
                 platform::FormatException);
    // A layer section of 300 bytes is refused whole.
    const std::string bad = "Prog*Comm>" + commonPart("New", commonImage(1)) + "<Prog*Comm" + "Layer*Dat>000" +
                            packed(pattern(300, 1)) + "<Layer*Dat000";
    EXPECT_THROW(p.U_Format_PRG(bad), platform::FormatException);
    EXPECT_EQ(p.Format_PRG(0), before);
}

TEST_F(Transfer, LayerSectionsOutOfOrderAreFoundSoNoLayerOfTheProgramBeforeIsMixedIn)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("P", commonImage(2)));
    p.Set_Layer(0, layerImage(0));
    p.Set_Layer(1, layerImage(1));
    const std::string text = "Prog*Comm>" + p.PackCommon() + "<Prog*Comm" + "Layer*Dat>001" + p.PackLayer(1) +
                             "<Layer*Dat001" + "Layer*Dat>000" + p.PackLayer(0) + "<Layer*Dat000";
    MtnProgClass q;
    q.U_Format_PRG(text);
    EXPECT_EQ(q.LAY_X[0].MLbL, layerImage(0));
    EXPECT_EQ(q.LAY_X[1].MLbL, layerImage(1));

    // A layer without a section keeps the image it had.
    MtnProgClass r;
    r.Set_Layer(0, layerImage(5));
    r.U_Format_PRG("Prog*Comm>" + p.PackCommon() + "<Prog*Comm" + "Layer*Dat>001" + p.PackLayer(1) + "<Layer*Dat001");
    EXPECT_EQ(r.LAY_X[0].MLbL, layerImage(5));
    EXPECT_EQ(r.LAY_X[1].MLbL, layerImage(1));
}

// ---- Copies and the stored program image --------------------------------------------------------

TEST_F(Transfer, CopyOfAnotherBufferIsIndependent)
{
    MtnProgClass source;
    source.Unpack_Common(commonPart("Src", commonImage(2)));
    source.Set_Layer(0, layerImage(0));
    source.Set_Layer(1, layerImage(1));
    source.DAT_ARP = pattern(74, 1);
    source.DAT_PAD = pattern(22, 2);
    MtnProgClass copy;
    copy.LAY_X[5].SETLayer(5, layerImage(9));
    copy.CopyFrom_MtnProgClass(source);
    EXPECT_EQ(copy.DAT_ARP, source.DAT_ARP);
    EXPECT_EQ(copy.DAT_PAD, source.DAT_PAD);
    EXPECT_EQ(copy.LAY_X[1].MLbL, layerImage(1));
    EXPECT_EQ(copy.LAY_X[5].MLbL, layerImage(9)); // beyond the count: untouched
    copy.DAT_C.setByte(38, 1);
    copy.Store_LayerParameter(0, 76, 3);
    EXPECT_EQ(source.DAT_C, commonImage(2));
    EXPECT_EQ(source.LAY_X[0].MLbL, layerImage(0));

    // A source that cannot be copied whole leaves the copy as it was.
    MtnProgClass broken;
    broken.Unpack_Common(commonPart("Bad", commonImage(2)));
    broken.LAY_X[1].MLbL = pattern(10, 1);
    const std::string before = copy.Format_PRG(0);
    EXPECT_THROW(copy.CopyFrom_MtnProgClass(broken), platform::FormatException);
    EXPECT_EQ(copy.Format_PRG(0), before);
}

// Every layer the common part counts is copied and rendered: a count of 33 takes the buffer's
// last layer object; a larger one fails out of bounds, the copy before anything changes.
TEST_F(Transfer, CopiesAndTheStoredImageTakeEveryLayerTheCountNames)
{
    MtnProgClass source;
    source.Unpack_Common(commonPart("Many", commonImage(33)));
    for (int n = 0; n < 33; ++n)
        source.Set_Layer(n, layerImage(n));
    const platform::ByteBuffer image = source.Render_Obj();
    ASSERT_GE(image.size(), 249u + 318 * 33);
    EXPECT_EQ(image.mid(249 + 318 * 32, 318), layerImage(32));

    MtnProgClass copy;
    copy.CopyFrom_MtnProgClass(source);
    EXPECT_EQ(copy.LAY_X[32].MLbL, layerImage(32));

    MtnProgClass tooMany;
    tooMany.Unpack_Common(commonPart("More", commonImage(34)));
    EXPECT_THROW(tooMany.Render_Obj(), platform::OutOfBoundsException);
    const std::string before = copy.Format_PRG(0);
    EXPECT_THROW(copy.CopyFrom_MtnProgClass(tooMany), platform::OutOfBoundsException);
    EXPECT_EQ(copy.Format_PRG(0), before);
}

TEST_F(Transfer, StoredProgramImageLayout)
{
    MtnProgClass full;
    full.Unpack_Common(commonPart("Full", commonImage(32)));
    full.DAT_K = organSegment();
    for (int n = 0; n < 32; ++n)
        full.Set_Layer(n, layerImage(n));
    full.DAT_I = infoBlock({{1, 2, 3, "x"}});
    const platform::ByteBuffer image = full.Render_Obj();
    EXPECT_EQ(image.stringValue(0, 4), "Full");
    EXPECT_EQ(image.byte(4), 0);
    EXPECT_EQ(image.stringValue(20, 3), "Mtn");
    EXPECT_EQ(image.byte(23), 4);
    EXPECT_EQ(image.byte(24), 5);
    EXPECT_EQ(image.mid(25, 133), full.DAT_C);
    EXPECT_EQ(image.byte(60), 32);
    EXPECT_EQ(image.mid(158, 91), organSegment().mid(1, 91));
    EXPECT_EQ(image.mid(249 + 318 * 31, 318), layerImage(31));
    EXPECT_EQ(image.mid(10425, full.DAT_I.size()), full.DAT_I);

    MtnProgClass thirtyOne;
    thirtyOne.Unpack_Common(commonPart("31", commonImage(31)));
    thirtyOne.DAT_K = organSegment();
    for (int n = 0; n < 31; ++n)
        thirtyOne.Set_Layer(n, layerImage(n));
    thirtyOne.DAT_I = infoBlock({});
    const auto image31 = thirtyOne.Render_Obj();
    EXPECT_EQ(image31.byte(10107), 0);
    EXPECT_EQ(image31.mid(10108, 4), infoBlock({}));

    // No organ segment and a layer without data still keep every part at its offset.
    MtnProgClass sparse;
    sparse.Unpack_Common(commonPart("S", commonImage(2)));
    sparse.Set_Layer(1, layerImage(1));
    const auto imageSparse = sparse.Render_Obj();
    EXPECT_EQ(imageSparse.size(), 249u + 2 * 318 + 1);
    EXPECT_EQ(imageSparse.mid(249, 318), platform::ByteBuffer(318));
    EXPECT_EQ(imageSparse.mid(249 + 318, 318), layerImage(1));

    MtnProgClass zero;
    zero.Unpack_Common(commonPart("Z", commonImage(0)));
    zero.DAT_K = organSegment();
    EXPECT_EQ(zero.Render_Obj().size(), 250u);
    EXPECT_EQ(zero.Render_Obj().byte(249), 0);
}

TEST_F(Transfer, RenderedImageReadsBackThroughTheStoredProgram)
{
    MtnProgClass p;
    p.Unpack_Common(commonPart("Render Me", commonImage(3)));
    auto organ = organSegment();
    organ.setByte(0, p.DAT_C.byte(132)); // the byte both parts share
    p.DAT_K = organ;
    for (int n = 0; n < 3; ++n)
        p.Set_Layer(n, layerImage(n));
    p.DAT_I = infoBlock({{1, 2, 3, "abc"}, {4, 5, 6, ""}});
    p.DAT_VPS = tableBlock(2);
    auto arp = pattern(74, 3);
    arp.setByte(41, 0);
    p.DAT_ARP = arp;
    p.DAT_PAD = pattern(22, 4);

    ObjProgramClass stored;
    stored.DATA = p.Render_Obj();
    MtnProgClass q;
    q.LAY_X[3].SETLayer(3, layerImage(9));
    q.CopyFrom_Obj(stored);
    EXPECT_EQ(q.pName, "Render Me");
    EXPECT_EQ(q.DAT_C, p.DAT_C);
    EXPECT_EQ(q.DAT_K, p.DAT_K);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(q.LAY_X[n].MLbL, p.LAY_X[n].MLbL) << "layer " << n;
    EXPECT_EQ(q.LAY_X[3].MLbL, layerImage(9)); // beyond the count: untouched
    EXPECT_EQ(q.DAT_I, p.DAT_I);
    EXPECT_EQ(q.DAT_VPS, p.DAT_VPS);
    EXPECT_EQ(q.DAT_ARP, p.DAT_ARP);
    EXPECT_EQ(q.DAT_PAD, p.DAT_PAD);
}

// ---- An edit survives saving and reading back -----------------------------------------------------

TEST_F(Transfer, EditedLayerSurvivesSaveAndReload)
{
    receiveProgram(3, "Bass", commonImage(2), {layerImage(0), layerImage(1)});
    MtnProgClass& p = channel(3);
    Declaration_Module::CUR_LAYER = 1;
    p.Store_LayerParameter(1, 76, -6);   // Level
    p.Store_LayerParameter(1, 22, 2);    // Sustain pedal "On2"
    p.Store_LayerParameter(1, 300, 4097); // Alg ID#
    EXPECT_EQ(p.ID_Alg[1], 4097);
    p.Store_CommonParameter(55, -12);     // Out Gain

    // Saved as bank-file text and read into a fresh buffer.
    MtnProgClass reloaded;
    reloaded.U_Format_PRG(p.Format_PRG(0));
    EXPECT_EQ(reloaded.LAY_X[1].lprm_076_Level(), -6);
    EXPECT_EQ(reloaded.LAY_X[1].DAT_L[76], -6); // the current layer is decoded
    EXPECT_EQ(reloaded.LAY_X[1].PED_VALUE[22], 2);
    EXPECT_EQ(reloaded.ID_Alg[1], 4097);
    EXPECT_EQ(reloaded.CMN_E[55], -12);

    // Rendered as the stored program image and read back from the stored program.
    const auto image = p.Render_Obj();
    EXPECT_EQ(image.byte(249 + 318 + 208), 250);
    ObjProgramClass stored;
    stored.DATA = image;
    MtnProgClass fromStore;
    fromStore.CopyFrom_Obj(stored);
    EXPECT_EQ(fromStore.LAY_X[1].lprm_076_Level(), -6);
    EXPECT_EQ(fromStore.LAY_X[1].DAT_L[76], -6);

    // Copied to another channel's buffer and dumped from there.
    channel(8).CopyFrom_MtnProgClass(p);
    EXPECT_EQ(channel(8).LAY_X[1].lprm_076_Level(), -6);
    const auto messages = channel(8).DumpMessages(0, 8);
    auto edited = layerImage(1);
    edited.setByte(208, 250);
    edited.setByte(6, edited.byte(6) & ~0x02);
    edited.setByte(6, edited.byte(6) | 0x40);
    edited.setByte(17, edited.byte(17) & ~0x04);
    edited.setByte(158, 16);
    edited.setByte(160, 1);
    EXPECT_EQ(messages[4].message, dumpMessage(0, 8, 1, 1, 3, packed(edited)));
}

} // namespace
