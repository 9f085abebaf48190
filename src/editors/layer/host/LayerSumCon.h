#pragma once
// The program-common window's layer summary strip: one tile per layer of the current channel's
// program in a scrollable column, a note indicator and the scroller. A tile's click, menu, mute
// and solo reach the editor through the strip's actions (installed by the program window).
#include "controls/ButtonLayerClass.h"
#include "controls/LscrollClass.h"
#include "controls/NoteIndClass.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

namespace layerhost {

class LayerSumCon : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kTiles = 32;
    static constexpr int kPitch = 40;    // 34 pixels of tile and a 6-pixel gap
    static constexpr int kParked = -1000;

    struct Actions {
        std::function<void(Int channel, Int layer)> editLayer;
        std::function<void(Int layer, Int x, Int y)> popLayerMenu; // screen position
        std::function<void(Int channel, Int layer, Int mode)> muteLayer; // 1 unmute, 2 mute
        std::function<void(Int channel, Int layer, Int on)> soloLayer;
        std::function<QPoint()> windowOrigin; // the program window's left and top
    };

    explicit LayerSumCon(QWidget* parent = nullptr);

    Actions actions;
    Int L_Count = 0;

    // The tile of a layer, or nullptr outside 0..31.
    ButtonLayerClass* LYR(Int index) const;
    NoteIndClass* NoteInd() const { return noteInd_; }
    LscrollClass* ScrollMe() const { return scroll_; }

    // Shows tiles 0..n (at least tile 0) from the top, hides the others, fits the scroller.
    void Set_BLayers(Int lastLayer);
    void ScrollON();
    void ResizeMe(int windowWidth, int windowHeight);
    // Lays the tiles out for a scroller position (clamped to the tiles there are).
    void layOut(Int position);

    // A tile's click (the layer editor), contextual click (the layer's menu at the click), mute
    // and solo (the tile's new state); the scroller's change.
    void LYR_Click(Int layer);
    void LYR_Pop(Int layer, Int x, Int y);
    void LYR_PopMute(Int layer, Int state);
    void LYR_PopSolo(Int layer, Int state);
    void ScrollMe_Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<ButtonLayerClass*, kTiles> tiles_{};
    NoteIndClass* noteInd_;
    LscrollClass* scroll_;
};

} // namespace layerhost
