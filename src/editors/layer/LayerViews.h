#pragma once
// The views of one layer that live outside the layer editor window: the layer's tile in the
// program window's layer strip, its row in the layer mixer and its row in the layer
// arrangement window. Layer parameter application, solo and mute reach them only through this
// interface; each window registers itself while it is open and unregisters when it closes, so
// an update never opens a window. Every member does nothing by default.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LayerViews {
public:
    using Int = int64_t;
    virtual ~LayerViews() = default;

    // ---- Program window's layer strip (shown while PrgCOMM_Win) ----
    virtual void tileKeyMap(Int layer, Int which, Int keyMap) {}
    virtual void tileGain(Int layer, const std::string& text) {}
    virtual void tileKeyZone(Int layer, Int low, Int high) {}
    virtual void tileASR(Int layer, const std::array<Int, 6>& asr) {}
    virtual void tileSolo(Int layer, Int value) {}
    virtual void tileMute(Int layer, Int value) {}

    // ---- Layer mixer rows (LayMix_Win == 1) ----
    virtual void mixerKeyMap1(Int layer, Int value) {}
    virtual void mixerKeyMap2(Int layer, Int value) {}
    virtual void mixerStereo(Int layer, Int value, bool showKeyMap2) {}
    virtual void mixerColumn(Int column, Int layer, Int value) {}
    virtual void mixerSolo(Int layer, Int value) {}

    // ---- Layer arrangement window rows (LRMake_Win > 0 and LRARR_Win > 0) ----
    virtual void arrangementKeyMap1(Int layer, Int value) {}
    virtual void arrangementKeyMap2(Int layer, Int value) {}
    virtual void arrangementStereo(Int layer, Int value, bool showKeyMap2) {}
    virtual void arrangementSolo(Int layer, Int value) {}

    // Registration; the caller keeps ownership. Registering twice has no effect.
    static void add(LayerViews* views);
    static void remove(LayerViews* views);
    static const std::vector<LayerViews*>& all();
};
