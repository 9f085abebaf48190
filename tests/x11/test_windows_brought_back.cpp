// Every window a main-window button or a menu item opens, brought back by the same button or item
// when the musician left it minimised or behind another window: on the X platform under a window
// manager with no task bar (this program runs on a display of its own, see
// scripts/with-x-display.sh), with the window system's own word on the state and the stacking.
// The main window's buttons are pressed with the real pointer; a menu item is chosen as its
// shortcut or a click on it chooses it (its action triggered).
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/PrefWin.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/VPiano.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/SetupWin.h"
#include "editors/shell/Openers.h"
#include "librarian/Prg_LIB.h"
#include "app/CommandModule.h"
#include "midi/InstrumentPresence.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "x11/XWindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

using xtest::xid;
namespace D = Declaration_Module;

namespace {

// Generous: the window manager and the server share a loaded machine with other test programs.
constexpr int kWaitMs = 20000;

enum class Mode { Program, Multi };

struct Row {
    const char* name;
    Mode mode;
    // A main-window button (by its caption), or else a menu item (by its name).
    const char* button;
    const char* menuItem;
    // The window it opens, while one exists.
    std::function<QWidget*()> window;
    // Set up before the first press (the channel's program an organ program).
    std::function<void()> prepare = {};
    // The menu item is the librarian's own (its window's menu bar), not the main window's.
    bool librarianMenu = false;
};

// An organ program stored under 4300 and chosen on channel 1.
void organProgramOnChannelOne()
{
    platform::ByteBuffer image = editbuftest::programFrom(
        D::MtnOBJ->Program[1], "Tonewheel B",
        [](platform::ByteBuffer& common) {
            common.setByte(35, 1);
            common.setByte(132, 120);
        },
        [](platform::ByteBuffer&) {});
    D::MtnOBJ->Program[4300].CopyFrom(image);
    ASSERT_TRUE(CommandModule::Select_Program(0, 4300));
    ASSERT_TRUE(D::Zuv_MODE[0]);
}

template <class W>
std::function<QWidget*()> windowOf()
{
    return [] { return static_cast<QWidget*>(W::existing()); };
}

// Not rows: Help > About opens a title window that closes at the next click, so it is never left
// behind another or minimised; the main window's FILE and MIDI open pop-up menus and CHANNEL a bar
// over the main window itself; WRITE and PARAMS open modal windows, which hold the keyboard until
// answered or closed, so the main window cannot be pressed meanwhile; the EFFECT button is not
// shown.
const Row kRows[] = {
    {"MixerButton", Mode::Program, "MIXER", nullptr, windowOf<MixerP>()},
    {"MixerButtonInMultiMode", Mode::Multi, "MIXER", nullptr, windowOf<MixerP>()},
    {"EditButtonProgramCommon", Mode::Program, "EDIT", nullptr, windowOf<PrgCOMM>()},
    {"EditButtonOrgan", Mode::Program, "EDIT", nullptr, windowOf<ZuvWin>(), organProgramOnChannelOne},
    {"EditButtonInMultiMode", Mode::Multi, "EDIT", nullptr, windowOf<SetupWin>()},
    {"GlobalButton", Mode::Program, "GLOBAL", nullptr, windowOf<MasterVorlan>()},
    {"ControlsButton", Mode::Program, "CONTROLS", nullptr, windowOf<CC_Controls>()},
    {"LibrarianButton", Mode::Program, "LIBRARIAN", nullptr, windowOf<Prg_LIB>()},
    {"MixerMenuItem", Mode::Program, nullptr, "SETUPEDITMixer", windowOf<MixerP>()},
    {"ProgramCommonMenuItem", Mode::Program, nullptr, "PROGRAMEDITCommon", windowOf<PrgCOMM>()},
    {"LayerMenuItem", Mode::Program, nullptr, "PROGRAMEDITLayer", windowOf<LAYR>()},
    {"ZonesMenuItem", Mode::Multi, nullptr, "SETUPEDITZones", windowOf<SetupWin>()},
    {"MasterMenuItem", Mode::Program, nullptr, "ModeMASTER", windowOf<MasterVorlan>()},
    {"MidiSetupMenuItem", Mode::Program, nullptr, "MIDIMidiSetup", windowOf<MIDI_IO>()},
    {"LibrarianMidiSetupMenuItem", Mode::Program, nullptr, "MIDIMidiSetup", windowOf<MIDI_IO>(),
     [] { ASSERT_TRUE(TMAIN_Module::open("librarian")); }, true},
    {"ControlsMenuItem", Mode::Program, nullptr, "OptionsCC_Sliders", windowOf<CC_Controls>()},
    {"VirtualPianoMenuItem", Mode::Program, nullptr, "OptionsVPiano", windowOf<VPiano>()},
    {"PreferencesMenuItem", Mode::Program, nullptr, "FilePreferences", windowOf<PrefWin>()},
    {"VersionMenuItem", Mode::Program, nullptr, "HelpVersion", windowOf<PrefWin>()},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class WindowsBroughtBack : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        editor.sim().setSilent(true);
        editor.start();
        main = &TMAIN::instance();
        main->showMe();
        ASSERT_TRUE(managed(main));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                           InstrumentPresence::kAnswerMs + kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        if (GetParam().mode == Mode::Multi) {
            pressButton(GetParam().mode == Mode::Multi ? "MULTI" : "PROGRAM");
            ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }, kWaitMs));
            platform::closeNotice();
        }
    }
    void TearDown() override
    {
        platform::closeNotice();
        testsupport::EditorOnSimulator::closeWindows();
    }

    bool managed(QWidget* w)
    {
        return x.waitManaged(*w, kWaitMs);
    }
    bool windowManagerDone()
    {
        return x.caughtUp(kWaitMs);
    }
    bool hasState(QWidget* w, const char* state)
    {
        const auto v = x.property(xid(w), x.atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        return std::find(v.begin(), v.end(), x.atom(state)) != v.end();
    }
    bool minimisedOnX(QWidget* w) { return hasState(w, "_NET_WM_STATE_HIDDEN"); }
    bool maximisedOnX(QWidget* w)
    {
        return hasState(w, "_NET_WM_STATE_MAXIMIZED_VERT") && hasState(w, "_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    Button_Class* button(const char* caption)
    {
        for (QWidget* w : main->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<Button_Class*>(w); b && b->Caption == caption && b->isVisible())
                return b;
        return nullptr;
    }
    // A real click in the middle of a main-window button.
    void pressButton(const char* caption)
    {
        Button_Class* b = button(caption);
        ASSERT_NE(b, nullptr) << "no button " << caption;
        ASSERT_TRUE(windowManagerDone());
        xtest::ReleaseSeen release(x, xid(main));
        x.click(x.onScreen(xid(main), b->mapTo(main, b->rect().center())));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return release.seen(); }, kWaitMs)) << "the click did not arrive";
        ASSERT_TRUE(windowManagerDone());
    }
    // The row's button pressed, or its menu item chosen.
    void press()
    {
        const Row& r = GetParam();
        if (r.button) {
            pressButton(r.button);
            return;
        }
        ASSERT_TRUE(!r.librarianMenu || Prg_LIB::existing()) << "the librarian is not open";
        QAction* item = r.librarianMenu ? Prg_LIB::existing()->menuItem(r.menuItem)
                                        : MenuBars::item(App::instance().menuBar(), r.menuItem);
        ASSERT_NE(item, nullptr) << "no menu item " << r.menuItem;
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        ASSERT_TRUE(windowManagerDone());
    }
    // The main window in front of w, holding the keyboard, as a click on it leaves it.
    void mainWindowInFront(QWidget* w)
    {
        x.activateAsPager(xid(main));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return windowManagerDone() && x.above(xid(main), xid(w)); }, kWaitMs))
            << "the main window did not come in front";
        ASSERT_TRUE(x.waitActive(*main, kWaitMs));
    }
    // w stands shown normal (or maximised, when it was), above the main window, with the keyboard.
    void expectBroughtBack(QWidget* w, bool maximised)
    {
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !minimisedOnX(w) && !w->isMinimized(); }, kWaitMs))
            << "still minimised";
        EXPECT_TRUE(testsupport::pumpUntil([&] { return windowManagerDone() && x.above(xid(w), xid(main)); }, kWaitMs))
            << "not in front of the main window";
        EXPECT_EQ(maximisedOnX(w), maximised);
        EXPECT_EQ(w->isMaximized(), maximised);
        EXPECT_TRUE(x.waitActive(*w, kWaitMs)) << "it does not have the keyboard";
    }
    // The window the row's press opens.
    QWidget* opened()
    {
        const Row& r = GetParam();
        if (r.prepare)
            r.prepare();
        press();
        platform::closeNotice();
        QWidget* w = nullptr;
        testsupport::pumpUntil([&] { return (w = r.window()) && managed(w); }, kWaitMs);
        // Its opening ends when it holds the keyboard: the opener asks for that, and until the
        // window is mapped the xcb platform holds the request back and sends it then. Sent after
        // the musician's going to the main window (a slow start of a big window), it would take
        // the main window's place in front again.
        if (w && !(x.waitActive(*w, kWaitMs) && windowManagerDone()))
            ADD_FAILURE() << "the window opened without the keyboard";
        return w;
    }
    void minimise(QWidget* w)
    {
        w->showMinimized();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return minimisedOnX(w) && w->isMinimized(); }, kWaitMs))
            << "the window manager did not minimise it";
        ASSERT_TRUE(windowManagerDone());
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
};

} // namespace

TEST_P(WindowsBroughtBack, MinimisedOrBehindTheMainWindowItsButtonBringsItBackInFront)
{
    QWidget* w = opened();
    ASSERT_NE(w, nullptr) << "nothing opened";
    // Behind the main window: the press puts it in front again.
    mainWindowInFront(w);
    press();
    expectBroughtBack(w, false);
    ASSERT_EQ(GetParam().window(), w);

    // Minimised: the press shows it again, normal and in front.
    minimise(w);
    mainWindowInFront(w);
    press();
    expectBroughtBack(w, false);
    ASSERT_EQ(GetParam().window(), w);
}

// A maximised window minimised comes back maximised: two of the rows, one opener of each kind
// (the mixer's own, the program editor's).
class MaximisedBroughtBack : public WindowsBroughtBack {};

TEST_P(MaximisedBroughtBack, AMaximisedWindowMinimisedComesBackMaximised)
{
    QWidget* w = opened();
    ASSERT_NE(w, nullptr) << "nothing opened";
    w->showMaximized();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return maximisedOnX(w) && w->isMaximized(); }, kWaitMs))
        << "the window manager did not maximise it";
    minimise(w);
    mainWindowInFront(w);
    press();
    expectBroughtBack(w, true);
}

// Minimised while another window the main window opened holds the keyboard (the librarian, opened
// after it): the press brings it back in front of that window too, with the keyboard.
class BroughtBackOverTheLibrarian : public WindowsBroughtBack {};

TEST_P(BroughtBackOverTheLibrarian, AWindowMinimisedWhileTheLibrarianHasTheKeyboardComesBackWithIt)
{
    QWidget* w = opened();
    ASSERT_NE(w, nullptr) << "nothing opened";
    // In multi mode the main window shows no LIBRARIAN: the program chooser's librarian link opens it.
    if (button("LIBRARIAN"))
        pressButton("LIBRARIAN");
    else
        TMAIN_Module::open("librarian");
    Prg_LIB* librarian = nullptr;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return (librarian = Prg_LIB::existing()) && managed(librarian); }, kWaitMs));
    ASSERT_TRUE(x.waitActive(*librarian, kWaitMs)) << "the librarian opened without the keyboard";
    ASSERT_TRUE(windowManagerDone());
    minimise(w);
    press();
    expectBroughtBack(w, false);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return windowManagerDone() && x.above(xid(w), xid(librarian)); }, kWaitMs))
        << "not in front of the librarian";
}

const auto kRowName = [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowsBroughtBack, ::testing::ValuesIn(kRows), kRowName);
INSTANTIATE_TEST_SUITE_P(TwoWindows, MaximisedBroughtBack, ::testing::Values(kRows[0], kRows[2]), kRowName);
INSTANTIATE_TEST_SUITE_P(WithTheLibrarianOpen, BroughtBackOverTheLibrarian,
                         ::testing::Values(kRows[0], kRows[2], kRows[9], kRows[10], kRows[11]), kRowName);
