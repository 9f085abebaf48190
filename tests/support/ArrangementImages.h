#pragma once
// Small object images for arrangement tests: programs with chosen chain and algorithm
// references, chains, algorithms and multis with chosen zone programs. Filler bytes lie in
// 100-199, so no image holds a chunk marker by chance.
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "platform/ByteBuffer.h"

#include <string>
#include <vector>

namespace testsupport {

struct LayerRefs {
    int fxMode = 0; // 0 program FX, 1 the layer's own chain, 2 another layer's
    int chain = 0;
    int alg = 0;
};

inline platform::ByteBuffer filled(const std::string& name, std::size_t size, int seed)
{
    platform::ByteBuffer b(size);
    for (std::size_t i = 0; i < size; ++i)
        b.setByte(i, int(100 + (i * 13 + std::size_t(seed) * 7) % 100));
    for (std::size_t i = 0; i < 20 && i < size; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : 0);
    return b;
}

inline platform::ByteBuffer programImage(const std::string& name, int insert, int aux1, int aux2,
                                         const std::vector<LayerRefs>& layers, int seed = 1)
{
    const std::size_t n = layers.size();
    platform::ByteBuffer b = filled(name, 249 + 318 * n + (n < 32 ? 1 : 0) + 60, seed);
    b.setByte(60, int(n));
    auto put16 = [&b](std::size_t hi, std::size_t lo, int v) {
        b.setByte(hi, v / 256);
        b.setByte(lo, v % 256);
    };
    put16(109, 110, insert);
    put16(121, 122, aux1);
    put16(133, 134, aux2);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t o = 249 + 318 * i;
        put16(o + 276, o + 277, layers[i].chain);
        b.setByte(o + 280, layers[i].fxMode);
        put16(o + 158, o + 160, layers[i].alg);
    }
    return b;
}

inline platform::ByteBuffer chainImage(const std::string& name, int seed) { return filled(name, 20 + 300, seed); }
inline platform::ByteBuffer algImage(int seed) { return filled("", 24, seed).mid(0, 24); }

// A multi of the newer layout whose zones play the given programs.
inline platform::ByteBuffer multiImage(const std::string& name, const std::vector<int>& programs)
{
    platform::ByteBuffer b(462 + 261 * 16 + 40);
    b.setByte(23, 3);
    b.setByte(24, 12);
    b.setByte(67, int(programs.size()));
    for (std::size_t i = 0; i < 20; ++i)
        b.setByte(i, i < name.size() ? uint8_t(name[i]) : 0);
    ObjMultiClass m;
    m.CopyFrom(b);
    for (std::size_t z = 0; z < programs.size(); ++z)
        m.Change_Zone_Prg(int64_t(z), programs[z]);
    return m.DATA;
}

// The image without its 20-byte name, as the object transfer carries it.
inline platform::ByteBuffer bodyOf(const platform::ByteBuffer& image) { return image.mid(20, image.size() - 20); }

} // namespace testsupport
