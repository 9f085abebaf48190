#pragma once
// The holder of the editor's one-shot timers: deferred block sends and requests, the
// double-click window of the drawn grids, the object transfer's re-request of an object that did
// not come, the wait for the answer to a delete (on the run watchdog, RunWatchdog.h), and the note, speech and port-search
// timers. Never shown; made on first use and kept for the whole run, so arming a timer never
// makes a window, and closing the MIDI setup window, whose timers the note, speech and search
// ones are, drops none that is pending: a held key's note-off, the note marks' clearing, the
// text to speak, the port search after start-up.
#include "platform/Timer.h"

#include <QObject>

#include <array>
#include <functional>
#include <cstdint>

namespace RunWatchdog {
class Run;
enum class Left;
}

class ClockWin : public QObject {
    Q_OBJECT
public:
    using Int = int64_t;
    // Re-requests of one object before the watchdog gives the object up.
    static constexpr Int kMaxRepeats = 3;

    static ClockWin& instance();
    static bool exists();

    bool A_CPL_ON = false;
    bool A_CSZ_ON = false;
    Int nOb_Type = 0;
    Int nOb_ID = 0;

    platform::Timer* Setup_AFX_tm = nullptr;      // 100 ms
    platform::Timer* Master_AFX_tm = nullptr;     // 100 ms
    platform::Timer* PrgCOMM_snd = nullptr;       // 300 ms
    platform::Timer* A_ALG = nullptr;             // 100 ms
    platform::Timer* A_CPL = nullptr;             // 100 ms
    platform::Timer* A_CSZ = nullptr;             // 100 ms
    platform::Timer* TW_Cancel_DnlCick = nullptr; // 500 ms
    // 1000 ms: the object transfer's wait for the object it opened, a run of the run watchdog;
    // left unanswered, TimerRR_Action asks for the object again.
    RunWatchdog::Run* TimerRR = nullptr;
    // 3000 ms: the wait for the instrument's answer to a delete, a run of the run watchdog.
    RunWatchdog::Run* DeleteWatch = nullptr;
    // The timers the MIDI setup window names (their actions are MIDI_IO's and need no window).
    platform::Timer* TimerNote = nullptr;    // 10 ms: the computer keyboard's released keys
    platform::Timer* TimerNTO = nullptr;     // 10 ms: queued incoming notes to the note indicators
    platform::Timer* TimerNT = nullptr;      // 1000 ms: the note indicators go dark
    platform::Timer* SpeakTmr = nullptr;     // 10 ms: speaks the pending text
    platform::Timer* SearchForIF = nullptr;  // 1000 ms: the port search by name
    platform::Timer* WinMIDITimer = nullptr; // 100 ms: the Windows-shaped port layer's idle step
    // 50 ms: asks again for the program common part and summary of the channels marked (the
    // program-common window's Dreq).
    platform::Timer* PrgCOMM_Dreq = nullptr;
    // The channels whose deferred common dump (PrgCOMM_snd) or common request (PrgCOMM_Dreq) is
    // pending: each goes to the channel it was armed for, not the one current when it fires (asked
    // for the channel current then, the request of a window activated on one zone went to the zone
    // chosen next, and after a zone removal a zone's buffer was left on the program it had before).
    std::array<bool, 16> PrgCOMM_snd_channels{};
    std::array<bool, 16> PrgCOMM_Dreq_channels{};

    // Turns every timer off (tests; a restart).
    void stopAll();
    // A further timer of the holder (off until armed), for code that keeps its own watchdog;
    // stopAll stops it with the others.
    platform::Timer* addTimer(int periodMs, std::function<void()> action);

    void Setup_AFX_tm_Action();
    void Master_AFX_tm_Action();
    void PrgCOMM_snd_Action();
    void A_ALG_Action();
    void A_CPL_Action();
    void A_CSZ_Action();
    void TW_Cancel_DnlCick_Action();
    void TimerRR_Action(RunWatchdog::Left left);

    // Starters that respect the send switch (nothing starts while Declaration_Module::GONOT).
    void StartPrgCOMM_snd(Int channel);
    // Arms the program-common request for a channel; several before it fires give one each.
    void RequestPrgCOMM(Int channel);
    void PrgCOMM_Dreq_Action();
    void StartA_ALG();
    // A layer or zone was made current: the first of a burst is requested at once, the rest
    // folded into one request by the timer.
    void LayerSelected();
    void ZoneSelected();

private:
    ClockWin();
    platform::Timer* make(int periodMs, void (ClockWin::*action)());
};
