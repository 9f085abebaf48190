// The MIDI setup window, headless: pages, port lists, connection status, chunk sizes, the port
// search and the timers, driven by real mouse and key events.
#include "platform/ColClass.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/Speech_Module.h"
#include "model/Global_Module.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/msCheckClass.h"
#include "midi/DumpReq_Module.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "editors/midi/MidiListClass.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "platform/Notice.h"
#include "platform/Timer.h"
#include "support/NullTransport.h"
#include "support/TestEnvironment.h"
#include "support/MenuSafety.h"
#include "controls/ControlEvents.h"
#include "midi/Key_Piano_Module.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using testsupport::PortListTransport;

namespace {

// Sends a left-button event straight to the widget. sendEvent returns after the handler has run,
// so a test can check the result on the next line. The position may lie outside the widget, which
// is how a release elsewhere is made. A release carries no held buttons, as Qt reports it.
void mouse(QWidget* w, QEvent::Type type, QPoint pos)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press and release at the same spot, since the window's buttons act on the release and not on the
// press alone.
void click(QWidget* w, QPoint pos)
{
    mouse(w, QEvent::MouseButtonPress, pos);
    mouse(w, QEvent::MouseButtonRelease, pos);
}

void click(QWidget* w) { click(w, w->rect().center()); }

// A click on row r of a port list, inside its viewport.
void clickRow(MidiListClass* list, int row)
{
    // The viewport receives the mouse events of a scrolling list, not the list itself. The click
    // lands 10 pixels into the row: with rows 22 pixels high, row 1 is hit at y = 32.
    QWidget* vp = list->viewport();
    click(vp, QPoint(40, row * list->DefaultRowHeight() + 10));
}

// A full key stroke without modifiers, delivered to the widget whether or not it has the focus.
void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Without a window system nothing activates the window, so the event that makes it reread its
// settings and ports is sent by hand.
void activate(QWidget* w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// Asks whether the widget would show if its window did. This lets the page tests run on a window
// that was never shown, where isVisible() is false for every control.
bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }

int count(const std::vector<std::string>& v, const std::string& m) { return int(std::count(v.begin(), v.end(), m)); }

// Each test starts from known globals and without a setup window. The window is a single shared
// instance and the MIDI transport is global, so both must be undone at the end: first the client,
// then the window, then the transport.
class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        Model_Module::Family_ID = 70;
        Model_Module::Model_ID = 2;
        Model_Module::Device_ID = 0;
        MIDI_Module::resetState();
        // The port search does nothing while this is true, so a value left by an earlier test
        // would stop it.
        Global_Module::offline = false;
        Declaration_Module::GONOT = false;
        // The input size differs from the 1024 that the buffer button sets, so a test can see the
        // button's effect on it.
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        closeWindow();
    }
    void TearDown() override
    {
        // The client is closed while the transport it was started on is still installed. Putting
        // the earlier one back below drops the test's transport, which is destroyed there.
        if (MIDI_OSX_Module::clientOpen)
            MIDI_OSX_Module::KillMIDI_OSX();
        closeWindow();
        // Put back what was there before, also when that was no transport at all: ports a test
        // installed must not show in the next one.
        if (installed)
            platform::setMidiTransport(std::move(previous));
    }
    static void closeWindow()
    {
        // Asked first because instance() would otherwise create a window just to delete it. After
        // the delete exists() is false, and the next instance() call builds a fresh window on page
        // 0.
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
    }
    // Installs a transport with the given port names and starts the MIDI client on it. The
    // transport is owned by the platform; the returned reference is good until another transport
    // replaces it, so a test that installs twice must not use the first reference again.
    PortListTransport& install(std::vector<std::string> in, std::vector<std::string> out)
    {
        auto t = std::make_unique<PortListTransport>(std::move(in), std::move(out));
        auto* raw = t.get();
        auto old = platform::setMidiTransport(std::move(t));
        // On the first call the replaced transport is kept for TearDown. On a later call the
        // replaced one is the test's own and must not overwrite it; it is destroyed when this
        // method returns, after the client has been started on the new one.
        if (!installed) {
            previous = std::move(old);
            installed = true;
        }
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        return *raw;
    }
    // Creates the window if there is none, but doesn't show or activate it; tests that need either
    // do it themselves.
    MIDI_IO& window()
    {
        MIDI_IO& w = MIDI_IO::instance();
        return w;
    }

    testsupport::TempFolders folders;
    std::unique_ptr<platform::MidiTransport> previous;
    // A flag of its own, because previous may be null even after a transport was installed.
    bool installed = false;
};

} // namespace

// ---- Form and pages -------------------------------------------------------------------------

TEST_F(SetupWindowTest, AFreshWindowIsHiddenAndShowsThePortPage)
{
    MIDI_IO& w = window();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "MIDI Setup");
    EXPECT_EQ(w.size(), QSize(619, 307));
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_TRUE(shown(w.cbi));
    EXPECT_TRUE(shown(w.Cbo));
    EXPECT_EQ(w.cbi->geometry(), QRect(20, 70, 270, 100));
    EXPECT_EQ(w.Cbo->geometry(), QRect(302, 70, 270, 100));
    EXPECT_EQ(w.cbi_LB->text(), "MIDI IN PORT");
    EXPECT_EQ(w.cbo_LB->pos(), QPoint(302, 44));
    EXPECT_FALSE(shown(w.cbk));
    EXPECT_FALSE(shown(w.ChunkIN));
    EXPECT_FALSE(shown(w.Gtt));
    // The status timer runs from creation, while the others wait until something arms them.
    EXPECT_EQ(w.TimerConn->mode(), platform::Timer::Mode::Multiple);
    for (platform::Timer* t : {w.WinMIDITimer, w.TimerNote, w.TimerNT, w.TimerNTO, w.SpeakTmr, w.SearchForIF})
        EXPECT_EQ(t->mode(), platform::Timer::Mode::Off);
    EXPECT_EQ(w.StatC->text().toStdString(), MIDI_IO::kMacNote);
}

TEST_F(SetupWindowTest, AnUnknownPageShowsNoPageControlsButTheCommonRows)
{
    MIDI_IO& w = window();
    // The pages are 0 to 2, so these are the values just past each end.
    for (int page : {3, -1}) {
        w.SetViews(page);
        for (QWidget* c : std::initializer_list<QWidget*>{w.cbi, w.Cbo, w.cbk, w.cbi_LB, w.cbo_LB, w.cbk_LB, w.ChKbd,
                                                          w.ChKbd_LB, w.ChunkIN, w.ChunkOUT, w.BUFF_Cap_in,
                                                          w.BUFF_Cap_out, w.MSButBuff})
            EXPECT_FALSE(shown(c));
        for (QWidget* c : std::initializer_list<QWidget*>{w.StatC, w.MSButton1, w.MSButton2, w.MSButton3, w.mSChanCap,
                                                          w.MChannel, w.Captions(6), w.SliderVol, w.LabVol, w.Welcl})
            EXPECT_TRUE(shown(c));
        EXPECT_FALSE(shown(w.Gtt));
    }
}

TEST_F(SetupWindowTest, PageButtonsSwitchPagesAndAReleaseOutsideChangesNothing)
{
    MIDI_IO& w = window();
    // Taken before any switching, as the reference for the keyboard list's place and for the
    // return to this page.
    QRect page0 = w.cbi->geometry();
    click(w.MSButton3);
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.ChunkIN->pos(), QPoint(160, 80));
    EXPECT_EQ(w.MSButBuff->pos(), QPoint(64, 170));
    click(w.MSButton2);
    EXPECT_EQ(w.currentPage(), 1);
    // The keyboard page puts its list where page 0 has the input list.
    EXPECT_EQ(w.cbk->geometry(), page0);
    EXPECT_EQ(w.ChKbd->pos(), QPoint(350, 90));
    // The release lies far to the right of the button, so the press is abandoned and page 1 stays.
    mouse(w.MSButton1, QEvent::MouseButtonPress, QPoint(5, 5));
    mouse(w.MSButton1, QEvent::MouseButtonRelease, QPoint(500, 5));
    EXPECT_EQ(w.currentPage(), 1);
    // Closes any notice left open, so the checks below see only what the next clicks say.
    platform::closeNotice();
    click(w.MSButton1);
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_EQ(w.cbi->geometry(), page0);
    EXPECT_TRUE(shown(w.cbi));
    // Switching pages says nothing; on the port page it is shown already, so the press lists the
    // ports again and says so in one line.
    EXPECT_FALSE(platform::noticeOpen());
    click(w.MSButton1);
    EXPECT_EQ(w.currentPage(), 0);
    ASSERT_TRUE(platform::noticeOpen());
    EXPECT_EQ(platform::noticeCount(), 1);
    EXPECT_NE(platform::noticeText().find("listed again"), std::string::npos);
    platform::closeNotice();
}

// The port page's button pressed on the port page lists the ports again and says in one line
// what it found: the counts and the chosen ports opened again, or that there are none.
TEST_F(SetupWindowTest, ListingThePortsAgainSaysWhatItFound)
{
    struct Case {
        std::vector<std::string> in, out;
        std::string said;
    };
    const Case cases[] = {
        {{"Keys", "Belmar In"}, {"Belmar Out"}, "The MIDI ports were listed again (2 in, 1 out) and the chosen ones opened again."},
        {{}, {}, "The MIDI ports were listed again: there are none, so none was opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The ports must be in place before the window is made, and the window is closed at the
        // end of the round so that the next case starts with a new one.
        install(c.in, c.out);
        MIDI_IO& w = window();
        w.show();
        ASSERT_EQ(w.currentPage(), 0);
        // Showing the window may leave a notice open; only the one made by the click is to be
        // counted.
        platform::closeNotice();
        click(w.MSButton1);
        ASSERT_TRUE(platform::noticeOpen());
        EXPECT_EQ(platform::noticeCount(), 1);
        EXPECT_EQ(platform::noticeText(), c.said);
        platform::closeNotice();
        closeWindow();
    }
}

TEST_F(SetupWindowTest, ClosingDestroysTheWindowAndTheNextOneStartsOnPageZero)
{
    // A pointer, since the window is destroyed during the test; once exists() is false it dangles
    // and must not be used.
    MIDI_IO* w = &window();
    w->show();
    click(w->MSButton3);
    key(w, Qt::Key_Return); // Done is the default button
    testsupport::pumpUntil([] { return !MIDI_IO::exists(); });
    EXPECT_FALSE(MIDI_IO::exists());
    EXPECT_EQ(window().currentPage(), 0);
}

TEST_F(SetupWindowTest, OnTheWindowsShapedPathClosingHidesUnlessTheApplicationQuits)
{
    // With this off, closing keeps the instance and its state: the window is hidden but still on
    // page 2. SetUp turns the flag on again for the next test.
    MacModule::MACX = false;
    MIDI_IO* w = &window();
    w->show();
    click(w->MSButton3);
    click(w->Welcl);
    QApplication::processEvents();
    ASSERT_TRUE(MIDI_IO::exists());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->currentPage(), 2);
}

// ---- Port lists ---------------------------------------------------------------------------------

TEST_F(SetupWindowTest, ActivationFillsTheListsAndSelectsTheChosenPortsWithoutOpeningThem)
{
    auto& t = install({"In A", "In B", "Keys"}, {"Out X", "Out Y"});
    // The choices are made before the activation, which selects row 1 of the inputs and row 0 of
    // the outputs. The -1 means no control keyboard, so its box stays off.
    MIDI_Module::MIDI_IN_NUMBER = 1;
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = -1;
    // Starting the client may already have opened a port, so the count is compared with this value
    // and not with zero.
    int opens = t.outputOpenCount;
    MIDI_IO& w = window();
    activate(&w);
    EXPECT_EQ(w.cbi->ListCount(), 3);
    EXPECT_EQ(w.cbk->ListCount(), 3);
    EXPECT_EQ(w.Cbo->ListCount(), 2);
    EXPECT_EQ(w.cbi->ListIndex(), 1);
    EXPECT_EQ(w.Cbo->ListIndex(), 0);
    EXPECT_EQ(w.cbi->PortName[2], "Keys");
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_FALSE(MIDI_Module::MC_Enabled);
    EXPECT_EQ(t.outputOpenCount, opens); // selections made in code open nothing
    EXPECT_EQ(w.StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(w.StatC->toolTip().isEmpty());
}

TEST_F(SetupWindowTest, ASavedNumberPastTheListIsResetAndShowsRowZeroWithoutOpeningIt)
{
    auto& t = install({"In A"}, {"Out X"});
    // Number 5 doesn't exist in a list of one port. It goes back to 0 and row 0 is selected, yet
    // no port is opened: the input's open index stays at -1.
    MIDI_Module::MIDI_IN_NUMBER = 5;
    MIDI_Module::MIDI_OUT_NUMBER = 9;
    MIDI_IO& w = window();
    const int opens = t.outputOpenCount;
    w.DisplayDevices();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(w.cbi->ListIndex(), 0);
    EXPECT_EQ(w.Cbo->ListIndex(), 0);
    EXPECT_EQ(t.outputOpenCount, opens);
    EXPECT_EQ(t.openInputIndex[0], -1);
}

TEST_F(SetupWindowTest, ClickingAPortOpensItAndPollsTheInstrument)
{
    auto& t = install({"In A", "In B"}, {"Out X", "Out Y"});
    MIDI_IO& w = window();
    w.show();
    activate(&w);
    // Drops what showing and activating sent, so the counts below belong to the clicks.
    t.sent.clear();
    clickRow(w.Cbo, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(t.openOutputIndex, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Out Y");
    EXPECT_EQ(count(t.sent, MIDI_Module::identityRequest()), 1);
    clickRow(w.cbi, 0);
    EXPECT_EQ(t.openInputIndex[0], 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "In A");
    // The list of sent messages isn't cleared between the two clicks, so the second poll brings
    // the count from 1 to 2.
    EXPECT_EQ(count(t.sent, MIDI_Module::identityRequest()), 2);
    // A click below the rows chooses nothing.
    clickRow(w.cbi, 3);
    EXPECT_EQ(w.cbi->ListIndex(), 0);
}

TEST_F(SetupWindowTest, TheControlKeyboardNeverSharesTheInstrumentsInput)
{
    // In openInputIndex entry 0 is the instrument's input and entry 1 the control keyboard's; -1
    // means closed.
    auto& t = install({"In A", "Keys"}, {"Out X"});
    MIDI_IO& w = window();
    w.show();
    activate(&w);
    clickRow(w.cbi, 1);
    click(w.MSButton2);
    click(w.ChKbd); // on, no row chosen: the keyboard port stays closed and its name empty
    EXPECT_TRUE(MIDI_Module::MC_Enabled);
    EXPECT_EQ(t.openInputIndex[1], -1);
    MIDI_Module::MIDI_KBD_STRING = "old";
    // The box is on here, so this click turns it off and the next one on again. Turning it on with
    // no row chosen must clear the old name.
    click(w.ChKbd);
    click(w.ChKbd);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "");
    clickRow(w.cbk, 1); // the instrument's row: nothing
    EXPECT_EQ(t.openInputIndex[1], -1);
    clickRow(w.cbk, 0);
    EXPECT_EQ(t.openInputIndex[1], 0);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "In A");
    // Choosing the keyboard's row as instrument input turns the keyboard box off.
    click(w.MSButton1);
    platform::closeNotice();
    // Row 0 is the port the keyboard has open. The instrument wins: it gets the port and the
    // keyboard's box goes off.
    clickRow(w.cbi, 0);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(t.openInputIndex[0], 0);
}

TEST_F(SetupWindowTest, RowsAreDrawnWithTheirNumberNameAndLook)
{
    install({}, {"Out X", "Out Y", "Out Z"});
    MIDI_IO& w = window();
    w.DisplayDevices();
    w.Cbo->setListIndex(0);
    // The pixels are read at x = 200, where the short names don't reach. With rows 22 high, y = 3
    // is in row 0, y = 21 is its last line, y = 25 is in row 1, and y = 71 lies below the three
    // rows, which end at 66.
    QImage img = w.Cbo->viewport()->grab().toImage();
    auto px = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    EXPECT_EQ(px(200, 3), QColor(0x00, 0x78, 0xD7));         // selected row: blue
    EXPECT_EQ(px(200, 21), QColor(0x8F, 0x8F, 0x8F));        // every row's bottom line
    EXPECT_NE(px(200, 25), QColor(0x00, 0x78, 0xD7));        // unselected row: picture face
    EXPECT_EQ(px(200, 3 * 22 + 5), QColor(Qt::black));      // below the rows: black
    EXPECT_EQ(w.Cbo->PortName[2], "Out Z");
    // A refill leaves no row selected.
    w.Cbo->Set_Ports_Out();
    EXPECT_EQ(w.Cbo->ListIndex(), -1);
}

// An unselected row takes a band of the display picture as high as the row, not the picture
// stretched: a row taller than the picture keeps the picture's own scale.
TEST_F(SetupWindowTest, AnUnselectedRowTakesThePictureAtItsOwnScale)
{
    MidiListClass list;
    const QImage& pic = MidiListClass::MoLCD_sm();
    // Eight pixels taller than the picture, so a strip remains that the picture can't cover
    // without stretching.
    const int h = pic.height() + 8;
    QImage img(300, h, QImage::Format_RGB32);
    // A colour that the row doesn't use: where it is still there after drawing, nothing was
    // painted.
    img.fill(QColor(0xFF, 0x00, 0xFF));
    {
        // The painter lives in its own block so that it has finished before the image is read.
        QPainter p(&img);
        list.ROW_DRAW(false, 0, p, 240, h);
    }
    // Three pixels below the picture's end the fill is untouched, while the row's bottom line is
    // still drawn at the full height.
    EXPECT_EQ(QColor(img.pixel(200, pic.height() + 3)), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(QColor(img.pixel(200, h - 1)), QColor(0x8F, 0x8F, 0x8F));
}

TEST_F(SetupWindowTest, WithoutAMidiSystemTheListsStayEmptyAndTheWindowWorks)
{
    // install() only makes transports with port lists, so the swap is done by hand. Setting the
    // flag makes TearDown put the earlier transport back.
    previous = platform::setMidiTransport(std::make_unique<testsupport::NullTransport>());
    installed = true;
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_IO& w = window();
    w.show();
    activate(&w);
    EXPECT_EQ(w.cbi->ListCount(), 0);
    EXPECT_EQ(w.Cbo->ListCount(), 0);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(w.StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(w.StatC->toolTip().contains("Couldn't create a MIDI Client..."));
    EXPECT_TRUE(w.StatC->toolTip().contains("no MIDI system (test)"));
    QImage img = w.cbi->viewport()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(Qt::black));
    // The status tick and the buffer button have to work without any MIDI system too.
    w.TimerConn->fire();
    click(w.MSButton3);
    click(w.MSButBuff);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1024);
}

// ---- Connection status ------------------------------------------------------------------------

TEST_F(SetupWindowTest, TheStatusLineBlinksOffLineAndStaysSteadyOnLine)
{
    install({}, {}); // no ports come or go: the ticks only blink, whatever an earlier test left
    MIDI_IO& w = window();
    w.TimerConn->fire(); // first tick after creation: the note becomes steady
    EXPECT_EQ(w.TimerConn->mode(), platform::Timer::Mode::Off);
    EXPECT_TRUE(w.StatC->styleSheet().contains("#ffffff"));
    // Polling goes back to the off-line look and starts the blinking, as no answer has come yet.
    MIDI_Module::POLL();
    EXPECT_EQ(w.StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(w.StatC->font().bold());
    EXPECT_TRUE(w.StatC->styleSheet().contains("#ff5959"));
    EXPECT_EQ(w.TimerConn->mode(), platform::Timer::Mode::Multiple);
    EXPECT_EQ(w.TimerConn->period(), 500);
    // Which half of the blink is showing doesn't matter; one tick just has to change it.
    bool before = w.StatC->isVisibleTo(&w);
    w.TimerConn->fire();
    EXPECT_NE(w.StatC->isVisibleTo(&w), before);
    w.SetOnLine(" Talmero Vorlan OS Software version: 1.25");
    // The blink may have hidden the line, so going on line must also show it again and not just
    // stop the timer.
    EXPECT_TRUE(w.StatC->isVisibleTo(&w));
    EXPECT_FALSE(w.StatC->font().bold());
    EXPECT_TRUE(w.StatC->styleSheet().contains("#ffffff"));
    EXPECT_EQ(w.TimerConn->mode(), platform::Timer::Mode::Off);
    MIDI_Module::POLL();
    EXPECT_TRUE(w.StatC->font().bold());
    EXPECT_EQ(w.TimerConn->mode(), platform::Timer::Mode::Multiple);
}

TEST_F(SetupWindowTest, APortPluggedInWhileOffLineRefillsTheListsAndPolls)
{
    auto& t = install({"In A"}, {"Out X"});
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    // An output has to be open for the poll below to reach the transport.
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_IO& w = window();
    w.DisplayDevices();
    t.sent.clear();
    // This tick shows that polling needs a change in the ports and doesn't happen on every tick.
    w.TimerConn->fire(); // no change: no poll
    EXPECT_TRUE(t.sent.empty());
    t.inputs_.push_back("In New");
    // Asking doesn't use up the change: the tick that follows still sees it, refills the lists and
    // polls once.
    EXPECT_TRUE(w.DeviceList_Changed());
    w.TimerConn->fire();
    EXPECT_EQ(w.cbi->ListCount(), 2);
    EXPECT_EQ(count(t.sent, MIDI_Module::identityRequest()), 1);
}

// ---- Port search --------------------------------------------------------------------------------

TEST_F(SetupWindowTest, TheSearchOpensTheInstrumentsPortsByName)
{
    // Names match without regard to case, with or without the part after a colon, but "Talmero
    // Belmar 2" and "Talmero Belmarx" don't. That leaves inputs 2 and 3 and outputs 1 and 2. Input
    // 3, the last, stays open, while of the outputs the first is taken and opened once.
    auto& t = install({"Other", "Talmero Belmar 2", "TALMERO BELMAR:Talmero Belmar MIDI 1 24:0", "talmero belmar"},
                      {"Talmero Belmarx", "Talmero Belmar", "Talmero Belmar"});
    MIDI_IO& w = window();
    // Armed as a single shot and fired by hand, so the test needn't wait for it.
    w.SearchForIF->setMode(platform::Timer::Mode::Single);
    w.SearchForIF->fire();
    EXPECT_EQ(t.openInputIndex[0], 3); // of two matching inputs the last stays open
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(t.openOutputIndex, 1);
    EXPECT_EQ(t.outputOpenCount, 1);
    // The order counts: the identity request goes first, then the dump request.
    ASSERT_EQ(t.sent.size(), 2u);
    EXPECT_EQ(t.sent[0], MIDI_Module::identityRequest());
    EXPECT_EQ(t.sent[1], DumpReq_Module::requestMessage(0, 4, 0, 0, 0));
}

TEST_F(SetupWindowTest, TheSearchDoesNothingOnceTheInstrumentAnswered)
{
    auto& t = install({"Talmero Belmar"}, {"Talmero Belmar"});
    // Both port names match, so it is this flag alone that keeps the search from opening them.
    Global_Module::offline = true;
    window().Action_Vor();
    EXPECT_EQ(t.openOutputIndex, -1);
    EXPECT_TRUE(t.sent.empty());
}

// ---- Channel, velocity, chunk sizes ---------------------------------------------------------------

TEST_F(SetupWindowTest, TheChannelSelectorSetsTheGlobalNoteChannel)
{
    MIDI_IO& w = window();
    w.show();
    // Changed after show(), so the caption can be right only if the activation reads it again.
    // Channels are stored from 0 and shown from 1: 2 is "Channel 3".
    Key_Piano_Module::MIDI_CH = 2;
    activate(&w);
    EXPECT_EQ(w.MChannel->Cap, "Channel 3");
    // The menu is waited for: the choice is made while it is open.
    int items = 0;
    // Queued before the click, because the click doesn't return until the menu has closed; the
    // lambda runs inside the menu's own event loop. An ASSERT here leaves only the lambda, so the
    // item count is checked again after the click.
    QTimer::singleShot(0, [&] {
        QMenu* menu = w.MChannel->openMenu();
        ASSERT_NE(menu, nullptr);
        items = int(menu->actions().size());
        testsupport::closeIfLeftOpen(*menu);
        // The entry at index 4 stores channel 4, shown as "Channel 5".
        const QRect r = menu->actionGeometry(menu->actions()[4]);
        ctl::click(*menu, r.center().x(), r.center().y());
    });
    click(w.MChannel);
    EXPECT_EQ(items, 16);
    EXPECT_EQ(w.MChannel->openMenu(), nullptr) << "the menu closed before the click returned";
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);
    EXPECT_EQ(w.MChannel->Cap, "Channel 5");
}

TEST_F(SetupWindowTest, TheVelocitySliderSetsTheNoteVelocity)
{
    MIDI_IO& w = window();
    w.show();
    Declaration_Module::MIDIVolume = 100;
    activate(&w);
    EXPECT_EQ(w.SliderVol->value(), 100);
    EXPECT_EQ(w.LabVol->text(), "100");
    // One step to the right is one velocity step, 100 to 101; End goes to the top of the range,
    // 127.
    key(w.SliderVol, Qt::Key_Right);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 101);
    EXPECT_EQ(w.LabVol->text(), "101");
    key(w.SliderVol, Qt::Key_End);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 127);
}

TEST_F(SetupWindowTest, ChunkSizesComeFromTheRowsOnly)
{
    MIDI_IO& w = window();
    ASSERT_EQ(w.ChunkIN->count(), 5);
    EXPECT_EQ(w.ChunkIN->itemText(0), "128");
    // 300 is not among the rows, so no row is selected and the stored size stays as it is; 512 is
    // one and is selected.
    ObjectModule::Chunk_Size_IN = 300;
    ObjectModule::Chunk_Size_OUT = 512;
    activate(&w);
    EXPECT_EQ(w.ChunkIN->currentIndex(), -1);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 300);
    EXPECT_EQ(w.ChunkOUT->currentText(), "512");
    w.ChunkIN->setEditText("777"); // typed text stores nothing
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 300);
    // The selection moves from none to row 0, and this change stores 128.
    w.ChunkIN->setCurrentIndex(0);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 128);
    click(w.MSButton3);
    click(w.MSButBuff);
    EXPECT_EQ(w.ChunkIN->currentText(), "1024");
    EXPECT_EQ(w.ChunkOUT->currentText(), "1024");
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1024);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
}

// ---- Timers -------------------------------------------------------------------------------------

TEST_F(SetupWindowTest, ArmingTheSpeechTimerMakesNoWindowAndSpeaksTheLastText)
{
    std::vector<std::string> spoken;
    // The sink holds a reference to the local list, so it must be taken out again before the test
    // ends.
    Speech_Module::setSpeechSink([&](const std::string& s) { spoken.push_back(s); });
    Speech_Module::SpeechON = true;
    Speech_Module::Texttospeech.clear();
    ASSERT_FALSE(MIDI_IO::exists());
    Speech_Module::Talk("first");
    // Both calls come before the event loop runs, so the second text replaces the first and only
    // it is spoken.
    Speech_Module::Talk("second");
    EXPECT_FALSE(MIDI_IO::exists());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !spoken.empty(); }, 30000));
    EXPECT_EQ(spoken, std::vector<std::string>{"second"});
    Speech_Module::setSpeechSink(nullptr);
    Speech_Module::SpeechON = false;
}

TEST_F(SetupWindowTest, TheNoteTimerShowsEveryQueuedNoteInOneTickAndTheClearTimerFollows)
{
    MIDI_IO& w = window();
    std::vector<std::pair<int64_t, int64_t>> marks;
    int resets = 0;
    MIDI_IO::setNoteIndicator(2, {[&](int64_t ch, int64_t note) { marks.push_back({ch, note}); }, [&] { ++resets; }});
    // Adding 100 to the channel tells the two strips apart: channel 3 would show up as 103 here,
    // so the expected 3 proves that the mark came through indicator 2.
    MIDI_IO::setNoteIndicator(1, {[&](int64_t ch, int64_t note) { marks.push_back({100 + ch, note}); }, [&] { ++resets; }});
    Mtn_MIDI_Module::Accept_Note = 2;
    Mtn_MIDI_Module::Accept_NT(3, 60, 100);
    Mtn_MIDI_Module::Accept_NT(4, 62, 90);
    Mtn_MIDI_Module::Accept_NT(5, 64, 80);
    // Three notes arm one single shot, whose tick has to empty the whole queue in the order of
    // arrival.
    EXPECT_EQ(w.TimerNTO->mode(), platform::Timer::Mode::Single);
    w.TimerNTO->fire();
    std::vector<std::pair<int64_t, int64_t>> expected = {{3, 60}, {4, 62}, {5, 64}};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(Mtn_MIDI_Module::PRMC.Count, 0);
    EXPECT_EQ(w.TimerNT->mode(), platform::Timer::Mode::Single);
    w.TimerNT->fire();
    EXPECT_EQ(resets, 2); // both strips, the setup window's and the program-common window's

    // The program-common window marks notes of the current channel only.
    marks.clear();
    // Set to off by hand, so the last check shows that a tick which marks nothing doesn't arm the
    // clear timer.
    w.TimerNT->setMode(platform::Timer::Mode::Off);
    Mtn_MIDI_Module::Accept_Note = 1;
    Declaration_Module::CUR_CHANNEL = 0;
    // Put straight into the queue, past Accept_NT. Its channel 7 isn't the current channel 0, so
    // it is taken out without a mark.
    Mtn_MIDI_Module::PRMC.Add(7, 60, 1);
    w.TimerNTO->fire();
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(w.TimerNT->mode(), platform::Timer::Mode::Off);
    // The indicators refer to local variables and must be gone before the test returns.
    MIDI_IO::setNoteIndicator(1, {});
    MIDI_IO::setNoteIndicator(2, {});
    Mtn_MIDI_Module::Accept_Note = 0;
}

TEST_F(SetupWindowTest, TheKeyboardReleaseTimerStopsWhenNoKeyIsHeld)
{
    MIDI_IO& w = window();
    int held = 2;
    // The callback tells whether a key is still held. From 2 the first tick leaves 1 and the timer
    // goes on; the second leaves 0 and stops it.
    MIDI_IO::setKeyboardRelease([&] { return --held > 0; });
    w.TimerNote->setMode(platform::Timer::Mode::Multiple);
    w.TimerNote->fire();
    EXPECT_EQ(w.TimerNote->mode(), platform::Timer::Mode::Multiple);
    w.TimerNote->fire();
    EXPECT_EQ(w.TimerNote->mode(), platform::Timer::Mode::Off);
    MIDI_IO::setKeyboardRelease(nullptr);
}

TEST_F(SetupWindowTest, EveryCaptionOfTheFirstPageFitsItsPlace)
{
    MIDI_IO& w = window();
    w.SetViews(0);
    // Counts the captions really measured, so the test can't pass because the loop skipped them
    // all.
    int checked = 0;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->isHidden() || l->text().isEmpty() || l == w.SystemLB || l == w.StatC)
            continue; // the status lines are messages of any length
        // Measured in the label's own font, since size and weight change the width.
        const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
        EXPECT_LE(needed, l->width()) << l->text().toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 4);
}
