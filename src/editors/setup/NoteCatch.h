#pragma once
// The key range catch window: sets a key range by playing it on the instrument. An opener gives
// a caller tag, two indexes naming the zone, layer or channel meant, and its bar's low and high
// keys; the window shows that range on a one-row key strip, takes the note number of every
// note-on the instrument sends from the window's activation until it closes (a window shown but
// not yet in front hears nothing) and builds the range from pairs of notes (or
// from the strip, dragged). OK applies the range to the tag's target; Cancel, Escape and
// leaving the window (200 ms after it loses the focus) close it without applying anything.
//
// Targets register by tag (matched without regard to letter case), so the window knows no
// editor it serves: the layer window registers "LZone".
#include "editors/setup/CatchWindow.h"
#include "platform/SingleWindow.h"

#include <cstdint>
#include <functional>
#include <string>

class KeyZoneClass;
class QLabel;

class NoteCatch : public CatchWindow, public SingleWindow<NoteCatch> {
    friend class SingleWindow<NoteCatch>;

public:
    using Int = int64_t;
    // Applies a caught range: (first index, second index, low key, high key).
    using Target = std::function<void(Int first, Int second, Int low, Int high)>;
    // Registers (or replaces) the target of a tag; an empty target removes it.
    static void setTarget(const std::string& tag, Target target);
    static bool hasTarget(const std::string& tag);

    // Keeps the tag, the indexes and the range, shows the range on the strip and shows the
    // window in the middle of the screen. A pair already half caught stays pending.
    void ShowMe(const std::string& tag, Int first, Int second, Int low, Int high);
    // One caught note number (any channel, any velocity).
    void SetValue(Int note);
    // Applies ValueL and ValueH to the tag's target; nothing for a tag without one.
    void CloseMe() override;

    std::string TypeX;
    Int CIndex = 0;
    Int Lindex = 0;
    Int ValueL = 0;
    Int ValueH = 0;
    Int CatchNote1 = 0;
    Int CatchNote2 = 0;
    Int Count = 0;

    QLabel* StatUse = nullptr;
    KeyZoneClass* KeyZone = nullptr;

protected:
    void forget() override { forgetInstance(); }
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    NoteCatch();
    void takeStrip(Int row);
    bool rootNote() const;
};
