#pragma once
// One controller row of the multi window's controller pages: how one physical controller of the
// current zone is assigned, as a strip 860 wide with the controller's caption on the left and
// its fields along it. The fields are the zone's controller controls (New_SetupModule::MLT_CNT
// for continuous controllers, MLT_SW for switches, pedals, pads and trigger keys) at the row's
// base parameter number + offset; the row describes and places them when it is built
// (Construct_Me), draws them, finds the one under the pointer and forwards input to it. An edit
// goes from the control to the setup dispatch, which stores, sends and calls the page back with
// the parameter number (Par_SetValueS).
//
// Three kinds of row:
//   Continuous  wheels, sliders, knobs, pedals, pressure: Mode, Destination, Scale, Add, Curve,
//               Entry, Exit; the six show only for "MIDI CC". Base + 7 is "Mode".
//   Switch      panel switches, switch pedals, pads: Mode and Type always; "MIDI CC" shows
//               Destination, ON/OFF Value, Entry/Exit State; "Notes/Chord" the eight keys and
//               the chord velocity, and with "PER NOTE" velocity one velocity per key.
//   Key         trigger keys: as Switch, with "Key" and "Do" shown in both active modes.
//
// A change of "Mode" (or of the chord velocity) arranges and repaints the row at once, without
// waiting for the instrument. The wheel never changes a row's mode.
#include "controls/ControlHost.h"

#include <string>
#include <vector>

class MultiControllerRow : public ControlHost {
public:
    enum class Kind { Continuous, Switch, Key };
    static constexpr int kWidth = 860;
    static constexpr Int kModeOffset = 7, kVelocityOffset = 18;

    explicit MultiControllerRow(Kind kind, QWidget* parent = nullptr);
    ~MultiControllerRow() override;

    // Places the row (left 0, width 860, the given top and height), describes its fields and
    // shows it.
    void Construct_Me(Int group, Int base, const std::string& caption, Int top, Int height);
    // Arranges the fields for the zone's mode and repaints the whole row.
    void Update_SW();
    // One field again after its value changed; "Mode" and the chord velocity arrange the row.
    void Par_SetValueS(Int param, bool redraw);
    // True when the chord velocity holds "PER NOTE" (each chord key has a velocity of its own), as
    // the field last read it; the chord mode reads it each time it arranges the row.
    bool is_PerKey() const;
    // Whether the edit multi's zone holds this controller's record. Without one the row shows
    // only its caption, never zeros as values (its page says once what is missing).
    bool held() const;
    // Whether zone of the edit multi holds the record of continuous controller `index` (kind
    // Continuous) or of switch `index` (the other kinds); false without a multi or such a zone.
    static bool zoneHolds(Kind kind, Int zone, Int index);
    // The per-key velocities again (after the zone's additional data came).
    void Update_ADDP();
    // The window of parameter numbers that the page hands to this row: base .. base + span - 1.
    bool owns(Int param, Int span) const { return param >= SW_Index && param < SW_Index + span; }

    Kind kind() const { return kind_; }
    QvrVirPRGCont& field(Int offset) const;
    // The field list in painting and hit-testing order, as parameter numbers.
    std::vector<Int> CntP;
    // Index in CntP of the last field before the per-key velocities (-1 for continuous rows).
    Int AddPCount = -1;
    // Which field set a switch row builds: 1, the one it has (set as it is built).
    Int SW_MODE = 0;

    Int SW_Group = 0;
    Int SW_Index = 0;
    std::string SW_Name;
    bool BottomLine = false;

    // The row's background colour.
    static constexpr unsigned kBackground = 0x141618;
    static constexpr unsigned kLineColour = 0x4A4E60;

protected:
    Int layer() const override;
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void describeContinuous();
    void describeSwitch();
    void describeKey();
    // One switch or trigger-key field's three set-up calls, from its row of the field table.
    void describeField(Int offset, Int group);
    void placeField(Int offset);
    void lookField(Int offset);
    // Shows and hides the fields for the zone's mode (the visibility flags only).
    void applyMode();
    void drawLabel(QPainter& g, const char* text, Int offset, int y) const;
    Kind kind_;
};
