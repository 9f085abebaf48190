#pragma once
// What the program edit buffers ask of the pages and windows that show a program: the program
// pages' per-channel value caches, the program-common, layer, organ, arpeggiator, mixer and
// write windows, the main window's channel buttons and the algorithm diagram model. The pages
// and windows implement this one narrow interface and register it with the hub
// (ViewRegistration<ProgramViews>, model/ViewHub.h) while they are open; every registered view
// hears of every change. install() keeps one registration of its own for older callers. The
// model includes no window.
//
// The model tests the open flags of Declaration_Module before it calls a member that belongs to
// a window, so an implementation never has to open a window to answer. Every member does
// nothing by default.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ProgramViews {
public:
    using Int = int64_t;
    virtual ~ProgramViews() = default;

    // Stands for every registered view (nullptr while none is: nothing is shown). Calls through
    // it reach each view; a question takes the first answer that says anything.
    static ProgramViews* current();
    // Replaces the one registration install keeps (nullptr removes it). The caller keeps ownership.
    static void install(ProgramViews* views);

    // ---- Program pages: per-channel value caches (no window needed) ----
    virtual void applyStdLayer(Int channel, Int layer, const std::array<Int, 501>& values) {}
    virtual void applyProgramCommon(Int channel, const std::array<Int, 403>& values) {}
    virtual void applyOrganLayer(Int channel, const platform::ByteBuffer& segment) {}
    virtual void applyOrganLayerVP(Int channel, const platform::ByteBuffer& segment) {}

    // ---- Algorithm diagram model: box captions from the four blocks' function codes ----
    virtual void algorithmTypeConfig(Int codeA, Int codeB, Int codeC, Int codeD) {}

    // ---- Main window ----
    virtual void channelButtonCaption(Int channel, const std::string& caption) {}
    // The name display of the current program shows what the channel's edit buffer now holds
    // (captions: ID and name, main and sub category, "Layers: n" or "-Zuv-", "FM" or nothing);
    // a view ignores it for a channel that is not the current one.
    virtual void currentProgramDisplay(Int channel, const std::vector<std::string>& captions, Int main, Int sub) {}

    // ---- Program-common window (only while PrgCOMM_Win) ----
    virtual void closeProgramCommon() {}
    // Display imitation captions, layer strip (tiles 0..lastTile shown) and common controls.
    virtual void showProgramCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub,
                                   Int lastTile) {}
    // Layer tile of the layer strip.
    struct LayerTile {
        std::string name;
        Int keyMap1 = 0;
        Int keyMap2 = 0;
        std::string gain;
        Int keyLow = 0;
        Int keyHigh = 0;
        std::array<Int, 6> asr{};
        // The first key map is set before the name, so a blank-named layer shows this key
        // map's name (the layer summary fills its tiles so); otherwise the name goes first and
        // a blank-named layer keeps the key map name the tile had.
        bool keyMapFirst = false;
    };
    virtual void showLayerTile(Int layer, const LayerTile& tile) {}
    virtual void showExtra(const platform::ByteBuffer& extra) {}
    virtual void showPads(const platform::ByteBuffer& pads) {}

    // ---- Layer window (only while LAYR_Win) ----
    virtual void closeLayerWindow() {}
    virtual void updateLayerWindow() {}
    // FM page: group canvas `canvas` redraws the FM control of that number with its value for
    // the current channel and layer (canvases 14, 15 and 16 hold the layer image's FM values).
    virtual void fmPageRepaint(Int canvas, Int control) {}
    // ... rebuilds the control's value text first (the "Frequency" text carries the fine ratio).
    virtual void fmPageRelabel(Int canvas, Int control) {}
    // ... shows or hides the control (an operator's "Ratio Fine" in fixed mode).
    virtual void fmPageVisible(Int canvas, Int control, bool visible) {}
    // The algorithm picture shows algorithm `alg` (1..32).
    virtual void fmPageAlgorithm(Int alg) {}
    // Envelope graphic 0..5 (operators) or 6 (pitch envelope) moves point 1..4: its x value
    // (99 - rate) when x, else its level; then repaints.
    virtual void fmEnvelopePoint(Int envelope, Int point, bool x, Int value) {}
    // The whole FM page shows the layer's FM data again (it arrived from the instrument).
    virtual void fmPageDisplay(Int layer) {}
    // An FM edit was refused because the instrument takes no message for the value: the page
    // shows the stored value again and tells the user.
    virtual void fmValueNotSent(Int channel, Int layer, Int control) {}

    // ---- Organ window (only while ZuvWin_win) ----
    virtual void closeOrganWindow() {}
    virtual void showOrganCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub) {}
    virtual void organDisplayLayer(const std::array<Int, 501>& layerValues) {}
    virtual void organDisplayZv() {}

    // ---- Layer mixer, layer arrangement and layer-mix windows (only while their flags are > 0) ----
    virtual void layerMixerRow(Int layer, Int stereo, bool showKeyMap2, Int keyMap1, Int keyMap2,
                               const std::array<Int, 501>& values) {}
    virtual void layerArrangementRow(Int layer, Int stereo, bool showKeyMap2, Int keyMap1, Int keyMap2) {}
    virtual void layerMixUpdateControls(Int layer) {}

    // ---- Other windows ----
    virtual void arpeggiatorArrange(const platform::ByteBuffer& arp) {}  // ArpEdit_ON
    // The channel's edit buffer was displayed while the write dialog is shown: the dialog takes
    // what it may of it (its own channel's, nothing typed or chosen there replaced).
    virtual void writeDialogSet(Int channel, const std::string& name, Int main, Int sub) {}
    virtual bool writeDialogShown() { return false; }
    virtual void mixerUpChannel(Int channel) {} // MixerP_Win > 0
};
