#pragma once
// The one progress dialog life cycle that the receive-progress, program-action, bulk receive and
// bulk transmit windows share: a status line and a bar that the work under way writes into, a
// closing timer the work arms when it has ended, an optional give-up time that any progress
// restarts, letting go (every engine that holds the window's controls drops them, so a later
// reply never writes into a closed window), and a modal run that survives the window being
// destroyed by the work its own loop runs.
//
// A dialog derives from ProgressDialog and SingleWindow<Self>, builds its controls, then calls
// setProgressParts. Closing it (close button, Escape, the work's end) lets go first.
//
// The four windows: the receive-progress window (M_BAR_PN), the program-action window (M_REC_SM),
// bulk receive (M_REC) and bulk transmit (M_TRN). setProgressParts takes the status line, bar and
// closing timer; startRun the give-up time; letGo lets go (the spool, the object transfer and the
// receive dispatcher drop the window's controls); RunModal is the modal run. The MIDI layer opens
// the receive-progress window with MidiWindows::ShowRecR, and a spool finds its window with
// MidiWindows::hooks().spoolWindow (mode 1 M_BAR_PN, else M_TRN).
//
// The stop of a receive run (workStopped) is told by the dispatcher through
// MidiWindows::runStopped: data the run cannot use closes the window and says so at once, on line
// (a window a spool sends in too stays for the spool, which closes it at its end: carriesSpool);
// no answer gives up at once. A program's common part outside such a run that is another
// program's than the edit buffer held (name or layer count), or whose layers the buffer lacks,
// asks for the layers too (layersFit in FIFOClass_Program.cpp). A whole-program run (205), a
// whole-multi run (10) and a whole-chain run (502: the FX chain being edited, whose boxes the run
// asks for one by one after the base) hold the parts that came aside, each checked as it comes,
// and put them into the edit buffer only when the last one is in, so a stopped run leaves the edit
// buffer as it was; M_REC_SM::ShowMeModal answers whether the run ended whole.
#include "midi/RunWatchdog.h"
#include "platform/Timer.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;

class ProgressDialog : public QDialog {
public:
    ProgressDialog(Qt::WindowFlags flags);
    ~ProgressDialog() override;

    // Shows the dialog modally and returns when it has closed (at once when it is shown already).
    // While it runs, InModalLoop is true.
    void RunModal();
    bool InModalLoop() const { return modal_; }
    // As it comes up (shown, or run modally) the window stands for the window the work was
    // started from: the window system keeps that window, and this one above it, over a window
    // clicked behind while it is up.
    void setVisible(bool visible) override;
    // Drops every hold the work has on this window's controls; once per run.
    void letGo();
    // The work stopped before its end (the receive dispatcher said so in the status line).
    // answered: the instrument sent what the work cannot use; the window closes and says why at
    // once, and the editor stays on line (an instrument did answer). Otherwise nothing came: the
    // give-up, at once.
    void workStopped(const std::string& text, bool answered);

    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    platform::Timer* TimerClose = nullptr;

protected:
    // The controls the work writes into; the bar's progress restarts the give-up time.
    void setProgressParts(QLabel* status, QProgressBar* bar, platform::Timer* closing);
    // Arms the give-up time for a new run (and allows letting go again).
    void startRun(int giveUpMs);
    // A new run without a give-up time of the window's own (allows letting go again).
    void beginRun() { released_ = false; }
    void stopGiveUp();
    // The give-up: by default the status line says so and the window closes; a silent instrument
    // (left) takes the editor off line from now on (said once in the notice window), one that
    // said other things meanwhile is not blamed and the editor stays on line.
    virtual void giveUp(RunWatchdog::Left left);
    // What else a dialog lets go of (called once by letGo, after the common holds).
    virtual void releaseMore() {}
    // Whether a spool sends in this window beside the window's own work. A stop of that work
    // (workStopped) then ends only the work and says so; the window stays for the spool, which
    // closes it when it has ended.
    virtual bool carriesSpool() const { return false; }
    // The window's own work has stopped while a spool goes on in it.
    virtual void ownWorkStopped() {}
    // Called after the modal run when the window still exists (the dialog may forget itself).
    virtual void modalRunEnded() {}
    void closeEvent(QCloseEvent* event) override;

    static constexpr const char* kGiveUpText = "The instrument did not answer; receiving was stopped.";

private:
    // Drops the holds of the window's own work (the object transfer, the receive dispatcher).
    void releaseOwnWork();
    // What the window waited for, as the give-up names it.
    std::string waitedFor() const;

    // The window's own wait for progress, on the run watchdog.
    std::unique_ptr<RunWatchdog::Run> giveUp_;
    bool modal_ = false;
    bool released_ = false;
};
