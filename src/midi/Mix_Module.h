#pragma once
// The channel mixer's receive chain and clipboards. The chain asks the instrument for the
// program-common part of the sixteen channels' edit buffers one after the other: each request
// goes out when the reply for the channel asked has been stored, so a reply for another channel
// (asked by another part of the editor) never moves it on. A channel that does not answer in
// kTimeoutMs is asked again kRetries times, then the chain stops and says so; a channel the
// instrument refuses (an error reply) is passed over and named at the end; off line it says
// so at once and sends nothing. A chain stopped because no instrument answered (off line, or a
// channel left unanswered) runs again when the instrument is back, while a window shows it
// (instrumentBack). The clipboards live for the run (not in the mixer window).
#include "midi/RunWatchdog.h"
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Mix_Module {

using Int = int64_t;

inline constexpr int kTimeoutMs = 1500;
inline constexpr int kRetries = 2;

// Starts (or restarts) the chain at channel 0.
void Start_Request_Mixer();
// One step of the chain: while it runs, asks for channel n's program-common part (0..15) and
// waits for it; past channel 15 the chain ends. A chain not running does nothing. The chain
// counts as running until the reply for channel 15 is in (not only until its request went out):
// its progress and its time-out need that last wait.
void Request_Mixer(Int n);
// The receive dispatcher stored the program-common part of a channel's edit buffer.
void commonPartStored(Int channel);
// The instrument answered the request for a channel's program-common part with an error reply
// (its code): the chain goes on, and its end names the refused channels and the codes.
void commonPartRefused(Int channel, Int code);
// The instrument answers again after an off-line spell (its identification), once it has been
// told the mode the editor is in and put on the programs picked meanwhile: asked before, it would
// answer from the mode it was left in.
void instrumentBack();
// Stops the chain (the editor resets; tests).
void stop();
bool receiving();
// The channel whose reply the chain waits for (-1 when it is not running).
Int waitingFor();
// What the time-out does (the chain's wait on the run watchdog calls it, told how the instrument
// left it; tests step it). The last try left unanswered stops the chain: after a silence it names
// the channel left unanswered and runs again at the instrument's return; when the instrument said
// other things meanwhile it is there, and the chain says the channel was not sent.
void timedOut(RunWatchdog::Left left = RunWatchdog::Left::Silent);

// The chain's progress: channels received so far (0..16), whether it still runs, and a problem
// to show ("" while all is well).
struct Progress {
    Int received = 0;
    bool running = false;
    std::string problem;
};
Progress progress();
// Told of every change of progress (the mixer window, while open).
extern std::function<void(const Progress&)> progressChanged;

// A whole mixer block and one channel image, each empty until its first copy.
extern std::string COPY_MIXER;
extern std::string COPY_MIXER_CH;
// Beside them, the program of each copied channel that plays no stored ID (a library program),
// as a stored program image, for a paste to take along: the image names no program for it. Empty
// for a channel that plays a stored program.
extern platform::ByteBuffer COPY_MIXER_CH_PROGRAM;
extern std::array<platform::ByteBuffer, 16> COPY_MIXER_PROGRAMS;
// And whether that program held unsaved edits when it was copied: pasted, it holds them still.
extern bool COPY_MIXER_CH_PROGRAM_EDITED;
extern std::array<bool, 16> COPY_MIXER_PROGRAMS_EDITED;

} // namespace Mix_Module
