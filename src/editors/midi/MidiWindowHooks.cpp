// Connects the MIDI layer with the windows that show its work (src/midi/MidiWindows.h): the MIDI
// setup window, the receive-progress window and the transmit dialog. Installed when the library
// loads, before any MIDI work, so every run and every test is served the same way.
#include "editors/midi/MIDI_IO.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_TRN.h"
#include "midi/MidiWindows.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace {

[[maybe_unused]] const bool installed = [] {
    MidiWindows::Hooks h;
    h.reportOffLine = [] { MIDI_IO::reportOffLine(); };
    h.reportOnLine = [](const std::string& text) { MIDI_IO::reportOnLine(text); };
    h.displayDevices = [] { MIDI_IO::instance().DisplayDevices(); };
    h.displayDevicesLaterIfExists = [] {
        if (MIDI_IO::exists())
            QTimer::singleShot(0, &MIDI_IO::instance(), [] { MIDI_IO::instance().DisplayDevices(); });
    };
    h.TimerNote_Action = &MIDI_IO::TimerNote_Action;
    h.TimerNTO_Action = &MIDI_IO::TimerNTO_Action;
    h.TimerNT_Action = &MIDI_IO::TimerNT_Action;
    h.SpeakTmr_Action = &MIDI_IO::SpeakTmr_Action;
    h.SearchForIF_Action = &MIDI_IO::SearchForIF_Action;
    h.WinMIDITimer_Action = &MIDI_IO::WinMIDITimer_Action;
    h.ShowRecR = [](int64_t functionX, int64_t recType, int64_t chanX, int64_t layerX, int64_t prNo) {
        M_BAR_PN::instance().ShowRecR(functionX, recType, chanX, layerX, prNo);
    };
    h.spoolWindow = [](int64_t mode) {
        ProgressDialog* w = nullptr;
        M_BAR_PN* receiving = nullptr;
        if (mode == 1) {
            w = receiving = &M_BAR_PN::instance();
            w->PBar->setVisible(true);
        } else {
            M_TRN& transmit = M_TRN::instance();
            if (mode == 2)
                transmit.Hide_FromTo();
            w = &transmit;
        }
        MidiWindows::SpoolWindow shown;
        shown.Stat = w->Stat;
        shown.PBar = w->PBar;
        shown.dialog = w;
        shown.alreadyModal = w->InModalLoop();
        if (receiving)
            shown.ownWorkRuns = [window = QPointer<M_BAR_PN>(receiving)] { return window && window->receiving(); };
        shown.runModal = [window = QPointer<ProgressDialog>(w)] {
            if (window)
                window->RunModal();
        };
        return shown;
    };
    h.showTransmitDialog = [](int64_t kind) { M_TRN::instance().ShowMe(kind); };
    h.runStopped = [](QLabel* status, const std::string& text, bool answered) {
        // The progress window the status line belongs to, if it is one; on the next turn of the
        // event loop, since the dispatcher is still handling the reply that stopped the run.
        auto* dialog = status ? dynamic_cast<ProgressDialog*>(status->window()) : nullptr;
        if (!dialog)
            return;
        QTimer::singleShot(0, dialog, [window = QPointer<ProgressDialog>(dialog), text, answered] {
            if (window)
                window->workStopped(text, answered);
        });
    };
    MidiWindows::install(std::move(h));
    return true;
}();

} // namespace
