#pragma once
// The modulation assignments panel: the 39 layer modulation slots on the left; for the chosen
// slot, the control source every layer of the current channel's program assigns to it on the
// right. A click on a layer opens the slot's value menu for that layer, which applies a choice
// like the layer window does. Close, Return, Enter or a press outside the frame hide it.
#include "editors/info/InfoOverlayPanel.h"

#include <vector>

class QLabel;
class QvrGridControl;

class ModEditCont : public InfoOverlayPanel {
    Q_OBJECT

public:
    explicit ModEditCont(QWidget* parent);

    std::vector<Int> AvailMods;
    Int ModType = 0;
    Int AmtDim = 0;

    void ShowMe(const std::string& kind, Int, Int, Int width, Int height, Int dim);
    void ExecuteMe() override { HideMe(); }
    void DisplayMods(Int slot);

    QvrGridControl* slotGrid() const { return ModGrid; }
    QvrGridControl* parameterGrid() const { return ParGrid; }
    Button_Class* closeButton() const { return ExitOK; }

    // Opens the slot's value menu for a layer of the channel (the program pages' layer menu).
    static void ChangeModValue(Int slot, Int channel, Int layer, Int dx, Int dy);

private:
    QLabel* StaticText1;
    Button_Class* ExitOK;
    QvrGridControl* ModGrid;
    QvrGridControl* ParGrid;
    QLabel* StaticText2;
};
