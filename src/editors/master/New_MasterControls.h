#pragma once
// The master (global settings) parameter controls (domain 711) and the handling of their events:
// an edit is written into the master object, sent to the instrument and shown again by the
// windows that show it. The table holds the controls of the four pages of the global settings
// window (Main 1, Main 2, MIDI with the tempo, Audio I/O) and the auxiliary-FX controls of the
// "Master FX" window.
#include <cstdint>
#include <functional>

class QvrVirPRGCont;

namespace New_MasterModule {

using Int = int64_t;

// The control of master parameter p (0-4000), or nullptr.
QvrVirPRGCont* MSTPAR(Int p);
// The control of p; raises NilObjectException when there is none.
QvrVirPRGCont& control(Int p);

// Builds the whole table once per start: controls 0-350 and 500-520, the page rows, the two tempo
// controls 400 and 401, then the FX controls. Controls are stable objects: a rebuild resets them
// in place.
void Initialize_MSTPAR();
// The page rows alone (on controls that exist; 400 and 401 are made here).
void Initialize_MSTPAR_Vor();
// Builds the FX controls (allocation, send points and levels, override controls) and installs
// the master domain.
void Initialize_QVRMSTeffect();
void installDomain();

void MST_ValueChanged(Int p, Int v);
// Shows the new value of master parameter p in the open window of its group; a number of no
// control raises platform::NilObjectException.
void MST_Update(Int p);
void MST_ShowMenu(QvrVirPRGCont& control, Int p, Int dx, Int dy);
void MST_RightClick(Int p);

// A chain the FX chain selector chose for a master override (mode 701 aux 1, 702 aux 2); false
// for another mode.
bool SelectOverrideChain(Int mode, Int chain);

// What MST_Update asks of the "Master FX" window, which fills these while it is open: one
// element drawn again from the master object, a hosted control shown or hidden, an allocation
// entry drawn again.
struct FXWindowHooks {
    std::function<void(Int p)> setValue;
    std::function<void(Int p, bool visible)> setVisible;
    std::function<void(Int p)> allocationSetValue;
};
FXWindowHooks& fxWindowHooks();

// What MST_Update and MST_ShowMenu ask of the global settings window and its selectors: one
// control of the page of a control group drawn again from the master object (set while the
// window is open); the intonation-table selector for master control 12.
struct SettingsWindowHooks {
    std::function<void(Int group, Int p)> setValue;
    std::function<void()> intonationSelector;
};
SettingsWindowHooks& settingsWindowHooks();

// Set once the user has been warned that a change of "Destination" (43) / "Sysex ID" (58) may
// cut the editor off from the instrument: the first press on its value only warns, and a change
// made before the warning (by the wheel) is asked about first.
extern bool WarnA;
extern bool WarnB;
inline constexpr const char* kLossOfCommunication =
    "Changing this setting may cause a loss of communication with the Vorlan";
// The power-off time menu index (106) as the minutes the instrument takes.
Int powerOffMinutes(Int index);

} // namespace New_MasterModule
