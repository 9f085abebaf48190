// The MIDI setup window under a window manager: each opening and each return to the front
// refreshes the window and polls the instrument once (the showing and the activation that follows
// it are one refresh). This program runs on a display of its own, see scripts/with-x-display.sh.
#include "app/ShortCut_Module.h"
#include "app/TMAIN.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "support/EditorOnSimulator.h"
#include "x11/XWindowSystem.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
constexpr int kWaitMs = 20000;
} // namespace

TEST(SetupWindowActivation, EachOpeningAndEachReturnPollsOnce)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
    xtest::XWindowSystem x;
    ASSERT_TRUE(x.connected());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
    testsupport::EditorOnSimulator editor;
    editor.start();
    TMAIN::instance().showMe();
    ASSERT_TRUE(x.waitActive(TMAIN::instance(), kWaitMs));
    ASSERT_TRUE(testsupport::settle());
    auto polls = [&] {
        const auto& sent = editor.sim().received();
        return long(std::count(sent.begin(), sent.end(), MIDI_Module::identityRequest()));
    };

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"first opening", [] { ShortCut_Module::Editor(1, 0, 0); }},
        {"coming back to the front",
         [&] {
             TMAIN::instance().activateWindow();
             ASSERT_TRUE(x.waitActive(TMAIN::instance(), kWaitMs));
             MIDI_IO::instance().activateWindow();
         }},
        {"opening again after Done",
         [&] {
             MIDI_IO::instance().Welcl->click();
             ASSERT_TRUE(x.waitActive(TMAIN::instance(), kWaitMs));
             ShortCut_Module::Editor(1, 0, 0);
         }},
    };
    for (const Step& step : steps) {
        const long before = polls();
        step.act();
        ASSERT_TRUE(testsupport::pumpUntil([] { return MIDI_IO::exists(); }, kWaitMs) && x.waitActive(MIDI_IO::instance(), kWaitMs))
            << step.what;
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(polls() - before, 1) << step.what;
    }
    testsupport::EditorOnSimulator::closeWindows();
}
