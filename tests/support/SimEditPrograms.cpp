// The instrument's edit programs, one per MIDI channel, kept as stored-program images:
// - program dumps to an edit buffer (type 2, ID 0, the channel in the slot) change the channel's
//   program the way the instrument assembles them (a test puts the program the edit buffer holds
//   first into `editPrograms`; the acknowledgements come from the dump and section handlers);
// - parameter messages change it (applyParameterToEditProgram, called by the parameter handler):
//   a layer address is decoded from the message bytes by the instrument's own layout, so a wrong
//   address in the editor changes another setting or none, and a packed value puts each of its
//   settings' bits into the byte that holds them; program-common addresses of one setting still
//   go through the editor's table, the packed ones (an FX output with its types, a send with its
//   pre/post switch, the globals flag) are whole bytes or bits of the common image. The value is
//   stored with the editor's program class, so a test sees an edit in the instrument's object
//   itself;
// - a common part or section dumped to a stored program (slot 32, its ID) changes the instrument's
//   copy of that program, which it holds already;
// - a save-as (mode 17) stores the channel's program under an ID and the name it carries (held as
//   heldName keeps it), with the arpeggiator and pads the channel holds now (its `arpBlocks` and
//   `padBlocks` entries, which the arpeggiator and pads messages change), where the object
//   transfer finds it, and acknowledges it.
#include "midi/NRPN_Module.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "support/SimLayerAddresses.h"
#include "support/SimulatedInstrument.h"

namespace testsupport {

namespace {

constexpr int kProgramDump = 2;
constexpr int kProgramTransferType = 138;
constexpr std::size_t kNameSize = 20;
constexpr int kStoredSlot = 32;

int b(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : 0; }

// The channel's program image with the arpeggiator and pads the channel holds in place of the
// image's own (the arpeggiator after the virtual parameter table, the pads the last section): the
// program a save-as stores is the one the channel plays. A block the channel does not hold, or an
// image whose sections do not read, keeps what the image holds.
platform::ByteBuffer withHeldBlocks(const SimulatedInstrument& sim, int channel, const platform::ByteBuffer& image)
{
    ObjProgramClass program;
    program.DATA = image;
    if (!program.OK())
        return image;
    const auto size = int64_t(image.size());
    const int64_t arp = program.OF_ARP(), pads = program.OF_PAD();
    if (arp < 0 || pads < arp || pads > size)
        return image;
    const auto heldArp = sim.arpBlocks.find(channel);
    const auto heldPads = sim.padBlocks.find(channel);
    platform::ByteBuffer result = image.mid(0, std::size_t(arp));
    result.append(heldArp != sim.arpBlocks.end() && heldArp->second.size() >= ObjProgramClass::kArpSize
                      ? heldArp->second
                      : image.mid(std::size_t(arp), std::size_t(pads - arp)));
    result.append(heldPads != sim.padBlocks.end() && heldPads->second.size() >= PadBlock::kMinSize
                      ? heldPads->second
                      : image.mid(std::size_t(pads), std::size_t(size - pads)));
    return result;
}

// The layer parameter number an address holds, and the value as the layer table holds it, read
// from the message bytes by the instrument's own layout (SimLayerAddresses); false for an address
// that holds no single setting.
bool layerParameterOf(const SimulatedInstrument::ParameterMessage& p, int& number, int& value)
{
    const simlayer::Decoded d = simlayer::decode(p.address2, p.address3, p.parameter);
    if (d.slot != simlayer::Slot::Setting)
        return false;
    number = d.number;
    value = p.value;
    if (value < 0 && d.wraps)
        value += 256;
    return true;
}

// The same for program-common parameters.
bool commonParameterOf(const SimulatedInstrument::ParameterMessage& p, int& number, int& value)
{
    for (int n = 0; n < 1200; ++n) {
        const auto a = NRPN_Module::Get_Prog_NRPN(n);
        if (a[0] + a[2] == 0 || a[0] != p.address2 || a[1] != p.address3 || a[2] != p.parameter)
            continue;
        switch (n) {
        case 36: case 56: case 83: case 86: case 87: case 95: case 107: return false; // shared or packed
        case 1102: number = 102; value = p.value; return true;
        case 1103: number = 103; value = 1 - p.value; return true;
        case 1104: number = 104; value = p.value; return true;
        case 1105: number = 105; value = 1 - p.value; return true;
        case 1199: number = 199; value = p.value; return true;
        default: number = n; value = p.value; return true; // the down range (53) too, held negative as sent
        }
    }
    return false;
}

// Program-common values that are a whole byte of the common image (the output switch of each FX
// with the bits kept beside it, each aux send with its pre/post switch), or one bit of it (the
// globals switch among the flags of byte 36): (segment, index, parameter) -> byte and bits taken.
struct CommonBits {
    int segment, index, parameter, byte, mask;
};
constexpr CommonBits kCommonBits[] = {
    {5, 0, 0, 83, 0xFF},  // the insert's output and its two types
    {5, 0, 2, 86, 0xFF},  // aux 1 send and pre/post
    {5, 0, 3, 87, 0xFF},  // aux 2 send and pre/post
    {5, 1, 0, 95, 0xFF},  // aux 1 output
    {5, 2, 0, 107, 0xFF}, // aux 2 output
};
constexpr int kGlobalsBit = 0x04;

bool applyCommonBits(const SimulatedInstrument::ParameterMessage& p, platform::ByteBuffer& common)
{
    auto put = [&](int byte, int mask, int v) {
        if (common.size() > std::size_t(byte))
            common.setByte(std::size_t(byte), uint8_t((common.byte(std::size_t(byte)) & ~mask) | (v & mask)));
    };
    if (p.address2 == 1 && p.address3 == 0 && p.parameter == 2) {
        put(36, kGlobalsBit, p.value ? kGlobalsBit : 0);
        return true;
    }
    for (const CommonBits& c : kCommonBits)
        if (c.segment == p.address2 && c.index == p.address3 && c.parameter == p.parameter) {
            put(c.byte, c.mask, p.value);
            return true;
        }
    return false;
}

class EditProgramHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() < 13 || m.compare(0, h.size(), h) != 0 || uint8_t(m.back()) != 0xF7 || b(m, 5) != kProgramDump)
            return false;
        const int id = b(m, 6) * 128 + b(m, 7), slot = b(m, 8), mode = b(m, 10 + 1);
        if (slot == kStoredSlot && id >= 1 && (mode == 1 || mode == 3)) {
            // A part of a stored program written under its ID (a rename writes its common part):
            // the instrument's copy under the ID takes it, where its dumps and the object
            // transfer read it. Only watched, as the edit buffers' dumps are.
            if (auto it = sim.objects.find({kProgramDump, id}); it != sim.objects.end()) {
                ObjProgramClass program;
                program.CopyFrom(it->second);
                if (applyProgramDump(program, m)) {
                    program.ReName(platform::ByteBuffer::fromString(heldName(program.DATA.mid(0, kNameSize).toString())));
                    it->second = program.DATA;
                    sim.transferObjects[{kProgramTransferType, id}] = {
                        program.DATA.mid(0, kNameSize).toString(), program.DATA.mid(kNameSize, program.DATA.size() - kNameSize)};
                }
            }
            return false;
        }
        if (slot > 15)
            return false;
        auto ack = [&](int code) {
            sim.send(h + platform::bytesToString({kProgramDump, b(m, 6), b(m, 7), slot, b(m, 9), b(m, 10), code, 0xF7}));
        };
        if (id == 0 && (mode == 1 || mode == 3)) {
            // A dump changes the program the edit buffer holds; a channel the test gave none
            // keeps none.
            if (auto it = sim.editPrograms.find(slot); it != sim.editPrograms.end()) {
                ObjProgramClass program;
                program.CopyFrom(it->second);
                if (applyProgramDump(program, m))
                    it->second = program.DATA;
            }
            // Only watched: the dump handler acknowledges the common part, and the section
            // handler (where a test adds it) the sections.
            return false;
        }
        if (mode == 17 && id >= 1 && id <= 8191 && m.size() == 13 + 18) {
            auto it = sim.editPrograms.find(slot);
            if (it == sim.editPrograms.end() || it->second.size() < kNameSize)
                return false; // nothing in that edit buffer: not answered
            const std::string name = heldName(m.substr(12, 18));
            platform::ByteBuffer image = withHeldBlocks(sim, slot, it->second);
            for (std::size_t i = 0; i < kNameSize; ++i)
                image.setByte(i, uint8_t(name[i]));
            sim.objects[{kProgramDump, id}] = image;
            sim.transferObjects[{kProgramTransferType, id}] = {name, image.mid(kNameSize, image.size() - kNameSize)};
            // With the FM parts of the channel's layers.
            for (auto fm = sim.storedFM.begin(); fm != sim.storedFM.end();)
                fm = fm->first.first == id ? sim.storedFM.erase(fm) : std::next(fm);
            for (const auto& [key, part] : sim.fmBlocks)
                if (key.first == slot)
                    sim.storedFM[{id, key.second}] = part;
            // And with the channel's arpeggiator and pads.
            sim.storedArp.erase(id);
            sim.storedPads.erase(id);
            if (auto arp = sim.arpBlocks.find(slot); arp != sim.arpBlocks.end())
                sim.storedArp[id] = arp->second;
            if (auto pads = sim.padBlocks.find(slot); pads != sim.padBlocks.end())
                sim.storedPads[id] = pads->second;
            ack(0);
            return true;
        }
        return false;
    }
};

} // namespace

std::unique_ptr<SimHandler> makeEditProgramHandler() { return std::make_unique<EditProgramHandler>(); }

bool applyParameterToEditProgram(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    auto it = sim.editPrograms.find(p.channel);
    if (it == sim.editPrograms.end() || (p.msgClass != 1 && p.msgClass != 2))
        return false;
    ObjProgramClass stored;
    stored.CopyFrom(it->second);
    MtnProgClass program;
    program.CopyFrom_Obj(stored);
    if (p.msgClass == 2 && (p.address1 < 0 || p.address1 >= program.ProgramLayerNo))
        return false;
    int number = 0, value = 0;
    if (p.msgClass == 2 &&
        simlayer::applyPacked(p.address2, p.address3, p.parameter, p.value, program.Zuvon, program.layerAt(p.address1).MLbL)) {
        // taken into the layer image as it stands
    } else if (p.msgClass == 1 && applyCommonBits(p, program.DAT_C)) {
        program.SetCommonEXP();
    } else if (p.msgClass == 2 ? !layerParameterOf(p, number, value) : !commonParameterOf(p, number, value)) {
        return false;
    } else if (p.msgClass == 2) {
        program.Store_LayerParameter(p.address1, number, value);
        // A block's DSP function (334, 354, 374, 394) is the byte before the block's fields in
        // the layer image: 163, 185, 229, 251.
        constexpr int kFunctionNumber[4] = {334, 354, 374, 394}, kFunctionByte[4] = {163, 185, 229, 251};
        for (int block = 0; block < 4; ++block) {
            LayerIntClass& l = program.layerAt(p.address1);
            if (number == kFunctionNumber[block] && l.MLbL.size() > std::size_t(kFunctionByte[block]))
                l.MLbL.setByte(std::size_t(kFunctionByte[block]), value & 0xFF);
        }
    } else {
        program.Store_CommonParameter(number, value);
    }
    it->second = program.Render_Obj();
    return true;
}

} // namespace testsupport
