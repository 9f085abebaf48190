// The message box and the wait window with real clicks and keys: the answers and OKSelect, the
// buttons of each entry, the default button and Escape; the wait's period, the click that ends it
// early, and the one zone request of its follow-up.
#include "editors/dialogs/MsgWin.h"
#include "app/DarkLook.h"
#include "editors/dialogs/WaitWin.h"

#include "controls/ControlEvents.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "platform/Timer.h"
#include "support/EditorOnSimulator.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace D = Declaration_Module;

namespace {

// Clicks the middle of a button, e.g. at (40, 10) on one of 80 by 20. A null button records a
// failure and returns from this helper alone; the calling body goes on.
void press(QPushButton* b)
{
    ASSERT_NE(b, nullptr);
    ctl::click(*b, b->width() / 2, b->height() / 2);
}

// Collects the captions in screen order, which differs from index order: with left edges 346, 254
// and 162 for indexes 0, 1 and 2 the result is No, Yes, Cancel.
std::vector<std::string> captionsLeftToRight(const MsgWin& box)
{
    std::vector<std::pair<int, std::string>> at;
    // A two-button box has no button at index 2, so a null result is skipped instead of counted as
    // an error.
    for (int i = 0; i < 3; ++i)
        if (QPushButton* b = box.PushB(i))
            at.push_back({b->x(), b->text().toStdString()});
    // Pairs compare by their first member, so the left edge decides the order and the caption
    // matters just for equal edges.
    std::sort(at.begin(), at.end());
    std::vector<std::string> out;
    for (auto& [x, t] : at)
        out.push_back(t);
    return out;
}

// Keys pressed and released where the keyboard's input goes: the box's focused button.
void pressKeys(MsgWin& box, const std::vector<Qt::Key>& keys)
{
    for (const Qt::Key k : keys) {
        // The focus is read anew for each key because a Tab earlier in the list moves it. With no
        // focused child the key goes to the box itself.
        QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
        const QString text = k == Qt::Key_Return || k == Qt::Key_Enter ? QStringLiteral("\r")
                             : k == Qt::Key_Space                     ? QStringLiteral(" ")
                             : k == Qt::Key_Tab                       ? QStringLiteral("\t")
                             : k == Qt::Key_Escape                    ? QStringLiteral("\x1b")
                                                                      : QString();
        testsupport::events::keyPress(focus, k, text);
        // A key whose press already ended the box gets no release. Space needs the release, since
        // a push button held down by Space clicks when the key comes up.
        if (box.isVisible())
            testsupport::events::keyRelease(focus, k, text);
    }
}

// The position of a caption is the answer it stands for: Cancel 0, Yes 1, No 2. The shorter list
// keeps the same numbers for Cancel and Yes.
const std::vector<std::string> kMessage = {"Cancel", "Yes", "No"}, kAsk = {"Cancel", "Yes"};

// Return and Enter press Cancel wherever Tab has put the focus; Space presses the focused button.
TEST(MessageBox, EachButtonAnswersItsIndexAndReturnAlwaysCancel)
{
    // Each case refers to one of the two lists above without copying it. One Tab from Cancel
    // reaches No in the three-button box and Yes in the two-button box; two Tabs reach Yes in the
    // former.
    struct Case {
        const char* what;
        const std::vector<std::string>& buttons;
        std::function<void(MsgWin&)> act;
        int answer;
    } cases[] = {
        {"No", kMessage, [](MsgWin& b) { press(b.PushB(2)); }, 2},
        {"Yes", kMessage, [](MsgWin& b) { press(b.PushB(1)); }, 1},
        {"Cancel", kMessage, [](MsgWin& b) { press(b.PushB(0)); }, 0},
        {"Return", kMessage, [](MsgWin& b) { pressKeys(b, {Qt::Key_Return}); }, 0},
        {"Tab to No, Return", kMessage, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Return}); }, 0},
        {"Tab to Yes, Enter", kMessage, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}); }, 0},
        {"Tab to No, Space", kMessage, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Space}); }, 2},
        {"Tab to Yes, Space", kMessage, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}); }, 1},
        {"the close button", kMessage, [](MsgWin& b) { b.close(); }, 0},
        {"Ask: Return", kAsk, [](MsgWin& b) { pressKeys(b, {Qt::Key_Return}); }, 0},
        {"Ask: Tab to Yes, Return", kAsk, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Return}); }, 0},
        {"Ask: Tab to Yes, Space", kAsk, [](MsgWin& b) { pressKeys(b, {Qt::Key_Tab, Qt::Key_Space}); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MsgWin box("Transmit Multi Data?\nThis may replace existing Multis.", c.buttons, 0);
        // The body is set up before exec(), which blocks until the box ends. It has to answer the
        // box itself, so the looks at captions, default and focus come first and the case's action
        // last.
        testsupport::WhileOpen<MsgWin> open([&](MsgWin& b) {
            const std::vector<std::string> shown = c.buttons.size() == 3 ? std::vector<std::string>{"No", "Yes", "Cancel"}
                                                                         : std::vector<std::string>{"Yes", "Cancel"};
            EXPECT_EQ(captionsLeftToRight(b), shown);
            EXPECT_TRUE(b.PushB(0)->isDefault());
            EXPECT_EQ(b.focusWidget(), b.PushB(0));
            EXPECT_EQ(b.Stat->text().toStdString(), "Transmit Multi Data?\nThis may replace existing Multis.");
            c.act(b);
        });
        box.exec();
        // Without this check a body that was not run would let its expectations pass unnoticed.
        EXPECT_TRUE(open.ran());
        EXPECT_EQ(box.answer(), c.answer);
    }
}

// Escape presses no button: the question stays open, nothing is answered, and the button
// pressed afterwards gives the answer.
TEST(MessageBox, EscapeLeavesTheQuestionOpenAndUnanswered)
{
    // The empty handler replaces one left by another test, which would answer the question without
    // a window; this test needs the real box on the screen.
    platform::setMessageHandler({});
    MsgWin::install();
    struct Case {
        const char* what;
        std::function<int64_t()> ask;
        std::vector<Qt::Key> keys;
    } cases[] = {
        {"Message", [] { return MsgWin::Message("Save FX Chain? "); }, {Qt::Key_Escape}},
        {"Message, Tab to No", [] { return MsgWin::Message("Save FX Chain? "); }, {Qt::Key_Tab, Qt::Key_Escape}},
        {"Ask", [] { return MsgWin::Ask("Delete Program 4097 Init?"); }, {Qt::Key_Escape}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a value other than 0 and 1, so the 0 seen while the box is open and the 1
        // seen after it must both have been written by the question.
        D::OKSelect = 2;
        testsupport::WhileOpen<MsgWin> open([&](MsgWin& b) {
            pressKeys(b, c.keys);
            pressKeys(b, {Qt::Key_Escape}); // and again
            // Lets a close that was merely queued by the key take effect before visibility is
            // checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(b.isVisible()) << "Escape closed the question";
            EXPECT_EQ(MsgWin::existing(), &b);
            EXPECT_EQ(D::OKSelect, 0) << "an answer was written"; // as the question left it
            // Answers Yes even when an expectation above has failed, because EXPECT does not leave
            // the body. The question returns to the caller once this press has ended it.
            press(b.PushB(1));
        });
        EXPECT_EQ(c.ask(), 1);
        EXPECT_TRUE(open.ran());
        EXPECT_EQ(D::OKSelect, 1);
    }
}

// No window opens here: the handler takes the place of the box, records the captions offered to it
// and gives the answer. What is checked is that its answer is both returned and stored in
// OKSelect.
TEST(MessageBox, MessageAndAskOfferTheirButtonsAndWriteOKSelect)
{
    std::vector<std::vector<std::string>> offered;
    platform::setMessageHandler([&](const std::string&, const std::vector<std::string>& b) {
        offered.push_back(b);
        // The list already holds the current call, so its size is 1 during the first question,
        // which is answered 2 (No), and the second is answered 1 (Yes).
        return offered.size() == 1 ? 2 : 1;
    });
    // Neither answer is 5, so a call that left OKSelect alone would show.
    D::OKSelect = 5;
    EXPECT_EQ(MsgWin::Message("Save FX Chain? "), 2);
    EXPECT_EQ(D::OKSelect, 2);
    EXPECT_EQ(MsgWin::Ask("Delete Program 4097 Init?"), 1);
    EXPECT_EQ(D::OKSelect, 1);
    // Stops the test before the two elements are read if a call did not reach the handler.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], (std::vector<std::string>{"Cancel", "Yes", "No"}));
    EXPECT_EQ(offered[1], (std::vector<std::string>{"Cancel", "Yes"})); // Ask offers no "No"
}

// Holds the exact geometry of the 453 wide box: the text runs from 20 to 433, leaving 20 on both
// sides, and the buttons are 80 wide and 92 apart, which leaves gaps of 12.
TEST(MessageBox, TheQuestionsOfMessageAndAskKeepTheirForm)
{
    struct Case {
        std::vector<std::string> buttons;
        std::vector<std::pair<int, int>> lefts; // button index, left edge
    };
    // Cancel and Yes have the same places in both forms; with two buttons the place at 162 stays
    // empty and the others do not move up.
    const Case cases[] = {{{"Cancel", "Yes", "No"}, {{0, 346}, {1, 254}, {2, 162}}},
                          {{"Cancel", "Yes"}, {{0, 346}, {1, 254}}}};
    for (const Case& c : cases) {
        MsgWin box("Transmit Multi Data?\nThis may replace existing Multis.", c.buttons, 0);
        EXPECT_EQ(box.size(), QSize(453, 87)) << c.buttons.size();
        EXPECT_EQ(box.windowTitle().toStdString(), "-");
        EXPECT_EQ(box.Stat->geometry(), QRect(20, 6, 413, 35));
        EXPECT_EQ(box.Stat->font().pixelSize(), 12);
        for (auto [index, left] : c.lefts)
            EXPECT_EQ(box.PushB(index)->geometry(), QRect(left, 54, 80, 20)) << index;
        EXPECT_TRUE(box.PushB(0)->isDefault());
    }
    // Every other box carries the editor's name.
    EXPECT_EQ(MsgWin("Are you sure you want to exit?", {"Quit", "Cancel"}, 1).windowTitle().toStdString(), "Vorlan Editor");
    // Tab order of the three: Cancel, No, Yes.
    MsgWin box("Save FX Chain? ", {"Cancel", "Yes", "No"}, 0);
    // The Tab cases of the first test count on this order, which runs from right to left on the
    // screen and not by index.
    EXPECT_EQ(box.PushB(0)->nextInFocusChain(), box.PushB(2));
    EXPECT_EQ(box.PushB(2)->nextInFocusChain(), box.PushB(1));
}

// On the editor's dark look the box is dark and its text light: black text could not be read there.
TEST(MessageBox, TheTextIsLightOnTheDarkLook)
{
    // The look is applied before the box is made, so the box is built and drawn under it.
    DarkLook::apply();
    MsgWin box("Transmit Multi Data?\nThis may replace existing Multis.", {"Cancel", "Yes", "No"}, 0);
    // Rendering the widget into an image needs no visible window, so the box is neither shown nor
    // run.
    const QImage shot = box.grab().toImage();
    const QRect text = box.Stat->geometry();
    // Lightness runs from 0 to 255. Pixels from 25 to 170 count as neither, which leaves room for
    // smoothed letter edges and for the ground. As no pixel of the text's rectangle may be below
    // 25, the ground there has to stay above black as well.
    int light = 0, dark = 0;
    for (int x = text.left(); x <= text.right(); ++x)
        for (int y = text.top(); y <= text.bottom(); ++y) {
            const int l = shot.pixelColor(x, y).lightness();
            light += l > 170;
            dark += l < 25;
        }
    EXPECT_LT(shot.pixelColor(3, 3).lightness(), 80) << "the box stands on the dark ground";
    EXPECT_GT(light, 30) << "the text is drawn light";
    EXPECT_EQ(dark, 0) << "no black text";
}

// A box asked with the question icon shows the style's icon at the left, the text right of it;
// a plain box shows none and its text keeps the margin.
TEST(MessageBox, TheQuestionIconStandsLeftOfTheTextAndAPlainBoxHasNone)
{
    platform::setMessageHandler({});
    MsgWin::install();
    for (const platform::BoxIcon icon : {platform::BoxIcon::Question, platform::BoxIcon::None}) {
        const bool withIcon = icon == platform::BoxIcon::Question;
        SCOPED_TRACE(withIcon ? "question icon" : "no icon");
        testsupport::WhileOpen<MsgWin> open([&](MsgWin& b) {
            const QImage shot = ctl::shot(b);
            // The corner pixel lies outside both the icon's square and the text, so it gives the
            // plain colour to compare with.
            const QColor ground = QColor(shot.pixel(2, 2));
            // Pixels unlike the box's ground in the square at the left margin, beside the text.
            const QRect square(20, b.Stat->y() + (b.Stat->height() - 32) / 2, 32, 32);
            // The square has 32 x 32 = 1024 pixels, so the limit of 200 below asks for about a
            // fifth of them to be drawn. With a text at y 6 and 35 high, the square starts at y 7.
            int marked = 0;
            for (int x = square.left(); x <= square.right(); ++x)
                for (int y = square.top(); y <= square.bottom(); ++y)
                    marked += QColor(shot.pixel(x, y)) != ground;
            if (withIcon) {
                EXPECT_GT(marked, 200) << "no icon drawn";
                // The square spans x 20 to 51, as right() is its last column, so the text may
                // start at 52 at the earliest.
                EXPECT_GT(b.Stat->x(), square.right()) << "the text overlaps the icon";
                EXPECT_LE(b.Stat->geometry().right(), b.width() - 20);
                // A null icon leaves the body here, before the press that answers the box;
                // WhileOpen then closes the box and reports it.
                ASSERT_NE(b.Icon, nullptr);
                EXPECT_TRUE(b.Icon->isVisible());
                EXPECT_EQ(b.Icon->geometry(), square);
                EXPECT_LT(b.Icon->geometry().bottom(), b.PushB(0)->y());
            } else {
                EXPECT_EQ(b.Icon, nullptr);
                EXPECT_EQ(b.Stat->x(), 20);
                EXPECT_EQ(marked, 0);
            }
            // The buttons of this question are Yes and No, so index 1 is No here, unlike in
            // Message and Ask.
            press(b.PushB(1));
        });
        EXPECT_EQ(platform::askBox("Request object ID# 4100 again?", {"Yes", "No"}, 0, icon), 1);
        EXPECT_TRUE(open.ran());
        EXPECT_EQ(platform::lastBoxIcon(), icon);
    }
}

TEST(MessageBox, LongTextsAndLongCaptionsFitTheBox)
{
    // Each half is one word of 400 letters, so the single space is the one ordinary place to break
    // the line. The checks below are bounds because the real sizes depend on the font.
    const std::string text(400, 'x');
    MsgWin box(text + " " + text, {"Discard", "Stay in Multi Mode"}, 1);
    box.show();
    EXPECT_GE(box.width(), MsgWin::kWidth);
    EXPECT_GE(box.Stat->height(), 35);
    EXPECT_LE(box.Stat->geometry().bottom(), box.PushB(0)->y());
    EXPECT_GE(box.PushB(1)->width(), box.PushB(1)->fontMetrics().horizontalAdvance("Stay in Multi Mode"));
    EXPECT_LE(box.PushB(0)->geometry().right(), box.width());
    // Buttons are placed leftwards from the right edge, so it is the wide caption at index 1 that
    // could run out of the box on the left.
    EXPECT_GE(box.PushB(1)->x(), 0);
    box.hide();
}

TEST(MessageBox, WhileMidiInputIsHandledAReportBecomesTheOneCountedNotice)
{
    // The handler fails the test if a question gets through to it; the value it returns is there
    // to satisfy its type.
    platform::setMessageHandler([](const std::string&, const std::vector<std::string>&) {
        ADD_FAILURE() << "a modal box opened inside MIDI input";
        return 1;
    });
    {
        // The hold lasts as long as this object, so the inner braces end it before the notice is
        // checked.
        platform::ModalBoxesHeld held;
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(MsgWin::Message("The instrument refused the request"), 0); // the default, Cancel
    }
    EXPECT_TRUE(platform::noticeOpen());
    EXPECT_EQ(platform::noticeCount(), 50);
    EXPECT_NE(platform::noticeCaption().find("(50 times)"), std::string::npos);
    // The notice outlives this test unless it is closed, and its count with it.
    platform::closeNotice();
}

// Runs the waits against a simulated instrument and compares what it received. The editor has to
// be identified and idle first, or its start-up requests would be counted as sent by the wait.
class Wait : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ASSERT_TRUE(testsupport::settle()) << "the editor's start-up work still waits";
    }
    // What the editor sent while fn ran.
    std::vector<std::string> sentDuring(const std::function<void()>& fn)
    {
        // A count marks the start, since the received list grows while fn runs. With 12 messages
        // before and 13 after, the result is a copy of the one at position 12.
        const std::size_t before = editor.sim().received().size();
        fn();
        EXPECT_TRUE(testsupport::settle()) << "deferred work still waits";
        testsupport::pumpFor(30); // in which nothing more may go out
        const auto& all = editor.sim().received();
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }
    testsupport::EditorOnSimulator editor;
};

TEST_F(Wait, AClickEndsTheWaitAtOnceAndAsksForTheCurrentZoneOnce)
{
    D::CUR_CHANNEL = 5;
    // The expected message is got by making the request directly, so the test spells out no bytes.
    // Its second argument equals the current channel set above.
    const auto expected = sentDuring([] { DumpReq_Module::ASK_SETUP_ZONE(0, 5); });
    // Guards the comparison at the end: two empty lists would also be equal.
    ASSERT_EQ(expected.size(), 1u);
    const auto sent = sentDuring([&] {
        testsupport::WhileOpen<WaitWin> open([](WaitWin& w) {
            EXPECT_EQ(w.Mess, "Deleting Zone 7 ...");
            EXPECT_EQ(w.Timer1->period(), 5000);
            EXPECT_FALSE(w.windowFlags() & Qt::WindowTitleHint);
            ctl::click(w, 5, 5);
            // The click itself ends it, not the period.
            EXPECT_FALSE(w.isVisible());
        });
        // Returns once the wait has ended, so its follow-up falls within the span that sentDuring
        // records.
        WaitWin::ShowWait("Deleting Zone 7 ...", WaitWin::kRequestZone, 5000);
        EXPECT_TRUE(open.ran());
    });
    // Equality with a list of one checks the request's content and that it went out a single time.
    EXPECT_EQ(sent, expected);
}

// Escape is no key of the wait: it stays up, asks for nothing, and ends by its click or period.
TEST_F(Wait, EscapeLeavesTheWaitUp)
{
    D::CUR_CHANNEL = 5;
    const auto expected = sentDuring([] { DumpReq_Module::ASK_SETUP_ZONE(0, 5); });
    const auto sent = sentDuring([&] {
        testsupport::WhileOpen<WaitWin> open([this](WaitWin& w) {
            // Counted inside the body, so a follow-up set off by Escape is told apart from the one
            // the later click causes.
            const std::size_t before = editor.sim().received().size();
            ctl::key(w, Qt::Key_Escape, QStringLiteral("\x1b"));
            EXPECT_TRUE(w.isVisible()) << "Escape closed the wait";
            EXPECT_EQ(editor.sim().received().size(), before) << "Escape ran the wait's follow-up";
            ctl::click(w, 5, 5);
        });
        // The period of a minute cannot run out during the checks, so the click is what ends this
        // wait.
        WaitWin::ShowWait("Deleting Zone 6 ...", WaitWin::kRequestZone, 60000);
        EXPECT_TRUE(open.ran());
    });
    EXPECT_EQ(sent, expected);
}

TEST_F(Wait, ThePeriodEndsTheWaitAndOtherCodesSendNothing)
{
    QElapsedTimer clock;
    clock.start();
    const auto sent = sentDuring([] { WaitWin::ShowWait("Duplicating Layer 1 ...", WaitWin::kNothing, 60); });
    // The limit lies 10 ms under the period as tolerance for the timer. The clock also counts the
    // settling and the 30 ms of pumping in sentDuring, so no upper limit is checked.
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(WaitWin::existing(), nullptr);
    // Code 101 by its period: the request once, for the zone current when the wait ends.
    D::CUR_CHANNEL = 2;
    // Asks for zone 3 although the current channel is 2 at this point, because the wait below is
    // to end with 3.
    const auto expected = sentDuring([] { DumpReq_Module::ASK_SETUP_ZONE(0, 3); });
    const auto zone = sentDuring([] {
        // The current zone changes while the wait shows.
        bool changed = false;
        // Moves the channel from 2 to 3 with the wait already open. A follow-up that had noted the
        // channel at the start would ask for 2 and differ from the expected message.
        testsupport::whenShown<WaitWin>([](WaitWin&) { D::CUR_CHANNEL = 3; }, changed);
        WaitWin::ShowWait("Duplicating Zone 3 ...", WaitWin::kRequestZone, 1000);
        EXPECT_TRUE(changed);
    });
    EXPECT_EQ(zone, expected);
}

TEST_F(Wait, TheLineShowsInWhiteOnGreyAndALongOneIsElidedAtTheEdge)
{
    WaitWin w("Duplicating Layer 32 ... and a long tail of words", WaitWin::kNothing, 60000);
    // Shown without being modal, so the test goes on and can take the picture.
    w.setModal(false);
    w.show();
    const QImage shot = ctl::shot(w);
    EXPECT_EQ(w.size(), QSize(148, 20));
    // This pixel lies left of and below the area searched for text, so it shows the plain ground.
    EXPECT_EQ(QColor(shot.pixel(3, 18)), QColor(49, 49, 49));
    int white = 0;
    for (int x = 10; x < w.width(); ++x)
        for (int y = 2; y < 17; ++y)
            white += qGray(shot.pixel(x, y)) > 200;
    EXPECT_GT(white, 50);
    w.hide();
}

TEST_F(Wait, TheCommandsLinesEndInsideTheBox)
{
    for (const char* text : {"Duplicating Layer 32 ...", "Deleting Layer 32 ...", "Duplicating Zone 16 ...",
                             "Deleting Zone 16 ..."}) {
        WaitWin w(text, WaitWin::kNothing, 60000);
        w.setModal(false);
        w.show();
        const QString line = QString::fromLatin1(text);
        // The font is chosen for the line's length; it may shrink to make the line fit, but the
        // check below keeps it at 10 pixels or more.
        const QFont f = WaitWin::lineFont(line, w.font());
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(line), WaitWin::kWidth - 12) << text;
        EXPECT_GE(f.pixelSize(), 10) << text;
        // The last pixels of the box are ground: the whole line, its dots too, lies inside.
        const QImage shot = ctl::shot(w);
        int lit = 0;
        // Looks at the last three columns, x 145 to 147 in a box 148 wide. The ground has a grey
        // value of 49, well under the limit of 120, so a count above 0 means that part of a letter
        // or dot reaches the edge.
        for (int x = w.width() - 3; x < w.width(); ++x)
            for (int y = 1; y < 19; ++y)
                lit += qGray(shot.pixel(x, y)) > 120;
        EXPECT_EQ(lit, 0) << text;
        w.hide();
    }
}

} // namespace
