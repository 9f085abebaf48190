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
#include <functional>

namespace platform {

// Starts hearing the requests to end; handler(signal) runs in the event loop. An empty handler
// stops: the signals take their default action again.
void watchEndRequests(std::function<void(int signal)> handler);

// Arms the routine an exit on this thread runs first; an empty one disarms it. It runs once.
void runAtUnplannedExit(std::function<void()> routine);

} // namespace platform
