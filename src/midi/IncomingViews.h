#pragma once
// What the incoming-MIDI dispatcher shows in windows: each window that follows incoming notes or
// controllers registers its own table of functions with ViewHub<IncomingViews::Views> while it is
// open (model/ViewHub.h), filling the members it answers; every registered table hears. views()
// is one table of them kept for older callers. The dispatcher calls a function only when the
// window's open flag says it is open and the function is set, so no incoming message ever creates
// a window.
#include <cstdint>
#include <functional>

namespace IncomingViews {

using Int = int64_t;

struct Views {
    // Key-range and velocity-range capture windows.
    std::function<void(Int note)> noteCatch;
    std::function<void(Int velocity)> veloCatch;
    // The virtual keyboard: keys, pitch wheel (0-127), modulation wheel (0-127).
    std::function<void(Int note)> pianoNoteOn;
    std::function<void(Int note)> pianoNoteOff;
    std::function<void(Int value)> pianoPitchWheel;
    std::function<void(Int value)> pianoModWheel;
    // Step-pattern editors of the shift-pattern and arpeggiator-preset select windows: they take
    // the note when their "Keys" function is on (they test that themselves).
    std::function<void(Int note)> shiftPatternKey;
    std::function<void(Int note)> arpPresetKey;
    // The controllers window: its sending channel, and moving one of its controls
    // (kind 0 slider, 1 knob, 2 button; index 0-8) without sending; then its status line.
    std::function<Int()> ccControlsChannel;
    std::function<void(int kind, Int index, Int value)> ccControlsMove;
    std::function<void(Int channel, Int controller, Int value)> ccControlsStat;
    // The CC step sequencer window's lane activity indicators (open while CCS_Module::ccsWin_ON).
    std::function<void(Int controller, Int value)> ccsFireIndicator;
    // The organ window's edit values of the current channel's organ part (organ parameter
    // numbers), whether the program's info page assigns a controller to an organ parameter,
    // and repainting one organ parameter (deferred: flag it dirty and arm the 10 ms timer).
    std::function<Int(Int channel, Int parameter)> organValue;
    std::function<void(Int channel, Int parameter, Int value)> organSetValue;
    std::function<bool(Int controller, Int parameter)> organAssigned;
    std::function<void(Int parameter, bool deferred)> organRepaint;
};

// One registered table, for callers that fill single members.
Views& views();
// Empties that table and removes every other registration (tests; a restart).
void clear();

} // namespace IncomingViews
