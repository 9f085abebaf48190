// Every window shows the program of the channel it belongs to, and every path that changes a
// program changes the one copy the windows read, by mouse and keys on the whole editor, off line
// and on the simulated instrument:
// the multi arrangement saved from multi mode is the multi on screen, with its duplicated zone; a
// layer edit survives another channel taking an FM program and a round trip through multi mode;
// the layer window turns back to the standard pages when the channel it shows plays a standard
// program again, and its title says whose layer it shows; a librarian click in multi mode
// changes the zone's program, so Program Common, the zone strip and the multi agree; the
// librarian highlights the channel's program again back in program mode; the layer window follows
// the zone the multi window opens on.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/AlgClass.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "files/ArrangementFiles.h"
#include "librarian/Prg_LIB.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Files.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WindowTruth.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace {

constexpr Int kInitProgram = 1, kInitFM = 2, kInitOrgan = 3;

using testsupport::clickButton;

// A click on the row that shows id; successive clicks move across the name column, so two are
// never a double click.
bool clickRowOf(QvrGridBase& grid, Int id) { return testsupport::clickRowAcross(grid, id); }

MtnProgClass& editBuffer(Int channel) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }

using testsupport::onBlock;

// Off line, and on the simulated instrument.
class OneTruth : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            D::CUR_CHANNEL = 0;
            D::CUR_LAYER = 0;
            editor.start();
            ASSERT_TRUE(editor.identify());
            TMAIN::instance().showMe();
        } else {
            ASSERT_TRUE(editor.startOffLine());
        }
        main = &TMAIN::instance();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
        testsupport::shownMessages().clear();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }

    // The channel bar: channel (0-15) chosen, then the bar closed with a press on its edge.
    void chooseChannel(Int channel)
    {
        clickButton(*bank->ButCHN);
        ChannelCon& channels = *bank->SETCHANNEL;
        ASSERT_TRUE(channels.isVisible());
        clickButton(*channels.ChanBut(int(channel)));
        ASSERT_EQ(D::CUR_CHANNEL, channel);
        const QRect r = channels.BarCan4()->geometry();
        ctl::press(channels, r.left(), r.top() + 5);
        ASSERT_FALSE(channels.isVisible());
        ASSERT_TRUE(testsupport::settle());
    }
    // Mode > PROGRAM EDIT > Layer on the current channel's first layer.
    // The layer window's title over channel ch's program: what it names, and the line that says
    // so while the instrument never gave that program whole.
    static std::string layerTitle(int ch, const std::string& names)
    {
        const std::string line =
            Program_Banks_Module::MtnEDIT[std::size_t(ch)]().Origin.line("channel " + std::to_string(ch + 1) + "'s program");
        return "Layer 1 - Channel " + std::to_string(ch + 1) + ": " + names + (line.empty() ? "" : " - " + line);
    }
    LAYR& openLayerWindow()
    {
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(LAYR::isOpen() && D::LAYR_Win);
        testsupport::settle();
        return LAYR::instance();
    }
    // Block 1's box of the ALG page's diagram, then `function` from its menu with the keys.
    void chooseBlockOneFunction(LAYR& w, const char* function)
    {
        clickButton(*w.ButF(0)); // "ALG"
        ASSERT_EQ(w.ButF(0)->caption(), QStringLiteral("ALG"));
        AlgClass& picture = *w.pages->AlgC;
        ASSERT_TRUE(picture.isVisible());
        const QPoint block1 = onBlock(picture, 0);
        ASSERT_GE(block1.x(), 0) << "no box of block 1 in the picture";
        QString chosen;
        testsupport::whenMenuOpens([&](QMenu& m) {
            for (QAction* a : m.actions())
                if (a->text() == QLatin1String(function)) {
                    m.setActiveAction(a);
                    chosen = a->text();
                }
            ctl::key(m, Qt::Key_Return);
        });
        ctl::press(picture, block1.x(), block1.y());
        ASSERT_EQ(chosen, QLatin1String(function));
    }
    // The modes by the main window's buttons.
    void multiMode()
    {
        clickButton(*bank->ButMLT);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(W::Mtn_Mode, 1);
    }
    void programMode()
    {
        clickButton(*bank->ButPRG);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(W::Mtn_Mode, 0);
    }

    // MULTI, EDIT, Edit > Duplicate Zone 1, then Init FM for zone 2 from its program chooser; the
    // multi window stays open on zone 2.
    void duplicateZoneOneAndGiveZoneTwoInitFM()
    {
        multiMode();
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
        SetupWin& setup = *SetupWin::existing();
        {
            testsupport::ChoosePopupItem duplicate("Duplicate Zone 1");
            clickButton(*setup.ButtM(1)); // Edit
            ASSERT_TRUE(duplicate.ran());
        }
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        ctl::click(*setup.ZonePanel->LCD, 20, 22);
        QApplication::processEvents();
        ProgSelect* chooser = ProgSelect::existing();
        ASSERT_TRUE(chooser && chooser->isVisible());
        QvrPrgGridControl& grid = *chooser->PRGSGrid;
        grid.ChangeMode(0, {}, 8191, "All Programs:");
        grid.SetValue(kInitFM, true);
        grid.setRow(-1);
        ASSERT_TRUE(clickRowOf(grid, kInitFM));
        chooser->close();
        ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), kInitFM);
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// ---- The multi arrangement saved is the multi on screen ----------------------------------------------

TEST_P(OneTruth, SaveMultiArrangementAsSavesTheEditMultiWithItsDuplicatedZone)
{
    multiMode();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& setup = *SetupWin::existing();
    ASSERT_EQ(bank->LCD_mlt->Caption[3], "Zones: 1");
    {
        testsupport::ChoosePopupItem duplicate("Duplicate Zone 1");
        clickButton(*setup.ButtM(1)); // Edit
        ASSERT_TRUE(duplicate.ran());
    }
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 2);
    ASSERT_EQ(bank->LCD_mlt->Caption[3], "Zones: 2");

    // FILE > Save Multi Arrangement As... from the main window, and from the multi window's own
    // File menu: both files hold the two zones shown.
    struct Way {
        const char* name;
        QWidget* button;
        std::string item;
    };
    const std::string multiName = Program_Banks_Module::MtnSET->getName();
    for (const Way& way : {Way{"main window", bank->mButFILE, "Save Multi Arrangement As..."},
                           Way{"multi window", setup.ButtM(0), "Save " + multiName + " As..."}}) {
        SCOPED_TRACE(way.name);
        const std::string path = editor.folders().path(std::string("On Screen ") + way.name + ".vorlan_mlt");
        testsupport::FileAnswers files;
        files.answers = {path};
        {
            testsupport::ChoosePopupItem save(way.item);
            clickButton(*way.button);
            ASSERT_TRUE(save.ran());
        }
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(platform::fileExists(path));
        std::string why;
        auto saved = ArrangementFiles::MultiFromFile(path, &why);
        ASSERT_TRUE(saved) << why;
        ASSERT_EQ(saved->ObjSet().FUN_Zone_Count(), 2);
        EXPECT_EQ(saved->ObjSet().DATA, Program_Banks_Module::MtnSET->DATA);
        EXPECT_EQ(saved->ObjSet().FUN_Zone_Program(1), Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1));
        // The edit is still the edit multi's, still to be saved.
        EXPECT_TRUE(W::SetupHasChanged);
        EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 2);
    }
}

// ---- A layer edit stays through another channel's FM program and multi mode ---------------------------

TEST_P(OneTruth, ALayerEditSurvivesAnotherChannelsFMProgramAndARoundTripThroughMultiMode)
{
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    LAYR& first = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "NONE");
    chooseBlockOneFunction(first, "LOPASS");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "LOPASS");
    ASSERT_TRUE(editBuffer(0).UnsavedEdits);
    const platform::ByteBuffer edited = editBuffer(0).layerAt(0).MLbL;
    first.close();
    ASSERT_TRUE(testsupport::settle());

    chooseChannel(2);
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_EQ(D::CUR_Prg[2], kInitFM);
    multiMode();
    programMode();
    chooseChannel(0);

    // Channel 1 still holds the edit, and the ALG page shows it.
    EXPECT_TRUE(editBuffer(0).UnsavedEdits);
    EXPECT_EQ(editBuffer(0).layerAt(0).MLbL, edited);
    LAYR& again = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*again.ButF(0)); // "ALG"
    ASSERT_EQ(again.ButF(0)->caption(), QStringLiteral("ALG"));
    EXPECT_EQ(ModToVP_module::Mod_A_Box[0][14], 15);
    ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "LOPASS");
    const auto truth = testsupport::windowTruth(0);
    EXPECT_EQ(truth.problems(), std::vector<std::string>{});
}

// ---- The layer window follows the channel it shows -----------------------------------------------------

TEST_P(OneTruth, TheLayerWindowShowsTheStandardPagesAgainWhenItsChannelPlaysAStandardProgram)
{
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    const std::string initProgram = storedName(kInitProgram), initFM = storedName(kInitFM);
    EXPECT_EQ(w.windowTitle().toStdString(), layerTitle(0, "1 " + initProgram));

    chooseChannel(2);
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(LAYR::isOpen());
    EXPECT_TRUE(w.FM);
    EXPECT_EQ(w.ButF(0)->caption(), QStringLiteral("FM OPER"));
    EXPECT_EQ(w.windowTitle().toStdString(), layerTitle(2, "2 " + initFM));
    EXPECT_EQ(testsupport::windowTruth(2).problems(), std::vector<std::string>{});

    // Back to channel 1: its standard program's pages, and the title says so.
    chooseChannel(0);
    ASSERT_TRUE(LAYR::isOpen());
    EXPECT_FALSE(w.FM);
    EXPECT_EQ(w.ButF(0)->caption(), QStringLiteral("ALG"));
    EXPECT_FALSE(w.FMLR->isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), layerTitle(0, "1 " + initProgram));
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
    EXPECT_EQ(bank->LCD_prg->Caption[0].find("Init"), bank->LCD_prg->Caption[0].find(initProgram));

    // A plain switch to a channel whose program is FM shows the FM pages.
    chooseChannel(2);
    EXPECT_TRUE(w.FM);
    EXPECT_EQ(w.ButF(0)->caption(), QStringLiteral("FM OPER"));
    EXPECT_EQ(testsupport::windowTruth(2).problems(), std::vector<std::string>{});
}

// ---- A librarian click in multi mode changes the zone --------------------------------------------------

TEST_P(OneTruth, ALibrarianClickInMultiModeChangesTheZonesProgramForEveryWindow)
{
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    multiMode();
    ASSERT_TRUE(lib->isVisible());
    const Int zone = D::CUR_CHANNEL;
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(zone), kInitProgram);

    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitFM));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(zone), kInitFM);
    EXPECT_EQ(editBuffer(zone).ProgramName(), storedName(kInitFM));
    EXPECT_TRUE(W::SetupHasChanged);
    ZoneSummaryClass& row = *bank->ZoneArr->ZoneSum(zone);
    EXPECT_NE(row.mProgName.find(storedName(kInitFM)), std::string::npos) << row.mProgName;

    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find("2   " + storedName(kInitFM)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(testsupport::windowTruth(zone).problems(), std::vector<std::string>{});

    // Init Organ from the librarian: the zone plays it, so the organ editor is the zone's editor.
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitOrgan));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(zone), kInitOrgan);
    EXPECT_TRUE(D::Zuv_MODE[std::size_t(zone)]);
    EXPECT_NE(row.mProgName.find(storedName(kInitOrgan)), std::string::npos) << row.mProgName;
    EXPECT_EQ(testsupport::windowTruth(zone).problems(), std::vector<std::string>{});
    lib->close();
}

// ---- The librarian follows the mode's current channel ---------------------------------------------------

// The rows the librarian's bank list highlights.
std::vector<Int> highlighted(const Prg_LIB& lib)
{
    std::vector<Int> rows;
    for (Int r = 0; r < lib.PRGGrid->getRows(); ++r)
        if (lib.PRGGrid->isSelected(r))
            rows.push_back(lib.PRGGrid->rowValue(r));
    return rows;
}

// Channel 1 plays Init Program, the librarian open; in multi mode zone 1 duplicated and zone 2
// given Init FM from the librarian, which highlights it; back in program mode (the multi's changes
// discarded) the librarian highlights channel 1's Init Program again.
TEST_P(OneTruth, TheLibrarianHighlightsTheChannelsProgramAgainBackInProgramMode)
{
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitProgram));
    ASSERT_TRUE(testsupport::settle());
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    ASSERT_EQ(highlighted(*lib), std::vector<Int>{kInitProgram});
    multiMode();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    {
        testsupport::ChoosePopupItem duplicate("Duplicate Zone 1");
        clickButton(*SetupWin::existing()->ButtM(1)); // Edit
        ASSERT_TRUE(duplicate.ran());
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitFM));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), kInitFM);
    EXPECT_EQ(highlighted(*lib), std::vector<Int>{kInitFM});
    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                return int(i);
        return std::nullopt;
    });
    programMode();
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(D::CUR_Prg[0], kInitProgram);
    EXPECT_EQ(highlighted(*lib), std::vector<Int>{kInitProgram});
    lib->close();
}

// Channel 2 holds an edit of Init Program from program mode; in multi mode zone 1 is given Init FM
// from the librarian and duplicated: zone 2 plays Init FM in the multi, and its buffer takes Init FM
// (the edit of program mode's channel 2 waits for program mode: kept in the new zone's buffer, it was
// shown and asked about as the zone's). The librarian highlights Init FM, as the zone row shows it.
// Zone 2's Pan 1 edited; Init Program clicked in the librarian is a change of program for the zone:
// asked, Cancel keeps the edit and the highlight; Discard brings Init Program in and tells the
// instrument. Back in program mode channel 2 has its own edit.
TEST_P(OneTruth, InMultiModeTheLibrarianHighlightsWhatTheZonesChannelHolds)
{
    ASSERT_NO_FATAL_FAILURE(chooseChannel(1));
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitProgram));
    ASSERT_TRUE(testsupport::settle());
    openLayerWindow();
    const Int panned = testsupport::turnPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(editBuffer(1).UnsavedEdits);
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());

    multiMode();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitFM));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(0), kInitFM);
    {
        testsupport::ChoosePopupItem duplicate("Duplicate Zone 1");
        clickButton(*SetupWin::existing()->ButtM(1)); // Edit
        ASSERT_TRUE(duplicate.ran());
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), kInitFM);
    EXPECT_FALSE(editBuffer(1).UnsavedEdits);
    EXPECT_EQ(editBuffer(1).ProgramName(), storedName(kInitFM));
    EXPECT_EQ(highlighted(*lib), std::vector<Int>{kInitFM});
    EXPECT_EQ(bank->ZoneArr->ZoneSum(1)->mProgName, storedName(kInitFM));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});

    std::vector<std::string> asked;
    const char* answer = "Cancel";
    testsupport::setQuestionAnswerer(
        [&](const std::string& text, const std::vector<std::string>& buttons) -> std::optional<int> {
            asked.push_back(text);
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i] == answer)
                    return int(i);
            return std::nullopt;
        });
    openLayerWindow();
    const Int zonePanned = testsupport::turnPanOneUp();
    ASSERT_NE(zonePanned, 0);
    ASSERT_TRUE(editBuffer(1).UnsavedEdits);
    ASSERT_TRUE(asked.empty()) << asked.front();
    // Zone 2's program as the instrument was told it: its bank and its number in the bank.
    auto zoneProgramSent = [&] {
        std::vector<int> sent;
        for (int parameter : {8, 9})
            if (auto it = editor.sim().parameterMemory.find({0, 5, 1, 0, 0, parameter});
                it != editor.sim().parameterMemory.end())
                sent.push_back(it->second);
        return sent;
    };
    const std::vector<int> before = zoneProgramSent();
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitProgram));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(zoneProgramSent(), before);
    EXPECT_NE(asked[0].find("on channel 2"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find(ObjectNames::shownName(storedName(kInitFM))), std::string::npos) << asked[0];
    EXPECT_TRUE(editBuffer(1).UnsavedEdits);
    EXPECT_EQ(editBuffer(1).LAY_X[0].lprm(79), zonePanned);
    EXPECT_EQ(D::CUR_Prg[1], kInitFM);
    EXPECT_EQ(highlighted(*lib), std::vector<Int>{kInitFM});

    answer = "Discard";
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitProgram));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(editBuffer(1).UnsavedEdits);
    EXPECT_EQ(editBuffer(1).ProgramName(), storedName(kInitProgram));
    EXPECT_EQ(D::CUR_Prg[1], kInitProgram);
    EXPECT_EQ(highlighted(*lib), std::vector<Int>{kInitProgram});
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
    // The instrument is told zone 2's program (bank 0, number 0: ID 1) only now.
    if (GetParam()) {
        EXPECT_EQ(zoneProgramSent(), (std::vector<int>{0, 0}));
    }

    programMode();
    EXPECT_EQ(D::CUR_Prg[1], kInitProgram);
    EXPECT_TRUE(editBuffer(1).UnsavedEdits) << "channel 2's own edit";
    EXPECT_EQ(editBuffer(1).LAY_X[0].lprm(79), panned);
    lib->close();
}

// ---- Multi mode shows the zones' programs --------------------------------------------------------------

// Init FM on channel 1 in program mode, then MULTI, whose zone 1 plays Init Program: the multi
// window, Program Common and the main window's zone row all show the zone's program; back in
// program mode channel 1 has its Init FM again.
TEST_P(OneTruth, InMultiModeEveryWindowShowsTheZonesProgram)
{
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_EQ(D::CUR_Prg[0], kInitFM);
    multiMode();
    const Int zone = D::CUR_CHANNEL;
    const Int program = Program_Banks_Module::MtnSET->read_ZONE_Common_Program(zone);
    ASSERT_NE(program, kInitFM);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    EXPECT_EQ(editBuffer(zone).ProgramName(), storedName(program));
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(storedName(program)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(testsupport::windowTruth(zone).problems(), std::vector<std::string>{});
    programMode();
    EXPECT_EQ(D::CUR_Prg[0], kInitFM);
    EXPECT_EQ(editBuffer(0).ProgramName(), storedName(kInitFM));
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// MULTI, EDIT, Edit > Duplicate Zone 1, Init FM for zone 2 from its chooser, Program Common on zone
// 2; then zone 1 from the multi window's zone buttons: Program Common follows to zone 1's program.
TEST_P(OneTruth, ProgramCommonFollowsTheZoneChosenInTheMultiWindow)
{
    ASSERT_NO_FATAL_FAILURE(duplicateZoneOneAndGiveZoneTwoInitFM());
    SetupWin& setup = *SetupWin::existing();
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(storedName(kInitFM)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});

    clickButton(*setup.ButZ(0));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    const Int zoneOne = Program_Banks_Module::MtnSET->read_ZONE_Common_Program(0);
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(storedName(zoneOne)), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// MULTI, EDIT, Edit > Duplicate Zone 1, Init FM for zone 2 from its chooser, the multi window
// closed, the layer window open on zone 2's Init FM; then Mode > MULTI EDIT > Zones, whose window
// opens on zone 1: the layer window follows to zone 1's Init Program (the standard pages).
TEST_P(OneTruth, TheLayerWindowFollowsTheZoneTheMultiWindowOpensOn)
{
    ASSERT_NO_FATAL_FAILURE(duplicateZoneOneAndGiveZoneTwoInitFM());
    SetupWin& setup = *SetupWin::existing();
    setup.close();
    ASSERT_TRUE(testsupport::settle());
    LAYR& w = openLayerWindow();
    ASSERT_TRUE(w.FM);

    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModeSETUPEDIT", "SETUPEDITZones"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(0), kInitProgram);
    ASSERT_TRUE(LAYR::isOpen());
    EXPECT_FALSE(w.FM);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

// ---- The main window shows the edit buffer's program ----------------------------------------------------

// Init Organ on channel 1, EDIT opens the organ editor, its name display renamed with the keys: the
// main window's name display and channel button show the edited name with the organ editor.
TEST_P(OneTruth, TheMainWindowShowsTheEditedNameOfTheChannelsProgram)
{
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitOrgan));
    ASSERT_TRUE(testsupport::settle());
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen(); }));
    ZuvWin& organ = ZuvWin::instance();
    ctl::click(*organ.LCD, 40, 10);
    ASSERT_TRUE(testsupport::pumpUntil([] { return RenWin::isOpen(); }));
    RenWin& rename = RenWin::instance();
    rename.RenText->selectAll();
    testsupport::typeText(*rename.RenText, "Deep Organ");
    ctl::key(*rename.RenText, Qt::Key_Return);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(editBuffer(0).ProgramName()), "Deep Organ");
    EXPECT_NE(bank->LCD_prg->Caption[0].find("Deep Organ"), std::string::npos) << bank->LCD_prg->Caption[0];
    EXPECT_EQ(bank->LCD_prg->Caption[3], "-Zuv-");
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
    // The stored program keeps its name.
    EXPECT_EQ(storedName(kInitOrgan).find("Deep Organ"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, OneTruth, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });
