#pragma once
// "Paste Layer From..." / "Import Layer From...": the user picks a stored program in a list, its
// layers appear as buttons, and a click on one puts that layer at once into the destination
// layer of a channel's program edit buffer and sends it to the instrument. Paste mode ("P")
// replaces an existing layer; import mode ("A") fills the layer that an append has just added.
//
// A layer taken from the store is checked (a whole layer image with sound references) before the
// tile shows it or anything is stored or sent; FM layers are never taken. Cancel (paste mode) and
// Escape put back the destination's image as it was before the first layer was taken.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class Button_Class;
class ButtonLayerClass;
class LayButtonClass;
class QvrGridControl;

class WinCopyLayer : public QWidget, public SingleWindow<WinCopyLayer> {
    friend class SingleWindow<WinCopyLayer>;

public:
    using Int = int64_t;
    static constexpr int kButtons = 32;

    // Installs the layer menus' "layer-paste-from" and the append's "layer-import" openers
    // (channel in x, layer in y); run once at start-up.
    static void install();

    // Sets the destination, prepares the mode ("P" or "A") and shows the window. On an open window
    // it re-aims it; the list, the chosen program, its buttons and the tile stay.
    void ShowMe(const std::string& mode, Int channel, Int layer);
    // Stores the image as the destination layer and sends it; false when it was refused. A
    // destination channel outside 0 to 15 fails out of bounds, one without its edit buffer as a
    // nil object.
    bool PasteMe(const std::string& image);
    // Makes the program the source and shows its layers (an ID below 1 is ignored).
    void GridAction(Int id);
    // Fills the list: 1 found, 2 sorted A...Z, 3 all IDs, 4 user programs; other codes only redraw.
    void GridShow_Type(Int code);
    // Takes layer `index` of the chosen program into the destination. With a program chosen, an
    // index outside the 32 buttons fails out of bounds.
    void ButL_Click(Int index);
    // OK: closes. Cancel and Escape: put the destination's former image back, then close.
    void ExitC_Click();
    void ExitC1_Click();
    static bool is_FM_L(Int byte17) { return (byte17 / 32) % 2 == 1; }

    // The caption of layer button j: number, blanks that line the names up, name.
    static std::string layerCaption(Int j, const std::string& name);

    // State (see the window's description above).
    Int ToC = 0;
    Int ToL = 0;
    Int FromPN = 0;
    Int GridMode = 0;
    std::string Mode;
    // The destination's image before the first layer was taken into it; empty until then.
    std::string LyrD;

    QvrGridControl* PRGGrid = nullptr;
    std::array<LayButtonClass*, kButtons> ButL{};
    Button_Class* ExitC = nullptr;
    Button_Class* ExitC1 = nullptr;
    ButtonLayerClass* LYRW = nullptr;
    Button_Class* ButF = nullptr;

    // Places of the layer buttons: two columns of 16, groups of four rows.
    static QRect buttonPlace(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // ShowMe gave the keys to the list; the activation that follows leaves them there.
    bool listTakesKeys_ = false;
    WinCopyLayer();
    void PRGGrid_Open();
    std::string PRGGrid_GetCaption(Int value, Int column) const;
    void fillTile(Int layer, const std::string& image);
    void restoreAndClose();
};
