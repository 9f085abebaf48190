// "Edit Program" on the multi window's zone strip, by mouse on the whole editor: the program
// editor opens on the zone's own edit buffer (numbered like the zone, whatever MIDI channel the
// zone plays on) showing the zone's program (and its ID, which a write offers), and stays there
// while the instrument's answers come in; an unsaved edit of another program carried over from
// program mode and discarded at the question leaves the instrument's zone playing the zone's
// program too. The channel numbered like the zone becomes current as a press on its channel
// button makes it: the instrument is asked for the program it plays there at once; back in program
// mode the editor works on the channel the instrument plays on, which a choice made in multi mode
// does not tell it. Off line the editor opens at once, with nothing said.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ButtonChanClass.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "midi/DumpReq_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/SimMaster.h"
#include "support/GridClicks.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QMenuBar>

#include <algorithm>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

using testsupport::clickButton;

class ZoneEditProgram : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing()) {
            w->JustQuit = true;
            delete static_cast<QWidget*>(w);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(ZoneEditProgram, TheProgramEditorStandsOnTheZonesBufferShowingTheZonesProgram)
{
    editor.start();
    ASSERT_TRUE(editor.identify());
    // Program 4101 "Zone Piano"; the multi's zone 1 plays it on MIDI channel 5, zone 2 plays
    // program 1 on channel 1.
    MtnClass& store = D::MtnOBJ();
    store.Program[4101].CopyFrom(store.Program[1].DATA);
    store.Program[4101].ReName(platform::ByteBuffer::fromString("Zone Piano"));
    std::vector<multitest::Zone> zones;
    for (int channel : {5, 1})
        zones.push_back(multitest::makeZone(channel, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Split");
    ASSERT_TRUE(m.Calculate_Offsets());
    m.w_MULTI_PAR_VALUE(43, 0, 2, 2); // active
    m.write_ZONE_Common_Program(0, 4101);
    ASSERT_EQ(m.read_ZONE_Common_Program(0), 4101);
    ASSERT_EQ(m.r_MULTI_PAR_VALUE(43, 0, 3), 5);
    editor.sim().objects[{11, 0}] = m.DATA;
    Program_Banks_Module::MtnSET->DATA = m.DATA;
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    const std::string channel5Before = Program_Banks_Module::MtnEDIT[4]->ProgramName();

    TMAIN& main = TMAIN::instance();
    main.showMe();
    BankCont& bank = *main.BankCnt;
    clickButton(*bank.ButMLT);
    D::CUR_CHANNEL = 0;
    clickButton(*bank.ButEDIT);
    ASSERT_TRUE(SetupWin::isOpen());
    SetupWin& setup = *SetupWin::existing();
    testsupport::settle();
    ASSERT_EQ(D::CUR_CHANNEL, 0) << "zone 1 is the current zone";
    ASSERT_TRUE(setup.ZonePanel->ButP->isVisible());

    clickButton(*setup.ZonePanel->ButP);
    ASSERT_TRUE(PrgCOMM::isOpen());
    // The instrument's answers to whatever the editor asked come in meanwhile.
    testsupport::settle();
    EXPECT_EQ(D::CUR_CHANNEL, 0) << "zone 1 stays the current zone";
    EXPECT_EQ(D::CUR_Prg[0], 4101);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), "Zone Piano");
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[4]->ProgramName(), channel5Before) << "zone 5's buffer untouched";
}


namespace {

// The instrument's edit multi of the journeys below: zone 1 plays program 1 on MIDI channel 5,
// zone 2 program `id` (4101 unless told) "Zone Two" on channel 1, which the editor's store and
// the instrument hold.
void twoZoneMulti(testsupport::EditorOnSimulator& editor, Int id = 4101)
{
    MtnClass& store = D::MtnOBJ();
    store.Program[id].CopyFrom(store.Program[1].DATA);
    store.Program[id].ReName(platform::ByteBuffer::fromString("Zone Two"));
    editor.sim().objects[{2, int(id)}] = store.Program[id].DATA;
    std::vector<multitest::Zone> zones;
    for (int channel : {5, 1})
        zones.push_back(multitest::makeZone(channel, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Split");
    ASSERT_TRUE(m.Calculate_Offsets());
    for (Int z : {0, 1})
        m.w_MULTI_PAR_VALUE(43, z, 2, 2); // active
    m.write_ZONE_Common_Program(1, id);
    editor.sim().objects[{11, 0}] = m.DATA;
}

// Multi mode (the edit multi as the instrument holds it), EDIT, zone 2 on the multi window;
// returns the window.
SetupWin* zoneTwoOnTheMultiWindow(testsupport::EditorOnSimulator& editor, BankCont& bank)
{
    clickButton(*bank.ButMLT);
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    testsupport::settle();
    Program_Banks_Module::MtnSET->DATA = editor.sim().objects[{11, 0}];
    EXPECT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    clickButton(*bank.ButEDIT);
    SetupWin* setup = SetupWin::existing();
    EXPECT_NE(setup, nullptr);
    if (!setup)
        return nullptr;
    testsupport::settle();
    clickButton(*setup->ButZ(1));
    testsupport::settle();
    EXPECT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_TRUE(setup->ZonePanel->ButP->isVisible())
        << "zone 2 is active";
    return setup;
}

// In multi mode, zone 2 current: Pan 1 of its buffer turned up in the layer window (opened from the
// menu bar, closed again with Program Common); the pan it was given.
Int editZoneTwosPan()
{
    EXPECT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    testsupport::settle();
    const Int panned = testsupport::turnPanOneUp();
    testsupport::settle();
    for (QWidget* w : std::initializer_list<QWidget*>{LAYR::existing(), PrgCOMM::existing()})
        if (w)
            w->close();
    testsupport::settle();
    return panned;
}

std::string playedName(const platform::ByteBuffer& image)
{
    ObjProgramClass p;
    p.CopyFrom(image);
    return p.Name();
}

} // namespace

// Program mode on channel 1 with the program editor opened once, then zone 2's "Edit Program":
// the click asks the instrument once for the program its second channel plays and tells it
// nothing (the zone plays its program there already, and its buffer holds no edit); the editor,
// its window and the instrument hold zone 2's program; back in program mode the instrument, told
// of no other channel, says it plays on channel 1, and the channel bar shows channel 1 current.
TEST_F(ZoneEditProgram, MakesTheZonesChannelCurrentAsItsChannelButtonDoes)
{
    editor.start();
    ASSERT_TRUE(editor.identify());
    ASSERT_NO_FATAL_FAILURE(twoZoneMulti(editor));
    TMAIN& main = TMAIN::instance();
    main.showMe();
    BankCont& bank = *main.BankCnt;
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    clickButton(*bank.ButEDIT); // the run's first edit asks for channel 1's program
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM::instance().close();
    testsupport::settle();
    SetupWin* setup = zoneTwoOnTheMultiWindow(editor, bank);
    ASSERT_NE(setup, nullptr);

    const std::string askCommon = DumpReq_Module::requestMessage(0, 2, 1, 0, 0);
    const auto& sent = editor.sim().received();
    const std::size_t before = sent.size();
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), 4101);
    ASSERT_FALSE(Program_Banks_Module::MtnEDIT[1]->UnsavedEdits);
    clickButton(*setup->ZonePanel->ButP);
    EXPECT_EQ(std::count(sent.begin() + std::ptrdiff_t(before), sent.end(), askCommon), 1)
        << "the click asks for the program of the zone's channel once";
    // The instrument's zone plays its program already: no bank, program or Program Assign
    // message for the zone goes again, nor anything else.
    std::string shown;
    for (auto m = sent.begin() + std::ptrdiff_t(before); m != sent.end(); ++m) {
        for (unsigned char c : *m)
            shown += QString::asprintf("%02X ", c).toStdString();
        shown += "\n";
    }
    EXPECT_EQ(sent.size() - before, 1u) << shown;
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], 4101);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), "Zone Two");
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find("Zone Two"), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(playedName(editor.sim().editPrograms[1]), "Zone Two");

    PrgCOMM::instance().close();
    setup->close();
    clickButton(*bank.ButPRG);
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(testsupport::masterState(editor.sim()).channel, 0);
    EXPECT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_TRUE(bank.SETCHANNEL->ChanBut(0)->Selected);
    EXPECT_FALSE(bank.SETCHANNEL->ChanBut(1)->Selected);
    EXPECT_EQ(bank.PRGGrid->Heading, "Channel: 1");
    EXPECT_EQ(bank.LCD_prg->Caption[0].find("Zone Two"), std::string::npos) << bank.LCD_prg->Caption[0];
}

// In multi mode zone 2's buffer, still on channel 2's program as the edit multi gives zone 2 ID 21,
// edited (Pan 1 turned up), then zone 2's "Edit Program" on its program, ID 21, and Discard at the
// question about the edit: the zone's buffer and the instrument's zone hold the stored program 21,
// unedited, after the instrument's answers; the program editor shows it and the multi is not marked
// changed. (Program mode's own edit of channel 2 waits for program mode, asked about by nothing.)
TEST_F(ZoneEditProgram, DiscardingAnEditOfAnotherProgramPlaysTheZonesStoredProgram)
{
    constexpr Int kZoneProgram = 21;
    editor.start();
    // The instrument takes a program sent whole to an edit buffer; its channels play program 1.
    for (int ch = 0; ch < 16; ++ch)
        editor.sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
    ASSERT_TRUE(editor.identify());
    ASSERT_NO_FATAL_FAILURE(twoZoneMulti(editor, kZoneProgram));
    const ObjProgramClass& stored = D::MtnOBJ().Program[kZoneProgram];
    TMAIN& main = TMAIN::instance();
    main.showMe();
    BankCont& bank = *main.BankCnt;
    clickButton(*bank.SETCHANNEL->ChanBut(1));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_NE(D::CUR_Prg[1], kZoneProgram);
    SetupWin* setup = zoneTwoOnTheMultiWindow(editor, bank);
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), kZoneProgram);
    const Int panned = editZoneTwosPan();
    ASSERT_NE(panned, 0);
    MtnProgClass& zoneBuffer = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_TRUE(zoneBuffer.UnsavedEdits);
    ASSERT_FALSE(Win_Manage_Module::SetupHasChanged);

    testsupport::setMessageAnswer(1); // Discard
    testsupport::shownMessages().clear();
    clickButton(*setup->ZonePanel->ButP);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u) << "asked about the edit once";
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_EQ(D::CUR_Prg[1], kZoneProgram);
    EXPECT_EQ(zoneBuffer.ProgramName(), "Zone Two");
    EXPECT_NE(zoneBuffer.LAY_X[0].lprm(79), panned) << "the discarded edit";
    EXPECT_FALSE(zoneBuffer.UnsavedEdits);
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find("Zone Two"), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    EXPECT_EQ(editor.sim().editPrograms[1], stored.DATA) << playedName(editor.sim().editPrograms[1]);
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << "the multi marked changed";
    EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), kZoneProgram);
}

// Off line "Edit Program" opens the program editor on the zone's program at once and says
// nothing.
TEST_F(ZoneEditProgram, OffLineOpensAtOnceSayingNothing)
{
    ASSERT_TRUE(editor.startOffLine());
    ASSERT_NO_FATAL_FAILURE(twoZoneMulti(editor));
    BankCont& bank = *TMAIN::instance().BankCnt;
    SetupWin* setup = zoneTwoOnTheMultiWindow(editor, bank);
    ASSERT_NE(setup, nullptr);
    testsupport::shownMessages().clear();
    const int boxes = testsupport::modalBoxesShown();
    clickButton(*setup->ZonePanel->ButP);
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), "Zone Two");
    EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find("Zone Two"), std::string::npos)
        << PrgCOMM::instance().LCD().Caption[0];
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(testsupport::modalBoxesShown(), boxes);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]->ProgramName(), "Zone Two");
}

namespace {

// Off line, zone 2 plays `lacking`, which the store holds nothing under; its buffer, still on the
// program channel 2 plays in program mode, takes an unsaved pan edit (returned) in multi mode; zone
// 2 on the multi window.
struct EditedZoneTwo {
    SetupWin* setup = nullptr;
    Int panned = 0;
    Int program = 0;
};
void offLineZoneTwoEdited(testsupport::EditorOnSimulator& editor, Int lacking, EditedZoneTwo& out)
{
    ASSERT_TRUE(editor.startOffLine());
    ASSERT_NO_FATAL_FAILURE(twoZoneMulti(editor, lacking));
    D::MtnOBJ().Program[std::size_t(lacking)] = ObjProgramClass();
    BankCont& bank = *TMAIN::instance().BankCnt;
    clickButton(*bank.SETCHANNEL->ChanBut(1));
    ASSERT_TRUE(testsupport::settle());
    out.program = D::CUR_Prg[1];
    out.setup = zoneTwoOnTheMultiWindow(editor, bank);
    ASSERT_NE(out.setup, nullptr);
    out.panned = editZoneTwosPan();
    ASSERT_NE(out.panned, 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]->UnsavedEdits);
}

} // namespace

// Off line, a zone program the store holds nothing under cannot come into the zone's buffer: an
// unsaved edit of another program there is not asked about (a Discard would leave it in the
// buffer, no longer marked edited); the program editor opens at once on the buffer as it is.
TEST_F(ZoneEditProgram, OffLineAZoneProgramTheStoreLacksLeavesAnEditThereUnasked)
{
    constexpr Int kLacking = 4300;
    EditedZoneTwo zone;
    ASSERT_NO_FATAL_FAILURE(offLineZoneTwoEdited(editor, kLacking, zone));
    MtnProgClass& zoneBuffer = Program_Banks_Module::MtnEDIT[1]();

    testsupport::setMessageAnswer(1); // Discard, were it asked
    testsupport::shownMessages().clear();
    clickButton(*zone.setup->ZonePanel->ButP);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_TRUE(zoneBuffer.UnsavedEdits);
    EXPECT_EQ(zoneBuffer.LAY_X[0].lprm(79), zone.panned);
    EXPECT_EQ(D::CUR_Prg[1], zone.program);
    EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
}

namespace {

class ZoneProgramPickOffLine : public ZoneEditProgram, public ::testing::WithParamInterface<bool> {};

} // namespace

// Off line, a program picked for a zone in its program chooser that cannot come into the zone's
// buffer (one the store lacks, or NONE): the multi takes the pick, and an unsaved edit of another
// program in the buffer is not asked about and stays there, still marked edited (a Discard left
// it there unmarked).
TEST_P(ZoneProgramPickOffLine, LeavesAnEditInTheZonesBufferUnaskedAndMarked)
{
    constexpr Int kLacking = 4300, kOtherLacking = 4301;
    const bool none = GetParam();
    EditedZoneTwo zone;
    ASSERT_NO_FATAL_FAILURE(offLineZoneTwoEdited(editor, kLacking, zone));
    D::MtnOBJ().Program[kOtherLacking] = ObjProgramClass();
    MtnProgClass& zoneBuffer = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_FALSE(Win_Manage_Module::SetupHasChanged);

    testsupport::setMessageAnswer(1); // Discard, were it asked
    testsupport::shownMessages().clear();
    ctl::click(*zone.setup->ZonePanel->LCD, 20, 22);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_TRUE(chooser && chooser->isVisible());
    const Int picked = none ? 0 : kOtherLacking;
    if (none) {
        ASSERT_TRUE(chooser->ButNONE->isVisible());
        clickButton(*chooser->ButNONE);
    } else {
        QvrPrgGridControl& grid = *chooser->PRGSGrid;
        grid.ChangeMode(0, {}, 8191, "All Programs:");
        grid.SetValue(picked, true);
        grid.setRow(-1);
        ASSERT_TRUE(testsupport::clickRowOf(grid, picked));
        chooser->close();
    }
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(1), picked);
    EXPECT_TRUE(Win_Manage_Module::SetupHasChanged);
    EXPECT_TRUE(zoneBuffer.UnsavedEdits) << "the edit left in the buffer unmarked";
    EXPECT_EQ(zoneBuffer.LAY_X[0].lprm(79), zone.panned);
    EXPECT_EQ(D::CUR_Prg[1], zone.program);
}

INSTANTIATE_TEST_SUITE_P(LackingOrNone, ZoneProgramPickOffLine, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "None" : "LackingProgram"; });
