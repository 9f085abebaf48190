// The edit multi's zones as the instrument keeps them in its own copy of the edit multi
// (`objects[{11, 0}]`): the zone commands (domain 4: 9 duplicates zone x after the last zone, 10
// removes zone x) and the zone settings, so a multi saved afterwards, or a zone asked for again,
// holds them. Zone parameter messages are class 5 on the first channel, the zone in controller
// 111:
//   (zone, 0, 0) the zone common block: index 0 the zone's status ("Active", zone byte 2: a
//   zone switched on or off stays so in a multi saved afterwards); index 15 / 16 the key range's
//   low / high note (zone bytes 18 / 19); index 23 / 24 the volume and its exit value, 25 / 26 the pan and its exit
//   value: the third and fourth bytes of the zone's first and second entry/exit records (the
//   list's 16-bit count first, then 4 bytes a record), taken only where the zone has the record;
//   (zone, 1, 0) the zone's velocity: index 2 / 3 the velocity range's low / high end (zone bytes
//   31 / 32);
//   (zone, 2, controller) a continuous controller's record: index 1 its scale (record bytes 13
//   and 14, high byte first), index 2 its offset (15 and 16); an "Off" record keeps only its
//   first bytes and takes neither.
// A zone's program (zone, 0, 0), index 8 its bank and index 9 its number in the bank (the ID less
// one, in banks of 128), is stored in the zone's "MIDI Bank" and "MIDI Program" fields and as its
// program, and played at once: the stored program becomes the zone's edit program
// (applyZoneProgram). In multi mode the edit programs are the zones': the one the editor
// addresses with number n (the slot of a dump or request, the channel of a parameter message) is
// zone n's, whatever MIDI channel the zone plays on, so two zones on one channel keep a program
// each. The zones' programs play in multi mode only: entering it, and on a change of multi in
// it, each zone plays the program the edit multi gives it (playZonePrograms); back in program
// mode every channel plays the edit program it had there, with its pads block
// (applyModeChange). A removed zone's
// followers take their data up with them, and in multi mode their edit programs too
// (moveZonesUp).
#include "support/SimulatedInstrument.h"

#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace testsupport {

namespace {

constexpr int kMultiClass = 5;

struct ZoneByte {
    int segment, index, byte;
};
constexpr ZoneByte kZoneBytes[] = {{0, 0, 2}, {0, 15, 18}, {0, 16, 19}, {1, 2, 31}, {1, 3, 32}};

// Zone common index -> (entry/exit record, byte in the record).
struct EntryExitField {
    int index, record, byte;
};
constexpr EntryExitField kEntryExitFields[] = {{23, 0, 2}, {24, 0, 3}, {25, 1, 2}, {26, 1, 3}};

struct RecordField {
    int index, byte;
};
constexpr RecordField kControllerFields[] = {{1, 13}, {2, 15}};

} // namespace

bool applyEditMultiZoneField(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != kMultiClass || p.channel != 0 || p.address1 < 0 || p.address1 > 15)
        return false;
    auto it = sim.objects.find({11, 0});
    if (it == sim.objects.end())
        return false;
    MultiClass m;
    m.DATA = it->second;
    if (!m.Calculate_Offsets() || p.address1 >= m.read_ZONE_COUNT())
        return false;
    const auto zoneStart = std::size_t(m.Zone_Offset[std::size_t(p.address1)]);
    if (p.address3 == 0)
        for (const ZoneByte& f : kZoneBytes)
            if (f.segment == p.address2 && f.index == p.parameter) {
                it->second.setByte(zoneStart + std::size_t(f.byte), p.value & 0xFF);
                return true;
            }
    if (p.address2 == 0 && p.address3 == 0)
        for (const EntryExitField& f : kEntryExitFields)
            if (f.index == p.parameter) {
                const auto list = std::size_t(m.Zone_EntryExit_Offset[std::size_t(p.address1)]);
                const int records = int(it->second.byte(list)) * 256 + int(it->second.byte(list + 1));
                if (f.record >= records)
                    return false;
                it->second.setByte(list + 2 + 4 * std::size_t(f.record) + std::size_t(f.byte), p.value & 0xFF);
                return true;
            }
    if (p.address2 == 2 && p.address3 >= 0 && p.address3 < m.Zone_Control_num[std::size_t(p.address1)]) {
        const MultiClass::Int record = m.offset_ZONE_Control(p.address1, p.address3);
        const MultiClass::Int next = m.Calc_Zone_Controls_Item(record);
        for (const RecordField& f : kControllerFields)
            if (f.index == p.parameter) {
                const auto at = std::size_t(record + 1 + f.byte);
                if (record == 0 || MultiClass::Int(at + 1) > next)
                    return false; // an off record holds no such field
                it->second.setUInt16(at, unsigned(p.value) & 0xFFFF);
                return true;
            }
    }
    return false;
}

void playZonePrograms(SimulatedInstrument& sim)
{
    auto it = sim.objects.find({11, 0});
    if (it == sim.objects.end())
        return;
    MultiClass m;
    m.DATA = it->second;
    try {
        if (!m.Calculate_Offsets())
            return;
        const int zones = int(std::min<MultiClass::Int>(m.read_ZONE_COUNT(), 16));
        for (int z = 0; z < zones; ++z) {
            const auto program = sim.objects.find({2, int(m.read_ZONE_Common_Program(z))});
            if (program != sim.objects.end())
                sim.editPrograms[z] = program->second;
        }
    } catch (const platform::RuntimeException&) {
        // An edit multi whose zones cannot be walked plays nothing new.
    }
}

bool applyModeChange(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != 12 || p.channel != 0 || p.address1 != 0 || p.address2 != 0 || p.address3 != 0 || p.parameter != 11)
        return false;
    if (p.value == 2 && !sim.programModePrograms) {
        sim.programModePrograms = sim.editPrograms;
        sim.programModeChannelPrograms = sim.channelPrograms;
        sim.programModePadBlocks = sim.padBlocks;
        playZonePrograms(sim);
    } else if (p.value == 1 && sim.programModePrograms) {
        sim.editPrograms = std::move(*sim.programModePrograms);
        sim.programModePrograms.reset();
        if (sim.programModeChannelPrograms)
            sim.channelPrograms = std::move(*sim.programModeChannelPrograms);
        sim.programModeChannelPrograms.reset();
        if (sim.programModePadBlocks)
            sim.padBlocks = std::move(*sim.programModePadBlocks);
        sim.programModePadBlocks.reset();
    }
    return true;
}

bool applyZoneProgram(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != kMultiClass || p.channel != 0 || p.address1 < 0 || p.address1 > 15 || p.address2 != 0 ||
        p.address3 != 0 || p.parameter != 9)
        return false;
    const auto memory = sim.parameterMemory.find({0, kMultiClass, p.address1, 0, 0, 8});
    const int bank = memory == sim.parameterMemory.end() ? 0 : memory->second;
    // The program number comes one below its place in the bank, the bank's place 0 as 255 (the
    // zone's first user program, 4096, is bank 32 and 255).
    const int place = p.value == 255 ? 0 : p.value + 1;
    const int id = bank * 128 + place;
    // The edit multi gives the zone the program from now on (also an ID that holds none), and
    // its "MIDI Bank" and "MIDI Program" fields (zone bytes 11-12 and 13, which the two messages
    // address) hold the bank and the place: its next zone dump, and a multi saved, say so.
    if (const auto multi = sim.objects.find({11, 0}); multi != sim.objects.end()) {
        MultiClass m;
        m.DATA = multi->second;
        if (m.Calculate_Offsets() && p.address1 < m.read_ZONE_COUNT()) {
            m.write_ZONE_Common_Program(p.address1, id);
            m.write_ZONE_Common_MIDI_Bank(p.address1, bank);
            m.write_ZONE_Common_MIDI_Program(p.address1, place);
            multi->second = m.DATA;
        }
    }
    const auto program = sim.objects.find({2, id});
    if (program == sim.objects.end())
        return false;
    // The zone's own edit program; another zone on the same MIDI channel keeps its own.
    sim.editPrograms[p.address1] = program->second;
    return true;
}

namespace {

// A map keyed by zone (or by the edit program a zone plays): the entries from zone x + 1 to
// count - 1 move up one place, and x's goes to the place the last zone left (dropped where
// `dropGone`).
template <class Map>
void moveUp(Map& map, int x, int count, bool dropGone)
{
    using Value = typename Map::mapped_type;
    std::optional<Value> gone;
    if (const auto it = map.find(x); it != map.end())
        gone = std::move(it->second);
    for (int z = x; z < count - 1; ++z) {
        if (const auto next = map.find(z + 1); next != map.end())
            map[z] = std::move(next->second);
        else
            map.erase(z);
    }
    if (gone && !dropGone)
        map[count - 1] = std::move(*gone);
    else
        map.erase(count - 1);
}

// The same for a map keyed by (edit program, something).
template <class Map>
void moveUpByFirst(Map& map, int x, int count)
{
    Map moved;
    for (auto& [key, value] : map) {
        auto k = key;
        int& slot = std::get<0>(k);
        if (slot == x)
            slot = count - 1;
        else if (slot > x && slot < count)
            --slot;
        moved.emplace(k, std::move(value));
    }
    map = std::move(moved);
}

// Zone x of count went: the zones' own data move up with their zones, and in multi mode so do
// the edit programs they play, with everything the instrument keeps of each (its edits, its
// pads, arpeggiator and sequencer blocks, its FM data, organ settings, algorithms and its layers'
// mute and solo). The removed zone's edit program goes to the place the last zone left.
void moveZonesUp(SimulatedInstrument& sim, int x, int count)
{
    moveUp(sim.ccsZones, x, count, true);
    moveUp(sim.multiRiffs, x, count, true);
    moveUp(sim.multiPerKey, x, count, true);
    moveUp(sim.multiSinglePad, x, count, true);
    if (!sim.programModePrograms)
        return;
    moveUp(sim.editPrograms, x, count, false);
    moveUp(sim.padBlocks, x, count, false);
    moveUp(sim.arpBlocks, x, count, false);
    moveUp(sim.ccsPrograms, x, count, false);
    moveUpByFirst(sim.fmBlocks, x, count);
    moveUpByFirst(sim.organParameters, x, count);
    moveUpByFirst(sim.editAlgorithms, x, count);
    moveUpByFirst(sim.layerParameters, x, count);
    moveUpByFirst(sim.layerMuted, x, count);
    moveUpByFirst(sim.layerSoloed, x, count);
}

} // namespace

void applyZoneCommand(SimulatedInstrument& sim, int channel, int domain, int subDomain, int action, int x)
{
    constexpr int kZoneCommands = 4, kDuplicate = 9, kRemove = 10, kMaxZones = 16;
    constexpr std::size_t kZoneCountByte = 67;
    if (domain != kZoneCommands || subDomain != 0 || channel != 0 || (action != kDuplicate && action != kRemove))
        return;
    auto it = sim.objects.find({11, 0});
    if (it == sim.objects.end())
        return;
    MultiClass m;
    m.DATA = it->second;
    if (!m.Calculate_Offsets())
        return;
    const int count = int(m.read_ZONE_COUNT());
    if (x < 0 || x >= count)
        return;
    auto zone = [&](int z) {
        return m.DATA.mid(std::size_t(m.Zone_Offset[std::size_t(z)]), std::size_t(m.Zone_Length[std::size_t(z)]));
    };
    platform::ByteBuffer image = m.DATA.mid(0, std::size_t(m.Zone_Offset[0]));
    if (action == kDuplicate) {
        // A copy of zone x after the last zone.
        if (count >= kMaxZones)
            return;
        for (int z = 0; z < count; ++z)
            image.append(zone(z));
        image.append(zone(x));
        image.setByte(kZoneCountByte, count + 1);
    } else {
        // Zone x goes; the zones after it move up. The last zone stays.
        if (count < 2)
            return;
        for (int z = 0; z < count; ++z)
            if (z != x)
                image.append(zone(z));
        image.setByte(kZoneCountByte, count - 1);
        moveZonesUp(sim, x, count);
    }
    it->second = image;
}

} // namespace testsupport
