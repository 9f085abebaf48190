#pragma once
// The velocity range catch window: sets a zone's velocity range by playing. The zone strip's
// velocity bar opens it with the tag "Szone", the zone and the bar's range. Velocities of the
// notes played on the instrument from the window's activation until it closes (a window shown
// but not yet in front hears nothing) alternate as low and high: the first of a pair shows at once
// as a one-value range, the second sets the high end (never below the low end). A note-on with
// velocity 0 ends a note and is not caught. OK gives the range to the zone's "Velocity Low" and
// "Velocity High" controls, so the multi keeps it, the instrument gets it and the strip's bar
// shows it; Cancel, Escape and leaving the window (200 ms after it loses the focus) apply nothing.
#include "editors/setup/CatchWindow.h"
#include "platform/SingleWindow.h"

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class ZoneVelClass;

class VeloCatch : public CatchWindow, public SingleWindow<VeloCatch> {
    friend class SingleWindow<VeloCatch>;

public:
    using Int = int64_t;

    // Keeps the tag, the indexes and the range and shows the window in the middle of the screen.
    // A velocity pair already half caught stays pending.
    void ShowMe(const std::string& tag, Int first, Int second, Int low, Int high);
    // One caught velocity.
    void SetValue(Int velocity);
    // Applies the range to the zone ("Szone" only).
    void CloseMe() override;

    std::string TypeX;
    Int CIndex = 0;
    Int LIndex = 0;
    Int ValueL = 0;
    Int ValueH = 0;
    std::array<Int, 2> ValueN{};
    Int INCR = 0;

    ZoneVelClass* VelZone = nullptr;
    QLabel* StatUse = nullptr;
    QLabel* StatV = nullptr;

protected:
    void forget() override { forgetInstance(); }
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    VeloCatch();
};
