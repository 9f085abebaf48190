#pragma once
// The FX parameter pages' control tables and their dispatch: the FX box parameter controls
// (QVRFXR, 16 boxes by 71 parameters, placed on the box panel's grid), the chain's function,
// LFO and ASR controls (QVRFXF), the value changes of both (a box parameter goes out as a
// parameter message, every other value through the chain edit object), their value menus, the
// redraw of the windows that show a changed value, and the apply routines that copy a received
// chain base's function, LFO and ASR bytes into the value cache.
//
// The value caches QVR_FXR and QVR_FXF are model state (model/New_FXModule.h). The modulation
// rows (QVRFXM) are built and served by their own module (New_FXModuleMods), whose cells report
// there; the FX modulation window's pages redraw the function, LFO and ASR controls through it.
#include "controls/ControlDomains.h"
#include "model/New_FXModule.h"
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <optional>

class QvrVirPRGCont;

namespace New_FXModule {

using Int = int64_t;

// Box parameter control (box 0-16, parameter 0-70); nullptr outside the table and for box 16,
// which the build leaves empty.
QvrVirPRGCont* QVRFXR(Int box, Int parameter);
// Function, LFO or ASR control 0-150; nullptr where none was built.
QvrVirPRGCont* QVRFXF(Int index);

// The box panel's grid: the place of parameter slot p (0-70) on a box panel.
struct Cell {
    Int left, top;
};
Cell boxCell(Int parameter);

// Builds the box parameter controls, then the modulation rows' cells (their own module's build)
// and the function, LFO and ASR controls. Run by the start-up table build (again after a
// restart); a later run resets the box and function controls in place, so hosts keep valid
// pointers, and makes the modulation cells afresh (their page looks them up by index). The
// caches are left as they are.
void Initialize_QVRFX();
// Builds the function, LFO and ASR controls 4-33 and 112-123 afresh (also at every opening of
// the FX modulation window).
void InitializeQVRFXF();

// The chain base's LFO, ASR and function-generator bytes into QVR_FXF (unsigned, unchanged).
// A base shorter than 50 bytes changes nothing and raises FormatException.
void APL_FX_LFO(const platform::ByteBuffer& base);
void APL_FX_ASR(const platform::ByteBuffer& base);
void APL_FXFUN(const platform::ByteBuffer& base);

// A changed value of a box (group 1), function (3) or LFO/ASR (5) control. Marks the chain
// changed when something was stored.
void FX_ValueChanged(QvrVirPRGCont& control, Int chain, Int box, Int index, Int value, Int exceptionCode);
// The value menu of a function (3), LFO/ASR (5) or modulation-row (7, FXMOD_RowMenu) control;
// box parameters have none.
void FX_ShowMenu(QvrVirPRGCont& control, Int chain, Int box, Int index, Int dx, Int dy);
// Redraws a changed control wherever an open window shows it.
void FXM_Update(QvrVirPRGCont& control, Int box, Int n);
// The FX domain's release and contextual-click hooks: nothing to do.
void FX_Par_MouseUp(Int, Int, Int, Int);
void FX_RightClick(Int, Int, Int);

// The message address of box parameters of a chain: first two address values; nullopt for a
// chain number that has none (34, 36 and up, negative).
std::optional<std::pair<Int, Int>> boxAddress(Int chain, Int layer);

// Registers the FX box (705) and FX modulation (703) domains and the FX catalogue the controls
// read their parameter records from, and gives the modulation window's pages the function, LFO
// and ASR controls (New_FXModule::setFunctionControls).
void installDomains();

} // namespace New_FXModule
