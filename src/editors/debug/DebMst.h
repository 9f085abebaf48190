#pragma once
// The global-settings segment dump window: three buttons ask the instrument for its master MIDI,
// edit and messages sections, and the panel below lists every master section the instrument
// sends while the window is open, byte by byte, comparing each with the one before of its set
// (A: volume/pan and messages, B: MIDI, C: edit, D: FX).
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <string>

class ByteListCompare;
class QPushButton;

class DebMst : public QWidget, public SingleWindow<DebMst> {
    friend class SingleWindow<DebMst>;

public:
    ~DebMst() override;
    // The master sections, by set.
    void ShowMIDI(const std::string& section);
    void ShowVOLP(const std::string& section);
    void ShowEDIT(const std::string& section);
    void ShowMESS(const std::string& section);
    void ShowFX(const std::string& section);
    ByteListCompare* set(int index) const { return sets_[std::size_t(index)]; }

    QPushButton* GetMIDI;
    QPushButton* GetEdit;
    QPushButton* GetMess;
    QPushButton* Hide;

private:
    DebMst();
    std::array<ByteListCompare*, 4> sets_{};
    int tapKey_ = 0;
};
