/*
 * Takes edits of arpeggiator settings and steps, and supplies each setting's range, address and
 * display text. A setting's edit runs from the range check to the value cache, then the byte image
 * of the program or multi, then the editor callback, and last the message to the instrument. A
 * step's edit takes the shorter way from image to message, without cache or callback. The domain
 * tells whether the target is a program channel or a zone of the multi; cache entry, storage and
 * address depend on it.
 */
#include "model/Arp_Module.h"

#include "midi/NRPN_Module.h"
#include "model/ArpBlock.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "tables/LayerValueTexts.h"
#include "tables/NoteNames.h"
#include "tables/SetupValueTexts.h"

#include <map>
#include <stdexcept>

namespace Arp_Module {

std::function<void(Int, Int, Int)> editorUpdate;
bool SeqDrawSteps = false;
bool ArpLib_on = false;

namespace {

// Rows must stay in order of their leading number without gaps, since parameter(n) takes row n -
// 1: Tempo, 17, is found at index 16.
const Parameter kTable[] = {
    {1, "Beats", 1, 384, 33, 2, 8},
    {2, "Duration", 1, 100, 2, 2, 9},
    {3, "Duration Mode", 0, 1, 3, 0, 26},
    {4, "Duration Pattern", 0, 7, 4, 0, 27},
    {5, "Key Zone High", 0, 127, 1000, 5, 1},
    {6, "Key Zone Low", 0, 127, 1000, 5, 0},
    {7, "Latch", 0, 9, 31, 0, 3},
    {8, "Limit Option", 0, 6, 34, 0, 16},
    {9, "Mode", -1, 1, 9, 0, 28},
    {10, "Number Steps", 1, 48, 0, 2, 33},
    {11, "Play Order", 0, 8, 32, 0, 4},
    {12, "Shift Amount", -88, 88, 10, 2, 14},
    {13, "Shift Limit", 0, 60, 0, 2, 15},
    {14, "Shift Mode", 0, 1, 14, 0, 18},
    {15, "Shift Pattern", 0, 8191, 81, 0, 29},
    {16, "State", 0, 1, 30, 1, 2},
    {17, "Tempo", 19, 320, 17, 2, 24},
    {18, "Fraction", 0, 99, 18, 2, 25},
    {19, "Velocity", 0, 23, 35, 0, 11},
    {20, "Fixed Velocity", 1, 127, 0, 2, 12},
    {21, "Velocity Pattern", 0, 8191, 82, 0, 7},
    {22, "Arp Preset", 1, 8191, 22, -1, 2},
    {23, "Sync Type", 0, 2, 51, 0, 19},
};

std::map<std::pair<Int, Int>, Values>& cache()
{
    static std::map<std::pair<Int, Int>, Values> c;
    return c;
}

std::string orNumber(const std::string& text, Int v) { return text.empty() ? std::to_string(v) : text; }

MtnProgClass* programOf(Int channel)
{
    if (channel < 0 || channel >= 16)
        return nullptr;
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)].get();
}

MultiClass* multiOf() { return Program_Banks_Module::MtnSET.get(); }

} // namespace

const Parameter& parameter(Int n)
{
    if (n < 1 || n > 23)
        throw std::out_of_range("arpeggiator parameter " + std::to_string(n));
    return kTable[n - 1];
}

std::array<Int, 3> address(Int domain, Int n)
{
    // Arp Preset has an address of its own in each domain, and the index in its table row is not
    // used here. For the others the middle number is 0, the place where ARP_StepChanged puts the
    // step.
    if (n == 22)
        return domain == kZone ? std::array<Int, 3>{0, 0, 37} : std::array<Int, 3>{10, 0, 2};
    return {domain == kZone ? 5 : 6, 0, parameter(n).index};
}

// One set of values per program channel and per zone: one array for all, as the window once kept
// it, would show, and on an edit send, another channel's or zone's values for the one shown.
Values& values(Int domain, Int target) { return cache()[{domain, target}]; }
// Destroys the entries, so a reference obtained from values() must not be kept across this call.
// Merely asking values() for a new pair creates its entry and makes valuesClear() false.
void clearValues() { cache().clear(); }
bool valuesClear() { return cache().empty(); }

std::string AP_DurationPattern(Int v)
{
    switch (v) {
    case -1:
    case 0: return "NONE";
    case 1: return "Long-Short";
    case 2: return "Long-2Short";
    case 3: return "Long-3Short";
    case 4: return "6 Short";
    case 5: return "8 Short";
    case 6: return "12 Short";
    case 7: return "16 Short";
    default: return std::to_string(v);
    }
}

std::string Let_Arp_Label(Int code, Int v)
{
    namespace L = Mtn_Labels_Module;
    const std::string n = std::to_string(v);
    switch (code) {
    case 2: return n + "%";
    case 3: return v == 0 ? "Fixed" : v == 1 ? "Pattern" : n;
    case 4: return AP_DurationPattern(v);
    case 9: return v == -1 ? "Off" : v == 0 ? "Classic" : v == 1 ? "Step Sequencer" : n;
    case 10: return n + " ST";
    case 14: return v == 0 ? "Alg" : v == 1 ? "Pattern" : n;
    // Tempo starts at 19, which stands for System; ArpBlock::decode turns each stored tempo below
    // 20 into that 19.
    case 17: return v < 20 ? "System" : n + " bpm";
    // A single digit needs its leading zero to read as hundredths: 5 gives ".05" and 42 gives
    // ".42".
    case 18: return (v < 10 ? ".0" : ".") + n;
    case 30: return L::PEPOFFON(v);
    case 31: return L::SEP_ArpLatch(v);
    case 32: return L::SEP_ArpOrder(v);
    case 33: return "1/" + n;
    case 34: return L::SEP_ArpLimit(v);
    case 35: return L::SEP_ArpVel(v);
    case 51: return L::SEP_RSyncType(v);
    // Stored objects by number and name, as they are stored now.
    case 81: return L::SEP_ShiftPat(v);
    case 82: return L::SEP_VelPat(v);
    case 815: return L::SEP_ArpPreset(v);
    case 1000: return v < 0 ? "NONE" : orNumber(NoteNames::keyName(v), v);
    default: return n;
    }
}

bool ARP_ValueChanged(Int domain, Int target, Int p, Int value)
{
    const Parameter& par = parameter(p);
    // Refused before anything is written: Tempo 320 passes and 321 returns false. A p outside 1 to
    // 23 has already thrown in parameter().
    if (value < par.min || value > par.max || (domain != kProgram && domain != kZone))
        return false;
    values(domain, target)[static_cast<std::size_t>(p)] = value;
    // Stored in the image too: the buffer's block or the multi's zone goes whole to the instrument
    // and into files and the store later, and left unstored it would put the old value back.
    if (domain == kProgram) {
        if (MtnProgClass* program = programOf(target)) {
            // The result is not consulted: for Arp Preset, which has no field in the block, the
            // image stays as it is while the cache and the message still carry the value.
            ArpBlock::store(program->DAT_ARP, p, value);
            program->NoteEdit();
        }
    } else if (MultiClass* multi = multiOf()) {
        multi->write_ZONE_Arp(target, p, value);
    }
    if (editorUpdate)
        editorUpdate(domain, target, p);
    const auto a = address(domain, p);
    if (domain == kZone) {
        Win_Manage_Module::noteSetupEdit();
        NRPN_Module::Send_NRPN_Arp(0, 5, target, a[0], a[1], a[2], value);
    } else {
        NRPN_Module::Send_NRPN_Arp(target, 1, 0, a[0], a[1], a[2], value);
    }
    return true;
}

bool ARP_StepChanged(Int domain, Int target, Int row, Int step, Int value)
{
    if (row < 0 || row > 3 || step < 0 || step >= 64)
        return false;
    if (domain == kZone) {
        // Stored where the zone's segment holds the step, and sent as the zone's setting.
        if (MultiClass* multi = multiOf())
            multi->write_ZONE_Arp_SQ(target, row, step, value);
        Win_Manage_Module::noteSetupEdit();
        NRPN_Module::Send_NRPN_Arp(0, 5, target, 5, step, 34 + row, value);
        return true;
    }
    if (domain != kProgram)
        return false;
    MtnProgClass* program = programOf(target);
    // Unlike a setting, a program's step is sent only once the block has taken it: a missing
    // program, or a step at or past the block's own count (at most 48, below the 64 tested above),
    // sends nothing.
    if (!program || !ArpBlock::storeStep(program->DAT_ARP, ArpBlock::Row(row), step, value))
        return false;
    program->NoteEdit();
    NRPN_Module::Send_NRPN_Arp(target, 1, 0, 6, step, 34 + row, value);
    return true;
}

} // namespace Arp_Module
