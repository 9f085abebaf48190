/*
 * Turns the sixteen mixer channels into one block of bytes and back. packMixer joins the
 * channelImage of each channel between a start and an end marker that both carry the block number;
 * readMixer finds that start, checks the length and the end marker, then hands each 100-byte piece
 * to readChannelImage. Both directions place the strip values by the one kFields table, and
 * reading holds them to rangeOf. Writing reports no errors, while reading stops at the first fault
 * and gives the reason through the optional error text.
 */
#include "model/MixerImage.h"

#include "model/PadBlock.h"

#include <algorithm>

namespace MixerImage {

namespace {

constexpr char kImageMarker[] = "<Chn_";
const std::string kStart = "<MtnMixerCh";
const std::string kEnd = ">MtnMixerCh";

// Field of each strip control in the image: offset and width (1 or 2 bytes), and signed.
struct Field {
    std::size_t offset;
    int bytes;
    bool isSigned;
};
// Entry k belongs to parameter kParameters[k]: control 1, parameter 84, takes bytes 12 and 13. The
// entries cover bytes 11 to 26 without a gap, and changing their order or widths would make blocks
// saved earlier read wrongly.
constexpr std::array<Field, kControls> kFields{{{11, 1, false},
                                                {12, 2, false},
                                                {14, 1, false},
                                                {15, 2, false},
                                                {17, 1, false},
                                                {18, 1, false},
                                                {19, 1, false},
                                                {20, 2, false},
                                                {22, 1, false},
                                                {23, 1, false},
                                                {24, 1, false},
                                                {25, 1, true},
                                                {26, 1, true}}};

// Goes through uint8_t because char may be signed: byte 200 would otherwise read as -56 and spoil
// the two-byte sums.
uint8_t at(const std::string& s, std::size_t i) { return static_cast<uint8_t>(s[i]); }

// A null error is allowed and drops the reason.
bool fail(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

int controlOf(Int parameter)
{
    for (int k = 0; k < kControls; ++k)
        if (kParameters[static_cast<std::size_t>(k)] == parameter)
            return k;
    return -1;
}

// Controls 1, 3 and 7 are the two-byte fields of kFields; a number outside 0..12 gets the switch
// range 0..1.
Range rangeOf(int control)
{
    switch (control) {
    case 1:
    case 3:
    case 7: return {0, kHighestProgram};
    case 4:
    case 8: return {0, 120};
    case 11: return {-64, 64};
    case 12: return {-96, 24};
    default: return {0, 1};
    }
}

std::string channelImage(int channel, const Channel& c)
{
    // Starting from zeros leaves bytes 27 to 93, which no field uses, at 0.
    std::string out(kImageSize, '\0');
    const auto index = static_cast<char>(std::clamp(channel, 0, 255));
    std::copy_n(kImageMarker, 5, out.begin());
    std::copy_n(kImageMarker, 5, out.begin() + 94);
    out[5] = index;
    out[99] = index;
    // Clamped so that the split gives two plain bytes, high byte first: 8191 becomes 31 and 255.
    // Range limits are left to the reader, which refuses a program above 8191.
    const Int program = std::clamp<Int>(c.program, 0, 65535);
    out[6] = static_cast<char>(program / 256);
    out[7] = static_cast<char>(program % 256);
    out[8] = c.organ ? 1 : 0;
    out[9] = static_cast<char>(c.sendType1 & 0xFF);
    out[10] = static_cast<char>(c.sendType2 & 0xFF);
    for (int k = 0; k < kControls; ++k) {
        const Field& f = kFields[static_cast<std::size_t>(k)];
        const Int v = c.values[static_cast<std::size_t>(k)];
        if (f.bytes == 2) {
            const Int u = std::clamp<Int>(v, 0, 65535);
            out[f.offset] = static_cast<char>(u / 256);
            out[f.offset + 1] = static_cast<char>(u % 256);
        } else {
            out[f.offset] = static_cast<char>(v & 0xFF); // two's complement for the signed fields
        }
    }
    return out;
}

std::optional<Channel> readChannelImage(const std::string& image, std::string* error)
{
    // Comes first because the fixed offsets used below are valid only in an image of full size.
    if (image.size() != kImageSize) {
        fail(error, "a channel image is " + std::to_string(kImageSize) + " bytes, not " + std::to_string(image.size()));
        return std::nullopt;
    }
    if (image.compare(0, 5, kImageMarker) != 0 || image.compare(94, 5, kImageMarker) != 0) {
        fail(error, "the channel image has no channel markers");
        return std::nullopt;
    }
    Channel c;
    c.program = at(image, 6) * 256 + at(image, 7);
    if (c.program > kHighestProgram) {
        fail(error, "program ID " + std::to_string(c.program) + " is out of range");
        return std::nullopt;
    }
    if (at(image, 8) > 1 || at(image, 9) > 1 || at(image, 10) > 1) {
        fail(error, "the organ flag or a send type is out of range");
        return std::nullopt;
    }
    c.organ = at(image, 8) == 1;
    c.sendType1 = at(image, 9);
    c.sendType2 = at(image, 10);
    for (int k = 0; k < kControls; ++k) {
        const Field& f = kFields[static_cast<std::size_t>(k)];
        Int v = 0;
        // A pan of -64 is stored as 192; without the sign rule it would come back as 192 and be
        // refused by the range check.
        if (f.bytes == 2)
            v = at(image, f.offset) * 256 + at(image, f.offset + 1);
        else
            v = f.isSigned ? PadBlock::signedByte(at(image, f.offset)) : at(image, f.offset);
        const Range r = rangeOf(k);
        if (v < r.min || v > r.max) {
            fail(error, "the value " + std::to_string(v) + " of parameter " +
                            std::to_string(kParameters[static_cast<std::size_t>(k)]) + " is out of range");
            return std::nullopt;
        }
        c.values[static_cast<std::size_t>(k)] = v;
    }
    return c;
}

std::string blockNumberText(Int n)
{
    // 7 gives "0007", and a negative number gives "0000".
    std::string digits = std::to_string(std::max<Int>(n, 0));
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

std::string packMixer(Int blockNumber, const Mixer& mixer)
{
    const std::string number = blockNumberText(blockNumber);
    std::string out = kStart + number;
    for (int ch = 0; ch < kChannels; ++ch)
        out += channelImage(ch, mixer[static_cast<std::size_t>(ch)]);
    out += kEnd + number;
    return out;
}

std::optional<Mixer> readMixer(const std::string& text, Int blockNumber, std::string* error)
{
    if (text.size() > kMaxTextSize) {
        fail(error, "the text is " + std::to_string(text.size()) + " bytes, more than a mixer can be");
        return std::nullopt;
    }
    const std::string number = blockNumberText(blockNumber);
    const std::size_t start = text.find(kStart + number);
    if (start == std::string::npos) {
        fail(error, "it holds no mixer");
        return std::nullopt;
    }
    // Computed rather than taken from kBlockSize, since a number above 9999 lengthens both
    // markers; with four digits it is 15 + 1600 + 15 = 1630.
    const std::size_t blockSize = kStart.size() + number.size() + kChannels * kImageSize + kEnd.size() + number.size();
    const std::size_t images = start + kStart.size() + number.size();
    if (text.size() - start < blockSize) {
        // Where the text ends, and what of the mixer it lacks from there.
        const std::size_t whole = text.size() > images ? (text.size() - images) / kImageSize : 0;
        // With 250 bytes after the start marker, two images are whole and the message names
        // channel 3; with all sixteen present, only the end marker can be lacking.
        const std::string lacks = whole >= std::size_t(kChannels) ? "its end marker"
                                  : "channel " + std::to_string(whole + 1) + " on";
        fail(error, "the mixer is cut short: the text ends at byte " + std::to_string(text.size()) + ", without " + lacks);
        return std::nullopt;
    }
    const std::size_t end = images + kChannels * kImageSize;
    // Compared at its computed place, not searched for, so image bytes that happen to look like
    // the marker cannot end the block early.
    if (text.compare(end, kEnd.size() + number.size(), kEnd + number) != 0) {
        fail(error, "the mixer has no end marker");
        return std::nullopt;
    }
    Mixer mixer;
    for (int ch = 0; ch < kChannels; ++ch) {
        std::string why;
        // The position in the block decides the channel, and one refused image refuses the whole
        // mixer.
        auto c = readChannelImage(text.substr(images + kImageSize * static_cast<std::size_t>(ch), kImageSize), &why);
        if (!c) {
            fail(error, "channel " + std::to_string(ch + 1) + ": " + why);
            return std::nullopt;
        }
        mixer[static_cast<std::size_t>(ch)] = *c;
    }
    return mixer;
}

} // namespace MixerImage
