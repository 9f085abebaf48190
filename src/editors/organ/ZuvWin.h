#pragma once
// The organ program editor "Zuv Edit": one tall column of panels in nine rows under a top bar of
// page buttons, function buttons and the program-name display. Rows: 0 tone wheels and EQ, 1 the
// program's FX, 2 output and drawbars, 3 percussion and key click, 4 miscellaneous, 5 the organ
// layer's DSP page, 6 the ASR page, 7 the two LFO pages, 8 the functions page. The page buttons
// and the scroll bar bring a row to the top.
//
// A changed value is repainted on the panel its control's Group names. Drawbars moved on the
// instrument are marked and repainted together by a 10 ms timer. Values whose send a control
// holds back (drags, wheel turns and every other edit of a deferring control) are kept in a
// pending list and sent by a 100 ms timer, each pending control once: no edit is lost when
// several controls are handed over within one period.
//
// Updates reach it only while it is open (ifOpenEvenHidden, ZuvWin_win), except the program-level
// "Globals" switch, which makes the window (hidden) to set it up; the edit buffer tells it through
// ProgramViews, the incoming controllers through IncomingViews. Unlike the other single windows,
// the organ window is open from its first showing to its closing: when its activation finds no
// organ program on the current channel it hides itself but stays open, and updates still reach it.
#include "platform/SingleWindow.h"
#include "platform/Timer.h"
#include "midi/IncomingViews.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "editors/program/ProgramPageHooks.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Button_Class;
class CMN_FXCon;
class EnvASRClass;
class FunWinCon;
class LCDClass;
class LscrollClass;
class MoonPanelClass;
class QvrVirPRGCont;
namespace layerpages {
class LRC_ASRPCon;
class LRC_LFO1P;
class LRC_LFO2P;
}
namespace organpanels {
class OrganPanel;
class ZvC_ToneWhCon;
class ZvC_EQCon;
class ZvC_DrawBarCon;
class ZvC_PercCon;
class ZvC_MiscCon;
class ZvC_OutputCon;
class TRC_DspCon;
}

class ZuvWin : public QWidget, public SingleWindow<ZuvWin>, private ProgramViews {
    friend class SingleWindow<ZuvWin>;

public:
    using Int = int64_t;

    static constexpr int kRows = 9;
    static constexpr int kContentTop = 62; // just under the top bar
    static constexpr int kOut = -1000;     // top of a row above the view
    static constexpr int kWidth = 1034;
    // The window opens this high, and grows no higher.
    static constexpr int kHeight = 740;

    ~ZuvWin() override;

    // Open from the window's first showing to its closing, also while its activation keeps it
    // hidden (ZuvWin_win); isOpen and ifOpen of the window pattern follow the showing.
    static bool isOpenEvenHidden();
    template <class Fn>
    static void ifOpenEvenHidden(Fn&& fn)
    {
        if (isOpenEvenHidden())
            fn(*existing());
    }

    // Installs the opener "edit-organ", the organ window's program-page hooks and the organ
    // value menu (at start-up).
    static void install();

    // The window's program-global part (ASR 2, LFO 2, functions 2 and 4).
    ProgramPageHooks::GlobalsPanel* globalsPanel();

    // ---- Display ----
    void DisplayZv();
    void DisplayLayer();
    void DisplayCOM(Int channel);
    // One control changed: repainted on the panel its Group names (nothing for another group).
    void Par_SetValueK(Int parameter);
    void Par_SetValueC(Int parameter);
    void Par_SetValueL(Int parameter);
    void Par_SetVisibleK(Int parameter, bool visible);

    // ---- Arrangement ----
    // Row r (0-8) comes to the top of the content area; rows before it leave the window.
    void ArrControls(Int row);
    void ResizeMe();

    // ---- Received drawbar values and deferred sends ----
    // Marks an organ parameter received from the instrument and arms the 10 ms repaint.
    void markReceived(Int parameter);
    // A control whose send waits: it goes out once when the 100 ms timer fires.
    void SlowParChange(QvrVirPRGCont& control);
    // An organ edit of a channel stored without its message.
    void deferOrganSend(Int channel, Int parameter);
    void TimCC_Action();
    void ParTimer_Action();
    // The controls waiting for their send, in the order they were handed over.
    std::size_t pendingSends() const { return pending_.size(); }

    // ---- Activation ----
    void Event_Activate();
    bool NoDump = false;
    // True from an activation's request until the program's last part arrives (or 3 s pass).
    bool requestChainRunning() const;

    // ---- Controls (tests, screenshots) ----
    MoonPanelClass* MoonC1 = nullptr;
    Button_Class* ButCT(Int index) const;
    Button_Class* ButF(Int index) const;
    // The "Zuv Sound Generator" button, the set's one member (2): above the content area and
    // hidden from the opening on. Any other index gives nullptr.
    Button_Class* ButSG(Int index) const { return index == 2 ? butSG_ : nullptr; }
    Button_Class* ButARP = nullptr;
    LCDClass* LCD = nullptr;
    LscrollClass* ScrollMe = nullptr;
    organpanels::ZvC_ToneWhCon* ZvC_ToneWh = nullptr;
    organpanels::ZvC_EQCon* ZvC_EQ = nullptr;
    CMN_FXCon* CMN_FX = nullptr;
    organpanels::ZvC_OutputCon* ZvC_Output = nullptr;
    organpanels::ZvC_DrawBarCon* ZvC_DrawBar = nullptr;
    organpanels::ZvC_PercCon* ZvC_Percus = nullptr;
    organpanels::ZvC_MiscCon* ZvC_Misc = nullptr;
    organpanels::TRC_DspCon* ZvC_ModWin = nullptr;
    layerpages::LRC_ASRPCon* LRC_ASRP = nullptr;
    layerpages::LRC_LFO1P* LRC_LFO1 = nullptr;
    layerpages::LRC_LFO2P* LRC_LFO2 = nullptr;
    FunWinCon* LRC_Fun = nullptr;
    // The ASR page's two graphics (0 and 1) and their captions (1 and 2); any other index gives
    // nullptr.
    EnvASRClass* EnvASR(Int index) const;
    QWidget* ASRCap(Int index) const;
    QWidget* GLASR = nullptr;
    QWidget* GLLFO = nullptr;
    platform::Timer* TimCC = nullptr;
    platform::Timer* ParTimer = nullptr;
    // The widgets of row r.
    std::vector<QWidget*> rowWidgets(int row) const;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ZuvWin();
    void buildForm();
    void openControls();
    // A button's values as the form gives them (caption, font size, caption colour, face).
    void formButton(Button_Class& b, const char* caption, Int rc, Int gc, Int bc);
    // A member of the page-button set: its click, and the pointer's light over it.
    void wirePageButton(Button_Class& b, int index);
    void Event_Open();
    void ButCT_Click(Int index);
    void ButF_Click(Int index);
    void LCD_Click(Int slot);
    void EnvASR_ValueChangedX(int member, Int point, Int value);
    void envelopeFollows(int graphic, Int segment, Int value);
    void installWindowHooks();
    // ProgramViews: what the edit buffer tells the window.
    void closeOrganWindow() override;
    void showOrganCommon(Int channel, const std::vector<std::string>& captions, Int main, Int sub) override;
    void organDisplayLayer(const std::array<Int, 501>& layerValues) override;
    void organDisplayZv() override;

    class Globals;
    std::unique_ptr<Globals> globals_;
    std::array<Button_Class*, 8> butCT_{};
    std::array<Button_Class*, 7> butF_{};
    Button_Class* butSG_ = nullptr;
    // Every button of the form, in the form's order.
    std::vector<Button_Class*> buttons_;
    std::array<EnvASRClass*, 2> envASR_{};
    std::array<QWidget*, 3> asrCap_{}; // members 1 and 2
    std::array<bool, 101> Dirty{};
    struct Pending {
        QvrVirPRGCont* control;
        Int channel;
        Int layer;
        Int value;
    };
    void hold(QvrVirPRGCont& control, Int channel, Int layer);
    std::vector<Pending> pending_;
    bool chainRunning_ = false;
    QElapsedTimer chainClock_;
    bool opened_ = false;
    IncomingViews::Views incoming_;
    ViewRegistration<ProgramViews> views_{this};
    ViewRegistration<IncomingViews::Views> incomingReg_{&incoming_};
};
