#pragma once
// The FX page module's modulation rows: the 150 cells of the 30 rows (QVRFXM), their build,
// applying a received chain's modulation records to them, the follow-ups of a row's box and
// parameter choice, the box and parameter menus, and the rows' paths of the value dispatch and
// the value menus (the cells report here through controls::fxModRowHooks()).
//
// Also the seam to the function, LFO and ASR controls (QVRFXF) that the FX modulation window's
// other three pages host: the table that builds them installs its lookup and its rebuild here.
//
// Chain requests after a change never pause the user-interface thread: they are deferred by a
// timer and merged, so a burst of changes asks for the chain once. A blocking wait before the
// request (0.2 s after a row's box or source change, 0.1 s after a page's change) would hold
// every MIDI message the editor receives, which it handles on that thread: the notes of the
// control keyboard, which the editor passes through to the instrument, would sound late and
// bunched, and every window would stop answering meanwhile. The timer keeps the same pause
// between the writes and the request. A blocking wait also held every further change back until
// the chain had come; with the thread free, changes keep coming during the pause (a box chosen
// from its menu raises two requests, a source stepped several times one per step), so the
// requests waiting are merged into one: unmerged, each would ask for the whole chain and open
// its own transfer run.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QvrVirFXMCont;
class QvrVirPRGCont;

namespace New_FXModule {

using Int = int64_t;

// Row r: index r box, 30 + r "Parameter", 60 + r "Adjust", 90 + r "Source", 120 + r "Depth".
extern std::array<std::unique_ptr<QvrVirFXMCont>, 151> QVRFXM;
// The cell of an index, or nullptr (outside 0..149, or before the build).
QvrVirFXMCont* modControl(Int index);

// Builds the 150 cells afresh in their starting state (only the box selectors visible).
void Initialize_QVRFXM();
// Applies the chain base image's modulation records and box count to the caches and ranges;
// an image without a box count (under 352 bytes) changes nothing.
void APL_FXMOD(const platform::ByteBuffer& image);

// Follow-ups of a row's box (-1 none) and of its parameter (adjust and depth restart at the
// lowest value of the new parameter's range and are written into the chain).
void MOD_ChangeBox(Int row, Int box);
void MOD_ChangeParamA(Int row);
void MOD_ChangeParamD(Int row);
// "NONE" (-1) and "Box n:  name" for boxes 0..last; the parameter names 0..last of an
// algorithm. 999 when closed without a choice.
Int MOD_PopFXBoxes(Int last, Int x, Int y);
Int MOD_PopFXParam(Int algorithm, Int last, Int x, Int y);

// The rows' part of the value dispatch (group 7): cache, chain write, follow-ups, refresh.
void FXM_ValueChanged(QvrVirFXMCont& control, Int chain, Int box, Int index, Int value, Int exceptionCode);
// The menu of a modulation row's cell by its column code: the box (501), parameter (502, names up
// to `max`) and source (504) menus, their choice put into the row's cell of that column. True
// when the row is to be refreshed: after a choice, and at once for a column without a menu;
// false for a dismissed menu. A row outside 0-29 raises.
bool FXMOD_RowMenu(Int columnCode, Int max, Int index, Int dx, Int dy);
// The rows' value menus: the box, parameter and source menus; adjust and depth only refresh.
// A control of another group has the menus of FX_ShowMenu.
void FXM_ShowMenu(QvrVirFXMCont& control, Int chain, Int box, Int index, Int dx, Int dy);
// The refresh after an edit, for the modulation row controls: the same routing as FXM_Update
// (New_FXModule.h), with the column code read from Param_FXM.
void FXMM_Update(QvrVirFXMCont& control, Int box, Int index);
// The routing both refresh entries share, by the changed control's group: 1 box parameter n of
// box `box` in the FX chain window's rack and the extra box window; 3 and 5 function, LFO or ASR
// control n on the FX modulation window's page that shows it; 7 the cells of modulation row n
// by column code (FXModRow_Update); any other group nothing. Closed windows are skipped.
void refreshFxControl(Int group, Int columnCode, Int box, Int n);
// Redraws the cell of modulation row `row` that column code 501..505 names, on the open FX
// modulation window; a parameter choice (502) for a row that modulates a box shows the row's
// parameter, adjust, source and depth cells. Any other code redraws nothing.
void FXModRow_Update(Int columnCode, Int row);

// ---- the function, LFO and ASR controls ------------------------------------------------------
struct FunctionControls {
    // The control of a QVRFXF index (4..33, 112..123), or nullptr.
    std::function<QvrVirPRGCont*(Int index)> control;
    // Builds them afresh (the window does it each time it opens).
    std::function<void()> rebuild;
    // Copies the chain image's bytes of a page (1 LFOs, 2 functions, 3 ASRs) into their values.
    std::function<void(Int page, const platform::ByteBuffer& image)> apply;
};
void setFunctionControls(FunctionControls controls);
QvrVirPRGCont* functionControl(Int index);
void rebuildFunctionControls();
void applyFunctionPage(Int page, const platform::ByteBuffer& image);
// The window part of the refresh after an edit of a function (group 3) or LFO/ASR (group 5)
// control: the page that shows it redraws it, while the FX modulation window is open.
void FXModPages_SetValueF(Int group, Int index);

// ---- deferred chain requests -----------------------------------------------------------------
// Asks for the chain being edited after ms milliseconds; requests that meet before then go out
// as one. viaTransferWindow: the FX transfer window fetches it (a modulation edit's follow-up).
void requestChainSoon(int ms, bool viaTransferWindow);
// Sends a pending request now (tests; closing the window).
void flushChainRequest();
bool chainRequestPending();

// Builds the cells, applies received chains to them and connects the cells' reports.
void install();

} // namespace New_FXModule
