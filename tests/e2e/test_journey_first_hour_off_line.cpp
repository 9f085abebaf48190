// The first hour of a musician trying the editor, mostly with no instrument attached, by mouse
// and keys on the whole editor: the first EDIT shows the program the main window shows as chosen,
// whole; zone edits in the multi window show at once there and in the main window; an entry of
// the parameter table is kept or refused plainly; the FX chain editor shows a factory chain from
// the editor's copy; the layer window's algorithm page shows the layer's algorithm; a pads
// setting the editor's copy cannot hold is refused off line, not shown; a write from the
// program loader off line is refused before its dialog and leaves the main window's program list filled; a zone shows the same MIDI
// channel in the Multi Loader as in the main and multi windows; Program Common > Add refuses a
// layer off line at once, in one line, every window keeping the program's layer count; the
// layer window shows a standard program's own controls after a zone held an organ program; and a
// click in the librarian's bank list asks before it replaces an edited program, in program and in
// multi mode; and a program pasted or a layer edited off line is kept when the instrument answers
// again, and reaches it.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/Button_Class.h"
#include "editors/arp/ArpEdit.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlEvents.h"
#include "controls/FxbButtonClass.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrCont.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/info/VPaddCont.h"
#include "editors/info/VinfoP.h"
#include "editors/layer/Copy_Module.h"
#include "controls/KeyZoneClass.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SetProgCont.h"
#include "editors/loader/SetupLoader.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "editors/select/FXSelect.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/setup/WinCopyZone.h"
#include "controls/LayButtonClass.h"
#include "editors/shell/StoredLists.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/FileDialogs.h"
#include "support/BusyMachine.h"
#include "support/JourneyHelpers.h"
#include "support/MultiEditMenu.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/SimMaster.h"
#include "support/HostDriver.h"
#include "support/InsertChainChooser.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using testsupport::clickRowOf;
using platform::ByteBuffer;
using testsupport::chooseFromMenu;

namespace {

using testsupport::clickButton;

class FirstHour : public ::testing::Test {
protected:
    void start(bool instrument)
    {
        if (!instrument)
            editor.sim().setSilent(true);
        // A fresh start: channel 1, layer 1 (the globals outlive a test in this process).
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        if (instrument)
            ASSERT_TRUE(editor.identify());
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        testsupport::shownMessages().clear();
    }
    void goOffLine()
    {
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
    }
    // Off line once no instrument answered: MULTI, then a double click on the multi list's first
    // row; the multi window that opens.
    SetupWin* firstMultiOffLine()
    {
        start(false);
        goOffLine();
        clickButton(*bank->ButMLT);
        QvrGridControl& list = *bank->SpGrid;
        testsupport::events::doubleClick(&list, QPoint(60, int(list.HeadHeight + list.RowHeight / 2)));
        EXPECT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
        return SetupWin::existing();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    // Edit > Duplicate Zone 1 in the multi window; the items its Edit menu showed.
    static std::vector<Setup_Menu_Module::Item> duplicateZoneOne(SetupWin& w)
    {
        std::vector<Setup_Menu_Module::Item> shown;
        Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
            shown = items;
            return std::optional<Int>(1000);
        });
        clickButton(*w.ButtM(1));
        Setup_Menu_Module::setRunner({});
        return shown;
    }
    // The current zone's program from its chooser: a click on the zone strip's program display,
    // then on the program's row; false when the chooser or the row is missing.
    static bool chooseZoneProgram(SetupWin& w, Int program)
    {
        ctl::click(*w.ZonePanel->LCD, 20, 22);
        QApplication::processEvents();
        ProgSelect* chooser = ProgSelect::existing();
        if (!chooser)
            return false;
        QvrPrgGridControl& grid = *chooser->PRGSGrid;
        grid.ChangeMode(0, {}, 8191, "All Programs:");
        grid.SetValue(program, true);
        grid.setRow(-1);
        return clickRowOf(grid, program);
    }
    MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

class FirstEdit : public FirstHour, public ::testing::WithParamInterface<bool> {};

} // namespace

// ---- The first EDIT ---------------------------------------------------------------------------

TEST_P(FirstEdit, ShowsTheProgramTheMainWindowShowsChosenWhole)
{
    start(GetParam());
    const MtnClass& store = *D::MtnOBJ;
    ASSERT_EQ(D::CUR_Prg[0], 1);
    ASSERT_TRUE(store.Program[1].OK());
    // Every channel's edit buffer holds its current program from the start.
    for (Int ch = 0; ch < 16; ++ch) {
        SCOPED_TRACE(ch);
        const ObjProgramClass& stored = store.Program[std::size_t(D::CUR_Prg[std::size_t(ch)])];
        EXPECT_EQ(editBuffer(ch).ProgramName(), stored.Name());
        EXPECT_EQ(editBuffer(ch).ProgramLayerNo, stored.FUN_Layer_Count());
    }

    // EDIT before anything in the list was clicked: the name and the layer strip.
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM& common = PrgCOMM::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return common.L_Count() >= 0; }));
    EXPECT_NE(common.LCD().Caption[0].find(store.Program[1].Name()), std::string::npos) << common.LCD().Caption[0];
    EXPECT_EQ(common.L_Count(), store.Program[1].FUN_Layer_Count() - 1);
    EXPECT_TRUE(common.tile(0).isVisible());

    // Mode > PROGRAM EDIT > Layer: the layer's own key range and enable range.
    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    const LayerIntClass& layer = editBuffer().layerAt(0);
    ASSERT_EQ(layer.MLbL, store.Program[1].GET_Layer(0));
    EXPECT_NE(layer.valueOf(107), 0); // the key range reaches above C-1
    EXPECT_EQ(LAYR::instance().KeyZone->ValueL[0], layer.valueOf(106));
    EXPECT_EQ(LAYR::instance().KeyZone->ValueR[0], layer.valueOf(107));
    for (Int n : {15, 16, 19, 20}) {
        SCOPED_TRACE(n);
        ASSERT_NE(New_ProgramModule::QVRLAY(n), nullptr);
        EXPECT_EQ(New_ProgramModule::QVRLAY(n)->mValue, layer.valueOf(n));
    }
    EXPECT_NE(layer.valueOf(20), 0);
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, FirstEdit, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });

// ---- PARAMS > Add ---------------------------------------------------------------------------------

namespace {

void typeText(QWidget& w, const std::string& text)
{
    for (char c : text)
        ctl::key(w, c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(QChar(c)));
}

} // namespace

TEST_F(FirstHour, ParameterTableAddRefusedSaysWhyAndTheAddPanelKeepsItsTextForTheNextShowing)
{
    start(false);
    const VPTClass& model = VP_Module::INFOVP[0]();
    // PARAMS, then Add with control 1 and a description.
    auto openAdd = [&]() -> VPaddCont& {
        clickButton(*bank->ButINFO);
        EXPECT_TRUE(VinfoP::isOpen());
        VinfoP& w = *VinfoP::existing();
        EXPECT_TRUE(w.windowTitle().startsWith("Vitrual Parameter Table:  (")) << w.windowTitle().toStdString();
        clickButton(*w.functionButton(4)); // "Add"
        VPaddCont& add = *w.addPanel();
        EXPECT_TRUE(add.isVisible());
        return add;
    };
    const Int entries = model.PVP.Item_Count_IP;

    // The channel holds no program: the entry is added, the page cannot go out, the window says
    // so and closes, and the channel's program is asked for.
    {
        VPaddCont& add = openAdd();
        ctl::click(*add.controlGrid(), 100, 10);
        typeText(*add.field(), "Wheel Depth");
        const ByteBuffer common = editBuffer().DAT_C;
        editBuffer().DAT_C = ByteBuffer(49);
        testsupport::shownMessages().clear();
        const std::size_t sent = editor.sim().received().size();
        clickButton(*add.addButton());
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(testsupport::shownMessages()[0], "Can't update the Vorlan Info...");
        EXPECT_EQ(model.PVP.Item_Count_IP, entries + 1);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::isOpen(); })) << "the window does not close";
        const std::string ask = DumpReq_Module::requestMessage(0, 2, 0, 0, 0);
        EXPECT_EQ(std::count(editor.sim().received().begin() + long(sent), editor.sim().received().end(), ask), 1);
        editBuffer().DAT_C = common;
    }

    // No instrument answered: refused at once, nothing changed, nothing sent; the window stays,
    // the panel goes as after any Add, and shown again it holds the choice and the text.
    VPaddCont& add = openAdd();
    VinfoP& w = *VinfoP::existing();
    const Int shown = model.PVP.Item_Count_IP;
    ctl::click(*add.controlGrid(), 100, 10);
    typeText(*add.field(), "Wheel Depth");
    goOffLine();
    testsupport::shownMessages().clear();
    const std::size_t sent = editor.sim().received().size();
    clickButton(*add.addButton());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("needs the instrument"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_TRUE(VinfoP::isOpen());
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(model.PVP.Item_Count_IP, shown);
    EXPECT_EQ(editor.sim().received().size(), sent);
    clickButton(*w.functionButton(4)); // "Add" again
    ASSERT_TRUE(add.isVisible());
    EXPECT_EQ(add.field()->text(), QStringLiteral("Wheel Depth"));
    EXPECT_EQ(add.controlGrid()->GetValue(), 1);
}

// ---- Zone edits in the multi window -------------------------------------------------------------


TEST_F(FirstHour, ADuplicatedZoneAndItsNewProgramShowAtOnceInTheMultiAndMainWindows)
{
    SetupWin* opened = firstMultiOffLine();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(opened, nullptr);
    SetupWin& w = *opened;
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(multi.read_ZONE_COUNT(), 1);
    ASSERT_EQ(bank->LCD_mlt->Caption[3], "Zones: 1");

    // Edit > Duplicate Zone 1: zone 2 is there and shown, in both windows.
    ASSERT_FALSE(duplicateZoneOne(w).empty());
    ASSERT_EQ(multi.read_ZONE_COUNT(), 2);
    EXPECT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(bank->LCD_mlt->Caption[3], "Zones: 2");
    EXPECT_EQ(bank->ZoneArr->shownRows(), 2);
    EXPECT_TRUE(w.ButZ(1)->isVisible());

    // Zone 2's program from the chooser: the zone strip and the main window's row show it.
    const Int program = 2;
    const std::string name = D::MtnOBJ->Program[program].Name();
    ASSERT_NE(name, D::MtnOBJ->Program[1].Name());
    ASSERT_TRUE(chooseZoneProgram(w, program));
    ASSERT_EQ(multi.read_ZONE_Common_Program(1), program);
    EXPECT_NE(w.ZonePanel->LCD->Caption[0].find(name), std::string::npos) << w.ZonePanel->LCD->Caption[0];
    ASSERT_NE(bank->ZoneArr->ZoneSum(1), nullptr);
    EXPECT_EQ(bank->ZoneArr->ZoneSum(1)->mProgName.find(name) != std::string::npos, true)
        << bank->ZoneArr->ZoneSum(1)->mProgName;
    EXPECT_EQ(bank->ZoneArr->ZoneSum(0)->mProgName.find(D::MtnOBJ->Program[1].Name()) != std::string::npos, true)
        << bank->ZoneArr->ZoneSum(0)->mProgName;
    if (ProgSelect* c = ProgSelect::existing())
        c->close();
}

// Off line, zone 1 of a user multi, naming another stored program than the edit multi's zone 1
// plays, pasted onto zone 1 from the zone menu's "Paste Zone from other Multi": the zone's buffer
// takes that program, so what the multi names is what the zone plays.
TEST_F(FirstHour, AZonePastedFromAnotherMultiOffLinePlaysTheProgramItNames)
{
    SetupWin* opened = firstMultiOffLine();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(opened, nullptr);
    SetupWin& w = *opened;
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_GE(multi.read_ZONE_COUNT(), 1);
    constexpr Int kOtherMulti = 4099, kProgram = 2;
    const std::string name = D::MtnOBJ->Program[kProgram].Name();
    ASSERT_NE(multi.read_ZONE_Common_Program(0), kProgram);
    ASSERT_NE(editBuffer(0).ProgramName(), name);
    {
        MultiClass other;
        other.DATA = multi.DATA;
        ASSERT_TRUE(other.Calculate_Offsets());
        other.write_ZONE_Common_Program(0, kProgram);
        D::MtnOBJ->Multi[std::size_t(kOtherMulti)].CopyFrom(other.DATA);
    }

    clickButton(*w.ButZ(0));
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(w, "Paste Zone from other Multi"));
    WinCopyZone* paste = WinCopyZone::existing();
    ASSERT_NE(paste, nullptr);
    for (int i = 0; i < 4 && paste->ButF->Caption != "User"; ++i)
        clickButton(*paste->ButF);
    ASSERT_TRUE(clickRowOf(*paste->SpGrid, kOtherMulti));
    ASSERT_TRUE(paste->ButL[0]->isVisible());
    clickButton(*paste->ButL[0]);
    EXPECT_EQ(multi.read_ZONE_Common_Program(0), kProgram);
    EXPECT_EQ(editBuffer(0).ProgramName(), name);
    EXPECT_EQ(D::CUR_Prg[0], kProgram);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    EXPECT_TRUE(W::SetupHasChanged);
    paste->close();
}

// The multi window's File > "Initial Multi" off line: the editor's store does not hold the
// instrument's initial multi, so it says once, at once, that it needs the instrument and
// changes and sends nothing; once the store holds it, the editor's copy comes without a word.
TEST_F(FirstHour, InitialMultiOffLineSaysOnceThatItNeedsTheInstrument)
{
    SetupWin* opened = firstMultiOffLine();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(opened, nullptr);
    SetupWin& w = *opened;
    ASSERT_TRUE(testsupport::settle());
    const auto initialMulti = [&] {
        std::vector<Setup_Menu_Module::Item> shown;
        Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
            shown = items;
            return std::optional<Int>(3);
        });
        clickButton(*w.ButtM(0)); // "File"
        Setup_Menu_Module::setRunner({});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().caption, "Initial Multi");
    };
    ASSERT_FALSE(D::MtnOBJ->Multi[128].OK());
    const Int multiBefore = D::CUR_SetNo;
    const std::string nameBefore = Program_Banks_Module::MtnSET().getName();
    testsupport::shownMessages().clear();
    const int modalBefore = testsupport::modalBoxesShown();
    const std::size_t sent = editor.sim().received().size();
    initialMulti();
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("the initial multi needs the instrument"), std::string::npos)
        << testsupport::shownMessages()[0];
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
    EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
    // Nothing asked of the instrument but the off-line polls for its identity.
    const std::string multiChange = editor.sim().header() + char(0x11);
    for (std::size_t i = sent; i < editor.sim().received().size(); ++i)
        EXPECT_NE(editor.sim().received()[i].rfind(multiChange, 0), 0u) << "a multi change went out";
    EXPECT_EQ(D::CUR_SetNo, multiBefore);
    EXPECT_EQ(Program_Banks_Module::MtnSET().getName(), nameBefore);

    // A store holding multi 128 (a bank received before) gives its copy off line at once.
    D::MtnOBJ->Multi[128].CopyFrom(D::MtnOBJ->Multi[1].DATA);
    ASSERT_TRUE(D::MtnOBJ->Multi[128].OK());
    testsupport::shownMessages().clear();
    initialMulti();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(D::CUR_SetNo, 128);
    EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
}

// The zone arpeggiator window brought to the front after another zone was made current shows
// that zone as the editor holds it: its number in the title, and the line that nothing has come
// when the zone holds no arpeggiator (the zone shown before held one).
TEST_F(FirstHour, TheZoneArpeggiatorActivatedOnAnotherZoneShowsThatZone)
{
    SetupWin* opened = firstMultiOffLine();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(opened, nullptr);
    SetupWin& w = *opened;
    ASSERT_FALSE(duplicateZoneOne(w).empty());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    ASSERT_EQ(multi.read_ZONE_COUNT(), 2);
    // Zone 1 holds an arpeggiator (4 beats, duration 2), zone 2 none.
    ASSERT_TRUE(multi.write_ZONE_Arp(0, 1, 4));
    ASSERT_TRUE(multi.write_ZONE_Arp(0, 2, 2));
    clickButton(*w.ButZ(0));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    clickButton(*w.Butt(6)); // "ARP"
    ASSERT_TRUE(ArpEdit::isOpen());
    ArpEdit& arp = *ArpEdit::existing();
    EXPECT_EQ(arp.windowTitle(), "Arp Settings - Zone 1");
    EXPECT_FALSE(arp.missingLine()->isVisibleTo(&arp));
    // Zone 2 made current in the multi window, then the arpeggiator window to the front.
    clickButton(*w.ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    arp.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return arp.isActiveWindow(); }));
    EXPECT_EQ(arp.target(), 1);
    EXPECT_EQ(arp.windowTitle(), "Arp Settings - Zone 2");
    EXPECT_TRUE(arp.missingLine()->isVisibleTo(&arp));
    arp.close();
}

// ---- The FX chain editor on a factory chain --------------------------------------------------------


TEST_F(FirstHour, TheChainEditorShowsTheChosenFactoryChainFromTheEditorsCopy)
{
    start(false);
    goOffLine();
    ObjFXChainClass& stored = D::MtnOBJ->FXXChain[1];
    ASSERT_EQ(stored.Name(), "Chorus Hall");
    ASSERT_EQ(stored.FUN_Box_Count(), 2);

    clickButton(*bank->ButEDIT);
    FXSelect* selector = testsupport::openInsertChainChooser();
    ASSERT_NE(selector, nullptr);

    // "Chorus Hall" from the list: the selector shows its two boxes.
    ASSERT_TRUE(clickRowOf(*selector->Grid, 1));
    ASSERT_EQ(editBuffer().ID_Insert, 1);
    const std::string first = selector->FXBX[0]->mCaption, second = selector->FXBX[1]->mCaption;
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());

    // EDIT: the chain's name, its two boxes, each with its preset.
    std::string name;
    Int boxes = -1;
    std::vector<Int> presets;
    bool secondShown = false;
    testsupport::WhileOpen<FXWin> edit([&](FXWin& w) {
        name = w.LCD->Caption[0];
        boxes = w.ChainMap->NoOfFX;
        for (int i = 0; i < 2; ++i)
            presets.push_back(w.FXRack[std::size_t(i)]->FXPresetNo);
        secondShown = w.FXRack[1]->isVisible();
        clickButton(*w.ExitC); // "OK"
    });
    clickButton(*selector->ButEDIT);
    ASSERT_TRUE(edit.ran());
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::FXWin_Win == 0; }));
    EXPECT_EQ(name, "Chorus Hall");
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(presets, (std::vector<Int>{stored.Box_IDno(0), stored.Box_IDno(1)}));
    EXPECT_TRUE(secondShown);
    if (FXSelect* s = FXSelect::existing())
        s->close();
}

// ---- The layer window's algorithm page ---------------------------------------------------------------

TEST_F(FirstHour, TheLayerWindowsAlgorithmPageShowsTheLayersAlgorithm)
{
    start(false);
    goOffLine();
    const Int id = editBuffer().ID_Alg[0];
    ASSERT_GE(id, 1);
    const ObjAlgClass& stored = D::MtnOBJ->Alg[std::size_t(id)];
    ASSERT_EQ(stored.DATA.size(), ObjAlgClass::kImageSize);
    // Before: the diagram model names no block.
    ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
    EXPECT_TRUE(Alg_Fun_Module::AlgCnt->Caption[0].empty());

    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    LAYR& w = LAYR::instance();
    clickButton(*w.ButF(0)); // "ALG"
    ASSERT_EQ(w.ButF(0)->caption(), QStringLiteral("ALG"));
    const AlgControl& shown = *Alg_Fun_Module::AlgCnt;
    EXPECT_EQ(shown.AlgTypeNo, stored.AlgTypeNo());
    // Every box that begins at a block carries the name of the layer's function there.
    int boxes = 0;
    for (std::size_t k = 0; k < 4; ++k)
        if (shown.BOXE[k]) {
            ++boxes;
            EXPECT_FALSE(shown.Caption[k].empty()) << "block " << k;
        }
    EXPECT_GE(boxes, 1);
    const LayerIntClass& layer = editBuffer().layerAt(0);
    EXPECT_EQ(std::vector<Int>(shown.NoIns.begin(), shown.NoIns.end()), std::vector<Int>(layer.NoIns.begin(), layer.NoIns.end()));
}

// ---- The pads page off line ----------------------------------------------------------------------------

TEST_F(FirstHour, APadsSettingTheEditorsCopyCannotHoldIsRefusedOffLineNotShown)
{
    start(false);
    goOffLine();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM& w = PrgCOMM::instance();
    testsupport::shownMessages().clear();
    ctl::click(*w.ButC(12), 10, 10); // "Pads"
    ASSERT_TRUE(w.padsOn());
    // The page says what is missing, once.
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("showing the program's pads settings needs the instrument"),
              std::string::npos)
        << testsupport::shownMessages()[0];
    pads::PadsCon& page = w.PAD();
    QvrCont& control = page.PadCom().PadPar(pads::Pad_CommonCon::kControl);
    ASSERT_TRUE(editBuffer().DAT_PAD.empty()) << "the stored program brings no pads block";
    const Int before = control.mValue;
    ASSERT_NE(before, 2);

    // "Note/Chords" from the control's menu.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 2; });
    testsupport::shownMessages().clear();
    const std::size_t sent = editor.sim().received().size();
    testsupport::HostDriver(page.PadCom()).click(control, 150, 10);
    PopupMenu::setChooser({});
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("changing a pads setting needs the instrument"), std::string::npos)
        << testsupport::shownMessages()[0];
    // The control does not pretend: it keeps its value, the pads stay hidden, nothing went out.
    EXPECT_EQ(control.mValue, before);
    EXPECT_FALSE(page.Pad(0).isVisible());
    EXPECT_TRUE(editBuffer().DAT_PAD.empty());
    EXPECT_EQ(editor.sim().received().size(), sent);
}

// ---- The program list after a write from the program loader ------------------------------------------

TEST_F(FirstHour, AWriteFromTheProgramLoaderLeavesTheProgramListFilled)
{
    start(false);
    goOffLine();
    QvrPrgGridControl& list = *bank->PRGGrid;
    const Int rows = list.getRows();
    ASSERT_GT(rows, 1);
    ASSERT_TRUE(TMAIN_Module::storedPrograms(4096, 8191).empty()) << "the factory set holds no user program";

    // FILE > "Program Object Loader ", then its "Write Program" with a user program number.
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>&) { return Int(900); });
    clickButton(*bank->mButFILE);
    Menu_Module::setMenuRunner(nullptr);
    ProgramLoader* loader = ProgramLoader::existing();
    ASSERT_TRUE(loader && loader->isVisible());
    bool asked = false;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        asked = true;
        d.EFT->setText("4600");
        clickButton(*d.WriteB);
    });
    testsupport::shownMessages().clear();
    clickButton(*loader->ButtF(3));
    // Off line the send is refused at once in one line, before the write dialog.
    EXPECT_FALSE(asked) << "the write dialog opened";
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], InstrumentPresence::offLineText("sending the program arrangement"));
    // What the click deferred has run; then a moment in which nothing may reach the slot.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(50);
    // Nothing reached a user slot: the list keeps its programs and the one chosen.
    EXPECT_FALSE(D::MtnOBJ->Program[4600].OK());
    EXPECT_EQ(list.getRows(), rows);
    EXPECT_EQ(list.GetValue(), D::CUR_Prg[0]);
    loader->close();
}

// ---- A zone's channel in every window -------------------------------------------------------------

TEST_F(FirstHour, AZoneShowsTheSameChannelInTheMultiLoaderAndTheMainAndMultiWindows)
{
    start(false);
    goOffLine();
    clickButton(*bank->ButMLT);
    MultiClass& multi = Program_Banks_Module::MtnSET();
    const Int channel = multi.r_MULTI_PAR_VALUE(43, 0, 3);
    ASSERT_GE(channel, 1);
    ASSERT_LE(channel, 16);
    const std::string number = std::to_string(channel);

    // The main window's zone row, and the multi window its click opens on that zone.
    ZoneSummaryClass* row = bank->ZoneArr->ZoneSum(0);
    ASSERT_TRUE(row && row->isVisible());
    EXPECT_EQ(row->mChan, "Chn: " + number);
    clickButton(*row);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    QvrVirPRGCont* zoneChannel = New_SetupModule::MLT_ZONE.at(3);
    ASSERT_NE(zoneChannel, nullptr);
    EXPECT_EQ(zoneChannel->mValue, channel);

    // FILE > "Save Multi Arrangement As...", the file dialog cancelled: the Multi Loader stays
    // with the multi's zones.
    platform::setFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<std::string>(); });
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>& items) {
        for (const Menu_Module::MenuItem& item : items)
            if (item.caption == "Save Multi Arrangement As...")
                return item.tag;
        return Int(0);
    });
    clickButton(*bank->mButFILE);
    Menu_Module::setMenuRunner(nullptr);
    platform::setFileDialogHandler({});
    SetupLoader* loader = SetupLoader::existing();
    ASSERT_TRUE(loader && loader->isVisible());
    const ZoneSumClass* zone = loader->SetPrgC->ZoneSum(0);
    ASSERT_TRUE(zone && zone->isVisible());
    EXPECT_EQ(zone->mChan, "Chn: " + number);
    loader->close();
}

// ---- Program Common > Add off line -------------------------------------------------------------------

TEST_F(FirstHour, AddingALayerOffLineIsRefusedAtOnceInOneLineAndEveryWindowKeepsTheLayerCount)
{
    start(false);
    goOffLine();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM& common = PrgCOMM::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return common.L_Count() >= 0; }));
    ASSERT_TRUE(testsupport::settle());
    const Int layers = editBuffer().ProgramLayerNo;
    ASSERT_GE(layers, 1);
    const std::string countText = "Layers:" + std::to_string(layers);
    ASSERT_EQ(common.LCD().Caption[3], countText);
    ASSERT_EQ(bank->LCD_prg->Caption[3], "Layers: " + std::to_string(layers));

    struct Entry {
        const char* name;
        Int value; // the Add menu's entry
    };
    for (const Entry& e : {Entry{"Standard Layer", 1}, Entry{"FM Layer", 2}}) {
        SCOPED_TRACE(e.name);
        testsupport::shownMessages().clear();
        const int modalBefore = testsupport::modalBoxesShown();
        const std::size_t sent = editor.sim().received().size();
        Layer_Menu_Module::setChooser([&](const Layer_Menu_Module::Menu& menu, Int, Int) -> std::optional<Int> {
            EXPECT_EQ(menu[std::size_t(e.value - 1)].text, e.name);
            return e.value;
        });
        clickButton(*common.ButC(6)); // "Add"
        Layer_Menu_Module::setChooser({});
        // At once, before any deferred work ran: one line, no box, still off line.
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_NE(testsupport::shownMessages()[0].find("adding a layer needs the instrument"), std::string::npos)
            << testsupport::shownMessages()[0];
        EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
        EXPECT_TRUE(InstrumentPresence::offLine());
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
        EXPECT_EQ(testsupport::modalBoxesShown(), modalBefore);
        EXPECT_TRUE(InstrumentPresence::offLine());
        // Every window keeps the count the program has, and nothing went out.
        EXPECT_EQ(editBuffer().ProgramLayerNo, layers);
        EXPECT_EQ(common.L_Count(), layers - 1);
        EXPECT_EQ(common.LCD().Caption[3], countText);
        EXPECT_EQ(bank->LCD_prg->Caption[3], "Layers: " + std::to_string(layers));
        EXPECT_EQ(editor.sim().received().size(), sent);
        ASSERT_TRUE(PrgCOMM::isOpen());
    }
}

// ---- The layer window after an organ program in multi mode ------------------------------------------

// Zone 2 takes the factory organ program, then program mode's layer window opens on channel 1's
// standard program: its KEYMAP page shows the standard program's own controls, and a drag of
// "XPose" edits the layer within the standard range.
TEST_F(FirstHour, TheLayerWindowShowsTheStandardProgramsControlsAfterAnOrganZone)
{
    start(false);
    goOffLine();
    const Int organ = 3;
    ASSERT_TRUE(D::MtnOBJ->Program[organ].Zuvon()) << D::MtnOBJ->Program[organ].Name();
    ASSERT_FALSE(D::MtnOBJ->Program[1].Zuvon());

    // MULTI, EDIT, Edit > Duplicate Zone 1.
    clickButton(*bank->ButMLT);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& setup = *SetupWin::existing();
    ASSERT_FALSE(duplicateZoneOne(setup).empty());
    ASSERT_EQ(Program_Banks_Module::MtnSET().read_ZONE_COUNT(), 2);
    ASSERT_EQ(D::CUR_CHANNEL, 1);

    // Init Organ for zone 2, from the zone's program chooser.
    ASSERT_TRUE(chooseZoneProgram(setup, organ));
    ASSERT_TRUE(D::Zuv_MODE[1]);
    if (ProgSelect* c = ProgSelect::existing())
        c->close();

    // PROGRAM, answering "Discard", then Mode > PROGRAM EDIT > Layer.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(0);
    clickButton(*bank->ButPRG);
    ASSERT_FALSE(testsupport::shownMessages().empty());
    EXPECT_NE(testsupport::shownMessages().back().find("unsaved changes"), std::string::npos)
        << testsupport::shownMessages().back();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_FALSE(D::Zuv_MODE[0]);
    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    LAYR& w = LAYR::instance();
    clickButton(*w.ButCT(0)); // "KEYMAPS"

    // The KEYMAP section's own controls: "Key Map" and "XPose" with the standard range.
    QvrVirPRGCont& keyMap = *New_ProgramModule::QVRLAY(0);
    QvrVirPRGCont& xpose = *New_ProgramModule::QVRLAY(2);
    EXPECT_EQ(keyMap.caption.find("Tonewheel"), std::string::npos) << keyMap.caption;
    EXPECT_EQ(xpose.caption, "XPose");
    EXPECT_EQ(xpose.Min, -128);
    EXPECT_EQ(xpose.Max, 127);
    EXPECT_FALSE(New_ProgramModule::Initialize_QVRLAY_Zuv_OK);

    // A drag along "XPose" from its middle, 10 pixels to the right: the layer takes the value
    // the control shows, above 0 and short of the end of the range.
    const Int before = editBuffer().layerAt(0).valueOf(2);
    ASSERT_EQ(before, 0);
    ASSERT_FALSE(editBuffer().UnsavedEdits);
    const int middle = int(xpose.KnLeft) + 18 + 70, y = int(xpose.Height / 2);
    testsupport::HostDriver(*w.pages->LRC_Key).dragFromTo(xpose, middle, y, middle + 10, y);
    const Int after = editBuffer().layerAt(0).valueOf(2);
    EXPECT_GT(after, 0);
    EXPECT_LT(after, 127);
    EXPECT_EQ(xpose.mValue, after);
    EXPECT_EQ(xpose.ValueText(0, 0), std::to_string(after) + " ST");
}

// ---- A click in the librarian's bank list on an edited program ---------------------------------------

TEST_F(FirstHour, TheLibrariansBankListAsksBeforeAnEditedProgramGoesAndCancelKeepsIt)
{
    start(false);
    goOffLine();
    W::Pref_Control[0] = 1; // linear knobs: one step a pixel
    struct Case {
        const char* mode;
        bool multi;
    };
    for (const Case& c : {Case{"program mode", false}, Case{"multi mode", true}}) {
        SCOPED_TRACE(c.mode);
        // Program mode: Init FM from the main list; multi mode: the first zone's program.
        if (c.multi) {
            clickButton(*bank->ButMLT);
            ASSERT_EQ(W::Mtn_Mode, 1);
        } else {
            clickButton(*bank->FrameView_prg->button("All Programs"));
            ASSERT_TRUE(clickRowOf(*bank->PRGGrid, 2));
        }
        const Int edited = D::CUR_Prg[0];
        const std::string name = editBuffer().ProgramName();
        ASSERT_EQ(name, D::MtnOBJ->Program[std::size_t(edited)].Name());
        const Int other = edited == 1 ? 2 : 1;

        // EDIT (in multi mode Mode > PROGRAM EDIT > Common), the layer window's OUTPUT page, Pan 1
        // turned up.
        if (c.multi)
            ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
        else
            clickButton(*bank->ButEDIT);
        ASSERT_TRUE(PrgCOMM::isOpen());
        D::CUR_LAYER = 0;
        ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        const Int panned = testsupport::turnPanOneUp(); // OUTPUT page, Pan 1 dragged up
        ASSERT_NE(panned, 0);
        ASSERT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
        ASSERT_TRUE(editBuffer().UnsavedEdits);

        // The librarian, and a click on another program of its bank list.
        clickButton(*bank->mButLIB);
        Prg_LIB* lib = Prg_LIB::existing();
        ASSERT_TRUE(lib && lib->isVisible());
        ASSERT_EQ(lib->LibCur_objBank, 0);

        // Cancel: asked, and the program, its edit and every window stay.
        testsupport::setMessageAnswer(2);
        testsupport::shownMessages().clear();
        ASSERT_TRUE(clickRowOf(*lib->PRGGrid, other));
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_NE(testsupport::shownMessages()[0].find("\"" + ObjectNames::shownName(name) + "\" on channel 1 has unsaved edits"),
                  std::string::npos)
            << testsupport::shownMessages()[0];
        EXPECT_EQ(D::CUR_Prg[0], edited);
        EXPECT_EQ(editBuffer().ProgramName(), name);
        EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(D::LAYR_Win);
        EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, panned);

        // Discard: the other program comes in, whole, and the layer window shows it (a click
        // elsewhere on the row: no double click).
        testsupport::setMessageAnswer(1);
        testsupport::shownMessages().clear();
        ASSERT_TRUE(clickRowOf(*lib->PRGGrid, other, 90));
        EXPECT_EQ(testsupport::shownMessages().size(), 1u);
        EXPECT_EQ(D::CUR_Prg[0], other);
        EXPECT_EQ(editBuffer().ProgramName(), D::MtnOBJ->Program[std::size_t(other)].Name());
        EXPECT_FALSE(editBuffer().UnsavedEdits);
        EXPECT_EQ(editBuffer().layerAt(0).MLbL, D::MtnOBJ->Program[std::size_t(other)].GET_Layer(0));
        ASSERT_TRUE(testsupport::settle());
        if (D::LAYR_Win)
            EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, editBuffer().LAY_X[0].lprm(79));
        lib->close();
        for (QWidget* w : std::initializer_list<QWidget*>{LAYR::existing(), PrgCOMM::existing()})
            if (w)
                w->close();
        QApplication::processEvents();
    }
}

// ---- Back on line -----------------------------------------------------------------------------

namespace {

// The instrument, asked for its global settings as the editor identifies it again, also answers
// requests of channel 1's common part and first layer, as for a window that asked just then:
// those answers reach the editor before it has sent what was edited off line.
struct AnswersChannelOneEarly : testsupport::SimHandler {
    bool armed = false;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string askMasterMidi = sim.header() + platform::bytesToString({4, 0, 0, 0, 0, 0, 0, 0xF7});
        if (!armed || m != askMasterMidi)
            return false;
        armed = false;
        for (int part : {0, 1})
            sim.take(sim.header() + platform::bytesToString({2, 0, 0, 0, part, 0, 0, 0xF7}));
        return false;
    }
};

struct OffLineEdit {
    const char* name;
    bool paste; // Edit > Paste in the program window; else Pan 1 turned up in the layer window
};

class BackOnLine : public FirstHour, public ::testing::WithParamInterface<OffLineEdit> {};

} // namespace

// Off line, a program pasted into channel 1's edit buffer or Pan 1 of its layer 1 turned up; the
// instrument answers again: the buffer keeps the edit, marked edited, and the instrument is given
// it, also when it tells of its channel's program before the editor has sent the edit.
TEST_P(BackOnLine, AnEditMadeOffLineIsKeptAndReachesTheInstrument)
{
    auto* early = new AnswersChannelOneEarly;
    editor.sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(early));
    start(true);
    for (int ch = 0; ch < 16; ++ch)
        editor.sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
    editor.sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    goOffLine();
    ASSERT_TRUE(testsupport::settle());

    std::string name = editBuffer().ProgramName();
    if (GetParam().paste) {
        Int other = 0;
        for (Int id = 2; id < 4096 && !other; ++id)
            if (D::MtnOBJ->Program[std::size_t(id)].OK() && D::MtnOBJ->Program[std::size_t(id)].Name() != name)
                other = id;
        ASSERT_NE(other, 0);
        Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, other);
        name = D::MtnOBJ->Program[std::size_t(other)].Name();
        ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
        PrgCOMM::instance().activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::instance().isActiveWindow(); }));
        App::instance().FRM_FunctionSet(W::FRMcur);
        ASSERT_TRUE(chooseFromMenu(bar(), "EditMenu", "EditPaste"));
        ASSERT_EQ(editBuffer().ProgramName(), name);
    } else {
        D::CUR_LAYER = 0;
        ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_NE(testsupport::turnPanOneUp(), 0);
    }
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    const ByteBuffer edited = editBuffer().layerAt(0).MLbL;
    const Int pan = editBuffer().layerAt(0).valueOf(79);

    early->armed = true;
    editor.sim().setSilent(false);
    MIDI_Module::POLL(); // as the MIDI setup window's poll does
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    // What the instrument's channel 1 plays: its program's name and Pan 1 of its layer 1.
    auto there = [this] {
        ObjProgramClass stored;
        stored.DATA = editor.sim().editPrograms[0];
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return std::make_pair(stored.Name(), p.layerAt(0).valueOf(79));
    };
    const bool given = testsupport::pumpUntil(
        [&] {
            return there() == std::make_pair(name, pan) && !(Write_Module::SendSpool && Write_Module::SendSpool->Running());
        });
    EXPECT_TRUE(given) << "the instrument plays " << there().first << " with Pan 1 at " << there().second;
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(early->armed);
    EXPECT_EQ(editBuffer().ProgramName(), name);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_TRUE(editBuffer().layerAt(0).MLbL == edited) << "the edited layer was replaced";
    EXPECT_FALSE(InstrumentPresence::offLine());
}

INSTANTIATE_TEST_SUITE_P(Edits, BackOnLine,
                         ::testing::Values(OffLineEdit{"APaste", true}, OffLineEdit{"APanTurn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A program section dump (mode 3) to channel 1's edit buffer, as the editor's whole send goes.
bool isSectionDumpToChannelOne(testsupport::SimulatedInstrument& sim, const std::string& m)
{
    const std::string start = sim.header() + platform::bytesToString({2, 0, 0, 0});
    return m.size() > start.size() + 3 && m.compare(0, start.size(), start) == 0 && m[start.size() + 2] == 3;
}

// The instrument, as it takes the first section of the editor's whole send of channel 1, keeps
// every answer on its way from then on (its acknowledgement of the section among them), and the
// editor asks for channel 1's common part as the program-common window does; once the instrument
// has taken that request, and has answered it from the program it still plays, its answers go,
// in the order it gave them.
struct HoldsAnswersDuringTheSend : testsupport::SimHandler {
    bool armed = false;
    bool asked = false;
    bool released = false;
    std::string nameAfterRelease;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string askCommon = sim.header() + platform::bytesToString({2, 0, 0, 0, 0, 0, 0, 0xF7});
        if (armed && isSectionDumpToChannelOne(sim, m)) {
            armed = false;
            sim.holdBack([](const std::string&) { return true; });
            QTimer::singleShot(0, [] { DumpReq_Module::ASK_PROGRAM_COMM(0, 0); });
        } else if (!armed && !asked && m == askCommon && sim.heldCount() > 0) {
            asked = true;
            // After the instrument's answer, which the editor gets behind the acknowledgement;
            // once the editor has taken what was held, the name its buffer holds.
            QTimer::singleShot(0, [&sim, this] {
                released = sim.releaseHeld() > 0;
                QTimer::singleShot(0, [this] { nameAfterRelease = Program_Banks_Module::MtnEDIT[0]().ProgramName(); });
            });
        }
        return false;
    }
};

} // namespace

// Off line, a program pasted into channel 1; back on line the editor sends it whole. While the
// send goes, the editor asks for channel 1's common part and the instrument answers from the
// program it plays until the send is whole: that answer, which comes after the send began and
// before the instrument confirmed it, leaves the buffer as edited, and the instrument is given
// the paste.
TEST_F(FirstHour, AnAnswerToARequestSentDuringTheResendLeavesTheEditedBuffer)
{
    auto* holds = new HoldsAnswersDuringTheSend;
    editor.sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(holds));
    start(true);
    for (int ch = 0; ch < 16; ++ch)
        editor.sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
    editor.sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    goOffLine();
    ASSERT_TRUE(testsupport::settle());

    const std::string before = editBuffer().ProgramName();
    Int other = 0;
    for (Int id = 2; id < 4096 && !other; ++id)
        if (D::MtnOBJ->Program[std::size_t(id)].OK() && D::MtnOBJ->Program[std::size_t(id)].Name() != before)
            other = id;
    ASSERT_NE(other, 0);
    Copy_Module::Copy_Program[0] = Copy_Module::Format_Program_Fun(0, other);
    const std::string name = D::MtnOBJ->Program[std::size_t(other)].Name();
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    PrgCOMM::instance().activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::instance().isActiveWindow(); }));
    App::instance().FRM_FunctionSet(W::FRMcur);
    ASSERT_TRUE(chooseFromMenu(bar(), "EditMenu", "EditPaste"));
    ASSERT_EQ(editBuffer().ProgramName(), name);
    const ByteBuffer edited = editBuffer().layerAt(0).MLbL;

    holds->armed = true;
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    auto there = [this] {
        ObjProgramClass stored;
        stored.DATA = editor.sim().editPrograms[0];
        return stored.Name();
    };
    const bool given = testsupport::pumpUntil(
        [&] { return there() == name && !(Write_Module::SendSpool && Write_Module::SendSpool->Running()); }, 8000);
    EXPECT_TRUE(given) << "the instrument plays " << there();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(holds->asked) << "the editor's request did not go while the instrument held its answers";
    ASSERT_TRUE(holds->released);
    EXPECT_EQ(holds->nameAfterRelease, name) << "the answer from before the send replaced the buffer";
    EXPECT_EQ(editBuffer().ProgramName(), name);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_TRUE(editBuffer().layerAt(0).MLbL == edited) << "the edited layer was replaced";
    EXPECT_FALSE(InstrumentPresence::offLine());
}

// On line, a window asks for channel 1's first layer; before the instrument's answer comes,
// Pan 1 is turned up. The answer, from before the turn, leaves the turned layer, and the layer
// asked for again shows the instrument holding the turn too.
TEST_F(FirstHour, AnAnswerToARequestSentBeforeAnEditLeavesTheEdit)
{
    start(true);
    editor.sim().editPrograms[0] = D::MtnOBJ->Program[1].DATA;
    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);

    // Channel 1's layer 1 as the instrument answers it (type 2, ID 0, slot 0, part 1, sub 0).
    const std::string layerOne = editor.sim().header() + platform::bytesToString({2, 0, 0, 0, 1, 0});
    editor.sim().holdBack([layerOne](const std::string& m) {
        return m.size() > layerOne.size() + 2 && m.compare(0, layerOne.size(), layerOne) == 0;
    });
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0)); // as a window asks
    ASSERT_EQ(editor.sim().heldCount(), 1u);
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_NE(pan, 0);
    ASSERT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    const ByteBuffer edited = editBuffer().layerAt(0).MLbL;

    EXPECT_EQ(editor.sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    EXPECT_TRUE(editBuffer().layerAt(0).MLbL == edited) << "the answer from before the edit replaced the layer";
    EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, pan);
    ObjProgramClass stored;
    stored.DATA = editor.sim().editPrograms[0];
    MtnProgClass p;
    p.CopyFrom_Obj(stored);
    EXPECT_EQ(p.layerAt(0).valueOf(79), pan);
}

// On line, the instrument falls silent; the program-common window opens on channel 1 and asks for
// its common part, which no answer follows. After the watchdog's time the editor works off line,
// said once, with the main window's title saying so; Pan 1 turned up meanwhile is kept and reaches
// the instrument when it answers again.
TEST_F(FirstHour, ARequestLeftUnansweredTakesTheEditorOffLineAndAnEditMadeMeanwhileIsSent)
{
    // The instrument answers the identification's requests of its global settings.
    const MasterClass settings;
    testsupport::masterState(editor.sim()).sections = {{0, settings.DAT_M}, {2, settings.DAT_E}, {5, settings.DAT_MESS}};
    editor.sim().channelPrograms[0] = 1;
    start(true);
    for (int ch = 0; ch < 16; ++ch)
        editor.sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(InstrumentPresence::offLine()) << (testsupport::shownMessages().empty() ? "" : testsupport::shownMessages()[0]);

    editor.sim().setSilent(true);
    testsupport::shownMessages().clear();
    const std::size_t sent = editor.sim().received().size();
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(PrgCOMM::isOpen());
    D::CUR_LAYER = 0;
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    // The windows ask for channel 1's program (a request of type 2, ID 0, slot 0, mode 0).
    const std::string asks = editor.sim().header() + platform::bytesToString({2, 0, 0, 0});
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto& all = editor.sim().received();
        return std::any_of(all.begin() + std::ptrdiff_t(sent), all.end(), [&](const std::string& m) {
            return m.size() == asks.size() + 4 && m.compare(0, asks.size(), asks) == 0 && m[asks.size() + 2] == 0;
        });
    })) << "the windows asked for nothing";
    ASSERT_FALSE(InstrumentPresence::offLine());
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_NE(pan, 0);

    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, InstrumentPresence::kAnswerMs + 3000));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].rfind("No instrument answered (the request for channel 1's program)", 0), 0u)
        << testsupport::shownMessages()[0];
    EXPECT_TRUE(TMAIN::instance().windowTitle().contains(QString::fromLatin1(InstrumentPresence::kNoAnswerText)));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    // The instrument answers again: the turned pan reaches it, and the buffer keeps it.
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    auto there = [this] {
        ObjProgramClass stored;
        stored.DATA = editor.sim().editPrograms[0];
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return p.layerAt(0).valueOf(79);
    };
    EXPECT_TRUE(testsupport::pumpUntil(
        [&] { return there() == pan && !(Write_Module::SendSpool && Write_Module::SendSpool->Running()); }, 8000))
        << "the instrument holds Pan 1 at " << there();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    EXPECT_FALSE(InstrumentPresence::offLine());
}
