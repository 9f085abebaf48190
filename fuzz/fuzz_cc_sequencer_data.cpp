// The CC-sequencer data reader: any bytes may arrive as a program's sequencer reply, a setup's
// (the zones' blocks one after another) or a preset. A block the reader takes has a step count of
// 1..64 and lies whole in the data; every lane then reads inside the buffer, and edits, steps and
// a change of the step count keep it readable with its settings where they were.
#include "FuzzSupport.h"

#include "model/CCS_Class.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (size < 2)
        return 0;
    const int64_t zone = (data[0] & 0x10) ? int64_t(data[0] & 0x0F) : -1;
    const int64_t newCount = data[1];
    platform::ByteBuffer bytes(size - 2);
    for (size_t i = 2; i < size; ++i)
        bytes.setByte(i - 2, data[i]);
    CCS_Class c;
    const platform::ByteBuffer before = c.Data;
    if (!c.ApplyCCSData(bytes, zone, false)) {
        if (c.Data != before)
            __builtin_trap();
        return 0;
    }
    const int64_t n = c.get_StepNo();
    if (n < 1 || n > 64 || c.Data.size() < size_t(CCS_Class::blockSize(n)))
        __builtin_trap();
    platform::ByteBuffer steps(65);
    for (int64_t lane = 0; lane < 4; ++lane) {
        if (c.calc_Param_offset(99, lane) + 4 * 63 >= int64_t(c.Data.size()))
            __builtin_trap();
        c.get_ccSequencer(lane, steps);
        if (steps.byte(64) != n - 1)
            __builtin_trap();
    }
    const int64_t mode = c.get_c_Mode(2), cc = c.get_c_MIDICC(3);
    for (int64_t lane = 0; lane < 4; ++lane)
        for (int64_t s = 0; s < 64; ++s)
            c.Set_CCS_Sequencer(0, lane, s, s * 2 - 1, false);
    c.CCS_Value_set(71, 1, -127);
    c.CCS_Value_set(27, 4, newCount % 64);
    if (c.get_StepNo() != newCount % 64 + 1 || c.get_c_Mode(2) != mode || c.get_c_MIDICC(3) != cc ||
        c.CCS_Value_get(71, 1) != -127)
        __builtin_trap();
    return 0;
}
