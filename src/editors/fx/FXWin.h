#pragma once
// The FX chain editor ("Effect Chain"): edits one FX chain of the program on the current channel
// live against the instrument. The chain map, a rack of 16 box panels of which five show at a
// time (scrolled, or jumped to from the map), the chain's name, the aux send level when an aux
// chain is edited, "Modulation", "Write", "Receive FX", the chain's File and Edit menus and "OK".
// The instrument is told that FX editing starts (by the opener and after each write) and ends
// (when the window closes); 100 ms after opening the chain is requested and its reply
// lays the rack out; until then, and off line, the rack shows the stored chain the program has
// chosen. Closing with unwritten changes asks "Save FX Chain? ". Modal.
#include "model/FXChainViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <cstdint>

class Button_Class;
class FXBContainer;
class FXChainPanel;
class FXRackCon;
class LCDClass;
class LscrollClass;
class QLabel;
class QvrVirCan;

class FXWin : public QDialog, public SingleWindow<FXWin> {
    friend class SingleWindow<FXWin>;

public:
    using Int = int64_t;
    static constexpr int kPanelPitch = 103;

    // Prepares the window for the chain the opener chose (kind 501 Aux 1, 502 Aux 2, 503 the
    // insert chain, 504 a layer's chain) and shows it modally; returns when it has closed.
    void ShowFXEdit(Int kind, Int layer);
    // The same without waiting (tests and the screenshot tool run the window this way).
    void openFor(Int kind, Int layer);
    // The rack laid out from the stored chain the current channel's program has chosen for the
    // kind (nothing for none): what the window shows until the instrument's reply, and off line.
    void showStoredChain(Int kind, Int layer);
    // Opens the editor for a chain: sets the chain being edited by the kind, tells the
    // instrument that FX editing starts and shows the window modally.
    static void Edit_FXChains(Int kind, Int chain, Int layer);
    // Installs the opener "fx-chain" (x the kind, y the chain).
    static void install();

    void OrganizeChain(Int count);
    void ManageBoxes(Int first);
    void Button_Click(Int code);
    void ReceiveFX_TM();
    void CloseMe();

    std::array<FXRackCon*, 16> FXRack{};
    Int mTopone = 0;
    Int C_Layer = 0;
    LCDClass* LCD = nullptr;
    FXChainPanel* ChainMap = nullptr;
    FXBContainer* FXBC = nullptr;
    LscrollClass* ScrollMe = nullptr;
    QvrVirCan* DbCnt = nullptr;
    std::array<Button_Class*, 9> ButC{}; // 0 File, 1 Edit, 6 Modulation, 7 Write, 8 Receive FX
    Button_Class* ExitC = nullptr;
    QTimer ReqTmr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    // Takes the keyboard focus and lets the press go on.
    void mousePressEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

public:
    // The chain's name, and in the title whether the chain shown is not the instrument's.
    void showChainName();

private:
    FXWin();
    // The write dialog; true when the chain was written.
    bool writeChain();

    FXChainViews::Views views_;
    ViewRegistration<FXChainViews::Views> registration_{&views_};
    bool closing_ = false;
};
