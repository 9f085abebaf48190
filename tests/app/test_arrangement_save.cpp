// The program-common File menu's "Save Program : ... As...": the channel's program, with the
// chains and algorithms it uses from the editor's store, saved as a program arrangement file
// through the save dialog; the file reads back with its dependents.
#include "app/CommandModule.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/PopupMenu.h"
#include "editors/program/PrgCOMM.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "files/ArrangementFiles.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(ArrangementSave, TheChannelsProgramIsSavedWithItsChainAndAlgorithm)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    MtnClass& store = D::MtnOBJ();
    ASSERT_TRUE(store.Program[1].OK());
    ObjProgramClass program = store.Program[1];
    program.Change_Insert(4300);
    program.Change_LayAlg(0, 1100);
    store.FXXChain[4300].CopyFrom(testsupport::chainImage("Wide Hall", 3));
    store.Alg[1100].CopyFrom(testsupport::algImage(9));
    program.Bring_Program_Obj(9, 0); // channel 10 plays it

    std::vector<platform::FileDialogRequest> asked;
    const std::string path = editor.folders().path("Saved.vorlan_prg");
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        return path;
    });
    EXPECT_TRUE(TMAIN_Module::open("program-arrangement-save", 9, 0));
    platform::setFileDialogHandler({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].extension, ".vorlan_prg");

    const std::optional<std::string> text = platform::readWholeFile(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->compare(0, 14, "Prog*Dat*>0000"), 0); // an edit buffer's program
    std::string why;
    auto a = ArrangementFiles::ProgramFromText(*text, 9, &why, nullptr);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(a->ObjPrg(9).Name(), store.Program[1].Name());
    EXPECT_EQ(a->IDP_Ins[9], 4300);
    EXPECT_EQ(a->ObjFXins(9).DATA, store.FXXChain[4300].DATA);
    EXPECT_EQ(a->IDL_Alg[9][0], 1100);
    EXPECT_EQ(a->Obj_Alg(9, 0).DATA, store.Alg[1100].DATA);
    editor.quit();
}

TEST(ArrangementSave, AProgramWithoutChainsOrAlgorithmsIsSavedAsItsProgramChunkAlone)
{
    // The program window's File menu, "Save Program : ... As...", on a program that uses no FX
    // chain and no algorithm: its file is the program chunk, the image and 48 marker and ID bytes.
    testsupport::EditorOnSimulator editor;
    editor.sim().setSilent(true); // nothing comes in over the program
    editor.start();
    MtnClass& store = D::MtnOBJ();
    D::CUR_CHANNEL = 0;
    CommandModule::Edit_Program(0, true);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ObjProgramClass program = store.Program[1];
    program.Change_LayAlg(0, 0);
    ASSERT_EQ(program.Get_ObjDep_PrgAlg().size(), 0u);
    ASSERT_EQ(program.Get_ObjDep_PrgFX().size(), 0u);
    program.Bring_Program_Obj(0, 0);

    const std::string path = editor.folders().path("Plain.vorlan_prg");
    int asked = 0;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest&) -> std::optional<std::string> {
        ++asked;
        return path;
    });
    testsupport::shownMessages().clear();
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(1); });
    Button_Class& file = *PrgCOMM::instance().ButC(0);
    ctl::click(file, file.width() / 2, file.height() / 2);
    PopupMenu::setPopper({});
    platform::setFileDialogHandler({});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    const std::optional<std::string> text = platform::readWholeFile(path);
    ASSERT_TRUE(text) << "nothing was saved";
    ObjProgramClass saved;
    saved.Convert(Program_Banks_Module::MtnEDIT[0]());
    EXPECT_EQ(text->size(), saved.DATA.size() + 48);
    EXPECT_EQ(text->compare(0, 14, "Prog*Dat*>0000"), 0);
    std::string why;
    auto a = ArrangementFiles::ProgramFromText(*text, 0, &why, nullptr);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(a->ObjPrg(0).Name(), store.Program[1].Name());
    EXPECT_EQ(a->DepList.Count(), 0u);
    PrgCOMM::instance().close();
    editor.quit();
}
