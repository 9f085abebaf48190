#pragma once
// The identity bytes of the instrument the editor talks to: family, model and device of the SysEx
// header. The opening routine sets the family to 70 and the model to 2; the device stays 0.
#include <cstdint>
#include <string>

namespace Model_Module {

extern int64_t Family_ID;
extern int64_t Model_ID;
extern int64_t Device_ID;

// A dump message: the SysEx header, then type, ID / 128, ID % 128, slot, part, sub-index and
// mode, one byte each, then the data as it is (it brings its own closing F7). Nothing is sent.
std::string Dump_Print(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
                       int64_t mode);
// The same message, sent at once on the MIDI output outside the transmit spool. False when it
// was refused as malformed.
bool Dump_Send(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
               int64_t mode);
// The entry the setup's zone dumps go through: it builds and sends exactly as Dump_Send does,
// with no pacing of its own.
bool Dump_Send_Slow(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
                    int64_t mode);

} // namespace Model_Module
