#pragma once
// The channel mixer's data: the thirteen strip controls and the program-common parameters they
// show, the 100-byte image of one mixer channel, and the mixer block that holds all sixteen
// (the content of a mixer library file and of the mixer clipboard).
//
// Reading is all or nothing: a block is taken only when it is whole (both markers, the block
// number twice, sixteen images with their markers) and every value is one the parameter can
// hold, so a cut or hostile file is refused before anything is applied or sent. Send levels
// keep the parameters' whole range 0..120; signed values use the editor's one two's-complement
// rule (PadBlock::signedByte).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace MixerImage {

using Int = int64_t;

inline constexpr int kControls = 13;
inline constexpr int kChannels = 16;
// The program-common parameter of each strip control 0..12.
inline constexpr std::array<Int, kControls> kParameters{100, 84, 83, 96, 86, 95, 186, 108, 87, 107, 187, 58, 55};
// The send types kept beside the strip (aux 1, aux 2).
inline constexpr Int kSendType1 = 176, kSendType2 = 177;

// The strip control showing a program-common parameter, or -1.
int controlOf(Int parameter);

struct Range {
    Int min = 0, max = 0;
};
// The values a strip control holds: 0..1 for the switches, 0..8191 for the FX chains, 0..120
// for the sends (the parameter's whole range), -64..64 pan, -96..24 gain. A send strip stopping
// at 100 would show a level of 101..120 as 100 and put 100 in the channel image, so copying,
// pasting or saving the channel would lose the true level.
Range rangeOf(int control);

// One mixer channel: the program on it, whether that is an organ program, the two send types
// and the thirteen strip values.
struct Channel {
    Int program = 0;
    bool organ = false;
    Int sendType1 = 0, sendType2 = 0;
    std::array<Int, kControls> values{};
    bool operator==(const Channel&) const = default;
};
using Mixer = std::array<Channel, kChannels>;

inline constexpr std::size_t kImageSize = 100;
inline constexpr std::size_t kBlockSize = 1630;
inline constexpr Int kHighestProgram = 8191;
// The largest mixer file or clipboard text read at all (a mixer file is one 1630-byte block).
inline constexpr std::size_t kMaxTextSize = 64 * 1024;

// The 100-byte image of a channel (the channel index is recorded at bytes 5 and 99).
std::string channelImage(int channel, const Channel& values);
// The channel an image holds; nothing (and why in *error) unless the image is whole and every
// value in range. The recorded channel index is not used.
std::optional<Channel> readChannelImage(const std::string& image, std::string* error = nullptr);

// "0000" .. "9999" (numbers above 9999 in full).
std::string blockNumberText(Int blockNumber);
// The 1630-byte block of all sixteen channels.
std::string packMixer(Int blockNumber, const Mixer& mixer);
// The first block with that number found in the text, checked whole; nothing (and why) when
// the text is too large, holds no such block, the block is cut short or any image is refused.
std::optional<Mixer> readMixer(const std::string& text, Int blockNumber, std::string* error = nullptr);

} // namespace MixerImage
