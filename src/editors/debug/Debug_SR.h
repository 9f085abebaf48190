#pragma once
// The SysEx monitor: on the left every SysEx message and channel message to and from
// the instrument with a one-line description, on the right the parameter messages that went out,
// one row each. A byte editor above the lists takes the message of the selected row, overwrites
// one byte and sends the edited message again. The window listens while it is open.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTableWidget;
class QTimer;

class Debug_SR : public QWidget, public SingleWindow<Debug_SR> {
    friend class SingleWindow<Debug_SR>;

public:
    using Int = int64_t;
    // A SysEx row joining a list of this many rows first empties it; channel-message rows empty
    // it at kMaxRows so the log stays bounded.
    static constexpr int kSysexRows = 51;
    static constexpr int kMaxRows = 1000;
    static constexpr int kRowHeight = 16;
    // The byte editor's row above the lists.
    static constexpr int kEditorHeight = 70;
    // What arrives is shown at most once a frame: a flood of messages costs one update.
    static constexpr int kFrameMs = 16;

    ~Debug_SR() override;

    void RecSysex(const std::string& message);
    void TrnSysex(const std::string& message);
    void SendSysex(const std::string& message);
    void RecCC(Int status, Int data1, Int data2);
    void SendCC(Int status, Int data1, Int data2);
    void ClearSyxList();
    // Puts what arrived since the last update into the log now (the frame timer does it anyway).
    void ShowArrived();
    // Rows that arrived and are not in the log yet.
    int arrivedRows() const { return int(arrived_.size()); }
    void PrintNRPN(const std::array<Int, 8>& values);
    void ResizeMe();

    // The stored message of a SysEx row (empty for channel-message rows and beyond the list).
    std::string storedMessage(int row) const;
    Int Togg = 0;
    Int TotalRows = 0;

    QTableWidget* ListSysex;
    QTableWidget* ListNRPN;
    QPushButton* ClearSysex;
    QPushButton* CopyText;
    QPushButton* ClearNRPN;
    QPushButton* SendButton;
    QScrollBar* SB;
    QSlider* SliderV;
    QLineEdit* EditV;
    QLabel* STNo;
    QLabel* StatV;
    QLabel* Status;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The one-line descriptions of a logged message, from its first 20 bytes: a received or
    // re-sent message, and a transmitted one.
    std::string getRecDesc(std::string_view message) const;
    std::string getTrnDesc(std::string_view message) const;

private:
    Debug_SR();
    void logSysex(const char* tag, const std::string& message, bool receiveDescriber, bool scroll);
    void logShort(const char* tag, Int status, Int data1, Int data2);
    void scheduleUpdate();
    // Empties the log at the next update and drops what arrived before.
    void forgetRows();
    void rowSelected();
    void writeByte(int value);
    void sendSelected();
    void collectParameter(Int status, Int controller, Int value);

    int tapKey_ = 0;
    // A row waiting for the next update: a SysEx message (with its tag) or a channel message's text.
    struct Arrived {
        const char* tag;
        std::string message;
        bool sysex;
        bool receiveDescriber;
        bool scroll;
    };
    std::vector<Arrived> arrived_;
    // The log is emptied before what arrived is shown (a clear came after the last update).
    bool clearFirst_ = false;
    // The log's row count once what arrived is shown.
    int rowsAfterUpdate() const;
    QTimer* frame_ = nullptr;
    // Controllers 110..119 last sent per channel, to list each completed parameter message.
    std::array<std::array<Int, 10>, 16> sentRegisters_{};
};
