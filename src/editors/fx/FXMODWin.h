#pragma once
// "FX Mods": the modal window that edits the modulation side of the FX chain being edited
// (ObjectModule::Cur_Chain) on the current MIDI channel: the modulation page always, and above
// it on demand the Functions, LFO or ASR page. It holds no chain data: a page brought up is
// filled from the chain's base image; "Receive" and every change a page reports ask the
// instrument for the chain again (after a short wait, merged, never pausing the user-interface
// thread); "Write" opens the FX chain write dialog. Received chains and info blocks reach the
// pages through the FX chain views while the window is open (Declaration_Module::FXMODWin_Win).
//
// Opened by TMAIN_Module::open("fx-mods", layer) (the FX chain window's "Modulation" button, with
// the layer that window edits for),
// after that window has applied the chain's base image to the pages' value caches.
#include "platform/SingleWindow.h"
#include "platform/Timer.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class Button_Class;
class FXASRCon;
class FXFunCon;
class FXLFOCon;
class FXMODCon;
class QLabel;

class FXMODWin : public QDialog, public SingleWindow<FXMODWin> {
    friend class SingleWindow<FXMODWin>;

public:
    using Int = int64_t;
    // Page codes of the four buttons.
    static constexpr Int kModulation = 0, kLFO = 1, kFunctions = 2, kASR = 3;

    // Installs the opener "fx-mods" and the views through which received chains reach the pages.
    static void install();
    // Opens the window modally for the chain the FX chain window edits; returns when it closed.
    void ShowFXMODS(Int chain);
    // Without the modal run (tests, screenshots): opens and shows the window and returns.
    void openWithoutWaiting(Int chain);

    void Arrange(Int page);
    void ResizeMe();
    // Asks for the chain again after a page reported a change: one request for each change, each
    // 0.1 s after the one before.
    void FX_CHAIN_REQ();
    // The requests of reported changes not sent yet.
    int changeRequestsDue() const { return changeRequestsDue_; }
    void ButREQ_Click();
    void ButREQ1_Click();
    // The page shown above the modulation page (kModulation when none).
    Int shownPage() const { return page_; }

    // What "Write" does (the FX chain write dialog with the proposed ID, type 13, chain, name);
    // unset it asks the opener "write-fx-chain".
    static std::function<void(Int id, Int type, Int chain, const std::string& name)>& writeDialog();
    // The wait before a page's change asks for the chain (milliseconds).
    static int& changeRequestDelay();

    FXMODCon* FXMOD = nullptr;
    FXFunCon* FXFUN = nullptr;
    FXLFOCon* FX_LFO = nullptr;
    FXASRCon* FX_ASR = nullptr;
    Button_Class* ButMOD = nullptr;
    Button_Class* ButASR = nullptr;
    Button_Class* ButLFO = nullptr;
    Button_Class* ButFUN = nullptr;
    Button_Class* ButREQ = nullptr;
    Button_Class* ButREQ1 = nullptr;
    Button_Class* ExitC = nullptr;
    QLabel* stat = nullptr;
    Int C_Layer = 0;

protected:
    platform::Timer* changeRequestTimer_ = nullptr;
    int changeRequestsDue_ = 0;
    void sendChangeRequest();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FXMODWin();
    void Event_Open(Int chain);
    void Event_Activate();
    Int page_ = kModulation;
};
