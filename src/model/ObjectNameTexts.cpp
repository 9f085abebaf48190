/*
 * Turns stored-object IDs into the texts that parameters and value lists show. Each label function
 * first settles its special values, such as 0 or the no-song range, and then goes through
 * displayText or listText, which both ask storedName for the name. storedName picks the array for
 * the kind and reports a missing store or an ID out of range as nothing, so the two helpers decide
 * what to show instead. The remaining functions clean up fixed-width names and build channel
 * captions.
 */
#include "model/ObjectNameTexts.h"

#include <cstdio>

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"

namespace ObjectNames {

namespace {

template <class T>
std::optional<std::string> nameIn(const StoreArray<T>& array, int64_t id)
{
    // Both ends are tested before the array is indexed, because the IDs are parameter values and
    // may be anything.
    if (id < 0 || id >= StoreArray<T>::size())
        return std::nullopt;
    return array[id].Name();
}

} // namespace

std::optional<std::string> storedName(Kind kind, int64_t id)
{
    const MtnClass* store = Declaration_Module::MtnOBJ.get();
    if (!store)
        return std::nullopt;
    switch (kind) {
    case Kind::FXChain:
        return nameIn(store->FXXChain, id);
    case Kind::Song:
        return nameIn(store->Song, id);
    case Kind::Multi:
        return nameIn(store->Multi, id);
    case Kind::Intonation:
        return nameIn(store->Patt_Int, id);
    case Kind::ShiftPattern:
        return nameIn(store->Patt_Shift, id);
    case Kind::VelocityPattern:
        return nameIn(store->Patt_Vel, id);
    case Kind::ArpPreset:
        return nameIn(store->Arp_Obj, id);
    }
    // Reached only by a value outside the enumeration, as each listed kind returns above.
    return std::nullopt;
}

std::string trimmed(const std::string& text)
{
    constexpr const char* kWhite = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhite);
    // Text made of white space alone has no first character to keep; without this exit, substr
    // would be given npos as its start and throw.
    if (first == std::string::npos)
        return {};
    // For "  Pad " the first kept position is 2 and the last 4, so the length is 4 - 2 + 1 = 3.
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

std::string channelButtonCaption(int64_t channel, const std::string& programLine)
{
    char number[8];
    // Channels count from 0 inside and from 1 on the button: channel 0 gives "01" and channel 15
    // gives "16".
    std::snprintf(number, sizeof number, "%02d", int(channel + 1));
    return std::string(number) + ":  " + programLine;
}

std::string unpadded(const std::string& bytes)
{
    // Without a NUL, find gives npos and substr takes the whole text.
    std::string name = bytes.substr(0, bytes.find('\0'));
    // For a name of blanks only, npos + 1 wraps to 0 and everything is erased, leaving the empty
    // text.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string shownName(const std::string& bytes)
{
    std::string text = bytes.substr(0, bytes.find('\0'));
    // The cast matters where char is signed: a byte of 0x80 or more would be negative, count as
    // below 0x20 and be blanked.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return trimmed(text);
}

} // namespace ObjectNames

namespace Mtn_Labels_Module {

using ObjectNames::Kind;

namespace {

// The ID, the separator and the name; the ID alone where the store holds no object.
std::string displayText(Kind kind, int64_t v, const char* separator, bool trim = false)
{
    const auto name = ObjectNames::storedName(kind, v);
    if (!name)
        return std::to_string(v);
    return std::to_string(v) + separator + (trim ? ObjectNames::trimmed(*name) : *name);
}

// Only objects whose name is not empty and does not begin with a blank are offered.
std::string listText(Kind kind, int64_t v, const char* separator)
{
    const auto name = ObjectNames::storedName(kind, v);
    if (!name || name->empty() || name->front() == ' ')
        return {};
    return std::to_string(v) + separator + *name;
}

// Tested before the store is asked, so 60000 reads "NONE" while an ID between the store's end and
// this bound shows its bare number.
constexpr int64_t kNoSong = 60000;

} // namespace

std::string PEPINSERT(int64_t v) { return v == 0 ? "---------------" : displayText(Kind::FXChain, v, "  "); }
std::string PEPFXCHAIN(int64_t v) { return PEPINSERT(v); }
std::string PEPINSERTclean(int64_t v) { return v == 0 ? "NONE" : listText(Kind::FXChain, v, "  "); }
std::string PEPFXCHAINclean(int64_t v) { return PEPINSERTclean(v); }
std::string PEPSONGNAME(int64_t v) { return v >= kNoSong ? "NONE" : displayText(Kind::Song, v, "  "); }
std::string PEPSONGNAMEclean(int64_t v) { return v >= kNoSong ? "NONE" : listText(Kind::Song, v, "  "); }
// No special value here: multi 0 is looked up and listed like the others.
std::string PEPSETUPNAMEclean(int64_t v) { return listText(Kind::Multi, v, " "); }
// The only label that trims: ID 5 named " Pure " shows "5  Pure".
std::string MSF_Inton(int64_t v) { return v == 0 ? "NONE" : displayText(Kind::Intonation, v, "  ", true); }
std::string SEP_ShiftPat(int64_t v) { return v == 0 ? "NONE" : displayText(Kind::ShiftPattern, v, "  "); }
std::string SEP_VelPat(int64_t v) { return v == 0 ? "NONE" : displayText(Kind::VelocityPattern, v, "  "); }
std::string SEP_ArpPreset(int64_t v) { return v == 0 ? "NONE" : displayText(Kind::ArpPreset, v, "  "); }

} // namespace Mtn_Labels_Module
