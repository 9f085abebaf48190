// The 7-bit codec: whole groups of seven bytes / eight septets, and a short final group with the
// missing bytes or septets counted as 0.
#include "midi/MIDI_codec_Module.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace MIDI_codec_Module {

namespace {

constexpr uint8_t kEndOfSysEx = 0xF7;

// Septets s0..s7 of one group of bytes b0..b6.
std::array<Int, 8> packGroup(const std::array<Int, 7>& b)
{
    return {b[0] % 128,
            b[0] / 128 + (b[1] % 64) * 2,
            b[1] / 64 + (b[2] % 32) * 4,
            b[2] / 32 + (b[3] % 16) * 8,
            b[3] / 16 + (b[4] % 8) * 16,
            b[4] / 8 + (b[5] % 4) * 32,
            b[5] / 4 + (b[6] % 2) * 64,
            b[6] / 2};
}

// Bytes b0..b6 of one group of septets s0..s7. Septets enter whole; callers keep the low eight
// bits where they store bytes.
std::array<Int, 7> unpackGroup(const std::array<Int, 8>& s)
{
    return {s[0] + (s[1] % 2) * 128,
            s[1] / 2 + (s[2] % 4) * 64,
            s[2] / 4 + (s[3] % 8) * 32,
            s[3] / 8 + (s[4] % 16) * 16,
            s[4] / 16 + (s[5] % 32) * 8,
            s[5] / 32 + (s[6] % 64) * 4,
            s[6] / 64 + s[7] * 2};
}

// Whole groups work straight on the buffers' bytes, with the result sized once: object images
// go through here on every dump, so this loop is kept tight.
inline void packWholeGroup(const uint8_t* b, uint8_t* s)
{
    s[0] = b[0] & 0x7F;
    s[1] = static_cast<uint8_t>((b[0] >> 7) | ((b[1] & 0x3F) << 1));
    s[2] = static_cast<uint8_t>((b[1] >> 6) | ((b[2] & 0x1F) << 2));
    s[3] = static_cast<uint8_t>((b[2] >> 5) | ((b[3] & 0x0F) << 3));
    s[4] = static_cast<uint8_t>((b[3] >> 4) | ((b[4] & 0x07) << 4));
    s[5] = static_cast<uint8_t>((b[4] >> 3) | ((b[5] & 0x03) << 5));
    s[6] = static_cast<uint8_t>((b[5] >> 2) | ((b[6] & 0x01) << 6));
    s[7] = static_cast<uint8_t>(b[6] >> 1);
}

platform::ByteBuffer pack(const platform::ByteBuffer& data, bool closeWithF7)
{
    const std::size_t n = data.size();
    const std::size_t whole = n / 7, r = n % 7;
    platform::ByteBuffer result(whole * 8 + (r > 0 ? r + 1 : 0) + (closeWithF7 ? 1 : 0));
    const uint8_t* in = data.data();
    uint8_t* out = result.data();
    for (std::size_t g = 0; g < whole; ++g, in += 7, out += 8)
        packWholeGroup(in, out);
    if (r > 0) {
        uint8_t b[7] = {};
        for (std::size_t i = 0; i < r; ++i)
            b[i] = in[i];
        uint8_t septets[8];
        packWholeGroup(b, septets);
        for (std::size_t i = 0; i <= r; ++i)
            *out++ = septets[i];
    }
    if (closeWithF7)
        *out = kEndOfSysEx;
    return result;
}

} // namespace

platform::ByteBuffer Data_Pack(const platform::ByteBuffer& data) { return pack(data, true); }

platform::ByteBuffer Data_Pack_NoF7(const platform::ByteBuffer& data) { return pack(data, false); }

platform::ByteBuffer Data_Unpack(const platform::ByteBuffer& septets)
{
    std::size_t m = septets.size();
    if (m > 0 && septets.byte(m - 1) == kEndOfSysEx)
        --m;
    const std::size_t whole = m / 8, r = m % 8;
    platform::ByteBuffer result(whole * 7 + (r >= 2 ? r - 1 : 0));
    const uint8_t* in = septets.data();
    uint8_t* out = result.data();
    // Septets enter the formulas whole (a stray bit 7 adds into its neighbour, as on the
    // instrument); each byte keeps the low eight bits of its sum.
    auto unpackInto = [](const uint8_t* s, uint8_t* b, std::size_t count) {
        const unsigned v[7] = {s[0] + (s[1] % 2u) * 128u,      s[1] / 2u + (s[2] % 4u) * 64u,
                               s[2] / 4u + (s[3] % 8u) * 32u,  s[3] / 8u + (s[4] % 16u) * 16u,
                               s[4] / 16u + (s[5] % 32u) * 8u, s[5] / 32u + (s[6] % 64u) * 4u,
                               s[6] / 64u + s[7] * 2u};
        for (std::size_t i = 0; i < count; ++i)
            b[i] = static_cast<uint8_t>(v[i]);
    };
    for (std::size_t g = 0; g < whole; ++g, in += 8, out += 7) {
        if constexpr (std::endian::native == std::endian::little) {
            // Eight clean septets (the normal case) are 56 bits side by side: moved together
            // in one word, not byte by byte.
            std::uint64_t x;
            std::memcpy(&x, in, 8);
            if ((x & 0x8080808080808080ull) == 0) {
                x = ((x & 0x7F007F007F007F00ull) >> 1) | (x & 0x007F007F007F007Full);
                x = ((x & 0x3FFF00003FFF0000ull) >> 2) | (x & 0x00003FFF00003FFFull);
                x = ((x & 0x0FFFFFFF00000000ull) >> 4) | (x & 0x000000000FFFFFFFull);
                std::memcpy(out, &x, 7);
                continue;
            }
        }
        unpackInto(in, out, 7);
    }
    if (r >= 2) {
        uint8_t s[8] = {};
        for (std::size_t i = 0; i < r; ++i)
            s[i] = in[i];
        unpackInto(s, out, r - 1);
    }
    return result;
}

std::string Data_EnCode(const std::vector<Int>& elements, Int septetCount)
{
    const std::size_t m = elements.size();
    const std::size_t limit = septetCount > 0 ? static_cast<std::size_t>(septetCount) : 0;
    std::string result;
    for (std::size_t g = 0; g + 9 <= m && result.size() < limit; g += 7) {
        std::array<Int, 7> b{};
        for (std::size_t i = 0; i < 7; ++i)
            b[i] = elements[g + i];
        for (Int s : packGroup(b))
            if (result.size() < limit)
                result.push_back(static_cast<char>(static_cast<uint8_t>(s)));
    }
    result.push_back(static_cast<char>(kEndOfSysEx));
    return result;
}

std::vector<Int> Data_DeCode(const std::string& text, Int start)
{
    const std::size_t from = start > 1 ? static_cast<std::size_t>(start - 1) : 0;
    const std::size_t n = from < text.size() ? text.size() - from : 0;
    const std::size_t length = n + 8;
    std::vector<Int> result(n + 17, 0);
    auto septet = [&](std::size_t position) -> Int {
        return position < n ? static_cast<uint8_t>(text[from + position]) : 0;
    };
    for (std::size_t g = 0; g <= length; g += 8) {
        std::array<Int, 8> s{};
        for (std::size_t i = 0; i < 8; ++i)
            s[i] = septet(g + i);
        const auto b = unpackGroup(s);
        const std::size_t base = 7 * g / 8;
        for (std::size_t i = 0; i < 7 && base + i < result.size(); ++i)
            result[base + i] = b[i];
    }
    return result;
}

} // namespace MIDI_codec_Module
