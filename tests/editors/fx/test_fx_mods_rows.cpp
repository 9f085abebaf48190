// The modulation page's rules: received records applied to the rows (and what a damaged record
// does), which info entry a row shows, strict hit-testing at every scroll position, the wheel at
// the last pointer position, and the function pages' wheel and change rules.
#include "editors/fx/FXModsBench.h"
#include "editors/fx/New_FXModule.h"

#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/FXVP_LabelClass.h"
#include "controls/LscrollClass.h"
#include "controls/QvrCCont.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Mtn_MIDI_Module.h"
#include "platform/EventLoop.h"
#include "support/LoopTurns.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

using namespace fxmodstest;

namespace {

class FXModsRows : public FXModsBench {
protected:
    // An info block of (controller, text) entries.
    static ByteBuffer entries(const std::vector<std::pair<int, std::string>>& list)
    {
        std::string b("\x01\x00", 2);
        b.push_back(char(list.size() >> 8));
        b.push_back(char(list.size() & 0xFF));
        for (const auto& [controller, text] : list) {
            b += std::string("\x00\x01", 2);
            b.push_back(char(controller >> 8));
            b.push_back(char(controller & 0xFF));
            b += std::string("\xFF\xFF\x00", 3);
            b.push_back(char(text.size()));
            b += text;
        }
        return ByteBuffer::fromString(b);
    }
};

QvrVirFXMCont& cell(Int index) { return *New_FXModule::modControl(index); }

} // namespace

TEST_F(FXModsRows, ReceivedRecordsSetTheRowsAndDamagedOnesTargetNothing)
{
    ByteBuffer image = edit().DAT_C;
    // Row 2 names box 7 of a two-box chain; row 3 is empty and keeps what it held.
    image.setUInt16(70, 7);
    New_FXModule::QVR_FXM[33] = 4;
    New_FXModule::APL_FXMOD(image);
    EXPECT_EQ(New_FXModule::MOD_NOB, 1);
    EXPECT_EQ(cell(0).Min, -1);
    EXPECT_EQ(cell(0).Max, 1);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[0], 1);
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[0], 9);
    EXPECT_EQ(New_FXModule::QVR_FXM[30], 3);
    EXPECT_EQ(New_FXModule::QVR_FXM[60], 4);
    EXPECT_EQ(New_FXModule::QVR_FXM[90], 7);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[2], -1);
    EXPECT_EQ(New_FXModule::QVR_FXM[2], -1);
    EXPECT_EQ(New_FXModule::QVR_FXM[33], 4);
    EXPECT_EQ(New_FXModule::MOD_ParPerBox[3], 4);

    // No boxes: every box selector offers "NONE" alone.
    image.setByte(351, 0);
    New_FXModule::APL_FXMOD(image);
    EXPECT_EQ(New_FXModule::MOD_NOB, -1);
    EXPECT_EQ(cell(5).Max, -1);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[0], -1);

    // An image without its box count is refused and changes nothing; so is applying with no
    // chain edited.
    New_FXModule::MOD_NOB = 1;
    EXPECT_THROW(New_FXModule::APL_FXMOD(ByteBuffer(300)), platform::FormatException);
    EXPECT_EQ(New_FXModule::MOD_NOB, 1);
    const Int edited = ObjectModule::Cur_Chain;
    ObjectModule::Cur_Chain = -1;
    EXPECT_THROW(New_FXModule::APL_FXMOD(image), platform::OutOfBoundsException);
    ObjectModule::Cur_Chain = edited;
    EXPECT_EQ(New_FXModule::MOD_NOB, 1);
}

// The 150 row cells are made in place, box, parameter, source, adjust, depth, with a turn of the
// event loop after each; only the box choosers show.
TEST_F(FXModsRows, TheRowCellsAreBuiltInPlaceWithATurnAfterEach)
{
    EXPECT_GE(testsupport::turnsDuring([] { New_FXModule::Initialize_QVRFXM(); }), 150);
    const QvrVirFXMCont& p = cell(37);
    EXPECT_EQ(p.xIndex, 7);
    EXPECT_EQ(p.Param_FXM, 502);
    EXPECT_EQ(p.Left, 16);
    EXPECT_EQ(p.Top, 756);
    EXPECT_FALSE(p.Visible);
    EXPECT_TRUE(cell(29).Visible);
    EXPECT_EQ(cell(29).Top, 2924);
    EXPECT_EQ(cell(149).Top, 2910);
    EXPECT_EQ(New_FXModule::modControl(150), nullptr);
}

TEST_F(FXModsRows, TheRowsAreAppliedWholeWithNoTimerRunningBetweenThem)
{
    // Yielding on, as in the editor: a timer due at once still waits until all 30 rows are in.
    platform::setYieldEnabled(true);
    bool ran = false;
    Int rowsSeen = -2;
    QTimer::singleShot(0, [&] {
        ran = true;
        rowsSeen = New_FXModule::MOD_NOB;
    });
    New_FXModule::MOD_NOB = 5;
    New_FXModule::APL_FXMOD(edit().DAT_C);
    platform::setYieldEnabled(false);
    EXPECT_FALSE(ran);
    QApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(rowsSeen, 1);
}

TEST_F(FXModsRows, ARowShowsTheLastEntryOfTheControllersThatDriveIt)
{
    FXMODWin& w = open();
    FXMODCon& page = *w.FXMOD;
    // Row 0 driven by function 1, whose inputs are controllers 7 and 140.
    New_FXModule::QVR_FXM[90] = 112;
    page.Par_SetValueFXM(90, false);
    table->values[116] = 20;
    table->control(116)->f_ImageX(0, 0);
    page.UpdateMeVP(entries({{3, "three"}, {5, "five"}, {7, "seven"}, {20, "twenty"}, {1, "one"}}));
    EXPECT_TRUE(page.InfoON[0]);
    EXPECT_EQ(page.InfoStrNo[0], 3) << "input b's entry comes after input a's";
    EXPECT_EQ(page.CC_Cnt[0]->CC_NO, 20);
    // Source 0, or a row without a box, shows nothing.
    New_FXModule::QVR_FXM[90] = 0;
    page.Par_SetValueFXM(90, false);
    page.UpdateMeVP(entries({{0, "zero"}}));
    EXPECT_FALSE(page.InfoON[0]);
    EXPECT_FALSE(page.MP_Cnt[0]->Visible);
    EXPECT_FALSE(page.CC_Cnt[0]->Visible);
    New_FXModule::QVR_FXM[90] = 9;
    New_FXModule::QVR_FXM[0] = -1;
    page.Par_SetValueFXM(0, false);
    page.Par_SetValueFXM(90, false);
    page.UpdateMeVP(entries({{9, "nine"}}));
    EXPECT_FALSE(page.InfoON[0]);
    EXPECT_EQ(page.VP_Print(), "");

    // An entry's controller above 127 shows its text but offers no knob; a knob never sends it.
    New_FXModule::QVR_FXM[0] = 1;
    page.Par_SetValueFXM(0, false);
    table->values[116] = 300;
    table->control(116)->f_ImageX(0, 0);
    New_FXModule::QVR_FXM[90] = 112;
    page.Par_SetValueFXM(90, false);
    page.UpdateMeVP(entries({{300, "far"}}));
    EXPECT_TRUE(page.InfoON[0]);
    EXPECT_TRUE(page.MP_Cnt[0]->Visible);
    EXPECT_FALSE(page.CC_Cnt[0]->Visible);
    EXPECT_NE(page.CC_Cnt[0]->CC_NO, 300);
    // Entries past the count never match, whatever an earlier block left there.
    page.UpdateMeVP(entries({}));
    EXPECT_FALSE(page.InfoON[0]);
}

TEST_F(FXModsRows, HitsAreStrictAtEveryScrollPositionAndTheWheelWorksAtTheLastMove)
{
    FXMODWin& w = open();
    FXMODCon& page = *w.FXMOD;
    EXPECT_EQ(page.FindControl(16, 30), -1) << "the left edge";
    EXPECT_EQ(page.FindControl(17, 25), 0);
    EXPECT_EQ(page.FindControl(196, 30), -1) << "the right edge";
    EXPECT_EQ(page.FindControl(17, 57), 30) << "row 0's parameter selector";
    EXPECT_EQ(page.FindControl(17, 157), -1) << "row 1 has no box: its parameter selector is hidden";
    page.SetTop(1);
    EXPECT_EQ(page.TopCnt, -100);
    EXPECT_EQ(page.FindControl(17, 25), 1);
    page.SetTop(0);

    // The wheel steps the control under the last move, and only with the pointer still on it:
    // nothing with no move before; nothing after a hover off the knob and a turn over it, nor
    // after a hover over the knob and a turn off it; the knob after a hover and a turn over it.
    const QPoint knob(348 + 35, 10 + 35), off(5, 5);
    ASSERT_EQ(page.FindControl(off.x(), off.y()), -1);
    const Int before = New_FXModule::QVR_FXM[120];
    controltest::wheel(w.FXMOD, knob, true);
    EXPECT_EQ(New_FXModule::QVR_FXM[120], before) << "no move before";
    controltest::hover(w.FXMOD, off);
    controltest::wheel(w.FXMOD, knob, true);
    EXPECT_EQ(New_FXModule::QVR_FXM[120], before) << "a turn over the knob after a hover off it";
    controltest::hover(w.FXMOD, knob);
    controltest::wheel(w.FXMOD, off, true);
    EXPECT_EQ(New_FXModule::QVR_FXM[120], before) << "a turn off the knob after a hover over it";
    controltest::wheel(w.FXMOD, knob, true);
    EXPECT_EQ(New_FXModule::QVR_FXM[120], before + 1) << "a turn over the knob after a hover over it";
    // Over a selector it does nothing.
    controltest::hover(w.FXMOD, QPoint(100, 36));
    controltest::wheel(w.FXMOD, QPoint(100, 36), true);
    EXPECT_EQ(New_FXModule::QVR_FXM[0], 1);
    // Over the scroll bar it moves the rows one; the bar leaves the turn to the page, which finds
    // no control there to step.
    const auto values = New_FXModule::QVR_FXM;
    const QPointF onBar(8, 60);
    QWheelEvent turn(onBar, page.ScrollMe->mapToGlobal(onBar), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page.ScrollMe, &turn);
    ASSERT_FALSE(turn.isAccepted());
    controltest::wheel(w.FXMOD, page.ScrollMe->mapTo(w.FXMOD, onBar.toPoint()), true);
    EXPECT_EQ(page.ScrollMe->Value, 1);
    EXPECT_EQ(page.TopCnt, -100);
    EXPECT_EQ(New_FXModule::QVR_FXM, values);
}

TEST_F(FXModsRows, FunctionPagesKeepTheWheelFromSourcesAndAskForTheChainOnEveryPanelPress)
{
    FXMODWin& w = open();
    w.Arrange(FXMODWin::kFunctions);
    FXFunCon& fun = *w.FXFUN;
    // Before any move the wheel steps nothing.
    controltest::wheel(&fun, QPoint(500, 30), false);
    EXPECT_EQ(table->values[120], 3) << "no move before";
    // The wheel over an input panel leaves it; over a function type it steps it.
    controltest::hover(&fun, QPoint(200, 30));
    controltest::wheel(&fun, QPoint(200, 30), true);
    EXPECT_EQ(table->values[112], 7);
    controltest::hover(&fun, QPoint(500, 30));
    controltest::wheel(&fun, QPoint(500, 30), true);
    EXPECT_EQ(table->values[120], 4);
    // It steps what lay under the last move, and only with the pointer still on it.
    const QPoint off(5, 5);
    ASSERT_EQ(fun.FindControl(off.x(), off.y()), -1);
    controltest::wheel(&fun, off, true);
    EXPECT_EQ(table->values[120], 4) << "a turn off every control after a hover over the type";
    controltest::hover(&fun, off);
    controltest::wheel(&fun, QPoint(500, 30), false);
    EXPECT_EQ(table->values[120], 4) << "a turn over the type after a hover off it";
    controltest::hover(&fun, QPoint(500, 30));
    controltest::wheel(&fun, QPoint(500, 30), false);
    EXPECT_EQ(table->values[120], 3) << "a turn over the type after a hover over it";
    // A dismissed value menu changes nothing and asks for the chain all the same; so does a
    // contextual click, which opens no menu; a choice asks too. Each press has its own request,
    // 0.1 s after the one before.
    const int asked = chainRequests();
    table->menuChoice = 999;
    controltest::click(&fun, QPoint(200, 35));
    EXPECT_EQ(table->menusOpened, 1);
    EXPECT_EQ(table->values[112], 7);
    EXPECT_EQ(w.changeRequestsDue(), 1);
    controltest::click(&fun, QPoint(200, 35), Qt::RightButton);
    EXPECT_EQ(table->menusOpened, 1);
    EXPECT_EQ(w.changeRequestsDue(), 2);
    table->menuChoice = 12;
    controltest::click(&fun, QPoint(200, 35));
    EXPECT_EQ(table->values[112], 12);
    EXPECT_EQ(w.changeRequestsDue(), 3);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.changeRequestsDue() == 0; }));
    EXPECT_GE(chainRequests(), asked + 3);
    // A page index the page does not host leaves its picture as it was.
    w.Arrange(FXMODWin::kLFO);
    const QImage before = w.FX_LFO->backBuffer().copy();
    w.FX_LFO->Par_SetValueF(22);
    EXPECT_EQ(w.FX_LFO->backBuffer(), before);
    // Each opening shows the modulation page alone at 22 again.
    w.Arrange(99);
    EXPECT_TRUE(w.FX_LFO->isVisible());
    w.Arrange(FXMODWin::kModulation);
    EXPECT_FALSE(w.FX_LFO->isVisible());
    EXPECT_EQ(w.FXMOD->y(), 22);
}

// A page switch hides the pages not wanted in a fixed order for each page and moves each out to
// its own left.
TEST_F(FXModsRows, APageSwitchHidesThePagesNotWantedInItsOrder)
{
    FXMODWin& w = open();
    struct HideOrder : QObject {
        std::vector<QObject*> hidden;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                hidden.push_back(o);
            return false;
        }
    } order;
    QWidget* const fun = w.FXFUN;
    QWidget* const lfo = w.FX_LFO;
    QWidget* const asr = w.FX_ASR;
    for (QWidget* p : {fun, lfo, asr})
        p->installEventFilter(&order);
    struct Case {
        Int page;
        std::vector<QObject*> hidden;
        std::vector<int> lefts; // Functions, LFO, ASR
    };
    const Case cases[] = {
        {FXMODWin::kModulation, {lfo, asr, fun}, {-4000, -2000, -2000}},
        {FXMODWin::kLFO, {fun, asr}, {-4000, 0, -4000}},
        {FXMODWin::kFunctions, {asr, lfo}, {0, -2000, -4000}},
        {FXMODWin::kASR, {fun, lfo}, {-4000, -2000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        for (QWidget* p : {fun, lfo, asr})
            p->show();
        order.hidden.clear();
        w.Arrange(c.page);
        EXPECT_EQ(order.hidden, c.hidden);
        EXPECT_EQ(fun->x(), c.lefts[0]);
        EXPECT_EQ(lfo->x(), c.lefts[1]);
        EXPECT_EQ(asr->x(), c.lefts[2]);
    }
    for (QWidget* p : {fun, lfo, asr})
        p->removeEventFilter(&order);
    w.Arrange(FXMODWin::kModulation);
}

TEST_F(FXModsRows, TurningARowsControllerKnobSendsItsControllerOnTheChannel)
{
    FXMODWin& w = open();
    ASSERT_TRUE(w.FXMOD->CC_Cnt[0]->Visible);
    sim->transport().clearSent();
    const QPoint knob(616 + 35, 10 + 40);
    controltest::press(w.FXMOD, knob);
    controltest::drag(w.FXMOD, knob - QPoint(0, 12));
    controltest::release(w.FXMOD, knob - QPoint(0, 12));
    std::vector<std::string> cc;
    for (const std::string& m : sim->received())
        if (m.size() == 3 && uint8_t(m[0]) == 0xB0 && uint8_t(m[1]) == 7)
            cc.push_back(m);
    ASSERT_FALSE(cc.empty());
    EXPECT_EQ(uint8_t(cc.back()[2]), 12);
    EXPECT_EQ(w.FXMOD->CC_Cnt[0]->mValue, 12);
}

// A row's edits by column: cache, chain field, follow-ups; a row without a box takes none but
// its box.
TEST_F(FXModsRows, ARowsEditsReachTheChainByColumnAndARowWithoutABoxTakesOnlyABox)
{
    New_FXModule::APL_FXMOD(edit().DAT_C);
    auto change = [](Int index, Int value, Int code = 0) {
        New_FXModule::FXM_ValueChanged(cell(index), 35, 0, index % 30, value, code);
    };
    // Row 3 has no box: its parameter, adjust, source and depth change nothing.
    ASSERT_EQ(New_FXModule::MOD_BoxNum[3], -1);
    const ByteBuffer before = edit().DAT_C;
    for (Int column : {30, 60, 90, 120}) {
        New_FXModule::QVR_FXM[std::size_t(column + 3)] = 77;
        change(column + 3, 1);
        EXPECT_EQ(New_FXModule::QVR_FXM[std::size_t(column + 3)], 77) << column;
    }
    EXPECT_EQ(edit().DAT_C, before);
    EXPECT_FALSE(New_FXModule::chainRequestPending());
    // A row outside the thirty raises; with no chain edited the cache takes the box and the
    // chain's write raises.
    EXPECT_THROW(New_FXModule::FXM_ValueChanged(cell(3), 35, 0, 30, 0, 0), platform::OutOfBoundsException);
    EXPECT_THROW(New_FXModule::FXM_ShowMenu(cell(3), 35, 0, -1, 0, 0), platform::OutOfBoundsException);
    EXPECT_THROW(New_FXModule::MOD_ChangeBox(30, 0), platform::OutOfBoundsException);
    const Int edited = ObjectModule::Cur_Chain;
    ObjectModule::Cur_Chain = -1;
    EXPECT_THROW(change(3, 1), platform::OutOfBoundsException);
    EXPECT_EQ(New_FXModule::QVR_FXM[3], 1);
    EXPECT_THROW(New_FXModule::MOD_ChangeBox(3, 0), platform::OutOfBoundsException);
    ObjectModule::Cur_Chain = edited;
    New_FXModule::QVR_FXM[3] = -1;
    New_FXModule::MOD_BoxNum[3] = -1;

    // Box 0 (four parameters) for row 3: the record names it, its parameter starts at 0 and its
    // adjust and depth at the lowest values of parameter 0's ranges; the chain is asked for.
    change(3, 0);
    EXPECT_EQ(New_FXModule::QVR_FXM[3], 0);
    EXPECT_EQ(edit().ModExists[3], 0);
    EXPECT_EQ(edit().DAT_C.uint16(80), 0);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[3], 0);
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[3], 5);
    EXPECT_EQ(cell(33).Max, 3);
    EXPECT_EQ(edit().ModNo[3], 0);
    EXPECT_EQ(New_FXModule::MOD_ParPerBox[3], 0);
    EXPECT_EQ(edit().ModAdj[3], cell(63).Min);
    EXPECT_EQ(edit().ModDph[3], cell(123).Min);
    EXPECT_EQ(cell(63).Min, -10);
    EXPECT_TRUE(New_FXModule::chainRequestPending());
    New_FXModule::flushChainRequest();

    // Its parameter 2: adjust and depth restart at parameter 2's lowest values; no chain request.
    change(33, 2);
    EXPECT_EQ(New_FXModule::QVR_FXM[33], 2);
    EXPECT_EQ(edit().ModNo[3], 2);
    EXPECT_EQ(New_FXModule::MOD_ParPerBox[3], 2);
    EXPECT_EQ(cell(63).Max, 12);
    EXPECT_EQ(New_FXModule::QVR_FXM[63], -10);
    EXPECT_FALSE(New_FXModule::chainRequestPending());

    // Adjust and depth go into their fields; the source asks for the chain again.
    change(63, 5);
    EXPECT_EQ(edit().ModAdj[3], 5);
    change(123, -4);
    EXPECT_EQ(edit().ModDph[3], -4);
    EXPECT_FALSE(New_FXModule::chainRequestPending());
    change(93, 9);
    EXPECT_EQ(New_FXModule::QVR_FXM[93], 9);
    EXPECT_EQ(edit().ModSrc[3], 9);
    EXPECT_TRUE(New_FXModule::chainRequestPending());
    New_FXModule::flushChainRequest();

    // "NONE": the record holds no box again and the chain is asked for; the row's parameter stays.
    change(3, -1);
    EXPECT_EQ(New_FXModule::QVR_FXM[3], -1);
    EXPECT_EQ(edit().ModExists[3], -1);
    EXPECT_EQ(edit().DAT_C.uint16(80), 0xFFFF);
    EXPECT_EQ(New_FXModule::MOD_BoxNum[3], -1);
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[3], 0);
    EXPECT_EQ(edit().ModNo[3], 2);
    EXPECT_TRUE(New_FXModule::chainRequestPending());
}

TEST_F(FXModsRows, TheParameterMenuListsTheCataloguesNamesAndNoTextWhereItHasNone)
{
    std::vector<std::pair<std::string, Int>> items;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        for (const auto& c : root.children)
            items.push_back({c.caption, c.tag.value_or(-99)});
        return std::nullopt;
    });
    EXPECT_EQ(New_FXModule::MOD_PopFXParam(5, 2, 0, 0), 999);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, Int>>{{"Par 0", 0}, {"Par 1", 1}, {"Par 2", 2}}));
    items.clear();
    controls::setFxCatalogue(nullptr);
    EXPECT_EQ(New_FXModule::MOD_PopFXParam(5, 1, 0, 0), 999);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, Int>>{{"", 0}, {"", 1}}));
}

namespace {
// Notes, at each press on a widget, whether the chain request was still waiting.
class PressWatch : public QObject {
public:
    std::vector<bool> pendingAtPress;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            pendingAtPress.push_back(New_FXModule::chainRequestPending());
        return false;
    }
};
} // namespace

// The pause before the chain is asked again after a box change holds no thread: a note from the
// control keyboard passes through to the instrument and the window takes a click meanwhile, and
// the box change then asks for the chain once.
TEST_F(FXModsRows, WhileABoxChangeWaitsToAskForTheChainTheKeyboardPlaysAndTheWindowTakesClicks)
{
    FXMODWin& w = open();
    MIDIInPortKbdClass keyboard;
    std::vector<bool> pendingAtNote;
    sim->transport().openInput(platform::MidiInputRole::Keyboard, 0);
    sim->transport().setInputHandler([&](platform::MidiInputRole role, const std::string& bytes) {
        if (role == platform::MidiInputRole::Keyboard) {
            pendingAtNote.push_back(New_FXModule::chainRequestPending());
            keyboard.Event_Read({bytes});
        } else {
            Mtn_MIDI_Module::SysexFilter(bytes);
        }
    });
    PressWatch watch;
    w.ButREQ->installEventFilter(&watch);
    sim->transport().clearSent();
    const std::string note("\x90\x3C\x64", 3);

    New_FXModule::FXM_ValueChanged(cell(0), 35, 0, 0, 0, 0);
    EXPECT_TRUE(New_FXModule::chainRequestPending());
    EXPECT_EQ(chainRequests(), 0);
    sim->transport().reply(note, platform::MidiInputRole::Keyboard);
    const QPoint at(20, 10);
    QApplication::postEvent(w.ButREQ, new QMouseEvent(QEvent::MouseButtonPress, at, w.ButREQ->mapToGlobal(at),
                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(w.ButREQ, new QMouseEvent(QEvent::MouseButtonRelease, at, w.ButREQ->mapToGlobal(at),
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !New_FXModule::chainRequestPending() && chainRequests() == 2; }));
    EXPECT_EQ(pendingAtNote, std::vector<bool>{true});
    EXPECT_EQ(watch.pendingAtPress, std::vector<bool>{true});
    const std::vector<std::string> got = sim->received();
    EXPECT_NE(std::find(got.begin(), got.end(), note), got.end()) << "the note reached the instrument";
    testsupport::settle();
    EXPECT_EQ(chainRequests(), 2) << "Receive's request and the box change's, one each";
}

// Every paint rebuilds the page from the value caches, so a row control whose value changed
// without the page being told is right again after any repaint of its place.
TEST_F(FXModsRows, APaintShowsTheRowValuesOfTheMoment)
{
    FXMODWin& w = open();
    QvrVirFXMCont& adjust = cell(60);
    ASSERT_TRUE(adjust.Visible);
    w.FXMOD->repaint();
    const QRect place(int(adjust.Left), int(adjust.Top + w.FXMOD->TopCnt), int(adjust.width), int(adjust.Height));
    const QImage before = w.FXMOD->backBuffer().copy(place);
    const Int old = New_FXModule::QVR_FXM[60];
    New_FXModule::QVR_FXM[60] = old == adjust.Max ? adjust.Min : adjust.Max;
    w.FXMOD->repaint(place);
    EXPECT_NE(w.FXMOD->backBuffer().copy(place), before);
    New_FXModule::QVR_FXM[60] = old;
}

// Both refresh entries route a modulation row's cell alike: the FX box control kind reads the
// column code from Param.
TEST_F(FXModsRows, AParameterChoiceShowsTheCellsOfARowThatModulatesABoxThroughEitherRefreshEntry)
{
    open();
    const auto keptBoxes = New_FXModule::MOD_BoxNum;
    QvrVirPRGCont boxKind;
    QvrVirFXMCont rowKind;
    struct Case {
        Int boxOfRow, columnCode;
        bool shown;
    };
    const Case cases[] = {{2, 502, true}, {-1, 502, false}, {2, 503, false}, {2, 506, false}};
    for (const Case& c : cases)
        for (QvrVirPRGCont* control : {static_cast<QvrVirPRGCont*>(&boxKind), static_cast<QvrVirPRGCont*>(&rowKind)}) {
            New_FXModule::MOD_BoxNum[4] = c.boxOfRow;
            for (Int k : {34, 64, 94, 124})
                cell(k).Visible = false;
            control->Group = 7;
            control->Param = c.columnCode;
            if (control == &boxKind)
                New_FXModule::FXM_Update(boxKind, 0, 4);
            else
                New_FXModule::FXMM_Update(rowKind, 0, 4);
            for (Int k : {34, 64, 94, 124})
                EXPECT_EQ(cell(k).Visible, c.shown) << "box " << c.boxOfRow << ", code " << c.columnCode << ", cell "
                                                    << k << (control == &boxKind ? ", box kind" : ", row kind");
        }
    New_FXModule::MOD_BoxNum = keptBoxes;
}

TEST_F(FXModsRows, AGrownPageBringsTheScrollBarBackToItsNewEndSoADownPressNeverScrollsUp)
{
    FXMODWin& w = open();
    FXMODCon& page = *w.FXMOD;
    page.ResizeMe(page.width(), page.y() + 400);
    ASSERT_EQ(page.ScrollMe->Max, 27);
    page.ScrollMe->SetPosition(27, true);
    ASSERT_EQ(page.TopCnt, -2700);
    page.ResizeMe(page.width(), page.y() + 678);
    EXPECT_EQ(page.ScrollMe->Max, 24);
    EXPECT_EQ(page.ScrollMe->Value, 24);
    EXPECT_EQ(page.TopCnt, -2400);
    // A press on the down arrow never scrolls the page up.
    const Int before = page.TopCnt;
    const QPoint down(page.ScrollMe->width() / 2, page.ScrollMe->height() - 4);
    controltest::click(page.ScrollMe, down);
    EXPECT_LE(page.TopCnt, before);
}
