#pragma once
// The parameter-message throughput test ("Test I/O TPN"): while it runs, a 1 ms timer puts new
// values into the program-common controls "Out Gain" and "Out Pan" of all 16 channels, so every
// step sends 32 parameter messages through the editor's own path; the window counts them and
// shows the time taken. Start asks first (the test overwrites both settings of every channel's
// edit program and of the instrument), and Stop or closing puts back the values they had.
#include "platform/SingleWindow.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class LabelClass;
class QLabel;
class QPushButton;
class QTimer;

class TestTPN : public QWidget, public SingleWindow<TestTPN> {
    friend class SingleWindow<TestTPN>;

public:
    using Int = int64_t;
    static constexpr int kGain = 55, kPan = 58;
    ~TestTPN() override;

    // Start answers false when the developer declined or the controls are not there.
    bool Start();
    void Stop();
    void Step();
    bool running() const;

    Int ValueQ = 0;
    Int Count = 0;
    Int valueP = 0;

    QPushButton* StartButton;
    QPushButton* StopButton;
    LabelClass* NumS;
    LabelClass* TimeS;
    QTimer* Timer1;

private:
    TestTPN();
    void restore();
    QElapsedTimer clock_;
    // The values before the run, per channel; restored once.
    bool saved_ = false;
    std::array<Int, 16> gain_{}, pan_{};
};
