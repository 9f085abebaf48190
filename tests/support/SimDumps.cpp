// The instrument's own objects answering dump requests (header, type, ID/128, ID%128, slot,
// part, sub, mode 0, F7) with the dumps the editor takes apart: a setup's base (name and packed
// base range), FX section and zones; the pads part of a channel's edit program; a stored algorithm; an FX chain's base (name and packed
// chain image), boxes and info block. The data is 7-bit packed as the instrument packs it.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"
#include "model/ObjMultiClass.h"

namespace testsupport {

namespace {

using platform::ByteBuffer;

std::string packed(const ByteBuffer& bytes) { return MIDI_codec_Module::Data_Pack(bytes).toString(); }

std::string name20(const std::string& name)
{
    std::string n = name.substr(0, 20);
    n.resize(20, ' ');
    return n;
}

// A zone's additional data as the instrument sends it: 19 leading bytes, one record per
// switch-type controller (its length byte, four bytes, the eight per-key velocities), then nine
// bytes of which the last is "Single Pad".
ByteBuffer additionalData(SimulatedInstrument& sim, int zone)
{
    ByteBuffer d(19);
    const auto& keys = sim.multiPerKey[zone];
    for (const auto& controller : keys) {
        d.append(13);
        for (int i = 0; i < 4; ++i)
            d.append(0);
        for (int v : controller)
            d.append(static_cast<uint8_t>(v & 0x7F));
    }
    for (int i = 0; i < 8; ++i)
        d.append(0);
    d.append(static_cast<uint8_t>(sim.multiSinglePad[zone] & 0x7F));
    return d;
}

class ObjectDumpHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() != 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 || uint8_t(m[11]) != 0)
            return false;
        auto b = [&](std::size_t i) { return int(uint8_t(m[i])); };
        const int type = b(5), id = b(6) * 128 + b(7), slot = b(8), part = b(9), sub = b(10);
        std::string data;
        if (!answer(sim, type, id, slot, part, sub, data))
            return false;
        std::string r = h + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, 1});
        r += data; // the packed data brings its F7
        sim.send(r);
        return true;
    }

private:
    static bool answer(SimulatedInstrument& sim, int type, int id, int slot, int part, int sub, std::string& data)
    {
        if (type == 11) {
            auto it = sim.objects.find({11, slot == 32 ? id : 0});
            if (it == sim.objects.end())
                return false;
            ObjMultiClass multi;
            multi.CopyFrom(it->second);
            if (part == 0)
                data = multi.EXPORT_Base().toString();
            else if (part == 1)
                data = multi.EXPORT_FXData().toString();
            else if (part == 2 && sub < multi.FUN_Zone_Count())
                data = packed(multi.GET_ZONE(sub));
            else if (part == 5 && slot != 32 && sub < multi.FUN_Zone_Count())
                data = packed(additionalData(sim, sub));
            else
                return false;
            return true;
        }
        // The pads part of a channel's edit program.
        if (type == 2 && slot < 16 && part == 11) {
            auto it = sim.padBlocks.find(slot);
            if (it == sim.padBlocks.end())
                return false;
            data = packed(it->second);
            return true;
        }
        if (type == 5 && slot == 32 && part == 0) {
            auto it = sim.objects.find({5, id});
            if (it == sim.objects.end())
                return false;
            data = packed(it->second);
            return true;
        }
        if (type == 13) {
            auto it = sim.fxChains.find({slot, slot == 32 ? id : sub});
            if (it == sim.fxChains.end())
                return false;
            const SimulatedInstrument::FXChain& chain = it->second;
            if (part == 0) {
                data = name20(chain.name) + packed(chain.base);
            } else if (part == 4) {
                data = packed(chain.info);
            } else if (part >= 16 && part < 32) {
                auto box = chain.boxes.find(part - 16);
                if (box == chain.boxes.end())
                    return false;
                data = packed(box->second);
            } else {
                return false;
            }
            return true;
        }
        return false;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeObjectDumpHandler() { return std::make_unique<ObjectDumpHandler>(); }

} // namespace testsupport
