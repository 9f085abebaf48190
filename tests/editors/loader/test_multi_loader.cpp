// The multi loader on the simulated instrument: a multi saved from the multi window's File menu
// with its programs, chains and algorithms, loaded back in each loading mode, given destinations
// by hand and automatically and sent, so the instrument holds the set under the chosen IDs with
// every reference pointing there; cancelled dialogs, refused and damaged files, and a reload that
// gathers afresh.
#include "app/mainwin/MainFunctions.h"
#include "controls/Button_Class.h"
#include "controls/DependencyTable.h"
#include "controls/LCDClass.h"
#include "controls/ZoneSumClass.h"
#include "editors/loader/ObjSelect.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetProgCont.h"
#include "editors/loader/SetupLoader.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "model/ObjectNameTexts.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "support/CloseDuringTurns.h"
#include "support/ListRows.h"
#include "support/LoaderRig.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include "platform/Exceptions.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace D = Declaration_Module;
using platform::ByteBuffer;
using testsupport::clickCell;
using testsupport::clickWidget;
using testsupport::WhileOpen;

namespace {

class MultiLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjectModule::Chunk_Size_OUT = 512;
        auto& sim = editor.sim();
        using namespace testsupport;
        // Two zones: a program with an insert chain, a layer chain and a layer algorithm; a program
        // with the same insert chain.
        holdEverywhere(sim, 156, 4200, chainImage("Big Hall", 2));
        holdEverywhere(sim, 156, 4201, chainImage("Plate", 3));
        holdEverywhere(sim, 149, 1100, algImage(6));
        holdEverywhere(sim, 138, 4100, programImage("Pad Stack", 4200, 0, 0, {{1, 4201, 1100}}, 4));
        holdEverywhere(sim, 138, 4101, programImage("Bass Split", 4200, 0, 0, {}, 5));
        holdEverywhere(sim, 155, 4400, multiImage("Live Set", {4100, 4101}));
        path = editor.folders().path("Live Set.vorlan_mlt");
    }

    // Saves multi 4400 from the multi window's File menu.
    void saveFromMultiMenu()
    {
        files.answers = {path};
        D::CUR_SetNo = 4400;
        Setup_Menu_Module::HandlerPopUpFile(1);
    }
    // Loads `file` from the multi window's File menu and presses `button` in the loading mode dialog.
    void loadFromMultiMenu(const std::string& file, SelectLoad::Int button, std::string* line = nullptr)
    {
        files.answers = {file};
        WhileOpen<SelectLoad> mode([&](SelectLoad& d) {
            if (line)
                *line = d.StatO->text().toStdString();
            clickWidget(*d.PushB(button));
        });
        Setup_Menu_Module::HandlerPopUpFile(2);
        EXPECT_TRUE(mode.ran());
    }
    std::vector<std::string> kinds(const DependencyTable& list)
    {
        std::vector<std::string> out;
        for (int r = 0; r < list.rowCount(); ++r)
            out.push_back(list.cellText(r, 1));
        return out;
    }

    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
    std::string path;
};

const std::vector<std::string> kRows{"PROG_1", "INSRT", "Lr INS 1", "Lr ALG 1", "PROG_2", "INSRT"};

} // namespace

TEST_F(MultiLoader, SavedFromTheMultiMenuAndLoadedBackWithDestinationsChosenItGoesToThoseIds)
{
    auto& sim = editor.sim();
    const std::size_t before = sim.transferReads.size();
    saveFromMultiMenu();
    // Gathered from the instrument first, then saved under the multi's own name; the window closes.
    EXPECT_GT(sim.transferReads.size(), before);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].suggestedName.rfind("Live Set", 0), 0u) << files.requests[0].suggestedName;
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());
    std::string why;
    auto saved = ArrangementFiles::MultiFromFile(path, &why);
    ASSERT_TRUE(saved) << why;
    EXPECT_EQ(saved->SetID, 4400);
    EXPECT_EQ(saved->DepList.Count(), kRows.size());

    std::string line;
    loadFromMultiMenu(path, SelectLoad::kCustom, &line);
    EXPECT_EQ(line, "Live Set     ( USER ID# 4400 )");
    ASSERT_TRUE(SetupLoader::isOpen());
    SetupLoader& w = SetupLoader::instance();
    SetProgCont& panel = *w.SetPrgC;
    DependencyTable& list = *panel.DepList;
    EXPECT_TRUE(panel.ImpType);
    EXPECT_TRUE(w.ButtonO->isVisible());
    EXPECT_EQ(w.ButtonO->geometry(), QRect(832, 4, 65, 18));
    ASSERT_EQ(kinds(list), kRows);
    for (int r = 0; r < list.rowCount(); ++r) {
        EXPECT_EQ(list.item(r, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(list.cellText(r, 5), "USER") << r;
        EXPECT_EQ(list.item(r, 2)->background().color(), r % 2 ? QColor(Qt::white) : QColor(0xF1, 0xF6, 0xFE));
    }
    // A strip for each of the two zones, with its channel and program.
    ASSERT_TRUE(panel.ZoneArea->isVisible());
    EXPECT_TRUE(panel.ZoneSum(0)->isVisible());
    EXPECT_TRUE(panel.ZoneSum(1)->isVisible());
    EXPECT_FALSE(panel.ZoneSum(2)->isVisible());
    EXPECT_EQ(panel.ZoneSum(0)->mProgName.rfind("Pad Stack", 0), 0u) << panel.ZoneSum(0)->mProgName;
    EXPECT_EQ(panel.ZoneSum(1)->mProgName.rfind("Bass Split", 0), 0u) << panel.ZoneSum(1)->mProgName;

    // Automatically: every object gets a location the instrument holds nothing at.
    testsupport::ChoosePopupItem assign("Assign IDs to Empty Locations");
    clickWidget(*w.ButtonO);
    ASSERT_TRUE(assign.ran());
    SetupArrangeClass& a = *panel.SA();
    for (int r = 0; r < list.rowCount(); ++r)
        EXPECT_FALSE(list.cellText(r, 3).empty()) << r;
    EXPECT_FALSE(D::MtnOBJ->Program[a.nIDP_PN[1]].OK());
    // By hand: the first zone's program to 5000, typed into the destination dialog's search field.
    int64_t opened = 0;
    const int64_t assigned = a.nIDP_PN[0];
    std::string marked;
    WhileOpen<ObjSelect> pick([&](ObjSelect& d) {
        opened = d.NewDest;
        marked = testsupport::listrows::bytes(*d.ListB, int(assigned - 1), 2);
        d.EFT->clear();
        testsupport::typeText(*d.EFT, "5000");
        EXPECT_EQ(d.NewD->text().left(4), "5000");
        clickWidget(*d.SelP);
    });
    clickCell(list, 0, 3);
    ASSERT_TRUE(pick.ran());
    EXPECT_EQ(opened, assigned); // opened on the destination chosen before
    EXPECT_EQ(marked, "Pad Stack");
    EXPECT_EQ(list.cellText(0, 3), "5000");
    EXPECT_EQ(a.nIDP_PN[0], 5000);
    // An ID another object of the arrangement has is refused with a message.
    const std::string taken = list.cellText(4, 3);
    WhileOpen<ObjSelect> clash([&](ObjSelect& d) {
        d.EFT->setText(QString::fromStdString(taken));
        clickWidget(*d.SelP);
    });
    clickCell(list, 0, 3);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("is already assigned"), std::string::npos);
    testsupport::shownMessages().clear();
    EXPECT_EQ(list.cellText(0, 3), "5000");

    // Send: "Write Multi" chooses the multi's ID and name.
    const int64_t prog2 = a.nIDP_PN[1], chain = a.nIDP_Ins[0], layerChain = a.nIDL_Ins[0][0], alg = a.nIDL_Alg[0][0],
                  chain2 = a.nIDP_Ins[1];
    sim.transferObjects.clear();
    WhileOpen<WriteSTP> write([&](WriteSTP& d) {
        d.EFT->setText("4500");
        d.NameText->setText("Live Set B");
        clickWidget(*d.WriteB);
    });
    clickWidget(*w.ButtF(3));
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    std::set<std::pair<int, int>> sent;
    for (const auto& [key, object] : sim.transferObjects)
        sent.insert(key);
    const std::set<std::pair<int, int>> expected{{155, 4500},         {138, 5000},         {138, int(prog2)},
                                                 {156, int(chain)},   {156, int(layerChain)}, {149, int(alg)},
                                                 {156, int(chain2)}};
    EXPECT_EQ(sent, expected);
    // Every reference points at the objects' new places.
    const ObjProgramClass p1 = testsupport::sentProgram(sim, 5000);
    EXPECT_EQ(p1.PAR_GET_Common(84), chain);
    EXPECT_EQ(p1.FUN_FX_Layer_ID(0), layerChain);
    EXPECT_EQ(p1.FUN_Alg_Layer_ID(0), alg);
    EXPECT_EQ(testsupport::sentProgram(sim, int(prog2)).PAR_GET_Common(84), chain2);
    EXPECT_EQ(D::MtnOBJ->Multi[4500].Name(), "Live Set B          "); // as the instrument holds it
    EXPECT_EQ(D::MtnOBJ->Multi[4500].FUN_Zone_Program(0), 5000);
    EXPECT_EQ(D::MtnOBJ->Multi[4500].FUN_Zone_Program(1), prog2);
    // The user's own objects stay where they were.
    EXPECT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4100].Name()), "Pad Stack");
    EXPECT_TRUE(SetupLoader::isOpen());
}

TEST_F(MultiLoader, SendToOriginalLocationsWritesTheFileWhereItCameFromAndLeavingWriteMultiClosesTheWindow)
{
    auto& sim = editor.sim();
    saveFromMultiMenu();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SetupLoader::exists(); })) << "the saving window stayed";
    // Left without writing: nothing goes, and the window goes with the file's arrangement, also
    // when it was open before.
    loadFromMultiMenu(path, SelectLoad::kCustom);
    ASSERT_TRUE(SetupLoader::isOpen());
    sim.transferObjects.clear();
    {
        WhileOpen<WriteSTP> leave([&](WriteSTP& d) { clickWidget(*d.CancelB); });
        loadFromMultiMenu(path, SelectLoad::kSendToOriginal);
        ASSERT_TRUE(leave.ran());
    }
    EXPECT_TRUE(sim.transferObjects.empty());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SetupLoader::exists(); })) << "the window stayed";

    WhileOpen<WriteSTP> write([&](WriteSTP& d) {
        d.EFT->setText("4501");
        clickWidget(*d.WriteB);
    });
    loadFromMultiMenu(path, SelectLoad::kSendToOriginal);
    ASSERT_TRUE(write.ran());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    std::set<std::pair<int, int>> sent;
    for (const auto& [key, object] : sim.transferObjects)
        sent.insert(key);
    const std::set<std::pair<int, int>> expected{{155, 4501}, {138, 4100}, {138, 4101},
                                                 {156, 4200}, {156, 4201}, {149, 1100}};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(testsupport::sentProgram(sim, 4100).FUN_Alg_Layer_ID(0), 1100);
    EXPECT_EQ(D::MtnOBJ->Multi[4501].FUN_Zone_Program(1), 4101);
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());
}

// "Send to unused locations", which no button offers: the programs, chains and algorithm go to
// IDs the store holds nothing under, the multi is written, and the window closes.
TEST_F(MultiLoader, SendToUnusedLocationsMovesEveryObjectToAnUnusedID)
{
    auto& sim = editor.sim();
    saveFromMultiMenu();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SetupLoader::exists(); })) << "the saving window stayed";
    sim.transferObjects.clear();
    WhileOpen<WriteSTP> write([&](WriteSTP& d) { clickWidget(*d.WriteB); });
    files.answers = {path};
    WhileOpen<SelectLoad> mode([&](SelectLoad& d) { d.PushB_Action(SelectLoad::kSendToUnused); });
    Setup_Menu_Module::HandlerPopUpFile(2);
    ASSERT_TRUE(mode.ran());
    ASSERT_TRUE(write.ran());
    int multis = 0;
    for (const auto& [key, object] : sim.transferObjects) {
        multis += key.first == 155;
        // Nothing goes where the file had it.
        for (const std::pair<int, int> original : {std::pair{138, 4100}, {138, 4101}, {156, 4200}, {156, 4201}, {149, 1100}})
            EXPECT_NE(key, original);
    }
    EXPECT_EQ(multis, 1);
    EXPECT_GE(sim.transferObjects.size(), 6u);
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());
}

TEST_F(MultiLoader, CancelledDialogsAndRefusedFilesLeaveTheWindowAsItWas)
{
    saveFromMultiMenu();
    // Cancelled open dialog on no window: none opens.
    files.answers.clear();
    Setup_Menu_Module::HandlerPopUpFile(2);
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());
    // Cancel in the loading mode dialog: no window either.
    loadFromMultiMenu(path, SelectLoad::kCancel);
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());

    loadFromMultiMenu(path, SelectLoad::kCustom);
    SetupLoader& w = SetupLoader::instance();
    SetProgCont& panel = *w.SetPrgC;
    panel.OptionsCommand(3);
    const std::string chosen = panel.DepList->cellText(0, 3);
    ASSERT_FALSE(chosen.empty());
    const SetupArrangeClass* shown = panel.SA();
    auto unchanged = [&] {
        EXPECT_TRUE(SetupLoader::isOpen());
        EXPECT_EQ(panel.SA(), shown);
        EXPECT_EQ(kinds(*panel.DepList), kRows);
        EXPECT_EQ(panel.DepList->cellText(0, 3), chosen);
    };
    // Cancelled open dialog, then Cancel in the mode dialog, on the open window.
    files.answers.clear();
    Setup_Menu_Module::HandlerPopUpFile(2);
    unchanged();
    loadFromMultiMenu(path, SelectLoad::kCancel);
    unchanged();
    // The Load button with a file that holds no multi, a damaged file, an empty one.
    const std::string program = editor.folders().path("Only a program.vorlan_prg");
    auto pa = SetupArrangeClass::ForProgram(D::MtnOBJ(), D::MtnOBJ->Program[4100], 4100, 0, nullptr);
    std::string why;
    ASSERT_TRUE(ArrangementFiles::SaveProgram(*pa, 4100, program, &why)) << why;
    const std::string damaged = editor.folders().path("Damaged.vorlan_mlt");
    const std::string text = *platform::readWholeFile(path);
    ASSERT_TRUE(platform::writeWholeFile(damaged, text.substr(0, text.size() / 3)));
    const std::string empty = editor.folders().path("Empty.vorlan_mlt");
    ASSERT_TRUE(platform::writeWholeFile(empty, ""));
    for (const std::string& file : {program, damaged}) {
        files.answers = {file};
        clickWidget(*w.ButtF(1));
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << file;
        testsupport::shownMessages().clear();
        unchanged();
    }
    testsupport::shownMessages().clear();
    files.answers = {empty};
    clickWidget(*w.ButtF(1));
    unchanged();
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "The file \"Empty.vorlan_mlt\" is empty. Nothing was changed.");
    // "Save Multi Arrangement" of the file's arrangement writes it under the multi the window
    // was opened for.
    const std::string again = editor.folders().path("Again.vorlan_mlt");
    files.answers = {again};
    ASSERT_TRUE(w.runMenuCommand("FileSaveSetup"));
    auto back = ArrangementFiles::MultiFromFile(again, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->SetID, 4400);
    EXPECT_EQ(back->ObjSet().FUN_Zone_Program(0), std::stoi(chosen));
}

TEST_F(MultiLoader, AReloadFromTheInstrumentFetchesAfreshAndStartsTheChoicesOver)
{
    auto& sim = editor.sim();
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetupLoader& w = SetupLoader::instance();
    SetProgCont& panel = *w.SetPrgC;
    DependencyTable& list = *panel.DepList;
    ASSERT_EQ(kinds(list), kRows);
    EXPECT_FALSE(panel.ImpType);
    EXPECT_TRUE(list.item(0, 0)->textAlignment() & Qt::AlignRight);
    // "New ID" of a gathered arrangement takes no click; "Select Destination ID" works on the row.
    clickCell(list, 1, 3);
    EXPECT_FALSE(ObjSelect::exists());
    list.clearSelection();
    ASSERT_TRUE(w.runMenuCommand("OptionsSelectDestinationID"));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Select an object from the list!");
    testsupport::shownMessages().clear();
    list.selectRow(1);
    WhileOpen<ObjSelect> pick([&](ObjSelect& d) {
        d.EFT->setText("4300");
        clickWidget(*d.SelP);
    });
    ASSERT_TRUE(w.runMenuCommand("OptionsSelectDestinationID"));
    ASSERT_TRUE(pick.ran());
    EXPECT_EQ(list.cellText(1, 3), "4300");
    // Untick the algorithm.
    list.item(3, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(panel.SA()->okIDL_Alg[0][0]);

    // The instrument's chain changed meanwhile: "Reload All" fetches it and gathers the multi
    // anew, every destination cleared and every row ticked again.
    testsupport::holdEverywhere(sim, 156, 4200, testsupport::chainImage("Bigger Hall", 7));
    D::MtnOBJ->FXXChain[4200].CopyFrom(testsupport::chainImage("Big Hall", 2));
    const std::size_t reads = sim.transferReads.size();
    const int hallReads = testsupport::transferOpens(sim, 156, 4200);
    ASSERT_TRUE(w.runMenuCommand("MIDIReloadAllSetupObjects"));
    EXPECT_GT(sim.transferReads.size(), reads);
    // Both zones' programs use chain 4200: it is read once.
    EXPECT_EQ(testsupport::transferOpens(sim, 156, 4200), hallReads + 1);
    EXPECT_EQ(list.cellText(1, 4).rfind("      - Bigger Hall", 0), 0u) << list.cellText(1, 4);
    EXPECT_EQ(list.cellText(1, 3), "");
    EXPECT_EQ(panel.SA()->nIDP_Ins[0], 0);
    EXPECT_EQ(list.item(3, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(panel.SA()->okIDL_Alg[0][0]);
    // A click in "Data - Reload" fetches that object again and starts the choices over too.
    list.selectRow(1);
    WhileOpen<ObjSelect> pickAgain([&](ObjSelect& d) {
        d.EFT->setText("4300");
        clickWidget(*d.SelP);
    });
    ASSERT_TRUE(w.runMenuCommand("OptionsSelectDestinationID"));
    ASSERT_TRUE(pickAgain.ran());
    EXPECT_EQ(list.cellText(1, 3), "4300");
    testsupport::holdEverywhere(sim, 138, 4101, testsupport::programImage("Bass Split 2", 4200, 0, 0, {}, 5));
    D::MtnOBJ->Program[4101].CopyFrom(testsupport::programImage("Bass Split", 4200, 0, 0, {}, 5));
    clickCell(list, 4, 5);
    EXPECT_EQ(ObjectNames::shownName(list.cellText(4, 4)), "Bass Split 2");
    EXPECT_EQ(list.cellText(1, 3), "");
    // Escape closes the window.
    ctl::key(w, Qt::Key_Escape);
    EXPECT_FALSE(SetupLoader::isOpen());
}

TEST_F(MultiLoader, AMultiWithoutDataLeavesTheListHiddenAndEmptyAndTheRestAsItWas)
{
    saveFromMultiMenu();
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetupLoader& w = SetupLoader::instance();
    SetProgCont& panel = *w.SetPrgC;
    ASSERT_TRUE(panel.Load_Setup_Arrangement(false, path));
    ASSERT_EQ(kinds(*panel.DepList), kRows);
    ASSERT_TRUE(panel.ImpType);
    ASSERT_TRUE(w.ButtonO->isVisible());
    ASSERT_TRUE(panel.ZoneArea->isVisible());
    ASSERT_TRUE(panel.ZoneSum(0)->isVisible());
    const std::string firstZone = panel.ZoneSum(0)->mProgName;
    // The editor's store holds no multi 4999: the gathering stops with the list hidden and
    // empty and the Options button hidden; where the shown multi came from, its name and its
    // zone strips stay.
    ASSERT_FALSE(D::MtnOBJ->Multi[4999].OK());
    panel.mSetID = 4999;
    panel.Internal_Load_Set_Arr(false);
    EXPECT_FALSE(panel.DepList->isVisible());
    EXPECT_EQ(panel.DepList->rowCount(), 0);
    EXPECT_FALSE(w.ButtonO->isVisible());
    EXPECT_TRUE(panel.ImpType);
    EXPECT_EQ(ObjectNames::shownName(panel.LCD->Caption[0]), "Live Set");
    EXPECT_TRUE(panel.ZoneArea->isVisible());
    EXPECT_TRUE(panel.ZoneSum(0)->isVisible());
    EXPECT_EQ(panel.ZoneSum(0)->mProgName, firstZone);
}

TEST_F(MultiLoader, EachZoneHasAStripFortyPixelsApartAndTheColumnScrollsPastWhatThePanelShows)
{
    // Ten zones: eight strips fit the panel's height, the column scrolls to the other two.
    holdEverywhere(editor.sim(), 155, 4401, testsupport::multiImage("Ten Zones", std::vector<int>(10, 4101)));
    TMAIN_Module::open("multi-loader", 4401);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetProgCont& panel = *SetupLoader::instance().SetPrgC;
    EXPECT_EQ(panel.ZoneSum(-1), nullptr);
    EXPECT_EQ(panel.ZoneSum(SetProgCont::kZoneStrips), nullptr);
    panel.mSetID = 4401;
    panel.Internal_Load_Set_Arr(true);
    ASSERT_EQ(panel.DepList->rowCount(), 20); // each zone: its program and the insert chain
    EXPECT_EQ(panel.ZTop, 26);
    for (int i = 0; i < SetProgCont::kZoneStrips; ++i) {
        const ZoneSumClass& strip = *panel.ZoneSum(i);
        EXPECT_EQ(strip.isVisible(), i < 10) << i;
        EXPECT_EQ(strip.size(), QSize(336, 38));
        EXPECT_EQ(strip.mapTo(&panel, QPoint(0, 0)), QPoint(5, panel.ZTop + 40 * i)) << i;
    }
    EXPECT_EQ(panel.ZoneSum(9)->mProgName.rfind("Bass Split", 0), 0u);
    EXPECT_EQ(panel.ZoneSum(9)->mChan.rfind("Chn: ", 0), 0u);
    // The column ends 5 pixels above the panel's bottom and leaves the list its place.
    const QRect area = panel.ZoneArea->geometry();
    EXPECT_EQ(area.bottom() + 1, panel.height() - 5);
    EXPECT_LE(area.right(), panel.DepList->x() - 1);
    QScrollBar* bar = panel.ZoneArea->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 10 * 40 - area.height());
    // The wheel over the strips brings the last zones into view.
    for (int i = 0; i < 4 && bar->value() < bar->maximum(); ++i)
        testsupport::events::wheel(panel.ZoneArea->viewport(), QPoint(100, 100), -1);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(panel.ZoneArea->viewport()->rect().contains(
        panel.ZoneSum(9)->mapTo(panel.ZoneArea->viewport(), QPoint(0, 37))));

    // A multi without data hides the list and leaves the strips as they were; two zones show two
    // strips, from the top.
    panel.mSetID = 4999;
    panel.Internal_Load_Set_Arr(false);
    EXPECT_FALSE(panel.DepList->isVisible());
    EXPECT_TRUE(panel.ZoneArea->isVisible());
    EXPECT_TRUE(panel.ZoneSum(9)->isVisible());
    EXPECT_EQ(bar->value(), bar->maximum());
    panel.mSetID = 4401;
    holdEverywhere(editor.sim(), 155, 4401, testsupport::multiImage("Two Zones", {4100, 4101}));
    panel.Internal_Load_Set_Arr(true);
    ASSERT_TRUE(panel.ZoneArea->isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([bar] { return !bar->isVisible(); }));
    EXPECT_EQ(bar->value(), 0);
    for (int i = 0; i < SetProgCont::kZoneStrips; ++i)
        EXPECT_EQ(panel.ZoneSum(i)->isVisible(), i < 2) << i;
}

TEST_F(MultiLoader, TheWindowsFrameMenusAndResizeRule)
{
    TMAIN_Module::open("multi-loader", 4400);
    SetupLoader& w = SetupLoader::instance();
    EXPECT_EQ(w.windowTitle(), "Multi Loader");
    std::vector<std::string> captions;
    for (QAction* top : w.loaderMenuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator()) {
                captions.push_back(a->text().toStdString());
                EXPECT_TRUE(w.handlesMenuCommand(a->objectName().toStdString()));
            }
    EXPECT_EQ(captions, (std::vector<std::string>{"Import Current Multi", "Load Multi Arrangement",
                                                  "Save Multi Arrangement", "Close", "Reload All Setup Objects"}));
    EXPECT_EQ(w.ButtF(0)->Caption, "Import");
    EXPECT_EQ(w.ButtF(3)->x(), w.ButtF(2)->x() + 65 + 13);
    w.resize(1000, 500 + w.loaderMenuBar()->height());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.content()->height() == 500; }))
        << "the content keeps height " << w.content()->height();
    EXPECT_EQ(w.SetPrgC->height(), w.content()->height() - 48);
    EXPECT_EQ(w.SetPrgC->width(), 890);
    EXPECT_EQ(w.SetPrgC->DepList->height(), w.SetPrgC->height() - 1 - 5);
    EXPECT_EQ(w.SetPrgC->ZoneArea->geometry().bottom() + 1, w.SetPrgC->height() - 5);
    // Dotted lines between the rows, solid ones between the columns.
    D::CUR_SetNo = 4400;
    ASSERT_TRUE(w.runMenuCommand("EditImportCurrentSetup"));
    const testsupport::GridSample grid = testsupport::gridSample(*w.SetPrgC->DepList);
    ASSERT_GT(grid.rowLineLength, 100);
    EXPECT_GT(grid.rowLine, 0);
    EXPECT_LT(grid.rowLine, grid.rowLineLength);
    ASSERT_GT(grid.columnLineLength, 10);
    EXPECT_EQ(grid.columnLine, grid.columnLineLength);
    // The window's picture: its dark background beside the panel.
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, w.content()->y() + 40), QColor(0x0D, 0x17, 0x1E));
    // "Import Current Multi" gathers the multi the editor works on.
    D::CUR_SetNo = 4400;
    w.SetPrgC->mSetID = 0;
    ASSERT_TRUE(w.runMenuCommand("EditImportCurrentSetup"));
    EXPECT_EQ(w.SetPrgC->mSetID, 4400);
    EXPECT_EQ(w.SetPrgC->DepList->rowCount(), int(kRows.size()));
    // The display's one slot covers it whole and starts the multi's name at its left.
    EXPECT_EQ(w.SetPrgC->LCD->Count, 1);
    EXPECT_FALSE(w.SetPrgC->LCD->Centered[0]);
    ASSERT_TRUE(w.runMenuCommand("FileQuit"));
    EXPECT_FALSE(SetupLoader::isOpen());
}

TEST_F(MultiLoader, GivenAPathTheArrangementIsReadAndWrittenWithoutADialogAndAFileArrangementIsNotReloaded)
{
    saveFromMultiMenu();
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetProgCont& panel = *SetupLoader::instance().SetPrgC;
    ASSERT_FALSE(panel.ImpType);
    files.requests.clear();
    files.answers.clear();

    // Read from the path given: no dialog, a file arrangement on the panel.
    ASSERT_TRUE(panel.Load_Setup_Arrangement(false, path));
    EXPECT_TRUE(files.requests.empty());
    EXPECT_TRUE(panel.ImpType);
    EXPECT_EQ(kinds(*panel.DepList), kRows);

    // "Reload All" leaves a file arrangement alone and asks the instrument nothing.
    const SetupArrangeClass* shown = panel.SA();
    const std::size_t reads = editor.sim().transferReads.size();
    panel.ReloadAll();
    EXPECT_EQ(panel.SA(), shown);
    EXPECT_TRUE(panel.ImpType);
    EXPECT_EQ(editor.sim().transferReads.size(), reads);

    // Written to the path given, replacing the file there, under the panel's multi ID.
    const std::string target = editor.folders().path("Replaced.vorlan_mlt");
    ASSERT_TRUE(platform::writeWholeFile(target, "old text"));
    panel.mSetID = 4410;
    ASSERT_TRUE(panel.Save_Setup_Arrangement(false, target));
    EXPECT_TRUE(files.requests.empty());
    std::string why;
    auto back = ArrangementFiles::MultiFromFile(target, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->SetID, 4410);
    // A window that names no multi keeps the ID the multi came with: ID 0 names no stored multi.
    panel.mSetID = 0;
    ASSERT_TRUE(panel.Save_Setup_Arrangement(false, target));
    back = ArrangementFiles::MultiFromFile(target, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->SetID, 4400);

    // Without a path the open dialog asks; cancelled, nothing changes.
    EXPECT_FALSE(panel.Load_Setup_Arrangement(false, {}));
    EXPECT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(panel.SA(), shown);
}

// A close of the multi loader that the event loop delivers while the file is written (a turn after
// every zone and layer slot) waits until it is written: the arrangement is never deleted under
// the writer, the file is whole, and then the window closes.
TEST_F(MultiLoader, ALoaderClosedWhileItWritesTheFileClosesOnceItIsWritten)
{
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetProgCont& panel = *SetupLoader::instance().SetPrgC;
    ASSERT_EQ(kinds(*panel.DepList), kRows);
    bool saved = false;
    const testsupport::CloseDuringTurns closing = testsupport::closeDuringTurns(
        &SetupLoader::instance(), [&] { saved = panel.Save_Setup_Arrangement(false, path); });
    EXPECT_TRUE(closing.asked) << "no turn of the event loop";
    EXPECT_FALSE(closing.deletedInALoop) << "the window went while the writer used its arrangement";
    EXPECT_TRUE(closing.gone) << "the window did not close";
    EXPECT_TRUE(saved);
    std::string why;
    auto back = ArrangementFiles::MultiFromFile(path, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->SetID, 4400);
}

// A close of the multi loader that the event loop delivers while the window's work gives it turns
// (the search of "Assign IDs to Empty Locations" after "Select Destination ID", the gathering of
// "Reload All") waits until that work is done: the window and its arrangement are never deleted
// under the loop, the work goes to its end, and then the window closes.
TEST_F(MultiLoader, ALoaderClosedWhileItsSearchOrItsGatheringYieldsClosesOnceThatIsDone)
{
    const struct {
        const char* what;
        const char* command;
        bool pick; // the destination dialog opens
    } cases[] = {
        {"assigning IDs to empty locations", "OptionsSelectDestinationID", true},
        {"gathering the multi anew", "MIDIReloadAllSetupObjects", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMAIN_Module::open("multi-loader", 4400);
        ASSERT_TRUE(SetupLoader::isOpen());
        SetupLoader& w = SetupLoader::instance();
        SetProgCont& panel = *w.SetPrgC;
        ASSERT_EQ(kinds(*panel.DepList), kRows);
        panel.DepList->selectRow(1);
        std::optional<WhileOpen<ObjSelect>> pick;
        if (c.pick)
            pick.emplace([](ObjSelect& d) { clickWidget(*d.SeqUU); });
        QPointer<SetupLoader> window(&w);
        bool deletedInALoop = false;
        QObject::connect(window, &QObject::destroyed, [&] { deletedInALoop = platform::longLoopRunning(); });
        // The close is asked for from a turn the work's loop gives.
        bool asked = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!platform::longLoopRunning() || !window)
                return;
            asked = true;
            closer.stop();
            window->close();
        });
        closer.start(0);
        // The command runs from the event loop, as a menu's does.
        bool ran = false, closedAfterwards = false, wentToItsEnd = false;
        QEventLoop running;
        QTimer::singleShot(0, [&] {
            platform::setYieldEnabled(true);
            ran = w.runMenuCommand(c.command);
            platform::setYieldEnabled(false);
            if (window) {
                closedAfterwards = !window->isVisible();
                wentToItsEnd = c.pick ? panel.SA()->nIDP_Ins[0] > 0 : kinds(*panel.DepList) == kRows;
            }
            running.quit();
        });
        running.exec();
        closer.stop();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(asked) << "no turn of the event loop";
        EXPECT_FALSE(deletedInALoop) << "the window went while the loop used its arrangement";
        if (pick)
            EXPECT_TRUE(pick->ran());
        EXPECT_TRUE(closedAfterwards) << "the window did not close";
        EXPECT_TRUE(wentToItsEnd);
        testsupport::runHeldAndDeletions();
        EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(SetupLoader::isOpen());
    }
}

// Off line "Import" of the stored multi the window shows fetches nothing: it says so in one line
// and the list keeps its rows.
TEST_F(MultiLoader, OffLineImportOfTheStoredMultiIsRefusedInOneLine)
{
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetupLoader& w = SetupLoader::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.SetPrgC->DepList->rowCount() == int(kRows.size()); }));
    ASSERT_TRUE(editor.goOffLine());
    const std::size_t sent = editor.sim().received().size();
    clickWidget(*w.ButtF(0));
    ASSERT_EQ(testsupport::shownMessages(),
              (std::vector<std::string>{InstrumentPresence::offLineText("importing multi 4400")}));
    EXPECT_EQ(editor.sim().received().size(), sent);
    EXPECT_EQ(w.SetPrgC->DepList->rowCount(), int(kRows.size()));
    platform::closeNotice();
}

// A multi ID past the store fails the gathering before anything is asked or changed.
TEST_F(MultiLoader, AMultiIdPastTheStoreFailsTheGatheringBeforeAnythingIsAsked)
{
    TMAIN_Module::open("multi-loader", 4400);
    ASSERT_TRUE(SetupLoader::isOpen());
    SetProgCont& panel = *SetupLoader::instance().SetPrgC;
    const SetupArrangeClass* shown = panel.SA();
    for (SetProgCont::Int id : {-1, 8192}) {
        const std::size_t sent = editor.sim().received().size();
        panel.mSetID = id;
        EXPECT_THROW(panel.Internal_Load_Set_Arr(true), platform::OutOfBoundsException) << id;
        EXPECT_EQ(editor.sim().received().size(), sent) << id;
        EXPECT_EQ(panel.SA(), shown) << id;
    }
}
