#pragma once
// Program parts as the instrument sends them, for the edit buffer tests: images filled with a
// recognisable pattern, and their packed (SysEx payload) forms.
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/ByteBuffer.h"

#include <functional>
#include <string>

namespace editbuftest {

// Bytes 0..size-1 following a pattern of the seed, every byte used.
inline platform::ByteBuffer pattern(std::size_t size, int seed)
{
    platform::ByteBuffer b(size);
    for (std::size_t k = 0; k < size; ++k)
        b.setByte(k, static_cast<int>((k * 7 + seed * 13 + (k >> 3)) & 0xFF));
    return b;
}

inline std::string packed(const platform::ByteBuffer& b) { return MIDI_codec_Module::Data_Pack(b).toString(); }

// A classic arpeggiator block: notes 36-96, beats 1/16, duration 50 %, 120 BPM, velocity fixed.
inline platform::ByteBuffer classicArpBlock()
{
    platform::ByteBuffer block(74);
    block.setByte(4, 36);
    block.setByte(5, 96);
    block.setByte(6, 1);
    block.setUInt16(12, 16);
    block.setByte(15, 50);
    block.setUInt16(16, 12000);
    block.setByte(18, 5);
    block.setByte(19, 100);
    return block;
}

// A common image of a standard program with the given layer count.
inline platform::ByteBuffer commonImage(int layers, int seed = 1)
{
    platform::ByteBuffer c = pattern(MtnProgClass::kCommonSize, seed);
    c.setByte(35, layers);
    c.setByte(132, 0);
    // The bytes the collection rewrites whole hold what it would write.
    c.setByte(52, c.byte(52) % 2);
    c.setByte(83, c.byte(83) % 8);
    c.setByte(54, c.byte(55) > 127 ? 255 : 0);
    // The FX chain IDs the instrument sends lie in 0-8191.
    for (std::size_t high : {84, 96, 108})
        c.setByte(high, c.byte(high) & 0x1F);
    return c;
}

inline platform::ByteBuffer organCommonImage()
{
    platform::ByteBuffer c = commonImage(1, 3);
    c.setByte(132, 120);
    return c;
}

// The program-common dump payload: a 20-byte name field and the packed image.
inline std::string commonPart(const std::string& name, const platform::ByteBuffer& image)
{
    std::string field = name;
    field.resize(20, '\0');
    return field + packed(image);
}

inline platform::ByteBuffer layerImage(int seed)
{
    platform::ByteBuffer l = pattern(LayerIntClass::kImageSize, 100 + seed);
    l.setByte(17, l.byte(17) & ~0x20); // not an FM layer
    // The key map, algorithm and FX chain IDs the instrument sends lie in 0-8191.
    for (std::size_t high : {138, 142, 158, 276})
        l.setByte(high, l.byte(high) & 0x1F);
    return l;
}

inline platform::ByteBuffer organSegment() { return pattern(MtnProgClass::kOrganSize, 50); }

// Info block with the given entries (subsystem, control, value, text).
struct InfoEntry {
    int subsystem, control, value;
    std::string text;
};
inline platform::ByteBuffer infoBlock(const std::vector<InfoEntry>& entries)
{
    platform::ByteBuffer b(4);
    b.setUInt16(0, 0x0102);
    b.setUInt16(2, static_cast<unsigned>(entries.size()));
    for (const auto& e : entries) {
        platform::ByteBuffer h(8);
        h.setUInt16(0, e.subsystem);
        h.setUInt16(2, e.control);
        h.setUInt16(4, e.value);
        h.setUInt16(6, static_cast<unsigned>(e.text.size()));
        b.append(h);
        b.append(platform::ByteBuffer::fromString(e.text));
    }
    return b;
}

inline platform::ByteBuffer tableBlock(int entries)
{
    platform::ByteBuffer b(4 + 4 * entries);
    b.setUInt16(0, 1);
    b.setUInt16(2, entries);
    for (int n = 0; n < entries; ++n)
        for (int k = 0; k < 4; ++k)
            b.setByte(4 + 4 * n + k, 10 * n + k);
    return b;
}

// The transport form of an info or table block: 0, 0, size, then the block, packed.
inline std::string withHeader(const platform::ByteBuffer& block)
{
    platform::ByteBuffer all = platform::ByteBuffer::fromBytes(
        {0, 0, static_cast<int>(block.size() / 256), static_cast<int>(block.size() % 256)});
    all.append(block);
    return packed(all);
}

// A stored program's image made from a stored program base (the factory's neutral one, say): base's
// common part as common changes it, base's first layer and, for an organ program (common byte 132
// of 120), base's organ part as organ changes it.
inline platform::ByteBuffer programFrom(const ObjProgramClass& base, const std::string& name,
                                        const std::function<void(platform::ByteBuffer&)>& common,
                                        const std::function<void(platform::ByteBuffer&)>& organ = {})
{
    platform::ByteBuffer c = base.GET_Common();
    common(c);
    MtnProgClass p;
    p.Unpack_Common(commonPart(name, c));
    p.Set_Layer(0, base.GET_Layer(0));
    if (c.byte(132) == 120) {
        platform::ByteBuffer segment = base.GET_Zuv();
        segment.setByte(0, 120);
        if (organ)
            organ(segment);
        p.DAT_K = segment;
    }
    ObjProgramClass stored;
    stored.CopyFrom(p.Render_Obj());
    return stored.DATA;
}

} // namespace editbuftest
