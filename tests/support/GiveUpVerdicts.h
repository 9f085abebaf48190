#pragma once
// How a window's give-up time ends, by how the instrument left the wait: silent, the editor goes
// off line and the notice says no instrument answered; having said other things meanwhile (the
// test tells InstrumentPresence it heard something), it is there, the notice names what did not
// come and the editor stays on line.
#include <array>

namespace testsupport {

struct GiveUpVerdict {
    const char* name;
    bool spoke;       // the instrument says something else while the window waits
    const char* said; // how the one notice begins
    bool offLine;     // whether the editor works off line afterwards
};

inline constexpr std::array<GiveUpVerdict, 2> kGiveUpVerdicts{{
    {"silent", false, "No instrument answered (", true},
    {"it spoke", true, "The instrument did not send what was asked (", false},
}};

} // namespace testsupport
