// What the instrument does with the write dialogs' messages besides the program save-as (which
// SimEditPrograms.cpp stores):
// - the change-program command (0x20, channel, ID), as a program change message
//   (SimChannelVoice.cpp; playStoredProgram): the channel plays the stored program, which
//   becomes its edit program when the instrument holds it, with the program's own arpeggiator
//   and pads where the stored image holds them whole (a channel the test gave no arpeggiator or
//   pads block keeps none); while the volume/pan section reports the channels' programs
//   (`channelPrograms`), it reports this one on the channel;
// - the change-multi command (0x11, ID): the multi becomes current, and where the instrument
//   holds it and keeps an edit multi in `objects[{11, 0}]`, that edit multi becomes a copy of it,
//   whose zones' programs play at once in multi mode;
// - a multi save-as (type 11, mode 17): the edit multi (`objects[{11, 0}]`, else `editMulti`) is
//   stored under the ID with the name it carries, where the object transfer finds it, and
//   acknowledged.
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "support/SimMaster.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kSetupDump = 11;
constexpr int kMultiTransferType = 155;
constexpr std::size_t kNameSize = 20;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

// A stored program played on a channel brings its arpeggiator (its section after the virtual
// parameter table, with the steps its step-sequencer mode counts) and its pads (the image's last
// section) into the channel's edit program; a section the image holds cut short is taken from the
// blocks a save-as stored with the program (`storedArp`, `storedPads`), else changes nothing.
void takeStoredBlocks(SimulatedInstrument& sim, int channel, int id, const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.DATA = image;
    const auto size = int64_t(image.size());
    const bool reads = stored.OK();
    const int64_t arp = reads ? stored.OF_ARP() : -1, arpLength = reads ? stored.Len_ARP() : 0,
                  pads = reads ? stored.OF_PAD() : -1;
    if (arp >= 0 && arpLength >= int64_t(ObjProgramClass::kArpSize) && arp + arpLength <= size) {
        if (auto it = sim.arpBlocks.find(channel); it != sim.arpBlocks.end())
            it->second = image.mid(std::size_t(arp), std::size_t(arpLength));
    } else if (auto it = sim.storedArp.find(id); it != sim.storedArp.end()) {
        sim.arpBlocks[channel] = it->second;
    }
    if (pads >= 0 && pads <= size && size - pads >= int64_t(PadBlock::kMinSize)) {
        if (auto it = sim.padBlocks.find(channel); it != sim.padBlocks.end())
            it->second = image.mid(std::size_t(pads), std::size_t(size - pads));
    } else if (auto it = sim.storedPads.find(id); it != sim.storedPads.end()) {
        sim.padBlocks[channel] = it->second;
    }
}

class WriteCommandHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 9 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7)
            return false;
        if (m.size() == 10 && b(m, 5) == 0x20) {
            const int channel = b(m, 6), id = b(m, 7) * 128 + b(m, 8);
            sim.programChanges.push_back({channel, id});
            playStoredProgram(sim, channel, id);
            return true;
        }
        if (m.size() == 9 && b(m, 5) == 0x11) {
            sim.currentMulti = b(m, 6) * 128 + b(m, 7);
            // Its global settings' EDIT section reports the current multi (bytes 2 and 3, high
            // byte first), so a read of that section after the change names the multi it plays.
            if (auto edit = masterState(sim).sections.find(2);
                edit != masterState(sim).sections.end() && edit->second.size() > 3) {
                edit->second.setByte(2, (sim.currentMulti >> 8) & 0xFF);
                edit->second.setByte(3, sim.currentMulti & 0xFF);
            }
            // The stored multi it holds becomes its edit multi.
            if (auto it = sim.objects.find({kSetupDump, sim.currentMulti});
                it != sim.objects.end() && sim.objects.count({kSetupDump, 0})) {
                sim.objects[{kSetupDump, 0}] = it->second;
                if (sim.programModePrograms)
                    playZonePrograms(sim);
            }
            return true;
        }
        if (m.size() < 13)
            return false;
        const int type = b(m, 5), id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), part = b(m, 9), sub = b(m, 10);
        const int mode = b(m, 11);
        if (type == kSetupDump && mode == 17 && m.size() == 13 + 18 && id >= 1 && id <= 8191) {
            // The edit multi as the zone dumps and parameter messages left it, where the
            // instrument keeps one there; else the one a test put.
            const auto live = sim.objects.find({kSetupDump, 0});
            const platform::ByteBuffer& edit = live != sim.objects.end() ? live->second : sim.editMulti;
            if (edit.size() < kNameSize)
                return false; // nothing in the edit multi: not answered
            const std::string name = heldName(m.substr(12, 18));
            platform::ByteBuffer image = edit;
            for (std::size_t i = 0; i < kNameSize; ++i)
                image.setByte(i, uint8_t(name[i]));
            sim.objects[{kSetupDump, id}] = image;
            sim.transferObjects[{kMultiTransferType, id}] = {name, image.mid(kNameSize, image.size() - kNameSize)};
            sim.send(h + platform::bytesToString({type, b(m, 6), b(m, 7), slot, part, sub, 0, 0xF7}));
            return true;
        }
        return false;
    }
};

} // namespace

void playStoredProgram(SimulatedInstrument& sim, int channel, int id)
{
    if (!sim.channelPrograms.empty())
        sim.channelPrograms[channel] = id;
    if (auto it = sim.objects.find({kProgramDump, id}); it != sim.objects.end()) {
        sim.editPrograms[channel] = it->second;
        takeStoredBlocks(sim, channel, id, it->second);
        // The FM parts of the channel's layers are the stored program's now.
        for (auto fm = sim.fmBlocks.begin(); fm != sim.fmBlocks.end();)
            fm = fm->first.first == channel ? sim.fmBlocks.erase(fm) : std::next(fm);
        for (const auto& [key, part] : sim.storedFM)
            if (key.first == id)
                sim.fmBlocks[{channel, key.second}] = part;
    }
}

std::unique_ptr<SimHandler> makeWriteCommandHandler() { return std::make_unique<WriteCommandHandler>(); }

} // namespace testsupport
