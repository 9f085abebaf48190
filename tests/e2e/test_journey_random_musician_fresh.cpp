// The random musician's fresh runs: each case draws its seed when it starts (ctest runs every
// case in a process of its own, the shuffled run and the sanitizer pass run them too), plays
// that many actions through mouse and keys off line or on the simulated instrument, and checks
// after every action that every open window shows the program of the channel it belongs to, that
// the instrument plays what the windows say and that no edit went unasked. A failure prints its
// seed, its actions and its recorded steps (which a found case keeps, see
// test_journey_random_musician_found). VORLAN_MUSICIAN_SEED=n plays seed n in every case,
// VORLAN_MUSICIAN_ACTIONS=n that many actions, VORLAN_MUSICIAN_STEPS=file the recorded steps
// a failure printed (pasted into the file as they stand, or its one "steps:" line);
// FreshSeeds/AwayAndBack plays on the instrument with the away row on (MusicianSwitches::instrumentAway);
// VORLAN_MUSICIAN_ALL_ON=1 plays also the actions left out while the fault they meet waits on
// its mend (VORLAN_MUSICIAN_SWITCH=name one of them).
#include "support/MusicianStage.h"
#include "support/RandomMusician.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::RandomMusician;

// How many actions a fresh run plays, and how many runs each start plays.
constexpr int kActionsOnTheInstrument = 200;
constexpr int kActionsOffLine = 240;
constexpr int kRuns = 3;
// Runs each start plays on the instrument with its unplugs and returns (the away row) on too.
constexpr int kRunsAway = 1;

class FreshRun : public testsupport::MusicianStageWithParam<int> {
protected:
    void playFresh(bool onInstrument, int actions, bool away = false)
    {
        const uint32_t seed = RandomMusician::freshSeed();
        // Said before it plays, so a run that crashes names its seed too.
        std::fprintf(stderr, "random musician: seed %u, %s\n", seed, onInstrument ? "on the instrument" : "off line");
        RecordProperty("seed", std::to_string(seed));
        start(onInstrument, /*varied=*/true);
        ASSERT_FALSE(HasFatalFailure());
        const char* allOn = std::getenv("VORLAN_MUSICIAN_ALL_ON");
        const char* one = std::getenv("VORLAN_MUSICIAN_SWITCH");
        testsupport::MusicianSwitches switches = allOn && *allOn == '1' ? testsupport::MusicianSwitches::allOn()
                                                                         : testsupport::MusicianSwitches::plus(one ? one : "");
        if (away)
            switches.instrumentAway = true;
        RandomMusician musician(editor, onInstrument, seed, switches);
        // VORLAN_MUSICIAN_STEPS=file replays the recorded steps a failure printed (one a line, or
        // the one "steps:" line).
        std::vector<std::string> steps;
        if (const char* file = std::getenv("VORLAN_MUSICIAN_STEPS"); file && *file) {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("steps:", 0) == 0) {
                    // The one-line form: "a", "b", ... (no step holds a quote followed by a comma).
                    for (std::size_t at = line.find('"'); at != std::string::npos;) {
                        const std::size_t end = line.find("\",", at + 1);
                        if (end == std::string::npos)
                            break;
                        steps.push_back(line.substr(at + 1, end - at - 1));
                        at = line.find('"', end + 2);
                    }
                    continue;
                }
                const auto a = line.find('"'), b = line.rfind('"');
                if (a != std::string::npos && b > a)
                    steps.push_back(line.substr(a + 1, b - a - 1));
            }
            ASSERT_FALSE(steps.empty()) << "no recorded steps in " << file;
        }
        const std::string failure = steps.empty() ? musician.play(RandomMusician::actionCount(actions)) : musician.replay(steps);
        EXPECT_TRUE(failure.empty()) << failure;
        EXPECT_FALSE(musician.recorded().empty()) << "seed " << seed << " played no action";
    }
};

class OffLine : public FreshRun {};
class OnTheInstrument : public FreshRun {};

TEST_P(OffLine, EveryWindowShowsItsChannelsProgramAndNoEditGoesUnasked) { playFresh(false, kActionsOffLine); }
TEST_P(OnTheInstrument, EveryWindowShowsItsChannelsProgramAndNoEditGoesUnasked)
{
    playFresh(true, kActionsOnTheInstrument);
}

// On the instrument, which now and then goes away (silent, or unplugged) and comes back.
class AwayAndBack : public FreshRun {};
TEST_P(AwayAndBack, EveryWindowShowsItsChannelsProgramAndNoEditGoesUnasked)
{
    playFresh(true, kActionsOnTheInstrument, /*away=*/true);
}

INSTANTIATE_TEST_SUITE_P(FreshSeeds, OffLine, ::testing::Range(0, kRuns));
INSTANTIATE_TEST_SUITE_P(FreshSeeds, AwayAndBack, ::testing::Range(0, kRunsAway));
INSTANTIATE_TEST_SUITE_P(FreshSeeds, OnTheInstrument, ::testing::Range(0, kRuns));

} // namespace
