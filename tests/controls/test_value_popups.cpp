// The value pop-ups over real parameter controls, offscreen: opened by a click or by Return on a
// control of each domain, typed into, matched, picked with the keys and the mouse, closed with
// Return and Escape; what the control holds and what its domain received.
#include "ValuePopupTestSupport.h"

#include "model/Declaration_Module.h"
#include "midi/Speech_Module.h"
#include "controls/CntCnt.h"
#include "controls/CntCombo.h"
#include "controls/Cnt_Combo.h"
#include "controls/Cnt_POP_mod.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/Cntrol_POP_class.h"
#include "controls/Combo_POP_class.h"
#include "controls/ControlHost.h"
#include "controls/ValuePopups.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnClass.h"
#include "platform/ByteBuffer.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <gtest/gtest.h>

using namespace controls;
using popuptest::Int;
using popuptest::RecordingDomain;

namespace {

// Answers the modulation label request with the bare number, so typed digits match, and remembers
// the algorithm and exception it was last asked with. Both start at -1, which means not asked yet.
class FxLabels : public LabelProvider {
public:
    Int algorithm = -1, exception = -1;
    std::string Let_FXMOD_VALUELAB(Int a, Int, Int, Int, Int v, Int e) override
    {
        algorithm = a;
        exception = e;
        return std::to_string(v);
    }
};

// Closed pop-ups are deleted later through a posted event. This delivers just those events, so a
// test can see the deletion without running the event loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Sends press and release straight to the widget and returns when both are handled. Focus and
// window activation play no part, unlike the keyAtFocus helper that other tests use.
void key(QWidget* w, Qt::Key k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Every character is a key press of its own, so the line changes once per character: "10" passes
// through "1". Characters other than digits, "-", "." and blank must be Latin letters, because the
// key code is counted from 'A'.
void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key k = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                          : c == '-'  ? Qt::Key_Minus
                          : c == '.'  ? Qt::Key_Period
                          : c == ' '  ? Qt::Key_Space
                                      : Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
        key(w, k, QString(c));
    }
}

// Runs real controls and pop-ups against recording domains, so a test can compare what the control
// holds with what its domain was told. The windows, domains, label provider and installed pop-up
// are global, which is why TearDown removes each of them.
class ValuePopups : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearDomains();
        fxLabels = std::make_shared<FxLabels>();
        setLabelProvider(fxLabels);
        // Each domain number gets its own recorder, so calls of different domains don't mix. The
        // algorithm 42 is what the modulation list is later expected to ask labels for.
        for (Int d : {701, 703, 705, 707, 709, 711, 713, 799}) {
            auto r = std::make_shared<RecordingDomain>();
            r->boxAlgorithm = 42;
            domains[d] = r;
            setDomain(d, r);
        }
        installValuePopups();
        Speech_Module::SpeakText.clear();
    }
    void TearDown() override
    {
        // The windows go first, while the domains and the label provider they work with are still
        // set.
        closeAll();
        setValuePopup(nullptr);
        setLabelProvider(nullptr);
        setCur_Form(nullptr);
        clearDomains();
        QVRACT = nullptr;
        ACT_READY = false;
    }
    // Asks exists() before instance(), because instance() makes a window when there is none. The
    // final flush also removes windows that were closed earlier and still wait for their deletion.
    static void closeAll()
    {
        if (Cnt_POP_nor::exists())
            delete &Cnt_POP_nor::instance();
        if (Cnt_POP_mod::exists())
            delete &Cnt_POP_mod::instance();
        if (CntCnt::exists())
            delete &CntCnt::instance();
        flushDeletes();
    }
    // A value box (opens its pop-up on a click) of a domain.
    static void describe(QvrVirPRGCont& c, Int domainType, Int min, Int max, Int index = 12, Int param = 0,
                         Int group = 0, Int domain = 0, Int kind = 5)
    {
        c.InitBounds(20, 10, 60, 30, true, 0);
        c.InitParams(index, "Cap", domainType, min, max, domain, 0, 0, param, group, 0);
        c.InitApear(kind, 40, 0, false, false, 0);
        c.mValue = min;
    }
    std::vector<RouteCall>& calls(Int d) { return domains[d]->calls; }
    // The values written into controls of a domain, in order.
    std::vector<Int> applied(Int d)
    {
        std::vector<Int> v;
        for (const RouteCall& c : calls(d))
            v.push_back(c.value);
        return v;
    }
    // Call it only with the pop-up open. instance() would otherwise make a new window that belongs
    // to no control.
    static QLineEdit* edit() { return Cnt_POP_nor::instance().Combo->lineEdit(); }

    std::shared_ptr<FxLabels> fxLabels;
    std::map<Int, std::shared_ptr<RecordingDomain>> domains;
};

} // namespace

TEST_F(ValuePopups, ClickOpensTypingAppliesEachTextReturnAppliesOnceMore)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    c.mValue = 64;
    ControlHost host;
    host.resize(200, 100);
    host.setControls({&c});
    // Channel 3 and layer 2 are expected again in the recorded call, which shows that the host's
    // context reaches the domain.
    host.setContext(3, 2);
    host.show();
    testsupport::HostDriver(host).click(c, 30, 15);

    ASSERT_TRUE(Cnt_POP_nor::exists());
    Cnt_POP_nor& w = Cnt_POP_nor::instance();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.width(), 80); // value-label width 40 + 40
    EXPECT_EQ(w.height(), 20);
    EXPECT_EQ(w.Combo->geometry(), QRect(0, 0, 80, 20));
    EXPECT_EQ(w.windowTitle(), "Value");
    EXPECT_EQ(w.Combo->count(), 128);
    // The line opens empty although the control holds 64, so the first key starts a new text and
    // does not add to the old value.
    EXPECT_EQ(w.Combo->currentText(), "");

    type(edit(), "10");
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{1, 10})) << "each text typed applies its value";
    EXPECT_EQ(c.mValue, 10);
    EXPECT_EQ(Speech_Module::SpeakText, "10");

    key(edit(), Qt::Key_Return);
    ASSERT_EQ(applied(kLayer), (std::vector<Int>{1, 10, 10})) << "Return applies the text once more";
    const RouteCall& call = calls(kLayer)[2];
    EXPECT_EQ(call.route, Route::LAYR_ValueChanged);
    EXPECT_EQ(call.value, 10);
    EXPECT_EQ(call.channel, 3);
    EXPECT_EQ(call.layer, 2);
    EXPECT_EQ(call.param, 12);
    EXPECT_EQ(c.mValue, 10);
    // Return closes the window, but it is destroyed later; the flush makes that happen now.
    flushDeletes();
    EXPECT_FALSE(Cnt_POP_nor::exists());
}

TEST_F(ValuePopups, ReturnOnTheControlOpensAtThePointerAndEscapeKeepsWhatWasTyped)
{
    QvrVirPRGCont c;
    describe(c, kLayer, -128, 127);
    c.mValue = 7;
    ControlHost host;
    host.resize(200, 100);
    host.setControls({&c});
    host.show();
    testsupport::HostDriver d(host);
    // Return goes to the control under the pointer, so the hover has to come first.
    d.hover(c, 30, 15);
    d.key(Qt::Key_Return);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    EXPECT_EQ(Cnt_POP_nor::instance().pos(), QCursor::pos());

    type(edit(), "4");
    EXPECT_EQ(applied(kLayer), std::vector<Int>{4});
    key(edit(), Qt::Key_Escape);
    EXPECT_EQ(applied(kLayer), std::vector<Int>{4}) << "Escape applies nothing more";
    // Escape is no undo. The 4 was applied while it was typed, and the 7 held before does not come
    // back.
    EXPECT_EQ(c.mValue, 4);
    flushDeletes();
    EXPECT_FALSE(Cnt_POP_nor::exists());
}

TEST_F(ValuePopups, TypedTextMatchesInEachDomain)
{
    struct Case {
        Int domainType, min, max, index, param, group, domain;
        const char* typed;
        Int value;
        Route route;
    };
    // The rows were picked for values that differ from their text or lie at a range edge: on the
    // organ parameter "8" is 0, in the setup song list "0" is 65535, and "none" is -1.
    const std::vector<Case> cases = {
        {kCommon, -1, 3, 20, 0, 0, 99, "none", -1, Route::PCMN_ValueChanged},
        {kOrganLayer, 0, 8, 5, 25, 0, 0, "8", 0, Route::ZuvL_ValueChanged},
        {kSetup, 0, 65535, 460, 460, 0, 0, "0", 65535, Route::STP_ValueChanged},
        {kMaster, -12, 12, 3, 203, 33, 0, "-12", -12, Route::MST_ValueChanged},
        {kFxBox, -32535, 65535, 4, 0, 0, 0, "65535", 65535, Route::FX_ValueChanged},
        {kFxBox, -32535, 65535, 4, 0, 0, 0, "-32535", -32535, Route::FX_ValueChanged},
        {kFxModulation, 0, 15, 2, 505, 7, 0, "3", 3, Route::FX_ValueChanged},
        {kLayer, -128, 127, 12, 0, 0, 0, "-128", -128, Route::LAYR_ValueChanged},
        {kLayer, 0, 127, 28, 0, 0, 0, "127", 127, Route::LAYR_ValueChanged},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        QvrVirPRGCont c;
        describe(c, k.domainType, k.min, k.max, k.index, k.param, k.group, k.domain);
        // Starts from a value other than the expected one, so a pop-up that did nothing would be
        // noticed. With -12 to 12 the start is -11 and the typed value is -12.
        c.mValue = k.min == -1 ? 0 : k.min + 1;
        const Int before = c.mValue;
        c.CEXE_PopCnt(1, 0, c.xIndex, c.mValue);
        ASSERT_TRUE(Cnt_POP_nor::exists());
        type(edit(), k.typed);
        ASSERT_FALSE(calls(k.domainType).empty());
        EXPECT_EQ(calls(k.domainType).back().value, k.value) << "applied as typed";
        EXPECT_EQ(c.mValue, k.value);
        // How many calls the typing makes depends on which beginnings match: "-12" passes through
        // "-" and "-1". The test therefore counts from here and demands exactly one more call for
        // Return.
        const std::size_t typedCalls = calls(k.domainType).size();
        key(edit(), Qt::Key_Return);
        ASSERT_EQ(calls(k.domainType).size(), typedCalls + 1);
        EXPECT_EQ(calls(k.domainType).back().route, k.route);
        EXPECT_EQ(calls(k.domainType).back().value, k.value);
        EXPECT_EQ(c.mValue, k.value);
        // Several cases share a domain and with it one recorder, so the calls are dropped before
        // the next case.
        calls(k.domainType).clear();
        flushDeletes();
        EXPECT_FALSE(Cnt_POP_nor::exists());
    }
    // The FX modulation cell's list asked for the algorithm of its row's box and its exception.
    EXPECT_EQ(fxLabels->algorithm, 42);
    // The exception starts at -1, so any value from 0 up shows that the list really passed one on.
    EXPECT_GE(fxLabels->exception, 0);
}

// Keys as the window system delivers them, at the pop-up's focus widget: the typed value is
// applied as it is typed and once more by Return, and a typed text that is a value's whole text takes that value, not the first
// value whose text begins with it (-1 is not -128, -7 not -79).
TEST_F(ValuePopups, TypedKeysAtTheFocusApplyTheWholeTextWithOneReturn)
{
    for (const char* typed : {"-1", "-2", "-7", "-9", "-12", "-128", "5", "12", "127"}) {
        SCOPED_TRACE(typed);
        QvrVirPRGCont c;
        describe(c, kLayer, -128, 127);
        // 100 is none of the typed values, so the control has to change in every case.
        c.mValue = 100;
        ControlHost host;
        host.resize(200, 100);
        host.setControls({&c});
        host.show();
        testsupport::HostDriver(host).click(c, 30, 15);
        ASSERT_TRUE(Cnt_POP_nor::exists());
        Cnt_POP_nor& w = Cnt_POP_nor::instance();
        ASSERT_TRUE(w.focusWidget() != nullptr);
        // Typed once the window system made the pop-up the active window, as a hand types.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow() && w.Combo->hasFocus(); }));
        testsupport::events::typeAtFocus(w, QString::fromLatin1(typed));
        // Applied as typed: the line's completion may pass through a longer value (-1 through
        // -128) on the way; Return takes the whole typed text.
        ASSERT_FALSE(calls(kLayer).empty()) << "applied as typed";
        const std::size_t typedCalls = calls(kLayer).size();
        testsupport::events::keyAtFocus(w, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(calls(kLayer).size(), typedCalls + 1) << "one Return applies once more";
        // The typed text must be taken as the number it spells. In this list "-128" comes before
        // "-1", so choosing by the first beginning alone would give the wrong value.
        EXPECT_EQ(calls(kLayer).back().value, std::stoll(typed));
        EXPECT_EQ(c.mValue, std::stoll(typed));
        calls(kLayer).clear();
        flushDeletes();
        EXPECT_FALSE(Cnt_POP_nor::exists());
        closeAll();
    }
}

// The arrows at the focus step through the rows from the typed one, each row stepped to applied
// as its text stands in the line; Return applies the row stepped to once more.
TEST_F(ValuePopups, ArrowsAtTheFocusStepAndApplyEachRow)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    // The held value is far from the typed one on purpose: the arrows start from the typed row 10,
    // not from 64.
    c.mValue = 64;
    ControlHost host;
    host.resize(200, 100);
    host.setControls({&c});
    host.show();
    testsupport::HostDriver(host).click(c, 30, 15);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    Cnt_POP_nor& w = Cnt_POP_nor::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow() && w.Combo->hasFocus(); }));
    testsupport::events::typeAtFocus(w, QStringLiteral("10"));
    testsupport::events::keyAtFocus(w, Qt::Key_Down);
    testsupport::events::keyAtFocus(w, Qt::Key_Down);
    // The first Down lands on the typed row, the second on the next.
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{1, 10, 10, 11}));
    EXPECT_TRUE(Cnt_POP_nor::exists() && w.isVisible());
    testsupport::events::keyAtFocus(w, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{1, 10, 10, 11, 11}));
}

// The organ list runs from "8" down to "0", so row 0 holds 0 and row 1, "7", holds 1. Down, Down,
// Up, Down gives 0, 1, 0, 1, and Return repeats the last 1.
TEST_F(ValuePopups, PickWithTheKeysAppliesEachRowAndOnceMoreOnReturn)
{
    QvrVirPRGCont c;
    describe(c, kOrganLayer, 0, 8, 5, 25);
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    key(edit(), Qt::Key_Down);
    key(edit(), Qt::Key_Down);
    EXPECT_EQ(Cnt_POP_nor::instance().Combo->currentText(), "7");
    EXPECT_EQ(applied(kOrganLayer), (std::vector<Int>{0, 1}));
    key(edit(), Qt::Key_Up);
    key(edit(), Qt::Key_Down);
    key(edit(), Qt::Key_Return);
    EXPECT_EQ(applied(kOrganLayer), (std::vector<Int>{0, 1, 0, 1, 1}));
}

// A row picked is a change of the text: it applies, and the pop-up stays for Return or Escape.
TEST_F(ValuePopups, PickWithTheMouseAppliesAndStaysOpen)
{
    QvrVirPRGCont c;
    describe(c, kCommon, -1, 3, 20, 0, 0, 99);
    // Starts away from -1, so that picking "NONE" is a real change.
    c.mValue = 2;
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    Cnt_Combo* combo = Cnt_POP_nor::instance().Combo;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    // The rectangle is in the coordinates of the view's viewport. The events below therefore go to
    // the viewport, with the global point worked out from it.
    const QPoint p = view->visualRect(view->model()->index(0, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(view->viewport()->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(view->viewport()->mapToGlobal(p)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    ASSERT_EQ(calls(kCommon).size(), 1u);
    EXPECT_EQ(calls(kCommon)[0].value, -1); // "NONE"
    EXPECT_EQ(c.mValue, -1);
    // If the pick had closed the window, its pending deletion would run here and the next check
    // would fail. The flush makes that check meaningful.
    flushDeletes();
    ASSERT_TRUE(Cnt_POP_nor::exists());
    EXPECT_TRUE(Cnt_POP_nor::instance().isVisible());
    key(edit(), Qt::Key_Return);
    EXPECT_EQ(applied(kCommon), (std::vector<Int>{-1, -1}));
    flushDeletes();
    EXPECT_FALSE(Cnt_POP_nor::exists());
}

TEST_F(ValuePopups, NoMatchAppliesNothingButCloses)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 10);
    // Out of the range, not a number: what no value begins with applies nothing, Return applies
    // nothing more, the pop-up closes, and one line says the text was not taken and the value the
    // control holds after the typing.
    struct Case {
        const char* typed;
        // With the range 0 to 10, "99" applies 9 at its first key and nothing at the second; "200"
        // applies 2 and then nothing. The control keeps what the beginning gave it, and the notice
        // names that value.
        std::vector<Int> applied; // while typing: the prefixes that are values
        const char* stays;        // empty: only the start of the line is checked
    };
    const std::vector<Case> cases = {
        {"99", {9}, "it stays at 9."},
        {"200", {2}, "it stays at 2."},
        {"abc", {}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        // Closes the notice of the case before, so the one found below belongs to this text.
        platform::closeNotice();
        calls(kLayer).clear();
        c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
        type(edit(), k.typed);
        key(edit(), Qt::Key_Return);
        EXPECT_EQ(applied(kLayer), k.applied);
        flushDeletes();
        EXPECT_FALSE(Cnt_POP_nor::exists());
        ASSERT_TRUE(platform::noticeOpen());
        const std::string line = "\"" + std::string(k.typed) + "\" is not a value of this control; ";
        // The exact value is compared where the case names one. Otherwise the notice need only
        // begin with the expected words: rfind from position 0 returns 0 just when the text starts
        // with them.
        if (*k.stays)
            EXPECT_EQ(platform::noticeText(), line + k.stays);
        else
            EXPECT_EQ(platform::noticeText().rfind(line + "it stays", 0), 0u) << platform::noticeText();
    }
    platform::closeNotice();
    calls(kLayer).clear();
    // Enter (the keypad's) applies like Return.
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    type(edit(), "7");
    key(edit(), Qt::Key_Enter);
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{7, 7}));
    EXPECT_FALSE(platform::noticeOpen()) << "a value taken says nothing";
}

TEST_F(ValuePopups, WhichWindowOpens)
{
    // The modal window for the controls that ask for it.
    QvrVirPRGCont tune;
    describe(tune, kMaster, -64, 63, 4, 203, 33);
    // This flag alone sends the control to the modal window; the plain one is not even created.
    tune.popmode_modal = true;
    tune.CEXE_PopCnt(0, 0, tune.xIndex, tune.mValue);
    ASSERT_TRUE(Cnt_POP_mod::exists());
    EXPECT_FALSE(Cnt_POP_nor::exists());
    Cnt_POP_mod& m = Cnt_POP_mod::instance();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.isModal());
    EXPECT_EQ(m.Combo->toolTip(), "Press Enter to apply change");
    // "-" first matches -64, the top row; "-6" is then a whole text and gives -6, not -64 again.
    // The check looks at the last call for that reason.
    type(m.Combo->lineEdit(), "-6");
    ASSERT_FALSE(calls(kMaster).empty());
    EXPECT_EQ(calls(kMaster).back().value, -6);
    const std::size_t typedCalls = calls(kMaster).size();
    key(m.Combo->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(calls(kMaster).size(), typedCalls + 1);
    EXPECT_EQ(calls(kMaster).back().value, -6);
    calls(kMaster).clear();

    // Group 31 of the master domain shows the master value menu instead.
    QvrVirPRGCont menu;
    // The domain is asked to show its menu through a route of its own, so exactly one call is
    // recorded and no list window appears.
    describe(menu, kMaster, 0, 3, 9, 240, 31);
    menu.CEXE_PopCnt(0, 0, menu.xIndex, menu.mValue);
    ASSERT_EQ(calls(kMaster).size(), 1u);
    EXPECT_EQ(calls(kMaster)[0].route, Route::MST_ShowMenu);
    EXPECT_FALSE(Cnt_POP_nor::exists());

    // No list for the info page; an LED never asks.
    QvrVirPRGCont info;
    describe(info, kInfoPage, 0, 3);
    info.CEXE_PopCnt(0, 0, info.xIndex, info.mValue);
    // Allows for a window that was created but never shown, since the missing list may be noticed
    // only after the window was made.
    EXPECT_TRUE(!Cnt_POP_nor::exists() || !Cnt_POP_nor::instance().isVisible());
    QvrVirPRGCont led;
    describe(led, kLayer, 0, 1, 12, 0, 0, 0, 1);
    // The info page case may have left a hidden window behind. It has to go, or exists() would say
    // nothing about the LED.
    closeAll();
    led.CEXE_PopCnt(0, 0, led.xIndex, led.mValue);
    EXPECT_FALSE(Cnt_POP_nor::exists());
}

TEST_F(ValuePopups, WindowKeysEscapeAndReturnApplyTheTextOnceMore)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    Cnt_POP_nor& w = Cnt_POP_nor::instance();
    // A text set by the program takes the same path as a typed one: the change itself applies the
    // value.
    w.Combo->setEditText("4");
    EXPECT_EQ(applied(kLayer), std::vector<Int>{4}) << "a change of the text applies";
    // The window handler takes the key as a one-character string, here 27. Escape handled at this
    // level applies the text again, whereas Escape sent to the line edit of this pop-up applies
    // nothing more.
    EXPECT_TRUE(w.Event_KeyDown(std::string(1, char(27))));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{4, 4})) << "Escape at the window applies the text once more";
    EXPECT_EQ(c.mValue, 4);

    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    // Reopening empties the line. That is a change of the text too, but an empty text matches no
    // value, so nothing is sent.
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{4, 4})) << "the emptied line applies nothing";
    EXPECT_TRUE(w.Event_KeyDown(std::string(1, char(27))));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{4, 4})) << "Escape on the untouched line applies nothing";

    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    w.Combo->setEditText("5");
    // Character 3 applies the text like 27 does but returns false, so the key is not reported as
    // consumed.
    EXPECT_FALSE(w.Event_KeyDown(std::string(1, char(3))));
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{4, 4, 5, 5}));
    EXPECT_EQ(c.mValue, 5);
}

TEST_F(ValuePopups, DeactivationHidesAndBringsTheEditorWindowBack)
{
    QWidget editor;
    setCur_Form(&editor);
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    Cnt_POP_nor& w = Cnt_POP_nor::instance();
    w.Event_Deactivate();
    EXPECT_FALSE(w.isVisible());
    // The pop-up hides at once, but the editor window follows only after the event loop has run.
    // It must still be hidden here, and the pumping below waits for it.
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return editor.isVisible(); }, 30000));
}

TEST_F(ValuePopups, ComboSetUpFailuresReachTheCaller)
{
    QvrVirPRGCont layer;
    describe(layer, kLayer, 0, 9);
    QvrVirPRGCont programs;
    // The list of setup index 93 is built from the program names in the object store, so this
    // control reaches the store during the build. The layer control above needs no store and
    // isolates the missing window.
    describe(programs, kSetup, 0, 8191, 93);
    ObjectRef<MtnClass> noStore;
    struct Kind {
        const char* what;
        QvrVirPRGCont* control;
        bool withWindow;
        bool withStore;
    };
    const Kind kinds[] = {
        {"no control", nullptr, true, true},
        {"no window", &layer, false, true},
        {"the object store missing while the list is built", &programs, true, false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        QWidget win;
        // The combo box is a child of win but lives on the stack. Declared after win, it is
        // destroyed first and leaves its parent; in the other order win would delete it as a
        // child.
        Cnt_Combo combo(&win);
        if (k.withWindow)
            combo.Win = &win;
        if (!k.withStore)
            swap(noStore, Declaration_Module::MtnOBJ);
        EXPECT_THROW(combo.Set_Me(k.control, 0, 0, 0), platform::NilObjectException);
        // Puts back what was there, so the empty store lasts for this one call and does not reach
        // later cases.
        if (!k.withStore)
            swap(noStore, Declaration_Module::MtnOBJ);
    }
}

// Each object is used before it was given what it works for: the pop-up without a control or
// container, the combo box without a window. Each call must throw to its caller and not return a
// plain false.
TEST_F(ValuePopups, ComboWithoutItsHostFailsToTheCaller)
{
    QvrVirPRGCont layer;
    describe(layer, kLayer, 0, 9);
    QWidget win;
    Combo_POP_class pop(&win);
    EXPECT_THROW(pop.Set_QvrVir(nullptr, 0, 0, 0), platform::NilObjectException);
    EXPECT_THROW(pop.Set_QvrVir(&layer, 0, 0, 0), platform::NilObjectException) << "no container";
    EXPECT_THROW(pop.Event_KeyDown("\x1b"), platform::NilObjectException);
    Cnt_Combo combo(&win);
    EXPECT_THROW(combo.Event_KeyDown("\x1b"), platform::NilObjectException);
}

TEST_F(ValuePopups, StandAloneComboConsumesKeysAndLeavesItsWindow)
{
    QWidget win;
    win.show();
    Cnt_Combo combo(&win);
    combo.StandAlone = true;
    combo.Win = &win;
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 9);
    ASSERT_TRUE(combo.Set_Me(&c, 0, 0, 0));
    combo.setEditText("5");
    // A stand-alone combo box reports both keys as consumed and leaves its window open, so the
    // surrounding window must decide when to go away.
    EXPECT_TRUE(combo.Event_KeyDown(std::string(1, char(13))));
    EXPECT_TRUE(combo.Event_KeyDown(std::string(1, char(27))));
    EXPECT_TRUE(win.isVisible());
    // The text change sends the first 5. The two keys together add just one more.
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{5, 5}));
    QvrVirPRGCont info;
    describe(info, kInfoPage, 0, 3);
    // A control without a list is refused, and the rows of the control set before are gone as
    // well, so no old value can be picked for the new control.
    EXPECT_FALSE(combo.Set_Me(&info, 0, 0, 0));
    EXPECT_EQ(combo.Count(), -1);
}

// ---- the embedded pop-up of the global settings window ----

TEST_F(ValuePopups, EmbeddedPopupCoversTheWindowAndCloses)
{
    QWidget window;
    window.resize(600, 300);
    Cntrol_POP_class pop(&window);
    window.show();
    QvrVirPRGCont c;
    describe(c, kMaster, 0, 127, 503, 503, 35);

    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 67);
    EXPECT_TRUE(pop.isVisible());
    // The size is fixed and does not follow the 600 by 300 window; the parent clips the rest. A
    // click beside the combo box thus lands on the pop-up, which can close itself.
    EXPECT_EQ(pop.geometry(), QRect(0, 0, 9000, 700));
    EXPECT_EQ(pop.Combo->geometry(), QRect(100, 40, 67, 20));
    // The combo box takes the width it is given, a narrow one too.
    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 12);
    EXPECT_EQ(pop.Combo->geometry(), QRect(100, 40, 12, 20));
    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 67);

    // A click outside the combo box only closes it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&pop, &press);
    EXPECT_FALSE(pop.isVisible());
    // Closing also shrinks the pop-up. The next Show_QvrVir has to restore the full size, which is
    // checked again below.
    EXPECT_EQ(pop.width(), 5);
    EXPECT_TRUE(calls(kMaster).empty());

    // Escape on the untouched line applies nothing; after a typed value text it applies that
    // value, as Return does, and closes.
    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 67);
    EXPECT_EQ(pop.geometry(), QRect(0, 0, 9000, 700));
    key(pop.Combo->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(pop.isVisible());
    EXPECT_TRUE(calls(kMaster).empty());

    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 67);
    type(pop.Combo->lineEdit(), "7");
    EXPECT_EQ(applied(kMaster), std::vector<Int>{7}) << "applied as typed";
    // Here Escape at the line applies the text once more, unlike in Cnt_POP_nor, where it adds no
    // call. A change to the shared combo box has to keep the two apart.
    key(pop.Combo->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(pop.isVisible());
    EXPECT_EQ(applied(kMaster), (std::vector<Int>{7, 7}));
    EXPECT_EQ(c.mValue, 7);

    pop.Show_QvrVir(&c, 0, 0, 0, 100, 40, 67);
    type(pop.Combo->lineEdit(), "5");
    EXPECT_EQ(applied(kMaster), (std::vector<Int>{7, 7, 5}));
    key(pop.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(pop.isVisible());
    EXPECT_EQ(applied(kMaster), (std::vector<Int>{7, 7, 5, 5}));
    EXPECT_EQ(c.mValue, 5);

    // No list: it stays closed.
    QvrVirPRGCont none;
    // Group 9 of the master domain has no list, so there is nothing to show.
    describe(none, kMaster, 0, 127, 9, 100, 9);
    pop.Show_QvrVir(&none, 0, 0, 0, 100, 40, 67);
    EXPECT_FALSE(pop.isVisible());
}

TEST_F(ValuePopups, EmbeddedPopupPlacesTheComboBesideTheControl)
{
    QvrVirPRGCont c;
    c.Left = 50;
    c.Top = 30;
    c.width = 120;
    c.ValueLabWidth = 45;
    // The main page puts the combo box to the right of the control: the left edge is 10 + 50 + 120
    // = 180 and the top is 20 + 30 = 50.
    const auto main = Cntrol_POP_class::mainPagePlacement(10, 20, c);
    EXPECT_EQ(main.width, 67);
    EXPECT_EQ(main.left, 10 + 50 + 120);
    EXPECT_EQ(main.top, 50);
    // The audio page puts it left of the value label. The control ends at 180 and its label starts
    // at 135, so a box 67 wide begins at 68 and ends where the label starts.
    const auto audio = Cntrol_POP_class::audioPagePlacement(10, 20, c);
    EXPECT_EQ(audio.left, 10 + 50 + 120 - 45 - 67);
    EXPECT_EQ(audio.left + audio.width, 10 + 50 + 120 - 45);
}

// ---- the value-entry window of the canvas controls ----

namespace {
// Keeps a value inside its range and records it; a value outside is ignored and leaves no trace in
// put. What put holds is therefore what was accepted.
struct Canvas : ParameterSetControl {
    std::vector<Int> put;
    void PutValue(Int v) override
    {
        if (v < Min || v > Max)
            return;
        mValue = v;
        put.push_back(v);
    }
};
// Records the knob together with the value and checks no range, so a test sees exactly what the
// window sent.
struct Knobs : KnobRow {
    std::vector<std::pair<Int, Int>> put;
    void PutValue(Int k, Int v) override { put.push_back({k, v}); }
};
} // namespace

TEST_F(ValuePopups, ValueEntryWindowOverACanvasControl)
{
    Canvas c;
    c.CntType = 3;
    c.ValueLabWidth = 60;
    c.Left = 100;
    c.Top = 50;
    c.Min = 0;
    c.Max = 127;
    c.mValue = 64;
    QWidget owner;
    CntCnt::openOver(c, CntCnt::CallerKind::LayerMix, 12, 200, 300, &owner);
    ASSERT_TRUE(CntCnt::exists());
    CntCnt& w = CntCnt::instance();
    EXPECT_TRUE(w.isVisible());
    // The top is the given 300 plus the control's 50. The height is taken from the window itself,
    // because the test makes no claim about it.
    EXPECT_EQ(w.geometry(), QRect(340, 350, 100, w.height()));
    EXPECT_EQ(w.Combo->count(), 128);

    type(w.Combo->lineEdit(), "10");
    // Typing alone sends nothing from this window; the value goes out on Return. The pop-ups of
    // the parameter controls apply each typed text at once.
    EXPECT_TRUE(c.put.empty());
    key(w.Combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(c.put, (std::vector<Int>{10}));
    flushDeletes();
    EXPECT_FALSE(CntCnt::exists());

    CntCnt::openOver(c, CntCnt::CallerKind::Setup, 5, 200, 300, &owner);
    type(CntCnt::instance().Combo->lineEdit(), "3");
    key(CntCnt::instance().Combo->lineEdit(), Qt::Key_Escape);
    // "3" was typed but never applied, so Escape really discards it here.
    EXPECT_EQ(c.put, (std::vector<Int>{10}));
    flushDeletes();

    // Deactivation: hidden at once, the control's window back 100 ms later.
    CntCnt::openOver(c, CntCnt::CallerKind::LayerMixer, 12, 200, 300, &owner);
    CntCnt::instance().Event_Deactivate();
    EXPECT_FALSE(CntCnt::instance().isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return owner.isVisible(); }, 30000));
    // Deactivation hides the window without deleting it. It must be removed before the LED check
    // below, which relies on exists() being false.
    closeAll();

    // An LED opens nothing; "FXMST" and unknown codes build no list.
    c.CntType = 1;
    CntCnt::openOver(c, CntCnt::CallerKind::LayerMix, 12, 0, 0, &owner);
    EXPECT_FALSE(CntCnt::exists());
    for (const char* code : {"FXMST", "PRG", "Zuv", "XYZ"}) {
        // instance() creates the window when needed, so the check is on visibility and not on
        // existence.
        CntCnt::instance().ShowMe(code, 0, &owner);
        EXPECT_FALSE(CntCnt::instance().isVisible()) << code;
    }

    // A kind without a value text of its own: width 0, so the window's smallest width, starting
    // one value-text width left of where the value text would begin.
    c.CntType = 7;
    EXPECT_EQ(CntCnt::placement(c, 200, 300).width, 0);
    CntCnt::openOver(c, CntCnt::CallerKind::LayerMix, 12, 200, 300, &owner);
    EXPECT_TRUE(CntCnt::instance().isVisible());
    EXPECT_EQ(CntCnt::instance().geometry(), QRect(240, 350, 10, CntCnt::instance().height()));
}

TEST_F(ValuePopups, ValueEntryWindowForASendKnob)
{
    Knobs row;
    row.Min = 0;
    row.Max = 96;
    row.ParamType = 2;
    row.mValue = {0, 90};
    row.ValueLabel = {"OFF", "-6 dB"};
    row.dBt = {0, 0};
    CntCnt& w = CntCnt::instance();
    // The row must be set before ShowMe, which builds the list for knob 1 from it and takes over
    // that knob's value 90 as OldValue.
    w.Combo->ParArr = &row;
    w.ShowMe("MAFX", 1, nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Combo->OldValue, 90);
    // The first entry that begins with the text: "-6 dB" itself, not "-60 dB".
    type(w.Combo->lineEdit(), "-6 dB");
    key(w.Combo->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(row.put.size(), 1u);
    EXPECT_EQ(row.put[0], (std::pair<Int, Int>{1, 90}));
}

TEST_F(ValuePopups, ReopeningRightAfterACloseGivesAFreshWorkingWindow)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    Cnt_POP_nor* first = &Cnt_POP_nor::instance();
    // Closes the window and leaves its deletion pending; no flush follows, so the next opening
    // meets the old object still in memory.
    key(edit(), Qt::Key_Escape); // closed, deleted later
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    Cnt_POP_nor* second = &Cnt_POP_nor::instance();
    // The first window has not been freed yet, so its address can't have been reused and differing
    // pointers do mean two windows.
    EXPECT_NE(first, second);
    // Now the first window is destroyed. Its end must not clear the record of the second one,
    // which the checks below still need.
    flushDeletes();
    ASSERT_TRUE(Cnt_POP_nor::exists());
    EXPECT_TRUE(Cnt_POP_nor::instance().isVisible());
    type(edit(), "3");
    key(edit(), Qt::Key_Return);
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{3, 3}));
}

TEST_F(ValuePopups, TheListOpensAtTheTypedTextOrTheValueAndLosingFocusAppliesNothing)
{
    QvrVirPRGCont c;
    describe(c, kLayer, 0, 127);
    c.mValue = 90;
    c.CEXE_PopCnt(0, 0, c.xIndex, c.mValue);
    Cnt_Combo* combo = Cnt_POP_nor::instance().Combo;
    combo->showPopup();
    EXPECT_TRUE(Cnt_POP_nor::instance().isVisible()) << "opening the list is no deactivation";
    EXPECT_EQ(combo->currentIndex(), 90);
    // The list opens at the held value, row 90, but the line stays empty. Filling it would count
    // as a change of the text and apply a value nobody picked.
    EXPECT_EQ(combo->currentText(), "");
    combo->hidePopup();
    type(edit(), "12");
    combo->showPopup();
    EXPECT_EQ(combo->currentIndex(), 12);
    EXPECT_EQ(combo->currentText(), "12");
    combo->hidePopup();
    // The line still holds "12" after the list was opened and closed, so this key makes it "123".
    // The history 1, 12, 123 also shows that opening the list applied nothing.
    type(edit(), "3");
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{1, 12, 123}));
    // The line losing the focus (to the list, or another window) is no pick.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit(), &out);
    EXPECT_EQ(applied(kLayer), (std::vector<Int>{1, 12, 123}));
    EXPECT_EQ(c.mValue, 123);
}

// ---- the program pages' own controls ----

TEST_F(ValuePopups, ProgramPageControlsListAndApplyThroughTheirPage)
{
    New_ProgramModule::resetAll();
    New_ProgramModule::Initialize_QVRLAY();
    // Replaces the provider from SetUp, so that the texts carry units such as "100 s". A bare
    // "100" must match them as a whole word.
    auto labels = std::make_shared<popuptest::TellingLabels>();
    setLabelProvider(labels);
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    std::string image = "Piano";
    image.resize(24, '\0');
    Declaration_Module::MtnOBJ->KeyMap[5].DATA = platform::ByteBuffer::fromString(image);

    QvrVirPRGCont& attack = New_ProgramModule::layerControl(28);
    ASSERT_EQ(attack.DomainType, kLayer);
    // Channel 4 and layer 1 are passed in here and must arrive unchanged in the recorded call.
    attack.CEXE_PopCnt(4, 1, attack.xIndex, attack.mValue);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    Cnt_Combo* combo = Cnt_POP_nor::instance().Combo;
    EXPECT_EQ(combo->itemText(0).toStdString(), std::to_string(attack.Min) + " s");
    // One row for each value with both bounds included, taken from the control itself, so the
    // check follows the page's own range.
    EXPECT_EQ(combo->count(), attack.Max - attack.Min + 1);
    type(edit(), "100");
    ASSERT_FALSE(calls(kLayer).empty());
    EXPECT_EQ(calls(kLayer).back().value, 100);
    std::size_t typedCalls = calls(kLayer).size();
    key(edit(), Qt::Key_Return);
    ASSERT_EQ(calls(kLayer).size(), typedCalls + 1);
    EXPECT_EQ(calls(kLayer).back().value, 100);
    EXPECT_EQ(calls(kLayer).back().route, Route::LAYR_ValueChanged);
    EXPECT_EQ(calls(kLayer).back().param, 28);
    EXPECT_EQ(calls(kLayer).back().channel, 4);
    EXPECT_EQ(calls(kLayer).back().layer, 1);
    EXPECT_EQ(attack.mValue, 100);
    calls(kLayer).clear();
    flushDeletes();

    QvrVirPRGCont& keyMap = New_ProgramModule::layerControl(0);
    ASSERT_EQ(keyMap.DomainType, kLayer);
    keyMap.CEXE_PopCnt(0, 0, keyMap.xIndex, keyMap.mValue);
    ASSERT_TRUE(Cnt_POP_nor::exists());
    // Part of a name in lower case is enough: "pia" finds "Piano", and the value applied is its
    // key map number 5.
    type(edit(), "pia");
    ASSERT_FALSE(calls(kLayer).empty());
    EXPECT_EQ(calls(kLayer).back().value, 5);
    typedCalls = calls(kLayer).size();
    key(edit(), Qt::Key_Return);
    ASSERT_EQ(calls(kLayer).size(), typedCalls + 1);
    EXPECT_EQ(calls(kLayer).back().value, 5);
    EXPECT_EQ(keyMap.mValue, 5);
    // This fixture's TearDown clears neither the object store nor the program page controls, so
    // the test does it.
    Declaration_Module::MtnOBJ.clear();
    New_ProgramModule::resetAll();
}

TEST_F(ValuePopups, EachPopupIsOpenExactlyWhileShownAndFreshAfterItsClose)
{
    QvrVirPRGCont modal, plain;
    describe(modal, kLayer, 0, 127);
    modal.popmode_modal = true;
    describe(plain, kLayer, 0, 127);
    Canvas canvas;
    canvas.CntType = 3;
    canvas.ValueLabWidth = 60;
    canvas.Max = 127;
    QWidget owner;
    // Wraps the calls of three window classes in functions, so that one sequence of opening,
    // hiding and closing can run over all of them.
    struct Popup {
        const char* name;
        std::function<QWidget*()> open; // opens it as a control does
        std::function<bool()> isOpen, exists;
    };
    const Popup popups[] = {
        {"plain",
         [&]() -> QWidget* {
             plain.CEXE_PopCnt(0, 0, plain.xIndex, plain.mValue);
             // existing() hands out the window without making one, so a control that failed to
             // open its pop-up gives null and the assertion below catches it.
             return Cnt_POP_nor::existing();
         },
         [] { return Cnt_POP_nor::isOpen(); }, [] { return Cnt_POP_nor::exists(); }},
        {"modal",
         [&]() -> QWidget* {
             modal.CEXE_PopCnt(0, 0, modal.xIndex, modal.mValue);
             return Cnt_POP_mod::existing();
         },
         [] { return Cnt_POP_mod::isOpen(); }, [] { return Cnt_POP_mod::exists(); }},
        {"value entry",
         [&]() -> QWidget* {
             CntCnt::openOver(canvas, CntCnt::CallerKind::LayerMix, 12, 0, 0, &owner);
             return CntCnt::existing();
         },
         [] { return CntCnt::isOpen(); }, [] { return CntCnt::exists(); }},
    };
    for (const Popup& p : popups) {
        EXPECT_FALSE(p.exists()) << p.name;
        QWidget* w = p.open();
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_TRUE(w->isVisible()) << p.name;
        EXPECT_TRUE(p.isOpen()) << p.name;
        // Hiding and closing differ: a hidden window still exists but is not open, and opening
        // again must bring back the same object.
        w->hide(); // as losing activation hides it
        EXPECT_FALSE(p.isOpen()) << p.name;
        EXPECT_TRUE(p.exists()) << p.name;
        QWidget* again = p.open();
        EXPECT_EQ(again, w) << p.name; // hidden, not closed: the same window comes back
        EXPECT_TRUE(p.isOpen()) << p.name;
        w->close();
        EXPECT_FALSE(p.isOpen()) << p.name;
        // A closed window stops counting as existing at once, although its memory is freed later
        // by the flush.
        EXPECT_FALSE(p.exists()) << p.name; // on its way out
        flushDeletes();
        // From here on w points to a deleted window and must not be used. The new pointer isn't
        // compared with it, because the freed address may be handed out again.
        QWidget* fresh = p.open();
        ASSERT_NE(fresh, nullptr) << p.name;
        EXPECT_TRUE(p.isOpen()) << p.name;
        fresh->close();
        flushDeletes();
    }
}
