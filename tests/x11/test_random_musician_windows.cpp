// The random musician on the X platform under a window manager (this program runs on a display of
// its own, see scripts/with-x-display.sh): there the windows it opens can be minimised and put
// behind the main window, and its row "a window minimised or behind, brought back by its opener"
// plays (offscreen it is left out), among the rows that open, close, edit and switch. Each case
// draws a fresh seed, plays off line or on the simulated instrument, and checks after every action
// as the offscreen runs do; a failure prints its seed and recorded steps (VORLAN_MUSICIAN_SEED=n
// replays it here).
#include "support/MusicianStage.h"
#include "support/RandomMusician.h"
#include "x11/XWindowSystem.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <string>

namespace {

using testsupport::RandomMusician;

// Fewer actions than the offscreen runs: the window manager answers each window's mapping.
constexpr int kActions = 80;
constexpr int kWaitMs = 20000;

class MusicianOnX : public testsupport::MusicianStage {
protected:
    void play(bool onInstrument)
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/with-x-display.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return x.windowManagerReady(); }, kWaitMs)) << "no window manager";
        const uint32_t seed = RandomMusician::freshSeed();
        std::fprintf(stderr, "random musician on X: seed %u, %s\n", seed, onInstrument ? "on the instrument" : "off line");
        RecordProperty("seed", std::to_string(seed));
        start(onInstrument, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        // The rows that open, close, edit and switch, and the road itself: the others (the rename
        // boxes, the loaders, the librarian's drags) wait on the window system in ways that have
        // nothing to do with the windows brought back, and are played offscreen.
        testsupport::MusicianSwitches switches;
        switches.rowsOnly = {"switch channel or zone", "pick from the main list", "switch mode", "EDIT", "open a window",
                             "close a window", "wheel on a control", "drag Pan 1", "the main window to the front",
                             "close a window by its close box", "a window minimised or behind, brought back by its opener",
                             "a mode switch with zone edits on program mode's channels"};
        RandomMusician musician(editor, onInstrument, seed, switches);
        // VORLAN_MUSICIAN_STEPS=file replays the recorded steps a failure printed (its "steps:" line).
        std::vector<std::string> steps;
        if (const char* file = std::getenv("VORLAN_MUSICIAN_STEPS"); file && *file) {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);)
                for (std::size_t at = line.find('"'); at != std::string::npos;) {
                    const std::size_t end = line.find('"', at + 1);
                    if (end == std::string::npos)
                        break;
                    steps.push_back(line.substr(at + 1, end - at - 1));
                    at = line.find('"', end + 1);
                }
            ASSERT_FALSE(steps.empty()) << "no recorded steps in " << file;
        }
        const std::string failure =
            steps.empty() ? musician.play(RandomMusician::actionCount(kActions)) : musician.replay(steps);
        EXPECT_TRUE(failure.empty()) << failure;
        EXPECT_FALSE(musician.recorded().empty()) << "seed " << seed << " played no action";
    }
    xtest::XWindowSystem x;
};

TEST_F(MusicianOnX, OffLineEveryWindowComesBackInFrontAndShowsItsChannelsProgram) { play(false); }
TEST_F(MusicianOnX, OnTheInstrumentEveryWindowComesBackInFrontAndShowsItsChannelsProgram) { play(true); }

} // namespace
