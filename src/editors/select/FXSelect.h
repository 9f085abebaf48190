#pragma once
// "FX Chain Select": chooses the FX chain of one chain slot — a program's insert, aux 1 or aux 2
// chain on a MIDI channel, a layer's insert chain, the multi's or the master's aux override
// chains, the master default-song or audio-input chain. The list shows the stored chains (or one
// FX category's); a click applies the chain at once to the slot this opening names. The window
// shows the chosen chain's name and boxes, the programs using it ("Usage"), opens the FX chain
// editor on the slot's chain ("EDIT"), and the library panel for FX chains ("MANAGER").
// "SELECT NONE" applies no chain (0) and closes; OK, Escape and a double click only close.
#include "editors/select/ObjectSelector.h"
#include "platform/SingleWindow.h"

#include <array>

class Button_Class;
class FX_UsageCont;
class FX_Xat_selector;
class FxbButtonClass;
class LCDClass;
class QvrVirCan;

class FXSelect : public ObjectSelector, public SingleWindow<FXSelect> {
    friend class SingleWindow<FXSelect>;

public:
    // Installs the chain selector hook of the program, layer, multi and master pages.
    static void install();

    // Prepares the window for one slot and shows it: mode (see SelectTargets::chainControl),
    // MIDI channel and layer of the slot, and its current chain.
    void ShowMe(Int mode, Int channel, Int layer, Int chain);
    void SelectObject(Int id) override;
    // Shows the boxes of stored chain id on the box buttons.
    void DisplayBoxes(Int id);
    void SetUsage(bool show);
    // Shows the modulation records of stored chain id in the usage panel's text area, while ModX
    // is set (nothing sets it: the window shows usage only).
    void DisplayMods(Int id);
    // "MODULATION" (never shown): the FX chain edit object's modulation records applied to the
    // modulation controls, and the chain asked of the instrument again.
    void ButMODS_Click();
    // A category button: the category's chains, lowest ID first.
    void FXCatSel_Action(const std::string& caption);
    // Runs "EDIT": the FX chain editor on the slot's chain; the selector returns afterwards.
    void ButEDIT_Click();

    Int Mode = 0;
    Int Channel = 0;
    Int C_Layer = 0;
    bool Usage = false;
    bool ModX = false;

    LCDClass* LCDfxc = nullptr;
    Button_Class* ButUSE = nullptr;
    Button_Class* ButEDIT = nullptr;
    Button_Class* BFXselnone = nullptr;
    Button_Class* ButMODS = nullptr;
    std::array<FxbButtonClass*, 16> FXBX{};
    QvrVirCan* DbCnt = nullptr;
    FX_Xat_selector* FXCatSel = nullptr;
    FX_UsageCont* FX_Usage = nullptr;

protected:
    void ResizeMe() override;
    void libraryShown(bool shown) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    FXSelect();
    void showCurrent(Int id);
};
