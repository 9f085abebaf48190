// The instrument's side of the object transfer: an open is answered with the object's info
// (size and name) or a negative acknowledgement; a read with the asked piece in 7-bit packing;
// prepare, data chunks and save (or save as) store an object (a program or multi also as its
// dumps play it), each answered with a done reply;
// a delete removes the object. Refusals come as negative acknowledgements carrying their reason
// after the object ID. Deletes by dump message (mode 18) are acknowledged or refused here too,
// and further parts (mode 3, 5) of dumps other than program sections are acknowledged (an edit
// multi zone among them stored). A program saved by the transfer is the copy its dumps read.
#include "support/SimulatedInstrument.h"

#include "midi/MIDI_codec_Module.h"

#include <algorithm>

namespace testsupport {

namespace {


int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }
int pairAt(const std::string& m, std::size_t i) { return b(m, i) + 128 * b(m, i + 1); }
int tripleAt(const std::string& m, std::size_t i) { return b(m, i) + 128 * b(m, i + 1) + 16384 * b(m, i + 2); }
void pair(std::string& m, int v)
{
    m.push_back(char(v % 128));
    m.push_back(char(v / 128 % 128));
}
void triple(std::string& m, int v)
{
    m.push_back(char(v % 128));
    m.push_back(char(v / 128 % 128));
    m.push_back(char(v / 16384 % 128));
}

// A program or multi the transfer stored is the one its dumps, program changes and zones play
// too: the dump copy (the 20-byte name field, then the data) follows it.
void keepDumpCopy(SimulatedInstrument& sim, std::pair<int, int> key)
{
    constexpr int kProgramTransfer = 138, kMultiTransfer = 155, kProgramDump = 2, kMultiDump = 11;
    const int dumpType = key.first == kProgramTransfer ? kProgramDump : key.first == kMultiTransfer ? kMultiDump : -1;
    const auto it = sim.transferObjects.find(key);
    if (dumpType < 0 || it == sim.transferObjects.end())
        return;
    std::string name = it->second.name.substr(0, 20);
    name.resize(20, ' ');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(name);
    image.append(it->second.data);
    sim.objects[{dumpType, key.second}] = image;
}

class TransferHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        if (b(m, 5) != 0x5A)
            return dumpDelete(sim, m);
        const int command = b(m, 6), type = pairAt(m, 8), id = pairAt(m, 10);
        const auto key = std::make_pair(type, id);
        auto frame = [&](int code) {
            std::string r = h;
            r += platform::bytesToString({0x5A, code, 0});
            pair(r, type);
            pair(r, id);
            return r;
        };
        auto done = [&](int offset, int size) {
            std::string r = frame(2);
            triple(r, offset);
            triple(r, size);
            r.push_back(char(0xF7));
            sim.send(r);
        };
        auto nack = [&](int reason) {
            std::string r = frame(3);
            r.push_back(char(reason));
            r.push_back(char(0xF7));
            sim.send(r);
        };
        auto refusal = [&]() -> int {
            auto it = sim.transferRefusals.find(key);
            return it == sim.transferRefusals.end() ? 0 : it->second;
        };
        switch (command) {
        case 0x20: { // open
            if (int r = refusal()) {
                nack(r);
                return true;
            }
            auto it = sim.transferObjects.find(key);
            if (it == sim.transferObjects.end()) {
                nack(3);
                return true;
            }
            std::string r = frame(5);
            triple(r, int(it->second.data.size()));
            r.push_back(0);
            std::string name = it->second.name;
            name.resize(20, '\0');
            r += name;
            r.push_back(char(0xF7));
            sim.send(r);
            return true;
        }
        case 0x00: { // read
            auto it = sim.transferObjects.find(key);
            if (it == sim.transferObjects.end()) {
                nack(3);
                return true;
            }
            const int offset = tripleAt(m, 12), size = tripleAt(m, 15);
            sim.transferReads.emplace_back(offset, size);
            const platform::ByteBuffer& data = it->second.data;
            if (offset < 0 || size < 0 || std::size_t(offset) + std::size_t(size) > data.size()) {
                nack(7);
                return true;
            }
            platform::ByteBuffer chunk = data.mid(offset, size);
            chunk.append(platform::ByteBuffer(std::size_t(std::max(0, sim.transferDataExtra))));
            const platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
            std::string r = frame(1);
            triple(r, offset + sim.transferOffsetFieldExtra);
            triple(r, int(chunk.size()) + sim.transferSizeFieldExtra);
            r += packed.toString();
            int sum = 0;
            for (uint8_t v : packed)
                sum = (sum + v) % 16384;
            r.push_back(char(sum % 128));
            r.push_back(char(sum / 128));
            r.push_back(char(0xF7));
            sim.send(r);
            return true;
        }
        case 0x06: { // prepare
            if (int r = refusal()) {
                nack(r);
                return true;
            }
            pending_ = key;
            pendingSize_ = tripleAt(m, 12);
            pendingName_ = heldName(m.substr(15, 18));
            pendingData_.clear();
            done(0, pendingSize_);
            return true;
        }
        case 0x01: { // data chunk
            if (key != pending_) {
                nack(6);
                return true;
            }
            const int offset = tripleAt(m, 12), size = tripleAt(m, 15);
            const std::string packed = m.substr(18, m.size() - 21);
            int sum = 0;
            for (unsigned char v : packed)
                sum = (sum + v) % 16384;
            if (sum != b(m, m.size() - 3) + 128 * b(m, m.size() - 2)) {
                nack(2);
                return true;
            }
            platform::ByteBuffer raw = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed));
            if (offset != int(pendingData_.size()) || int(raw.size()) < size) {
                nack(7);
                return true;
            }
            sim.transferChunkSizes.push_back(size);
            pendingData_.append(raw.mid(0, size));
            done(offset, size);
            return true;
        }
        case 0x21:
        case 0x22: { // save, save as
            if (key != pending_ || int(pendingData_.size()) != pendingSize_) {
                nack(6);
                return true;
            }
            sim.transferObjects[key] = {command == 0x22 ? heldName(m.substr(12, 18)) : pendingName_, pendingData_};
            keepDumpCopy(sim, key);
            pending_ = {-1, -1};
            done(0, pendingSize_);
            return true;
        }
        case 0x07: { // delete
            if (int r = refusal()) {
                nack(r);
                return true;
            }
            if (sim.transferObjects.erase(key) == 0) {
                nack(3);
                return true;
            }
            done(0, 0);
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool dumpDelete(SimulatedInstrument& sim, const std::string& m)
    {
        const int mode = b(m, 11);
        if (m.size() > 13 && (mode == 3 || mode == 5) && b(m, 5) != 2) {
            // Further parts of multi-part dumps are acknowledged as single dumps are (program
            // sections have their own handler); a zone of the edit multi becomes the
            // instrument's own, as in a single dump.
            if (b(m, 5) == 11 && b(m, 8) == 0 && b(m, 9) == 2)
                storeEditMultiZone(sim, b(m, 10), m.substr(12, m.size() - 13));
            sim.send(sim.header() + m.substr(5, 6) + std::string(1, '\0') + std::string(1, char(0xF7)));
            return true;
        }
        if (m.size() != 13 || mode != 18)
            return false;
        const int type = b(m, 5), id = b(m, 6) * 128 + b(m, 7);
        std::string r = sim.header() + platform::bytesToString({type, b(m, 6), b(m, 7), b(m, 8), b(m, 9), b(m, 10)});
        if (auto it = sim.dumpDeleteRefusals.find({type, id}); it != sim.dumpDeleteRefusals.end())
            r.push_back(char(it->second));
        else
            r.push_back(0);
        r.push_back(char(0xF7));
        sim.send(r);
        return true;
    }

    std::pair<int, int> pending_{-1, -1};
    int pendingSize_ = 0;
    std::string pendingName_;
    platform::ByteBuffer pendingData_;
};

} // namespace

std::unique_ptr<SimHandler> makeTransferHandler() { return std::make_unique<TransferHandler>(); }

} // namespace testsupport
