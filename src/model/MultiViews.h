#pragma once
// What the edit multi asks of the windows that show it: the main window's multi display, the
// setup window (display, zone buttons, controller pages, common page tempo, zone strip), the
// arpeggiator editor, the wait window and the zone-edit command. The windows implement this one
// narrow interface and register it with MultiClass::setViews; the model includes no window.
//
// The model tests the open flags of Declaration_Module before it calls a setup-window or
// arpeggiator-editor member, so an implementation never has to open a window to answer.
#include <cstdint>
#include <string>
#include <vector>

class MultiViews {
public:
    using Int = int64_t;
    virtual ~MultiViews() = default;

    // Main window: the three lines of the bank browser's multi display, told whenever the edit
    // multi's base or one of its zones changed (the window shows the edit multi as it stands).
    virtual void showMultiLines(const std::vector<std::string>& lines) {}

    // Setup window (called only while Declaration_Module::Setup_Win is true).
    virtual void setupDisplayMultiBase(const std::string& title) {}
    virtual void setupDisplayZone(Int zone) {}
    virtual void setupDisplayFX() {}
    virtual void setupSetButtons() {}
    // The edit multi's Origin changed (it was read whole): a window that says so is told.
    virtual void setupOriginChanged() {}
    virtual void setupDisplayCon(Int pageKind) {}
    virtual bool setupCommonShown() const { return false; }
    virtual void setupCommonDisplayTempo() {}
    // The zone strip refreshes "Single Pad" of the zone, then the open switch, switch-pedal,
    // pad and trigger-key pages their per-key values.
    virtual void setupUpdateAdditional(Int zone) {}

    // Arpeggiator editor (called only while Declaration_Module::ArpEdit_ON is true).
    virtual void arpArrangeMulti(Int zone) {}

    // Modal wait window: shows text, and after periodMs runs the follow-up (code 101: the setup
    // window stops asking for dumps and the current zone is requested), then returns. Answers
    // false when no wait window is there; the model then runs the follow-up itself.
    virtual bool showWait(const std::string& text, Int followUp, Int periodMs) { return false; }

    // The zone-edit command: makes the zone current, shows it and requests it. Answers false when
    // the command is not there; the model then does the least of it itself.
    virtual bool editZone(Int zone) { return false; }
};
