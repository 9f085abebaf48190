#pragma once
// The arpeggiator's parameters and where their edits go.
//
// Each of the 23 parameters has a caption, a range, a value-text code, a control kind and its
// parameter-message index. The values shown are cached per program channel (domain 701) and
// per multi zone (domain 713), never shared between two of them. An edit is cached, stored in
// the image it belongs to (the channel's edit buffer `DAT_ARP`), shown by the open editor and
// sent at once: class 1 on the channel for a program (segment 6; the preset 10, 0, 2), class 5
// on channel 0 with the zone for a zone (segment 5; the preset 0, 0, 37).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Arp_Module {

using Int = int64_t;

constexpr Int kProgram = 701, kZone = 713;

struct Parameter {
    Int number;
    const char* caption;
    Int min, max;
    Int labelCode;
    Int kind;   // 0 value menu, 1 LED, 2 horizontal slider, 5 value box, -1 not placed
    Int index;  // controller 114
};
// Parameter n (1..23); throws std::out_of_range for any other number.
const Parameter& parameter(Int n);
// The message address (controllers 112, 113, 114) of parameter n in a domain.
std::array<Int, 3> address(Int domain, Int n);

using Values = std::array<Int, 24>;
// The values the editor shows of a program channel (701) or a zone (713).
Values& values(Int domain, Int target);
// Forgets every cached value (at every start: an earlier run's are not this run's programs').
void clearValues();
bool valuesClear();

// Value texts by value-text code; codes without a rule give the number.
std::string Let_Arp_Label(Int code, Int value);
std::string AP_DurationPattern(Int value);

// One edit of parameter p of a program channel or a zone: cached, stored in the image, shown
// by the open editor (the hook below) and sent. A value outside the parameter's range is
// refused and changes nothing (false).
bool ARP_ValueChanged(Int domain, Int target, Int p, Int value);
// One step edit (row 0 note, 1 velocity, 2 duration, 3 beat). A program's: stored in the edit
// buffer's block and sent (class 1, 0, 6, step, 34 + row); false when the block has no such step
// (nothing stored or sent). A zone's: stored in the edit multi's zone segment where it holds the
// step, and sent on channel 0 (class 5, zone, 5, step, 34 + row).
bool ARP_StepChanged(Int domain, Int target, Int row, Int step, Int value);

// The step grid's mouse mode: true while "Draw" is chosen (a drag sets every step it passes).
extern bool SeqDrawSteps;
// True while the arpeggiator copy window is open.
extern bool ArpLib_on;

// The open editor's repaint after a cached change (domain, target, parameter); empty when none.
extern std::function<void(Int, Int, Int)> editorUpdate;

} // namespace Arp_Module
