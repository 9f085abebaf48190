#pragma once
// How large a valid file of the editor's object formats can be, from the formats themselves. A
// reader refuses a larger file by its size, before reading a byte of it (platform::readFileWithin).
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"

#include <cstddef>

namespace FileLimits {

// The largest program image: its fixed part (name, common part, organ segment and 32 layers,
// 249 + 318 x 32 = 10,425 bytes), the info block and the virtual-parameter table (each at most
// its 4-byte header and the 65,535 bytes a 2-byte length states), the arpeggiator block (74
// bytes and 4 for each of at most 255 steps) and a pads part that holds every pads setting (292
// bytes; the short 22-byte pad block is only a program that never had one): 142,890 bytes. A
// program is the largest object of the store. A stored program keeps the pads part it received
// whole, whatever its length, and nothing but the largest message the input takes bounds that;
// the limits below leave room for a pads part far longer than this one (some 20 KB more in a
// chunk, some 500 KB more in a single-object file), though not for one as long as that message.
inline constexpr std::size_t kLargestProgramImage =
    ObjProgramClass::kFirstLayer + ObjProgramClass::kLayerSize * std::size_t(ObjProgramClass::kMaxLayers) + 1 +
    2 * (4 + ObjProgramClass::kMaxBlock) + ObjProgramClass::kArpSize + 4 * 255 + PadBlock::kMinSize;
static_assert(kLargestProgramImage == 142890);
// An object's chunk in a bank text: its image between two 10-byte tags, each with the four-digit
// ID, and the inner section tags of a program (fewer than 20 of 10 bytes): just over 143,000 bytes;
// taken generously as 160 KiB.
inline constexpr std::size_t kLargestChunkText = 160 * 1024;
static_assert(kLargestChunkText > kLargestProgramImage + 28 + 20 * 10);
// A bank text: the chunks of IDs 0-8191 between the bank's two 10-byte markers (about 1.3 GB).
inline constexpr std::size_t kBankIds = 8192;
inline constexpr std::size_t kLargestBankText = kBankIds * kLargestChunkText + 20;
// An all-data text: the eleven banks of the store one after another.
inline constexpr std::size_t kAllDataBanks = 11;
inline constexpr std::size_t kLargestAllDataText = kAllDataBanks * kLargestBankText;

} // namespace FileLimits
