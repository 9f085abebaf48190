// The program and multi banks' File and MIDI menus on the main window and the simulated
// instrument: the items each offers, the user program bank saved through the save dialog, a bank
// emptied within the store's IDs, and one program saved as an arrangement file and written from
// it under another ID with its chains.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankFileMenus.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetProgCont.h"
#include "editors/write/WritePRG.h"
#include "files/BankWriters.h"
#include "files/Load_Obj_from_File_Module.h"
#include "controls/QvrPrgGridControl.h"
#include "tables/Mtn_File_Module.h"
#include "midi/ObjectModule.h"
#include "editors/loader/SetupLoader.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjectNameTexts.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/EditorOnSimulator.h"
#include "support/LoaderRig.h"
#include "support/PaintCounter.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <sstream>

namespace D = Declaration_Module;
namespace M = Menu_Module;
using Int = int64_t;

namespace {

// Reduces a menu to caption and tag pairs in order, separators included, so one comparison covers
// wording, numbering and sequence together.
std::vector<std::pair<std::string, Int>> rows(const std::vector<M::MenuItem>& items)
{
    std::vector<std::pair<std::string, Int>> out;
    for (const auto& i : items)
        out.emplace_back(i.caption, i.tag);
    return out;
}

// Opened in binary so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, so a caller testing for empty catches a missing file as well as a blank one.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts from the initial program image and changes only the name, so the result is a complete
// program that the store accepts as occupied. testsupport::programImage, used further down, is a
// different helper that also takes the ID of an insert chain.
platform::ByteBuffer programImage(const std::string& name)
{
    ObjProgramClass p;
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(platform::ByteBuffer::fromString(name));
    return p.DATA;
}

// Each test runs against a freshly started simulated instrument with the main window shown. The
// menu runner and the file dialog handler are process-wide hooks, which is why the fixture takes
// them down again after each test.
class BankFileMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        // A fatal failure here skips the test body but not TearDown, so TearDown has to cope with
        // a main window that was never made; it asks for the existing one instead of creating it.
        ASSERT_TRUE(editor.identify());
        TMAIN::instance().showMe();
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        M::setMenuRunner(nullptr);
        // The handlers set by the tests mostly capture locals of the test body by reference, and
        // those locals are already dead at this point.
        platform::setFileDialogHandler({});
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    // The next menu's items are kept and `tag` chosen.
    void choose(Int tag)
    {
        // The tag is returned without checking that the menu offers it. The runner stays installed
        // until replaced, so one call serves every menu opened afterwards.
        M::setMenuRunner([this, tag](const std::vector<M::MenuItem>& items) {
            offered = rows(items);
            return tag;
        });
    }
    testsupport::EditorOnSimulator editor;
    // Overwritten by each menu that opens and otherwise left as it was. A menu that failed to open
    // would leave the previous list here.
    std::vector<std::pair<std::string, Int>> offered;
};

} // namespace

TEST_F(BankFileMenus, TheBanksButtonsOfferTheirMenus)
{
    // No captioned item carries tag 0, only the separators do, so the menus are opened and
    // recorded without picking a command.
    choose(0);
    ASSERT_TRUE(TMAIN_Module::open("file-program", 10, 10));
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, Int>>{{"Load User Program Data ", 500},
                                                                 {"Save User Program Data ", 600},
                                                                 {"-", 0},
                                                                 {"Program Object Loader ", 900}}));
    ASSERT_TRUE(TMAIN_Module::open("midi-program", 10, 10));
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, Int>>{{"Receive USER programs ", 200}, {"Send USER programs ", 300}}));
    ASSERT_TRUE(TMAIN_Module::open("file-multi", 10, 10));
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, Int>>{{"Load Multi User Data", 5},
                                                                 {"Save Multi User Data", 6},
                                                                 {"-", 0},
                                                                 {"Load/Write Multi Arrangement from File", 4},
                                                                 {"Save Multi Arrangement As...", 3}}));
    ASSERT_TRUE(TMAIN_Module::open("midi-multi", 10, 10));
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, Int>>{
                           {"Receive Multi All  Data", 2}, {"-", 0}, {"Send Multi All Data ", 3}}));
}

TEST_F(BankFileMenus, SaveUserProgramDataWritesTheUserBankUnderTheSuggestedName)
{
    // 4100 lies in the user range, 4096 to 8191, so this program has to turn up in the saved bank.
    D::MtnOBJ->Program[4100].CopyFrom(programImage("Saved Strings"));
    std::string suggested;
    std::string path;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        suggested = r.suggestedName;
        // The path is kept outside the handler because the file is read back after the loop. Every
        // round writes to the same path.
        path = editor.folders().path("bank" + r.extension);
        return path;
    });
    choose(600);
    // The name comes from the bank-name table for the current program's bank; the user bank is
    // saved whichever bank that is.
    const std::pair<Int, const char*> names[] = {{1100, "USER Bank 1"}, {4100, ""}, {300, "ROM Bank 3"}};
    // The last round has program 300 current, a ROM bank, and it is that round's file which is
    // searched below for the user program at 4100.
    for (const auto& [current, name] : names) {
        D::CUR_Prg[0] = current;
        // The question mark is a marker: if no dialog opened, it would still be there and the
        // comparison would fail.
        suggested = "?";
        ASSERT_TRUE(TMAIN_Module::open("file-program", 10, 10));
        EXPECT_EQ(suggested, name) << current;
    }
    const std::string text = readAll(path);
    EXPECT_NE(text.find("ProgUBank>"), std::string::npos);
    // Only the first six characters, "Saved ", are looked for, so the check does not depend on how
    // the rest of the name is laid out in the text.
    EXPECT_NE(text.find(D::MtnOBJ->Program[4100].Name().substr(0, 6)), std::string::npos);
    // "Save Multi User Data" suggests no name of its own.
    D::MtnOBJ->Multi[4100].CopyFrom(platform::ByteBuffer::fromString("Stored Multi" + std::string(120, '\0')));
    suggested = "?";
    choose(6);
    ASSERT_TRUE(TMAIN_Module::open("file-multi", 10, 10));
    EXPECT_EQ(suggested, "");
}

TEST_F(BankFileMenus, AProgramBankReadWithItsRepaintRepaintsTheProgramList)
{
    testsupport::PaintCounter counter;
    // The bank text is made from a separate store, so the program can reach the application's own
    // store only through the load.
    MtnClass source;
    source.Program[4100].CopyFrom(programImage("Loaded Strings"));
    // Paints still pending from showing the window must be over before counting starts, or one of
    // them could pass for the repaint under test.
    ASSERT_TRUE(testsupport::settle());
    QWidget& list = *TMAIN::instance().BankCnt->PRGGrid;
    ASSERT_TRUE(list.isVisible());
    list.installEventFilter(&counter);
    // LoadedDATA is the shared text that the load routine works from, so it has to be filled
    // before the call.
    Load_Obj_from_File_Module::LoadedDATA = Mtn_File_Module::bankText(source, Mtn_File_Module::kTypeProgram);
    ASSERT_TRUE(Load_Obj_from_File_Module::LoadTo_Program_All(*D::MtnOBJ, true));
    EXPECT_EQ(D::MtnOBJ->Program[4100].DATA, source.Program[4100].DATA);
    // Painting happens in the event loop, not inside the load call, so the test pumps events until
    // a paint is counted.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return counter.paints > 0; }));
}

TEST_F(BankFileMenus, WhatSaveUserDataWritesLoadUserDataReadsBack)
{
    // Clears the user programs and the multis, so the first round of each case starts with nothing
    // of the user's stored.
    for (Int id = 4096; id <= 8191; ++id)
        D::MtnOBJ->Program.clear(id);
    for (Int id = 1; id <= 8191; ++id)
        D::MtnOBJ->Multi.clear(id);
    std::vector<platform::FileDialogRequest> asked;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        // On saving, the name is returned without its extension and the command has to add it; on
        // loading, the full file name is given.
        return editor.folders().path(r.save ? "saved" : "saved" + r.extension);
    });
    struct Case {
        const char* menu;
        Int save, load;
        bool fill; // run again with a user program in the store
    };
    const Case cases[] = {{"file-program", 600, 500, true}, {"file-multi", 6, 5, false}};
    for (const Case& c : cases) {
        // The empty round must come first, since the program stored for the filled round is not
        // removed again.
        for (const bool filled : {false, true}) {
            if (filled && !c.fill)
                continue;
            SCOPED_TRACE(std::string(c.menu) + (filled ? " filled" : " empty"));
            if (filled)
                D::MtnOBJ->Program[4100].CopyFrom(programImage("Saved Strings"));
            asked.clear();
            testsupport::shownMessages().clear();
            // Files left by an earlier round are deleted, so the existence check further down
            // proves that this round wrote one. Removing a file that is not there is harmless.
            std::filesystem::remove(editor.folders().path("saved.vorlan_pb"));
            std::filesystem::remove(editor.folders().path("saved.vorlan_mb"));
            choose(c.save);
            ASSERT_TRUE(TMAIN_Module::open(c.menu, 10, 10));
            // With an empty store either outcome is accepted, a message or a file that reads back.
            // With a program stored, the save dialog must have opened.
            if (asked.empty()) {
                // Nothing to save: said, and no file written.
                ASSERT_EQ(testsupport::shownMessages().size(), 1u);
                EXPECT_NE(testsupport::shownMessages()[0].find("nothing to save"), std::string::npos)
                    << testsupport::shownMessages()[0];
                EXPECT_FALSE(filled);
                continue;
            }
            const std::string file = editor.folders().path("saved" + asked[0].extension);
            ASSERT_TRUE(platform::fileExists(file));
            // What was written is read back: no refusal (the question about sending is no refusal).
            testsupport::shownMessages().clear();
            testsupport::setMessageAnswer(0);
            choose(c.load);
            ASSERT_TRUE(TMAIN_Module::open(c.menu, 10, 10));
            // Searching backwards from position 0 matches only at the very start, so any message
            // that does not begin with "Transmit" fails the test.
            for (const std::string& m : testsupport::shownMessages())
                EXPECT_EQ(m.rfind("Transmit", 0), 0u) << m;
        }
    }
}

TEST_F(BankFileMenus, EmptyingABankStaysWithinTheStore)
{
    // The IDs sit on the edges of the banks. Bank n runs from n * 128 + 1 to n * 128 + 128, so
    // bank 32 is 4097 to 4224, with 4096 and 4225 as its neighbours on either side.
    for (Int id : {4096, 4097, 4224, 4225, 8191})
        D::MtnOBJ->Program[id].CopyFrom(programImage("Bank Member"));
    M::InitializeProgramBank(32);
    EXPECT_TRUE(D::MtnOBJ->Program[4096].OK());
    EXPECT_FALSE(D::MtnOBJ->Program[4097].OK());
    EXPECT_FALSE(D::MtnOBJ->Program[4224].OK());
    EXPECT_TRUE(D::MtnOBJ->Program[4225].OK());
    // The last bank ends at 8191: no ID outside the store is touched.
    M::InitializeProgramBank(63);
    EXPECT_FALSE(D::MtnOBJ->Program[8191].OK());
    // Banks 64 and -1 would lie wholly outside, from 8193 upwards and from -127 to 0. The calls
    // only have to return.
    M::InitializeProgramBank(64);
    M::InitializeProgramBank(-1);
}

TEST_F(BankFileMenus, TheMultiBankCommandsEmptyTheMultisAndShowTheLoaderOnTheCurrentMulti)
{
    for (Int id : {5, 4100})
        D::MtnOBJ->Multi[id].CopyFrom(platform::ByteBuffer::fromString("Stored Multi" + std::string(120, '\0')));
    // Shows that the image counts as a stored multi; without this, finding the slot empty later
    // would prove nothing.
    ASSERT_TRUE(D::MtnOBJ->Multi[4100].OK());
    D::CUR_SetNo = 5;
    // Commands 8 and 7 are not among the items the multi bank's file menu offers, so the handler
    // is called directly.
    M::HandlerPopUpSetupBank(8);
    SetupLoader* loader = SetupLoader::existing();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->isVisible());
    EXPECT_EQ(loader->SetPrgC->mSetID, 5);
    loader->close();
    ASSERT_TRUE(testsupport::settle()) << "what the loader's close brought never finished";
    // Emptying the multi bank empties every stored multi and sends nothing.
    editor.sim().transport().clearSent();
    M::HandlerPopUpSetupBank(7);
    EXPECT_FALSE(D::MtnOBJ->Multi[4100].OK());
    EXPECT_FALSE(D::MtnOBJ->Multi[5].OK());
    EXPECT_TRUE(editor.sim().transport().sent().empty());
}

TEST_F(BankFileMenus, AProgramSavedAsAnArrangementIsWrittenFromItUnderAnotherIdThroughTheProgramLoader)
{
    // A program playing a stored insert chain, on the instrument and in the store: the file the
    // program loader saves after gathering it carries both.
    auto& sim = editor.sim();
    ObjectModule::Chunk_Size_OUT = 512;
    // The chain is stored as type 156 under 4400, and the program, type 138, refers to it by that
    // ID. The same type and ID pairs are looked up among the transfers at the end.
    testsupport::holdEverywhere(sim, 156, 4400, testsupport::chainImage("Wide Hall", 3));
    testsupport::holdEverywhere(sim, 138, 4100, testsupport::programImage("Saved Strings", 4400, 0, 0, {}, 3));
    const std::string path = editor.folders().path("one.vorlan_prg");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    // Counted beforehand, because the setup may already have caused reads; only an increase shows
    // that the save gathered from the instrument.
    const std::size_t reads = sim.transferReads.size();
    ASSERT_TRUE(TMAIN_Module::open("program-file-save", 4100, 0));
    EXPECT_GT(sim.transferReads.size(), reads) << "gathered from the instrument";
    ASSERT_FALSE(readAll(path).empty());
    EXPECT_EQ(testsupport::shownMessages().back(), "Program Arrangement saved!");
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());

    // Loaded: the loading mode is asked; "Send to original locations" writes the program under
    // the ID chosen in "Write Program" and the chain where the file had it.
    sim.transferObjects.clear();
    // Both watchers must be in place before the load command is opened, as the two dialogs come up
    // while that call is still running.
    testsupport::WhileOpen<SelectLoad> mode(
        [](SelectLoad& d) { testsupport::clickWidget(*d.PushB(SelectLoad::kSendToOriginal)); });
    testsupport::WhileOpen<WritePRG> write([](WritePRG& d) {
        d.EFT->setText("4300");
        testsupport::clickWidget(*d.WriteB);
    });
    ASSERT_TRUE(TMAIN_Module::open("program-file-load", 4300, 0));
    EXPECT_TRUE(mode.ran());
    EXPECT_TRUE(write.ran());
    // The program saved from 4100 arrives under 4300, the ID typed into the dialog, while its
    // chain keeps 4400, so the program's reference to it still holds.
    EXPECT_EQ(sim.transferObjects.count({138, 4300}), 1u);
    EXPECT_EQ(sim.transferObjects.count({156, 4400}), 1u);
    EXPECT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4300].Name()), "Saved Strings");
    // A cancelled dialog ends the command.
    sim.transferObjects.clear();
    // An empty optional is how the handler reports a cancelled dialog.
    platform::setFileDialogHandler([](const platform::FileDialogRequest&) -> std::optional<std::string> { return {}; });
    ASSERT_TRUE(TMAIN_Module::open("program-file-load", 4301, 0));
    // What the command deferred has run; then a moment in which no transfer may start.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(50);
    EXPECT_TRUE(sim.transferObjects.empty());
    EXPECT_FALSE(ProgramLoader::exists() && ProgramLoader::isOpen());
}

TEST_F(BankFileMenus, TheProgramBanksLoaderItemShowsTheProgramLoaderOnTheCurrentProgram)
{
    D::MtnOBJ->Program[4100].CopyFrom(programImage("Loaded Strings"));
    // A channel other than 0 is used, so a loader that took the first channel's program instead of
    // the current channel's would be noticed.
    D::CUR_CHANNEL = 2;
    D::CUR_Prg[2] = 4100;
    choose(900);
    ASSERT_TRUE(TMAIN_Module::open("file-program", 10, 10));
    ProgramLoader* loader = ProgramLoader::existing();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->isVisible());
    EXPECT_EQ(loader->ArrPrgC->mCHAN, 2);
    EXPECT_EQ(loader->ArrPrgC->mPrgID, 4100);
    loader->close();
    ASSERT_TRUE(testsupport::settle()) << "what the loader's close brought never finished";
    // The current channel is global and outlives the fixture, so it is put back for the tests that
    // follow.
    D::CUR_CHANNEL = 0;
}
