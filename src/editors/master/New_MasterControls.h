#pragma once
// The master (global settings) parameter controls (domain 711) and the handling of their events:
// an edit is written into the master object, sent to the instrument and shown again by the
// windows that show it. For now the table holds the auxiliary-FX controls of the "Master FX"
// window; the other global pages add theirs here.
#include <cstdint>
#include <functional>

class QvrVirPRGCont;

namespace New_MasterModule {

using Int = int64_t;

// The control of master parameter p (0-4000), or nullptr.
QvrVirPRGCont* MSTPAR(Int p);
// The control of p; raises NilObjectException when there is none.
QvrVirPRGCont& control(Int p);

// Builds the FX controls (allocation, send points and levels, override controls) and installs
// the master domain. Controls are stable objects: a rebuild resets them in place.
void Initialize_QVRMSTeffect();
void installDomain();

void MST_ValueChanged(Int p, Int v);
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

} // namespace New_MasterModule
