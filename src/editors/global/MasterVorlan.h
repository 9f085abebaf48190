#pragma once
// "Global Settings": the instrument's global settings on four pages side by side (Main 1,
// Main 2, MIDI with the tempo, Audio I/O). While the window is open the instrument is in its
// global mode; the window asks for the master data as a chain of sections (MIDI, EDIT, messages,
// FX), each request sent when the previous section has been stored, and draws every page again
// when the last has come. The status line says that it is loading, and, when a section does not
// come within the time-out, which one; the pages then keep the values the editor holds.
//
// The values are edited in the master controls of the pages (New_MasterModule), which store,
// send and have the window draw the stored value again; two value boxes per main and audio page
// open the window's value pop-up on a click.
//
// Development controls stand outside the visible area (Write, the three section buttons) or are
// hidden (Show, the master section dump window); nothing moves, shows or enables them.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Button_Class;
class MasterPage;
class QLabel;
class QPushButton;
class QTimer;
namespace controls {
class Cntrol_POP_class;
}

class MasterVorlan : public QWidget, public SingleWindow<MasterVorlan> {
    friend class SingleWindow<MasterVorlan>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 1018, kHeight = 540;
    // How long the window waits for each section of the chain.
    static constexpr int kSectionTimeoutMs = 3000;

    // The opener "global" (main window GLOBAL, Mode menu "Global Settings").
    static void install();
    // Opens the window (the first time: the editor goes to program mode, the instrument to its
    // global mode) and loads the settings. When the switch to program mode is refused (the user
    // keeps unsaved multi edits), the window stays closed.
    static void ShowMe();

    // What the window needs of the editor above it (the application installs these): the switch
    // to program mode, true when it happened; the main window redrawn after the window closed.
    struct Hooks {
        std::function<bool()> toProgramMode;
        std::function<void()> mainWindowRepaint;
    };
    static Hooks& hooks();

    MasterPage* CMN_MST_main1 = nullptr;
    MasterPage* CMN_MST_main2 = nullptr;
    MasterPage* CMN_MST_main3 = nullptr; // MIDI
    MasterPage* CMN_MST_audio = nullptr;
    Button_Class* ExitC = nullptr;
    controls::Cntrol_POP_class* ComboCNTR = nullptr;
    QLabel* Status = nullptr;
    // Development controls, out of the user's reach: Write (does nothing), the volume/pan, MIDI
    // and EDIT section requests, and Show (the master section dump window).
    Button_Class* ExitC1 = nullptr;
    QPushButton* BevelButton1 = nullptr; // "Seg 3 (Volp)"
    QPushButton* BevelButton2 = nullptr; // "Seg 0 (MIDI)"
    QPushButton* BevelButton3 = nullptr; // "Seg 2 (EDIT)"
    QPushButton* ShowDeb = nullptr;

    // True: the next activation clears it and asks for nothing. Nothing in the editor sets it.
    bool NoDump = false;
    // 500 ms, single shot, made stopped; nothing in the editor starts it. Its action asks for the
    // MIDI section, which starts the chain.
    QTimer* TimerR = nullptr;
    void TimerR_Action();
    // What the receive path calls once a section is stored while the window is open: MIDI, EDIT
    // and messages ask for the next section of the chain, FX draws every page again.
    void Display_MIDI();
    void Display_EDIT();
    void Display_MESS();
    void Display_FX();

    // The page of a control group (31, 32, 33, 35), or nullptr.
    MasterPage* pageOfGroup(Int group) const;
    // The chain: asks for the MIDI section, then each next one as the previous is stored.
    void startLoading();
    void sectionStored(int part);
    bool loading() const;
    // Every page drawn again from the master object.
    void DisplayMaster();
    // The title: "Global Settings", and the line that says so while a section the pages show was
    // never read from the instrument or its request went unanswered (MasterClass::SectionOrigin).
    void showOrigin();
    // The value pop-up of a page's value box, beside the control.
    void PopCombo(MasterPage& page, Int p);

    ~MasterVorlan() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    MasterVorlan();
    bool Event_Open();
    // An activation: the chain started (unless NoDump, which it clears), the focus to the window
    // itself, the parameter address cache's class cleared, the window made the current form.
    void Event_Activate();
    // Asks for a section of the chain and waits for it; one already asked for elsewhere is only
    // waited for.
    void request(int part, bool askedElsewhere = false);
    void timedOut();
    void setStatus(const std::string& text);

    QTimer* timeout_ = nullptr;
    int waitingFor_ = -1; // the section asked for, -1 when none
    bool opened_ = false;
    bool leftActive_ = false; // another window was active since this one last was
};
