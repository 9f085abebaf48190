// A random musician plays the whole editor, off line and on the simulated instrument: a few
// hundred seeded actions through mouse and keys each, checking after every action that every
// open window shows the program of the channel it belongs to and that no edit went unasked.
// Fresh seeds every run; the seeds that once found a fault play again as fixed cases. A failure
// prints its seed and its actions; VORLAN_MUSICIAN_SEED=n (and VORLAN_MUSICIAN_ACTIONS=n) plays
// one seed alone.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/RandomMusician.h"

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using testsupport::RandomMusician;

namespace {

// How many actions a fresh seed plays, and how many fresh seeds a run plays in each start.
constexpr int kActions = 150;
constexpr int kFreshSeeds = 2;

struct Case {
    uint32_t seed;
    bool onInstrument;
    int actions;          // how many actions the fault needed
    const char* waitsOn;  // the mend a fixed case waits on (it is skipped until then), or nullptr
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.seed << (c.onInstrument ? " on the instrument" : " off line"); }

std::string caseName(const ::testing::TestParamInfo<Case>& p)
{
    return std::string(p.param.onInstrument ? "OnTheInstrument" : "OffLine") + "_Seed" + std::to_string(p.param.seed);
}

class RandomMusicianJourney : public ::testing::TestWithParam<Case> {
protected:
    void start(bool onInstrument)
    {
        if (onInstrument) {
            D::CUR_CHANNEL = 0;
            D::CUR_LAYER = 0;
            editor.start();
            // The instrument holds the editor's stored programs, plays the editor's first program
            // on every channel and takes program dumps into its edit buffers.
            for (const int id : {1, 2, 3})
                editor.sim().objects[{2, id}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
            for (int ch = 0; ch < 16; ++ch)
                editor.sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[std::size_t(ch)])].DATA;
            editor.sim().addHandler(testsupport::makeProgramDumpHandler());
            ASSERT_TRUE(editor.identify());
            TMAIN::instance().showMe();
        } else {
            ASSERT_TRUE(editor.startOffLine());
        }
        Win_Manage_Module::Pref_Control[0] = 1; // linear knobs: one step a pixel
        BankCont& bank = *TMAIN::instance().BankCnt;
        ctl::click(*bank.FrameView_prg->button("All Programs"), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void play(const Case& c, testsupport::MusicianSwitches switches = {})
    {
        start(c.onInstrument);
        ASSERT_FALSE(HasFatalFailure());
        RandomMusician musician(editor, c.onInstrument, c.seed, switches);
        const std::string failure = musician.play(c.actions);
        EXPECT_TRUE(failure.empty()) << failure;
    }
    void TearDown() override
    {
        Lib_Prg_Module::ClearLibrary();
        testsupport::EditorOnSimulator::closeWindows();
    }

    testsupport::EditorOnSimulator editor;
};

// ---- Fresh seeds ---------------------------------------------------------------------------------

class FreshSeeds : public RandomMusicianJourney {};

TEST_P(FreshSeeds, EveryWindowShowsItsChannelsProgramAndNoEditGoesUnasked)
{
    Case c = GetParam();
    c.actions = RandomMusician::actionCount(c.actions);
    play(c);
}

std::vector<Case> freshCases()
{
    std::vector<Case> cases;
    for (const uint32_t seed : RandomMusician::seeds(kFreshSeeds))
        for (const bool instrument : {false, true})
            cases.push_back({seed, instrument, kActions, nullptr});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Run, FreshSeeds, ::testing::ValuesIn(freshCases()), caseName);

// ---- Seeds that found a fault ----------------------------------------------------------------------

class FoundFaults : public RandomMusicianJourney {};

TEST_P(FoundFaults, PlayAgainWithEveryActionOn)
{
    const Case& c = GetParam();
    if (c.waitsOn)
        GTEST_SKIP() << "waits on the mend of " << c.waitsOn;
    play(c, testsupport::MusicianSwitches::allOn());
}

const Case kFoundFaults[] = {
    {1, false, 10, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Seeds, FoundFaults, ::testing::ValuesIn(kFoundFaults), caseName);

} // namespace
