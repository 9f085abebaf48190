#include "model/ReplyFields.h"

#include "model/ArpBlock.h"
#include "model/CCS_Class.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "platform/Exceptions.h"

namespace ReplyFields {

namespace {

constexpr Field id(const char* what, std::size_t high, std::size_t low) { return {what, high, low, 0, kMaxId}; }
constexpr Field byte(const char* what, std::size_t at, Int min, Int max) { return {what, at, at, min, max}; }

// The program's common image (133 bytes).
constexpr Field kProgramCommon[] = {
    byte("the layer count", 35, 0, MtnProgClass::kMaxLayers),
    id("the insert FX chain ID", 84, 85),
    id("the first aux FX chain ID", 96, 97),
    id("the second aux FX chain ID", 108, 109),
};

// A layer's image (318 bytes).
constexpr Field kLayer[] = {
    id("the second key map ID", 138, 139),
    id("the first key map ID", 142, 143),
    id("the algorithm ID", 158, 160),
    id("the layer's insert FX chain ID", 276, 277),
};

// The algorithm image (24 bytes): the grouping bytes, the sources of every stage's inputs in
// image numbering (10 for none) and the input and output flags.
constexpr Field kAlgorithm[] = {
    byte("the grouping of block 1", 1, 0, 3),
    byte("the grouping of block 2", 2, 0, 3),
    byte("the grouping of block 3", 3, 0, 3),
    byte("the source of block 1 input A", 5, 0, 10),
    byte("the source of block 1 input B", 6, 0, 10),
    byte("the source of block 2 input A", 7, 0, 10),
    byte("the source of block 2 input B", 8, 0, 10),
    byte("the source of block 3 input A", 9, 0, 10),
    byte("the source of block 3 input B", 10, 0, 10),
    byte("the source of block 4 input A", 11, 0, 10),
    byte("the source of block 4 input B", 12, 0, 10),
    byte("the source of output A", 13, 0, 10),
    byte("the source of output B", 14, 0, 10),
    byte("the input flag of block 1", 15, 0, 1),
    byte("the input flag of block 2", 16, 0, 1),
    byte("the input flag of block 3", 17, 0, 1),
    byte("the input flag of block 4", 18, 0, 1),
    byte("the output mode", 19, 0, 1),
    byte("the output flag of block 1", 20, 0, 1),
    byte("the output flag of block 2", 21, 0, 1),
    byte("the output flag of block 3", 22, 0, 1),
    byte("the output flag of block 4", 23, 0, 1),
};

// The arpeggiator block (after the part's 4-byte header): the two pattern IDs and the step
// count, which no block holds past 48 whatever its mode (a later switch to the step sequencer
// lays the grid out by it).
constexpr Field kArpeggiator[] = {
    id("the velocity pattern ID", 10, 11),
    id("the shift pattern ID", 44, 45),
    byte("the step count", ArpBlock::kStepCountOffset, 0, ArpBlock::kMaxSteps),
};

// The pads part, whole as unpacked: the pads program (0 the current one).
constexpr Field kPads[] = {
    id("the pads program ID", 22, 23),
};

std::string range(Int min, Int max) { return std::to_string(min) + "-" + std::to_string(max); }

} // namespace

std::span<const Field> programCommon() { return kProgramCommon; }
std::span<const Field> layer() { return kLayer; }
std::span<const Field> algorithm() { return kAlgorithm; }
std::span<const Field> arpeggiator() { return kArpeggiator; }
std::span<const Field> pads() { return kPads; }

Int valueOf(const platform::ByteBuffer& image, const Field& field)
{
    if (field.low == field.high)
        return image.byte(field.high);
    return Int(image.byte(field.high)) * 256 + image.byte(field.low);
}

std::string outOfRange(const platform::ByteBuffer& image, std::span<const Field> rows)
{
    for (const Field& f : rows) {
        if (std::max(f.high, f.low) >= image.size())
            continue;
        const Int v = valueOf(image, f);
        if (v < f.min || v > f.max)
            return std::string(f.what) + " is " + std::to_string(v) + ", not " + range(f.min, f.max);
    }
    return {};
}

void require(const platform::ByteBuffer& image, std::span<const Field> rows, const std::string& part)
{
    if (const std::string why = outOfRange(image, rows); !why.empty())
        throw platform::FormatException(part + ": " + why);
}

std::string transportBlockProblem(const platform::ByteBuffer& part,
                                  std::string (*content)(const platform::ByteBuffer& block))
{
    if (part.size() < 4)
        return "the part is " + std::to_string(part.size()) + " bytes, shorter than its header";
    const std::size_t stated = part.uint16(2);
    // A part shorter than its header states was cut short. Bytes past the stated block are no
    // fault: the edit buffer keeps the stated block only.
    if (part.size() < 4 + stated)
        return "the part holds a block of " + std::to_string(part.size() - 4) + " bytes, not the " +
               std::to_string(stated) + " its header states";
    return content(part.mid(4, stated));
}

void requireBlock(const platform::ByteBuffer& part, std::string (*content)(const platform::ByteBuffer& block),
                  const std::string& what)
{
    if (const std::string why = transportBlockProblem(part, content); !why.empty())
        throw platform::FormatException(what + ": " + why);
}

void requireArpeggiator(const platform::ByteBuffer& part, const std::string& what)
{
    // The block is as long as its mode and step count make it: a shorter one would leave a whole
    // send and a stored program without it, a longer one would shift the sections after it.
    const std::size_t block = part.size() > 4 ? part.size() - 4 : 0;
    auto wrongLength = [&](Int whole) {
        throw platform::FormatException(what + ": the block is " + std::to_string(block) + " bytes, not the " +
                                        std::to_string(whole) + " its mode and step count take");
    };
    if (Int(block) < ArpBlock::stepBlockSize(0))
        wrongLength(ArpBlock::stepBlockSize(0));
    const platform::ByteBuffer image = part.mid(4, block);
    try {
        ArpBlock::decode(image);
    } catch (const platform::FormatException& e) {
        throw platform::FormatException(what + ": " + e.what());
    }
    if (const Int whole = ArpBlock::wholeSize(image); Int(block) != whole)
        wrongLength(whole);
    require(image, kArpeggiator, what);
}

void requireAtLeast(const platform::ByteBuffer& part, std::size_t least, const std::string& holds,
                    const std::string& what)
{
    if (part.size() < least)
        throw platform::FormatException(what + ": the part is " + std::to_string(part.size()) +
                                        " bytes, shorter than the " + std::to_string(least) + " that hold " + holds);
}

void requirePads(const platform::ByteBuffer& part, const std::string& what)
{
    requireAtLeast(part, PadBlock::kMinSize, "every pad setting", what);
    require(part, kPads, what);
}

void requireFM(const platform::ByteBuffer& part, const std::string& what)
{
    requireAtLeast(part, FM_Class::kFieldsEnd, "every FM setting", what);
}

void requireCCSequencer(const platform::ByteBuffer& part, Int zone, const std::string& what)
{
    if (zone >= 0) {
        if (!CCS_Class::calc_ZoneCCS_Offset(part, zone))
            throw platform::FormatException(what + ": the part of " + std::to_string(part.size()) +
                                            " bytes holds no whole block for zone " + std::to_string(zone + 1));
        return;
    }
    // A program's block follows the part's 4-byte header; its step count decides its length.
    constexpr std::size_t kHeader = 4, kCount = kHeader + CCS_Class::kStepCountByte;
    const Int steps = part.size() > kCount ? Int(part.byte(kCount)) : 0;
    if (part.size() > kCount && (steps < 1 || steps > CCS_Class::kMaxSteps))
        throw platform::FormatException(what + ": the step count is " + std::to_string(steps) + ", not " +
                                        range(1, CCS_Class::kMaxSteps));
    requireAtLeast(part, kHeader + std::size_t(CCS_Class::blockSize(std::max<Int>(steps, 1))),
                   "the block its step count takes", what);
}

std::string idOutOfRange(Int id)
{
    if (id >= 0 && id <= kMaxId)
        return {};
    return "the ID is " + std::to_string(id) + ", not " + range(0, kMaxId);
}

} // namespace ReplyFields
