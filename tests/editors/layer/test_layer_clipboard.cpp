// The text clipboard's entries byte for byte, its lists and their bounds, the copies that fetch
// from the instrument first, and the removal of a layer inside an edit buffer with the other
// layers' references renumbered.
#include "model/FM_Class.h"
#include "editors/layer/LayerCommandBench.h"

#include "app/EditorCommands.h"
#include "model/AlgControl.h"
#include "editors/fx/RecFX.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/setup/RecMLT.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "editors/program/Program_Menu_Module.h"
#include "model/FX_menu_Module.h"
#include "files/FactoryPresets.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/ObjFXChainClass.h"
#include "files/SingleObjectFiles.h"
#include "model/ModToVP_module.h"
#include "model/Alg_Fun_Module.h"
#include "tables/Mtn_File_Module.h"
#include "editors/midi/M_BAR_PN.h"
#include "model/MtnClass.h"
#include "model/ObjMultiClass.h"

using namespace layercmdtest;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

class Clipboard : public LayerCommandBench {
protected:
    void SetUp() override
    {
        LayerCommandBench::SetUp();
        Copy_Module::install();
    }
    void TearDown() override
    {
        M_BAR_PN::EndActions().clear();
        LayerCommandBench::TearDown();
    }
};

std::string zeros(std::size_t n) { return std::string(n, '\0'); }

} // namespace

TEST_F(Clipboard, NamedDataEntries)
{
    const std::string data(300, '\x55');
    const std::string entry = Copy_Module::NamedEntry("Bass", data);
    ASSERT_EQ(entry.size(), 340u);
    EXPECT_EQ(entry, "Bass" + zeros(16) + "D_a_t_a-->" + data + "<--D_a_t_a");
    EXPECT_EQ(Mtn_File_Module::U_Format_DATA(entry), data);
    // 20 bytes of data or fewer: the name alone; 21 bytes: the wrapper.
    EXPECT_EQ(Copy_Module::NamedEntry("A", std::string(20, 'x')), "A" + zeros(19));
    EXPECT_EQ(Copy_Module::NamedEntry("A", std::string(21, 'x')).size(), 20u + 10 + 21 + 10);
    EXPECT_EQ(Copy_Module::NamedEntry(std::string(25, 'n'), data).substr(0, 21), std::string(20, 'n') + "D");
    EXPECT_EQ(Copy_Module::NamedEntry("", data).substr(0, 20), zeros(20));
    Copy_Module::Copy_Layer_Fun("Bass", data);
    Copy_Module::Copy_Zone_Fun("Zone 2", data);
    Copy_Module::Duplicate_Layer_Fun("Lead", data);
    EXPECT_EQ(Copy_Module::Copy_Layer, entry);
    EXPECT_EQ(Copy_Module::Copy_Zone.substr(0, 6), "Zone 2");
    EXPECT_EQ(Copy_Module::Duplicate_Layer.substr(0, 4), "Lead");
}

TEST_F(Clipboard, ProgramAndMultiEntriesAndTheirLists)
{
    ObjProgramClass& stored = Declaration_Module::MtnOBJ->Program[4200];
    stored.CopyFrom(programImage("Grand", 2));
    stored.ReCatM(3);
    const std::string entry = Copy_Module::Format_Program_Fun(0, 4200);
    EXPECT_EQ(entry.substr(0, 20), "Grand" + std::string(15, ' '));
    EXPECT_EQ(uint8_t(entry[20]), 3);
    EXPECT_EQ(entry.substr(21, 14), "Prog*Dat*>4200");
    // From the edit buffer: the chunk numbered 0, the name blank-filled.
    hold(2, 2, "Edited");
    program(2).ProgramCatM = 5;
    const std::string edited = Copy_Module::Format_Program_Fun(2, 0);
    EXPECT_EQ(edited.substr(0, 20), "Edited" + std::string(14, ' '));
    EXPECT_EQ(uint8_t(edited[20]), 5);
    EXPECT_EQ(edited.substr(21, 14), "Prog*Dat*>0000");

    ObjMultiClass& multi = Declaration_Module::MtnOBJ->Multi[12];
    multi.CopyFrom(ByteBuffer::fromString(std::string("Split") + zeros(15) + std::string(400, '\1')));
    const std::string setup = Copy_Module::Format_Setup_Fun(12);
    EXPECT_EQ(setup.substr(0, 20), "Split" + std::string(15, ' '));
    EXPECT_EQ(setup.substr(20, 14), "Set**Dat*>0012"); // no category byte

    // Appending, then a reset: count 1, the later slots keep their old texts.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Copy_Module::Copy_Program_Fun(0, 4200, i == 0));
    EXPECT_EQ(Copy_Module::Copy_Program_count, 3);
    ASSERT_TRUE(Copy_Module::Copy_Program_Fun(2, 0, true));
    EXPECT_EQ(Copy_Module::Copy_Program_count, 1);
    EXPECT_EQ(Copy_Module::Copy_Program[0], edited);
    EXPECT_EQ(Copy_Module::Copy_Program[1], entry);
    EXPECT_EQ(Copy_Module::Copy_Program[2], entry);
    // A reset empties the list before the entry is made: a source that cannot be read leaves
    // no current entry, and the slots their old texts.
    EXPECT_THROW(Copy_Module::Copy_Program_Fun(16, 0, true), platform::OutOfBoundsException);
    EXPECT_EQ(Copy_Module::Copy_Program_count, 0);
    EXPECT_EQ(Copy_Module::Copy_Program[0], edited);
    // A full list refuses and keeps list and count.
    Copy_Module::Copy_Setup_count = 1001;
    EXPECT_FALSE(Copy_Module::Copy_Setup_Fun(12, false));
    EXPECT_EQ(Copy_Module::Copy_Setup_count, 1001);
    ASSERT_TRUE(Copy_Module::Copy_Setup_Fun(12, true));
    EXPECT_EQ(Copy_Module::Copy_Setup[0], setup);
    EXPECT_EQ(Copy_Module::Copy_Setup_count, 1);
}

TEST_F(Clipboard, CopiesFetchTheLayerAndTheProgramFromTheInstrumentFirst)
{
    hold(3, 3);
    // The instrument's layer differs from the editor's: the clipboard holds the instrument's.
    ObjProgramClass inst;
    inst.CopyFrom(sim->editPrograms[3]);
    inst.SET_Layer(1, namedLayer("On Instrument", 42));
    sim->editPrograms[3] = inst.DATA;
    Copy_Module::CALL_Layer_Copy(0, 3, 1);
    EXPECT_EQ(Copy_Module::Copy_Layer, Copy_Module::NamedEntry("On Instrument", namedLayer("On Instrument", 42).toString()));
    EXPECT_FALSE(M_BAR_PN::exists());
    // Mode 1: nothing opens, nothing changes.
    const std::string before = Copy_Module::Copy_Layer;
    sim->transport().clearSent();
    Copy_Module::CALL_Layer_Copy(1, 3, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Copy_Module::Copy_Layer, before);
    // The zone's and the FX box's copies likewise.
    const std::string zoneBefore = Copy_Module::Copy_Zone;
    Copy_Module::CALL_Zone_Copy(1, 0);
    Copy_Module::CALL_FXBox_Copy(1, 0, 2);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(RecMLT::isOpen());
    EXPECT_FALSE(RecFX::isOpen());
    EXPECT_EQ(Copy_Module::Copy_Zone, zoneBefore);

    // The layer menus' Copy (the Edit menu's and the tile's) receives the layer again too: what
    // was changed on the instrument's panel since is on the clipboard.
    int turn = 0;
    for (auto copy : {+[] { Layer_Menu_Module::HandlerPopUpLayerEdit(3, 1, 1); },
                      +[] { Layer_Menu_Module::HandlerPopUpOne(3, 1, 1); }}) {
        const std::string name = "On Panel " + std::to_string(++turn);
        inst.SET_Layer(1, namedLayer(name, 50 + turn));
        sim->editPrograms[3] = inst.DATA;
        Copy_Module::Copy_Layer.clear();
        copy();
        EXPECT_EQ(Copy_Module::Copy_Layer, Copy_Module::NamedEntry(name, namedLayer(name, 50 + turn).toString()));
    }

    Copy_Module::CALL_Program_Copy(0, 3);
    EXPECT_EQ(Copy_Module::Copy_Program[0].substr(0, 8), "Warm Pad");
    EXPECT_EQ(Copy_Module::Copy_Program_count, 1);
    EXPECT_TRUE(shownMessages().empty());

    // The program window's "Copy Program" receives the program again too.
    inst.ReName(platform::ByteBuffer::fromString("Panel Edit"));
    sim->editPrograms[3] = inst.DATA;
    Copy_Module::Copy_Program[0].clear();
    Program_Menu_Module::RunProgComEdit(3, 3);
    EXPECT_EQ(Copy_Module::Copy_Program[0].substr(0, 10), "Panel Edit");
    EXPECT_EQ(program(3).ProgramName().substr(0, 10), "Panel Edit");
}

namespace {

// Layer images for the removal: layer i's alternative input and FX source as given.
struct LayerRefs {
    int alt, fxMode, fxFrom;
};

} // namespace

TEST_F(Clipboard, RemovingALayerInTheEditBufferRenumbersTheOthers)
{
    hold(0, 5);
    // Layer 0 (removed) has FX settings of its own; the others refer to it and to each other.
    const std::vector<LayerRefs> refs = {{127, 1, 0}, {3, 2, 0}, {0, 2, 3}, {127, 2, 1}, {4, 0, 9}};
    for (int i = 0; i < 5; ++i) {
        ByteBuffer l = editorLayer(0, i);
        l.setByte(131, uint8_t(refs[i].alt));
        l.setByte(280, uint8_t(refs[i].fxMode));
        l.setByte(281, uint8_t(refs[i].fxFrom));
        for (std::size_t at : {276, 277, 278, 279, 282, 283, 223, 225, 226})
            l.setByte(at, uint8_t(i == 0 ? 0x11 : 0x22));
        l.setByte(275, uint8_t(i == 0 ? 0x05 : 0xF8));
        program(0).Set_Layer(i, l);
    }
    const ByteBuffer oldThree = editorLayer(0, 3);
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(0), 0, 0));
    EXPECT_EQ(program(0).ProgramLayerNo, 4);
    // Former layer 1 (now 0): alt 3 -> 2; it used the removed layer's FX: its own now, with them.
    const ByteBuffer a = editorLayer(0, 0);
    EXPECT_EQ(a.byte(131), 2);
    EXPECT_EQ(a.byte(280), 1);
    EXPECT_EQ(a.byte(281), 0);
    for (std::size_t at : {276, 277, 278, 279, 282, 283, 223, 225, 226})
        EXPECT_EQ(a.byte(at), 0x11) << at;
    EXPECT_EQ(a.byte(275), 0xFD); // bits 0-2 from the removed layer, the rest its own
    // Former layer 2: its input was the removed layer: none now; FX from layer 3 -> 2.
    EXPECT_EQ(editorLayer(0, 1).byte(131), 127);
    EXPECT_EQ(editorLayer(0, 1).byte(281), 2);
    EXPECT_EQ(editorLayer(0, 1).byte(280), 2);
    // Former layer 3: FX from layer 1 -> 0, everything else as it was.
    ByteBuffer expected = oldThree;
    expected.setByte(281, 0);
    EXPECT_EQ(editorLayer(0, 2), expected);
    // Former layer 4: input 4 -> 3; mode 0 keeps its FX source byte untouched.
    EXPECT_EQ(editorLayer(0, 3).byte(131), 3);
    EXPECT_EQ(editorLayer(0, 3).byte(281), 9);
    // The whole program goes to the instrument's edit buffer, which then holds the same layers.
    ASSERT_TRUE(pumpUntil([&] { return !Write_Module::SendSpoolON && simLayerCount(0) == 4; }, 30000));
    expectAgree(0);
}

TEST_F(Clipboard, RemovingALayerMovesTheFMDataWithTheLayers)
{
    hold(0, 10);
    for (int i = 0; i < 8; ++i)
        program(0).FM(i)->DATA.setByte(11, uint8_t(i + 1));
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(0), 0, 2));
    EXPECT_EQ(program(0).FM(0)->DATA.byte(11), 1);
    EXPECT_EQ(program(0).FM(1)->DATA.byte(11), 2);
    for (int i = 2; i < 7; ++i)
        EXPECT_EQ(program(0).FM(i)->DATA.byte(11), i + 2) << i;
    // Former layer 8 had no FM data: its new slot 7 starts empty, not with the removed layer's.
    EXPECT_EQ(program(0).FM(7)->DATA, FM_Class().DATA);
    EXPECT_EQ(program(0).FM(8), nullptr);
}

TEST_F(Clipboard, RemovingALayerIsRefusedWhereItCannotBe)
{
    hold(1, 1);
    EXPECT_FALSE(Paste_Module_Layer::DeleteLayer(program(1), 1, 1));
    EXPECT_FALSE(Paste_Module_Layer::DeleteLayer(program(1), 1, 0));
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Layer 2 does not exist!", "Layer 1 cannot be removed!"}));
    shownMessages().clear();
    hold(1, 3);
    program(1).Zuvon = true;
    EXPECT_FALSE(Paste_Module_Layer::DeleteLayer(program(1), 1, 1));
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(program(1).ProgramLayerNo, 3);
    EXPECT_TRUE(sent().empty());
    // A buffer never read whole from the instrument: the removal would send it whole in place of
    // what the channel plays.
    program(1).Zuvon = false;
    program(1).Origin.forget();
    EXPECT_FALSE(Paste_Module_Layer::DeleteLayer(program(1), 1, 1));
    EXPECT_EQ(program(1).ProgramLayerNo, 3);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Channel 2's program was never read whole from the instrument: "
                                                         "no layer was removed, so as not to replace what the channel "
                                                         "plays."}));
    shownMessages().clear();
    program(1).Origin.read();
    // The last layer: nothing moves, the count drops. The removed layer is renumbered too, in the
    // slot that no longer counts: its references to itself end.
    program(1).Zuvon = false;
    ByteBuffer last = editorLayer(1, 2);
    last.setByte(131, 2);
    last.setByte(280, 2);
    last.setByte(281, 2);
    program(1).Set_Layer(2, last);
    const ByteBuffer first = editorLayer(1, 0), second = editorLayer(1, 1);
    ASSERT_TRUE(Paste_Module_Layer::DeleteLayer(program(1), 1, 2));
    EXPECT_EQ(program(1).ProgramLayerNo, 2);
    EXPECT_EQ(editorLayer(1, 0), first);
    EXPECT_EQ(editorLayer(1, 1), second);
    EXPECT_EQ(editorLayer(1, 2).byte(131), 127);
    EXPECT_EQ(editorLayer(1, 2).byte(280), 1);
    EXPECT_EQ(editorLayer(1, 2).byte(281), 0);
}

TEST_F(Clipboard, EveryFactoryLayerIsAcceptedAsALayer)
{
    MtnClass store;
    FactoryPresets::fill(store);
    int layers = 0;
    for (Int id = 1; id <= 8191; ++id) {
        const ObjProgramClass& p = store.Program[id];
        if (!p.OK())
            continue;
        for (Int n = 0; n < std::min<Int>(p.FUN_Layer_Count(), 32); ++n, ++layers)
            EXPECT_EQ(Paste_Module_Layer::LayerImageProblem(p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(n)), 318).toString()), "")
                << id << " layer " << n;
    }
    EXPECT_GT(layers, 0);
    EXPECT_EQ(Paste_Module_Layer::LayerImageProblem(Paste_Module_Layer::Initial_Layer().toString()), "");
}

TEST_F(Clipboard, AnAlgorithmIsCopiedWithItsFunctionsAndPastedAlone)
{
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    hold(0, 2);
    EditorCommands::CopyAlgorithm(0, 0);
    EXPECT_EQ(Copy_Module::Copy_Alg.substr(0, 10), "Alg**Data>");
    EXPECT_TRUE(Mtn_File_Module::isAlgorithmFile(Copy_Module::Copy_Alg));
    const Mtn_File_Module::AlgorithmFile read = Mtn_File_Module::U_Format_Mtn_AlgFun(Copy_Module::Copy_Alg);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(read.d[std::size_t(i)], ModToVP_module::Mod_D_Box[0][std::size_t(i)]) << i;
    sim->transport().clearSent();
    ASSERT_TRUE(EditorCommands::PasteAlgorithm(0, 1));
    int algorithmDumps = 0;
    for (const auto& m : sent())
        algorithmDumps += m.size() > 13 && uint8_t(m[5]) == 5 && uint8_t(m[10]) == 1;
    EXPECT_EQ(algorithmDumps, 1);
    // An algorithm text without whole data is refused, nothing sent.
    Copy_Module::Copy_Alg = "Alg**Data>0000short<Alg**Data0000";
    sim->transport().clearSent();
    EXPECT_FALSE(EditorCommands::PasteAlgorithm(0, 1));
    EXPECT_EQ(shownMessages().size(), 1u);
    EXPECT_TRUE(sent().empty());
    Alg_Fun_Module::AlgCnt.reset();
}

TEST_F(Clipboard, FXChainEntriesAreNumberedZeroAndABoxCopyIsItsOwn)
{
    ObjFXChainClass& stored = Declaration_Module::MtnOBJ->FXXChain[4300];
    stored.CopyFrom(ByteBuffer::fromString("Hall" + zeros(16) + std::string(300, '\2')));
    ASSERT_TRUE(Copy_Module::Copy_FXChain_Fun(0, 4300, true));
    const std::string& entry = FX_menu_Module::Copy_FXChain[0];
    EXPECT_EQ(entry.substr(0, 20), "Hall" + std::string(16, ' '));
    EXPECT_EQ(entry.substr(20, 14), "FX***Data>0000");
    EXPECT_EQ(FX_menu_Module::Copy_FXChain_count, 1);

    Declaration_Module::MtnChain[3].create();
    FXChainClass& chain = Declaration_Module::MtnChain[3]();
    chain.FXID[2] = 777;
    // The box's name is its preset's name in the store as the copy is made.
    Declaration_Module::MtnOBJ->FX_Box[777].CopyFrom(ByteBuffer::fromString("Plate" + zeros(15) + std::string(40, '\1')));
    chain.FXBOXNAME[2] = "Old Plate";
    chain.DAT_X[2] = ByteBuffer::fromString(std::string(50, '\7'));
    ObjectModule::Cur_Chain = 3;
    Copy_Module::Copy_FXBox_Fun(1, 2);
    EXPECT_FALSE(FX_menu_Module::Copy_FXBox);
    Copy_Module::Copy_FXBox_Fun(0, 2);
    ASSERT_TRUE(FX_menu_Module::Copy_FXBox);
    const FXBoxObjClass& box = *FX_menu_Module::Copy_FXBox;
    EXPECT_EQ(box.FromBX[0], 2);
    EXPECT_EQ(box.FID[0], 777);
    EXPECT_EQ(box.NameX[0], "Plate");
    chain.DAT_X[2].setByte(0, 9);
    EXPECT_EQ(box.DATAX[0], ByteBuffer::fromString(std::string(50, '\7')));
    ObjectModule::Cur_Chain = 0;
    Declaration_Module::MtnChain[3].clear();
}
