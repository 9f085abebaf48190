#pragma once
// "Multi": the editor window of the multi being edited (Program_Banks_Module::MtnSET). It shows
// the multi's number and name, a zone chooser and a row of zone buttons, a column of page
// buttons and one page at a time beside them: the common page (SetupCommonCon), the riff page
// (SetupRiffCon) and, in the places kept for them, the controller pages and the zone strip. The
// "MULTI FX" button opens the "Multi FX" window, "ARP" and "CC SEQ" the zone's arpeggiator and
// CC sequencer. "File", "Edit" and "MIDI" open the multi's menus (Setup_Menu_Module), "Write"
// the multi's write dialog. A status line shows the zones arriving for about a second.
//
// Whenever the window becomes the active window it asks the instrument for the edit multi's
// base and current zone, and whenever it stops being active for the multi's summary.
// Set_No_Dump(true), which the menu buttons call before their pop-up and others before they
// take the focus away, leaves out the one request of the change of activation that comes next.
// Requests follow real changes of activation only, so they never pile up.
//
// The window is a SingleWindow (Declaration_Module::Setup_Win while shown); the setup page
// dispatch reaches its pages through New_SetupModule::pageHooks(), the edit multi through
// MultiViews. The openers "edit-multi" and "edit-zone" and the menu command "SETUPEDITZones"
// open it (install()).
#include "model/MultiViews.h"
#include "model/ViewHub.h"
#include "platform/SingleWindow.h"

#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class Button_Class;
class JustCont;
class LCDClass;
class QLabel;
class QPushButton;
class MultiControllerPage;
class SetupCommonCon;
class SetupRibbonCon;
class SetupRiffCon;
class SetupZoneCon;

class SetupWin : public QWidget, public SingleWindow<SetupWin> {
    friend class SingleWindow<SetupWin>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 970, kHeight = 722;

    // The openers, the menu command and the program choice of a zone; run at start-up.
    static void install();
    // Shows the window (made and opened on first use) and brings it to the front.
    static void ShowMe();

    ~SetupWin() override;

    // ---- What the rest of the editor asks of the window -------------------------------------
    // Switches to the page or window of a page code (0 common, 7 riff, 8 "Multi FX", 6 arp, the
    // controller pages 1-5 and 20-24, 9 the master aux FX; -1 closes every page).
    void DisplayCon(Int code);
    // Shows zone 0-15 as the current zone on the buttons and every shown page.
    void Select_Zone(Int zone);
    // The next activation or deactivation (whichever comes first) asks for nothing.
    void Set_No_Dump(bool on);
    void Display_Multi_Base(const std::string& text);
    // The title: "Multi", and the line that says so while the edit multi's content is not known
    // (MultiClass::Origin).
    void showOrigin();
    void Display_Zone(Int zone);
    void Display_FX();
    // Shows a text on the status line; it clears one second after the last one.
    void Status(const std::string& text);
    // TimerSTAT's action: empties the status line.
    void TimerSTAT_Action();
    // The zone chooser's range and the zone buttons from the multi's zone count; the buttons, the
    // chooser and the common and riff pages show the current zone.
    void set_Buttons();

    // ---- Parts of the window (tests and the pages reach them) --------------------------------
    Button_Class* Butt(Int index) const;
    Button_Class* ButtM(Int index) const;
    Button_Class* ButZ(Int index) const;
    Button_Class* ButCCseq = nullptr;
    Button_Class* Butt10 = nullptr;
    JustCont* SwZones = nullptr;
    LCDClass* LCD = nullptr;
    QLabel* Stat = nullptr;
    QTimer TimerSTAT;
    // Two timers of the form that nothing starts, each running its action once when started:
    // TimSum (300 ms) pops the zone-edit menu under the Edit button, TimerRQ (1000 ms) asks the
    // instrument for the current zone of the edit multi.
    QTimer TimSum;
    QTimer TimerRQ;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton3 = nullptr;

    SetupCommonCon* SetupCommon = nullptr;
    SetupRiffCon* SetupRiff = nullptr;
    bool SetupCommonON = false;
    bool SetupRiffON = false;
    // The zone strip (left 110, top 55; hidden while a tall controller page is shown).
    SetupZoneCon* ZonePanel = nullptr;
    // The ribbon page (made on its first showing) and whether it is shown.
    SetupRibbonCon* SetupRibbon = nullptr;
    bool SetupRibbonOn = false;
    // A controller page by its code once it was shown (nullptr before), and whether it is shown.
    MultiControllerPage* controllerPage(Int code) const;
    bool controllerPageShown(Int code) const;
    // The page code shown (-1 none).
    Int shownPage() const;

    // The developer's report of the page buttons' places (also put on the clipboard); the alert
    // sounds when it is done.
    std::string PrintButts();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    SetupWin();
    void buildForm();
    void arrangeColumn();
    void ActivateMe();
    void DeactivateMe();
    void ButtM_Click(Int index);
    void TimSum_Action();
    void TimerRQ_Action();
    void installHooks();
    void clearHooks();

    void refreshControllerPages(bool additional, Int zone, bool pads = true);
    std::map<Int, Button_Class*> butt_;
    std::map<Int, MultiControllerPage*> pages_;
    Int shownController_ = -1;
    Button_Class* buttM_[4] = {};
    Button_Class* butZ_[16] = {};
    bool No_Dump_A = false;
    bool No_Dump_D = false;
    bool active_ = false;
    bool opened_ = false;
    int armings_ = 0;           // calls of Set_No_Dump(true)
    int activationChanges_ = 0; // real activations and deactivations

    class Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<ViewRegistration<MultiViews>> viewsReg_;
};
