#pragma once
// Builds multi zone blocks and whole multi images for the edit-multi tests, section by section,
// and remembers where each block and record went (zone-relative positions: a record's position
// is the byte just before its first byte).
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <vector>

namespace multitest {

struct Zone {
    std::vector<uint8_t> b;
    std::vector<int64_t> controlPos, switchPos, padPos;
    int64_t arp = 0, riff = 0, programGroup = 0, entryExit = 0;

    int64_t pos() const { return static_cast<int64_t>(b.size()) - 1; }
    void put(std::size_t count, uint8_t value = 0) { b.insert(b.end(), count, value); }
    void count4(int64_t n)
    {
        put(4);
        b.push_back(0);
        b.push_back(0);
        b.push_back(static_cast<uint8_t>(n >> 8));
        b.push_back(static_cast<uint8_t>(n & 0xFF));
    }
    platform::ByteBuffer buffer() const
    {
        platform::ByteBuffer out(b.size());
        for (std::size_t i = 0; i < b.size(); ++i)
            out.setByte(i, b[i]);
        return out;
    }
};

// controls / switches: one entry per record, true for a full record.
// entryRecords: number of 4-byte entry/exit records. arpMode: the arpeggiator mode byte.
// A fill byte makes every zone's unused bytes distinct, so a write to a wrong place shows.
inline Zone makeZone(int channel, const std::vector<bool>& controls, const std::vector<bool>& switches,
                     int entryRecords = 2, uint8_t fill = 0)
{
    Zone z;
    z.put(35, fill); // zone base
    z.b[3] = static_cast<uint8_t>(channel);
    z.b[1] = 7;
    z.put(1, fill); // the byte after the base
    z.count4(static_cast<int64_t>(controls.size()));
    for (bool full : controls) {
        z.controlPos.push_back(z.pos());
        std::size_t start = z.b.size();
        z.put(full ? 53 : 3, fill);
        z.b[start + 2] = full ? 0 : 0xFF;
    }
    z.count4(static_cast<int64_t>(switches.size()));
    for (bool full : switches) {
        z.switchPos.push_back(z.pos());
        std::size_t start = z.b.size();
        z.put(full ? 157 : 4, fill);
        z.b[start + 3] = full ? 0 : 0xFF;
    }
    for (int i = 0; i < 8; ++i) { // eight type-0 drum pads
        z.padPos.push_back(z.pos());
        z.put(10, fill);
        for (int k = 2; k < 6; ++k)
            z.b[z.b.size() - 10 + k] = 0;
    }
    z.put(4, fill); // zone FX
    z.arp = z.pos();
    z.put(70, fill); // arpeggiator, classic mode, no lists
    std::size_t a = static_cast<std::size_t>(z.arp);
    z.b[a + 42] = 0;     // mode
    for (int k : {49, 55, 61, 67}) // list flags
        z.b[a + k] = 0;
    z.riff = z.pos();
    z.put(44, fill);
    z.programGroup = z.pos() + 1;
    z.put(8, fill);
    // The program a zone plays is an ID the instrument can hold (0-8191), whatever the fill.
    z.b[static_cast<std::size_t>(z.programGroup)] &= 0x1F;
    z.entryExit = z.pos();
    z.b[z.entryExit] = static_cast<uint8_t>(entryRecords >> 8);
    z.b.push_back(static_cast<uint8_t>(entryRecords & 0xFF));
    z.put(4 * entryRecords, fill);
    z.put(2, fill); // tail
    return z;
}

// The zone's arpeggiator in the step-sequencer form with n steps (its block grows by 4n bytes):
// step s plays note (60 + s), velocity 90 and duration 40; key zone 40..90, on, sync type 1.
inline void setStepArp(Zone& z, std::size_t n)
{
    const std::size_t a = static_cast<std::size_t>(z.arp);
    z.b.insert(z.b.begin() + static_cast<std::ptrdiff_t>(a + 71), 4 * n, 0);
    z.b[a + 42] = 1;
    z.b[a + 52] = static_cast<uint8_t>(n);
    z.b[a + 58 + n] = static_cast<uint8_t>(n);
    z.b[a + 64 + 2 * n] = static_cast<uint8_t>(n);
    z.b[a + 74 + 3 * n] = static_cast<uint8_t>(n);
    for (std::size_t s = 0; s < n; ++s) {
        z.b[a + 53 + s] = static_cast<uint8_t>(60 + s);
        z.b[a + 59 + n + s] = 90;
        z.b[a + 65 + 2 * n + s] = 40;
    }
    z.b[a + 5] = 40;
    z.b[a + 6] = 90;
    z.b[a + 7] = 1;
    z.b[a + 29] = 1;
}

// A whole image: 462 bytes of name, header, base and FX, then the zones. Version 3.12.
inline platform::ByteBuffer makeImage(const std::vector<Zone>& zones, const std::string& name = "Test Multi")
{
    platform::ByteBuffer img(462);
    img.setStringValue(0, name.substr(0, 20));
    img.setByte(23, 3);
    img.setByte(24, 12);
    img.setByte(67, static_cast<int>(zones.size()));
    for (int i = 68; i < 462; ++i)
        img.setByte(i, (i * 7) & 0x7F);
    for (const auto& z : zones)
        img.append(z.buffer());
    return img;
}

} // namespace multitest
