// The instrument's edit multi, as far as its parameter messages (class 5, channel 0) set it:
//   (address1 0, 5, 0) the multi's tempo: parameter 24 whole BPM (0: the clock is external),
//   25 its hundredths;
//   (address1 zone, 6, 0) the zone's riff: parameter 0 active, 5 root note, 6 / 7 trigger low /
//   high, 8 / 9 release low / high, 14 tempo (-2 sequence, -1 multi, 0 external, else whole BPM),
//   15 its hundredths, 17 / 18 the start position's high and low parts (ticks / 8192 and the
//   rest), 19 / 20 the stop position's;
//   (address1 zone, 2, controller) parameter 14: a continuous controller's mode, and
//   (address1 zone, 3, controller) parameter 17: a switch-type controller's mode, laid out anew
//   in the edit multi's zone (an "Off" controller keeps a short record), so the next zone dump
//   shows it; parameters 31-38 of (zone, 3, controller): the per-key velocities of its chord,
//   answered with the zone's additional data (part 5).
// A zone dump into the edit multi replaces the zone there (storeEditMultiZone); the base that
// ends a whole multi's dump leaves the zones it counts and none after them.
#include "support/SimulatedInstrument.h"

#include "model/MultiClass.h"
#include "platform/Exceptions.h"

namespace testsupport {

bool applyEditMultiParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
{
    if (p.msgClass != 5 || p.channel != 0)
        return false;
    if (p.address1 == 0 && p.address2 == 5 && p.address3 == 0) {
        if (p.parameter == 24)
            sim.multiTempo = p.value;
        else if (p.parameter == 25)
            sim.multiTempoHundredths = p.value;
        else
            return false;
        return true;
    }
    if (p.address1 >= 0 && p.address1 <= 15 && ((p.address2 == 2 && p.parameter == 14) || (p.address2 == 3 && p.parameter == 17))) {
        auto it = sim.objects.find({11, 0});
        if (it == sim.objects.end())
            return false;
        MultiClass m;
        m.DATA = it->second;
        if (!m.Calculate_Offsets())
            return false;
        const int mode = p.value;
        if (!m.Set_Controller_Mode(p.address1, p.address2 == 3, p.address3, mode))
            return false;
        it->second = m.DATA;
        return false; // the parameter memory keeps it too
    }
    if (p.address1 >= 0 && p.address1 <= 15 && p.address2 == 3 && p.parameter >= 31 && p.parameter <= 38 &&
        p.address3 >= 0 && p.address3 < 46) {
        sim.multiPerKey[p.address1][std::size_t(p.address3)][std::size_t(p.parameter - 31)] = p.value;
        return false;
    }
    if (p.address2 != 6 || p.address3 != 0 || p.address1 < 0 || p.address1 > 15)
        return false;
    SimulatedInstrument::EditMultiRiff& r = sim.multiRiffs[p.address1];
    switch (p.parameter) {
    case 0: r.active = p.value; return true;
    case 5: r.rootNote = p.value; return true;
    case 6: r.triggerLow = p.value; return true;
    case 7: r.triggerHigh = p.value; return true;
    case 8: r.releaseLow = p.value; return true;
    case 9: r.releaseHigh = p.value; return true;
    case 14: r.tempo = p.value; return true;
    case 15: r.tempoHundredths = p.value; return true;
    case 17: r.startHigh = p.value; return true;
    case 18: r.startLow = p.value; return true;
    case 19: r.stopHigh = p.value; return true;
    case 20: r.stopLow = p.value; return true;
    default: return false;
    }
}

namespace {
// The instrument's edit multi changed by `change` (which may refuse, throwing); false when it
// holds none, its layout does not measure or the change is refused, and nothing changes.
template <class Change>
bool changeEditMulti(SimulatedInstrument& sim, Change change)
{
    auto it = sim.objects.find({11, 0});
    if (it == sim.objects.end())
        return false;
    MultiClass m;
    m.DATA = it->second;
    if (!m.Calculate_Offsets())
        return false;
    try {
        change(m);
    } catch (const platform::RuntimeException&) {
        return false;
    }
    it->second = m.DATA;
    return true;
}
// The base ends a whole multi's dump (its zones, then its FX section, then the base): the edit
// multi is then the multi sent, with the zones its base counts and none after them. A multi of
// fewer zones sent over one of more (a zone removed while the instrument was away, sent whole at
// its return) leaves no zone of the earlier one behind, which a save of the multi would store.
void keepCountedZones(MultiClass& m)
{
    const MultiClass::Int n = m.read_ZONE_COUNT();
    if (n < 0 || n > MultiClass::kMaxZones || !m.Calculate_Offsets())
        return;
    const MultiClass::Int end =
        n == 0 ? MultiClass::Offset_Zone_One() : m.Zone_Offset[std::size_t(n - 1)] + m.Zone_Length[std::size_t(n - 1)];
    if (end < MultiClass::Int(m.DATA.size()))
        m.DATA = m.DATA.mid(0, end);
    m.Calculate_Offsets();
}
} // namespace

bool storeEditMultiZone(SimulatedInstrument& sim, int zone, const std::string& payload)
{
    return changeEditMulti(sim, [&](MultiClass& m) { m.Unpack_Zone(zone, payload); });
}

bool storeEditMultiSection(SimulatedInstrument& sim, int part, const std::string& payload)
{
    const std::map<int, std::string> zones = std::move(sim.editMultiZonesSent);
    sim.editMultiZonesSent.clear();
    for (const auto& [zone, zonePayload] : zones)
        storeEditMultiZone(sim, zone, zonePayload);
    return changeEditMulti(sim, [&](MultiClass& m) {
        if (part == 0) {
            m.Unpack_Base(payload);
            keepCountedZones(m);
        } else {
            m.Unpack_FX(payload);
            if (!sim.multiFX.empty())
                sim.multiFX = m.DATA.mid(68, sim.multiFX.size());
        }
    });
}

} // namespace testsupport
