#pragma once
// The fields of the instrument's edit-buffer replies that decide a size, a place or an ID, each
// with the range the editor's objects can hold. The receive dispatcher checks a reply's fields
// here before anything of it is stored; a reply with a field outside its range is refused whole.
#include "platform/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ReplyFields {

using Int = int64_t;

// The highest object ID; 0 stands for none (and for the edit buffer in a reply's header).
inline constexpr Int kMaxId = 8191;

// One field of an unpacked image: a byte at `high`, or, where `low` differs, a 16-bit value with
// its high byte at `high` and its low byte at `low`.
struct Field {
    const char* what;
    std::size_t high;
    std::size_t low;
    Int min;
    Int max;
};

// The rows of each checked part, in image order.
std::span<const Field> programCommon();
std::span<const Field> layer();
std::span<const Field> algorithm();
// The arpeggiator block without the part's header, and the pads part whole (header included).
std::span<const Field> arpeggiator();
std::span<const Field> pads();

// The value of a field in image; the field must lie inside it.
Int valueOf(const platform::ByteBuffer& image, const Field& field);

// The first field of rows that image holds outside its range, as a sentence ("the layer count
// is 40, not 0-32"); empty when every field fits. A field past the image's end is not checked
// (the part's length check refuses an image too short for it).
std::string outOfRange(const platform::ByteBuffer& image, std::span<const Field> rows);

// Raises platform::FormatException naming the part ("the program's common part: the layer count
// is 40, not 0-32") when outOfRange finds a field outside its range.
void require(const platform::ByteBuffer& image, std::span<const Field> rows, const std::string& part);

// A part in transport form (the info page, the virtual-parameter table: a 4-byte header whose
// bytes 2-3 state the block's length, then the block), unpacked: why the part cannot be held, or
// empty. The part holds at least its header and the block it states (bytes past that block are
// allowed: the edit buffer keeps the stated block only), and content (VPTClass::infoBlockProblem,
// tableBlockProblem) finds the stated block's own counts and lengths in range.
std::string transportBlockProblem(const platform::ByteBuffer& part,
                                  std::string (*content)(const platform::ByteBuffer& block));
// Raises platform::FormatException naming the part when transportBlockProblem finds a problem.
void requireBlock(const platform::ByteBuffer& part, std::string (*content)(const platform::ByteBuffer& block),
                  const std::string& what);

// An arpeggiator part, unpacked (a 4-byte header the editor does not read, then the block):
// raises platform::FormatException naming the part when the block is not the length its mode
// and step count take (74 bytes, 74 + 4 per step in the step-sequencer mode;
// ArpBlock::wholeSize), holds a step count past what a block holds, or step rows past its end
// (ArpBlock::decode), or a field of arpeggiator() outside its range.
void requireArpeggiator(const platform::ByteBuffer& part, const std::string& what);
// Raises platform::FormatException naming the part ("the program's pads: the part is 100 bytes,
// shorter than the 292 that hold every pad setting") when part is shorter than least.
void requireAtLeast(const platform::ByteBuffer& part, std::size_t least, const std::string& holds,
                    const std::string& what);
// A pads part, unpacked: at least the bytes that hold every pad setting, its fields of pads() in
// range.
void requirePads(const platform::ByteBuffer& part, const std::string& what);
// A layer's FM part, unpacked: at least the bytes that hold every FM setting.
void requireFM(const platform::ByteBuffer& part, const std::string& what);
// A CC-sequencer part, unpacked: zone < 0, a program's (a 4-byte header, then a block whose step
// count 1..64 decides its length), which must hold its block whole; zone >= 0, a setup's (the
// zones' blocks one after another), which must hold that zone's block and every one before it
// whole (CCS_Class::calc_ZoneCCS_Offset).
void requireCCSequencer(const platform::ByteBuffer& part, Int zone, const std::string& what);

// The header's ID of an edit-buffer or stored-object reply: empty, or why it cannot be one.
std::string idOutOfRange(Int id);

} // namespace ReplyFields
