// The program-level ("global") ASR 2, LFO 2 and functions 2 and 4 in the layer and organ
// windows: each window's parts are set from GlobalsON of the current channel's program.
#include "editors/program/New_ProgramModule.h"

#include "model/Declaration_Module.h"
#include "editors/program/ProgramPageAccess.h"
#include "editors/program/ProgramPageHooks.h"
#include "platform/Exceptions.h"

namespace New_ProgramModule {

namespace {

namespace H = ProgramPageHooks;

constexpr uint32_t kGlobalColour = 0x0DB7CA;
constexpr uint32_t kLayerColour = 0xD4D4D4;

void labelFunctionRows(H::GlobalsPanel& panel, bool globals)
{
    const uint32_t colour = globals ? kGlobalColour : kLayerColour;
    panel.setFunctionRowLabel(1, globals ? "GLB FUN 2" : "FUNCTION 2", colour);
    panel.setFunctionRowLabel(3, globals ? "GLB FUN 4" : "FUNCTION 4", colour);
}

// The window's parts the switch sets; a window that has none fails as a nil object.
H::GlobalsPanel* panelOf(const std::function<H::GlobalsPanel*()>& accessor, const char* what)
{
    H::GlobalsPanel* panel = H::call<H::GlobalsPanel*>(accessor, what);
    if (!panel && accessor)
        throw platform::NilObjectException(std::string("no program-global parts in ") + what);
    return panel;
}

bool currentGlobals() { return access::editBuffer(Declaration_Module::CUR_CHANNEL).GlobalsON; }

} // namespace

void PRGGLB_SET_L()
{
    const bool g = currentGlobals();
    H::GlobalsPanel* panel = panelOf(H::hooks().layerWindowGlobals, "the layer window");
    if (!panel)
        return;
    panel->setAsr2AlternativeColours(g);
    panel->setAsrBadgeVisible(g);
    panel->setLfoBadgeVisible(g);
    panel->selectProgramSet(g);
    labelFunctionRows(*panel, g);
    if (g) {
        for (Int n : {67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75})
            panel->repaintCommon(n);
    } else {
        for (Int n : {91, 92, 93, 94, 95, 101, 102, 103, 104, 105})
            panel->repaintLayer(n);
        panel->redrawFunctionsPage();
    }
    panel->paintAsr2();
}

void PRGGLB_SET_K()
{
    const bool g = currentGlobals();
    H::GlobalsPanel* panel = panelOf(H::hooks().organWindowGlobals, "the organ window");
    if (!panel)
        return;
    panel->setAsr2AlternativeColours(g);
    panel->setAsrBadgeVisible(g);
    panel->setAsr2CaptionVisible(!g);
    panel->setLfoBadgeVisible(g);
    // The pages show, hit-test and edit exactly the set the switch names, from now on: an open
    // ASR, LFO 2 or FUNCTIONS page left on its old set until it is opened again would keep
    // showing the replaced controls and send its edits to the parameters the switch took away.
    panel->selectProgramSet(g);
    labelFunctionRows(*panel, g);
    if (g) {
        for (Int n : {61, 62, 63, 64, 65, 71, 72, 73, 74, 75, 67, 68, 69, 77, 78, 79})
            panel->repaintCommon(n);
    } else {
        for (Int n : {91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123})
            panel->repaintLayer(n);
    }
    panel->paintAsr2();
}

} // namespace New_ProgramModule
