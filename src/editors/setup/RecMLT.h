#pragma once
// The multi transfer window: a small modal "Receiving" window that stands while one part of the
// edited multi is fetched from the instrument. Copying a zone to the clipboard asks for that zone;
// when its reply has been stored in the edited multi, the zone (as the reply numbers it) goes on
// the zone clipboard and the window closes. The other kinds ask for the multi's base and stay
// until the user closes them ("Received Multi Base..." once it came; kind 121 asks for the FX
// part after it). While the window is open the receive dispatcher routes the multi replies to it.
//
// A click or Escape closes it and leaves the clipboard as it was. An error reply of the instrument
// about the setup, whose line the receive dispatcher shows, leaves it standing with its text until
// the user closes it; nothing is copied. A silent instrument does not keep it: after the give-up
// time the editor works off line (said once) and a zone copy takes the editor's own copy of the
// zone; a refusal is an answer and stops that time. Off line the copy is taken at once, without
// the window, and a request of the base is refused in one line.
#include "editors/midi/ReceivingWindow.h"
#include "platform/SingleWindow.h"

#include <cstdint>

class RecMLT : public ReceivingWindow, public SingleWindow<RecMLT> {
    friend class SingleWindow<RecMLT>;

public:
    using Int = int64_t;
    static constexpr Int kCopyZone = 110, kRequestMulti = 119, kMultiWithFX = 121;

    // Starts a request of kind, zone and extra and shows the window modally; returns when it has
    // closed (at once off line).
    void ShowMe(Int kind, Int zone, Int extra);
    // Finishes a zone copy (the zone Exchange_A) and closes the window; any other kind only closes.
    void Action();

    Int FlagX = 0;
    Int Exchange_A = 0; // the zone: the one asked for, then the one the reply carries
    Int Exchange_B = 0;

    // The time without an answer after which the window gives up (ms).
    static void setGiveUpTime(int ms);
    static int giveUpTime();

protected:
    void gaveUp(RunWatchdog::Left left) override;
    void finish() override;

private:
    RecMLT();
    void received(int part, int zone);
    // The instrument refused the request: the window stays, without a give-up time.
    void refused();
    // Puts zone of the edited multi on the zone clipboard.
    static void copyToClipboard(Int zone);

    bool finished_ = true;
};
