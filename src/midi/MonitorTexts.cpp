/*
 * Turns MIDI messages and stored images into lines of text: hex dumps, descriptions of received
 * and sent messages, parameter and image rows, with a byte search, a comparison and a number
 * reader beside them. It keeps no state, so calls may come in any order. The two descriptions fill
 * a fixed row of word slots, which one helper joins, and read message bytes through a
 * bounds-checked accessor.
 */
#include "midi/MonitorTexts.h"

#include <array>
#include <cstdio>

namespace MonitorTexts {

namespace {

using Words = std::array<std::string, 11>;

std::string joined(const Words& w)
{
    // An empty slot still adds its space, so a row without words comes out as eleven spaces, not
    // as an empty string.
    std::string text;
    for (const std::string& word : w)
        text += word + " ";
    return text;
}

uint8_t at(std::string_view m, std::size_t i) { return i < m.size() ? uint8_t(m[i]) : 0; }

} // namespace

std::string hex(Int value)
{
    // Room for a sign, 16 digits and the terminator. A negative value is raised by one before it
    // is negated, since the smallest 64-bit number has no positive counterpart: -255 gives 254,
    // then 255, and prints as -FF.
    char text[24];
    if (value < 0)
        std::snprintf(text, sizeof text, "-%llX", (unsigned long long)(-(value + 1)) + 1ULL);
    else
        std::snprintf(text, sizeof text, "%llX", (unsigned long long)value);
    return text;
}

std::string hex2(uint8_t value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::string sysexHex(std::string_view message)
{
    std::string text;
    const std::size_t shown = message.size() < 30 ? message.size() : 30;
    for (std::size_t i = 0; i < shown; ++i)
        text += hex2(uint8_t(message[i])) + " ";
    if (message.size() > 30)
        text += "...";
    return text;
}

std::string channelText(Int status, Int data1, Int data2)
{
    return hex(status) + " " + hex(data1) + " " + hex(data2);
}

std::string receiveDescription(std::string_view message)
{
    // The cut to 20 bytes cannot make a longer message pass for the 13-byte one tested below;
    // under 12 bytes there is no mode byte at index 11, hence no text.
    const std::string_view b = message.substr(0, 20);
    if (b.size() < 12)
        return {};
    Words w;
    const int type = at(b, 5);
    if (type == 0x5A)
        w[4] = "Obj";
    else if (type == 0x5B)
        w[4] = "ObjDep";
    // Mode 1 leaves the first slot blank; 0 shows as ERR and any other value as an ACK with its
    // number.
    const int mode = at(b, 11);
    if (mode == 0)
        w[0] = "ERR";
    else if (mode != 1)
        w[0] = "ACK:  " + std::to_string(mode);
    if (b.size() != 13) {
        const int slot = at(b, 8), part = at(b, 9), sub = at(b, 10);
        w[7] = slot == 32 ? "ROM" : "BUF";
        // Uses part as an index into the names; past the last name the slot stays blank. Type 2
        // with slot 32 and part 1 reads Prg, ROM, Layr.
        auto pick = [part](std::initializer_list<const char*> names) {
            int i = 0;
            for (const char* n : names)
                if (i++ == part)
                    return std::string(n);
            return std::string();
        };
        switch (type) {
        case 2:
            w[4] = "Prg";
            w[8] = pick({"Comm", "Layr", "ZuvL", "LSum", "Info", "VPT"});
            break;
        case 3: w[4] = "Sys"; break;
        case 4:
            w[4] = "MASTER";
            w[8] = pick({"MIDI", "FX", "Edit", "Volp"});
            break;
        case 5:
            w[4] = "Alg";
            w[7] = "Ch:" + std::to_string(slot);
            w[9] = "Lr:" + std::to_string(sub);
            break;
        case 11:
            w[4] = "Mlt";
            w[8] = pick({"Base", "FX", "Zone", "Sum"});
            if (part == 2)
                w[9] = " no." + std::to_string(sub);
            break;
        case 12: w[4] = "FX Pst"; break;
        case 13:
            w[4] = part == 0 ? "FX Base" : (part >= 16 && part <= 32 ? "FX Box" : "");
            break;
        default: break;
        }
    }
    return joined(w);
}

std::string transmitDescription(std::string_view message)
{
    if (message.size() < 12)
        return {};
    Words w;
    if (at(message, 5) == 0x5A)
        w[4] = "Obj";
    else if (at(message, 5) == 0x5B)
        w[4] = "ObjDep";
    return joined(w);
}

std::string sysexTag(const char* kind, std::size_t length) { return std::string(kind) + " (" + std::to_string(length) + ")"; }

std::string parameterLine(const std::vector<Int>& v)
{
    // A list shorter than eight entries shows 0 for the missing ones; entry 0 is not shown.
    auto value = [&](std::size_t i) { return i < v.size() ? v[i] : 0; };
    return "DOM: " + std::to_string(value(1)) + " LAY: " + std::to_string(value(2)) + " SEG: " +
           std::to_string(value(3)) + " INS: " + std::to_string(value(4)) + " PAG: " + std::to_string(value(5)) +
           " Param Value Sent MSB: " + hex(value(6)) + " LSB: " + hex(value(7));
}

std::string byteListRow(std::size_t offset, uint8_t value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%05zu =  %u", offset, unsigned(value));
    return text;
}

std::string imageHexLine(std::string_view image, std::size_t offset)
{
    std::string text;
    for (std::size_t i = offset; i < image.size() && i <= offset + 100; ++i)
        text += hex2(uint8_t(image[i])) + "  ";
    return text;
}

std::string imageRawLine(std::string_view image, std::size_t offset)
{
    // Needed before substr, which throws when the offset lies beyond the end.
    if (offset >= image.size())
        return {};
    return std::string(image.substr(offset, 100));
}

Int findBytes(std::string_view hay, std::string_view key)
{
    // find would report an empty key as a match at position 0.
    if (key.empty())
        return -1;
    const std::size_t p = hay.find(key);
    return p == std::string_view::npos ? -1 : Int(p);
}

std::vector<std::size_t> differences(std::string_view a, std::string_view b, std::size_t limit)
{
    std::vector<std::size_t> out;
    // Runs to the longer length, so positions only one side has count as different: "abc" against
    // "abXde" gives 2, 3 and 4, unless limit stops it sooner.
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n && out.size() < limit; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            out.push_back(i);
    return out;
}

Int leadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    Int value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        // From 2^50 on, further digits are skipped but still consumed, so a long run cannot
        // overflow 64 bits.
        if (value < Int(1) << 50)
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

} // namespace MonitorTexts
