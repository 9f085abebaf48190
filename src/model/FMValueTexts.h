#pragma once
// The value texts of the FM page controls, by the control's value kind (its `Param`), and the
// vocabularies they draw on: fixed frequencies with their step table, key names, pan-table
// names, source layers and the fine part of a frequency ratio. Pure formatters: the one value
// that lives elsewhere, an operator's stored fine ratio for the ratio text (kind 4), is handed in
// by the caller (model/FMControls.h reads it for the channel and layer asked about).
#include <cstdint>
#include <string>

namespace FM_Module {

using Int = int64_t;

// The text of a value of the given kind; channel names the program whose control-source names
// kind 567 shows, fineRatio is the operator's stored fine ratio (0..199) that kind 4 joins on.
// A kind without a rule, or a value outside a rule's list, gives the plain number.
std::string FMValueText(Int kind, Int value, Int channel, Int fineRatio);

// The fixed-frequency text of a fixed-mode frequency value: decade value / 100, step value mod
// 100 of the step table, e.g. 150 gives "31.62 Hz".
std::string PFM_FreqFixed(Int value);
// Step table entry (1000 x 10^(step/100), rounded) for step 0..99; 0 for any other step.
double char_fm_fixed_freqs(Int step);
// Key name: 0..2 "A-1", "A#-1", "B-1"; from 3 on C0, C#0, ... (60 is A4).
std::string PFM_keylist(Int key);
// Pan-table name of table index 0..8; the plain number otherwise.
std::string PFM_PanTable(Int index);
// "None" for a negative source layer, else "Layer " and the layer counted from 1.
std::string PFM_srclayer(Int value);
// The fine part of a ratio: the stored fine value times 5 with three digits ("005", "995").
std::string fineRatioText(Int fineRatio);
// As many digits as the number needs, no trailing zeros: 1 "1", 1.023 "1.023", -2.5 "-2.5".
std::string shortRealText(double value);

} // namespace FM_Module
