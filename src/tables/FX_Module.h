#pragma once
// The decoded FX modulation records of the last stored FX chain looked at: one entry per record
// 0-29. The stored FX chain fills them (decoding a whole chain, or one setting at a time); the
// FX value labels read them.
#include <array>
#include <cstdint>
#include <string>

namespace FX_Module {

constexpr int kModRecords = 30;
using ModTable = std::array<int64_t, kModRecords>;

// Modulated box (-1 unused), parameter number (-1 none), adjust, source and depth.
extern ModTable f_Mod_Exists;
extern ModTable f_Mod_No;
extern ModTable f_Mod_Adj;
extern ModTable f_Mod_Src;
extern ModTable f_Mod_Dph;
// Modulated box number (-1 unused) and that box's FX algorithm (0 unused).
extern ModTable f_MOD_BoxNum;
extern ModTable f_MOD_BoxFXID;

// Per box slot of the chain being edited, the caption the chain map draws: the category code of
// the box's FX algorithm.
extern std::array<std::string, 17> ChainMapCaption;
// The chain in the FX chain editor has edits not yet written to the instrument.
extern bool FXCHANGED;

} // namespace FX_Module
