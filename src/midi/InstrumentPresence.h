#pragma once
// Whether an instrument answered the identity request: the request arms a watchdog, the
// identity reply stops it. When no reply came in time the editor says so plainly (the main
// window's title, the MIDI setup window's status line and the texts of requests that go
// unanswered) and stays usable; the next reply clears it.
#include <functional>
#include <string>

namespace InstrumentPresence {

inline constexpr int kAnswerMs = 2500;
inline constexpr const char* kNoAnswerText = "No instrument answered";

// The identity request went out; the watchdog starts.
void identityAsked();
// An instrument answered.
void identified();
// No instrument answered the last identity request in time.
bool noAnswer();
// The watchdog ran out (its action; tests call it).
void answerTimedOut();
// Back to the start (tests; a restart).
void reset();

// Told whenever noAnswer() changes (the main window sets it for its title).
extern std::function<void()> changed;

} // namespace InstrumentPresence
