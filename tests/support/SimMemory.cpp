/*
 * Writes the transfer objects to a file as consecutive records, a text header line and then the
 * raw name and data bytes, and rebuilds the map from such a file. A handler that counts save
 * messages calls the same writer just before it kills its own process, so a later process can load
 * what the instrument held.
 */
#include "support/SimMemory.h"

#include "platform/Files.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace testsupport {

bool saveTransferObjects(const SimulatedInstrument& sim, const std::string& path)
{
    std::string out;
    // Key {2, 130} with a 5-byte name and 300 data bytes gives the header "2 130 5 300"; the sizes
    // let both hold any byte, newlines included.
    for (const auto& [key, object] : sim.transferObjects) {
        char head[64];
        std::snprintf(head, sizeof head, "%d %d %zu %zu\n", key.first, key.second, object.name.size(),
                      object.data.size());
        out += head;
        out += object.name;
        out += object.data.toString();
    }
    return platform::writeWholeFile(path, out);
}

bool loadTransferObjects(SimulatedInstrument& sim, const std::string& path)
{
    const std::optional<std::string> text = platform::readWholeFile(path);
    if (!text)
        return false;
    // An unreadable file has returned by now with the objects untouched; a malformed record
    // further on returns false and keeps those read before it.
    sim.transferObjects.clear();
    std::size_t pos = 0;
    while (pos < text->size()) {
        const std::size_t eol = text->find('\n', pos);
        if (eol == std::string::npos)
            return false;
        int type = 0, id = 0;
        std::size_t nameSize = 0, dataSize = 0;
        if (std::sscanf(text->substr(pos, eol - pos).c_str(), "%d %d %zu %zu", &type, &id, &nameSize, &dataSize) != 4 ||
            eol + 1 + nameSize + dataSize > text->size())
            return false;
        pos = eol + 1;
        SimulatedInstrument::TransferObject object;
        object.name = text->substr(pos, nameSize);
        object.data = platform::ByteBuffer::fromString(text->substr(pos + nameSize, dataSize));
        sim.transferObjects[{type, id}] = std::move(object);
        pos += nameSize + dataSize;
    }
    return true;
}

namespace {

class EditorKiller : public SimHandler {
public:
    EditorKiller(int saves, std::string path) : saves_(saves), path_(std::move(path)) {}
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        const bool save = m.size() > 6 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 0x5A &&
                          (uint8_t(m[6]) == 0x21 || uint8_t(m[6]) == 0x22);
        // With saves_ at 2 the third save message gets here, before the transfer handler has seen
        // it.
        if (save && ++seen_ > saves_) {
            // Must precede the kill: SIGKILL cannot be caught, so nothing here runs afterwards.
            saveTransferObjects(sim, path_);
            ::kill(::getpid(), SIGKILL);
        }
        return false; // the transfer handler takes it
    }

private:
    int saves_;
    int seen_ = 0;
    std::string path_;
};

} // namespace

std::unique_ptr<SimHandler> makeEditorKillerAtSave(int saves, std::string path)
{
    return std::make_unique<EditorKiller>(saves, std::move(path));
}

} // namespace testsupport
