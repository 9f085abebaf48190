#include "midi/InstrumentPresence.h"

#include "midi/ClockWin.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QPointer>

namespace InstrumentPresence {

std::function<void()> changed;

namespace {

bool g_noAnswer = false;
unsigned long g_heard = 0;

platform::Timer& watchdog()
{
    static QPointer<platform::Timer> timer;
    if (!timer)
        timer = ClockWin::instance().addTimer(kAnswerMs, [] { answerTimedOut(); });
    return *timer;
}

void set(bool noAnswerNow)
{
    if (g_noAnswer == noAnswerNow)
        return;
    // Back on line: the instrument may have been switched off and on meanwhile and know no
    // earlier parameter address, so the next parameter message carries its full address.
    if (!noAnswerNow)
        NRPN_Module::Reset_NRPNs();
    g_noAnswer = noAnswerNow;
    if (changed)
        changed();
}

} // namespace

void identityAsked() { watchdog().setMode(platform::Timer::Mode::Single); }

void identified()
{
    if (ClockWin::exists())
        watchdog().setMode(platform::Timer::Mode::Off);
    set(false);
}

bool noAnswer() { return g_noAnswer; }

bool offLine() { return g_noAnswer; }

std::string offLineText(const std::string& what)
{
    return std::string(kNoAnswerText) + ": " + what + " needs the instrument.";
}

std::string heldValuesText(const std::string& shown) { return std::string(kNoAnswerText) + ": " + shown + "."; }

void waitTimedOut(const std::string& what)
{
    if (g_noAnswer)
        return;
    set(true);
    MidiWindows::reportOffLine();
    platform::notice(std::string(kNoAnswerText) + " (" + what +
                     "); the editor now works off line and does at once what needs no answer. " + kReconnectText);
}

void portsGone(const std::string& ports, bool tell)
{
    const bool wasOffLine = g_noAnswer;
    set(true);
    // Nothing that was asked can be answered now: the connection flag goes with the ports.
    MIDI_Module::Set_OnOffLine(false);
    MidiWindows::reportOffLine();
    if (tell && !wasOffLine)
        platform::notice("The instrument's MIDI ports are gone (" + ports +
                         "); the editor now works off line and keeps every edit. " + kReconnectText);
    else if (tell)
        platform::notice("The instrument's MIDI ports are gone (" + ports + "). " + kReconnectText);
}

unsigned long heardCount() { return g_heard; }

void heard()
{
    ++g_heard;
    if (!g_noAnswer)
        return;
    // The instrument speaks again: back on line at once, and asked who it is, so the setup
    // window's status and the start-up chain follow.
    set(false);
    if (MIDI_Module::ConnectionReported != MIDI_Module::Connection::OnLine)
        MIDI_Module::POLL();
}

bool refuseOffLine(const std::string& what)
{
    if (!g_noAnswer)
        return false;
    platform::notice(offLineText(what));
    return true;
}

void answerTimedOut()
{
    if (MIDI_Module::ConnectionReported == MIDI_Module::Connection::OnLine)
        return;
    set(true);
    // The setup window's status line says it too.
    MidiWindows::reportOffLine();
}

void reset()
{
    if (ClockWin::exists())
        watchdog().setMode(platform::Timer::Mode::Off);
    g_noAnswer = false;
}

} // namespace InstrumentPresence
