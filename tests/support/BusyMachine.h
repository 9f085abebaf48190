#pragma once
// How long a wait allows what a machine loaded to twice its cores may take: the bound of a wait
// for an event (testsupport::pumpUntil's own default), and what a wait for a timer allows beyond
// the timer's own time (`InstrumentPresence::kAnswerMs + kBusyMachineMs`). A wait returns as soon
// as what it waits for has come, so the bound costs nothing on a quick machine.
namespace testsupport {

inline constexpr int kBusyMachineMs = 30000;

} // namespace testsupport
