#pragma once
// Fixture programs for the stored-program tests, built through the program's own writers from
// the built-in initial program: distinct bytes in every section (values above 127 and F7
// among them), so a byte that moves or goes missing shows.
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"

#include <cstdio>
#include <string>

namespace programtest {

using platform::ByteBuffer;

inline ByteBuffer pattern(std::size_t size, int seed)
{
    ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, static_cast<int>((seed * 37 + i * 11 + (i * i) % 13) & 0xFF));
    return b;
}

// An info block with entries whose texts have the given lengths.
inline ByteBuffer infoBlock(std::initializer_list<int> textLengths)
{
    ByteBuffer b = ByteBuffer::fromBytes({1, 2, 0, static_cast<int>(textLengths.size())});
    int control = 10;
    for (int length : textLengths) {
        b.append(ByteBuffer::fromBytes({0, 0, 0, control++, 0, 64, 0, length}));
        for (int k = 0; k < length; ++k)
            b.append(static_cast<uint8_t>('a' + k % 26));
    }
    return b;
}

inline ByteBuffer tableBlock(int entries, int version = 3)
{
    ByteBuffer b = ByteBuffer::fromBytes({0, version, 0, entries});
    for (int k = 0; k < entries; ++k)
        b.append(ByteBuffer::fromBytes({k % 13, 20 + k, k == 0 ? 255 : 40 + k, 70 + k}));
    return b;
}

// A stored FX chain without boxes whose image ends in the given FX info block.
inline ByteBuffer chainWithInfo(const ByteBuffer& info)
{
    ByteBuffer image = ByteBuffer::fromString(std::string(20, '\0'));
    image.append(ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    ByteBuffer base(349);
    for (std::size_t r = 0; r < 30; ++r)
        base.setByte(47 + 10 * r, 255); // every modulation record unused
    image.append(base);
    image.append(info);
    return image;
}

// The packed form of a tail section: 0, 0, length, block, packed, F7.
inline ByteBuffer packedSection(const ByteBuffer& block)
{
    ByteBuffer data = ByteBuffer::fromBytes({0, 0, static_cast<int>(block.size() / 256), static_cast<int>(block.size() % 256)});
    data.append(block);
    return MIDI_codec_Module::Data_Pack(data);
}

struct Options {
    int layers = 1;
    bool organ = false;
    int seed = 1;
    bool stepSequencer = false;
};

inline ObjProgramClass makeProgram(const Options& o)
{
    ObjProgramClass p;
    p.CopyFrom(ObjProgramClass::InitialImage());
    ByteBuffer common = pattern(ObjProgramClass::kCommonSize, o.seed);
    common.setByte(35, 1);
    common.setByte(36, 0); // flag byte 61
    common.setByte(132, o.organ ? 120 : 7);
    // The FX chain IDs an instrument's program holds lie in 0-8191.
    for (std::size_t high : {84, 96, 108})
        common.setByte(high, common.byte(high) & 0x1F);
    p.SET_Common("Fixture " + std::to_string(o.seed), common);
    while (p.FUN_Layer_Count() < o.layers)
        p.Layer_Insert(p.FUN_Layer_Count());
    for (int i = 0; i < o.layers; ++i) {
        ByteBuffer layer = pattern(ObjProgramClass::kLayerSize, o.seed * 100 + i);
        layer.setByte(17, 0);
        // So do its key map, algorithm and FX chain IDs.
        for (std::size_t high : {138, 142, 158, 276})
            layer.setByte(high, layer.byte(high) & 0x1F);
        p.SET_Layer(i, layer);
        p.ReName_Layer(i, ByteBuffer::fromString("Layer " + std::to_string(i)));
    }
    ByteBuffer organ = pattern(ObjProgramClass::kOrganSize, o.seed + 50);
    organ.setByte(0, o.organ ? 120 : 7);
    p.SET_Zuv(organ);
    p.SET_Info(infoBlock({5, 10}));
    p.IMPORT_VirPar(packedSection(tableBlock(3)));
    // Arpeggiator and pad blocks have no writer of their own: they go in as bytes.
    const std::size_t arp = static_cast<std::size_t>(p.OF_ARP());
    ByteBuffer arpBlock = pattern(ObjProgramClass::kArpSize, o.seed + 70);
    arpBlock.setByte(41, 0);
    if (o.stepSequencer) {
        arpBlock.setByte(41, 1);
        arpBlock.setByte(51, 4);
        arpBlock.append(pattern(16, o.seed + 71));
    }
    ByteBuffer image = p.DATA.mid(0, arp);
    image.append(arpBlock);
    image.append(pattern(ObjProgramClass::kPadSize, o.seed + 90));
    p.DATA = image;
    return p;
}

inline ObjProgramClass makeProgram(int layers, bool organ = false, int seed = 1)
{
    Options o;
    o.layers = layers;
    o.organ = organ;
    o.seed = seed;
    return makeProgram(o);
}

inline std::string digits3(int k)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", k);
    return text;
}

// The sectioned chunk body as the edit buffer writes it for a program, from the program's own
// packed sections.
inline std::string sectionedChunk(const ObjProgramClass& p, bool organ = true, bool tail = true)
{
    std::string text = "Prog*Comm>" + p.EXPORT_Common().toString() + "<Prog*Comm";
    if (organ)
        text += "Zuv**Data>000" + p.EXPORT_Zuv().toString() + "<Zuv**Data000";
    for (int k = 0; k < p.FUN_Layer_Count(); ++k)
        text += "Layer*Dat>" + digits3(k) + p.EXPORT_Layer(k).toString() + "<Layer*Dat" + digits3(k);
    if (tail) {
        text += "<InfoPages" + p.PACK_Info_Data().toString() + "InfoPages>";
        text += "<VirParTab" + p.PACK_VirTable_Data().toString() + "VirParTab>";
    }
    return text;
}

inline std::string wholeChunk(const std::string& body, int id = 5)
{
    char n[8];
    std::snprintf(n, sizeof n, "%04d", id);
    return std::string("Prog*Dat*>") + n + body + "<Prog*Dat*" + n;
}

} // namespace programtest
