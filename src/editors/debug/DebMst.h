#pragma once
// The global-settings segment dump window: three buttons ask the instrument for its master MIDI,
// edit and messages sections; the panel below lists, byte by byte, the master sections a
// developer hands to its show operations, comparing each with the one before of its set
// (A: volume/pan and messages, B: MIDI, C: edit, D: FX). Nothing of the editor feeds it.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <array>
#include <string>

class Button_Class;
class ByteListCompare;
class QPushButton;

class DebMst : public QWidget, public SingleWindow<DebMst> {
    friend class SingleWindow<DebMst>;

public:
    // The master sections, by set.
    void ShowMIDI(const std::string& section);
    void ShowVOLP(const std::string& section);
    void ShowEDIT(const std::string& section);
    void ShowMESS(const std::string& section);
    void ShowFX(const std::string& section);
    ByteListCompare* set(int index) const { return sets_[std::size_t(index)]; }
    QWidget* Deb() const { return deb_; }

    Button_Class* GetMIDI;
    Button_Class* GetEdit;
    Button_Class* GetMess;
    QPushButton* Hide;

private:
    DebMst();
    QWidget* deb_;
    std::array<ByteListCompare*, 4> sets_{};
};
