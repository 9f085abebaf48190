#pragma once
// Value texts of setup (multi), arpeggiator, riff and pad parameters: each takes the raw value
// and returns its text (empty: the value has no text and value lists leave it out).
#include <cstdint>
#include <string>

namespace Mtn_Labels_Module {

std::string SEP_ArpBeat(int64_t v);      // "Quarter Notes" .. "32nd Triplets"
std::string SEP_ArpLimit(int64_t v);     // limit option
std::string SEP_ArpLatch(int64_t v);     // latch mode
std::string SEP_ArpOrder(int64_t v);     // play order
std::string SEP_ArpSync(int64_t v);      // "Not In Sync" / "Sync Mode"
std::string SEP_ArpVel(int64_t v);       // velocity mode
std::string SEP_RibNum(int64_t v);       // ribbon sections
std::string SEP_BankMode(int64_t v);     // zone bank-select mode
std::string SEP_Estate(int64_t v);       // entry and exit state, -1..1
std::string SEP_RSyncType(int64_t v);    // sync type
std::string SEP_EnEx(int64_t v);         // "----" for 0, else v - 1
std::string SEP_RibSec(int64_t v);       // "Absolute" / "Relative"
std::string SEP_RTempo(int64_t v);       // tempo source
std::string SEP_BMP(int64_t v);          // "n bpm"
std::string SEP_RSrcTrack(int64_t v);    // "ALL" for -1, else v + 1
std::string SEP_RSyncZone(int64_t v);    // riff sync zone, 0..35
std::string SEP_NoteMap(int64_t v);      // zone note map
std::string SEP_Status(int64_t v);       // zone status: 1, 2, 5, 6
std::string SEP_SWType(int64_t v);       // "Momentary" / "Toggled"
std::string SEP_VelCurve(int64_t v);     // velocity curve, 1..9
std::string SEP_ArpBeatsNew(int64_t v);  // "1/n"
std::string SEP_DrumPadMode(int64_t v);  // pad mode
std::string SEP_PadParam(int64_t v);     // pad target parameter
std::string PEPFXOUT(int64_t v);         // multi FX output
std::string SEP_FXChnRT(int64_t v);      // FX routing of a channel
std::string SEP_InpCh(int64_t v);        // zone input channel, -1..34
std::string SEP_PadControl(int64_t v);   // pads control, 0..32

} // namespace Mtn_Labels_Module
