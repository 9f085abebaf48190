// The main window on the factory set and the simulated instrument: the program list filled from
// the store, the view and category buttons, the search box, the channel bar, the mode buttons and
// the in-place rename, each by real mouse and key events; the commands they send reach the
// simulated instrument byte for byte.
#include "model/Declaration_Module.h"
#include "app/CommandModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "app/Program_Banks_Menus.h"
#include "model/MtnProgClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/WindowKeyEvent.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankFileMenus.h"
#include "app/mainwin/MainFunctions.h"
#include "editors/shell/Openers.h"
#include "editors/setup/SetupWin.h"
#include "app/mainwin/BankLists.h"
#include "controls/ButtonFrame.h"
#include "controls/CategoryControl.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/LscrollClass.h"
#include "support/JourneyHelpers.h"
#include "support/WidgetEvents.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/layer/RenWin.h"
#include "controls/ZoneSummaryClass.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ControlDomains.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgProp.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/FXSelect.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SongSelect.h"
#include "editors/setup/VeloCatch.h"
#include "editors/write/WriteCommands.h"
#include "editors/write/WriteSTP.h"
#include "librarian/Prg_LIB.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/SimMaster.h"
#include "support/PaintCounter.h"
#include "support/SampleLibrary.h"
#include "support/WhileOpen.h"

#include <QAbstractItemView>
#include "support/LoopTurns.h"

#include <QApplication>
#include <QLabel>
#include <QEnterEvent>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include <set>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

using Int64 = int64_t;

std::string cmd(testsupport::SimulatedInstrument& sim, std::initializer_list<int> bytes)
{
    std::string m = sim.header();
    for (int b : bytes)
        m.push_back(char(b));
    m.push_back(char(0xF7));
    return m;
}

bool sentSince(testsupport::SimulatedInstrument& sim, std::size_t from, const std::string& message)
{
    const auto& all = sim.received();
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i] == message)
            return true;
    return false;
}

using testsupport::clickButton;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        testsupport::addSampleLibrary();
        D::CUR_CHANNEL = 0;
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
    }
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    std::vector<Int64> listed() const
    {
        std::vector<Int64> ids;
        for (Int64 r = 0; r < bank->PRGGrid->getRows(); ++r)
            ids.push_back(bank->PRGGrid->rowValue(r));
        return ids;
    }
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(MainWindow, ProgramListShowsEveryStoredProgramWithNumberNameAndCategory)
{
    const auto stored = TMAIN_Module::storedPrograms(1, 8191);
    ASSERT_GT(stored.size(), 10u);
    QvrPrgGridControl& grid = *bank->PRGGrid;
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.ModeX, 1);
    ASSERT_EQ(grid.getRows(), Int64(stored.size()));
    for (std::size_t r : {std::size_t(0), stored.size() / 2, stored.size() - 1}) {
        const Int64 id = stored[r].first;
        EXPECT_EQ(grid.rowValue(Int64(r)), id);
        EXPECT_EQ(grid.GetCaption(id, 0), std::to_string(id));
        EXPECT_EQ(grid.GetCaption(id, 1), D::MtnOBJ->Program[std::size_t(id)].Name());
        EXPECT_EQ(grid.GetCaption(id, 2), Program_Banks_Module::categoryMain(D::MtnOBJ->Program[std::size_t(id)].CatM()));
    }
    // A slot without data: no name, categories 0 and 0, and category 0's name.
    Int64 empty = 1;
    while (D::MtnOBJ->Program[std::size_t(empty)].OK())
        ++empty;
    EXPECT_EQ(grid.GetCaption(empty, 1), "");
    EXPECT_EQ(grid.GetCatM(empty), 0);
    EXPECT_EQ(grid.GetCatS(empty), 0);
    EXPECT_EQ(grid.GetCaption(empty, 2), "-----------");
    EXPECT_EQ(grid.GetCaption(stored[0].first, 3), "");
    // ID 0 is a slot of the store like any other: its number is shown.
    EXPECT_EQ(grid.GetCaption(0, 0), "0");
    EXPECT_EQ(bank->SpGrid->GetCaption(0, 0), "0");
    // The multi list answers its number and name columns only.
    Int64 multi = 1;
    while (multi < 8191 && !D::MtnOBJ->Multi[std::size_t(multi)].OK())
        ++multi;
    ASSERT_TRUE(D::MtnOBJ->Multi[std::size_t(multi)].OK());
    const struct {
        Int64 kind;
        std::string text;
    } multiCaptions[] = {{0, std::to_string(multi)}, {1, D::MtnOBJ->Multi[std::size_t(multi)].Name()}, {2, ""},
                         {3, ""}, {-1, ""}};
    for (const auto& c : multiCaptions)
        EXPECT_EQ(bank->SpGrid->GetCaption(multi, c.kind), c.text) << "kind " << c.kind;
    // Some listed program carries a category with an icon, and the painted grid is not blank.
    bool icon = false;
    for (const auto& [id, name] : stored)
        icon = icon || QvrPrgGridControl::iconFor(grid.GetCatM(id), grid.GetCatS(id)).picture != nullptr;
    EXPECT_TRUE(icon);
    grid.DrawMe();
    const QImage& img = grid.buffer();
    ASSERT_FALSE(img.isNull());
    EXPECT_NE(img.pixelColor(60, 24 + 10), img.pixelColor(img.width() - 30, img.height() - 3));
    // The category table is loaded and the name display shows the current program.
    EXPECT_EQ(Program_Banks_Module::CategoryPrg_M[0], "-----------");
    EXPECT_TRUE(bank->LCD_prg->isVisible());
    EXPECT_FALSE(bank->SpGrid->isVisible());
}

TEST_F(MainWindow, ClickOnAProgramRowSendsTheProgramChangeOnTheCurrentChannel)
{
    auto& sim = editor.sim();
    QvrPrgGridControl& grid = *bank->PRGGrid;
    ASSERT_GT(grid.getRows(), 3);
    const Int64 id = grid.rowValue(2);
    const std::size_t before = sim.received().size();
    ctl::click(grid, 100, int(grid.HeadHeight + 2 * grid.RowHeight + grid.RowHeight / 2));
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x20, 0, int(id / 128), int(id % 128)})));
    EXPECT_EQ(D::CUR_Prg[0], id);
    EXPECT_EQ(bank->LCD_prg->Caption[0], Mtn_Program_Setup_Module::BANKNOPROGNO(id) + D::MtnOBJ->Program[std::size_t(id)].Name());
    EXPECT_EQ(grid.GetValue(), id);
}

// Channel 1 chosen on the channel bar and a program row clicked before the instrument has
// answered the channel's program request: that answer holds the program the channel played
// before the click, and the channel's edit buffer keeps the program clicked.
TEST_F(MainWindow, AProgramClickedRightAfterAChannelButtonIsTheOneTheChannelEdits)
{
    auto& sim = editor.sim();
    QvrPrgGridControl& grid = *bank->PRGGrid;
    ASSERT_GT(grid.getRows(), 3);
    const Int64 before = grid.rowValue(2), picked = grid.rowValue(3);
    const ObjProgramClass& pickedProgram = D::MtnOBJ->Program[std::size_t(picked)];
    ASSERT_NE(D::MtnOBJ->Program[std::size_t(before)].Name(), pickedProgram.Name());
    for (Int64 id : {before, picked})
        sim.objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    auto clickRow = [&](int row) { ctl::click(grid, 100, int(grid.HeadHeight + row * grid.RowHeight + grid.RowHeight / 2)); };
    clickRow(2);
    clickButton(*bank->ButCHN);
    ChannelCon& bar = *bank->SETCHANNEL;
    clickButton(*bar.ChanBut(1));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), D::MtnOBJ->Program[std::size_t(before)].Name());
    clickButton(*bar.ChanBut(0));
    const QRect edge = bar.BarCan4()->geometry();
    ctl::press(bar, edge.left(), edge.top() + 5);
    ASSERT_FALSE(bar.isVisible());
    clickRow(3);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], picked);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), pickedProgram.Name());
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, pickedProgram.FUN_Layer_Count());
}

TEST_F(MainWindow, ChannelBarSelectsAChannelAndClosesOnAPressOutside)
{
    auto& sim = editor.sim();
    const QColor undimmed = bank->grab().toImage().pixelColor(200, 60);
    clickButton(*bank->ButCHN);
    ChannelCon& bar = *bank->SETCHANNEL;
    ASSERT_TRUE(bar.isVisible());
    // The veil darkens what lies behind the bar.
    const QColor dimmed = bank->grab().toImage().pixelColor(200, 60);
    EXPECT_LT(dimmed.lightness(), undimmed.lightness() * 3 / 4) << undimmed.lightness() << " " << dimmed.lightness();
    EXPECT_FALSE(bank->FrameCats->isEnabled());
    EXPECT_GE(bar.BarCan4()->x(), 320);
    // The request for channel 5's program common, as the instrument gets it.
    std::size_t before = sim.received().size();
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 4));
    ASSERT_GT(sim.received().size(), before);
    const std::string askCommon = sim.received()[before];
    before = sim.received().size();
    clickButton(*bar.ChanBut(4));
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x40, 4})));
    EXPECT_TRUE(sentSince(sim, before, askCommon));
    EXPECT_EQ(D::CUR_CHANNEL, 4);
    EXPECT_EQ(Mtn_Program_Setup_Module::pCUR_CHANNEL, 4);
    EXPECT_TRUE(bar.ChanBut(4)->Bold);
    EXPECT_FALSE(bar.ChanBut(0)->Bold);
    EXPECT_EQ(bar.ChanBut(4)->Caption().substr(0, 4), "05: ");
    EXPECT_EQ(bank->PRGGrid->Heading, "Channel: 5");
    EXPECT_TRUE(bar.isVisible()); // the bar stays for a further choice
    // The current channel's button again: nothing changes, its program is asked for again.
    before = sim.received().size();
    clickButton(*bar.ChanBut(4));
    EXPECT_TRUE(sentSince(sim, before, askCommon));
    EXPECT_TRUE(bar.ChanBut(4)->Bold);
    // A press on the bar's own edge closes it; one inside does not.
    const QRect r = bar.BarCan4()->geometry();
    ctl::press(bar, r.left() + 1, r.top() + 1);
    EXPECT_TRUE(bar.isVisible());
    ctl::press(bar, r.left(), r.top() + 5);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(bank->FrameCats->isEnabled());
    EXPECT_EQ(bar.geometry(), QRect(-100, -100, 90, 90)); // parked
}

// Program mode asks the instrument which channel it plays on (the channel the editor last told
// it, or one chosen on its own panel). Where that is the editor's channel nothing changes; where
// it is another, the editor takes it as a press on its channel button does: on the channel bar
// and in the list's heading, told back and its program asked for. No channel is an error; an
// answer beyond 15 names none and changes nothing.
TEST_F(MainWindow, EnteringProgramModeTakesTheChannelTheInstrumentPlaysOn)
{
    auto& sim = editor.sim();
    auto taken = [&](std::size_t before) {
        return testsupport::pumpUntil([&] { return sentSince(sim, before, cmd(sim, {0x33})) && sim.transport().pending() == 0; }) &&
               testsupport::settle();
    };
    struct Case {
        int editorChannel, instrumentChannel;
    };
    for (const Case& c : {Case{4, 4}, Case{4, 0}, Case{0, 9}, Case{2, 15}, Case{15, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.editorChannel << " " << c.instrumentChannel);
        CommandModule::Select_ProgramChannel(c.editorChannel);
        ASSERT_EQ(D::CUR_CHANNEL, c.editorChannel);
        ASSERT_EQ(testsupport::masterState(sim).channel, c.editorChannel); // told the instrument
        clickButton(*bank->ButMLT);
        ASSERT_EQ(W::Mtn_Mode, 1);
        testsupport::masterState(sim).channel = c.instrumentChannel;
        testsupport::shownMessages().clear();
        const std::size_t before = sim.received().size();
        clickButton(*bank->ButPRG);
        ASSERT_EQ(W::Mtn_Mode, 0);
        ASSERT_TRUE(taken(before));
        const int ch = c.instrumentChannel;
        const bool moved = ch != c.editorChannel;
        EXPECT_EQ(D::CUR_CHANNEL, ch);
        EXPECT_EQ(Mtn_Program_Setup_Module::pCUR_CHANNEL, ch);
        EXPECT_EQ(bank->PRGGrid->Heading, "Channel: " + std::to_string(ch + 1));
        EXPECT_TRUE(bank->SETCHANNEL->ChanBut(ch)->Bold);
        EXPECT_EQ(bank->SETCHANNEL->ChanBut(c.editorChannel)->Bold, !moved);
        EXPECT_EQ(sentSince(sim, before, cmd(sim, {0x40, ch})), moved);
        if (moved)
            EXPECT_TRUE(sentSince(sim, before, DumpReq_Module::requestMessage(0, 2, ch, 0, 0)));
        EXPECT_TRUE(testsupport::shownMessages().empty());
    }
    const Int64 channel = D::CUR_CHANNEL;
    for (int beyond : {16, 127}) {
        SCOPED_TRACE(beyond);
        testsupport::shownMessages().clear();
        const std::size_t before = sim.received().size();
        sim.send(sim.header() + platform::bytesToString({51, 0, 0, 0, 0, 0, beyond, 0xF7}));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
        EXPECT_EQ(D::CUR_CHANNEL, channel);
        EXPECT_EQ(sim.received().size(), before); // nothing asked, nothing told
        EXPECT_TRUE(testsupport::shownMessages().empty());
    }
}

// The buttons open with the bar: each captioned from its channel's program with three blanks
// after the colon, the current channel's pressed on the common base (face 33, 33, 42); the first
// change of channel lights the new one on its own base (face 43, 43, 52) and captions are then
// written with two blanks.
TEST_F(MainWindow, TheChannelButtonsOpenWithTheCurrentOnePressedOnTheCommonBase)
{
    ChannelCon& bar = *bank->SETCHANNEL;
    const auto face = [](ButtonChanClass& b) { return b.grab().toImage().pixelColor(b.width() - 4, 3); };
    for (Int64 ch : {0, 1, 15}) {
        ButtonChanClass& b = *bar.ChanBut(ch);
        SCOPED_TRACE(ch);
        EXPECT_EQ(b.Bold, ch == 0);
        EXPECT_FALSE(b.Selected);
        EXPECT_EQ(std::vector<Int64>({b.RC, b.GC, b.BC}), std::vector<Int64>({21, 21, 30}));
        char head[8];
        std::snprintf(head, sizeof head, "%02d:   ", int(ch + 1));
        const Int64 program = D::CUR_Prg[std::size_t(ch)];
        EXPECT_EQ(b.Caption(), head + std::to_string(program) + "   " + D::MtnOBJ->Program[std::size_t(program)].Name());
    }
    clickButton(*bank->ButCHN);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(face(*bar.ChanBut(0)), QColor(33, 33, 42));
    clickButton(*bar.ChanBut(1));
    EXPECT_EQ(face(*bar.ChanBut(1)), QColor(43, 43, 52));
    EXPECT_FALSE(bar.ChanBut(0)->Bold);
    Mtn_Program_Setup_Module::Select_Prg_Program(1, 2);
    EXPECT_EQ(bar.ChanBut(1)->Caption().substr(0, 6), "02:  2");
}

// The bar's own operations: the label set's one member, the channel choice by number (the bar
// stays as it was) and the small command dispatcher, which ignores codes it does not know.
TEST_F(MainWindow, TheChannelBarChoosesAChannelByNumberAndNamesItsLabel)
{
    ChannelCon& bar = *bank->SETCHANNEL;
    ASSERT_NE(bar.Lab(0), nullptr);
    EXPECT_EQ(bar.Lab(0)->text(), "Select Channel:");
    EXPECT_EQ(bar.Lab(1), nullptr);
    clickButton(*bank->ButCHN);
    ASSERT_TRUE(bar.isVisible());
    bar.ChanButClick(6);
    EXPECT_EQ(D::CUR_CHANNEL, 6);
    EXPECT_TRUE(bar.ChanBut(6)->Bold);
    EXPECT_TRUE(bar.isVisible());
    const int before = testsupport::shownWindowCount();
    for (Int64 code : {2, 4, -1})
        bar.BarButClick(code);
    EXPECT_EQ(testsupport::shownWindowCount(), before);
    bar.HideMe();
    D::CUR_CHANNEL = 0;
}

// A user program the editor has not received shows its number alone: "Layers: 0" and the
// empty category would tell of a program without layers, which the instrument's is not.
TEST_F(MainWindow, AProgramTheStoreDoesNotHoldShowsItsNumberAlone)
{
    D::MtnOBJ->Program[5000].Constructor();
    const auto captions = Mtn_Program_Setup_Module::programCaptions(5000);
    EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.end()),
              (std::vector<std::string>{"5000   ", "", "", "", ""}));
}

TEST_F(MainWindow, AVolumePanReplyRewritesEveryChannelButtonAndShowsTheCurrentChannelsProgram)
{
    auto& sim = editor.sim();
    for (int ch = 0; ch < 16; ++ch)
        sim.channelPrograms[ch] = 1;
    sim.channelPrograms[5] = 2; // channel 6 plays program 2
    sim.channelPrograms[0] = 3;
    CommandModule::Loaded_PN = false;
    ASSERT_TRUE(DumpReq_Module::ASK_MASTER_VOLP());
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[5] == 2 && D::CUR_Prg[0] == 3; }));
    ChannelCon& bar = *bank->SETCHANNEL;
    EXPECT_EQ(bar.ChanBut(5)->Caption(), "06:  2   " + D::MtnOBJ->Program[2].Name());
    EXPECT_EQ(bar.ChanBut(1)->Caption(), "02:  1   " + D::MtnOBJ->Program[1].Name());
    EXPECT_EQ(bar.ChanBut(0)->Caption().substr(0, 9), "01:  3   ");
    EXPECT_EQ(bank->LCD_prg->Caption[0], Mtn_Program_Setup_Module::BANKNOPROGNO(3) + D::MtnOBJ->Program[3].Name());
    EXPECT_TRUE(CommandModule::Loaded_PN);
}

TEST_F(MainWindow, AnOpenPropertiesWindowFollowsTheProgramShownOnAChannel)
{
    const auto stored = TMAIN_Module::storedPrograms(1, 8191);
    ASSERT_GE(stored.size(), 2u);
    const Int64 first = stored[0].first, second = stored[1].first;
    testsupport::WhileOpen<ProgProp> look([&](ProgProp& w) {
        EXPECT_EQ(w.LAstChecked, first);
        Mtn_Program_Setup_Module::Select_Prg_Program(0, second);
        EXPECT_EQ(w.LAstChecked, second);
        EXPECT_EQ(w.LCD->Caption[0], Mtn_Program_Setup_Module::BANKNOPROGNO(second) + D::MtnOBJ->Program[std::size_t(second)].Name());
        w.reject();
    });
    D::MtnOBJ->Program[std::size_t(first)].DisplayProgramProperty(first);
    EXPECT_TRUE(look.ran());
}

TEST_F(MainWindow, AStoredProgramQueuedWithARedrawRepaintsTheProgramList)
{
    const Int64 id = TMAIN_Module::storedPrograms(1, 8191).front().first;
    ObjProgramClass program = D::MtnOBJ->Program[std::size_t(id)];
    program.ReName(platform::ByteBuffer::fromString("Queued"));
    testsupport::PaintCounter painted;
    bank->PRGGrid->installEventFilter(&painted);
    QCoreApplication::processEvents();
    painted.paints = 0;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    program.Spool_Object(id, true, false);
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(id)].Name(), testsupport::heldName("Queued")); // as the instrument holds it
    EXPECT_TRUE(testsupport::pumpUntil([&] { return painted.paints > 0; })) << "the program list was not repainted";
    bank->PRGGrid->removeEventFilter(&painted);
    Write_Module::SendSpool.reset();
}

TEST_F(MainWindow, TheModeAndWindowButtonsStandAtTheirPlaces)
{
    struct Place {
        Button_Class* button;
        const char* caption;
        int left, top;
    };
    for (const Place& p : {Place{bank->ButPRG, "PROGRAM", 330, 33}, Place{bank->ButMLT, "MULTI", 330, 64},
                           Place{bank->ButGLB, "GLOBAL", 420, 33}, Place{bank->ButMix, "MIXER", 510, 33},
                           Place{bank->ButCC, "CONTROLS", 510, 65}, Place{bank->ButCHN, "CHANNEL", 16, 34},
                           Place{bank->ButINFO, "PARAMS", 16, 64}, Place{bank->ButEDIT, "EDIT", 16, 96}}) {
        ASSERT_NE(p.button, nullptr) << p.caption;
        EXPECT_EQ(p.button->Caption, p.caption);
        EXPECT_EQ(p.button->pos(), QPoint(p.left, p.top)) << p.caption;
    }
}

// CHANNEL, EDIT, FILE and MIDI take the keyboard focus (Return on CHANNEL opens the channel
// bar); the mode and window buttons and WRITE do not.
TEST_F(MainWindow, FourFunctionButtonsTakeTheKeyboardFocus)
{
    for (Button_Class* b : {bank->ButCHN, bank->ButEDIT, bank->mButFILE, bank->mButMIDI})
        EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus) << b->Caption;
    for (Button_Class* b : {bank->ButPRG, bank->ButMLT, bank->ButGLB, bank->ButMix, bank->ButCC, bank->ButINFO,
                            bank->mButWRITE, bank->mButLIB})
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->Caption;
    bank->ButCHN->setFocus();
    ctl::key(*bank->ButCHN, Qt::Key_Return, "\r");
    EXPECT_TRUE(bank->SETCHANNEL->isVisible());
}

TEST_F(MainWindow, ViewAndCategoryButtonsOrganiseTheProgramList)
{
    ButtonFrame& view = *bank->FrameView_prg;
    clickButton(*view.button("All Programs"));
    EXPECT_EQ(bank->PRGGrid->ModeX, 0);
    EXPECT_EQ(bank->PRGGrid->getRows(), 8191);

    clickButton(*view.button("A...Z"));
    const auto az = listed();
    ASSERT_EQ(az.size(), TMAIN_Module::storedPrograms(1, 8191).size());
    for (std::size_t i = 1; i < az.size(); ++i) {
        QString a = QString::fromStdString(D::MtnOBJ->Program[std::size_t(az[i - 1])].Name()).toLower();
        QString b = QString::fromStdString(D::MtnOBJ->Program[std::size_t(az[i])].Name()).toLower();
        EXPECT_LE(a.toStdString(), b.toStdString()) << i;
    }

    // A user program appears under USER; factory programs do not.
    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
    clickButton(*view.button("USER"));
    EXPECT_EQ(listed(), std::vector<Int64>{4100});

    clickButton(*bank->FrameCats->button("PIANO"));
    EXPECT_EQ(bank->PRGGrid->Heading, "PIANO");
    for (Int64 id : listed())
        EXPECT_EQ(D::MtnOBJ->Program[std::size_t(id)].CatM(), 1);
    // The channel's program among them is not made the list's current row.
    ASSERT_FALSE(listed().empty());
    D::CUR_Prg[std::size_t(D::CUR_CHANNEL)] = listed().back();
    clickButton(*bank->FrameCats->button("PIANO"));
    EXPECT_EQ(bank->PRGGrid->Row, -1);
    EXPECT_EQ(bank->PRGGrid->IndexTop, 0);
    clickButton(*bank->FrameCats->button("FM"));
    EXPECT_EQ(bank->PRGGrid->Heading, "FM Programs");

    clickButton(*view.button("Found"));
    const auto found = listed();
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(found.back(), 4100);

    // Every view the buttons choose stands without a heading, with no current row, from its top;
    // the category's heading goes with its own view only.
    QvrPrgGridControl& grid = *bank->PRGGrid;
    for (const char* button : {"All Programs", "A...Z", "USER", "Found", "A...Z"}) {
        clickButton(*bank->FrameCats->button("PIANO"));
        grid.SetValue(listed().back(), true);
        ASSERT_GE(grid.Row, 0) << button;
        clickButton(*view.button(button));
        EXPECT_EQ(grid.Heading, "") << button;
        EXPECT_EQ(grid.Row, -1) << button;
        EXPECT_EQ(grid.IndexTop, 0) << button;
    }

    // The channel bar's button of the channel already current tells the instrument the channel
    // again and changes nothing on screen: the list keeps the view's heading, the buttons their
    // looks.
    auto& sim = editor.sim();
    clickButton(*bank->ButCHN);
    ASSERT_TRUE(bank->SETCHANNEL->isVisible());
    ButtonChanClass& current = *bank->SETCHANNEL->ChanBut(D::CUR_CHANNEL);
    const std::vector<Int64> look{current.RC, current.GC, current.BC, current.Selected ? 1 : 0, current.Bold ? 1 : 0};
    const std::size_t before = sim.received().size();
    clickButton(current);
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x40, int(D::CUR_CHANNEL)})));
    EXPECT_EQ(grid.Heading, "");
    EXPECT_EQ(std::vector<Int64>({current.RC, current.GC, current.BC, current.Selected ? 1 : 0, current.Bold ? 1 : 0}),
              look);
}

TEST_F(MainWindow, SearchByNameSelectsTheTypedProgram)
{
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedPrograms(1, 8191);
    const auto [id, name] = stored[stored.size() / 3];
    ASSERT_FALSE(name.empty());
    clickButton(*bank->FrameView_prg->button("By Name"));
    QComboBox& box = *bank->FrameView_prg->searchBox();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(bank->PRGGrid->ModeX, 0);
    EXPECT_EQ(box.count(), int(stored.size()));
    for (QChar c : QString::fromStdString(name))
        ctl::key(*box.lineEdit(), 0, QString(c));
    EXPECT_EQ(box.currentText().toStdString(), name);
    const std::size_t before = sim.received().size();
    // The suggestion list offers the typed name; the musician takes the first suggestion.
    QAbstractItemView* popup = box.completer()->popup();
    if (popup->isVisible()) {
        ctl::key(*popup, Qt::Key_Down);
        ctl::key(*popup, Qt::Key_Return, "\r");
    } else {
        ctl::key(*box.lineEdit(), Qt::Key_Return, "\r");
    }
    // Equal names resolve to the first of them.
    const Int64 chosen = box.itemData(box.findText(QString::fromStdString(name))).toLongLong();
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(chosen)].Name(), name);
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x20, 0, int(chosen / 128), int(chosen % 128)})));
    EXPECT_EQ(bank->PRGGrid->GetValue(), chosen);
    (void)id;
}

TEST_F(MainWindow, TheChannelBarPutAwayByAModeSwitchGivesTheFramesBackTheirInput)
{
    clickButton(*bank->ButCHN);
    ASSERT_TRUE(bank->SETCHANNEL->isVisible());
    ASSERT_FALSE(bank->FrameCats->isEnabled());
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
    EXPECT_FALSE(bank->SETCHANNEL->isVisible());
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
    EXPECT_TRUE(bank->FrameCats->isEnabled());
    EXPECT_TRUE(bank->FrameView_prg->isEnabled());
    // Putting away a parked bar enables the frames too.
    bank->FrameCats->setEnabled(false);
    bank->SETCHANNEL->HideMe();
    EXPECT_TRUE(bank->FrameCats->isEnabled());
}

TEST_F(MainWindow, AProgramFunctionButtonOrThePointerEnteringTheListPutsTheSearchBoxAway)
{
    clickButton(*bank->FrameView_prg->button("By Name"));
    ASSERT_TRUE(bank->FrameView_prg->searchBox()->isVisible());
    clickButton(*bank->ButCHN);
    EXPECT_FALSE(bank->FrameView_prg->searchBox()->isVisible());
    bank->SETCHANNEL->HideMe();
    clickButton(*bank->FrameView_prg->button("By ID"));
    ASSERT_TRUE(bank->FrameView_prg->searchBox()->isVisible());
    QEnterEvent enter(QPointF(20, 40), QPointF(20, 40), bank->PRGGrid->mapToGlobal(QPointF(20, 40)));
    QApplication::sendEvent(bank->PRGGrid, &enter);
    EXPECT_FALSE(bank->FrameView_prg->searchBox()->isVisible());
}

TEST_F(MainWindow, FunctionMenusOpenBelowTheirButtonsAndSongModeLeavesOnlyTheChannelBar)
{
    std::vector<std::pair<Int64, Int64>> at;
    for (const char* name : {"file-program", "midi-program", "file-multi", "midi-multi"})
        TMAIN_Module::setOpener(name, [&at](Int64 x, Int64 y) { at.emplace_back(x, y); });
    auto below = [this](const Button_Class& b) {
        const QPoint p = bank->mapToGlobal(QPoint(b.x(), b.y() + b.height()));
        return std::pair<Int64, Int64>(p.x(), p.y());
    };
    // The menus open with their top-left corner at the button's lower-left corner.
    bank->mButFILE->Click();
    bank->mButMIDI->Click();
    EXPECT_EQ(at, (std::vector<std::pair<Int64, Int64>>{below(*bank->mButFILE), below(*bank->mButMIDI)}));

    // In song mode EDIT, FILE and MIDI do nothing; CHANNEL still shows the channel bar.
    TMAIN_Module::Belmar_SelectMode(2);
    ASSERT_EQ(W::Mtn_Mode, 2);
    at.clear();
    bool edited = false;
    for (const char* name : {"edit-program", "edit-multi"})
        TMAIN_Module::setOpener(name, [&edited](Int64, Int64) { edited = true; });
    for (Button_Class* b : {bank->ButEDIT, bank->mButFILE, bank->mButMIDI})
        b->Click();
    EXPECT_TRUE(at.empty());
    EXPECT_FALSE(edited);
    bank->ButCHN->Click();
    EXPECT_TRUE(bank->SETCHANNEL->isVisible());
    bank->SETCHANNEL->HideMe();
    TMAIN_Module::Belmar_SelectMode(1);
    Menu_Module::installBankMenus();
    CommandModule::install();
    SetupWin::install();
}

TEST_F(MainWindow, ModeButtonsSwitchArrangementAndTellTheInstrument)
{
    auto& sim = editor.sim();
    Mtn_Program_Setup_Module::Select_Prg_Channel(5);
    std::size_t before = sim.received().size();
    const std::size_t paramsBefore = sim.parameterMessages.size();
    clickButton(*bank->ButMLT);
    EXPECT_EQ(W::Mtn_Mode, 1);
    EXPECT_TRUE(bank->SpGrid->isVisible());
    EXPECT_TRUE(bank->ZoneArr->isVisible());
    EXPECT_TRUE(bank->LCD_mlt->isVisible());
    EXPECT_FALSE(bank->PRGGrid->isVisible());
    EXPECT_FALSE(bank->mButMIDI->isVisible());
    EXPECT_EQ(D::CUR_CHANNEL, 0); // no zone chosen yet
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x11, 0, 1}))); // multi 1 made current
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.parameterMessages.size() > paramsBefore; }));
    EXPECT_EQ(sim.parameterMessages.back().value, 2);
    EXPECT_EQ(bank->LCD_mlt->Caption[0].substr(0, 4), "1   ");

    // A click on a multi row makes it current; the strip shows at most 16 zones.
    QvrGridControl& list = *bank->SpGrid;
    ASSERT_GT(list.getRows(), 1);
    const Int64 multi = list.rowValue(1);
    before = sim.received().size();
    ctl::click(list, 60, int(list.HeadHeight + list.RowHeight + list.RowHeight / 2));
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x11, int(multi / 128), int(multi % 128)})));
    EXPECT_EQ(D::CUR_SetNo, multi);
    {
        // The change command, then the requests of that multi's base and summary, in this order.
        const auto& all = sim.received();
        auto at = [&](const std::string& m) {
            const auto it = std::find(all.begin() + std::ptrdiff_t(before), all.end(), m);
            return it == all.end() ? -1 : int(it - all.begin());
        };
        const int change = at(cmd(sim, {0x11, int(multi / 128), int(multi % 128)}));
        const int base = at(DumpReq_Module::requestMessage(multi, 11, DumpReq_Module::kStoredSlot, 0, 0));
        const int summary = at(DumpReq_Module::requestMessage(multi, 11, DumpReq_Module::kStoredSlot, 3, 0));
        EXPECT_GE(change, 0);
        EXPECT_GT(base, change) << "the multi's base is asked for after the change";
        EXPECT_GT(summary, base) << "and then its summary";
    }
    EXPECT_LE(bank->ZoneArr->shownRows(), 16);

    // A click on the second zone makes it current; program mode later gives back its channel.
    ASSERT_GE(bank->ZoneArr->shownRows(), 2);
    clickButton(*bank->ZoneArr->ZoneSum(1));
    EXPECT_EQ(D::CUR_CHANNEL, 1);

    before = sim.received().size();
    clickButton(*bank->ButPRG);
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_EQ(D::CUR_CHANNEL, 5); // the program-mode channel comes back
    EXPECT_TRUE(bank->PRGGrid->isVisible());
    EXPECT_TRUE(sentSince(sim, before, cmd(sim, {0x33})));
    EXPECT_EQ(sim.parameterMessages.back().value, 1);
}

TEST_F(MainWindow, AMultiThatCannotBeReadIsRefusedFromTheListOnceAndNotMadeCurrent)
{
    clickButton(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    QvrGridControl& list = *bank->SpGrid;
    ASSERT_GT(list.getRows(), 1);
    const Int64 multi = list.rowValue(1);
    // Its second zone runs past the end of the image.
    ObjMultiClass& stored = D::MtnOBJ->Multi.at(multi);
    platform::ByteBuffer image = stored.DATA;
    ASSERT_GT(image.size(), 500u);
    image.setByte(67, 2);
    image.resize(500);
    stored.CopyFrom(image);
    ASSERT_FALSE(stored.readProblem().empty());
    const Int64 current = D::CUR_SetNo;
    const std::size_t before = editor.sim().received().size();
    const int dropped = platform::droppedFailureCount();
    testsupport::shownMessages().clear();
    ctl::click(list, 60, int(list.HeadHeight + list.RowHeight + list.RowHeight / 2));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !testsupport::shownMessages().empty(); }))
        << "the refusal never showed";
    // What the click deferred has run; then a moment in which no second refusal and no change
    // of multi may come.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(50);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("cannot be read"), std::string::npos);
    EXPECT_EQ(platform::droppedFailureCount(), dropped);
    EXPECT_EQ(D::CUR_SetNo, current);
    EXPECT_FALSE(sentSince(editor.sim(), before, cmd(editor.sim(), {0x11, int(multi / 128), int(multi % 128)})));
}

// In multi mode the WRITE button writes the current multi: with no multi current yet (number 0)
// it does nothing; with one it opens the multi write dialog.
TEST_F(MainWindow, TheWriteButtonOfMultiModeNeedsACurrentMulti)
{
    clickButton(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    ASSERT_TRUE(bank->mButWRITE->isVisible());
    const Int64 current = D::CUR_SetNo;
    ASSERT_GE(current, 1);
    D::CUR_SetNo = 0;
    {
        testsupport::WhileOpen<WriteSTP> none([](WriteSTP& d) { d.reject(); });
        clickButton(*bank->mButWRITE);
        EXPECT_FALSE(none.ran());
        EXPECT_FALSE(WriteSTP::exists());
    }
    D::CUR_SetNo = current;
    testsupport::WhileOpen<WriteSTP> write([](WriteSTP& d) { d.reject(); });
    clickButton(*bank->mButWRITE);
    EXPECT_TRUE(write.ran());
}

TEST_F(MainWindow, LeavingMultiModeWithUnsavedEditsAsksAndStayKeepsEverything)
{
    clickButton(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    W::SetupHasChanged = true;
    testsupport::setMessageAnswer(1); // stay
    const std::size_t before = editor.sim().received().size();
    clickButton(*bank->ButPRG);
    EXPECT_EQ(W::Mtn_Mode, 1);
    EXPECT_TRUE(W::SetupHasChanged);
    EXPECT_EQ(editor.sim().received().size(), before);
    EXPECT_TRUE(bank->SpGrid->isVisible());
    testsupport::setMessageAnswer(0); // discard
    clickButton(*bank->ButPRG);
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_FALSE(W::SetupHasChanged);
}

TEST_F(MainWindow, RenameInPlaceStoresSixteenSevenBitBytesAndSendsThem)
{
    auto& sim = editor.sim();
    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 4100));
    ctl::click(*bank->LCD_prg, 20, 28); // the name line
    ASSERT_TRUE(RenWin::isOpen());
    RenWin& box = *RenWin::existing();
    // The box lies over the name display, as wide as it and 25 high, in its own colours.
    EXPECT_EQ(box.geometry(), QRect(bank->LCD_prg->mapToGlobal(QPoint(0, 0)), QSize(bank->LCD_prg->width(), 25)));
    EXPECT_EQ(box.RenText->width(), bank->LCD_prg->width() - 30);
    EXPECT_EQ(box.RenText->font().pixelSize(), 13);
    const QImage field = box.RenText->grab().toImage();
    EXPECT_EQ(QColor(field.pixel(field.width() - 8, field.height() / 2)), QColor(132, 138, 221));
    EXPECT_EQ(box.FunctionX, "ProgComRom");
    EXPECT_EQ(box.PrNo, 4100);
    EXPECT_EQ(box.RenText->text().toStdString(), D::MtnOBJ->Program[1].Name());
    box.RenText->clear();
    for (QChar c : QString::fromUtf8("Wärm Pad and more text"))
        ctl::key(*box.RenText, 0, QString(c));
    const std::size_t before = sim.received().size();
    ctl::key(*box.RenText, Qt::Key_Return, "\r");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); }));
    // Stored as the instrument holds and answers it: padded with blanks.
    EXPECT_EQ(D::MtnOBJ->Program[4100].Name(), "Warm Pad and mor    ");
    // The display shows the new name at once.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return bank->LCD_prg->Caption[0] == "4100   Warm Pad and mor"; }));
    // Channel 1 plays the program unedited: its buffer holds it under the new name too, so the
    // display and a later write name it as the store does.
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[0]().ProgramName()), "Warm Pad and mor");
    EXPECT_FALSE(Program_Banks_Module::MtnEDIT[0]().UnsavedEdits);
    // Its name field as the store's and the instrument's (padded with blanks), so the buffer
    // renders as the store holds the program.
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().ProgramName(), "Warm Pad and mor    ");
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]().Render_Obj().mid(0, 20), D::MtnOBJ->Program[4100].DATA.mid(0, 20));
    // What went out is 7-bit and carries the new name.
    ASSERT_GT(sim.received().size(), before);
    bool carried = false;
    for (std::size_t i = before; i < sim.received().size(); ++i) {
        const std::string& m = sim.received()[i];
        for (std::size_t k = 1; k + 1 < m.size(); ++k)
            EXPECT_LT(static_cast<unsigned char>(m[k]), 0x80u);
        carried = carried || m.find("Warm Pad and mor") != std::string::npos;
    }
    EXPECT_TRUE(carried);
    // A name of 18 characters confirmed as offered keeps its first 16 bytes, then blanks.
    D::MtnOBJ->Program[4100].ReName(platform::ByteBuffer::fromString("Eighteen Chars Pad"));
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 4100));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return bank->LCD_prg->Caption[0] == "4100   Eighteen Chars Pad"; }));
    ctl::click(*bank->LCD_prg, 20, 28);
    ASSERT_TRUE(RenWin::isOpen());
    ctl::key(*RenWin::existing()->RenText, Qt::Key_Return, "\r");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); }));
    EXPECT_EQ(D::MtnOBJ->Program[4100].DATA.toString().substr(0, 20), std::string("Eighteen Chars P") + std::string(4, ' '));
    // Factory programs (IDs up to 4095) are not offered for rename from the display.
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 1));
    ctl::click(*bank->LCD_prg, 20, 28);
    EXPECT_FALSE(RenWin::isOpen());
}

TEST_F(MainWindow, RenameInPlaceOverAnIDWrittenOverKeepsTheChannelsOwnProgramShown)
{
    Int64 organ = 0;
    for (Int64 id = 1; id < 4096 && !organ; ++id)
        if (D::MtnOBJ->Program[std::size_t(id)].OK() && D::MtnOBJ->Program[std::size_t(id)].Zuvon())
            organ = id;
    ASSERT_GT(organ, 0);
    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
    ASSERT_FALSE(D::MtnOBJ->Program[4100].Zuvon());
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 4100));
    const MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return buffer.holdsProgram() && !buffer.Zuvon; }));
    const std::string layers = "Layers: " + std::to_string(buffer.ProgramLayerNo);
    // Another channel's organ program written over 4100: channel 1 goes on playing its own.
    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[std::size_t(organ)].DATA);
    ctl::click(*bank->LCD_prg, 20, 28);
    ASSERT_TRUE(RenWin::isOpen());
    const QPointer<RenWin> box = RenWin::existing();
    // The box offers the name the display shows, the channel's own program's.
    EXPECT_EQ(box->RenText->text().toStdString(), ObjectNames::shownName(buffer.ProgramName()));
    EXPECT_NE(box->RenText->text().toStdString(), ObjectNames::shownName(D::MtnOBJ->Program[4100].Name()));
    box->RenText->setText("Renamed Here");
    ctl::key(*box->RenText, Qt::Key_Return, "\r");
    // Gone once the displays were drawn again.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !box; }));
    EXPECT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4100].Name()), "Renamed Here");
    EXPECT_EQ(ObjectNames::shownName(buffer.ProgramName()), "Renamed Here");
    // The display and the button name the channel's standard program under the new name.
    EXPECT_EQ(bank->LCD_prg->Caption[0], "4100   Renamed Here");
    EXPECT_EQ(bank->LCD_prg->Caption[3], layers);
    const std::string button = bank->SETCHANNEL->ChanBut(0)->Caption();
    EXPECT_NE(button.find("Renamed Here"), std::string::npos) << button;
    EXPECT_EQ(button.find("-Zuv-"), std::string::npos) << button;
}

TEST_F(MainWindow, CategoryMenuOnTheCategoryColumnRewritesTheProgram)
{
    auto& sim = editor.sim();
    QvrPrgGridControl& grid = *bank->PRGGrid;
    const Int64 id = grid.rowValue(1);
    ASSERT_NE(D::MtnOBJ->Program[std::size_t(id)].CatM(), 7);
    Program_Banks_Module::MenuItems offered;
    Program_Banks_Module::setMenuRunner([&](const Program_Banks_Module::MenuItems& items, int64_t, int64_t) {
        offered = items;
        return int64_t(7);
    });
    const std::size_t before = sim.received().size();
    const int categoryX = int(grid.ColWidth[0] + grid.ColWidth[1] + grid.ColWidth[2] + 20);
    ctl::click(grid, categoryX, int(grid.HeadHeight + grid.RowHeight + grid.RowHeight / 2), Qt::RightButton);
    ASSERT_EQ(offered.size(), 14u);
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(id)].CatM(), 7);
    EXPECT_EQ(grid.GetCaption(id, 2), "SYNTH");
    EXPECT_GT(sim.received().size(), before); // the program goes to the instrument again
    // The name column offers no category menu, but the program's own menu.
    offered.clear();
    std::size_t bankMenuItems = 0;
    Menu_Module::setMenuRunner([&](const std::vector<Menu_Module::MenuItem>& items) {
        bankMenuItems = items.size();
        return Menu_Module::Int(0);
    });
    ctl::click(grid, int(grid.ColWidth[0] + grid.ColWidth[1] + 20), int(grid.HeadHeight + grid.RowHeight / 2), Qt::RightButton);
    EXPECT_TRUE(offered.empty());
    EXPECT_GT(bankMenuItems, 0u);
}

// A current channel outside 0-15 names no program: the rename raises and opens no box (it took
// channel 0's or channel 15's program).
TEST_F(MainWindow, RenameInPlaceOnAChannelOutsideTheSixteenRaisesAndOpensNoBox)
{
    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 4100));
    const Int64 kept = D::CUR_CHANNEL;
    for (Int64 channel : {Int64(-1), Int64(16)}) {
        D::CUR_CHANNEL = channel;
        EXPECT_THROW(bank->RenameProgramHere_prg(), platform::OutOfBoundsException) << channel;
        EXPECT_FALSE(RenWin::isOpen()) << channel;
    }
    D::CUR_CHANNEL = kept;
}

TEST_F(MainWindow, EditMenuRenameOpensOverTheCurrentProgramOrMulti)
{
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, 17));
    W::FRMcur = 1;
    W::FRM_Function("r");
    ASSERT_TRUE(RenWin::isOpen());
    EXPECT_EQ(RenWin::existing()->FunctionX, "ProgComRom");
    EXPECT_EQ(RenWin::existing()->PrNo, 17);
    EXPECT_EQ(RenWin::existing()->RenText->text().toStdString(), D::MtnOBJ->Program[17].Name());
    // Closed without a confirmation: nothing is applied.
    RenWin::existing()->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); }));
    clickButton(*bank->ButMLT);
    W::FRMcur = 1;
    W::FRM_Function("r");
    ASSERT_TRUE(RenWin::isOpen());
    EXPECT_EQ(RenWin::existing()->FunctionX, "SetupRom");
    EXPECT_EQ(RenWin::existing()->PrNo, D::CUR_SetNo);
    RenWin::existing()->close();
}

// The channel bar's commands are the mixer window, the mixer receive and the program write; the
// browser's CONTROLS, PARAMS and LIBRARIAN buttons open their windows themselves.
TEST_F(MainWindow, TheChannelBarsCommandsAreTheMixerItsReceiveAndTheProgramWrite)
{
    std::vector<std::string> opened;
    for (const char* name : {"mixer", "mixer-receive", "write-program", "controls", "info", "librarian"})
        TMAIN_Module::setOpener(name, [&opened, name](Int64, Int64) { opened.push_back(name); });
    const struct {
        Int64 code;
        std::vector<std::string> opens;
    } cases[] = {{0, {"mixer"}}, {1, {"mixer-receive"}}, {2, {}}, {3, {"write-program"}}, {4, {}}, {5, {}},
                 {6, {}},        {7, {}},                {8, {}}, {-1, {}},                {99, {}}};
    ASSERT_FALSE(bank->SETCHANNEL->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        opened.clear();
        TMAIN_Module::BarButClick(c.code);
        EXPECT_EQ(opened, c.opens);
        EXPECT_FALSE(bank->SETCHANNEL->isVisible());
    }
    opened.clear();
    for (Button_Class* b : {bank->ButCC, bank->ButINFO, bank->mButLIB, bank->ButMix}) {
        ASSERT_TRUE(b->isVisible()) << b->Caption;
        clickButton(*b);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"controls", "info", "librarian", "mixer"}));
}

// The program functions by their codes, the program-mode function types that reach them, and the
// multi-mode function types, each with what it opens (song mode is no matter to them).
TEST_F(MainWindow, TheProgramAndMultiFunctionsOpenWhatTheirCodesName)
{
    std::vector<std::string> opened;
    const char* names[] = {"file-program", "midi-program", "edit-program", "info", "write-program",
                           "edit-multi",   "file-multi",   "midi-multi"};
    for (const char* name : names)
        TMAIN_Module::setOpener(name, [&opened, name](Int64, Int64) { opened.push_back(name); });
    const auto barShown = [this] {
        const bool shown = bank->SETCHANNEL->isVisible();
        bank->SETCHANNEL->HideMe();
        return shown;
    };
    struct Case {
        char routine; // 'c' BarButPClick_prg, 'p' Prog_Functions, 'm' Multi_Functions
        Int64 code;
        std::vector<std::string> opens;
        bool channelBar;
    };
    const Case cases[] = {
        {'c', 1, {"file-program"}, false}, {'c', 2, {"midi-program"}, false}, {'c', 3, {"edit-program"}, false},
        {'c', 4, {"info"}, false},         {'c', 5, {}, true},                {'c', 0, {}, false},
        {'c', 6, {}, false},               {'p', 0, {}, true},                {'p', 1, {"edit-program"}, false},
        {'p', 2, {"file-program"}, false}, {'p', 3, {"midi-program"}, false}, {'p', 4, {"write-program"}, false},
        {'p', 5, {"info"}, false},         {'p', 6, {}, false},               {'m', 0, {}, false},
        {'m', 1, {"edit-multi"}, false},   {'m', 2, {"file-multi"}, false},   {'m', 3, {"midi-multi"}, false},
        {'m', 5, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.routine) + std::to_string(c.code));
        opened.clear();
        if (c.routine == 'c')
            TMAIN_Module::BarButPClick_prg(c.code, 0, 0);
        else if (c.routine == 'p')
            TMAIN_Module::Prog_Functions(c.code, 410, 170, 20);
        else
            TMAIN_Module::Multi_Functions(c.code, 410, 170, 20);
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(barShown(), c.channelBar);
    }
    for (const char* name : names)
        TMAIN_Module::setOpener(name, {});
    Menu_Module::installBankMenus();
    CommandModule::install();
    SetupWin::install();
    WriteCommands::install();
}

TEST_F(MainWindow, EditMenuWriteOpensTheWriteDialogOnlyForAProgramOrMultiNumber)
{
    std::vector<std::string> opened;
    for (const char* name : {"write-program", "write-multi"})
        TMAIN_Module::setOpener(name, [&opened, name](Int64, Int64) { opened.push_back(name); });
    struct Reinstall {
        ~Reinstall() { WriteCommands::install(); }
    } reinstall;
    W::FRMcur = 1;
    W::Mtn_Mode = 0;
    // Program 0 of the current channel is no stored program: nothing opens.
    D::CUR_CHANNEL = 0;
    D::CUR_Prg[0] = 0;
    W::FRM_Function("w");
    EXPECT_TRUE(opened.empty());
    D::CUR_Prg[0] = 17;
    W::FRM_Function("w");
    EXPECT_EQ(opened, std::vector<std::string>{"write-program"});
    W::Mtn_Mode = 1;
    D::CUR_SetNo = 0;
    W::FRM_Function("w");
    D::CUR_SetNo = 3;
    W::FRM_Function("w");
    EXPECT_EQ(opened, (std::vector<std::string>{"write-program", "write-multi"}));
    W::Mtn_Mode = 0;
}

namespace {
// Records the windows it watches in the order they are asked to close.
struct CloseOrder : QObject {
    std::vector<std::string> closed;
    std::map<QObject*, std::string> names;
    std::vector<QPointer<QWidget>> windows;
    void watch(QWidget& w, const std::string& name)
    {
        names[&w] = name;
        windows.emplace_back(&w);
        w.installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Close && names.count(o))
            closed.push_back(names[o]);
        return false;
    }
};
} // namespace

TEST_F(MainWindow, TheModeChangesCleanUpClosesTheEditorsInItsOwnOrder)
{
    CloseOrder order;
    // Opened in another order than they close.
    order.watch(SongSelect::instance(), "songs");
    order.watch(ProgProp::instance(), "properties");
    order.watch(PrgCOMM::instance(), "program common");
    order.watch(FXSelect::instance(), "FX chains");
    order.watch(ArpSelect::instance(), "arpeggiator presets");
    order.watch(AlgBank::instance(), "algorithm bank");
    order.watch(ProgSelect::instance(), "program chooser");
    for (QWidget* w : order.windows)
        w->show();
    QApplication::processEvents();
    W::CleanUp();
    EXPECT_EQ(order.closed, (std::vector<std::string>{"algorithm bank", "arpeggiator presets", "FX chains",
                                                      "program common", "properties"}));
    // The song selector and the program chooser are no editors of the mode left: they stay open,
    // as the librarian windows do.
    const std::set<std::size_t> staying{0, order.windows.size() - 1};
    for (std::size_t i = 0; i < order.windows.size(); ++i) {
        if (staying.count(i)) {
            ASSERT_FALSE(order.windows[i].isNull());
            EXPECT_TRUE(order.windows[i]->isVisible());
            order.windows[i]->close();
        } else {
            EXPECT_TRUE(order.windows[i].isNull() || !order.windows[i]->isVisible());
        }
    }
}

TEST_F(MainWindow, OutsideNumbersAreRefusedBeforeTheyIndexOrSend)
{
    auto& sim = editor.sim();
    const std::size_t before = sim.received().size();
    const auto prg = D::CUR_Prg;
    Mtn_Program_Setup_Module::Select_Prg_Program(0, 9000); // bank 70 x 128 + 40 from a program change
    Mtn_Program_Setup_Module::Select_Prg_Program(16, 1);
    EXPECT_EQ(D::CUR_Prg, prg);
    EXPECT_FALSE(TMAIN_Module::Select_Program(0, 8192));
    EXPECT_FALSE(TMAIN_Module::Select_Setup(0));
    EXPECT_FALSE(TMAIN_Module::Select_ProgramChannel(16));
    EXPECT_EQ(sim.received().size(), before);
    EXPECT_THROW(Program_Banks_Module::categoryMain(300), platform::OutOfBoundsException);
    EXPECT_EQ(Program_Banks_Module::categorySub(31, 1), "");
    EXPECT_EQ(Program_Banks_Module::categorySub(7, 3), "Bass");
    bank->ZoneArr->ArrZones(40, [](int64_t) { return std::array<int64_t, 5>{0, 1, 0, 127, 1}; });
    EXPECT_EQ(bank->ZoneArr->shownRows(), 16);
}

// Showing a program needs the object store: without it the show stops at the store with the
// nil-object failure, to its caller, and the channel's current program stays as it was.
TEST_F(MainWindow, ShowingAProgramWithoutTheObjectStoreStopsAtTheStore)
{
    const auto prg = D::CUR_Prg;
    ASSERT_NE(prg[1], 5);
    D::MtnOBJ.clear();
    EXPECT_THROW(Mtn_Program_Setup_Module::Select_Prg_Program(1, 5), platform::NilObjectException);
    D::MtnOBJ.create();
    EXPECT_EQ(D::CUR_Prg, prg);
}

TEST_F(MainWindow, ResizeFitsWholeRowsAndTheExitQuestionGuardsTheClose)
{
    main->resize(1009, 640);
    ASSERT_TRUE(testsupport::settle()) << "the resize's layout never finished";
    const int H = bank->height();
    EXPECT_EQ(bank->PRGGrid->height(), 24 + 20 * ((H - 155 - 5 - 24 - 5) / 20));
    EXPECT_EQ(main->BottomBar->y(), bank->height());
    testsupport::setMessageAnswer(1); // No
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(TMAIN::exists());
}

// The window opens at its design size and may be made as small as 560 x 590 and as large as
// 32000 x 32000 (a menu bar drawn inside the window comes on top of each height).
TEST_F(MainWindow, TheWindowsSizeLiesBetweenItsSmallestAndLargest)
{
    const int bar = main->menuBarInside();
    EXPECT_EQ(main->minimumSize(), QSize(560, 590 + bar));
    EXPECT_EQ(main->maximumSize(), QSize(32000, 32000 + bar));
}

// The zone strip scrolls by its scroller: the wheel moves it with the pointer over the scroller,
// while a wheel turned over the zone rows leaves the strip where it is.
namespace {
// An object store for the test's length, as the running editor always has one.
struct WithStore {
    const bool made = !Declaration_Module::MtnOBJ;
    WithStore()
    {
        if (made)
            Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    }
    ~WithStore()
    {
        if (made)
            Declaration_Module::MtnOBJ.clear();
    }
};
} // namespace

TEST(MainWindowZoneStrip, TheWheelScrollsOnlyOverTheScroller)
{
    const WithStore store; // the strips read their zones' programs from the object store
    QWidget host;
    host.resize(800, 300);
    auto* strip = new ZoneArrayCont(&host);
    strip->resize(731, 259);
    const auto fill = [strip] { strip->ArrZones(16, [](int64_t) { return std::array<int64_t, 5>{0, 1, 0, 127, 1}; }); };
    fill();
    host.show();
    ASSERT_TRUE(strip->ScrollZn()->isVisibleTo(strip));
    struct Case {
        const char* where;
        QWidget* under;
        int value;
    };
    // A wheel over a zone row reaches the strip when the row passes it on.
    const Case cases[] = {{"over the strip or a zone row", strip, 0}, {"over the scroller", strip->ScrollZn(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        fill(); // back at the top
        testsupport::events::wheel(c.under, QPoint(5, 10), -1);
        EXPECT_EQ(strip->ScrollZn()->Value, c.value);
        EXPECT_EQ(strip->ZoneSum(1)->y(), 30 - 30 * c.value);
    }
}

// The strip's rows start from the top after every fill and every resize, while the scroller's
// thumb stays where it was: its next step puts the rows where it then stands. Rows show only as
// a fill asked: a strip resized before any multi filled it shows none.
TEST(MainWindowZoneStrip, FillsAndResizesStartFromTheTopAndAnUnfilledStripShowsNoRow)
{
    const WithStore store; // the strips read their zones' programs from the object store
    QWidget host;
    host.resize(800, 320);
    auto* strip = new ZoneArrayCont(&host);
    strip->resize(731, 259);
    host.show();
    auto rowsShown = [strip] {
        int n = 0;
        for (int64_t i = 0; i < ZoneArrayCont::kRows; ++i)
            n += strip->ZoneSum(i)->isVisibleTo(strip);
        return n;
    };
    EXPECT_EQ(rowsShown(), 0);
    EXPECT_FALSE(strip->ScrollZn()->isVisibleTo(strip));
    const auto fill = [strip] { strip->ArrZones(16, [](int64_t) { return std::array<int64_t, 5>{0, 1, 0, 127, 1}; }); };
    fill();
    EXPECT_EQ(rowsShown(), 16);
    const auto scrollTo = [strip](int position) {
        while (strip->ScrollZn()->Value < position)
            testsupport::events::wheel(strip->ScrollZn(), QPoint(5, 10), -1);
    };
    struct Case {
        const char* what;
        std::function<void()> again;
    };
    const Case cases[] = {{"refilled", fill}, {"resized", [strip] { strip->resize(731, 299); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scrollTo(5);
        ASSERT_EQ(strip->ZoneSum(0)->y(), -150);
        c.again();
        EXPECT_EQ(strip->ZoneSum(0)->y(), 0);
        EXPECT_EQ(strip->ScrollZn()->Value, 5);
        EXPECT_EQ(rowsShown(), 16);
        // The next step takes the rows to the thumb's next position.
        testsupport::events::wheel(strip->ScrollZn(), QPoint(5, 10), -1);
        EXPECT_EQ(strip->ZoneSum(0)->y(), -180);
        while (strip->ScrollZn()->Value > 0) // back to the top for the next case
            testsupport::events::wheel(strip->ScrollZn(), QPoint(5, 10), 1);
        fill();
    }
}

TEST(MainWindowTables, BankNamesAndPickMenus)
{
    using namespace Program_Banks_Module;
    EXPECT_EQ(BankNameLG(7), "ROM Bank 8");
    EXPECT_EQ(BankNameLG(8), "USER Bank 1");
    EXPECT_EQ(BankNameLG(16), "");
    EXPECT_EQ(BankNameLGx(5), "USER Bank");
    loadCategories();
    const auto cats = catMainItems();
    ASSERT_EQ(cats.size(), 14u);
    EXPECT_EQ(cats.front(), (std::pair<std::string, int64_t>{"-----------", 0}));
    EXPECT_EQ(cats.back().first, "MISC");
    MenuItems offered;
    setMenuRunner([&](const MenuItems& items, int64_t, int64_t) {
        offered = items;
        return items.size() > 2 ? items[2].second : -1;
    });
    EXPECT_EQ(PopProgramLayers(3, 0, 0), 2);
    EXPECT_EQ(offered.back().first, "Layer 3");
    EXPECT_EQ(PopSetupZones(0, 0, 0), -1);
    // A turn of the event loop after each item taken in.
    EXPECT_EQ(testsupport::turnsDuring([] { catMainItems(); }), 14);
    EXPECT_EQ(testsupport::turnsDuring([] { countedItems("Layer ", 3); }), 3);
    EXPECT_EQ(testsupport::turnsDuring([] { countedItems("Zone ", 0); }), 0);
    EXPECT_EQ(Mtn_Program_Setup_Module::BANKNOPROGNO(7), "7   ");
}

namespace {
// The parameter control under the pointer, as the window key handler reaches it.
struct KeyRecorder : QvrVirPRGCont {
    std::vector<std::tuple<Int64, Int64, std::string>> keys;
    bool EH_KeyDown(Int64 channel, Int64 layer, const std::string& key) override
    {
        keys.emplace_back(channel, layer, key);
        return true;
    }
};
} // namespace

TEST_F(MainWindow, EveryEditorWindowTakesItsKeysThroughTheSharedWindowKeyHandler)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        bool programWindow; // gives the current channel and layer to the control
        bool defaultButton = false; // Return presses the window's default button
    };
    auto shown = [](QWidget& w) {
        w.show();
        return &w;
    };
    const std::vector<Case> cases{
        {"program common", [&] { return shown(PrgCOMM::instance()); }, true},
        {"MIDI setup", [&] { return shown(MIDI_IO::instance()); }, false, true},
        {"velocity catch", [] { VeloCatch::instance().ShowMe("Szone", 0, 0, 10, 100); return static_cast<QWidget*>(&VeloCatch::instance()); }, false},
        {"librarian", [] { Prg_LIB::instance().Show_Me(); return static_cast<QWidget*>(&Prg_LIB::instance()); }, false},
        {"program properties", [&] { return shown(ProgProp::instance()); }, false},
        {"program loader", [&] { return shown(ProgramLoader::instance()); }, true},
        {"algorithm bank", [&] { return shown(AlgBank::instance()); }, false},
        {"FX chain selector", [&] { return shown(FXSelect::instance()); }, false},
        {"song selector", [&] { return shown(SongSelect::instance()); }, false},
        {"arpeggiator preset selector", [&] { return shown(ArpSelect::instance()); }, false},
        {"CC sequencer preset selector", [&] { return shown(CCSSelect::instance()); }, false},
        {"CC sequencer library", [&] { return shown(CCSLib::instance()); }, false},
    };
    KeyRecorder recorder;
    QvrVirPRGCont* const active = controls::QVRACT;
    const auto notePlayer = W::PlayNoteON;
    std::vector<std::string> played;
    W::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    D::CUR_CHANNEL = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        QPointer<QWidget> watch(w);
        QApplication::processEvents();
        D::CUR_LAYER = 2;
        controls::QVRACT = &recorder;
        recorder.keys.clear();
        played.clear();
        ctl::key(*w, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_EQ(played, std::vector<std::string>{"z"});
        if (!c.defaultButton)
            ctl::key(*w, Qt::Key_Return, QStringLiteral("\r"));
        ctl::key(*w, Qt::Key_Down);
        const Int64 a = c.programWindow ? 3 : 0, b = c.programWindow ? 2 : 0;
        std::vector<std::tuple<Int64, Int64, std::string>> expected{{a, b, "\r"}, {a, b, "\x1f"}};
        if (c.defaultButton)
            expected.erase(expected.begin());
        EXPECT_EQ(recorder.keys, expected);
        EXPECT_TRUE(w->isVisible());
        ctl::key(*w, Qt::Key_W, QStringLiteral("\x17"), Qt::ControlModifier);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return watch.isNull() || !watch->isVisible(); }));
        // Ctrl+W closes, then goes on to the note player as any other key.
        EXPECT_EQ(played, (std::vector<std::string>{"z", "w"}));
        controls::QVRACT = active;
    }
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    W::PlayNoteON = notePlayer;
}

TEST(MainWindowKeys, EscapeClosesAtOnceAndTheWindowLastsOutItsKeyEvent)
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QPointer<QWidget> watch(w);
    int closes = 0;
    struct CloseCount : QObject {
        int& n;
        explicit CloseCount(int& count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Close;
            return false;
        }
    } counter(closes);
    w->installEventFilter(&counter);
    EXPECT_TRUE(W::Win_Key_Down(w, 0, 0, W::keyCode(Qt::Key_Escape, "\x1b"), "\x1b", false));
    // Its close handling has run when the routine returns; the window is still there while its
    // key event runs, and is gone after the next turn.
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return watch.isNull(); }));
    std::string played;
    W::PlayNoteON = [&](const std::string& k) { played = k; };
    EXPECT_TRUE(W::Win_Key_Down(nullptr, 0, 0, 'w', "w", false));
    EXPECT_EQ(played, "w");
    EXPECT_EQ(W::keyCode(Qt::Key_Up, ""), 30);
}

TEST(MainWindowKeys, AKeyWithoutTextIsForTheNotePlayerAndHandled)
{
    // Function keys, the cursor keys other than the arrows and bare modifiers carry no text: they
    // count as code 0, go to the note player (which plays nothing for them) and are handled.
    QWidget w;
    std::vector<std::string> played;
    const auto notePlayer = W::PlayNoteON;
    W::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Shift, Qt::Key_Alt}) {
        played.clear();
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString());
        EXPECT_TRUE(WindowKeyEvent::handle(&w, 0, 0, &e)) << key;
        EXPECT_EQ(played, std::vector<std::string>{""}) << key;
    }
    W::PlayNoteON = notePlayer;
}

// Held with the command key, a key acts as without it: Ctrl turns the text of letters and of a few
// signs into control codes, which would otherwise read as Escape, Return, Enter or an arrow (Ctrl+[
// closing the window, Ctrl+C opening a value pop-up) or as no note at all (Ctrl+Z).
TEST(MainWindowKeys, WithTheCommandKeyHeldEveryKeyButWActsAsWithoutIt)
{
    struct Case {
        Qt::Key key;
        const char* text; // as Ctrl makes it
        Qt::KeyboardModifiers modifiers;
        std::string played;
    };
    const Case cases[] = {
        {Qt::Key_Z, "\x1a", Qt::ControlModifier, "z"},
        {Qt::Key_Z, "\x1a", Qt::ControlModifier | Qt::ShiftModifier, "Z"},
        {Qt::Key_BracketLeft, "\x1b", Qt::ControlModifier, "["},
        {Qt::Key_C, "\x03", Qt::ControlModifier, "c"},
        {Qt::Key_M, "\r", Qt::ControlModifier, "m"},
        {Qt::Key_Backslash, "\x1c", Qt::ControlModifier, "\\"},
        {Qt::Key_BracketRight, "\x1d", Qt::ControlModifier, "]"},
    };
    KeyRecorder recorder;
    QvrVirPRGCont* const active = controls::QVRACT;
    controls::QVRACT = &recorder;
    const auto notePlayer = W::PlayNoteON;
    std::vector<std::string> played;
    W::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    QWidget w;
    w.show();
    for (const Case& c : cases) {
        played.clear();
        QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_TRUE(WindowKeyEvent::handle(&w, 0, 0, &e)) << c.played;
        QApplication::processEvents(); // a close would come on the next turn
        EXPECT_EQ(played, std::vector<std::string>{c.played});
        EXPECT_TRUE(w.isVisible()) << c.played;
    }
    EXPECT_TRUE(recorder.keys.empty());
    // The command key's own arrows and Escape are still those keys.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier, QString());
    EXPECT_TRUE(WindowKeyEvent::handle(&w, 0, 0, &down));
    EXPECT_EQ(recorder.keys.size(), 1u);
    controls::QVRACT = active;
    W::PlayNoteON = notePlayer;
}

// Back in program mode the volume/pan section the return asks for names the programs the channels
// play: a channel found on the program it was on goes on playing its edit buffer, which holds an
// edit of the program under the name it had before a rename in multi mode; its button (and, for the
// current channel, the name display) name the buffer, not the stored program under the ID.
TEST_F(MainWindow, BackInProgramModeTheVolumePanReplyLeavesAnEditedChannelNamedByItsBuffer)
{
    auto& sim = editor.sim();
    constexpr Int64 kId = 4100;
    D::MtnOBJ->Program[kId].CopyFrom(D::MtnOBJ->Program[1].DATA);
    // The instrument's channels play what the editor's channels name (and what it is told to), and
    // it takes the edits sent to them after each change of mode.
    for (int c = 0; c < 16; ++c)
        sim.channelPrograms[c] = int(D::CUR_Prg[std::size_t(c)]);
    for (const int ch : {2, 0}) {
        SCOPED_TRACE(ch == D::CUR_CHANNEL ? "the current channel" : "another channel");
        D::MtnOBJ->Program[kId].ReName(platform::ByteBuffer::fromString("User Lead"));
        ASSERT_TRUE(TMAIN_Module::Select_Program(ch, kId));
        MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[std::size_t(ch)]();
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            return buffer.holdsProgram() && ObjectNames::shownName(buffer.ProgramName()) == "User Lead";
        }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
        buffer.UnsavedEdits = true;
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
        D::MtnOBJ->Program[kId].ReName(platform::ByteBuffer::fromString("Take 15"));
        ASSERT_EQ(sim.channelPrograms[ch], int(kId));
        D::MtnMASTER->ChannelProgram[std::size_t(ch)] = 0;
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnMASTER->ChannelProgram[std::size_t(ch)] == kId; }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
        ASSERT_EQ(ObjectNames::shownName(buffer.ProgramName()), "User Lead");
        ASSERT_FALSE(InstrumentPresence::offLine());
        const std::string button = bank->SETCHANNEL->ChanBut(ch)->Caption();
        EXPECT_NE(button.find("4100   User Lead"), std::string::npos) << button;
        EXPECT_EQ(button.find("Take 15"), std::string::npos) << button;
        if (ch == D::CUR_CHANNEL)
            EXPECT_EQ(bank->LCD_prg->Caption[0], "4100   User Lead");
    }
}
