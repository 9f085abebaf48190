#include "midi/Mix_Module.h"
#include "midi/RunWatchdog.h"

#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Global_Module.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Mix_Module {

std::function<void(const Progress&)> progressChanged;
std::string COPY_MIXER;
std::string COPY_MIXER_CH;
platform::ByteBuffer COPY_MIXER_CH_PROGRAM;
std::array<platform::ByteBuffer, 16> COPY_MIXER_PROGRAMS;
bool COPY_MIXER_CH_PROGRAM_EDITED = false;
std::array<bool, 16> COPY_MIXER_PROGRAMS_EDITED{};

namespace {

Int waiting = -1;
int triesLeft = 0;
Progress state;
// The chain stopped because no instrument answered (off line, or a channel left unanswered): the
// instrument's return runs it again for the window that shows it.
bool stoppedAway = false;
// The channels whose request the instrument answered with an error reply, and the codes.
std::vector<Int> refusedChannels;
std::vector<Int> refusalCodes;

// "channel 3" / "channels 3 and 7" / "channels 1, 3 and 7"; the numbers as the musician counts.
std::string listed(const std::vector<Int>& values, const char* one, const char* several)
{
    std::string text = values.size() == 1 ? one : several;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? " " : i + 1 == values.size() ? " and " : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

// What the chain says at its end (short: the mixer's status line has room for three short lines):
// nothing when every channel came.
std::string refusalText()
{
    if (refusedChannels.empty())
        return {};
    std::vector<Int> numbers;
    for (Int ch : refusedChannels)
        numbers.push_back(ch + 1);
    const std::string which = numbers.size() > 4
                                  ? std::to_string(numbers.size()) + " of the 16 channels"
                                  : listed(numbers, "channel", "channels");
    return "The instrument refused " + which + " (" + listed(refusalCodes, "error", "errors") + ").";
}

// The wait for the channel asked.
RunWatchdog::Run& watch()
{
    static auto* run = new RunWatchdog::Run(RunWatchdog::Kind::Mixer, kTimeoutMs, [](RunWatchdog::Left left) { timedOut(left); });
    return *run;
}

void tell()
{
    if (progressChanged)
        progressChanged(state);
}

void finish(const std::string& problem, bool away = false)
{
    stoppedAway = away;
    waiting = -1;
    watch().answered();
    state.running = false;
    state.problem = problem;
    tell();
}

std::string notAnsweredText(Int channel)
{
    return "The instrument did not answer for channel " + std::to_string(channel + 1) + ".";
}

void ask(Int channel)
{
    waiting = channel;
    if (!DumpReq_Module::ASK_PROGRAM_COMM(0, channel)) {
        // Off line no request goes: the editor went off line while the chain waited, because the
        // instrument left a request unanswered (this chain's or another's).
        if (InstrumentPresence::offLine())
            finish(notAnsweredText(channel), true);
        else
            finish("The request for channel " + std::to_string(channel + 1) + " could not be sent.");
        return;
    }
    watch().wait();
}

} // namespace

void Start_Request_Mixer()
{
    state = {};
    refusedChannels.clear();
    refusalCodes.clear();
    // The connection flag is true once the instrument has answered (in spite of its name).
    if (!Global_Module::offline || InstrumentPresence::offLine()) {
        finish("Off line: the channels cannot be received.", true);
        return;
    }
    state.running = true;
    triesLeft = kRetries;
    tell();
    Request_Mixer(0);
}

void Request_Mixer(Int n)
{
    if (!state.running)
        return;
    if (n > 15) {
        finish(refusalText());
        return;
    }
    ask(n);
}

void commonPartStored(Int channel)
{
    if (waiting < 0 || channel != waiting)
        return;
    state.received = channel + 1;
    triesLeft = kRetries;
    if (channel < 15)
        tell();
    Request_Mixer(channel + 1);
}

void commonPartRefused(Int channel, Int code)
{
    if (waiting < 0 || channel != waiting)
        return;
    // The instrument answered: the chain goes on with the next channel, and says at its end
    // which channels it refused.
    refusedChannels.push_back(channel);
    if (std::find(refusalCodes.begin(), refusalCodes.end(), code) == refusalCodes.end())
        refusalCodes.push_back(code);
    commonPartStored(channel);
}

void timedOut(RunWatchdog::Left left)
{
    if (waiting < 0)
        return;
    if (triesLeft > 0) {
        --triesLeft;
        ask(waiting);
        return;
    }
    if (left == RunWatchdog::Left::Unconfirmed)
        finish("The instrument did not send channel " + std::to_string(waiting + 1) + ", though it said other things.");
    else
        finish(notAnsweredText(waiting), true);
}

void instrumentBack()
{
    if (stoppedAway && waiting < 0 && progressChanged)
        Start_Request_Mixer();
}

void stop()
{
    stoppedAway = false;
    waiting = -1;
    watch().answered();
    state = {};
    refusedChannels.clear();
    refusalCodes.clear();
}

bool receiving() { return waiting >= 0; }
Int waitingFor() { return waiting; }
Progress progress() { return state; }

} // namespace Mix_Module
