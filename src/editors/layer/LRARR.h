#pragma once
// The layer arrangement window: every layer of the program edited on the current channel as a
// row, on two pages. The key-map page holds each layer's mute and solo LEDs, its Stereo switch
// and its two key map boxes (the second shown while Stereo is on); the controls page shows one
// chosen layer parameter for every layer, chosen with the parameter chooser at its top. The
// window keeps no values: edits go through the program editor's layer control of the
// parameter, mute and solo through the layer commands, and a row then shows what the edit
// buffer holds. The layer mix window opens it ("Keymaps", "Control"); other code reaches it
// only while it is open (LRARR_Win).
//
// The 32 key-map rows stand 21 pixels apart, so the rows of all 32 layers fit the window.
#include "editors/layer/LayerMixCells.h"
#include "editors/layer/LayerViews.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Button_Class;
class LEDClass;
class ParameterLAY;
class QLabel;
class QStackedWidget;

class LRARR : public QWidget, public SingleWindow<LRARR> {
    friend class SingleWindow<LRARR>;

public:
    using Int = int64_t;
    static constexpr int kRows = 32;
    static constexpr int kWidth = 423, kHeight = 746;
    static constexpr int kPageTop = 24;

    // ---- The window's operations ----
    // Shows the rows 0..last (of layers the program has), the mute and solo LEDs as the layers
    // have them, switches to the parameter and names it on the controls page button, shows the
    // window. The caller has chosen the page.
    void ShowMe(Int last, Int parameter);
    // Makes n the chosen parameter and prepares every row for it.
    void SetParamet(Int n);
    // The value rows' look for parameter n (kept when n has none).
    void SetParLayControl(Int n);
    // Prepares value row `row` for parameter n: look, range, the layer's value, visibility.
    void PrepareMix(Int channel, Int row, Int n);
    // The value choice of a row (FX chain selector, algorithm bank, the parameter's menu).
    void Showpopup(Int n, Int row, Int x, Int y, Int value);
    // Sets control from parameter n of the row's layer in the current channel's edit buffer:
    // the value (display only) for the numbers with a plain value, the range centred on the
    // timbre shift for "XPose" (2), the dB or % range of an aux send (278, 279).
    void SetValues(ParameterLAY& control, Int row, Int n);
    // Stacks the key-map page's rows at the given pitch (window coordinates); first is kept.
    void KeyMapTops(Int first, Int pitch);
    Int MostTop = 0;
    // The page shown: 0 key maps, 1 controls.
    void setPage(Int page);
    Int page() const;

    // ---- Handlers ----
    void ButC_Click(Int index);
    void ParV_ValueChanged(Int row, Int value);
    void ParV_ShowMenu(Int row);
    void ParS_ValueChanged(Int row, Int value);
    void ParK_ValueChanged(Int slot, Int row, Int value);
    void ParK_ShowMenu(Int slot, Int row);
    void LabP_ShowMenu();
    void LabP_ValueChanged(Int n);
    void MuteL_Click(Int row, Int value);
    void SoloL_Click(Int row, Int value);
    void PopCntOf(ParameterLAY& control);
    // Enter and Return open the value pop-up of the control the pointer passed last, the arrows
    // step it, Escape closes; other keys go to the shared window key handler.
    bool Event_KeyDown(int code, const std::string& key, bool command);

    // ---- Control sets (nullptr outside their indexes) ----
    Button_Class* ButC(Int index) const;
    ParameterLAY* ParV(Int row) const;
    ParameterLAY* ParS(Int row) const;
    ParameterLAY* ParK1(Int row) const;
    ParameterLAY* ParK2(Int row) const;
    LEDClass* MuteL(Int row) const;
    LEDClass* SoloL(Int row) const;
    ParameterLAY* LabP = nullptr;
    QLabel* ST = nullptr;
    QStackedWidget* PageP = nullptr;

    // ---- State ----
    Int PARANO = 0;
    Int CCount = kRows - 1;
    Int CTM = 0;
    Int LW = 0;
    bool HB = false;
    Int Spacer_Q = 20;
    Int Spacer_K = 21;
    // The control the pointer passed last: 100 + row key map 1, 200 + row key map 2 (on
    // leaving), 300 + row stereo, 400 the chooser, 1000 + row a value row; 0 none.
    Int ActCnt = 0;

    // Whether row stands for a layer the program has and the window shows.
    bool rowExists(Int row) const;
    // The key-map row of a layer shows the layer's Stereo and key maps; the second key map box
    // is shown while Stereo is on.
    void showKeyMapRow(Int row);
    void showKeyMapValues(Int row);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LRARR();
    ~LRARR() override;
    void buildForm();
    void buildRows();
    ParameterLAY* activeControl() const;
    void showLeds();

    std::array<Button_Class*, 2> butC_{};
    std::array<ParameterLAY*, kRows> parV_{};
    std::array<ParameterLAY*, kRows> parS_{};
    std::array<ParameterLAY*, kRows> parK1_{};
    std::array<ParameterLAY*, kRows> parK2_{};
    std::array<LEDClass*, kRows> muteL_{};
    std::array<LEDClass*, kRows> soloL_{};
    LayerMixCells::PointedCells pointed_;

    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<ProgramViews>> programViews_;
};
