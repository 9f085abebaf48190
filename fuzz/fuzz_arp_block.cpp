// The arpeggiator block reader: any bytes may arrive as a program's arpeggiator reply, a preset
// or a zone. A block the reader takes decodes to values and step rows that lie in the block;
// storing every parameter and step back keeps the block readable.
#include "FuzzSupport.h"

#include "model/ArpBlock.h"
#include "platform/Exceptions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (size == 0)
        return 0;
    const bool zone = data[0] & 1;
    platform::ByteBuffer block(size - 1);
    for (size_t i = 1; i < size; ++i)
        block.setByte(i - 1, data[i]);
    ArpBlock::Decoded d;
    try {
        d = ArpBlock::decode(block, zone);
    } catch (const platform::FormatException&) {
        return 0;
    }
    if (d.steps) {
        const auto n = d.steps->count;
        if (n > ArpBlock::kMaxSteps || static_cast<int64_t>(block.size()) < ArpBlock::stepBlockSize(n))
            __builtin_trap();
        for (const auto& row : d.steps->rows)
            if (static_cast<int64_t>(row.size()) != n)
                __builtin_trap();
    }
    for (int64_t p = 1; p <= ArpBlock::kParameters; ++p)
        ArpBlock::store(block, p, d.values[static_cast<size_t>(p)], zone);
    if (d.steps)
        for (int r = 0; r < 4; ++r)
            for (int64_t s = 0; s < d.steps->count; ++s)
                ArpBlock::storeStep(block, ArpBlock::Row(r), s, d.steps->rows[static_cast<size_t>(r)][static_cast<size_t>(s)]);
    const auto again = ArpBlock::decode(block, zone);
    if (again.values != d.values)
        __builtin_trap();
    return 0;
}
