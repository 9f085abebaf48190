// The master object: its images and the change messages of master parameters.
#include "model/ObjectNameTexts.h"
#include "model/MasterClass.h"

#include "model/Declaration_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnClass.h"
#include "tables/MasterPageDescriptors.h"


using Int = MasterClass::Int;

// The images must be new before holdInRangeValues runs, because it reads and writes its settings
// through them. The reply texts, the hooks, SectionOrigin and the volume and pan arrays keep their
// contents when this is called again.
void MasterClass::Constructor()
{
    DAT_F = platform::ByteBuffer(kFXLength);
    DAT_M = platform::ByteBuffer(kMainLength);
    DAT_E = platform::ByteBuffer(kEditLength);
    DAT_MESS = platform::ByteBuffer(kMessagesLength);
    holdInRangeValues();
}

void MasterClass::holdInRangeValues()
{
    for (const descriptors::MasterPageRow& row : descriptors::masterPageRows()) {
        const descriptors::ControlDescriptor& c = row.control;
        const Int v = read_Master_Vor(c.index);
        if (v >= c.min && v <= c.max)
            continue;
        write_Master_Vor(c.index, c.index == kTempoNumber ? kHeldTempo : c.min);
    }
}

namespace {

bool sendsMasterMidi(Int n)
{
    switch (n) {
    case 42: case 43: case 45: case 47: case 48: case 49: case 50: case 51: case 52: case 53:
    case 55: case 57: case 58: case 59: case 60: case 62:
        return true;
    default:
        return false;
    }
}

// Shares no number with sendsMasterMidi, so the order in which sendShared tests the two lists
// makes no difference.
bool sendsMasterCommon(Int n)
{
    switch (n) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 10: case 12: case 14: case 16: case 18: case 19:
    case 20: case 21: case 22: case 24: case 26: case 29: case 30: case 31: case 32: case 33: case 34:
    case 36: case 40: case 70:
        return true;
    default:
        return false;
    }
}

// The rows every model's sender shares; false when the number is for the model's own table.
bool sendShared(Int number, Int value)
{
    if (sendsMasterMidi(number)) {
        NRPN_Module::Send_NRPN_MstMIDI(number, value);
    } else if (sendsMasterCommon(number)) {
        // 3, 5, 19 and 31 have no entry in the common table, so nothing goes out for them.
        NRPN_Module::Send_NRPN_MstComm(number, value);
    } else if (number == 400) {
        NRPN_Module::Send_NRPN_MstTempo(24, value);
    } else if (number == 401) {
        NRPN_Module::Send_NRPN_MstTempo(25, value);
    } else {
        return false;
    }
    // Also reached for 3, 5, 19 and 31, which keeps the callers from trying those numbers in their
    // own model's table.
    return true;
}

} // namespace

// Only sends; storing the value in the image is a separate call. The Blm, Hesta and Mor senders
// forward here as well, so they share this fallback table.
void MasterClass::Upd_TPN_Vor(Int number, Int value)
{
    if (!sendShared(number, value))
        NRPN_Module::Send_NRPN_MstBelmarBlm(number, value);
}

void MasterClass::Upd_TPN_Bvs(Int number, Int value)
{
    if (!sendShared(number, value))
        NRPN_Module::Send_NRPN_MstBelmarBvs(number, value);
}

void MasterClass::Upd_TPN_Lumo(Int number, Int value)
{
    if (!sendShared(number, value))
        NRPN_Module::Send_NRPN_MstBelmarLumo(number, value);
}

std::string MasterClass::channelCaption(int channel, Int program) const
{
    std::string name;
    // A set hook wins over the program store. Without a hook, a missing store or a program outside
    // 0 to kSlots - 1 leaves the name empty, and the caption still carries the number.
    if (hooks.programName)
        name = hooks.programName(program);
    else if (Declaration_Module::MtnOBJ && program >= 0 && program < MtnClass::kSlots)
        name = Declaration_Module::MtnOBJ->Program[program].Name();
    return ObjectNames::channelButtonCaption(channel, std::to_string(program) + "   " + name);
}

ContentOrigin MasterClass::originOf(std::initializer_list<int> parts) const
{
    ContentOrigin all;
    all.read();
    for (int p : parts) {
        // A part number outside the array is skipped and does not make the result unknown.
        if (p < 0 || p >= int(SectionOrigin.size()))
            continue;
        const ContentOrigin& section = SectionOrigin[std::size_t(p)];
        // Cut short outranks not known: it ends the loop even when an earlier section has already
        // made the result unknown.
        if (section.cutShort()) {
            all.readBegun(1);
            return all;
        }
        // The loop goes on after this, since a later section may still be cut short.
        if (!section.known())
            all.forget();
    }
    return all;
}
