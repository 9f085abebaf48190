// The MIDI setup window's timers for notes, speech and the Windows-shaped port layer, and the
// velocity slider.
#include "editors/midi/MIDI_IO.h"

#include "midi/ClockWin.h"

#include "platform/ColClass.h"
#include "model/Declaration_Module.h"
#include "midi/Speech_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "platform/Timer.h"

#include <array>

namespace {
std::array<MIDI_IO::NoteIndicator, 4> g_indicators;
std::function<bool()> g_release;
} // namespace

void MIDI_IO::setNoteIndicator(int route, NoteIndicator indicator)
{
    if (route >= 0 && route < int(g_indicators.size()))
        g_indicators[std::size_t(route)] = std::move(indicator);
}

void MIDI_IO::setKeyboardRelease(std::function<bool()> releaseReleasedKeys) { g_release = std::move(releaseReleasedKeys); }

void MIDI_IO::TimerNote_Action()
{
    bool anyKeyDown = g_release ? g_release() : false;
    if (!anyKeyDown)
        ClockWin::instance().TimerNote->setMode(platform::Timer::Mode::Off);
}

void MIDI_IO::TimerNTO_Action()
{
    ColClass& queue = Mtn_MIDI_Module::PRMC;
    // The whole queue in one tick, in arrival order.
    while (queue.Count >= 1) {
        int64_t channel = queue.A[0];
        int64_t note = queue.B[0];
        queue.Remove();
        const int64_t route = Mtn_MIDI_Module::Accept_Note;
        if (route == 1) {
            if (channel == Declaration_Module::CUR_CHANNEL) {
                if (g_indicators[1].mark)
                    g_indicators[1].mark(channel, note);
                ClockWin::instance().TimerNT->setMode(platform::Timer::Mode::Single);
            }
        } else if (route == 2 || route == 3) {
            if (g_indicators[std::size_t(route)].mark)
                g_indicators[std::size_t(route)].mark(channel, note);
            ClockWin::instance().TimerNT->setMode(platform::Timer::Mode::Single);
        }
        if (Declaration_Module::WhatPlay_Win > 0 && g_indicators[kNoteActivity].mark)
            g_indicators[kNoteActivity].mark(channel, note);
    }
}

void MIDI_IO::TimerNT_Action()
{
    // Both note strips, the program-common window's and the setup window's, are cleared whichever
    // of them takes notes now: clearing only the one the current routing names would leave a
    // mark lit for good on the other when the routing changes within the second (the window
    // that was marked closes or goes behind). The main window's zone strip when it is the one
    // taking notes.
    for (std::size_t route : {std::size_t(1), std::size_t(2)})
        if (g_indicators[route].reset)
            g_indicators[route].reset();
    if (Mtn_MIDI_Module::Accept_Note == 3 && g_indicators[3].reset)
        g_indicators[3].reset();
}

void MIDI_IO::SpeakTmr_Action() { Speech_Module::SpeakNow(Speech_Module::SpeakText); }

void MIDI_IO::WinMIDITimer_Action()
{
    if (MIDI_PC_Module::MIDI_PC_CLIENT)
        MIDI_PC_Module::Idle();
}
