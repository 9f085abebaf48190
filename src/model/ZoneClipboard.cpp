/*
 * Reads a zone back out of clipboard text in steps, each of which can end the paste with a reason:
 * the markers are located, the text between them is turned into bytes, the length is checked, and
 * the zone is measured. Nothing outside the function changes except the problem text.
 */
#include "model/ZoneClipboard.h"

#include "model/MultiClass.h"
#include "platform/Exceptions.h"
#include "tables/Mtn_File_Module.h"

namespace ZoneClipboard {

namespace {

constexpr std::string_view kOpen = "D_a_t_a-->", kClose = "<--D_a_t_a";
// The smallest zone a multi stores, and more than any zone can hold (every controller record
// filled twice over).
constexpr std::size_t kSmallest = 200, kLargest = 65536;

// Lets each failing check return in one statement; a null problem drops the reason.
std::optional<platform::ByteBuffer> refuse(std::string* problem, std::string why)
{
    if (problem)
        *problem = std::move(why);
    return std::nullopt;
}

} // namespace

std::optional<platform::ByteBuffer> decode(std::string_view entry, std::string* problem)
{
    const std::size_t open = entry.find(kOpen);
    if (open == std::string_view::npos || entry.find(kClose, open + kOpen.size()) == std::string_view::npos)
        return refuse(problem, "The clipboard holds no zone.");
    if (entry.find(kOpen, open + kOpen.size()) != std::string_view::npos)
        return refuse(problem, "The clipboard holds more than one zone.");
    const std::string data = Mtn_File_Module::U_Format_DATA(entry);
    if (data.size() < kSmallest || data.size() > kLargest)
        return refuse(problem, "The zone on the clipboard has " + std::to_string(data.size()) +
                                   " bytes, which is no zone's length.");
    platform::ByteBuffer block = platform::ByteBuffer::fromString(data);
    // A measuring that raises leaves -1, which no block size equals, so it ends in the same
    // refusal as a wrong length.
    MultiClass::Int measured = -1;
    try {
        measured = MultiClass::Measure_Zone(block);
    } catch (const platform::RuntimeException&) {
        measured = -1;
    }
    // Both directions count: a zone measuring 300 in a block of 310 is refused like one measuring
    // 320.
    if (measured != static_cast<MultiClass::Int>(block.size()))
        return refuse(problem, "The zone on the clipboard is damaged: its controllers do not fit its length.");
    return block;
}

} // namespace ZoneClipboard
