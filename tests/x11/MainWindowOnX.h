#pragma once
// The main window on an X display under a window manager, with the editor started on the
// simulated instrument: the fixture of the programs that watch where it opens and where the
// keyboard goes. Each such program runs on a display of its own (scripts/with-x-display.sh).
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "editors/midi/MIDI_IO.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "x11/XWindowSystem.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

#include <gtest/gtest.h>

using xtest::xid;

namespace {

constexpr int kWaitMs = 20000;
constexpr uint32_t kControl = 0xffe3, kLetterQ = 0x71, kEscape = 0xff1b;

// Takes the Quit item's shortcut before it acts: the test sees that the key reached it, and the
// editor goes on.
class ShortcutSeen : public QObject {
public:
    explicit ShortcutSeen(QObject* action) : action_(action) { action_->installEventFilter(this); }
    ~ShortcutSeen() override { action_->removeEventFilter(this); }
    int count() const { return count_; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        ++count_;
        return true;
    }

private:
    QObject* action_;
    int count_ = 0;
};

class MainWindowHandover : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        editor.start();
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
    // The main window shown, managed and holding the keyboard.
    bool mainWindowActive(TMAIN& main)
    {
        main.showMe();
        return managed(&main) && testsupport::pumpUntil([&] { return main.isActiveWindow(); }, kWaitMs);
    }
    bool windowManagerDone()
    {
        return x.caughtUp(kWaitMs);
    }

    xtest::XWindowSystem x;
    testsupport::EditorOnSimulator editor;
};

} // namespace
