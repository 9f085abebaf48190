// The Edit menu's commands by front editor on the simulated instrument: stored programs and
// multis copied from and written into the instrument from the main window, the channel's program
// copied and pasted (the pasted program becoming the channel's edit program), the current layer
// copied from the instrument and pasted, and the commands that do nothing.
#include "editors/layer/LayerCommandBench.h"

#include "app/App.h"
#include "app/EditorCommands.h"
#include "app/MenuBars.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "model/Win_Manage_Module.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "files/SingleObjectFiles.h"
#include "midi/ClockWin.h"
#include "midi/InstrumentPresence.h"
#include "midi/Write_Module.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjMultiClass.h"

#include <QAction>

using namespace layercmdtest;
using testsupport::pumpUntil;
using testsupport::shownMessages;
namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

class EditorCommandsTest : public LayerCommandBench {
protected:
    void SetUp() override
    {
        LayerCommandBench::SetUp();
        Mtn_MIDI_Declarations_Module::Reset_IOI();
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        App::instance()._ApplicationAddMenuHandlers();
        App::instance().setMenuBar(MenuBarAppVor::instance());
        EditorCommands::install();
        W::Mtn_Mode = 0;
        W::FRMcur = 0;
        for (const char* name : {"write-program", "write-multi", "write-alg"})
            TMAIN_Module::setOpener(name, [this, name](Int number, Int) {
                opened.push_back(name);
                openedFor.push_back(number);
            });
        sim->transport().clearSent();
    }
    void TearDown() override
    {
        for (Int code : {100, 101, 102, 103, 200})
            W::setEditCommandHandler(code, {});
        for (const char* name : {"write-program", "write-multi", "write-alg", "copy-program", "paste-program",
                                 "copy-multi", "paste-multi", "layer-paste-from"})
            TMAIN_Module::setOpener(name, {});
        Layer_Menu_Module::commands() = {};
        Mtn_File_Module::editSendHooks = {};
        M_BAR_PN::EndActions().clear();
        W::FRMcur = 0;
        W::Mtn_Mode = 0;
        LayerCommandBench::TearDown();
    }
    void front(Int code) { App::instance().FRM_FunctionSet(code); }
    // Chooses an item of the application's menu bar, as a click on it does.
    void choose(const char* item) { MenuBars::item(App::instance().menuBar(), item)->trigger(); }
    bool pasteEnabled() { return MenuBars::item(App::instance().menuBar(), "EditPaste")->isEnabled(); }

    std::vector<std::string> opened;
    std::vector<Int> openedFor; // the number each opener was given
};

std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

} // namespace

TEST_F(EditorCommandsTest, MainWindowCopiesAStoredProgramAndWritesItUnderAnotherNumber)
{
    const ByteBuffer image = programImage("Grand", 3);
    sim->transferObjects[{138, 4100}] = {"Grand", image.mid(20, image.size() - 20)};
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[0] = 4100;
    front(1);
    EXPECT_FALSE(pasteEnabled());
    ASSERT_TRUE(TMAIN_Module::open("copy-program"));
    EXPECT_EQ(Copy_Module::Copy_Program[0].substr(0, 20), "Grand" + std::string(15, ' '));
    // The name goes in as its 20-byte field, pad bytes included.
    EXPECT_EQ(W::FRM_Paste, "Paste/Write: Grand" + std::string(15, ' '));
    EXPECT_TRUE(pasteEnabled());

    D::CUR_Prg[0] = 4101;
    ASSERT_TRUE(TMAIN_Module::open("paste-program"));
    ASSERT_TRUE(pumpUntil([&] { return !Write_Module::SendSpoolON && sim->transferObjects.count({138, 4101}); }));
    EXPECT_EQ(sim->transferObjects[std::make_pair(138, 4101)].data, image.mid(20, image.size() - 20));
    EXPECT_EQ(trimmed(sim->transferObjects[std::make_pair(138, 4101)].name), "Grand");
    EXPECT_EQ(D::MtnOBJ->Program[4101].DATA.mid(20, image.size() - 20), image.mid(20, image.size() - 20));
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(EditorCommandsTest, StoredObjectActionsIgnoreNumbersBelowOneAndOtherKinds)
{
    Copy_Module::Copy_Program[0] = Copy_Module::NamedEntry("x", std::string(300, 'x'));
    for (Int action : {1, 2, 3}) {
        W::Editor_ROM_Functions(138, action, 0);
        W::Editor_ROM_Functions(155, action, -5);
        W::Editor_ROM_Functions(160, action, 12);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(M_BAR_PN::exists());
    // A multi entry but kind 138 with an empty program clipboard: nothing.
    Copy_Module::Copy_Program[0].clear();
    Copy_Module::Copy_Setup[0] = "Split" + std::string(15, ' ') + "Set**Dat*>0012" + std::string(300, '\1');
    W::Editor_ROM_Functions(138, 2, 12);
    EXPECT_TRUE(sent().empty());
    // A clipboard entry that holds no whole object is refused, nothing written.
    Copy_Module::Copy_Setup[0] = "Split" + std::string(15, ' ') + "no chunk here";
    W::Editor_ROM_Functions(155, 2, 12);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"The clipboard does not hold a whole multi. Nothing was changed or sent."});
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(D::MtnOBJ->Multi[12].OK());
    // Write opens the dialogs by name.
    // The multi dialog is for the multi named, not the current one.
    D::CUR_SetNo = 3;
    W::Editor_ROM_Functions(155, 3, 12);
    W::Editor_ROM_Functions(138, 3, 12);
    EXPECT_EQ(opened, (std::vector<std::string>{"write-multi", "write-program"}));
    EXPECT_EQ(openedFor.front(), 12);
}

TEST_F(EditorCommandsTest, MainWindowCopiesAndPastesAStoredMulti)
{
    const ByteBuffer image = ByteBuffer::fromString("Split" + std::string(15, '\0') + std::string(500, '\3'));
    sim->transferObjects[{155, 30}] = {"Split", image.mid(20, image.size() - 20)};
    W::Mtn_Mode = 1;
    D::CUR_SetNo = 30;
    front(1);
    ASSERT_TRUE(TMAIN_Module::open("copy-multi"));
    EXPECT_EQ(Copy_Module::Copy_Setup[0].substr(0, 5), "Split");
    EXPECT_EQ(W::FRM_Paste.substr(0, 18), "Paste/Write: Split");
    D::CUR_SetNo = 31;
    ASSERT_TRUE(TMAIN_Module::open("paste-multi"));
    ASSERT_TRUE(pumpUntil([&] { return !Write_Module::SendSpoolON && sim->transferObjects.count({155, 31}); }));
    EXPECT_EQ(sim->transferObjects[std::make_pair(155, 31)].data, image.mid(20, image.size() - 20));
}

// Off line the main window's Paste/Write of a copied program or multi is refused in one line
// before the store takes the entry: the stored object under the number stays the instrument's.
TEST_F(EditorCommandsTest, OffLineTheMainWindowsPasteLeavesTheStoredObjectAsItWas)
{
    struct Row {
        const char* kind;
        Int mode;
        const char *copy, *paste;
        std::function<ByteBuffer()> stored; // the store's object under the number pasted to
    };
    const Row rows[] = {
        {"program", 0, "copy-program", "paste-program", [] { return D::MtnOBJ->Program[4101].DATA; }},
        {"multi", 1, "copy-multi", "paste-multi", [] { return D::MtnOBJ->Multi[31].DATA; }},
    };
    const ByteBuffer program = programImage("Grand", 3);
    sim->transferObjects[{138, 4100}] = {"Grand", program.mid(20, program.size() - 20)};
    const ByteBuffer multi = ByteBuffer::fromString("Split" + std::string(15, '\0') + std::string(500, '\3'));
    sim->transferObjects[{155, 30}] = {"Split", multi.mid(20, multi.size() - 20)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        InstrumentPresence::reset();
        W::Mtn_Mode = row.mode;
        D::CUR_CHANNEL = 0;
        D::CUR_Prg[0] = 4100;
        D::CUR_SetNo = 30;
        front(1);
        ASSERT_TRUE(TMAIN_Module::open(row.copy));
        ASSERT_TRUE(pasteEnabled());
        InstrumentPresence::waitTimedOut("a test's wait", false);
        ASSERT_TRUE(InstrumentPresence::offLine());
        D::CUR_Prg[0] = 4101;
        D::CUR_SetNo = 31;
        const ByteBuffer before = row.stored();
        sim->transport().clearSent();
        shownMessages().clear();
        ASSERT_TRUE(TMAIN_Module::open(row.paste));
        EXPECT_TRUE(row.stored() == before) << "the store took the pasted " << row.kind;
        EXPECT_TRUE(sent().empty());
        ASSERT_EQ(shownMessages().size(), 1u);
        EXPECT_EQ(shownMessages().front().rfind(std::string("No instrument answered: writing ") + row.kind + " " +
                                                    (row.mode == 0 ? "4101" : "31"),
                                                0),
                  0u)
            << shownMessages().front();
        EXPECT_NE(shownMessages().front().find("Nothing was written."), std::string::npos) << shownMessages().front();
    }
}

// Off line a stored program's category change from the main list is refused in one line the
// same way: the store keeps the instrument's category.
TEST_F(EditorCommandsTest, OffLineAStoredProgramsCategoryChangeLeavesItAsItWas)
{
    D::MtnOBJ->Program[4100].CopyFrom(programImage("Grand", 3));
    const Int category = D::MtnOBJ->Program[4100].CatM();
    InstrumentPresence::waitTimedOut("a test's wait", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    shownMessages().clear();
    Write_Module::Change_ProgCatMRom(4100, category == 3 ? 4 : 3);
    EXPECT_EQ(D::MtnOBJ->Program[4100].CatM(), category);
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages().front().rfind("No instrument answered: writing program 4100's category", 0), 0u)
        << shownMessages().front();
}

TEST_F(EditorCommandsTest, ProgramWindowPasteMakesTheProgramTheChannelsEditProgram)
{
    // The clipboard's program comes from the instrument's edit buffer of channel 3.
    hold(3, 4, "Source");
    D::CUR_CHANNEL = 3;
    front(100);
    choose("EditCopy");
    EXPECT_EQ(Copy_Module::Copy_Program[0].substr(0, 6), "Source");
    EXPECT_EQ(W::FRM_Paste, "Paste Source" + std::string(14, ' '));
    // Pasted into channel 5: editor and instrument both hold it afterwards.
    hold(5, 1, "Old");
    D::CUR_CHANNEL = 5;
    front(100);
    ASSERT_TRUE(pasteEnabled());
    choose("EditPaste");
    EXPECT_EQ(program(5).ProgramName(), "Source");
    EXPECT_EQ(program(5).ProgramLayerNo, 4);
    ASSERT_TRUE(pumpUntil([&] { return !Write_Module::SendSpoolON && simLayerCount(5) == 4; }, 30000));
    expectAgree(5);
    EXPECT_EQ(sim->editPrograms[5].mid(0, 6).toString(), "Source");
    // Write opens the write-program dialog; the organ window behaves alike.
    W::FRM_Function("w");
    front(102);
    W::FRM_Function("w");
    EXPECT_EQ(opened, (std::vector<std::string>{"write-program", "write-program"}));
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(EditorCommandsTest, APastedProgramIsAnEditAndBringsItsArpeggiatorToTheInstrument)
{
    hold(3, 1, "Source");
    D::CUR_CHANNEL = 3;
    front(100);
    choose("EditCopy");
    ASSERT_EQ(Copy_Module::Copy_Program[0].substr(0, 6), "Source");
    // Channel 5 plays stored program 12, unedited, with an arpeggiator of its own.
    hold(5, 1, "Old");
    D::CUR_Prg[5] = 12;
    program(5).UnsavedEdits = false;
    platform::ByteBuffer old(ObjProgramClass::kArpSize);
    for (std::size_t i = 0; i < old.size(); ++i)
        old.setByte(i, uint8_t(1 + i % 5));
    old.setByte(41, 0);
    sim->arpBlocks[5] = old;
    program(5).DAT_ARP = old;
    D::CUR_CHANNEL = 5;
    front(100);
    choose("EditPaste");
    EXPECT_EQ(program(5).ProgramName(), "Source");
    // Not the stored program it plays: the buffer holds an edit of its own.
    EXPECT_TRUE(program(5).UnsavedEdits);
    EXPECT_EQ(D::CUR_Prg[5], 12);
    // The buffer holds the pasted program's arpeggiator, and so does the instrument's channel.
    const platform::ByteBuffer pasted = program(5).DAT_ARP;
    ASSERT_GE(pasted.size(), ObjProgramClass::kArpSize);
    EXPECT_NE(pasted, old);
    ASSERT_TRUE(pumpUntil([&] { return !Write_Module::SendSpoolON; }, 30000));
    EXPECT_EQ(sim->arpBlocks[5], pasted);
}

TEST_F(EditorCommandsTest, ProgramPasteOfAMalformedEntryChangesNothing)
{
    hold(2, 2, "Keep");
    D::CUR_CHANNEL = 2;
    front(100);
    Copy_Module::Copy_Program[0] = "Broken" + std::string(14, ' ') + "\x03" + "Prog*Dat*>0000Prog_Dat*>short";
    W::FRM_Function("p");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"The clipboard does not hold a whole program. Nothing was changed or sent."});
    EXPECT_EQ(program(2).ProgramName(), "Keep");
    EXPECT_TRUE(sent().empty());
}

TEST_F(EditorCommandsTest, LayerWindowCopiesTheInstrumentsLayerAndPastesIntoTheCurrentLayer)
{
    hold(1, 3);
    ObjProgramClass inst;
    inst.CopyFrom(sim->editPrograms[1]);
    inst.SET_Layer(0, namedLayer("Brass", 12));
    sim->editPrograms[1] = inst.DATA;
    D::CUR_CHANNEL = 1;
    D::CUR_LAYER = 0;
    front(101);
    EXPECT_FALSE(pasteEnabled());
    choose("EditCopy");
    EXPECT_EQ(W::FRM_Paste, "Paste Layer Brass" + std::string(15, '\0'));
    EXPECT_TRUE(pasteEnabled());
    D::CUR_LAYER = 2;
    sim->transport().clearSent();
    choose("EditPaste");
    EXPECT_EQ(editorLayer(1, 2), namedLayer("Brass", 12));
    EXPECT_EQ(simLayer(1, 2), namedLayer("Brass", 12));
    // Rename without the layer window open, undo and redo: nothing.
    sim->transport().clearSent();
    for (const char* c : {"r", "u", "d"})
        W::FRM_Function(c);
    EXPECT_TRUE(sent().empty());
    W::FRM_Function("w");
    EXPECT_EQ(opened, std::vector<std::string>{"write-program"});
    // A layer entry without whole data is refused.
    Copy_Module::Copy_Layer = Copy_Module::NamedEntry("Short", std::string(100, '\1'));
    W::FRM_Function("p");
    EXPECT_EQ(shownMessages().size(), 1u);
    EXPECT_TRUE(sent().empty());
    // An entry whose data is too short to be a layer sends nothing and says nothing.
    shownMessages().clear();
    Copy_Module::Copy_Layer = Copy_Module::NamedEntry("Empty", "");
    W::FRM_Function("p");
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(EditorCommandsTest, WithoutAFrontEditorOrWithTheFXWindowNothingHappens)
{
    Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, 0);
    for (Int code : {0, 300, 7}) {
        front(code);
        for (const char* c : {"c", "p", "w", "r", "u", "d"})
            W::FRM_Function(c);
    }
    W::Mtn_Mode = 2;
    front(1);
    for (const char* c : {"c", "p", "w", "r"})
        W::FRM_Function(c);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(EditorCommandsTest, AlgorithmAndMultiWindowsWrite)
{
    front(103);
    W::FRM_Function("w");
    D::CUR_SetNo = 40;
    front(200);
    W::FRM_Function("w");
    EXPECT_EQ(opened, (std::vector<std::string>{"write-alg", "write-multi"}));
    // Pasting with empty clipboards sends nothing.
    front(103);
    W::FRM_Function("p");
    front(200);
    W::FRM_Function("p");
    EXPECT_TRUE(sent().empty());
}

TEST_F(EditorCommandsTest, MultiWindowCopiesTheInstrumentsZoneAndPastesItIntoTheCurrentZone)
{
    MultiClass instrument;
    ASSERT_TRUE(instrument.OBJ_Set_Multi_Data(multitest::makeImage(
        {multitest::makeZone(1, {true}, {true}, 1, 0x21), multitest::makeZone(3, {true}, {false}, 1, 0x22)}, "Two")));
    MultiClass& s = Program_Banks_Module::MtnSET();
    s.Unpack_Base(instrument.PackBase());
    s.Unpack_FX(instrument.PackFX());
    s.Unpack_Zone(0, instrument.PackZone(0));
    s.Unpack_Zone(1, instrument.PackZone(0));
    const std::string zone1 = instrument.PackZone(1);
    sim->dumps[{11, 0, 0, 2, 1}] = zone1.substr(0, zone1.size() - 1);
    D::CUR_CHANNEL = 1; // the current zone while the multi window is in front
    front(200);
    EXPECT_FALSE(pasteEnabled());
    W::FRM_Function("c");
    EXPECT_EQ(Copy_Module::Copy_Zone, Copy_Module::NamedEntry("Zone 2", instrument.EXPORT_ZONE(1).toString()));
    EXPECT_EQ(W::FRM_Paste.substr(0, 17), "Paste Zone Zone 2");
    EXPECT_TRUE(pasteEnabled());
    // Into zone 1: its channel stays, the rest is the copied zone, and it goes to the instrument.
    D::CUR_CHANNEL = 0;
    sim->transport().clearSent();
    W::FRM_Function("p");
    EXPECT_EQ(s.EXPORT_ZONE(0).mid(4, 40), instrument.EXPORT_ZONE(1).mid(4, 40));
    int zoneDumps = 0;
    for (const auto& m : sent())
        zoneDumps += m.size() > 13 && uint8_t(m[5]) == 11 && uint8_t(m[9]) == 2 && uint8_t(m[10]) == 0;
    EXPECT_EQ(zoneDumps, 1);
    EXPECT_TRUE(shownMessages().empty());
}

