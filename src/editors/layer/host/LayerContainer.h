#pragma once
// The layer editor's scrolling host panel: the layer pages stacked in twelve bands, the envelope
// and ASR graphics with their group sliders, and the scroller that picks the band standing at the
// top. It routes every changed layer (or program-level) value to the page and graphic that show
// it, applies the show/hide rules when a layer is shown, and arranges the pages for a standard or
// an FM layer. The layer window embeds it and sets FM; the algorithm-block and FUNCTIONS pages
// are given to it (setAlgorithmBlockPage, setFunctionsPage) and only placed here.
#include "controls/EnvASRClass.h"
#include "controls/EnvClass.h"
#include "controls/LscrollClass.h"
#include "controls/SMSlidVClass.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/program/ProgramPageHooks.h"

#include <QPointer>

class AlgClass;
class Button_Class;
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace layerhost {

using Int = int64_t;
using namespace layerpages;

class LayerContainer : public QWidget {
public:
    static constexpr int kPositions = 12; // scroller positions 0..11, one per band
    static constexpr int kAbove = -1000;  // top of a page whose band lies above the view
    static constexpr int kAside = -2000;  // left (or ENVELOPE 3's top) of a page an FM layer hides

    explicit LayerContainer(QWidget* parent = nullptr);
    ~LayerContainer() override;

    // True while the current layer is an FM layer (set by the layer window when it shows a layer).
    bool FM = false;

    // Pages of other editors that the panel places in their bands.
    void setAlgorithmBlockPage(QWidget* page);
    void setFunctionsPage(QWidget* page);
    // What reaches the layer window: the header bar's values, its whole repaint and the key range.
    // A whole showing (DisplayLayer, DisplayLayer_o) fails as a nil object where it reaches one
    // of keyRangeChanged, headerBarRedraw and functionsRedraw unset.
    std::function<void(Int parameter)> headerBarValue;
    std::function<void()> headerBarRedraw;
    std::function<void(Int low, Int high)> keyRangeChanged;
    // The FUNCTIONS page's share of the program-level switch and of value routing.
    std::function<void(Int parameter)> functionsLayerValue;
    std::function<void(Int parameter)> functionsCommonValue;
    std::function<void(bool program)> functionsSelectSet;
    std::function<void(int row, const std::string& caption, uint32_t rgb)> functionsRowLabel;
    std::function<void()> functionsRedraw;

    // Installs the panel as the layer window's redraw target.
    void installHooks();
    // The panel's program-global part (ASR 2, LFO 2, functions 2 and 4), which the layer window
    // hands to the program pages.
    ProgramPageHooks::GlobalsPanel* globalsPanel();

    // ---- Routing ----
    void Par_SetValue_L(Int parameter);
    void Par_SetValueC(Int parameter);
    void Par_SetVisibleL(Int parameter, bool visible);
    // Shows the current layer: visibility rules, graphics, then every page again.
    void DisplayLayer();
    // Shows the current layer value by value through the single-value routing, after the
    // program-level part, the stereo pair and the key range; no page is invalidated whole.
    void DisplayLayer_o();

    // ---- Arrangement ----
    void ArrControls(Int position);
    void ArrControls_FM(Int position);
    // The scroller's position, clamped to 0..11; arranges when it changes.
    void scrollTo(Int position);
    Int position() const;
    // The scroller's Changed: arranges the pages for its position.
    void ScrollMe_Changed();

    // ---- Showing ----
    // Makes the panel visible where its caller placed it.
    void ShowMe();
    // Makes the panel invisible and moves it out of the window (left -2000).
    void HideMe();

    // ---- Pieces of the panel (tests, screenshots, the layer window) ----
    LRC_KeyMap* LRC_Key;
    LRC_LayerCom* LRC_Com;
    LRC_OutPutCon* LRC_Out;
    LRC_FXcon* LRC_FX;
    LRC_ENV1P* LRC_ENV1;
    LRC_ENVCNTcon* LRC_ECNT;
    LRC_ENV2P* LRC_ENV2;
    LRC_ENV3P* LRC_ENV3;
    LRC_ASRPCon* LRC_ASRP;
    LRC_LFO1P* LRC_LFO1;
    LRC_LFO2P* LRC_LFO2;
    LRC_DSPCon* LRC_DSP;
    LRC_ALGPCon* LRC_ALGP;
    AlgClass* AlgC = nullptr;        // the algorithm picture on the ALGORITHM page
    Button_Class* ButALG = nullptr;  // "Edit Alg Wiring": opens the algorithm window
    std::array<EnvClass*, 3> Env{};      // 0 amplitude, 1 envelope 2, 2 envelope 3
    std::array<SMSlidVClass*, 3> EnvSlid{};  // group time sliders
    std::array<SMSlidVClass*, 3> EnvSlidV{}; // group level sliders
    std::array<EnvASRClass*, 2> EnvASR{};
    LscrollClass* ScrollMe;
    QWidget* GLASR;
    QWidget* GLLFO;
    std::vector<LayerPage*> pages() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The "Edit Alg Wiring" caption lights up while the pointer is over it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Globals;
    // The scroller as tall as the panel less its top and an 18-pixel margin.
    void ResizeMe();
    void amplitudeShown(bool shown);
    void layerFxMode(Int mode);
    void stereoPair(bool shown);
    // The three envelope graphics' times and levels, without drawing them.
    void envelopeValues();
    // The two ASR graphics' times, without drawing them.
    void asrValues();
    void graphicChangedX(int graphic, Int segment, Int value);
    void graphicChangedY(int graphic, Int point, Int value);
    void asrChanged(int graphic, Int segment, Int value);
    // The group sliders' handlers: a press fills the slider's group base list with its row of
    // times (levels) and its start value; each drag step writes the values the slider offers.
    void EnvSlid_SetGroups(int member);
    void EnvSlidV_SetGroups(int member);
    void EnvSlid_GroupChanged(int member, const std::vector<Int>& values);
    void EnvSlidV_GroupChanged(int member, const std::vector<Int>& values);
    void place(QWidget* page, Int offset, Int shift = 0);

    QWidget* LRC_Quiron() const { return quiron_.data(); }
    bool installed_ = false;
    QPointer<QWidget> quiron_;
    QPointer<QWidget> fun_;
    std::unique_ptr<Globals> globals_;
};

} // namespace layerhost
