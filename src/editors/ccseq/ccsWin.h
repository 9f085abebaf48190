#pragma once
// The CC step sequencer window: the sequencer of the program on the current channel (domain 701)
// or of the current multi zone (713). Four lanes of steps with their setting panels, the shared
// settings with the preset display, the length bar, the step scroller under the lanes and an
// activity meter per lane for incoming controllers; Write, Copy From and Receive.
//
// The window opens on the sequencer the edit buffer holds; every activation asks the instrument
// for it (program or zone by the editor's mode), and the reply, stored in the edit buffer, is
// shown whole (Display_CCS). A setting edited in a panel
// is stored, shown again from the buffer (Display_Param) and sent; a step edit is stored in the
// buffer as it is sent. The length bar sets the step count, which lays the lanes out anew.
//
// Step edits can be undone and redone (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y): each lane keeps the
// history of its own steps and the window steps back through the latest edit of any lane. What
// an undo or redo puts back is stored and sent as any step edit is: put back on the lane alone,
// the edit buffer and the instrument would keep steps the lane no longer shows; and stepping
// every lane back at once would also undo older edits of lanes the user did not touch last.
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Button_Class;
class LCDClass;
class QTimer;
class SQ_ScrollClass;
class SeqCC_Class;
class SeqCC_Group;
class StepScroll_Class;
class ccIndClass;

class ccsWin : public QWidget, public SingleWindow<ccsWin> {
    friend class SingleWindow<ccsWin>;

public:
    using Int = int64_t;
    static constexpr Int kProgram = 701, kZone = 713;
    static constexpr int kWidth = 1024, kHeight = 752, kMinWidth = 256, kMinHeight = 256;

    // Opens (or brings to the front) the window for the domain.
    static void open(Int domain);

    void ShowMe(Int domain);
    void ResizeMe();
    void Event_Activate();

    // What the model and the MIDI layer tell the open window.
    void Display_CCS();
    void Display_Param(Int param, Int lane);
    void set_CC_Mode(Int lane);
    void set_CC_sync();
    void set_CC_indicators();
    void set_CC_SeqLength(Int last);
    void Fire_Indicator(Int controller, Int value);
    // Undo: every lane takes a snapshot (before an edit), records it when its steps changed
    // (after the edit); Apply undoes the newest edit of all lanes, Redo redoes the newest undone.
    void undo_CC();
    void undo_CC_Add();
    void undo_CC_Apply();
    void undo_CC_Redo();
    void setPresetName(const std::string& name);
    // A preset chosen in the selector: nothing to do here, the loaded preset reaches the window
    // through Display_CCS.
    void SetCCseq(Int id, const platform::ByteBuffer& image, const std::string& name);

    // The lanes' and the step scroller's events.
    void SeqCC_get_MemValues(Int lane, platform::ByteBuffer& steps);
    void SeqCC_set_Seq_Scroller(Int lane, Int last, Int max);
    void StepSc_Scroll_SetLeft(Int first);
    void TMindic_Action(Int timer);

    // The buttons' actions.
    void ButRQ_Click();
    void ButWRITE_Click();
    void ButCOPY_Click();
    void ccsLCD_Click();

    Int DomainType = 0;
    std::array<Int, 4> indCC{};

    SeqCC_Class* lane(Int i) const { return lanes_[static_cast<std::size_t>(i)]; }
    SeqCC_Group* group(Int i) const { return groups_[static_cast<std::size_t>(i)]; }
    ccIndClass* indicator(Int i) const { return indicators_[static_cast<std::size_t>(i)]; }
    QTimer* timer(Int i) const { return timers_[static_cast<std::size_t>(i)]; }
    SQ_ScrollClass* lengthBar() const { return length_; }
    StepScroll_Class* stepScroller() const { return scroller_; }
    LCDClass* presetDisplay() const { return lcd_; }
    Button_Class* writeButton() const { return write_; }
    Button_Class* copyButton() const { return copy_; }
    Button_Class* receiveButton() const { return receive_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    ccsWin();
    ~ccsWin() override;

    std::array<SeqCC_Class*, 4> lanes_{};
    std::array<SeqCC_Group*, 5> groups_{};
    std::array<ccIndClass*, 4> indicators_{};
    std::array<QTimer*, 4> timers_{};
    SQ_ScrollClass* length_ = nullptr;
    StepScroll_Class* scroller_ = nullptr;
    LCDClass* lcd_ = nullptr;
    Button_Class* write_ = nullptr;
    Button_Class* copy_ = nullptr;
    Button_Class* receive_ = nullptr;
    Int undoStamp_ = 0;
    // The channel (zone) whose sequencer the window shows.
    Int shownChannel_ = -1;
    // The name the preset display was given (a preset written or chosen) and the sequencer block
    // it named: while the buffer holds that block, a display of it keeps the name, so an answer
    // that brings the same block back late (asked for before a write, arriving after its
    // acknowledgement) does not turn the written name into the edited sequencer's again.
    std::string namedAs_;
    platform::ByteBuffer namedBlock_;

    struct Registrations;
    std::unique_ptr<Registrations> registrations_;
};
