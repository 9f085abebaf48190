#pragma once
// The value texts of a DSP block's parameters, by the unit code the block's current function
// gives each field (codes compare without regard to letter case), and whether a control-source
// number gets a source badge on the algorithm page. Pure: the unit codes, and the names of
// sources and functions, come from the caller.
#include <cstdint>
#include <functional>
#include <string>

namespace DspValueTexts {

using Int = int64_t;

// Sources 1-45, 64-95 and 100 are the instrument's MIDI modulation controls.
bool isMIDIModControl(Int source);

// The unit codes of one block under its current function.
struct Units {
    std::string field0;  // coarse
    std::string field1;  // fine
    std::string field13; // output
    std::string field10; // pad: "18" or "36"
    std::string depth;   // fields 2, 3, 5, 7 and 8
};

// Text of field 0..13 of a block (fields 4, 6 and 9, the sources, are named by sourceName);
// the empty text when the field or its unit code has none.
std::string fieldText(Int field, Int value, const Units& units, const std::function<std::string(Int)>& sourceName);

// The formatters.
std::string Fun_BPW(Int v);
std::string Fun_BP_Frq(Int v);
std::string Fun_BP_OctK(Int v);
std::string Fun_BP_OctV(Int v);
std::string Fun_DBKey(Int v);
std::string Fun_KStart(Int v);
std::string Fun_LPN_KtCt(Int v);
std::string Fun_LPN_VtCt(Int v);
std::string Fun_ShapAmt(Int v);
std::string Fun_ShapKt(Int v);
std::string Fun_ShapV(Int v);
std::string Fun_Wrap_DB(Int v);

} // namespace DspValueTexts
