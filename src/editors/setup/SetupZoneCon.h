#pragma once
// The multi window's zone strip: the common settings of the current zone. Its program's number
// and name on a small display (which keeps the four-digit number, category and subcategory among
// its captions too), the key range and
// the velocity range as two range bars, a note indicator, "Edit Program" and the zone's common
// controls (New_SetupModule::MLT_ZONE, group 43) drawn by the strip. Every edit goes through a
// zone control to the setup dispatch, which stores, sends and calls back here.
//
// The key range (17, 18), the velocity range (34, 35) and the program (93) are controls placed
// outside the strip: the bars and the display are their editors. An inactive zone shows only
// "Active" among the controls, with the display and the key bar; the velocity mode ("Mode", 37)
// shows either the curve, scale and offset ("Traditional") or the fixed velocity ("Fixed").
//
// Showing a zone touches no program edit buffer: the strip is filled at every showing and for
// every zone the instrument sends, and copying the stored program into the zone's buffer there
// would throw away an unsaved edit in it without a word. "Edit Program" (EditProgram) opens the
// program editor on the zone's own edit buffer (buffer n for zone n, whatever MIDI channel the
// zone plays on), with the zone's program, and asks before an edit there gives way.
#include "controls/ControlHost.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Button_Class;
class LCDClass;
class NoteIndClass;
class ZoneKeyClass;
class ZoneVelClass;

class SetupZoneCon : public ControlHost {
public:
    static constexpr int kWidth = 850, kHeight = 200;
    // The strip's controls in hit-testing and drawing order.
    static constexpr std::array<Int, 24> kControls = {2,  3,  4,  11, 12, 13, 14, 17, 18, 19, 21, 26,
                                                      28, 93, 5,  95, 34, 35, 37, 31, 33, 36, 38, 96};
    // The velocity area: "Mode", the fixed velocity, curve, scale and offset.
    static QRect velocityArea() { return QRect(573, 38, 200, 74); }

    explicit SetupZoneCon(QWidget* parent = nullptr);
    ~SetupZoneCon() override;

    // Fills the strip for a zone: display, both bars, every control, the active look.
    void UpdateZN(Int zone);
    // One control drawn again from the multi; "Mode" (37) also switches the velocity controls.
    void Par_SetValueZn(Int param, bool repaint);
    // "Single Pad" again after the zone's additional data came (for the current zone only).
    void Update_Additional(Int zone);
    // The active or inactive look from the zone's "Active" setting.
    void set_muted();
    bool zoneActive() const;

    // The display's five texts for a program number.
    static std::vector<std::string> programCaptions(Int program);

    void RestoreMe();
    void HideMe();

    LCDClass* LCD = nullptr;
    Button_Class* ButP = nullptr;
    ZoneKeyClass* ZoneKey = nullptr;
    NoteIndClass* NoteInd = nullptr;
    ZoneVelClass* VelZone = nullptr;

    // Opens the program editor for a zone's channel (0-15) and program; the window wires it.
    std::function<void(Int zone, Int program)> EditProgram;

protected:
    Int layer() const override;
    // The shown zone's values are there only while the multi holds that zone.
    bool valuesHeld() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyVelocityMode(bool repaint);
};
