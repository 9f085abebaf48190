#pragma once
// The setup (multi) editor's page module: its seven control tables, built once at start-up, and
// the handling of every setup control's events (domain 713): the value-change dispatch that
// stores a value in the edit multi, sends it and refreshes the views that show it, the value
// menus, the zone common and riff rules, and the view refreshes.
//
// Every table is indexed by parameter number; the control of parameter n is the table's control
// n. Controls are stable objects: a rebuild (restart) resets each one in place (a new object
// in its slot would leave every page that hosts the old one pointing at a deleted control).
//
// The setup window and its pages reach the dispatch only through SetupPageHooks (what the
// dispatch asks of them), so the dispatch runs and is tested without them.
#include "controls/ControlSlots.h"

#include <cstdint>
#include <functional>

class QvrVirPRGCont;

namespace New_SetupModule {

using Int = int64_t;

using Table = controls::ControlSlots<5301>;       // numbers 0-5300
using SwitchTable = controls::ControlSlots<4601>; // numbers 0-4600

extern Table MLT_ZONE; // zone common parameters
extern Table MLT_COMM; // setup-wide parameters and the ribbon
extern Table MLT_RIFF; // a zone's riff
extern Table MLT_MFX;  // the auxiliary FX section (and "AUX FX Channel")
extern Table MLT_MEQ;  // the master EQ and compressor
extern Table MLT_CNT;  // continuous controllers of a zone
extern SwitchTable MLT_SW; // switches, switch pedals, trigger keys and pads of a zone

// True while the "Multi FX" window is open (it sets and clears it).
extern bool MultiFX_ON;
// True once the ribbon controls have their descriptors (the ribbon page's first showing).
extern bool Initialized_QVRSTP_ini_Ribbon;

// ---- Building -------------------------------------------------------------------------------

// Builds every setup table, in this order: common, FX, the FX chain editor's tables (the step
// set with setFXEditorTables), EQ and compressor, zone, wheels, pressure, continuous pedals,
// sliders, knobs, switch pedals, trigger keys, switches, pads, riff; and installs the setup
// domain. The first failure ends it (later tables stay unbuilt) and goes on to the caller.
// A rebuild forgets the ribbon descriptors, so the ribbon page describes its controls again.
// After each control made, paint and timer events run (MIDI input waits until the build ends).
void Initialize_QVRSTP();
// The third step of Initialize_QVRSTP: the FX chain editor builds its box and modulation control
// tables there. Unset, the step does nothing.
void setFXEditorTables(std::function<void()> step);
// Called after the multi window's hidden base request: a hook that does nothing.
void FinishMakeNRPNS();

void Initialize_QVRST_ini_IF_Common();
void Initialize_QVRST_effect();
void Initialize_QVRST_meq();
void Initialize_QVRSTP_ini_Zone();
void Initialize_QVRSTP_ini_Wheels();
void Initialize_QVRSTP_ini_Pressure();
void Initialize_QVRSTP_ini_PedalCC();
void Initialize_QVRSTP_ini_Sliders_Vor();
void Initialize_QVRSTP_ini_Knobs_Vor();
void Initialize_QVRSTP_ini_PedalSW_Vor();
void Initialize_QVRSTP_ini_KeySW();
void Initialize_QVRSTP_ini_Switches_Vor();
void Initialize_QVRSTP_ini_Pads();
void Initialize_QVRSTP_ini_Riff();
// Describes and places the ribbon controls once: the flag is set before the build, so a build
// that fails is not tried again at the next showing.
void Initialize_QVRSTP_ini_Ribbon();
// Places the zone strip's and the riff page's controls (their pages call these when they open).
void Initialize_QVRSTP_IF_Zone();
void Initialize_QVRSTP_IF_riff();

// The setup domain (713) of the parameter controls: value changes, menus, releases and
// contextual clicks come here, and values are read from the edit multi.
void installDomain();

// ---- Value changes ---------------------------------------------------------------------------

// A control's new value (already within its range), for zone `zone` (0-based).
void STP_ValueChanged(QvrVirPRGCont& control, Int zone, Int param, Int value);
// A zone's new program from any window (the librarian, the program chooser, the channel mixer):
// through the zone's program control, as an edit of the zone, so the edit multi holds it, the
// zone's edit buffer takes it (after the question when that buffer holds unsaved edits) and
// every window shows it. True when the zone plays id afterwards (false for a zone the edit
// multi does not hold, or when the question kept the buffer's edit).
bool putZoneProgram(Int zone, Int id);
// The zone's edit buffer takes program id from the store and it becomes the zone's current
// program, with nothing said to the instrument: for a zone whose channel plays that program there
// already (the multi gives it to the zone). False, and nothing changed, when the store holds
// nothing under id; false too, said once, for a stored copy no buffer takes (it names more layers
// than a program holds): the zone's buffer is then read from the instrument.
bool bringZoneProgram(Int zone, Int id);
// Whether the zone plays program id: the edit multi gives it to the zone and the zone's edit buffer
// holds it (not an edit of another program).
bool zonePlaysProgram(Int zone, Int id);
// Whether program id can come into a zone's edit buffer when the zone is given it: the store
// holds it, or the instrument is asked for what it holds under it (on line). Off line an ID the
// store holds nothing under brings nothing, and ID 0 (no program) never does: the buffer stays
// as it is, so an unsaved edit there is neither asked about nor given up.
bool zoneProgramComes(Int id);
// The same without the volume and pan links (a linked change goes no further).
void STP_ValueChanged_B(QvrVirPRGCont& control, Int zone, Int param, Int value);
void STP_Par_MouseUp(QvrVirPRGCont& control, Int zone, Int param, Int value);
void STP_RightClick(QvrVirPRGCont& control, Int zone, Int param);

// Riff start and stop from bar (1-100), beat (1-4) and tick (0-959): stored as one position,
// shown on the riff page and sent in two parts.
void Change_Riff_Start(Int zone, Int bar, Int beat, Int tick);
void Change_Riff_Stop(Int zone, Int bar, Int beat, Int tick);

// ---- Views -----------------------------------------------------------------------------------

// The views of the whole setup that show param (the FX page, the common and ribbon pages).
void STP_Update(QvrVirPRGCont& control, Int zone, Int param);
// The views of the zone the setup window shows (zone strip, riff and controller pages).
void STP_UpdateZones(QvrVirPRGCont& control, Int zone, Int param);

// ---- Menus -------------------------------------------------------------------------------------

// The value chooser of a control: a toggle or step, a value list, a menu or a selector.
void STP_ShowMenu(QvrVirPRGCont& control, Int zone, Int param, Int dx, Int dy);
// A chain the FX chain selector chose for a multi override (mode 601 aux 1, 602 aux 2); false for
// another mode.
bool SelectOverrideChain(Int mode, Int chain);

} // namespace New_SetupModule
