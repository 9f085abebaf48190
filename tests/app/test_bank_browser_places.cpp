// The bank browser's places and sizes as the window shows them, and what its searches and zone
// rows do, by real events on the main window with the factory set and the simulated instrument:
// the smallest window keeps the lists their 19 rows under a menu bar inside the window; the zone
// strip shows 9 rows in its 259 pixels and scrolls the rest; a zone row opens the multi and zone
// editors; the display frame and the search boxes stand where they belong; a program found by
// name is selected where it stands; a number typed into the multi search picks by position; the
// activation after the program list's pop-up leaves the front editor alone.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "app/TMAIN.h"
#include "model/Global_Module.h"
#include "support/JourneyHelpers.h"
#include "support/PaintCounter.h"
#include "support/TestEnvironment.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonFrame.h"
#include "controls/CategoryControl.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/select/ProgSelect.h"
#include "editors/shell/Openers.h"
#include "librarian/Prg_LIB.h"
#include "platform/EventLoop.h"
#include "model/MacModule.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/LscrollClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/ZoneSummaryClass.h"
#include "support/EditorOnSimulator.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "support/SampleLibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;

namespace {

using Int = int64_t;

using testsupport::clickButton;

void typeInto(QLineEdit& edit, const QString& text)
{
    for (QChar c : text)
        ctl::key(edit, 0, QString(c));
}

class BankBrowser : public ::testing::Test {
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
        for (const char* name : {"edit-multi", "edit-zone"})
            TMAIN_Module::setOpener(name, {});
        Menu_Module::setMenuRunner({});
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    void multiMode()
    {
        clickButton(*bank->ButMLT);
        ASSERT_EQ(W::Mtn_Mode, 1);
    }
    // The rows of the zone strip that show at least a pixel of themselves.
    int rowsInView() const
    {
        int n = 0;
        const QRect strip(QPoint(0, 0), bank->ZoneArr->size());
        for (Int i = 0; i < ZoneArrayCont::kRows; ++i) {
            const ZoneSummaryClass* row = bank->ZoneArr->ZoneSum(i);
            n += row->isVisibleTo(bank->ZoneArr) && strip.intersects(row->geometry());
        }
        return n;
    }
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

std::array<Int, 5> zone(Int) { return {0, 1, 0, 127, 1}; }

} // namespace

// The program list opens on the main window's ground with the colours of scheme 1: its name
// cells are shaded from the scheme's base colour, not from black.
TEST_F(BankBrowser, TheProgramListTakesTheGroundAndTheColoursOfItsScheme)
{
    QvrPrgGridControl& list = *bank->PRGGrid;
    list.DrawMe();
    EXPECT_EQ(list.buffer().pixelColor(1, 40), QColor(0x03, 0x04, 0x05));
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(list.RGB_C[2][channel], 0x14) << channel;
    EXPECT_EQ(list.ColorSel, QColor(0x69, 0x69, 0x69));
}

// The multi list takes the same ground and scheme, with its number and name columns 40 and 170
// wide.
TEST_F(BankBrowser, TheMultiListTakesTheGroundAndTheColoursOfItsScheme)
{
    multiMode();
    QvrGridControl& list = *bank->SpGrid;
    EXPECT_EQ(list.ColWidth[0], 40);
    EXPECT_EQ(list.ColWidth[1], 170);
    list.DrawMe();
    EXPECT_EQ(list.buffer().pixelColor(1, 40), QColor(0x03, 0x04, 0x05));
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(list.RGB_C[2][channel], 0x14) << channel;
    EXPECT_EQ(list.ColorSel, QColor(0x69, 0x69, 0x69));
}

// The multi list opens on its first 2048 IDs, in order, until a view is chosen: a multi found
// above them is made current without a row to select; on the 8191 rows of "All Multis" it has one.
TEST_F(BankBrowser, TheMultiListShowsItsFirst2048IdsUntilAViewIsChosen)
{
    multiMode();
    QvrGridControl& list = *bank->SpGrid;
    EXPECT_EQ(list.ModeX, 0);
    ASSERT_EQ(list.getRows(), 2048);
    EXPECT_EQ(list.rowValue(0), 1);
    EXPECT_EQ(list.rowValue(2047), 2048);
    D::MtnOBJ->Multi[4100].CopyFrom(D::MtnOBJ->Multi[1].DATA);
    ButtonFrame& view = *bank->FrameView_mlt;
    view.SearchResult(4100);
    EXPECT_EQ(D::CUR_SetNo, 4100);
    EXPECT_NE(list.GetValue(), 4100);
    clickButton(*view.button("All Multis"));
    ASSERT_EQ(list.getRows(), 8191);
    view.SearchResult(4100);
    EXPECT_EQ(list.GetValue(), 4100);
}

// The multi list's view codes: 5 is the user view and puts the search box away, as every code
// does; the USER button puts a shown search box away too before it lists the user's multis; a
// code past 5 only puts the box away.
TEST_F(BankBrowser, TheMultiViewCodesAndTheUserButtonPutTheSearchBoxAway)
{
    multiMode();
    D::MtnOBJ->Multi[4100].CopyFrom(D::MtnOBJ->Multi[1].DATA);
    ButtonFrame& view = *bank->FrameView_mlt;
    QComboBox& box = *view.searchBox();
    QvrGridControl& list = *bank->SpGrid;
    const auto rows = [&] {
        std::vector<Int> ids;
        for (Int r = 0; r < list.getRows(); ++r)
            ids.push_back(list.rowValue(r));
        return ids;
    };
    clickButton(*view.button("By Name"));
    ASSERT_TRUE(box.isVisible());
    clickButton(*view.button("USER"));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(rows(), std::vector<Int>{4100});
    clickButton(*view.button("By ID"));
    ASSERT_TRUE(box.isVisible());
    TMAIN_Module::BOrgClick_mlt(*bank, 5);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(rows(), std::vector<Int>{4100});
    EXPECT_EQ(list.ModeX, 1);
    clickButton(*view.button("By ID"));
    ASSERT_TRUE(box.isVisible());
    ASSERT_EQ(list.ModeX, 0);
    const Int shown = list.getRows();
    TMAIN_Module::BOrgClick_mlt(*bank, 7);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(list.ModeX, 0);
    EXPECT_EQ(list.getRows(), shown);
    // A search from a list of any kind but every ID goes back to every ID first.
    list.ModeX = 2;
    TMAIN_Module::BOrgClick_mlt(*bank, 3);
    EXPECT_EQ(list.ModeX, 0);
    EXPECT_EQ(list.getRows(), 8191);
}

// The end of a multi receive shows the names as the store now holds them and leaves the view
// the user chose: an A...Z or USER list stays that list (a multi received meanwhile shows once
// a view is chosen again).
TEST_F(BankBrowser, TheEndOfAMultiReceiveLeavesTheChosenViewAsItIs)
{
    multiMode();
    for (Int id = 1; id < MtnClass::kSlots; ++id)
        D::MtnOBJ->Multi[id].CopyFrom(platform::ByteBuffer());
    const auto named = [](Int id, const std::string& name) {
        MultiClass m;
        m.DATA = multitest::makeImage({multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true))},
                                      name);
        D::MtnOBJ->Multi[id].CopyFrom(m.DATA);
    };
    named(9, "Bass");
    named(12, "Alto");
    named(4100, "Zither");
    ButtonFrame& view = *bank->FrameView_mlt;
    QvrGridControl& list = *bank->SpGrid;
    const auto rows = [&] {
        std::vector<Int> ids;
        for (Int r = 0; r < list.getRows(); ++r)
            ids.push_back(list.rowValue(r));
        return ids;
    };
    clickButton(*view.button("A...Z"));
    ASSERT_EQ(rows(), (std::vector<Int>{12, 9, 4100}));
    named(5, "Cello"); // received
    TMAIN_Module::RefreshLists(8);
    EXPECT_EQ(rows(), (std::vector<Int>{12, 9, 4100})) << "the A...Z view became another list";
    clickButton(*view.button("USER"));
    ASSERT_EQ(rows(), std::vector<Int>{4100});
    TMAIN_Module::RefreshLists(8);
    EXPECT_EQ(rows(), std::vector<Int>{4100}) << "the USER view became another list";
    clickButton(*view.button("Found"));
    EXPECT_EQ(rows(), (std::vector<Int>{5, 9, 12, 4100}));
}

// A press on the browser's own ground puts a shown search box away, in either mode, and leaves
// the press unclaimed: it goes on to the window, and no release follows for the browser.
TEST_F(BankBrowser, APressOnTheGroundPutsTheSearchBoxAwayAndIsNotClaimed)
{
    const QPoint ground(8, 150);
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi mode" : "program mode");
        if (multi)
            multiMode();
        ButtonFrame& view = multi ? *bank->FrameView_mlt : *bank->FrameView_prg;
        ASSERT_EQ(bank->childAt(ground), nullptr);
        clickButton(*view.button("By Name"));
        ASSERT_TRUE(view.searchBox()->isVisible());
        EXPECT_FALSE(ctl::press(*bank, ground.x(), ground.y()));
        ctl::release(*bank, ground.x(), ground.y());
        EXPECT_FALSE(view.searchBox()->isVisible());
    }
    clickButton(*bank->ButPRG);
}

// A new user level in multi mode repaints the browser; the same level again does not ask.
TEST_F(BankBrowser, ANewUserLevelInMultiModeRepaintsTheBrowser)
{
    testsupport::PaintCounter counter;
    multiMode();
    ASSERT_TRUE(testsupport::settle());
    bank->installEventFilter(&counter);
    const long long before = Global_Module::USER_TYPE_ADV;
    Global_Module::Change_Advanced_type(before == 1 ? 0 : 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return counter.paints > 0; }));
    bank->removeEventFilter(&counter);
    Global_Module::Change_Advanced_type(before);
}

// The function buttons by mode and user level: in a row at 452 to 752 (92 wide, top 160) in
// program mode and in multi mode at any level but 1; at level 1 multi mode keeps its own places
// (FILE 410, WRITE 510). A new level in multi mode moves them at once; in program mode it changes
// nothing there.
TEST_F(BankBrowser, TheFunctionButtonsStandWhereTheModeAndTheUserLevelPutThem)
{
    const long long before = Global_Module::USER_TYPE_ADV;
    struct Case {
        bool multi;
        long long level;
        int file, write; // left edges of FILE and WRITE
        bool midiAndLibrarian;
    };
    const Case cases[] = {
        {false, 0, 452, 652, true}, {false, 1, 452, 652, true}, {false, 2, 452, 652, true},
        {true, 0, 452, 652, false}, {true, 1, 410, 510, false}, {true, 2, 452, 652, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.multi ? "multi" : "program") << " mode, level " << c.level);
        // The level reached in either mode, then the mode chosen by its button.
        Global_Module::Change_Advanced_type(c.level);
        clickButton(c.multi ? *bank->ButMLT : *bank->ButPRG);
        ASSERT_EQ(W::Mtn_Mode, c.multi ? 1 : 0);
        main->grab();
        EXPECT_EQ(bank->mButFILE->geometry(), QRect(c.file, 160, 92, 25));
        EXPECT_EQ(bank->mButWRITE->geometry(), QRect(c.write, 160, 92, 25));
        EXPECT_EQ(bank->mButMIDI->isVisible(), c.midiAndLibrarian);
        EXPECT_EQ(bank->mButLIB->isVisible(), c.midiAndLibrarian);
        if (c.midiAndLibrarian) {
            EXPECT_EQ(bank->mButMIDI->geometry(), QRect(552, 160, 92, 25));
            EXPECT_EQ(bank->mButLIB->geometry(), QRect(752, 160, 92, 25));
        }
        // The same mode on a level changed while it stands: multi mode follows it, program mode
        // keeps its row.
        const long long other = c.level == 1 ? 0 : 1;
        Global_Module::Change_Advanced_type(other);
        const bool ownPlaces = c.multi && other == 1;
        EXPECT_EQ(bank->mButFILE->x(), ownPlaces ? 410 : 452);
        EXPECT_EQ(bank->mButWRITE->x(), ownPlaces ? 510 : 652);
    }
    clickButton(*bank->ButPRG);
    Global_Module::Change_Advanced_type(before);
    // The function codes the buttons hand on (the librarian's is not used).
    const std::pair<Button_Class*, int> codes[] = {{bank->ButCHN, 0},   {bank->ButEDIT, 1},  {bank->mButFILE, 2},
                                                   {bank->mButMIDI, 3}, {bank->mButWRITE, 4}, {bank->mButLIB, 4},
                                                   {bank->ButPRG, 0},   {bank->ButMix, 0}};
    for (const auto& [button, code] : codes)
        EXPECT_EQ(button->FunctionType, code) << button->Caption;
}

TEST_F(BankBrowser, TheSmallestWindowKeepsNineteenRowsUnderItsMenuBar)
{
    main->resize(main->minimumSize());
    ASSERT_TRUE(testsupport::settle()) << "the resize's layout never finished";
    EXPECT_EQ(main->minimumWidth(), 560);
    EXPECT_EQ(bank->height(), 570);
    EXPECT_EQ(bank->PRGGrid->height(), 24 + 20 * 19);
    EXPECT_EQ(bank->SpGrid->height(), 24 + 20 * 19);
    EXPECT_EQ(bank->ZoneArr->height(), 259);
    // The window as created gives its contents the designed 620 pixels.
    main->resize(TMAIN::kWidth, TMAIN::kHeight + main->menuBarInside());
    ASSERT_TRUE(testsupport::settle()) << "the resize's layout never finished";
    EXPECT_EQ(bank->height(), 620);
    EXPECT_EQ(bank->PRGGrid->height(), 444);
    EXPECT_EQ(bank->ZoneArr->height(), 299);
}

TEST_F(BankBrowser, TheZoneStripShowsNineRowsInItsPlaceAndScrollsTheRest)
{
    main->resize(main->minimumSize());
    multiMode();
    ASSERT_TRUE(testsupport::settle()) << "the resize's layout never finished";
    ZoneArrayCont& strip = *bank->ZoneArr;
    EXPECT_EQ(strip.geometry(), QRect(256, 310, 731, 259));
    strip.ArrZones(16, zone);
    EXPECT_EQ(rowsInView(), 9);
    EXPECT_EQ(strip.ZoneSum(8)->geometry(), QRect(0, 240, 700, 24));
    LscrollClass& scroller = *strip.ScrollZn();
    ASSERT_TRUE(scroller.isVisibleTo(&strip));
    EXPECT_EQ(scroller.geometry().left(), 703);
    EXPECT_EQ(scroller.height(), MacModule::MACX ? 259 : 259 - 16);
    EXPECT_EQ(scroller.Max, 9);
    // The wheel over the scroller takes the rows up one zone per notch.
    for (int i = 0; i < 12; ++i)
        ctl::wheel(scroller, 8, 100, true);
    EXPECT_EQ(scroller.Value, 9);
    EXPECT_EQ(strip.ZoneSum(9)->y(), 0);
    EXPECT_EQ(strip.ZoneSum(15)->y(), 180);
    // Nine zones: the last row's top (240) lies above the bottom edge, so no scroller. The rows
    // are back at the top; the thumb stays where it was.
    strip.ArrZones(9, zone);
    EXPECT_FALSE(scroller.isVisibleTo(&strip));
    EXPECT_EQ(strip.ZoneSum(0)->y(), 0);
    EXPECT_EQ(scroller.Value, 9);
    EXPECT_EQ(rowsInView(), 9);
    // Ten zones: 9 x 30 = 270 is not above 259, so the scroller shows, and it still runs to
    // position 9, where row 9 is the only one in view.
    strip.ArrZones(10, zone);
    EXPECT_TRUE(scroller.isVisibleTo(&strip));
    EXPECT_EQ(scroller.Max, 9);
    for (int i = 0; i < 4; ++i)
        ctl::wheel(scroller, 8, 100, false);
    ASSERT_EQ(scroller.Value, 5);
    EXPECT_EQ(strip.ZoneSum(0)->y(), -150);
    // Refilled at position 5: the rows go back to the top, the thumb stays at 5, and its next
    // step takes the rows to position 6.
    strip.ArrZones(10, zone);
    EXPECT_EQ(strip.ZoneSum(0)->y(), 0);
    EXPECT_EQ(scroller.Value, 5);
    ctl::wheel(scroller, 8, 100, true);
    EXPECT_EQ(strip.ZoneSum(0)->y(), -180);
    for (int i = 0; i < 12; ++i)
        ctl::wheel(scroller, 8, 100, true);
    EXPECT_EQ(scroller.Value, 9);
    EXPECT_EQ(strip.ZoneSum(9)->y(), 0);
}

TEST_F(BankBrowser, AZoneRowOpensTheMultiAndZoneEditorsOnThatZone)
{
    multiMode();
    std::vector<std::string> opened;
    TMAIN_Module::setOpener("edit-multi", [&](Int, Int) { opened.push_back("multi"); });
    TMAIN_Module::setOpener("edit-zone", [&](Int z, Int) { opened.push_back("zone " + std::to_string(z)); });
    bank->ZoneArr->ArrZones(4, zone);
    clickButton(*bank->ZoneArr->ZoneSum(2));
    EXPECT_EQ(opened, (std::vector<std::string>{"multi", "zone 2"}));
    EXPECT_EQ(D::CUR_CHANNEL, 2);
    // A contextual click neither opens nor chooses.
    opened.clear();
    ctl::click(*bank->ZoneArr->ZoneSum(3), 50, 10, Qt::RightButton);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(D::CUR_CHANNEL, 2);
}

TEST_F(BankBrowser, TheDisplayFrameAndTheSearchBoxesStandInTheirPlaces)
{
    EXPECT_EQ(bank->displayFrameRect(), QRect(104, 24, 210, 102));
    const QImage shot = bank->grab().toImage();
    // Left of the name display, inside the frame: the frame's dark fill.
    const QColor inside = shot.pixelColor(112, 70);
    EXPECT_LT(inside.lightness(), 30);
    EXPECT_GT(shot.pixelColor(98, 70).lightness(), inside.lightness() + 15);
    for (ButtonFrame* frame : {bank->FrameView_prg, bank->FrameView_mlt}) {
        ASSERT_NE(frame->button("By Name"), nullptr);
        ASSERT_NE(frame->searchBox(), nullptr);
        EXPECT_EQ(frame->searchBox()->geometry(), QRect(212, 60, 191, 20));
    }
}

TEST_F(BankBrowser, TheCategoryFrameHoldsThirteenCategoriesAndFmOnFourRows)
{
    ButtonFrame& cats = *bank->FrameCats;
    EXPECT_EQ(cats.size(), QSize(416, 168));
    struct Place {
        const char* caption;
        QRect rect;
    } places[] = {
        {"PIANO", {12, 24, 92, 25}},        {"BRASS / WIND", {312, 60, 92, 25}}, {"DRUM / PERC", {312, 96, 92, 25}},
        {"MISC", {112, 132, 92, 25}},       {"FM", {12, 132, 88, 25}},
    };
    for (const Place& p : places) {
        Button_Class* b = cats.button(p.caption);
        ASSERT_NE(b, nullptr) << p.caption;
        EXPECT_EQ(b->geometry(), p.rect) << p.caption;
    }
    EXPECT_EQ(cats.buttons().size(), 14u);
    for (Button_Class* b : cats.buttons()) {
        EXPECT_EQ(b->FontSize, 11) << b->Caption;
        EXPECT_EQ(b->Style, 102) << b->Caption;
    }
}

TEST_F(BankBrowser, AProgramFoundByNameIsSelectedWhereItStands)
{
    QvrPrgGridControl& grid = *bank->PRGGrid;
    clickButton(*bank->FrameView_prg->button("By Name"));
    QComboBox& box = *bank->FrameView_prg->searchBox();
    ASSERT_TRUE(box.isVisible());
    ASSERT_EQ(grid.ModeX, 0);
    const Int top = grid.Value;
    // A program far below the rows in view.
    const auto stored = TMAIN_Module::storedPrograms(1, 8191);
    ASSERT_GT(stored.size(), 10u);
    const auto [id, name] = stored[stored.size() - 2];
    ASSERT_GT(id, top + 40);
    typeInto(*box.lineEdit(), QString::fromStdString(name));
    ctl::key(*box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(D::CUR_Prg[0], id);
    EXPECT_EQ(grid.GetValue(), id);
    EXPECT_EQ(grid.Value, top); // not scrolled
}

TEST_F(BankBrowser, ANumberTypedIntoTheMultiSearchPicksByPosition)
{
    multiMode();
    auto& sim = editor.sim();
    const auto stored = TMAIN_Module::storedMultis(1, 8191);
    ASSERT_GE(stored.size(), 3u);
    const Int third = stored[2].first;
    clickButton(*bank->FrameView_mlt->button("By ID"));
    QComboBox& box = *bank->FrameView_mlt->searchBox();
    ASSERT_TRUE(box.isVisible());
    const std::size_t before = sim.received().size();
    typeInto(*box.lineEdit(), "3");
    ctl::key(*box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(D::CUR_SetNo, third);
    std::string change = sim.header();
    for (int b : {0x11, int(third / 128), int(third % 128)})
        change.push_back(char(b));
    change.push_back(char(0xF7));
    bool sent = false;
    for (std::size_t i = before; i < sim.received().size(); ++i)
        sent = sent || sim.received()[i] == change;
    EXPECT_TRUE(sent);
}

// The multi search box is shown and hidden as it stands: its entries stay.
TEST_F(BankBrowser, TheMultiSearchBoxIsShownAndHiddenWithItsEntries)
{
    multiMode();
    clickButton(*bank->FrameView_mlt->button("By Name"));
    QComboBox& box = *bank->FrameView_mlt->searchBox();
    ASSERT_TRUE(box.isVisible());
    const int entries = box.count();
    ASSERT_GT(entries, 0);
    TMAIN_Module::Show_Search_Box_mlt(false);
    EXPECT_FALSE(box.isVisible());
    TMAIN_Module::Show_Search_Box_mlt(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.count(), entries);
    TMAIN_Module::Show_Search_Box_mlt(false);
}

TEST_F(BankBrowser, TheActivationAfterTheProgramListsPopupLeavesTheFrontEditor)
{
    auto& sim = editor.sim();
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    App::instance().FRM_FunctionSet(100); // the program window was in front
    // The program list's pop-up, dismissed.
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>&) { return Int(0); });
    QvrPrgGridControl& grid = *bank->PRGGrid;
    ctl::click(grid, 60, int(grid.HeadHeight + grid.RowHeight / 2), Qt::RightButton);
    EXPECT_TRUE(main->NoDump);
    const std::size_t before = sim.parameterMessages.size();
    main->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(main->isActiveWindow());
    EXPECT_FALSE(main->NoDump);
    EXPECT_EQ(W::FRMcur, 100);
    // Whatever the activation deferred has run; then a moment in which no mode message may come.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(30);
    EXPECT_EQ(sim.parameterMessages.size(), before); // no mode message
    // The next activation makes the main window the front editor again.
    other.activateWindow();
    QApplication::processEvents();
    main->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(W::FRMcur, 1);
}

// Tab goes through the browser in the order of its form, passing over what the mode hides:
// in program mode the program list, FILE, MIDI, the category frame, the program view frame,
// CHANNEL and EDIT; in multi mode the multi view frame, FILE, the multi list and EDIT.
TEST_F(BankBrowser, TabGoesThroughTheBrowserInTheOrderOfItsForm)
{
    const auto station = [this](const QWidget* w) -> std::string {
        if (!w)
            return "none";
        const std::pair<const QWidget*, const char*> own[] = {
            {bank->PRGGrid, "program list"}, {bank->SpGrid, "multi list"}, {bank->mButFILE, "FILE"},
            {bank->mButMIDI, "MIDI"},        {bank->ButCHN, "CHANNEL"},    {bank->ButEDIT, "EDIT"},
            {bank->FrameCats, "categories"}, {bank->FrameView_prg, "program view"},
            {bank->FrameView_mlt, "multi view"}, {bank->ZoneArr, "zones"},  {bank->SETCHANNEL, "picker"}};
        for (const auto& [owner, name] : own)
            if (w == owner || owner->isAncestorOf(w))
                return name;
        return bank->isAncestorOf(w) ? "other" : "outside";
    };
    // The stations Tab visits from `start` until it comes back to it (each station once).
    const auto cycle = [&](QWidget* start) {
        start->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), start);
        std::vector<std::string> seen{station(start)};
        for (int i = 0; i < 80; ++i) {
            QWidget* now = QApplication::focusWidget();
            if (!now)
                break;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(now, &tab);
            QWidget* next = QApplication::focusWidget();
            if (next == start || next == now)
                break;
            const std::string s = station(next);
            if (s != "outside" && s != seen.back())
                seen.push_back(s);
        }
        return seen;
    };
    main->activateWindow();
    QApplication::setActiveWindow(main);
    EXPECT_EQ(cycle(bank->PRGGrid), (std::vector<std::string>{"program list", "FILE", "MIDI", "categories",
                                                               "program view", "CHANNEL", "EDIT"}));
    multiMode();
    EXPECT_EQ(cycle(bank->FrameView_mlt->button("A...Z")), // the frame's first stop
              (std::vector<std::string>{"multi view", "FILE", "multi list", "EDIT"}));
    clickButton(*bank->ButPRG);
}

// EFFECT stands with the mode buttons above the browser's top edge and opens the master auxiliary
// FX window in either mode; SONG stands hidden under MULTI and has no action.
TEST_F(BankBrowser, TheEffectButtonOpensTheAuxFxWindowAndSongStaysHidden)
{
    Button_Class& fx = *bank->ButFX;
    Button_Class& song = *bank->ButSONG;
    EXPECT_EQ(fx.Caption, "EFFECT");
    EXPECT_EQ(fx.geometry(), QRect(522, -34, 72, 25));
    EXPECT_TRUE(fx.isVisible());
    EXPECT_EQ(fx.Style, 102);
    EXPECT_EQ(song.Caption, "SONG");
    EXPECT_EQ(song.toolTip(), "Song Mode");
    EXPECT_EQ(song.geometry(), QRect(330, 96, 72, 25));
    EXPECT_FALSE(song.isVisible());
    EXPECT_FALSE(song.Click);
    int opened = 0;
    TMAIN_Module::setOpener("aux-fx", [&opened](Int, Int) { ++opened; });
    clickButton(fx);
    EXPECT_EQ(opened, 1);
    multiMode();
    EXPECT_TRUE(fx.isVisible());
    EXPECT_FALSE(song.isVisible());
    clickButton(fx);
    EXPECT_EQ(opened, 2);
    Master_AFX::install();
    clickButton(*bank->ButPRG);
}

// Inside each view frame Tab goes in the frame's own order: the multi frame A...Z, Found,
// By Name, All Multis, By ID, USER; the program frame All Programs, A...Z, Found, By Name, By ID,
// USER.
TEST_F(BankBrowser, TabGoesThroughEachViewFrameInItsOwnOrder)
{
    main->activateWindow();
    QApplication::setActiveWindow(main);
    struct Case {
        bool multi;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {true, {"A...Z", "Found", "By Name", "All Multis", "By ID", "USER"}},
        {false, {"All Programs", "A...Z", "Found", "By Name", "By ID", "USER"}},
    };
    for (const Case& c : cases) {
        if (c.multi)
            multiMode();
        ButtonFrame& view = c.multi ? *bank->FrameView_mlt : *bank->FrameView_prg;
        view.button(c.order.front())->setFocus(Qt::OtherFocusReason);
        std::vector<std::string> seen{c.order.front()};
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            const auto* b = dynamic_cast<const Button_Class*>(QApplication::focusWidget());
            seen.push_back(b ? b->Caption : "not a button");
        }
        EXPECT_EQ(seen, c.order) << (c.multi ? "multi" : "program");
        if (c.multi)
            clickButton(*bank->ButPRG);
    }
}

// The pointer over a mode button tints its text while the button is enabled; over MIXER, PARAMS,
// CONTROLS and SONG always; the function buttons keep theirs.
TEST_F(BankBrowser, ThePointerTintsTheModeButtonsWhileEnabledAndTheWindowButtonsAlways)
{
    const QColor tinted(221, 255, 255), plain(255, 255, 255);
    struct Case {
        Button_Class* button;
        bool enabled;
        QColor inside, after;
    };
    const Case cases[] = {
        {bank->ButPRG, true, tinted, plain},      {bank->ButGLB, false, plain, plain},
        {bank->ButFX, false, plain, plain},       {bank->ButMix, true, tinted, plain},
        {bank->ButCC, false, tinted, plain},      {bank->ButSONG, false, tinted, plain},
        {bank->mButFILE, true, plain, plain},     {bank->ButCHN, true, plain, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->Caption);
        c.button->TextColor = plain;
        c.button->setEnabled(c.enabled);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), c.button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(c.button, &enter);
        EXPECT_EQ(c.button->TextColor, c.inside);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.button, &leave);
        EXPECT_EQ(c.button->TextColor, c.after);
        c.button->setEnabled(true);
    }
}

// "A...Z" sorts what the list shows: every stored program from the list of every ID, the stored
// programs of a list of IDs, none from a list of any other kind.
TEST_F(BankBrowser, SortingByNameTakesTheProgramsOfTheListShown)
{
    TMAIN_Module::AllPrograms(*bank);
    TMAIN_Module::BOrgClick_prg(*bank, 1);
    EXPECT_EQ(bank->PRGGrid->ModeX, 1);
    EXPECT_GT(bank->PRGGrid->getRows(), 0);
    bank->PRGGrid->ModeX = 2;
    TMAIN_Module::BOrgClick_prg(*bank, 1);
    EXPECT_EQ(bank->PRGGrid->ModeX, 1);
    EXPECT_EQ(bank->PRGGrid->getRows(), 0);
}

// The fillers of the program and multi lists build each list whole and give the event loop a turn
// after every ID they put in or look at: a bank, a category (every ID looked at), a view of the
// main window's lists, the program chooser's category and views, the librarian's bank.
TEST_F(BankBrowser, TheListFillersGiveTheEventLoopATurnAfterEveryId)
{
    auto turnsOf = [](const std::function<void()>& fill) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        fill();
        platform::setYieldEnabled(false);
        return turns.count();
    };
    EXPECT_GE(turnsOf([&] { TMAIN_Module::BBankClick_prg(*bank, 5); }), 128) << "a bank";
    EXPECT_EQ(bank->PRGGrid->getRows(), 128);
    EXPECT_GE(turnsOf([&] { TMAIN_Module::FillList_Category(*bank, 1); }), 8191) << "a category";
    EXPECT_GE(turnsOf([&] { TMAIN_Module::FillList_Category(*bank, 14); }), 8191) << "the FM programs";
    EXPECT_EQ(bank->PRGGrid->Heading, "FM Programs");
    // The views of the main window's lists look at every ID of their range and put the stored
    // ones in: a turn after each of both.
    const int found = turnsOf([&] { TMAIN_Module::BOrgClick_prg(*bank, 2); });
    ASSERT_GT(bank->PRGGrid->getRows(), 0);
    EXPECT_GE(found, 8191 + bank->PRGGrid->getRows()) << "the programs found";
    // "A...Z" over a list of IDs looks at its rows.
    EXPECT_GE(turnsOf([&] { TMAIN_Module::BOrgClick_prg(*bank, 1); }), 2 * bank->PRGGrid->getRows())
        << "the programs found, sorted";
    EXPECT_GE(turnsOf([&] { TMAIN_Module::Org_User_Prg(*bank); }), 4096) << "the user's programs";
    const int multis = turnsOf([&] { TMAIN_Module::BOrgClick_mlt(*bank, 2); });
    ASSERT_GT(bank->SpGrid->getRows(), 0);
    EXPECT_GE(multis, 8191 + bank->SpGrid->getRows()) << "the multis found";
    EXPECT_GE(turnsOf([&] { TMAIN_Module::BOrgClick_mlt(*bank, 1); }), 8191 + bank->SpGrid->getRows())
        << "the multis sorted";
    EXPECT_GE(turnsOf([&] { TMAIN_Module::Org_User_Mlt(*bank); }), 4096) << "the user's multis";

    ProgSelect& chooser = ProgSelect::instance();
    EXPECT_GE(turnsOf([&] { chooser.FillList_Category(1); }), 8191) << "the chooser's category";
    const int chosen = turnsOf([&] { chooser.GridShow_Type(ObjectSelector::kFound); });
    ASSERT_GT(chooser.PRGSGrid->getRows(), 0);
    EXPECT_GE(chosen, chooser.PRGSGrid->getRows()) << "the chooser's programs found";
    chooser.close();

    Prg_LIB& librarian = Prg_LIB::instance();
    EXPECT_GE(turnsOf([&] { librarian.Bank_DisplayAllx(1); }), 4096) << "the librarian's user bank";
    EXPECT_EQ(librarian.PRGGrid->getRows(), 4096);
    librarian.close();
    testsupport::runHeldAndDeletions();
}

// Each arrangement parks what it hides far to the left (CHANNEL and PARAMS keep their places) and
// gives back the place of what it shows; a code other than 0 and 1 changes nothing, and program,
// multi, program again gives the program arrangement back. A browser as made, before any
// arrangement, shows both lists (the multi list at 160) with the function buttons 72 wide at 160.
TEST_F(BankBrowser, TheArrangementsParkWhatTheyHideAndGiveBackWhatTheyShow)
{
    struct Place {
        QWidget* control;
        QPoint program, multi;
        bool inProgram, inMulti;
    };
    Place places[] = {
        {bank->LCD_prg, {134, 34}, {-1000, 34}, true, false},
        {bank->LCD_mlt, {-1010, 34}, {134, 34}, false, true},
        {bank->PRGGrid, {16, 155}, {-2000, 155}, true, false},
        {bank->SpGrid, {-1016, 155}, {16, 155}, false, true},
        {bank->ButCHN, {16, 34}, {16, 34}, true, false},
        {bank->ButINFO, {16, 64}, {16, 64}, true, false},
        {bank->FrameView_prg, {440, 196}, {-1410, 196}, true, false},
        {bank->FrameCats, {440, 306}, {-1410, 306}, true, false},
        {bank->FrameView_mlt, {-1410, 190}, {398, 196}, false, true}, // 190 until a multi arrangement
        {bank->ZoneArr, {-2256, 310}, {256, 310}, false, true},
        {bank->ButEDIT, {16, 96}, {16, 96}, true, true},
        {bank->ButPRG, {330, 33}, {330, 33}, true, true},
        {bank->ButMLT, {330, 64}, {330, 64}, true, true},
    };
    const auto expectArrangement = [&](bool program) {
        for (const Place& p : places) {
            SCOPED_TRACE(testing::Message() << (program ? "program " : "multi ") << p.control->metaObject()->className()
                                            << " at " << p.program.x());
            EXPECT_EQ(p.control->pos(), program ? p.program : p.multi);
            EXPECT_EQ(p.control->isVisibleTo(bank), program ? p.inProgram : p.inMulti);
        }
        EXPECT_EQ(bank->mButMIDI->isVisibleTo(bank), program);
        EXPECT_EQ(bank->mButLIB->isVisibleTo(bank), program);
    };
    expectArrangement(true);
    multiMode();
    expectArrangement(false);
    EXPECT_EQ(bank->mButMIDI->x(), 552); // the painting's row takes hidden buttons along
    for (Int other : {2, -1, 7}) {
        bank->Arrange_Me(other);
        expectArrangement(false);
    }
    bank->Arrange_Me(1);
    expectArrangement(false);
    clickButton(*bank->ButPRG);
    EXPECT_EQ(bank->FrameView_mlt->pos(), QPoint(-1410, 196)); // its top kept
    places[8].program.setY(196);
    expectArrangement(true);
    for (Int other : {2, 3})
        bank->Arrange_Me(other);
    expectArrangement(true);

    BankCont made(nullptr);
    EXPECT_TRUE(made.PRGGrid->isVisibleTo(&made));
    EXPECT_TRUE(made.SpGrid->isVisibleTo(&made));
    EXPECT_EQ(made.PRGGrid->pos(), QPoint(16, 155));
    EXPECT_EQ(made.SpGrid->pos(), QPoint(160, 155));
    EXPECT_EQ(made.LCD_mlt->pos(), QPoint(160, 34));
    EXPECT_FALSE(made.LCD_mlt->isVisibleTo(&made));
    EXPECT_EQ(made.FrameView_mlt->pos(), QPoint(467, 190));
    EXPECT_EQ(made.ZoneArr->pos(), QPoint(256, 310));
    EXPECT_FALSE(made.ZoneArr->isVisibleTo(&made));
    const std::pair<Button_Class*, int> buttons[] = {
        {made.mButFILE, 410}, {made.mButMIDI, 506}, {made.mButWRITE, 602}, {made.mButLIB, 698}};
    for (const auto& [button, left] : buttons)
        EXPECT_EQ(button->geometry(), QRect(left, 160, 72, 25)) << button->Caption;
}
