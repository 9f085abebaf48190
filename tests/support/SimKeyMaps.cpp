/*
 * Builds key map images from a name and a seed, and puts the same image in the editor's store
 * whole and in the instrument's transfer objects as name and body.
 */
#include "support/SimKeyMaps.h"

#include "model/MtnClass.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {
constexpr int kKeyMapType = 133; // the object-transfer type of key maps
}

platform::ByteBuffer keyMapImage(const std::string& name, std::size_t bodySize, int seed)
{
    std::string text = name.substr(0, 20);
    text.resize(20, '\0');
    // Modulo 128 keeps each byte in 0-127: seed 1 gives 13, 20, 27 and so on.
    for (std::size_t i = 0; i < bodySize; ++i)
        text.push_back(static_cast<char>((i * 7 + static_cast<std::size_t>(seed) * 13) % 128));
    return platform::ByteBuffer::fromString(text);
}

void putKeyMap(SimulatedInstrument& sim, MtnClass& store, int id, const std::string& name, int seed)
{
    const platform::ByteBuffer image = keyMapImage(name, 40, seed);
    store.KeyMap[id].CopyFrom(image);
    // The name goes in uncut, though the image holds only its first 20 characters; the body is the
    // 40 bytes after them.
    sim.transferObjects[{kKeyMapType, id}] = {name, image.mid(20, image.size() - 20)};
}

std::optional<platform::ByteBuffer> instrumentKeyMapBody(const SimulatedInstrument& sim, int id)
{
    const auto it = sim.transferObjects.find({kKeyMapType, id});
    if (it == sim.transferObjects.end())
        return std::nullopt;
    return it->second.data;
}

} // namespace testsupport
