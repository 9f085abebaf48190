#pragma once
// The failures the editor's operations raise, and the guard that every event boundary
// (Qt event, timer action, MIDI input) puts around the code it runs.
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// Base of every failure the editor's own code raises.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& what) : std::runtime_error(what) {}
};

// An operation was handed an object that is not there.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& what = "nil object") : RuntimeException(what) {}
};

// An index or offset outside the thing it indexes.
class OutOfBoundsException : public RuntimeException {
public:
    explicit OutOfBoundsException(const std::string& what = "out of bounds") : RuntimeException(what) {}
};

// A file or stream could not be read or written.
class IOException : public RuntimeException {
public:
    explicit IOException(const std::string& what) : RuntimeException(what) {}
};

// Input from outside (a message, a file) is not of the form it must have.
class FormatException : public RuntimeException {
public:
    explicit FormatException(const std::string& what) : RuntimeException(what) {}
};

// Runs one event's code. A failure that escapes it is dropped, so the application goes on
// (the unhandled-exception hook answers true), but it is written to the log, never hidden.
// Returns false when the code failed.
bool guardEvent(const char* where, const std::function<void()>& code);

// The number of failures guardEvent has dropped since start (tests read it).
int droppedFailureCount();

} // namespace platform
