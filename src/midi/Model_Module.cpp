/*
 * Builds dump messages as byte strings and hands them to the MIDI module's send; both send entries
 * share one builder, so they put out the same bytes.
 */
#include "midi/Model_Module.h"

#include "midi/DumpReq_Module.h"
#include "midi/MIDI_Module.h"

namespace Model_Module {

int64_t Family_ID = 0;
int64_t Model_ID = 0;
int64_t Device_ID = 0;

} // namespace Model_Module

namespace Model_Module {

std::string Dump_Print(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
                       int64_t mode)
{
    // Each value must already fit 7 bits: the cast keeps the low eight, and 128 or more would read
    // as a status byte inside the SysEx. ID 300 goes out as 2, then 44.
    std::string m = MIDI_Module::SYSEX_HEADER();
    // The ID split as every builder of the dump message splits it.
    for (int64_t v : {type, DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id), slot, part, sub, mode})
        m.push_back(static_cast<char>(v));
    return m + data;
}

bool Dump_Send(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
               int64_t mode)
{
    return MIDI_Module::Send_sysex(Dump_Print(id, type, slot, part, sub, data, mode));
}

bool Dump_Send_Slow(int64_t id, int64_t type, int64_t slot, int64_t part, int64_t sub, const std::string& data,
                    int64_t mode)
{
    return Dump_Send(id, type, slot, part, sub, data, mode);
}

} // namespace Model_Module
