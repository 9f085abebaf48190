#pragma once
// The ends of the editor that are not its own Quit, heard so that its closing routine still runs:
// the system's requests to end (SIGTERM at a logout or a shutdown, SIGHUP when the terminal it
// runs in closes, SIGINT for Ctrl+C there) and an exit nobody planned on the application's thread
// (the display's connection lost: Qt's X platform then calls exit() itself, and Xlib does too).
//
// A request's signal handler only writes the signal's number into a socket pair; a socket
// notifier reads it in the event loop and calls the handler given, on the application's thread,
// where anything may be done. After the first request the three signals take their default
// action again, so a second one ends the process at once (Ctrl+C pressed again, a session that
// will not wait). A signal ignored when the watch starts (an editor started with nohup) stays
// ignored.
//
// The routine for an unplanned exit is kept by an object of the thread's own storage: exit() on
// that thread destroys such objects first, before any object of static storage duration, so the
// routine runs while everything the editor holds is still there. It must not enter the event
// loop (the connection that called exit() would call it again).
//
// The ends no routine can follow, a fault of the editor's own (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, which std::terminate raises for a failure nobody caught, after the C++ library has
// said which), are never silent: each says so in one line on the error output, adds a line to
// the files named with noteFatalEndIn (the folder locks, so that the next start can tell the
// user, FolderClaim.h), and ends as the system ends it (a core dump where they are on). Signals
// that end a process without a word although nothing is wrong with it are caught by a handler
// that does nothing: SIGPIPE (a write to a pipe or socket whose reader has gone, a speech or MIDI
// back end) and SIGXFSZ (a file grown past the size limit) then make the write fail where it was
// made, with EPIPE or EFBIG, as any other failed write. They are caught, not ignored, so that every
// program the editor starts, by whatever road (the help pages' web browser through Qt, a helper a
// library starts), begins with their default action: exec resets a caught signal and would pass an
// ignored one on. A signal some other handler already takes (a sanitizer's) keeps it.
#include <functional>

namespace platform {

// Starts hearing the requests to end; handler(signal) runs in the event loop. An empty handler
// stops: the signals take their default action again.
void watchEndRequests(std::function<void(int signal)> handler);

// Arms the routine an exit on this thread runs first; an empty one disarms it. It runs once.
void runAtUnplannedExit(std::function<void()> routine);

// Makes the faults say so and the silent signals harmless, as above; once per process is enough.
void sayFatalEnds();
// The line a fatal end adds, in a process that has the file open as fd, to the end of the file
// ("ended by a fault: segmentation fault, signal 11"); at most four files at once. Forgotten
// with forgetFatalEndIn before the file is closed.
void noteFatalEndIn(int fd);
void forgetFatalEndIn(int fd);
// The first words of that line, by which a reader finds it.
inline constexpr const char* kFatalEndLine = "ended by a fault: ";

} // namespace platform
