// The 7-bit codec: whole groups of seven bytes / eight septets, and a short final group with the
// missing bytes or septets counted as 0.
#include "midi/MIDI_codec_Module.h"

#include <array>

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

platform::ByteBuffer pack(const platform::ByteBuffer& data)
{
    const std::size_t n = data.size();
    platform::ByteBuffer result;
    std::size_t g = 0;
    for (; g + 7 <= n; g += 7) {
        std::array<Int, 7> b{};
        for (std::size_t i = 0; i < 7; ++i)
            b[i] = data.byte(g + i);
        for (Int s : packGroup(b))
            result.append(static_cast<uint8_t>(s));
    }
    const std::size_t r = n - g;
    if (r > 0) {
        std::array<Int, 7> b{};
        for (std::size_t i = 0; i < r; ++i)
            b[i] = data.byte(g + i);
        const auto s = packGroup(b);
        for (std::size_t i = 0; i <= r; ++i)
            result.append(static_cast<uint8_t>(s[i]));
    }
    return result;
}

} // namespace

platform::ByteBuffer Data_Pack(const platform::ByteBuffer& data)
{
    platform::ByteBuffer result = pack(data);
    result.append(kEndOfSysEx);
    return result;
}

platform::ByteBuffer Data_Pack_NoF7(const platform::ByteBuffer& data) { return pack(data); }

platform::ByteBuffer Data_Unpack(const platform::ByteBuffer& septets)
{
    std::size_t m = septets.size();
    if (m > 0 && septets.byte(m - 1) == kEndOfSysEx)
        --m;
    platform::ByteBuffer result;
    std::size_t g = 0;
    for (; g + 8 <= m; g += 8) {
        std::array<Int, 8> s{};
        for (std::size_t i = 0; i < 8; ++i)
            s[i] = septets.byte(g + i);
        for (Int b : unpackGroup(s))
            result.append(static_cast<uint8_t>(b & 0xFF));
    }
    const std::size_t r = m - g;
    if (r >= 2) {
        std::array<Int, 8> s{};
        for (std::size_t i = 0; i < r; ++i)
            s[i] = septets.byte(g + i);
        const auto b = unpackGroup(s);
        for (std::size_t i = 0; i + 1 < r; ++i)
            result.append(static_cast<uint8_t>(b[i] & 0xFF));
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
