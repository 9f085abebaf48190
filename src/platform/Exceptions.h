#pragma once
// The failures the editor's operations raise, and the guard for code that runs outside Qt's
// event delivery (start-up steps, synchronous MIDI delivery in tests). Qt events are guarded
// in one place, platform::GuardedApplication.
//
// Every failure type derives from RuntimeException. Handlers need no guard of their own; a
// control keeps guardEvent only where its code also runs outside event delivery
// (ControlHost::copyControl in whole repaints from model updates, AlgClass::DisplayAlg).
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

// The number of failures dropped since start, by guardEvent and by the application's event
// guard (tests read it).
int droppedFailureCount();
// Counts and logs one dropped failure.
void noteDroppedFailure(const char* where, const char* what);

} // namespace platform
