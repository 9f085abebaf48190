#pragma once
// The program-common editor window of the current channel's program: a header with the File,
// Edit and Write buttons, the program-name display and the page and command buttons; the page
// area (common parameters or program FX); and the layer strip, one tile per layer. It shows
// what the channel's edit buffer displays (through ProgramViews) and asks the instrument again
// for the channel's common part and summary 50 ms after each activation.
//
// Other code reaches it with ifOpen/isOpen only (no lookup makes it), but for a layer's solo and
// mute, which reach its tiles through the accessor and so make it, hidden, when there is none;
// installHooks, run at start-up, installs that maker and lets the program pages' dispatch repaint
// its controls while it is open. The window is
// open (Declaration_Module::PrgCOMM_Win) from its making to its closing, shown or not: an organ
// program on its channel hides it without closing it, and the edit buffer's display of an organ
// program closes it then.
#include "platform/SingleWindow.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"

#include <QPointer>
#include <QWidget>

#include "tables/MenuTree.h"

#include <array>
#include <memory>
#include <functional>
#include <cstdint>
#include <string>

class Button_Class;
class ButtonLayerClass;
class CMN_ComCon;
class CMN_FXCon;
class LCDClass;
class LayerViews;
class ModEditCont;
class MoonPanelClass;
class QvrVirPRGCont;
namespace layerhost {
class LayerSumCon;
}
namespace pads {
class PadsCon;
}

class PrgCOMM : public QWidget, public SingleWindow<PrgCOMM>, private ProgramViews {
    friend class SingleWindow<PrgCOMM>;

public:
    using Int = int64_t;
    static constexpr int kButtons = 14;
    static constexpr int kTiles = 32;
    ~PrgCOMM() override;
    // Open from its making to its closing, hidden or not.
    static bool isOpen();
    template <class Fn>
    static void ifOpen(Fn&& fn)
    {
        if (isOpen())
            fn(*existing());
    }

    // Asks the instrument for the channel's program common part and summary 50 ms from now.
    static void requestCommon(Int channel);
    // Installs the program-common and sliders repaint targets into the program pages' hooks.
    static void installHooks();

    // ---- The form ----
    Button_Class* ButC(Int index) const;
    Button_Class& ButMod() const { return *ButMod_; }
    Button_Class& ButVPT() const { return *ButVPT_; }
    Button_Class& ButCCseq() const { return *ButCCseq_; }
    LCDClass& LCD() const { return *LCD_; }
    MoonPanelClass& MoonC() const { return *MoonC_; }
    CMN_ComCon& CMN_Com() const { return *CMN_Com_; }
    CMN_FXCon& CMN_FX() const { return *CMN_FX_; }
    layerhost::LayerSumCon& LSUM() const { return *LSUM_; }
    // The pads page, made when it is first asked for (its sixteen pads are built only for a
    // window that shows them).
    pads::PadsCon& PAD() const;
    bool padsMade() const { return PAD_ != nullptr; }
    // The strip's tile of a layer (0..31).
    ButtonLayerClass& tile(Int layer) const;
    // Layers shown in the strip, less one (-1: none yet).
    Int L_Count() const { return lCount_; }

    // ---- Pages ----
    // 1 common parameters, 2 program FX; any other value shows neither page.
    void ArrangeComm(Int page);
    Int ArrType() const { return arrType_; }
    // The modulation panel ("Mods") covers the window: while it shows, the header and the strip
    // are hidden and the pages moved out of sight; when it closes they come back, with the page
    // last arranged at the header's left edge.
    void ModEdit_OnShow();
    void ModEdit_OnHide();
    // Repaints the program's common controls for the current channel.
    void DisplayProg(Int channel);
    // Repaints one program-common control on its page; the mono and portamento switches show and
    // hide their dependants.
    void Par_SetValueC(Int parameter);
    void Par_SetVisibleC(Int parameter, bool visible);
    // The pads page over the page area and the strip, or back.
    void ShowPads();
    bool padsOn() const { return padsOn_; }
    // An extra common parameter changed on the current channel: its control is repainted (the
    // control and the layer are not used).
    void EXTRA_Update(QvrVirPRGCont* control, Int layer, Int parameter);
    // The program's extra block arrived: the window is left as it is (the extra controls show
    // the cached values, refreshed through EXTRA_Update).
    void Display_EXTRA(const platform::ByteBuffer& extra);
    // The program's pads part arrived: the pads page reads the current channel's buffer again.
    void Display_Pads(const platform::ByteBuffer& pads);

    // ---- Commands ----
    void ButC_Click(Int index);
    // The layer menus: "Remove n name" / "Duplicate n name", tag 100 + layer index.
    MenuTree::Node layerMenu(bool remove) const;
    void PopRemLayers(Int x, Int y);
    void PopDuplLayers(Int x, Int y);
    // The windows that belong to this one close with it, in this order: the note monitor, the key
    // zones, the layer mixer, the layer-mix maker, the arpeggiator. Each registers its closer
    // once; a closer acts only while its window is open.
    enum class Dependent { NoteMonitor, KeyZones, LayerMixer, LayerMixMaker, Arpeggiator };
    static void closesWithMe(Dependent which, std::function<void()> closeIfOpen);
    // The modulation assignments panel over this window, once "Mods" has made it.
    ModEditCont* modulationPanel() const;
    // Opens the layer editor on a layer, run by a click on its tile (installed by the editor
    // commands at start-up; logged until then).
    static std::function<void(Int channel, Int layer)>& editLayer();

    bool NoDump = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    PrgCOMM();
    void activated();
    void fitStrip();
    void setTileCount(Int lastTile);
    // The tiles take the solo and mute state the channel's layers hold.
    void showSoloMute(Int channel);
    // The screen point under a header button, where its menu opens.
    QPoint menuPoint(const QWidget& button) const;
    // The pads page reads the current channel's edit buffer and asks the instrument for that
    // channel's pads part (off line, with no pads block held, it says once that the settings
    // shown are not the program's).
    void showChannelPads();
    // The title says in one line when the channel's buffer holds content the instrument never
    // gave (MtnProgClass::Origin): never read, or a read cut short.
    void showOrigin();

    // ProgramViews, while the window lives.
    void closeProgramCommon() override;
    void showProgramCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub,
                           Int lastTile) override;
    void showLayerTile(Int layer, const LayerTile& tile) override;
    void showExtra(const platform::ByteBuffer& extra) override;
    void showPads(const platform::ByteBuffer& pads) override;

    MoonPanelClass* MoonC_ = nullptr;
    std::array<Button_Class*, kButtons> butC_{};
    Button_Class* ButMod_ = nullptr;
    Button_Class* ButVPT_ = nullptr;
    Button_Class* ButCCseq_ = nullptr;
    LCDClass* LCD_ = nullptr;
    layerhost::LayerSumCon* LSUM_ = nullptr;
    CMN_FXCon* CMN_FX_ = nullptr;
    CMN_ComCon* CMN_Com_ = nullptr;
    mutable pads::PadsCon* PAD_ = nullptr;
    Int arrType_ = 0;
    // Where the strip, the pages and the modulation panel (when it was made) stood when the pads
    // page opened.
    Int leftLSUM_ = 0, leftCMN_FX_ = 0, leftCMN_Com_ = 0, leftModEdit_ = 0;
    QPointer<QWidget> movedModEdit_;
    Int visMoon_ = 0; // the header's left edge while the modulation panel covers the window
    Int lCount_ = -1;
    bool padsOn_ = false;
    Int padsChannel_ = -1; // the channel whose pads the pads page shows
    Int padsProgram_ = -1; // and the program that channel played then
    ViewRegistration<ProgramViews> views_{this};
    // Another channel becoming current brings its pads onto the open pads page.
    ProgramSelection::Views selection_;
    std::unique_ptr<ViewRegistration<ProgramSelection::Views>> selectionReg_;
    // The layer strip's share of a layer edit (key maps, gain, key zone, ASRs, solo, mute).
    std::unique_ptr<LayerViews> tileViews_;
};
