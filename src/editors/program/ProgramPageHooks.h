#pragma once
// What the program pages' dispatch asks of the editor around it: the layer and program-common
// apply routines, the value menus, the selector windows, the redraw targets of the layer,
// program-common, sliders and organ windows, the layer window's envelope graphics and the
// program-global parts of the layer and organ windows.
//
// Each of those installs its functions here when it starts (a window: when it is made). A
// function not installed is logged and nothing else happens, so the dispatch works, and is
// tested, before the windows and apply routines exist. The dispatch tests the windows' open
// flags itself before it calls a redraw target; the targets never have to check.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace ProgramPageHooks {

using Int = int64_t;

struct ScreenPoint {
    Int x = 0, y = 0;
};

// The ASR 2, LFO 2 and FUNCTIONS parts of a window that the program-level modulators replace
// while "Globals" is on.
class GlobalsPanel {
public:
    virtual ~GlobalsPanel() = default;
    // The ASR 2 envelope graphic in its alternative colours, and its repaint.
    virtual void setAsr2AlternativeColours(bool on) = 0;
    virtual void paintAsr2() = 0;
    // The "GLOBAL" ("GLB:") badges over the ASR 2 and LFO 2 areas.
    virtual void setAsrBadgeVisible(bool visible) = 0;
    virtual void setLfoBadgeVisible(bool visible) = 0;
    // The "ASR 2" caption (the organ window has one).
    virtual void setAsr2CaptionVisible(bool /*visible*/) {}
    // The FUNCTIONS, LFO 2 and ASR pages show the program set (true) or the layer set.
    virtual void selectProgramSet(bool /*program*/) {}
    // Row label of function row + 1 on the FUNCTIONS page: caption and text colour (0xRRGGBB).
    virtual void setFunctionRowLabel(int row, const std::string& caption, uint32_t rgb) = 0;
    // Redraws the whole FUNCTIONS page.
    virtual void redrawFunctionsPage() {}
    // Repaints one program-common or layer control of the current channel (and layer).
    virtual void repaintCommon(Int parameter) = 0;
    virtual void repaintLayer(Int parameter) = 0;
};

struct Hooks {
    // ---- Layer window and layer parameter application ----
    // Writes one layer parameter into the channel's edit buffer, refreshes the layer's summary
    // views and sends the layer parameter message (the only send of a layer edit).
    std::function<void(Int channel, Int layer, Int parameter, Int value)> LAY_Parameter;
    // The value menu of a layer parameter built for a layer; nullopt when it closes without a choice.
    std::function<std::optional<Int>(Int layer, Int parameter, Int min, Int max, ScreenPoint at)> PopMenuLayerPar;
    // ---- Algorithm blocks: applies and sends one DSP-block field ----
    std::function<void(Int block, Int field, Int channel, Int layer, Int value)> LAY_Mod_Parameter;
    // ---- Program-common page: writes the edit buffer and sends one program-common parameter ----
    std::function<void(Int channel, Int parameter, Int value)> COM_Parameter;
    // ---- Organ window ----
    // The organ value menu of one label kind; nullopt when it closes without a choice.
    std::function<std::optional<Int>(Int kind, Int min, Int max, ScreenPoint at)> PopMenuZuvPar;
    // An organ edit stored without its message (a control that defers its send): the organ
    // window sends it shortly. Unset, the edit is sent at once, so no edit stays unsent.
    std::function<void(Int channel, Int parameter)> organDeferSend;
    // The virtual parameter whose control (program-common 200 + it) drives an organ parameter,
    // from the organ control map of the given channel's info page (nullopt only from a stand-in).
    std::function<std::optional<Int>(Int channel, Int organParameter)> VP_Zuv_Map;
    // ---- Info page: sends the new value of the virtual parameter of control 200 + n ----
    std::function<void(Int channel, Int control, Int value)> Send_NRPN_VPT;
    // ---- Selectors (each made on first use) ----
    std::function<void(Int layer)> AlgBank_ShowMe;  // modal; applies a chosen algorithm itself
    std::function<void(Int layer, bool flag, Int parameter, Int keyMap, ScreenPoint at)> KeyMSel_ShowMe;
    std::function<void(Int mode, Int channel, Int layer, Int chain)> FXSelect_ShowMe; // modal
    std::function<void(const std::string& code, Int channel, Int a, Int b, Int c)> SongSelect_ShowMe;
    // The intonation selector for the intonation map of the program on a channel.
    std::function<void(Int channel)> PatIntEdit_ShowMe;
    // ---- Redraw targets (called only while their window is open) ----
    std::function<void(Int parameter)> layerWindowLayer;     // layer window content panel, Par_SetValue_L
    std::function<void(Int parameter)> layerWindowCommon;    // layer window content panel, Par_SetValueC
    std::function<void(Int parameter)> programCommonWindow;  // program-common window, Par_SetValueC
    std::function<void(Int parameter)> slidersWindow;        // common sliders window, Par_SetValueC
    std::function<void(Int parameter)> organWindowLayer;     // organ window, Par_SetValueL
    std::function<void(Int parameter)> organWindowOrgan;     // organ window, Par_SetValueK
    std::function<void(Int parameter)> organWindowCommon;    // organ window, Par_SetValueC
    std::function<void(Int parameter)> organPercussionPanel; // its percussion panel, Par_SetValueK
    // ---- Envelope graphics of the layer window: 0 amplitude, 1 envelope 2, 2 envelope 3 ----
    std::function<void(int graphic, Int segment, Int value)> envelopeSetValueX;
    std::function<void(int graphic, Int point, Int value)> envelopeSetValueY;
    std::function<void(int graphic)> envelopePaint;
    // ---- Program-global parts of the two windows (the window is made when it does not exist) ----
    std::function<GlobalsPanel*()> layerWindowGlobals;
    std::function<GlobalsPanel*()> organWindowGlobals;
    // ---- The pointer's screen position when a menu opens (default: the cursor) ----
    std::function<ScreenPoint()> cursorPosition;
};

Hooks& hooks();
// Removes every installed function (tests; a restart).
void clear();

// Calls an installed hook, or logs that `what` is not installed and returns R{}.
void logMissing(const char* what);
template <typename R = void, typename F, typename... A>
R call(const F& hook, const char* what, A&&... args)
{
    if (!hook) {
        logMissing(what);
        if constexpr (!std::is_void_v<R>)
            return R{};
        else
            return;
    }
    return hook(std::forward<A>(args)...);
}

// The pointer position, from the hook or the cursor.
ScreenPoint cursor();

} // namespace ProgramPageHooks
