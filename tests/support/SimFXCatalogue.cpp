// The instrument's FX algorithm catalogue (its own: the editor's factory catalogue rows), as it
// answers dump requests of object type 12 in slot 0 (header, 12, ID/128, ID%128, 0, part, sub,
// mode 0, F7):
// - part 0: the information record of algorithm ID, 32 bytes packed: name (20), 0, parameter
//   count, the two parameter offsets, category code (4), 4 zero bytes;
// - part 1: parameter record `sub` of algorithm ID, 40 bytes: name (20), minimum, maximum,
//   display type, unit type, default value (16-bit big-endian), 10 zero bytes;
// - part 2: the FX preset of ID: its 20-byte name and its box image.
// An ID, parameter or preset the catalogue does not hold gets the not-present error reply (mode
// SimulatedInstrument::kNotPresentCode) with no data, as the instrument refuses a request for an
// object it lacks.
#include "files/FactoryCatalogue.h"
#include "midi/MIDI_codec_Module.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kType = 12;
constexpr int kNoSuchObject = SimulatedInstrument::kNotPresentCode;

std::string padded(const char* text, std::size_t size)
{
    std::string s(text);
    s.resize(size, ' ');
    return s;
}

// The record a request names; empty when the catalogue holds none.
std::string record(int id, int part, int sub)
{
    using namespace FactoryCatalogue;
    switch (part) {
    case 0:
        for (const Algorithm& a : algorithms())
            if (a.number == id) {
                std::string r = padded(a.name, 20);
                r.push_back('\0');
                r.push_back(char(parametersOf(id).size()));
                r.push_back('\0'); // the box values of every algorithm start with its first parameter
                r.push_back('\0');
                r += padded(a.category, 4);
                r.append(4, '\0');
                return r;
            }
        return {};
    case 1: {
        const std::vector<Parameter> ps = parametersOf(id);
        if (sub < 0 || std::size_t(sub) >= ps.size())
            return {};
        return parameterRecord(sub, ps[std::size_t(sub)]).substr(2);
    }
    case 2:
        for (const FXPreset& p : fxPresets())
            if (p.id == id)
                return fxPresetImage(p);
        return {};
    default:
        return {};
    }
}

class FXCatalogueRequests : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m[5]) != kType || m[8] != 0 ||
            m[11] != 0 || uint8_t(m[12]) != 0xF7)
            return false;
        const int id = int(uint8_t(m[6])) * 128 + int(uint8_t(m[7]));
        const int part = m[9], sub = m[10];
        const std::string data = record(id, part, sub);
        std::string reply = m.substr(0, 11);
        if (data.empty()) {
            reply.push_back(char(kNoSuchObject));
            reply.push_back(char(0xF7));
        } else {
            reply.push_back(1);
            reply += MIDI_codec_Module::Data_Pack(platform::ByteBuffer::fromString(data)).toString();
        }
        sim.send(reply);
        return true;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeFXCatalogueHandler() { return std::make_unique<FXCatalogueRequests>(); }

} // namespace testsupport
