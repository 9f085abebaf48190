#include "midi/Mix_Module.h"

#include "midi/DumpReq_Module.h"
#include "model/Global_Module.h"
#include "platform/Timer.h"

#include <memory>

namespace Mix_Module {

std::function<void(const Progress&)> progressChanged;
std::string COPY_MIXER;
std::string COPY_MIXER_CH;

namespace {

Int waiting = -1;
int triesLeft = 0;
Progress state;

platform::Timer& timer()
{
    static auto* t = [] {
        auto* made = new platform::Timer(nullptr, kTimeoutMs, platform::Timer::Mode::Off);
        made->setAction([] { timedOut(); });
        return made;
    }();
    return *t;
}

void tell()
{
    if (progressChanged)
        progressChanged(state);
}

void finish(const std::string& problem)
{
    waiting = -1;
    timer().setMode(platform::Timer::Mode::Off);
    state.running = false;
    state.problem = problem;
    tell();
}

void ask(Int channel)
{
    waiting = channel;
    if (!DumpReq_Module::ASK_PROGRAM_COMM(0, channel)) {
        finish("The request for channel " + std::to_string(channel + 1) + " could not be sent.");
        return;
    }
    timer().setMode(platform::Timer::Mode::Single);
}

} // namespace

void Start_Request_Mixer()
{
    state = {};
    // The connection flag is true once the instrument has answered (in spite of its name).
    if (!Global_Module::offline) {
        finish("Off line: the channels cannot be received.");
        return;
    }
    state.running = true;
    triesLeft = kRetries;
    tell();
    ask(0);
}

void commonPartStored(Int channel)
{
    if (waiting < 0 || channel != waiting)
        return;
    state.received = channel + 1;
    if (channel >= 15) {
        finish("");
        return;
    }
    triesLeft = kRetries;
    tell();
    ask(channel + 1);
}

void timedOut()
{
    if (waiting < 0)
        return;
    if (triesLeft > 0) {
        --triesLeft;
        ask(waiting);
        return;
    }
    finish("The instrument did not answer for channel " + std::to_string(waiting + 1) + ".");
}

void stop()
{
    waiting = -1;
    timer().setMode(platform::Timer::Mode::Off);
    state = {};
}

bool receiving() { return waiting >= 0; }
Int waitingFor() { return waiting; }
Progress progress() { return state; }

} // namespace Mix_Module
