// The windows of the core: the main window in its least form, the MIDI setup window's three
// pages, and the four progress windows with a run under way.
#include "ScreenshotRegistry.h"

#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/midi/M_TRN.h"
#include "platform/LoopbackTransport.h"
#include "platform/MidiTransport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace {

// Draws the core windows one after another without an instrument, each filled by hand with the
// texts and percentages of a run that never takes place. A loopback transport replaces the current
// one before the first window is made and is swapped back only after the last is gone. Each window
// is a single shared instance, deleted after its pictures through QWidget's virtual destructor,
// and nothing is deleted if no instance exists.
template <class W>
void destroy()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w);
}

// Works on the base class, so one helper serves all four progress windows. The bar is made visible
// explicitly, so the picture does not depend on its state beforehand.
void progress(ProgressDialog& d, const char* status, int percent)
{
    d.Stat->setText(status);
    d.PBar->setVisible(true);
    d.PBar->setValue(percent);
}

screenshots::Sheet sheet("core-windows", [](const screenshots::Output& out) {
    // No instrument: the windows must not reach a real port while they are drawn.
    auto previous = platform::setMidiTransport(std::make_unique<platform::LoopbackTransport>());

    // The menu bar is handed to the application before the main window is first asked for.
    App::instance().setMenuBar(MenuBarAppVor::instance());
    TMAIN& main = TMAIN::instance();
    main.resize(640, 360);
    out.saveWidget("core-main-window.png", main);
    destroy<TMAIN>();

    MIDI_IO& setup = MIDI_IO::instance();
    // Reported before the page loop, so that all three page pictures are taken on line. The
    // off-line picture then shows page 2, the last one the loop selected.
    MIDI_IO::reportOnLine(" Talmero Vorlan OS Software version: 1.25");
    for (int page = 0; page < 3; ++page) {
        setup.SetViews(page);
        out.saveWidget(QString("core-midi-setup-page%1.png").arg(page), setup);
    }
    MIDI_IO::reportOffLine();
    out.saveWidget("core-midi-setup-offline.png", setup);
    destroy<MIDI_IO>();

    M_BAR_PN& bar = M_BAR_PN::instance();
    progress(bar, "Receiving Program...", 40);
    out.saveWidget("core-progress-receive.png", bar);
    destroy<M_BAR_PN>();

    M_REC_SM& small = M_REC_SM::instance();
    progress(small, "Receiving Program...--", 65);
    out.saveWidget("core-progress-program-action.png", small);
    destroy<M_REC_SM>();

    M_REC& receive = M_REC::instance();
    receive.StatT->setText("Receive Programs:");
    receive.E_From->setText("4096");
    receive.E_To->setText("4200");
    progress(receive, "0012 Warm Pad", 30);
    out.saveWidget("core-bulk-receive.png", receive);
    destroy<M_REC>();

    M_TRN& transmit = M_TRN::instance();
    transmit.StatT->setText("Transmit Programs:");
    transmit.E_From->setText("4096");
    transmit.E_To->setText("8191");
    progress(transmit, "Prog 4097 Glass Bells", 55);
    out.saveWidget("core-bulk-transmit.png", transmit);
    destroy<M_TRN>();

    // The previous transport was kept in a local and is moved back here. Leaving the function
    // earlier would drop it and leave the loopback in place for later sheets.
    platform::setMidiTransport(std::move(previous));
});

} // namespace
