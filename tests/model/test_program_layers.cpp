// Layer insertion and deletion in a stored program (the 31/32-layer boundary included), the
// conversion between a stored program and an edit buffer, and the properties texts.
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/FM_Class.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

#include "ProgramTestImages.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using namespace programtest;

namespace {

class ProgramLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(ch)].create();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::PrgCOMM_Win = false;
    }
    void TearDown() override
    {
        for (auto& edit : Program_Banks_Module::MtnEDIT)
            edit.clear();
        StoredProgramViews::install(nullptr);
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

ByteBuffer tailOf(const ObjProgramClass& p)
{
    const std::size_t o = static_cast<std::size_t>(p.OF_Info());
    return p.DATA.mid(o, p.DATA.size() - o);
}

} // namespace

TEST_F(ProgramLayers, InsertCopiesLayerZeroAndMovesTheTail)
{
    ObjProgramClass p = makeProgram(3);
    const ByteBuffer tail = tailOf(p);
    const ByteBuffer layers = p.DATA.mid(249, 3 * 318);
    p.Layer_Insert(0);
    EXPECT_EQ(p.FUN_Layer_Count(), 4);
    EXPECT_EQ(p.DATA.mid(249, 318), layers.mid(0, 318));
    EXPECT_EQ(p.DATA.mid(249 + 318, 3 * 318), layers);
    EXPECT_EQ(tailOf(p), tail);

    ObjProgramClass one = makeProgram(1);
    const std::size_t size = one.DATA.size();
    one.Layer_Insert(5);
    EXPECT_EQ(one.FUN_Layer_Count(), 2);
    EXPECT_EQ(one.DATA.size(), size + 318);
    EXPECT_EQ(one.GET_Layer(1), one.GET_Layer(0));
    EXPECT_TRUE(one.Complete());
}

TEST_F(ProgramLayers, InsertedCopyCarriesTheKeyMapName)
{
    std::string keyMap = "Strings";
    keyMap.resize(20, '\0');
    store().KeyMap[12].CopyFrom(ByteBuffer::fromString(keyMap));
    ObjProgramClass p = makeProgram(1);
    p.ReName_Layer(0, ByteBuffer::fromString("LayerNameHere0123456"));
    p.DATA.setByte(249 + 142, 0);
    p.DATA.setByte(249 + 143, 12);
    p.Layer_Insert(1);
    EXPECT_EQ(p.DATA.stringValue(249 + 318 + 290, 20), keyMap);
    EXPECT_EQ(p.DATA.stringValue(249 + 290, 20), "LayerNameHere0123456");
}

TEST_F(ProgramLayers, DeleteRemovesTheBlockAndClampsThePosition)
{
    ObjProgramClass p = makeProgram(3);
    const ByteBuffer layers = p.DATA.mid(249, 3 * 318);
    const ByteBuffer tail = tailOf(p);
    p.Layer_Delete(10);
    EXPECT_EQ(p.FUN_Layer_Count(), 2);
    EXPECT_EQ(p.DATA.mid(249, 2 * 318), layers.mid(0, 2 * 318));
    EXPECT_EQ(tailOf(p), tail);
    p.Layer_Delete(0);
    EXPECT_EQ(p.FUN_Layer_Count(), 1);
    EXPECT_EQ(p.DATA.mid(249, 318), layers.mid(318, 318));
    const ByteBuffer before = p.DATA;
    p.Layer_Delete(0);
    EXPECT_EQ(p.DATA, before);
    EXPECT_TRUE(p.Complete());
}

TEST_F(ProgramLayers, TheThirtySecondLayerHasNoSpacerInEitherDirection)
{
    ObjProgramClass p = makeProgram(31);
    const ByteBuffer tail = tailOf(p);
    const std::size_t size = p.DATA.size();
    p.Layer_Insert(31);
    EXPECT_EQ(p.FUN_Layer_Count(), 32);
    EXPECT_EQ(p.OF_Info(), 10425);
    EXPECT_EQ(p.DATA.size(), size + 318 - 1);
    EXPECT_EQ(tailOf(p), tail);
    EXPECT_EQ(p.VP_Version_IP(), 258);
    EXPECT_EQ(p.GET_PAD().size(), 22u);
    EXPECT_TRUE(p.Complete());

    const ByteBuffer full = p.DATA;
    p.Layer_Insert(3);
    EXPECT_EQ(p.DATA, full); // no 33rd layer

    p.Layer_Delete(5);
    EXPECT_EQ(p.FUN_Layer_Count(), 31);
    EXPECT_EQ(p.OF_Info(), 249 + 31 * 318 + 1);
    EXPECT_EQ(p.DATA.size(), size);
    EXPECT_EQ(tailOf(p), tail);
    EXPECT_TRUE(p.Complete());

    // Built to 32 layers by the class's own writers, through the chunk and back.
    ObjProgramClass q;
    q.U_Format_PRG(ByteBuffer::fromString(sectionedChunk(makeProgram(32))));
    EXPECT_TRUE(q.Complete());
    EXPECT_EQ(q.OF_Info(), 10425);
}

TEST_F(ProgramLayers, EmptyProgramsAndProgramsWithoutLayersStayAsTheyAre)
{
    ObjProgramClass empty;
    empty.Layer_Insert(0);
    empty.Layer_Delete(0);
    EXPECT_FALSE(empty.OK());
    ObjProgramClass none = makeProgram(1);
    none.DATA.setByte(60, 0);
    const ByteBuffer before = none.DATA;
    none.Layer_Insert(0);
    EXPECT_EQ(none.DATA, before);
}

TEST_F(ProgramLayers, ConvertStoresTheEditBufferWhole)
{
    for (bool organ : {false, true}) {
        const ObjProgramClass p = makeProgram(3, organ, 40);
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
        edit.CopyFrom_Obj(p);
        ObjProgramClass stored;
        stored.Convert(edit);
        EXPECT_EQ(stored.DATA, p.DATA) << organ;
    }
    // An edit buffer that never received its tail still gives a whole program.
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[1]();
    edit.CopyFrom_Obj(makeProgram(2, false, 41));
    edit.DAT_I = ByteBuffer();
    edit.DAT_VPS = ByteBuffer();
    edit.DAT_ARP = ByteBuffer();
    edit.DAT_PAD = ByteBuffer();
    ObjProgramClass stored;
    stored.Convert(edit);
    EXPECT_TRUE(stored.Complete());
    EXPECT_EQ(stored.FUN_Layer_Count(), 2);
    EXPECT_EQ(stored.VP_Version_IP(), 258);

    // An info page received with bytes after its last entry is stored with its entries only, so
    // the sections behind it stay where they are found; with or without the rest of the tail.
    const ByteBuffer padded = ByteBuffer::fromBytes({0, 1, 0, 1, 0, 0, 0, 9, 0, 64, 0, 5, 'L', 'e', 'v', 'e', 'l', 0, 0, 0});
    for (bool tail : {true, false}) {
        MtnProgClass& e = Program_Banks_Module::MtnEDIT[3]();
        e.CopyFrom_Obj(makeProgram(2, false, 42));
        const ByteBuffer table = e.DAT_VPS;
        e.DAT_I = padded;
        if (!tail)
            e.DAT_ARP = ByteBuffer();
        ObjProgramClass s;
        s.Convert(e);
        EXPECT_TRUE(s.Complete()) << tail;
        EXPECT_EQ(s.GET_Info(), padded.mid(0, 17)) << tail;
        EXPECT_EQ(s.GET_VPS(), table) << tail;
        EXPECT_EQ(e.DAT_I, padded) << "the edit buffer keeps the block it received";
    }

    ObjProgramClass kept = makeProgram(1);
    const ByteBuffer before = kept.DATA;
    MtnProgClass& blank = Program_Banks_Module::MtnEDIT[2]();
    EXPECT_THROW(kept.Convert(blank), platform::FormatException);
    EXPECT_EQ(kept.DATA, before);
}

TEST_F(ProgramLayers, ConvertKeepsTheReceivedPadsWhateverElseIsMissing)
{
    // The pads as the instrument sends them, with an edit made on the pads page.
    ByteBuffer received(PadBlock::kMinSize + 6);
    for (std::size_t i = 0; i < received.size(); ++i)
        received.setByte(i, static_cast<int>((i * 7 + 3) % 100));
    ASSERT_TRUE(PadBlock::write(received, PadBlock::kPadKey, 3, 2, 60));
    ASSERT_TRUE(PadBlock::write(received, PadBlock::kProgram, 0, 0, 300));
    struct Case {
        const char* missing;
        bool info, table, arp;
    };
    for (const Case c : {Case{"nothing", true, true, true}, Case{"the arpeggiator", true, true, false},
                         Case{"the info page and table", false, false, true}}) {
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[4]();
        const ObjProgramClass p = makeProgram(2, false, 43);
        edit.CopyFrom_Obj(p);
        edit.DAT_PAD = received;
        if (!c.info)
            edit.DAT_I = ByteBuffer();
        if (!c.table)
            edit.DAT_VPS = ByteBuffer();
        if (!c.arp)
            edit.DAT_ARP = ByteBuffer();
        ObjProgramClass stored;
        stored.Convert(edit);
        EXPECT_TRUE(stored.Complete()) << c.missing;
        EXPECT_EQ(stored.WholePads(), received) << c.missing;
        EXPECT_EQ(stored.GET_PAD(), received.mid(0, ObjProgramClass::kPadSize)) << c.missing;
        EXPECT_EQ(stored.GET_ARP(), c.arp ? p.GET_ARP() : ByteBuffer(ObjProgramClass::kArpSize)) << c.missing;
        EXPECT_EQ(stored.GET_VPS(), c.table ? p.GET_VPS() : ByteBuffer::fromBytes({0, 3, 0, 0})) << c.missing;

        // Brought back into a channel, the program plays with the pads it was saved with.
        stored.Bring_Program_Obj(5, 0);
        const MtnProgClass& back = Program_Banks_Module::MtnEDIT[5]();
        EXPECT_EQ(back.DAT_PAD, received) << c.missing;
        EXPECT_EQ(PadBlock::read(back.DAT_PAD, PadBlock::kPadKey, 3, 2), 60) << c.missing;
        EXPECT_EQ(PadBlock::read(back.DAT_PAD, PadBlock::kProgram, 0, 0), 300) << c.missing;
    }
}

namespace {

struct RecordingViews : StoredProgramViews {
    std::vector<std::string> calls;
    std::vector<std::string> lastRouting;
    void findProgramInSetups(Int id, std::vector<std::string>& lines) override
    {
        calls.push_back("find " + std::to_string(id));
        lines.push_back("0003  Split:  Zone 2");
    }
    void showProgramProperties(Int id, const ObjProgramClass::PropertyTexts& t) override
    {
        calls.push_back("show " + std::to_string(id));
        lastRouting = t.routing;
    }
    void infoModelLoad(Int channel, const platform::ByteBuffer&, const platform::ByteBuffer&) override
    {
        calls.push_back("info " + std::to_string(channel));
    }
    void layerStrip(Int last) override { calls.push_back("strip " + std::to_string(last)); }
};

} // namespace

TEST_F(ProgramLayers, BringProgramFillsTheEditBufferAndTheCurrentChannelsStrip)
{
    RecordingViews views;
    StoredProgramViews::install(&views);
    const ObjProgramClass p = makeProgram(3, false, 50);
    Declaration_Module::CUR_CHANNEL = 4;
    ObjProgramClass(p).Bring_Program_Obj(2, 0);
    MtnProgClass& other = Program_Banks_Module::MtnEDIT[2]();
    EXPECT_EQ(other.DAT_C, p.GET_Common());
    EXPECT_EQ(other.DAT_I, p.GET_Info());
    EXPECT_EQ(other.DAT_VPS, p.GET_VPS());
    EXPECT_EQ(testing::PrintToString(views.calls), testing::PrintToString(std::vector<std::string>{"info 2"}));

    Declaration_Module::PrgCOMM_Win = true;
    ObjProgramClass(p).Bring_Program_Obj(4, 0);
    EXPECT_EQ(views.calls.back(), "strip 2");
    // Name, common part and layers; the organ segment goes to the edit buffer only for organ
    // programs.
    const ByteBuffer rendered = Program_Banks_Module::MtnEDIT[4]().Render_Obj();
    EXPECT_EQ(rendered.mid(0, 158), p.DATA.mid(0, 158));
    EXPECT_EQ(rendered.mid(249, 3 * 318), p.DATA.mid(249, 3 * 318));

    ObjProgramClass().Bring_Program_Obj(4, 0);
    EXPECT_EQ(views.calls.back(), "strip 2");
}

// A program picked after another: the buffer holds the picked program's arpeggiator and the pads
// its image holds whole (the pads part as the instrument sends it), never the previous program's;
// an image whose pad block is the short one holds no pads the page reads, so the buffer holds
// none, as a new buffer does.
TEST_F(ProgramLayers, APickedProgramBringsItsOwnArpeggiatorAndPads)
{
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[2]();
    // The channel held another program's blocks, as the instrument sent them.
    edit.DAT_ARP = ByteBuffer(ObjProgramClass::kArpSize);
    edit.DAT_ARP.setByte(8, 3);
    edit.DAT_PAD = ByteBuffer(PadBlock::kMinSize);
    edit.DAT_PAD.setByte(19, 2);

    Options step;
    step.layers = 2;
    step.seed = 7;
    step.stepSequencer = true;
    ObjProgramClass withPads = makeProgram(step);
    ByteBuffer pads(PadBlock::kMinSize);
    for (std::size_t i = 0; i < pads.size(); ++i)
        pads.setByte(i, static_cast<uint8_t>(i % 100));
    withPads.DATA = withPads.DATA.mid(0, static_cast<std::size_t>(withPads.OF_PAD()));
    withPads.DATA.append(pads);
    ASSERT_TRUE(withPads.Complete());
    withPads.Bring_Program_Obj(2, 0);
    EXPECT_EQ(edit.DAT_ARP, withPads.GET_ARP());
    EXPECT_EQ(edit.DAT_ARP.size(), ObjProgramClass::kArpSize + 16);
    EXPECT_EQ(edit.DAT_PAD, pads);
    // Rendered again (a save, a write), the buffer ends in the picked program's own blocks.
    const ByteBuffer rendered = edit.Render_Obj();
    const std::size_t tail = withPads.DATA.size() - static_cast<std::size_t>(withPads.OF_ARP());
    ASSERT_GE(rendered.size(), tail);
    EXPECT_EQ(rendered.mid(rendered.size() - tail, tail), withPads.DATA.mid(withPads.DATA.size() - tail, tail));
    EXPECT_FALSE(edit.UnsavedEdits);

    const ObjProgramClass shortPads = makeProgram(1, false, 9);
    ASSERT_EQ(shortPads.DATA.size() - static_cast<std::size_t>(shortPads.OF_PAD()), ObjProgramClass::kPadSize);
    ObjProgramClass(shortPads).Bring_Program_Obj(2, 0);
    EXPECT_EQ(edit.DAT_ARP, shortPads.GET_ARP());
    EXPECT_TRUE(edit.DAT_PAD.empty()) << "no pads of the program before";

    // An image that ends inside its arpeggiator block leaves the buffer without one.
    ObjProgramClass cut = makeProgram(1, false, 11);
    cut.DATA = cut.DATA.mid(0, static_cast<std::size_t>(cut.OF_ARP()) + 20);
    cut.Bring_Program_Obj(2, 0);
    EXPECT_TRUE(edit.DAT_ARP.empty());
    EXPECT_TRUE(edit.DAT_PAD.empty());
}

TEST_F(ProgramLayers, PropertiesTexts)
{
    RecordingViews views;
    StoredProgramViews::install(&views);
    store().FXXChain[4097].CopyFrom(ByteBuffer::fromString(std::string("Big Hall") + std::string(12, '\0') + "xx"));
    ObjProgramClass p = makeProgram(3);
    Program_Banks_Module::loadCategories();
    p.ReCatM(2);
    p.ReCatS(3);
    p.Change_Insert(0);
    p.Change_AUX1(4097);
    p.Change_AUX2(12);
    const std::size_t l = 249;
    p.DATA.setByte(l + 280, 1);
    p.Change_LayInsert(0, 4097);
    p.Change_LayAlg(0, 0);
    p.DATA.setByte(l + 318 + 280, 2);
    p.DATA.setByte(l + 318 + 281, 0);
    p.Change_LayAlg(1, 1100);
    p.DATA.setByte(l + 636 + 280, 3);
    p.Change_LayAlg(2, 5);
    const ObjProgramClass::PropertyTexts t = p.ProgramPropertyTexts(12);
    EXPECT_EQ(t.captions, (std::vector<std::string>{"12   Fixture 1", "Pimbly", "E. PIANO", "", ""}));
    EXPECT_EQ(t.usedIn, (std::vector<std::string>{"0003  Split:  Zone 2"}));
    EXPECT_EQ(t.routing, (std::vector<std::string>{"FX Insert: NONE", "Aux 1: 4097 Big Hall", "Aux 2: 12 ", "Layers: 3",
                                                   "Layer 1 FX: 4097 Big Hall", "Layer 1 ALG: NONE", "Layer 2 FX: NONE",
                                                   "Layer 2 ALG: 1100", "Layer 3 ALG: 5"}));

    const ObjProgramClass::PropertyTexts library = p.ProgramPropertyTexts(0);
    EXPECT_EQ(library.captions[0], "Fixture 1");
    EXPECT_TRUE(library.usedIn.empty());

    ObjProgramClass organ = makeProgram(4, true);
    EXPECT_EQ(organ.ProgramPropertyTexts(1).routing.size(), 4u);
    EXPECT_EQ(organ.ProgramPropertyTexts(1).routing.back(), "Layers: Zuv");

    views.calls.clear();
    ObjProgramClass().DisplayProgramProperty(3);
    EXPECT_TRUE(views.calls.empty());
    p.DisplayProgramProperty(12);
    EXPECT_EQ(views.calls.back(), "show 12");
}

namespace {

// What the edit buffer shows, in order; a layer shown already holds its new image, the next one
// not yet.
struct ShownParts : ProgramViews {
    const ObjProgramClass* program = nullptr;
    MtnProgClass* edit = nullptr;
    std::vector<std::string> calls;
    void channelButtonCaption(Int channel, const std::string&) override
    {
        calls.push_back("common " + std::to_string(channel));
    }
    void applyOrganLayer(Int channel, const ByteBuffer& segment) override
    {
        calls.push_back("organ " + std::to_string(channel) + (segment == program->GET_Zuv() ? "" : " stale"));
    }
    void applyStdLayer(Int channel, Int layer, const std::array<Int, 501>&) override
    {
        const auto i = static_cast<std::size_t>(layer);
        std::string line = "layer " + std::to_string(channel) + "/" + std::to_string(layer);
        if (edit->LAY_X[i].MLbL != program->GET_Layer(layer))
            line += " stale";
        if (layer + 1 < program->FUN_Layer_Count() && edit->LAY_X[i + 1].MLbL == program->GET_Layer(layer + 1))
            line += " next early";
        calls.push_back(line);
    }
};

} // namespace

TEST_F(ProgramLayers, ModProgramObjShowsTheCommonPartThenEachLayerAsSoonAsItIsCopied)
{
    ShownParts views;
    ProgramViews::install(&views);
    const ObjProgramClass p = makeProgram(3, false, 62);
    views.program = &p;
    views.edit = &Program_Banks_Module::MtnEDIT[5]();
    ObjProgramClass(p).Mod_Program_Obj(5, 0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"common 5", "layer 5/0", "layer 5/1", "layer 5/2"}));

    // An organ program: the common part, the organ segment, then layer 0 alone.
    views.calls.clear();
    const ObjProgramClass organ = makeProgram(3, true, 63);
    views.program = &organ;
    views.edit = &Program_Banks_Module::MtnEDIT[6]();
    ObjProgramClass(organ).Mod_Program_Obj(6, 0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"common 6", "organ 6", "layer 6/0"}));

    // An empty program changes and shows nothing.
    views.calls.clear();
    const ByteBuffer common = views.edit->DAT_C;
    ObjProgramClass().Mod_Program_Obj(6, 0);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(views.edit->DAT_C, common);
    ProgramViews::install(nullptr);
}

TEST_F(ProgramLayers, ModProgramObjLoadsCommonAndLayersOnly)
{
    const ObjProgramClass p = makeProgram(3, false, 60);
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[5]();
    const ByteBuffer info = edit.DAT_I;
    ObjProgramClass(p).Mod_Program_Obj(5, 0);
    EXPECT_EQ(edit.DAT_C, p.GET_Common());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(edit.LAY_X[static_cast<std::size_t>(i)].MLbL, p.GET_Layer(i)) << i;
    EXPECT_EQ(edit.DAT_I, info); // no info block through this path

    const ObjProgramClass organ = makeProgram(3, true, 61);
    MtnProgClass& organEdit = Program_Banks_Module::MtnEDIT[6]();
    ObjProgramClass(organ).Mod_Program_Obj(6, 0);
    EXPECT_EQ(organEdit.DAT_K, organ.GET_Zuv());
    EXPECT_EQ(organEdit.LAY_X[0].MLbL, organ.GET_Layer(0));
    EXPECT_TRUE(organEdit.LAY_X[1].MLbL.empty());
    EXPECT_THROW(ObjProgramClass(p).Mod_Program_Obj(16, 0), platform::OutOfBoundsException);

    // A program naming more layers than a program holds goes into neither buffer's way: the
    // buffer keeps its program, said once.
    ObjProgramClass many = makeProgram(32, false, 64);
    many.DATA.setByte(60, 40);
    const std::string before = edit.Format_PRG(0);
    testsupport::shownMessages().clear();
    ObjProgramClass(many).Mod_Program_Obj(5, 0);
    EXPECT_EQ(edit.Format_PRG(0), before);
    EXPECT_EQ(edit.ProgramLayerNo, 3);
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
}

// A program picked after another: the parts a stored program does not hold (the FM parts of its
// layers, the CC sequencer) start again as a new buffer's, so neither the previous program's nor
// an edit of them given up stays in the buffer until the instrument sends the picked program's.
TEST_F(ProgramLayers, APickedProgramKeepsNoFmPartOrSequencerOfTheProgramBefore)
{
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[2]();
    const MtnProgClass fresh;
    // The channel held another program's FM part and sequencer, an edit in each.
    edit.FM(0)->DATA.setByte(std::size_t(FM_Class::fm_main_R2(0)), 10);
    edit.CC_S->Data.setByte(99, 70);
    ASSERT_NE(edit.FM(0)->DATA, fresh.FM(0)->DATA);
    ASSERT_NE(edit.CC_S->Data, fresh.CC_S->Data);
    makeProgram(2, false, 43).Bring_Program_Obj(2, 0);
    EXPECT_EQ(edit.FM(0)->DATA, fresh.FM(0)->DATA);
    EXPECT_EQ(edit.CC_S->Data, fresh.CC_S->Data);
}
