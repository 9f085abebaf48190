#pragma once
// What the MIDI layer asks of the windows that show its work: the MIDI setup window (connection
// status, port lists, the actions of the shared timers it names), the receive-progress window
// (a fetch with progress) and the windows a transmit spool runs in. The windows live above the
// MIDI layer (src/editors/midi/) and install these when the library loads
// (src/editors/midi/MidiWindowHooks.cpp); a part not installed does nothing.
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class QLabel;
class QProgressBar;

namespace MidiWindows {

using Int = int64_t;

// The window a spool sends in, with its status line and bar; runModal shows it modally and
// returns when it has closed (or at once when the window is gone). alreadyModal: the window is
// shown modally already, and its running loop carries the transfer.
struct SpoolWindow {
    QDialog* dialog = nullptr;
    QPointer<QLabel> Stat;
    QPointer<QProgressBar> PBar;
    bool alreadyModal = false;
    std::function<void()> runModal;
    // Whether the window still carries work of its own (a receive the send began during, or that
    // began during the send): the spool's end then leaves the window to that work, which closes it.
    std::function<bool()> ownWorkRuns;
};

struct Hooks {
    // ---- MIDI setup window (MIDI_IO) ----
    std::function<void()> reportOffLine;                       // MIDI_IO::reportOffLine
    std::function<void(const std::string& text)> reportOnLine; // MIDI_IO::reportOnLine
    // The window's port lists filled anew (the window is made when it does not exist).
    std::function<void()> displayDevices;
    // The same on the next turn of the event loop, and only when the window exists now.
    std::function<void()> displayDevicesLaterIfExists;
    // Actions of the shared timers the setup window names (ClockWin holds the timers).
    std::function<void()> TimerNote_Action, TimerNTO_Action, TimerNT_Action, SpeakTmr_Action,
        SearchForIF_Action, WinMIDITimer_Action;
    // ---- Receive-progress window (M_BAR_PN::ShowRecR); returns when the window has closed ----
    std::function<void(Int functionX, Int recType, Int chanX, Int layerX, Int prNo)> ShowRecR;
    // ---- The window of a transmit spool: mode 1 the receive-progress window, any other the
    // transmit dialog (mode 2 without its range fields) ----
    std::function<SpoolWindow(Int mode)> spoolWindow;
    // ---- The transmit dialog opened for a kind of object (Write_Module::ShowTransmitDialog) ----
    std::function<void(Int kind)> showTransmitDialog;
    // ---- A receive run that wrote into the status line stopped before its end: answered, the
    // instrument sent something the run cannot use (text says what); else nothing came. The
    // window the line belongs to ends its wait on the next turn of the event loop ----
    std::function<void(QLabel* status, const std::string& text, bool answered)> runStopped;
};

Hooks& hooks();
void install(Hooks h);

// Calls of the installed parts; each does nothing when its part is not installed.
void reportOffLine();
void reportOnLine(const std::string& text);
void ShowRecR(Int functionX, Int recType, Int chanX, Int layerX, Int prNo);
void runStopped(QLabel* status, const std::string& text, bool answered);

} // namespace MidiWindows
