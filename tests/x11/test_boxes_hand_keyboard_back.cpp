// A box raised from a window that stands over another editor belongs to that window, and when the
// box is answered the keyboard goes back to it: the next key typed reaches the window that raised
// the box, not the editor behind it. On the X platform under a window manager, which decides
// where the keyboard goes when a window closes (this program runs on a display of its own, see
// scripts/with-x-display.sh); off line, so each window's receive is refused in one box.
#include "app/TMAIN.h"
#include "controls/Button_Class.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/WinCopyFXBox.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayMix.h"
#include "editors/select/FXSelectPstID.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "tables/FX_Module.h"
#include "x11/XWindowSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using xtest::xid;

namespace {

constexpr int kWaitMs = 20000;
constexpr uint32_t kEscape = 0xff1b, kReturn = 0xff0d;

// Steps run one after another from a timer, each until it says it is done: the windows walked
// here each wait in an event loop of their own, so the test cannot wait in line with them.
class Steps {
public:
    using Step = std::function<bool()>;
    // giveUp ends what is open when a step has waited too long (the windows' loops end with it).
    Steps(std::vector<Step> steps, std::function<void()> giveUp) : steps_(std::move(steps)), giveUp_(std::move(giveUp))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
        timer_.start(10);
        since_.start();
    }
    bool finished() const { return next_ >= steps_.size(); }
    std::size_t reached() const { return next_; }
    void stop() { timer_.stop(); }

private:
    void turn()
    {
        if (busy_ || finished())
            return;
        busy_ = true;
        if (steps_[next_]()) {
            ++next_;
            since_.restart();
        } else if (since_.elapsed() > kWaitMs) {
            timer_.stop();
            giveUp_();
        }
        busy_ = false;
        if (finished())
            timer_.stop();
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::function<void()> giveUp_;
    bool busy_ = false;
    QTimer timer_;
    QElapsedTimer since_;
};

class BoxesHandKeyboardBack : public ::testing::Test {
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
        ASSERT_TRUE(testsupport::pumpUntil([&] { return main->isVisible() && x.managed(xid(main)); }, kWaitMs));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                           InstrumentPresence::kAnswerMs + kWaitMs));
        ASSERT_TRUE(testsupport::settle());
        platform::closeNotice();
        // The editor's own box, as the running editor shows it.
        platform::setMessageHandler({});
        MsgWin::install();
    }
    void TearDown() override
    {
        platform::closeNotice();
        testsupport::EditorOnSimulator::closeWindows();
    }

    // Shown, managed by the window manager and holding the keyboard, on both sides.
    bool upWithKeyboard(QWidget* w)
    {
        return w && w->isVisible() && x.managed(xid(w)) && w->isActiveWindow() && x.inputFocus() == xid(w);
    }
    // A real click in the middle of a widget.
    void clickOn(QWidget& widget)
    {
        QWidget* top = widget.window();
        x.click(x.onScreen(xid(top), widget.mapTo(top, widget.rect().center())));
    }
    // Asks the window manager and answers true once it has answered, so what it was told before
    // has been handled (a step that waits: call it until it is true).
    std::function<bool()> windowManagerCaughtUp()
    {
        auto asked = std::make_shared<bool>(false);
        return [this, asked] {
            if (!*asked) {
                x.askWindowManager();
                *asked = true;
                return false;
            }
            return x.windowManagerAnswered() && testsupport::settle();
        };
    }
    static MsgWin* boxSaying(const std::string& part)
    {
        MsgWin* box = MsgWin::existing();
        return box && box->isVisible() && platform::lastMessage().find(part) != std::string::npos ? box : nullptr;
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
};

} // namespace

// The Effect Chain, its Modulation button: FX Mods over it. FX Mods' Receive, off line: one box,
// standing for FX Mods; answered with Return, the keyboard is FX Mods' again, so Escape closes FX
// Mods, and the Effect Chain behind it (holding an edit) asks nothing.
TEST_F(BoxesHandKeyboardBack, FXModsBoxGivesTheKeyboardBackToFXMods)
{
    QPointer<FXWin> chain;
    QPointer<FXMODWin> mods;
    xcb_window_t modsWindow = 0, boxOwner = 0, focusAfterBox = 0;
    std::vector<std::string> asked;
    const auto caughtUp = windowManagerCaughtUp();
    const auto caughtUpAgain = windowManagerCaughtUp();
    Steps steps({
        [&] {
            chain = FXWin::existing();
            if (!upWithKeyboard(chain))
                return false;
            FX_Module::FXCHANGED = true; // the chain holds an edit: closing it asks first
            clickOn(*chain->ButC[6]);   // Modulation
            return true;
        },
        [&] {
            mods = FXMODWin::existing();
            if (!upWithKeyboard(mods))
                return false;
            modsWindow = xid(mods);
            clickOn(*mods->ButREQ); // Receive
            return true;
        },
        [&] {
            QWidget* box = platform::noticeWindow();
            if (!box || platform::noticeText().find("needs the instrument") == std::string::npos || !upWithKeyboard(box))
                return false;
            boxOwner = x.transientFor(xid(box));
            return x.type(kReturn); // its OK
        },
        [&] { return !platform::noticeOpen() && caughtUp(); },
        [&] {
            focusAfterBox = x.inputFocus();
            return x.type(kEscape);
        },
        [&] {
            if (MsgWin* question = boxSaying("Save FX Chain?")) {
                asked.push_back(platform::lastMessage());
                question->reject(); // Cancel: the chain stays
                return true;
            }
            return !mods && caughtUpAgain();
        },
        [&] {
            if (mods)
                mods->close();
            FX_Module::FXCHANGED = false;
            if (chain)
                chain->close();
            return true;
        },
    }, [&] {
        platform::closeNotice();
        if (MsgWin* box = MsgWin::existing())
            box->reject();
        if (mods)
            mods->close();
        FX_Module::FXCHANGED = false;
        if (chain)
            chain->close();
    });
    ObjectModule::Cur_Chain = 35; // a program's insert chain
    FXWin::Edit_FXChains(503, 0, 0); // returns when the chain editor has closed
    steps.stop();
    ASSERT_TRUE(steps.finished()) << "stopped at step " << steps.reached() << "; the keyboard is with "
                                  << x.inputFocus() << ", the active window "
                                  << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    EXPECT_EQ(boxOwner, modsWindow) << "the box stood for another window";
    EXPECT_EQ(focusAfterBox, modsWindow) << "the keyboard went to another window when the box closed";
    EXPECT_TRUE(asked.empty()) << "Escape reached the Effect Chain behind FX Mods: " << asked.front();
}

// The box import window ("PasteFX Box From...") over the Effect Chain: a box raised while it is in
// front stands for it, and answered with Return the keyboard comes back to it, so Escape closes
// it and the Effect Chain behind it (holding an edit) asks nothing.
TEST_F(BoxesHandKeyboardBack, TheBoxImportWindowsBoxGivesTheKeyboardBackToIt)
{
    QPointer<FXWin> chain;
    QPointer<WinCopyFXBox> import;
    xcb_window_t importWindow = 0, boxOwner = 0, focusAfterBox = 0;
    std::vector<std::string> asked;
    const auto caughtUp = windowManagerCaughtUp();
    const auto caughtUpAgain = windowManagerCaughtUp();
    Steps steps({
        [&] {
            chain = FXWin::existing();
            if (!upWithKeyboard(chain))
                return false;
            FX_Module::FXCHANGED = true; // the chain holds an edit: closing it asks first
            // Edit > Import FX Box opens the window in a loop of its own.
            QTimer::singleShot(0, [] { WinCopyFXBox::instance().ShowMe(35, ObjectModule::Cur_Chain, 0, 0); });
            return true;
        },
        [&] {
            import = WinCopyFXBox::existing();
            if (!upWithKeyboard(import))
                return false;
            importWindow = xid(import);
            QTimer::singleShot(0, [] { platform::messageBox("Select FX Chain!"); });
            return true;
        },
        [&] {
            MsgWin* box = boxSaying("Select FX Chain!");
            if (!box || !upWithKeyboard(box))
                return false;
            boxOwner = x.transientFor(xid(box));
            return x.type(kReturn); // its OK
        },
        [&] { return !MsgWin::existing() && caughtUp(); },
        [&] {
            focusAfterBox = x.inputFocus();
            return x.type(kEscape);
        },
        [&] {
            if (MsgWin* question = boxSaying("Save FX Chain?")) {
                asked.push_back(platform::lastMessage());
                question->reject(); // Cancel: the chain stays
                return true;
            }
            return !(import && import->isVisible()) && caughtUpAgain();
        },
        [&] {
            if (import)
                import->close();
            FX_Module::FXCHANGED = false;
            if (chain)
                chain->close();
            return true;
        },
    }, [&] {
        if (MsgWin* box = MsgWin::existing())
            box->reject();
        if (import)
            import->close();
        FX_Module::FXCHANGED = false;
        if (chain)
            chain->close();
    });
    ObjectModule::Cur_Chain = 35; // a program's insert chain
    FXWin::Edit_FXChains(503, 0, 0); // returns when the chain editor has closed
    steps.stop();
    ASSERT_TRUE(steps.finished()) << "stopped at step " << steps.reached() << "; the keyboard is with "
                                  << x.inputFocus() << ", the active window "
                                  << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    EXPECT_EQ(boxOwner, importWindow) << "the box stood for another window";
    EXPECT_EQ(focusAfterBox, importWindow) << "the keyboard went to another window when the box closed";
    EXPECT_TRUE(asked.empty()) << "Escape reached the Effect Chain behind the import window: " << asked.front();
}

// The layer mixer over the layer window: its Receive, off line, is refused in one box standing
// for the mixer; answered with Return, the keyboard comes back to the mixer, so Escape closes the
// mixer and leaves the layer window open.
TEST_F(BoxesHandKeyboardBack, TheLayerMixersBoxGivesTheKeyboardBackToTheMixer)
{
    const auto caughtUp = [&] {
        return x.caughtUp(kWaitMs);
    };
    LAYR& layer = LAYR::instance();
    const QPointer<LAYR> layerShown(&layer);
    layer.show();
    layer.raise();
    layer.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return upWithKeyboard(&layer); }, kWaitMs)) << "the layer window never came up";
    LayMix::open(-1);
    ASSERT_TRUE(LayMix::existing());
    const QPointer<LayMix> mixer(LayMix::existing());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return upWithKeyboard(mixer); }, kWaitMs)) << "the mixer never came up";
    const xcb_window_t mixerWindow = xid(mixer);
    clickOn(*mixer->ButC(0)); // Receive
    QWidget* box = nullptr;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        box = platform::noticeWindow();
        return box && platform::noticeText().find("needs the instrument") != std::string::npos && upWithKeyboard(box);
    }, kWaitMs)) << "no refusal in front";
    EXPECT_EQ(x.transientFor(xid(box)), mixerWindow) << "the box stood for another window";
    ASSERT_TRUE(x.type(kReturn)); // its OK
    ASSERT_TRUE(testsupport::pumpUntil([] { return !platform::noticeOpen(); }, kWaitMs));
    ASSERT_TRUE(caughtUp());
    EXPECT_EQ(x.inputFocus(), mixerWindow) << "the keyboard went to another window when the box closed";
    ASSERT_TRUE(x.type(kEscape));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !mixer || !mixer->isVisible(); }, kWaitMs)) << "Escape left the mixer up";
    ASSERT_TRUE(caughtUp());
    EXPECT_TRUE(layerShown && layerShown->isVisible()) << "Escape closed the layer window behind the mixer";
    if (mixer)
        mixer->close();
    if (layerShown)
        layerShown->close();
}

// The key map selector over the layer window: a box raised while it is in front stands for it;
// answered with Return, the keyboard comes back to it, so Escape closes the selector and leaves
// the layer window open.
TEST_F(BoxesHandKeyboardBack, TheKeyMapSelectorsBoxGivesTheKeyboardBackToTheSelector)
{
    const auto caughtUp = [&] {
        return x.caughtUp(kWaitMs);
    };
    LAYR& layer = LAYR::instance();
    const QPointer<LAYR> layerShown(&layer);
    layer.show();
    layer.raise();
    layer.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return upWithKeyboard(&layer); }, kWaitMs)) << "the layer window never came up";
    KeyMSel::instance().ShowMe(0, false, 0, 0, 0, 0);
    const QPointer<KeyMSel> selector(KeyMSel::existing());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return upWithKeyboard(selector); }, kWaitMs)) << "the selector never came up";
    const xcb_window_t selectorWindow = xid(selector);
    xcb_window_t boxOwner = 0;
    QTimer::singleShot(0, [&] {
        MsgWin* box = nullptr;
        if (testsupport::pumpUntil([&] { return (box = boxSaying("Select a key map")) && upWithKeyboard(box); }, kWaitMs)) {
            boxOwner = x.transientFor(xid(box));
            x.type(kReturn); // its OK
            testsupport::pumpUntil([&] { return !box->isVisible(); }, kWaitMs);
        }
        if (MsgWin* left = MsgWin::existing(); left && left->isVisible())
            left->reject();
    });
    platform::messageBox("Select a key map first.");
    EXPECT_EQ(boxOwner, selectorWindow) << "the box stood for another window";
    ASSERT_TRUE(caughtUp());
    EXPECT_EQ(x.inputFocus(), selectorWindow) << "the keyboard went to another window when the box closed";
    ASSERT_TRUE(x.type(kEscape));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !selector || !selector->isVisible(); }, kWaitMs))
        << "Escape left the selector up";
    ASSERT_TRUE(caughtUp());
    EXPECT_TRUE(layerShown && layerShown->isVisible()) << "Escape closed the layer window behind the selector";
    if (selector)
        selector->close();
    if (layerShown)
        layerShown->close();
}

// FX Preset Select, opened from a box's Select in the Effect Chain, stands for the Effect Chain: a
// click on a window behind both (here the window the chain was opened over) leaves the Effect
// Chain above that window, and the selector above the chain, until the selector closes.
TEST_F(BoxesHandKeyboardBack, FXPresetSelectKeepsTheEffectChainAboveTheWindowBehind)
{
    QWidget behind(nullptr, Qt::Window);
    behind.setWindowTitle("Behind");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    behind.setGeometry(screen.adjusted(10, 40, -10, -10));
    behind.show();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return behind.isVisible() && x.managed(xid(&behind)); }, kWaitMs));
    behind.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return upWithKeyboard(&behind); }, kWaitMs));

    QPointer<FXWin> chain;
    QPointer<FXSelectPstID> picker;
    xcb_window_t pickerOwner = 0, chainWindow = 0;
    QRect pickerFrame;
    bool closeBox = false, maximises = true;
    bool chainAbove = false, pickerAbove = false, clicked = false;
    QPoint target(-1, -1);
    const auto caughtUp = windowManagerCaughtUp();
    Steps steps({
        [&] {
            chain = FXWin::existing();
            if (!upWithKeyboard(chain) || !chain->FXRack[0])
                return false;
            chain->FXRack[0]->ButC_Click(0); // the first box's Select
            return true;
        },
        [&] {
            picker = FXSelectPstID::existing();
            if (!upWithKeyboard(picker) || !x.modal(xid(picker)))
                return false;
            pickerOwner = x.transientFor(xid(picker));
            pickerFrame = picker->frameGeometry();
            closeBox = x.allows(xid(picker), "_NET_WM_ACTION_CLOSE");
            // A fixed size: the window manager offers no maximising.
            maximises = x.allows(xid(picker), "_NET_WM_ACTION_MAXIMIZE_HORZ") || x.allows(xid(picker), "_NET_WM_ACTION_MAXIMIZE_VERT");
            chainWindow = xid(chain);
            // A point of the window behind that neither the chain nor the selector covers.
            const QRect under = behind.geometry();
            for (int y = under.top() + 20; y < under.bottom() - 20 && target.x() < 0; y += 40)
                for (int xx = under.left() + 20; xx < under.right() - 20 && target.x() < 0; xx += 40)
                    if (!chain->frameGeometry().adjusted(-20, -20, 20, 20).contains(QPoint(xx, y)) &&
                        !picker->frameGeometry().adjusted(-20, -20, 20, 20).contains(QPoint(xx, y)))
                        target = QPoint(xx, y);
            if (target.x() < 0) {
                ADD_FAILURE() << "no point of the window behind is uncovered";
                return true;
            }
            x.click(x.onScreen(xid(&behind), behind.mapFromGlobal(target)));
            clicked = true;
            return true;
        },
        [&] { return caughtUp(); },
        [&] {
            chainAbove = x.above(xid(chain), xid(&behind));
            pickerAbove = x.above(xid(picker), xid(chain));
            picker->close();
            return true;
        },
        [&] {
            if (picker && picker->isVisible())
                return false;
            if (chain)
                chain->close();
            return true;
        },
    }, [&] {
        if (picker)
            picker->close();
        if (chain)
            chain->close();
    });
    ObjectModule::Cur_Chain = 35; // a program's insert chain
    FXWin::Edit_FXChains(503, 0, 0); // returns when the chain editor has closed
    steps.stop();
    ASSERT_TRUE(steps.finished()) << "stopped at step " << steps.reached();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(pickerOwner, chainWindow) << "FX Preset Select does not stand for the Effect Chain";
    EXPECT_TRUE(chainAbove) << "the click on the window behind raised it over the Effect Chain";
    EXPECT_TRUE(pickerAbove) << "FX Preset Select went behind the Effect Chain";
    EXPECT_TRUE(screen.contains(pickerFrame)) << "FX Preset Select opened off the screen";
    EXPECT_TRUE(closeBox) << "FX Preset Select has no close box";
    EXPECT_FALSE(maximises) << "FX Preset Select can be maximised";
}
