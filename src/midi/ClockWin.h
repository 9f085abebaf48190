#pragma once
// The holder of the editor's one-shot timers: deferred block sends and requests, the
// double-click window of the drawn grids, and the watchdogs of the object transfer (re-request
// of an object that did not come, answer to a delete). Never shown; made on first use and kept
// for the whole run.
#include "platform/Timer.h"

#include <QObject>

#include <cstdint>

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
    platform::Timer* TimerRR = nullptr;           // 1000 ms
    platform::Timer* TimerDel = nullptr;          // 3000 ms: the instrument's answer to a delete

    void Setup_AFX_tm_Action();
    void Master_AFX_tm_Action();
    void PrgCOMM_snd_Action();
    void A_ALG_Action();
    void A_CPL_Action();
    void A_CSZ_Action();
    void TW_Cancel_DnlCick_Action();
    void TimerRR_Action();

    // Starters that respect the send switch (nothing starts while Declaration_Module::GONOT).
    void StartPrgCOMM_snd();
    void StartA_ALG();
    // A layer or zone was made current: the first of a burst is requested at once, the rest
    // folded into one request by the timer.
    void LayerSelected();
    void ZoneSelected();

private:
    ClockWin();
    platform::Timer* make(int periodMs, void (ClockWin::*action)());
};
