#pragma once
// The MIDI setup window: the instrument's input and output ports, the control keyboard, the
// global note channel and velocity, the chunk sizes of object transfers, and the connection
// status line. The note, speech and port-search timers it names are the shared ones of
// ClockWin, so arming them never makes the window. The connection status is the exception: every
// poll and every identification reports it to the window, made hidden when there is none, whose
// connection timer blinks the off-line line and lists the ports again when their counts change.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class MidiListClass;
class MSButton;
class MChannelClass;
class msCheckClass;
namespace platform {
class Timer;
}

class MIDI_IO : public QWidget, public SingleWindow<MIDI_IO> {
    friend class SingleWindow<MIDI_IO>;

public:
    // instance(): the single window, made hidden on first use and anew after it was closed;
    // exists(): a window exists (shown or hidden); isOpen(): it is shown.
    ~MIDI_IO() override;

    // The connection status: recorded (MIDI_Module::ConnectionReported) and shown by the
    // window, which a report makes when there is none.
    static void reportOffLine();
    static void reportOnLine(const std::string& text);

    // ---- Controls (in creation and tab order) ------------------------------------------------
    QPushButton* Welcl = nullptr;
    QLabel* StatC = nullptr;
    platform::Timer* WinMIDITimer = nullptr;
    platform::Timer* TimerNote = nullptr;
    QPushButton* Gtt = nullptr;
    platform::Timer* TimerNT = nullptr;
    platform::Timer* TimerNTO = nullptr;
    platform::Timer* SpeakTmr = nullptr;
    platform::Timer* SearchForIF = nullptr;
    QSlider* SliderVol = nullptr;
    QLabel* Captions6 = nullptr; // member 6 of the caption array: "Note Play Velocity:"
    QComboBox* ChunkIN = nullptr;
    QComboBox* ChunkOUT = nullptr;
    QLabel* BUFF_Cap_in = nullptr;
    QLabel* BUFF_Cap_out = nullptr;
    QLabel* LabVol = nullptr;
    platform::Timer* TimerConn = nullptr;
    MidiListClass* cbk = nullptr;
    MidiListClass* cbi = nullptr;
    MidiListClass* Cbo = nullptr;
    MSButton* MSButton1 = nullptr;
    MSButton* MSButton2 = nullptr;
    MSButton* MSButton3 = nullptr;
    QLabel* cbi_LB = nullptr;
    QLabel* cbo_LB = nullptr;
    QLabel* cbk_LB = nullptr;
    MChannelClass* MChannel = nullptr;
    QLabel* mSChanCap = nullptr;
    QLabel* ChKbd_LB = nullptr;
    msCheckClass* ChKbd = nullptr;
    MSButton* MSButBuff = nullptr;
    // Which MIDI system the ports come from, or plainly that there is none.
    QLabel* SystemLB = nullptr;

    // The label array: only member 6 exists.
    QLabel* Captions(int index) const { return index == 6 ? Captions6 : nullptr; }

    // ---- Operations ---------------------------------------------------------------------------
    // Page 0 port connections, 1 control keyboard, 2 SysEx chunk sizes; any other shows none.
    void SetViews(int64_t page);
    int currentPage() const { return page_; }

    void SetOffLine();
    void SetOnLine(const std::string& text);
    void DisplayDevices();
    void SetMIDIControlPort(int64_t row);
    bool DeviceList_Changed();
    void M_Activate();
    void M_Open() {}

    // The automatic search for the instrument's ports by name, and its per-model family.
    static void Action_Vor();
    void Action_Blm() {}
    void Action_Hesta() {}
    void Action_Lumo() {}
    void Action_Bvs() {}
    void Action_Mor() {}

    // The name the search looks for, lower case.
    static constexpr const char* kInstrumentPortName = "talmero belmar";
    static constexpr const char* kMacNote =
        "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";
    static constexpr const char* kOffLineText = "Not Connected";

    // ---- Control handlers (also reached by tests) --------------------------------------------
    void Welcl_Action();
    void Gtt_Action();
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void ChKbd_Clicked();
    void MChannel_Changed(int channel);
    void ChunkIN_Change();
    void ChunkOUT_Change();
    void MSButBuff_Changed();
    void SliderVol_ValueChanged();
    void TimerConn_Action();

    // ---- Where the note timers show and end notes ---------------------------------------------
    // The note indicator of an editor, by the routing value of Mtn_MIDI_Module::Accept_Note:
    // 1 the program-common window (marks notes of the current channel only), 2 the setup window
    // (any channel), 3 the main window's zone strip (mark gets the channel; the strip marks the
    // zones on it). Each window registers its indicator while it is open; kNoteActivity is the
    // note-activity window. An empty entry shows nothing.
    struct NoteIndicator {
        std::function<void(int64_t channel, int64_t note)> mark;
        std::function<void()> reset;
    };
    static constexpr int kNoteActivity = 0;
    static void setNoteIndicator(int route, NoteIndicator indicator);
    // The computer-keyboard player's release step: ends the notes of released keys and answers
    // whether any key is still held. While it is empty the release timer stops at its next tick.
    static void setKeyboardRelease(std::function<bool()> releaseReleasedKeys);

    // ---- Timer actions (of the shared timers in ClockWin; no window needed) -----------------
    static void TimerNote_Action();
    static void TimerNTO_Action();
    static void TimerNT_Action();
    static void SpeakTmr_Action();
    static void SearchForIF_Action() { Action_Vor(); }
    static void WinMIDITimer_Action();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    MIDI_IO();
    void Event_Open();
    void buildControls();
    static void openInstrumentInput();
    static void openOutput();
    bool quitting_ = false;
    // The showing has listed the ports and polled; the activation that follows it does neither
    // again.
    bool refreshedAtShow_ = false;
    // The activation's settings: velocity, channel, keyboard switch and chunk sizes.
    void refreshSettings();
    int page_ = 0;
};
