#include "midi/InstrumentPresence.h"

#include "midi/ClockWin.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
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
                     "); the editor now works off line and does at once what needs no answer.");
}

unsigned long heardCount() { return g_heard; }

void heard()
{
    ++g_heard;
    if (g_noAnswer)
        set(false);
}

bool refuseOffLine(const std::string& what)
{
    if (!g_noAnswer)
        return false;
    platform::notice(offLineText(what));
    return true;
}

std::string refuseWriteOffLine(const std::string& what, const std::string& keeps)
{
    if (!g_noAnswer)
        return {};
    std::string line = offLineText("writing " + what) + " Nothing was written.";
    if (!keeps.empty())
        line += " " + keeps;
    platform::notice(line);
    return line;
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
