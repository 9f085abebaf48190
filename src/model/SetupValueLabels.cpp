/*
 * Turns a setup value and its kind number into the text shown for it, and builds value menus from
 * those texts. Let_Setup_Label picks one rule per kind: a short fixed list, a number with a unit
 * or a special word, or a lookup in another module, some of which read the global store or the
 * current channel. An empty result means there is nothing to show, and valueMenuItems relies on
 * this to drop values from a menu. Nothing here writes to the store, but program and song texts
 * follow its contents at the moment of the call.
 */
#include "model/SetupValueLabels.h"

#include "model/Declaration_Module.h"
#include "model/MasterValueTexts.h"
#include "model/MtnClass.h"
#include "model/ObjectNameTexts.h"
#include "model/VP_Module.h"
#include "tables/FXScaleTexts.h"
#include "tables/LayerValueTexts.h"
#include "tables/NoteNames.h"
#include "tables/SetupEqCompTexts.h"
#include "tables/SetupValueTexts.h"

#include <initializer_list>

namespace Setup_Module {

namespace {

// Shifts v by first to get a list index, so a list can begin below zero: with first -1, value -1
// gives entry 0 and value 1 gives entry 2. A value off either end gives an empty text instead of
// reading outside the list.
std::string listed(std::initializer_list<const char*> texts, int64_t v, int64_t first = 0)
{
    const int64_t i = v - first;
    if (i < 0 || i >= static_cast<int64_t>(texts.size()))
        return {};
    return *(texts.begin() + i);
}

std::string dec(int64_t v) { return std::to_string(v); }

// A stored name as the store holds it, padding and all; only its control bytes become blanks: a
// tab or line feed taken from a file or the instrument would split the value text (a menu item
// shows what follows a tab in its shortcut column, a line feed starts a second line).
std::string asStored(std::string name)
{
    // The cast to unsigned matters where char is signed: a byte of 0x80 or above would otherwise
    // count as negative, pass the test for less than 0x20 and be blanked.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return name;
}

// The stored program's name, or nothing outside the store.
std::string programName(int64_t id)
{
    // The tests run left to right, so the store is checked for null and the ID for its range
    // before Program[id] is touched.
    const MtnClass* store = Declaration_Module::MtnOBJ.get();
    if (!store || id < 0 || id >= StoreArray<ObjProgramClass>::size() || !store->Program[id].OK())
        return {};
    return asStored(store->Program[id].Name());
}

std::string songName(int64_t id)
{
    const auto name = ObjectNames::storedName(ObjectNames::Kind::Song, id);
    return name ? asStored(*name) : std::string();
}

} // namespace

// The text is never empty, since the number is written even when no program name is found; a value
// menu of kind 1 therefore keeps its unnamed slots.
std::string programText(int64_t id) { return dec(id) + "   " + programName(id); }

std::string Let_Setup_Label(int64_t kind, int64_t v)
{
    namespace L = Mtn_Labels_Module;
    // Kinds that use listed come back empty for a value off their list, while those that write the
    // number with dec always give a text.
    switch (kind) {
    case 1: return programText(v);
    case 5: return L::SEP_Status(v);
    case 6: return L::MSF_Destin(v);
    case 7: return L::SEP_BankMode(v);
    case 9:
    case 30: return L::PEPOFFON(v);
    case 10: return dec(v) + " ST";
    case 11: return L::SEP_NoteMap(v);
    case 12:
    case 19: return dec(v) + "%";
    case 14: return L::SEP_VelCurve(v);
    // Only -1 is special here; -2 would show as a number. Kind 37 shows NONE for every negative
    // value.
    case 16: return v == -1 ? "NONE" : dec(v);
    case 17: return v < 0 ? "PROG" : dec(v) + " ST";
    case 18:
    // The current channel is read at call time, so a text obtained earlier may not fit after the
    // channel changes.
    case 188: return VP_Module::SEP_ModDestVP(Declaration_Module::CUR_CHANNEL, v);
    case 22: return L::SEP_EnEx(v);
    case 23: return L::SEP_RibSec(v);
    case 24: return L::SEP_RibNum(v);
    case 25: return L::SEP_SWType(v);
    case 26: return L::SEP_Estate(v);
    case 27: return L::SEP_BMP(v);
    case 28: return v == 0 ? "OFF" : "Arp " + dec(v);
    case 31: return L::SEP_ArpLatch(v);
    case 32: return L::SEP_ArpOrder(v);
    case 33: return L::SEP_ArpBeat(v);
    case 34: return L::SEP_ArpLimit(v);
    case 35: return L::SEP_ArpVel(v);
    case 36: return v < 0 ? "PROG" : dec(v) + " ct";
    case 37: return v < 0 ? "NONE" : dec(v);
    case 40: return L::SEP_RSyncZone(v);
    case 41: return L::SEP_RSyncType(v);
    case 42: return L::SEP_RSrcTrack(v);
    case 43: return L::SEP_RTempo(v);
    case 50: return L::PEPSONGNAME(v);
    case 60: return "Channel " + dec(v + 1);
    case 61: return listed({"Zone Mutes ", "Zuv Control"}, v);
    case 62: return L::SEP_ArpSync(v);
    case 63: return L::SEP_ArpBeatsNew(v);
    case 64: return v == 0 ? "AUTO" : dec(v);
    case 65: return listed({"This Zone", "All Zones"}, v);
    case 66: return listed({"Start/Stop", "One Shot"}, v);
    case 67: return listed({"Off", "MIDI CC", "Notes/Chord"}, v, -1);
    case 68: return L::SEP_PadParam(v);
    case 69: return v < 0 ? "PRG" : dec(v) + "%";
    case 70: return listed({"None ", "Forever", "Once"}, v);
    // The limit is tested first, so 60000 and above never reach the song lookup. A number without
    // a stored song still shows, with nothing after it.
    case 71: return v >= 60000 ? "NONE" : "RIFF NO: " + dec(v) + " " + songName(v);
    case 81: return L::SEP_ShiftPat(v);
    case 82: return L::SEP_VelPat(v);
    case 83: return listed({"Traditional", "Fixed"}, v);
    case 100: return listed({"N ", "(Y)", "Y"}, v);
    case 101: return L::PEPFXCHAIN(v);
    case 102: return listed({"NO", "YES"}, v);
    case 103: return VP_Module::get_ModControl(0, v, false);
    case 104: return listed({"OUT", "IN"}, v);
    case 105: return listed({"(L+R)/2", "LEFT", "RIGHT"}, v);
    case 106: return listed({"L+R", "LEFT", "RIGHT"}, v);
    case 107: return FX_Fun_Module::FXF_Gain(v);
    case 108: return L::SCE_25088_Frq(v);
    case 109: return L::SCE_EQWidth(v);
    case 110: return L::SCE_228ms(v);
    case 111: return L::SCE_3000ms(v);
    case 112: return L::SCE_EQRatio(v);
    case 113: return listed({"EQ=>Compressor", "Compressor=>EQ"}, v);
    case 114: return listed({"Master FX Enabled", "Master FX Bypassed"}, v);
    case 115: return listed({"MASTER", "MULTI"}, v);
    // The stored value is 96 above the decibel figure: 96 shows as 0 dB and 90 as -6 dB. The test
    // for -1 has to come first, or it would show as -97 dB.
    case 116: return v == -1 ? "PRG" : dec(v - 96) + " dB";
    case 117: return L::SEP_FXChnRT(v);
    case 121: return L::SEP_DrumPadMode(v);
    case 122: return L::PEPFXOUT(v);
    case 167: return L::SEP_InpCh(v);
    case 216: return listed({"Internal", "External"}, v);
    case 241: return L::SEP_PadControl(v);
    // Always empty, so a value menu of this kind has no items.
    case 250: return {};
    case 302: return v == -1 ? "PER NOTE" : v == 0 ? "AUTO" : dec(v);
    case 303: return v < 0 ? "NONE" : v == 0 ? "Both" : "Only SW";
    case 815: return L::SEP_ArpPreset(v);
    case 1000: return v < 0 ? "NONE" : NoteNames::keyName(v);
    case 1101: return L::PEPFXCHAINclean(v);
    default: return dec(v);
    }
}

} // namespace Setup_Module

namespace Setup_Module {

std::vector<std::pair<int64_t, std::string>> valueMenuItems(int64_t kind, int64_t first, int64_t last)
{
    // Each text stays paired with its value because skipped values leave gaps: kind 67 from -2 to
    // 2 gives items for -1, 0 and 1 only, and the position in the list is not the value. A first
    // above last gives an empty list.
    std::vector<std::pair<int64_t, std::string>> items;
    for (int64_t v = first; v <= last; ++v) {
        std::string text = Let_Setup_Label(kind, v);
        if (!text.empty())
            items.emplace_back(v, std::move(text));
    }
    return items;
}

} // namespace Setup_Module
