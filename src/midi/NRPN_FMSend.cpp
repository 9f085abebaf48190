// The FM address tables and the two FM senders.
#include "midi/FM_NRPN.h"

#include "midi/NRPN_Module.h"
#include "model/FM_Class.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "tables/FMDescriptors.h"

#include <cstdlib>
#include <string>

namespace FM_Module {

namespace {

using NRPN_Module::kFMClass;
constexpr Int kAlgorithm = 11;
constexpr Int kStride = 128;
constexpr Int kOperators = 6;

// A row of an address table: the number (of operator 0 in the per-operator tables) and its code.
struct Row {
    Int number;
    Int code;
};

// Main table, section 0: the algorithm and each operator's main settings.
constexpr Row kMainOperator[] = {
    {203, 1},   {206, 2},   {211, 3},   {215, 4},   {207, 6},   {227, 101}, {231, 102},
    {235, 103}, {239, 104}, {243, 105}, {247, 106}, {251, 107}, {255, 108},
};

// Operator table, section 3.
constexpr Row kOperatorRows[] = {
    {307, 2},  {291, 4},  {219, 6},  {263, 8},  {259, 10}, {267, 12}, {271, 14}, {275, 16},
    {283, 18}, {279, 20}, {287, 22}, {298, 1},  {299, 3},  {303, 5},  {300, 7},  {301, 9},
    {302, 11}, {292, 13}, {293, 15}, {297, 17}, {294, 19}, {295, 21}, {296, 23},
};

// Layer table, section 2.
constexpr Row kLayerRows[] = {
    {27, 21},  {167, 20}, {19, 1},   {23, 2},   {51, 3},   {55, 4},   {59, 5},   {39, 8},
    {35, 6},   {107, 10}, {155, 12}, {43, 7},   {47, 9},   {111, 11}, {159, 13}, {67, 101},
    {71, 102}, {75, 103}, {79, 104}, {83, 105}, {87, 106}, {91, 107}, {95, 108},
};

// Input table, section 4 (layer image numbers).
constexpr Row kInputRows[] = {
    {131, 50},
    {164, 20}, {167, 21}, {166, 22}, {168, 23}, {169, 24}, {173, 25}, {170, 26}, {171, 27}, {172, 28},
    {148, 1},  {151, 2},  {149, 3},  {161, 4},  {152, 5},  {153, 6},  {157, 7},  {154, 8},  {155, 9},  {156, 10},
    {186, 30}, {189, 31}, {188, 32}, {190, 33}, {191, 34}, {195, 35}, {192, 36}, {193, 37}, {194, 38},
};

// Amp/output table, section 5. "Crossfade" (1051) has no row: the instrument takes no message
// for it.
constexpr Row kAmpOutRows[] = {
    {1001, 20}, {1002, 21}, {1003, 22}, {1004, 23}, {1005, 24}, {1006, 25}, {1007, 26}, {1008, 27},
    {1009, 28}, {1050, 1},  {1052, 6},  {1053, 3},  {1040, 7},  {1041, 10}, {1042, 11},
};

// The numbers of the layer table's pitch-envelope rows and of the amp/output rows are those of
// the FM data object's getters, asked of FM data object 0 of channel 0's edit buffer each time
// such a row is reached: without that buffer or object the lookup fails with the nil-object
// failure.
void fetchGetterOwner()
{
    MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
    if (!buffer.L_FM[0])
        throw platform::NilObjectException("FM data object 0 not created");
}

// The rows from firstGetterRow on are getter rows.
template <std::size_t N>
Address lookup(const Row (&rows)[N], Int section, Int number, std::size_t firstGetterRow = 0)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (i >= firstGetterRow)
            fetchGetterOwner();
        if (rows[i].number == number)
            return {section, 0, rows[i].code};
    }
    return {0, 0, 0};
}

// The input table uses nothing outside itself.
template <std::size_t N>
Address lookupFixed(const Row (&rows)[N], Int section, Int number)
{
    return lookup(rows, section, number, N);
}

// The layer table's fifteen fixed rows come before its pitch-envelope rows.
constexpr std::size_t kLayerFixedRows = 15;

template <std::size_t N>
Address lookupPerOperator(const Row (&rows)[N], Int section, Int number)
{
    // Each row is a getter's number, asked of FM data object 0 of channel 0's edit buffer.
    for (Int n = 0; n < kOperators; ++n)
        for (const Row& r : rows) {
            fetchGetterOwner();
            if (r.number + kStride * n == number)
                return {section, n, r.code};
        }
    return {0, 0, 0};
}

bool isZero(const Address& a) { return a[0] + a[1] + a[2] == 0; }

bool isFreqDepth(Int number)
{
    const Int d = number - 293;
    return d >= 0 && d % kStride == 0 && d / kStride < kOperators;
}

bool send(Int channel, Int layer, const Address& a, Int value)
{
    // No FM address lies in section 9, so the envelope-time rule never applies: value + 8192.
    return NRPN_Module::Send_NRPN_Any(channel, kFMClass, layer, a[0], a[1], a[2], value);
}

// The FM part itself, which the whole program's dump does not carry (the FM values of the layer
// image it does).
bool sendPart(Int channel, Int layer, const Address& a, Int value)
{
    return NRPN_Module::Send_NRPN_PartAny(channel, kFMClass, layer, a[0], a[1], a[2], value);
}

} // namespace

Address get_TPN_FM_Main(Int number)
{
    // Every row of the main table is a getter's number, the algorithm's included: each
    // comparison asks FM data object 0 of channel 0's edit buffer.
    fetchGetterOwner();
    if (number == kAlgorithm)
        return {0, 0, 0};
    return lookupPerOperator(kMainOperator, 0, number);
}

Address get_TPN_FM_Oper(Int number) { return lookupPerOperator(kOperatorRows, 3, number); }
Address get_TPN_FM_Layer(Int number) { return lookup(kLayerRows, 2, number, kLayerFixedRows); }
Address get_TPN_FM_AmpOut(Int number) { return lookup(kAmpOutRows, 5, number); }
Address get_TPN_FM_Input(Int number) { return lookupFixed(kInputRows, 4, number); }

Address FMDataAddress(Int number)
{
    const auto* row = fmdescriptors::fmDataRow(number);
    if (!row)
        throw platform::NilObjectException("no FM control " + std::to_string(number));
    const int g = row->group;
    if (g == fmdescriptors::kGroupCommon || (g >= 400 && g <= 405))
        return get_TPN_FM_Main(number);
    if (g >= 500 && g <= 505)
        return get_TPN_FM_Oper(number);
    if (g == fmdescriptors::kGroupLayer || g == fmdescriptors::kGroupPitchEnvelope)
        return get_TPN_FM_Layer(number);
    if (g == fmdescriptors::kGroupAmp || g == fmdescriptors::kGroupOutput)
        return get_TPN_FM_AmpOut(number);
    return {0, 0, 0};
}

bool hasAddress(Int number)
{
    const auto* row = fmdescriptors::fmDataRow(number);
    return row && (number == kAlgorithm || !isZero(FMDataAddress(number)));
}

Int FIX_FM_OP_FreqDepth(Int value)
{
    const Int v = value < -123 ? -123 : value > 123 ? 123 : value;
    const Int a = std::llabs(v);
    Int c;
    if (a <= 20)
        c = a;
    else if (a <= 35)
        c = 2 * a - 20;
    else if (a <= 45)
        c = 5 * a - 125;
    else if (a <= 55)
        c = 10 * a - 350;
    else if (a <= 65)
        c = 20 * a - 900;
    else if (a <= 77)
        c = 50 * a - 2850;
    else if (a <= 117)
        c = 100 * a - 6700;
    else {
        constexpr Int kTop[] = {5300, 5500, 6000, 6500, 6700, 7200}; // 118..123
        c = kTop[a - 118];
    }
    return v < 0 ? -c : c;
}

bool Send_NRPN_FM(Int channel, Int layer, Int number, Int value)
{
    const Address a = FMDataAddress(number);
    if (number != kAlgorithm && isZero(a))
        return false;
    if (isFreqDepth(number))
        value = FIX_FM_OP_FreqDepth(value);
    return sendPart(channel, layer, a, value);
}

bool Send_NRPN_LFM(Int channel, Int layer, Int number, Int value)
{
    const auto* row = fmdescriptors::layerImageRow(number);
    if (!row)
        throw platform::NilObjectException("no FM layer control " + std::to_string(number));
    if (row->group < fmdescriptors::kGroupKeyLevel || row->group > fmdescriptors::kGroupInput)
        return false;
    const Address a = get_TPN_FM_Input(number);
    if (isZero(a))
        return false;
    // The source layer travels as 0..32 for -1..31.
    if (number == 131 && value + 8192 >= 0)
        value += 1;
    return send(channel, layer, a, value);
}

} // namespace FM_Module
