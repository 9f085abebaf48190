#pragma once
// Loading one bank of a kind into an object store, checked whole first: a truncated or damaged
// bank, or one holding an object that is not of its kind's form, is refused with a reason in
// LastLoadError and the store is left exactly as it was. A sound bank replaces the objects it
// holds chunks for; IDs without a chunk, chunks with an empty body and chunks passed over (out
// of order, out of range, too short: the user is told which) keep their object.
#include "files/BankParser.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MtnClass;
namespace platform {
class LongLoop;
}

namespace Mtn_File_Module {

// Why the last refused load was refused.
extern std::string LastLoadError;

// The main window's program or multi list, or the FX selector's list, repaints after a load
// of that kind (set by the windows; unset, nothing repaints).
extern std::function<void(int typeCode)> repaintList;

// The bank of typeCode in text (a whole file or the bank alone, with or without its markers).
// With a loop, the event loop has a turn for every ID of the kind as the check passes it. With
// readFrom, a load sets it to where the text a read ID by ID still searches begins after the
// kind's last ID (ParsedBank::readFrom, counted in text); a refused load leaves it.
bool loadBank(MtnClass& store, int typeCode, std::string_view text,
              ChunkSearch search = ChunkSearch::RestartAfterMiss, platform::LongLoop* loop = nullptr,
              std::size_t* readFrom = nullptr);
// The same from a file's text the store may keep: where the images fill most of it, each image of
// kSharedImage bytes or more is read where it stands (platform/ByteBuffer.h) instead of copied,
// and the text is freed with the last of them.
bool loadBank(MtnClass& store, int typeCode, std::shared_ptr<const std::string> text,
              ChunkSearch search = ChunkSearch::RestartAfterMiss);

// A checked bank, ready to be stored: the images of the objects that carry data.
struct CheckedBank {
    // The images of IDs firstId..firstId + count - 1, each size bytes, the first at bytes and each
    // next one stride bytes on: most banks are a few runs of objects of one size, side by side in
    // the text. The bytes lie in the checked text, or in one of `unpacked` (a run of one).
    struct Run {
        int firstId;
        int count;
        const char* bytes;
        std::size_t size;
        std::size_t stride;
        bool inText; // may grow by the image behind it in the text
        std::string_view image(int k) const { return {bytes + std::size_t(k) * stride, size}; }
    };
    int typeCode = 0;
    std::vector<Run> runs;
    std::list<std::string> unpacked; // algorithms read from their 7-bit form (they never move)
    // Chunks passed over: out of order or range (BankParser.h), or a program, multi or FX chain
    // body shorter than any such object (kShortestSectionedBody).
    std::vector<SkippedChunk> skipped;
    std::size_t end = 0; // one past the bank in the text
    std::size_t readFrom = 0; // ParsedBank::readFrom
};
// Which IDs of a bank a check takes: those of the instrument's range for the kind (intonation
// tables 1-132, every other kind 1-8191), or every ID 1-8191 (a library panel's store keeps a
// file's objects under the file's own IDs).
enum class IdRange { OfKind, Whole };
// Checks the bank of typeCode that text holds; false (LastLoadError set) when it is damaged.
// The result points into text, which must outlive it. With a loop, the event loop has a turn for
// every ID of the kind (1 to its last) as the check passes it: the store is not touched before
// the check has ended, so nothing a turn runs sees it half loaded. searched: as parseBank's.
bool checkBank(int typeCode, std::string_view text, CheckedBank& out,
               ChunkSearch search = ChunkSearch::RestartAfterMiss, platform::LongLoop* loop = nullptr,
               IdRange range = IdRange::OfKind, std::string_view searched = {});
// Stores a checked bank's images into the store; chunks it passed over are named to the user
// in the notice window (and the log). With the text the bank was checked in, large images read
// it where they stand (loadBank above).
void storeBank(MtnClass& store, const CheckedBank& bank, const std::shared_ptr<const std::string>& text = nullptr);
// What the user is told of a bank's skipped chunks; empty when none were.
std::string skippedText(const CheckedBank& bank);

// A program, multi or FX chain chunk body shorter than this holds no object and is not taken.
inline constexpr std::size_t kShortestSectionedBody = 100;
// An image this long or longer is shared with the file's text rather than copied: a copy of a
// smaller one costs less than sharing it.
inline constexpr std::size_t kSharedImage = 128;

} // namespace Mtn_File_Module
