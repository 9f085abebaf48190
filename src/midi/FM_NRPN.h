#pragma once
// FM parameter messages: an FM edit goes to the instrument as one parameter message of class 22
// on the channel, with the layer on controller 111 and the value's three-part address (section,
// operator, code) on 112, 113 and 114. The control group of the edited value picks the address
// table; the tables are fixed and depend on the number alone.
//
// Sections: 0 the algorithm and each operator's main settings, 2 the FM layer settings and the
// pitch envelope, 3 each operator's own settings, 4 the FM values of the layer image, 5 the amp,
// output and miscellaneous settings.
#include <array>
#include <cstdint>

namespace FM_Module {

using Int = int64_t;
using Address = std::array<Int, 3>; // section, operator, code; all zero: no address (but see 11)

Address get_TPN_FM_Main(Int number);   // FM data numbers of groups 399 and 400..405
Address get_TPN_FM_Oper(Int number);   // FM data numbers of groups 500..505
Address get_TPN_FM_Layer(Int number);  // FM data numbers of groups 600 and 601
Address get_TPN_FM_AmpOut(Int number); // FM data numbers of groups 700 and 701
Address get_TPN_FM_Input(Int number);  // layer image numbers of groups 800..802

// The address an FM data number goes out with (by its control group), and whether it has one:
// the algorithm (11) goes out with the all-zero address; "Crossfade" (1051) has none.
Address FMDataAddress(Int number);
bool hasAddress(Int number);

// The cents a frequency-modulation depth step stands for (odd-symmetric, steps beyond 123 as 123).
Int FIX_FM_OP_FreqDepth(Int value);

// Sends the value of an FM data number (the frequency-modulation depths converted to cents);
// false when it has no address or the message was refused. A number no FM control edits raises
// NilObjectException, nothing sent.
bool Send_NRPN_FM(Int channel, Int layer, Int number, Int value);
// Sends an FM value of the layer image (the source layer goes out one higher, -1 as 0); false
// when it has no address. A number no FM control edits raises NilObjectException.
bool Send_NRPN_LFM(Int channel, Int layer, Int number, Int value);

} // namespace FM_Module
