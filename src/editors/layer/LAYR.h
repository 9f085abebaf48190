#pragma once
// The layer editor window: one layer (the current layer of the current channel's program) with
// its bar of menu buttons, name display, key strip, mute and solo lamps, layer chooser and page
// buttons, and under it the layer pages or the FM pages, one at a time. Two looks: standard and
// FM layer: the layer pages in quiron_L, the FM page (editors/fm/fmContainer) in FMLR.
//
// Updates reach it with ifOpen/isOpen only (LAYR_Win is true from its making to its closing,
// hidden or not), except the program-level "Globals" switch, which makes the window (hidden) to
// set it up; the edit buffer tells it through ProgramViews while it lives. Keys go through the editors' shared
// window key handler; a contextual click pops the window menu (full screen).
#include "platform/SingleWindow.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FunWinCon;
class fmContainer;
class KeyZoneClass;
class LRC_QuironCon;
namespace layerhost {
class LayerContainer;
}
class LayerBarButton;
class Button_Class;
namespace layerpages {
class LRC_BARcon;
}
class JustCont;
class LEDClass;
class LCDClass;
class QLabel;

class LAYR : public QWidget, public SingleWindow<LAYR>, private ProgramViews {
    friend class SingleWindow<LAYR>;

public:
    using Int = int64_t;

    ~LAYR() override;
    // Open from its making to its closing, hidden or not (an organ program hides it, open).
    static bool isOpen();
    template <class Fn>
    static void ifOpen(Fn&& fn)
    {
        if (isOpen())
            fn(*existing());
    }

    // Hands the program pages the window's program-global part (at start-up): the window is made,
    // hidden, when there is none, so a "Globals" switch finds it set up when it opens.
    static void install();

    // What the window asks of the rest of the editor; unset members do nothing. The menus get
    // (channel, layer, screen x, screen y) of the button's lower left corner.
    struct Hooks {
        std::function<void(Int, Int, Int, Int)> popUpFile, popUpEdit, popUpMIDI;
        std::function<void()> writeProgram;
        std::function<void(Int channel, Int layer)> editLayer;        // the chooser picked a layer
        std::function<void(int page, bool fm)> scrollPages;           // page position of a container
        std::function<void()> displayPages;                           // repaint the shown pages
    };
    static Hooks& hooks();

    bool FM = false;
    bool NoDump = false;

    // Members of the button sets, or nullptr for an index the set does not have.
    LayerBarButton* ButCT(Int index) const;
    LayerBarButton* ButL(Int index) const;
    LayerBarButton* ButF(Int index) const;
    // A new member of a set as a copy of its member 0: member 0's design place, size and caption,
    // the set's handlers, index 0, on the bar under the set's name. The set itself keeps its
    // members (nothing of the editor makes more once the window is built).
    LayerBarButton* newButCT();
    LayerBarButton* newButL();
    LayerBarButton* newButF();

    // The header bar: the velocity zone controls on the group skin, under the window's own
    // header controls.
    layerpages::LRC_BARcon* LRC_BAR = nullptr;
    // The key strip: one row, the current layer's key range.
    KeyZoneClass* KeyZone = nullptr;
    QWidget* ButK = nullptr;
    LEDClass* MuteL = nullptr;
    LEDClass* SoloL = nullptr;
    JustCont* SwLayer = nullptr;
    Button_Class* ButSync = nullptr;
    LCDClass* LCD = nullptr;
    QWidget* quiron_L = nullptr;
    QWidget* FMLR = nullptr;
    // The FM page in FMLR.
    fmContainer* fmPage = nullptr;
    // The layer pages inside quiron_L, with the algorithm-block and FUNCTIONS pages they place.
    layerhost::LayerContainer* pages = nullptr;
    LRC_QuironCon* algorithmPage = nullptr;
    FunWinCon* functionsPage = nullptr;

    // The page positions last given to the two containers' scrollers.
    int quironPosition = 0;
    int fmPosition = 0;

    void UpdateLR();
    void RenameMe();
    void ResizeMe();
    void ShowQuiron();
    void ShowFM();
    // Puts the layer pages, the algorithm-block page and the FUNCTIONS page into quiron_L.
    void attachPages();
    // The work of an activation (also run by a layer switch while the window is open).
    void Event_Activate();
    // The name display's caption: "01   name".
    std::string lcdCaption() const;
    // The window's title: the layer and whose it is, "Layer 1 - Channel 3: 2 Init FM" (a zone
    // in multi mode), read from the current channel's edit buffer; over a program not read from
    // the instrument it ends with the line that says so (ContentOrigin::line).
    static std::string title();
    // Sets the title again (the current channel's program came under another ID or name).
    void showTitle();
    // Applies a key range caught by the capture window to a layer: through the layer controls
    // 106 and 107 (stored, shown and sent like any layer edit), then the open window's strip.
    static void applyCapturedKeys(Int channel, Int layer, Int low, Int high);

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    LAYR();
    void Event_Open();
    void ButCT_Click(LayerBarButton& b);
    void ButF_Click(LayerBarButton& b);
    void ButL_Click(LayerBarButton& b);
    enum class ButtonSet { CT, L, F };
    // Makes member `index` of a set with its design properties and the set's handlers.
    LayerBarButton* makeMember(ButtonSet set, int index);
    void setLook(bool fm);
    // The chooser: the current program's layers, the current layer named.
    void showChooser();
    void openKeyCapture();
    // ProgramViews: what the edit buffer tells the window.
    void closeLayerWindow() override;
    void updateLayerWindow() override;
    // The name display shows the channel's program anew (written under another ID, renamed,
    // taken from elsewhere): the title follows it for the current channel. (A new channel button
    // caption reaches the title through the main window's caption setter.)
    void currentProgramDisplay(Int channel, const std::vector<std::string>& captions, Int main, Int sub) override;
    // Any layer of the current channel's program coming in may make the program whole (the last
    // layer a read waits for need not be the one shown): the title says where it came from anew.
    void applyStdLayer(Int channel, Int layer, const std::array<Int, 501>& values) override;
    // A new algorithm or block function: the algorithm picture is drawn again.
    void algorithmTypeConfig(Int codeA, Int codeB, Int codeC, Int codeD) override;

    std::array<LayerBarButton*, 6> butCT_{};
    std::array<LayerBarButton*, 4> butL_{};
    std::array<LayerBarButton*, 3> butF_{};
    QLabel* quironCaption_ = nullptr;
    ViewRegistration<ProgramViews> views_{this};
    // The FM block this window asked for (channel, layer, the ID the channel played) and how many
    // answers that block had had then: once it has its answer, the window showing the same layer
    // again (the layer's own reply, whichever comes first) asks for it no second time.
    struct FmAsked {
        Int channel = -1, layer = -1, program = -1;
        uint64_t answersBefore = 0;
    };
    FmAsked fmAsked_;
    bool fmBlockAsked(Int channel, Int layer) const;
    // A channel now plays another ID (stored or none), whichever path chose it.
    ProgramSelection::Views selection_;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg_;
};
