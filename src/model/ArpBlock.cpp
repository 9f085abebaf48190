#include "model/ArpBlock.h"

#include "platform/Exceptions.h"

#include <string>

namespace ArpBlock {

namespace {

using platform::ByteBuffer;

// Byte offset of each parameter field. "Velocity Pattern" (21), "Beats" (1) and "Shift Pattern"
// (15) are read and written as 16 bits ending at their byte (high byte in the byte before),
// although only their low byte is named: the panel lets the musician set them past 255 (384
// beats, pattern IDs to 8191) and sends them whole, and the multi reads a zone's segment, of the
// same layout, so too. Read as one byte, such a value would come back cut to its low byte (384
// beats shown as 128, pattern 4100 as 4), shown so and written back so.
struct Field {
    Int param, offset;
    bool wide;   // 16 bits ending at offset (high byte at offset - 1)
    bool signedByte;
};
constexpr Field kFields[] = {
    {6, 4, false, false},  {5, 5, false, false},   {16, 6, false, false},  {7, 7, false, false},
    {11, 8, false, false}, {21, 11, true, false},  {1, 13, true, false},   {2, 15, false, false},
    {19, 18, false, false}, {20, 19, false, false}, {12, 21, false, true}, {13, 22, false, false},
    {8, 23, false, false}, {14, 26, false, false},  {3, 37, false, false},  {4, 39, false, false},
    {15, 45, true, false},
};

constexpr Int kTempoOffset = 16, kSyncOffset = 28, kModeOffset = 41;

Int stepsIn(const ByteBuffer& b) { return b.byte(kStepCountOffset); }

} // namespace

Int stepOffset(Row row, Int n, Int s)
{
    static constexpr Int kBase[] = {52, 58, 64, 74};
    return kBase[row] + static_cast<Int>(row) * n + s;
}

Int wholeSize(const ByteBuffer& block)
{
    const Int size = static_cast<Int>(block.size());
    const bool stepMode = size > kModeOffset && block.byte(kModeOffset) == 1;
    return stepBlockSize(stepMode && size > kStepCountOffset ? stepsIn(block) : 0);
}

Decoded decode(const ByteBuffer& block, bool zoneSegment)
{
    const Int size = static_cast<Int>(block.size());
    if (size < kSettingsBytes)
        throw platform::FormatException("arpeggiator block of " + std::to_string(size) + " bytes, " +
                                        std::to_string(kSettingsBytes) + " needed");
    const bool stepMode = block.byte(kModeOffset) == 1;
    const bool hasCount = stepMode && size > kStepCountOffset;
    if (hasCount) {
        const Int n = stepsIn(block);
        // The step count is "Number Steps" (1-48), checked as every reply field is: a block that
        // claims more is none the instrument sends, and taken as it stands it would give the
        // editor a step count its counter and every edit of the block refuse (an edit of the
        // mode would then lay the block out with no steps, losing them).
        if (n > kMaxSteps)
            throw platform::FormatException("arpeggiator block with " + std::to_string(n) + " steps");
        if (size < stepBlockSize(n))
            throw platform::FormatException("arpeggiator block of " + std::to_string(size) + " bytes for " +
                                            std::to_string(n) + " steps");
    }

    Decoded d;
    for (const Field& f : kFields) {
        Int v = f.wide ? block.uint16(static_cast<std::size_t>(f.offset - 1)) : block.byte(static_cast<std::size_t>(f.offset));
        if (f.signedByte && v > 127)
            v -= 256;
        d.values[static_cast<std::size_t>(f.param)] = v;
    }
    const Int mode = block.byte(kModeOffset);
    d.values[9] = mode > 127 ? -1 : mode;
    const Int t = block.uint16(kTempoOffset);
    Int tempo = t / 100;
    d.values[18] = t % 100;
    d.values[17] = tempo < 20 ? 19 : tempo;
    d.values[23] = zoneSegment && size > kSyncOffset ? block.byte(kSyncOffset) : 0;
    if (!hasCount)
        return d;

    Steps steps;
    steps.count = stepsIn(block);
    d.values[10] = steps.count;
    for (int r = 0; r < 4; ++r) {
        auto& row = steps.rows[static_cast<std::size_t>(r)];
        for (Int s = 0; s < steps.count; ++s) {
            Int v = block.byte(static_cast<std::size_t>(stepOffset(Row(r), steps.count, s)));
            const bool isSigned = r == Note || (r == Velocity && !zoneSegment);
            if (isSigned && v > 127)
                v -= 256;
            row.push_back(v);
        }
    }
    d.steps = std::move(steps);
    return d;
}

namespace {

// Lays the step rows of a block out for n steps, keeping the shared steps and the gaps' bytes
// of the old layout where they still lie in it.
void relayout(ByteBuffer& block, Int n)
{
    const Int old = static_cast<Int>(block.size()) > kStepCountOffset ? stepsIn(block) : 0;
    const bool oldValid = old <= kMaxSteps && static_cast<Int>(block.size()) >= stepBlockSize(old);
    std::array<std::vector<int>, 4> rows;
    for (int r = 0; r < 4; ++r)
        for (Int s = 0; s < n; ++s)
            rows[static_cast<std::size_t>(r)].push_back(
                oldValid && s < old ? block.byte(static_cast<std::size_t>(stepOffset(Row(r), old, s))) : 0);
    ByteBuffer out(static_cast<std::size_t>(std::max<Int>(stepBlockSize(n), kStepCountOffset + 1)));
    for (Int i = 0; i <= kStepCountOffset && i < static_cast<Int>(block.size()); ++i)
        out.setByte(static_cast<std::size_t>(i), block.byte(static_cast<std::size_t>(i)));
    out.setByte(kStepCountOffset, static_cast<int>(n));
    for (int r = 0; r < 4; ++r)
        for (Int s = 0; s < n; ++s)
            out.setByte(static_cast<std::size_t>(stepOffset(Row(r), n, s)), rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)]);
    block = std::move(out);
}

// Gives a block the length of its mode and step count, as the instrument sends it after a change
// of either: the step rows laid out for the step count in the step-sequencer mode (no count above
// 48: none), cut to the 74 bytes of the settings in any other mode.
void fitToMode(ByteBuffer& block)
{
    if (block.byte(kModeOffset) == 1) {
        const Int n = static_cast<Int>(block.size()) > kStepCountOffset ? stepsIn(block) : 0;
        relayout(block, n <= kMaxSteps ? n : 0);
    } else if (static_cast<Int>(block.size()) > stepBlockSize(0)) {
        block = block.mid(0, static_cast<std::size_t>(stepBlockSize(0)));
    }
}

} // namespace

bool store(ByteBuffer& block, Int p, Int v, bool zoneSegment)
{
    const Int size = static_cast<Int>(block.size());
    if (size < kSettingsBytes)
        return false;
    for (const Field& f : kFields) {
        if (f.param != p)
            continue;
        if (f.wide)
            block.setUInt16(static_cast<std::size_t>(f.offset - 1), static_cast<unsigned>(v & 0xFFFF));
        else
            block.setByte(static_cast<std::size_t>(f.offset), static_cast<int>(v & 0xFF));
        return true;
    }
    switch (p) {
    case 9:
        block.setByte(kModeOffset, v < 0 ? 0xFF : static_cast<int>(v));
        fitToMode(block);
        return true;
    case 17:
    case 18: {
        const Int t = block.uint16(kTempoOffset);
        const Int tempo = p == 17 ? v : t / 100, fraction = p == 18 ? v : t % 100;
        // "System" (19) keeps the hundredths below a whole tempo of 20.
        block.setUInt16(kTempoOffset, static_cast<unsigned>((tempo < 20 ? 0 : tempo) * 100 + fraction));
        return true;
    }
    case 23:
        if (!zoneSegment || size <= kSyncOffset)
            return false;
        block.setByte(kSyncOffset, static_cast<int>(v));
        return true;
    case 10:
        if (v < 0 || v > kMaxSteps)
            return false;
        relayout(block, v);
        fitToMode(block);
        return true;
    default: return false;
    }
}

bool storeStep(ByteBuffer& block, Row row, Int s, Int v)
{
    if (static_cast<Int>(block.size()) <= kStepCountOffset)
        return false;
    const Int n = stepsIn(block);
    if (s < 0 || s >= n || n > kMaxSteps || static_cast<Int>(block.size()) < stepBlockSize(n))
        return false;
    block.setByte(static_cast<std::size_t>(stepOffset(row, n, s)), static_cast<int>(v & 0xFF));
    return true;
}

} // namespace ArpBlock
