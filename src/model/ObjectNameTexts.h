#pragma once
// Value texts of parameters that hold the ID of a stored object: the ID and the object's name
// from the object store (Declaration_Module::MtnOBJ).
//
// Display texts always give a text; list texts (ending in "clean") give the empty text for an
// object without a usable name, so value lists offer only named objects. An ID for which the
// store holds no object (outside 0-8191, or no store yet) gives its number alone in a display
// text and the empty text in a list text; nothing is read outside the store.
#include <cstdint>
#include <optional>
#include <string>

namespace Mtn_Labels_Module {

std::string PEPINSERT(int64_t v);         // FX chain; 0 "---------------"
std::string PEPFXCHAIN(int64_t v);        // the same as PEPINSERT
std::string PEPINSERTclean(int64_t v);    // FX chain list text; 0 "NONE"
std::string PEPFXCHAINclean(int64_t v);   // the same as PEPINSERTclean
std::string PEPSONGNAME(int64_t v);       // song; 60000 and above "NONE"
std::string PEPSONGNAMEclean(int64_t v);  // song list text; 60000 and above "NONE"
std::string PEPSETUPNAMEclean(int64_t v); // multi list text, one blank between ID and name
std::string MSF_Inton(int64_t v);         // intonation table, name trimmed; 0 "NONE"
std::string SEP_ShiftPat(int64_t v);      // shift pattern; 0 "NONE"
std::string SEP_VelPat(int64_t v);        // velocity pattern; 0 "NONE"
std::string SEP_ArpPreset(int64_t v);     // arpeggiator preset; 0 "NONE"

} // namespace Mtn_Labels_Module

namespace ObjectNames {

// The object arrays whose names the value texts show.
enum class Kind { FXChain, Song, Multi, Intonation, ShiftPattern, VelocityPattern, ArpPreset };

// The name of the stored object (untrimmed), or nothing when the store holds no object there.
std::optional<std::string> storedName(Kind kind, int64_t id);
// Leading and trailing white space removed.
std::string trimmed(const std::string& text);
// A fixed-width name as it is shown: what lies before its first NUL, other control bytes as
// blanks, white space trimmed ("Pad\0\0\0" shows "Pad").
std::string shownName(const std::string& bytes);
// A name field as the name it holds: what lies before its first NUL, without the blanks the
// instrument pads its names with ("Pad   " and "Pad\0\0" give "Pad"); leading blanks stay.
std::string unpadded(const std::string& bytes);
// A channel button's caption: the channel (0-15) as two digits, then its program's line ("01:  "
// and "12   Warm Pad").
std::string channelButtonCaption(int64_t channel, const std::string& programLine);

} // namespace ObjectNames
