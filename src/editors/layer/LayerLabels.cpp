/*
 * Turns parameter values into the texts shown for them. Layer parameters are looked up by number
 * in kLayerRows, and ruleText carries out the rule of the row found; program-common parameters go
 * through a switch that borrows layer rules where the texts agree. The two layer entry points
 * share table and rules but differ in the variant flag, which decides where the aux send types are
 * read and what a value without a text gives. Nothing is stored here, but some texts depend on the
 * current channel, the program cache or the edit buffer, so the same value can read differently
 * later.
 */
#include "editors/layer/LayerLabels.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "tables/NoteNames.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "tables/LayerValueTexts.h"
#include "tables/NumberTexts.h"
#include "model/ObjectNameTexts.h"
#include "model/VP_Module.h"
#include "model/PlatformValueTexts.h"
#include "platform/Exceptions.h"

#include <array>
#include <optional>

namespace Layer_Module {

namespace L = Mtn_Labels_Module;
namespace D = Declaration_Module;

namespace {

using Formatter = std::string (*)(int64_t);

// A new rule needs its case in ruleText; without one its values come out as plain digits.
enum class Rule {
    Plain,      // the raw value's digits (a row of its own: the variant keeps it)
    Format,     // a formatter of Mtn_Labels_Module
    KeyMap,     // digits, a blank, the key map's name
    Source,     // control-source name
    FunInput,   // function input: constant or control source
    Sustain,    // 0 "Off", 1 "On", 2 "On2", 3 "On3"
    Semitones,  // digits " ST"
    Decibels,   // digits " dB"
    Cents,      // digits " ct"
    Aux1,       // by the aux 1 send type (290)
    Aux2,       // by the aux 2 send type (291)
    InsertList, // list form of the insert chain
};

// Covers the parameters first to last, both included. A row with Rule::Format must name a
// formatter, because ruleText calls it without a null test; the other rules ignore it.
struct Row {
    Int first, last;
    Rule rule;
    Formatter format = nullptr;
};

// One row per line, in the order of the layer parameter table. Every number not covered has no
// rule (plain number, or the empty text in the mixer variant).
constexpr Row kLayerRows[] = {
    {0, 1, Rule::KeyMap},
    {2, 2, Rule::Format, &L::PEP1Xpose},
    {3, 3, Rule::Format, &L::PEP1KeyTrk},
    {4, 4, Rule::Format, &L::PEP1VelTrk},
    {5, 5, Rule::Format, &L::PEP1AltMethod},
    {6, 6, Rule::Format, &L::PEPOFFON},
    {7, 7, Rule::Semitones},
    {8, 8, Rule::Format, &L::PEP1PlayBack},
    {9, 9, Rule::Source},
    {10, 11, Rule::Format, &L::PEP2VelZone},
    {12, 12, Rule::Format, &L::PEP2PBMode},
    {13, 13, Rule::Format, &L::PEP1PlayBack},
    {14, 14, Rule::Source},
    {15, 16, Rule::Format, &L::PEP2MinMax},
    {17, 17, Rule::Source},
    {18, 18, Rule::Format, &L::PEP2S},
    {19, 20, Rule::Plain},
    {21, 21, Rule::Format, &L::PEPOFFON},
    {22, 22, Rule::Sustain},
    {23, 27, Rule::Format, &L::PEPOFFON},
    {28, 34, Rule::Format, &L::PEPASR},
    {35, 40, Rule::Format, &L::PEPPERCENT},
    {41, 41, Rule::Format, &L::PEPEnvMode},
    {42, 42, Rule::Format, &L::PEPLoopSeg},
    {43, 43, Rule::Format, &L::PEPLoopX},
    {44, 50, Rule::Format, &L::PEPASR},
    {51, 57, Rule::Format, &L::PEPPERCENT},
    {58, 58, Rule::Format, &L::PEPLoopSeg},
    {59, 59, Rule::Format, &L::PEPLoopX},
    {60, 66, Rule::Format, &L::PEPASR},
    {67, 73, Rule::Format, &L::PEPPERCENT},
    {74, 74, Rule::Format, &L::PEPLoopSeg},
    {75, 75, Rule::Format, &L::PEPLoopX},
    {76, 76, Rule::Format, &L::PEPDB},
    {79, 80, Rule::Plain},
    {83, 83, Rule::Source},
    {84, 84, Rule::Format, &L::PEPPANT},
    {85, 85, Rule::Format, &L::PEP1PlayBack},
    {86, 86, Rule::Source},
    {87, 87, Rule::Format, &L::PEPLASRMODE},
    {88, 90, Rule::Format, &L::PEPASR},
    {91, 91, Rule::Source},
    {92, 92, Rule::Format, &L::PEPLASRMODE},
    {93, 95, Rule::Format, &L::PEPASR},
    {96, 97, Rule::Format, &L::PEPLFOMinMax},
    {98, 98, Rule::Source},
    {99, 99, Rule::Format, &L::PEPLFOShape},
    {100, 100, Rule::Format, &L::PEPLFOPhase},
    {101, 102, Rule::Format, &L::PEPLFOMinMax},
    {103, 103, Rule::Source},
    {104, 104, Rule::Format, &L::PEPLFOShape},
    {105, 105, Rule::Format, &L::PEPLFOPhase},
    {112, 119, Rule::FunInput},
    {120, 123, Rule::Format, &L::PEPFunFun},
    {124, 126, Rule::Format, &L::PEPEnvCntAdj},
    {127, 127, Rule::Format, &L::PEPEnvDBAdj},
    {128, 130, Rule::Format, &L::PEPEnvCntAdj},
    {131, 131, Rule::Format, &L::PEPEnvDBKey},
    {132, 134, Rule::Format, &L::PEPEnvCntAdj},
    {135, 135, Rule::Format, &L::PEPEnvDBAdj},
    {136, 139, Rule::Source},
    {140, 142, Rule::Format, &L::PEPEnvCntAdj},
    {143, 143, Rule::Format, &L::PEPEnvDBAdj},
    {144, 144, Rule::Format, &L::PEPPERCENT},
    {210, 210, Rule::Format, &L::PEPLevKeyTrk},
    {211, 211, Rule::Decibels},
    {212, 212, Rule::Source},
    {213, 213, Rule::Format, &L::PEPDB},
    {214, 214, Rule::Source},
    {215, 216, Rule::Format, &L::PEPDB},
    {217, 217, Rule::Source},
    {218, 218, Rule::Semitones},
    {219, 219, Rule::Cents},
    {220, 220, Rule::Format, &L::PEP1KeyTrk},
    {221, 221, Rule::Format, &L::PEP1VelTrk},
    {222, 222, Rule::Source},
    {223, 223, Rule::Format, &L::PEP1VelTrk},
    {224, 224, Rule::Source},
    {225, 226, Rule::Format, &L::PEP1VelTrk},
    {227, 227, Rule::Source},
    {228, 228, Rule::Format, &L::PEP_L10Hz},
    {277, 277, Rule::Format, &L::PEPINSERT},
    {278, 278, Rule::Aux1},
    {279, 279, Rule::Aux2},
    {280, 280, Rule::Format, &L::PEPFXMODE},
    {281, 281, Rule::Format, &L::PEPUSEFX},
    {282, 283, Rule::Source},
    {290, 291, Rule::Format, &L::PEPDBPERCENT},
    {292, 293, Rule::Format, &L::PEPPREPOST},
    {300, 300, Rule::Plain},
    {301, 301, Rule::Format, &L::PEP2AltInput},
    {320, 320, Rule::Format, &L::PEPOutPanMode},
    {323, 323, Rule::Format, &L::PEPDB},
    {325, 325, Rule::Format, &L::PEPOutPanMode},
    {326, 326, Rule::Plain},
    {1277, 1277, Rule::InsertList},
};

// The first row containing the number wins, so the ranges must not overlap. Numbers in a gap, such
// as 77 between the rows for 76 and 79, give null, and each caller decides what that means.
const Row* layerRule(Int parameter)
{
    for (const Row& r : kLayerRows)
        if (parameter >= r.first && parameter <= r.last)
            return &r;
    return nullptr;
}

std::string plain(Int v) { return NumberTexts::whole(v); }

std::string keyMapText(Int value)
{
    // The store holds a key map for every ID 0..8191; another value has none to name.
    const MtnClass& store = D::MtnOBJ();
    std::string name;
    // The range is tested before the store is indexed. A value outside it keeps its digits and the
    // blank, with no name after them.
    if (value >= 0 && value < StoreArray<ObjKeyMapClass>::size())
        name = store.KeyMap[value].Name();
    return plain(value) + " " + name;
}

// Only values outside 0..3 depend on the variant: 4 gives "4" normally and an empty text in the
// variant.
std::string sustainText(Int value, bool variant)
{
    static constexpr const char* kTexts[] = {"Off", "On", "On2", "On3"};
    if (value >= 0 && value <= 3)
        return kTexts[value];
    return variant ? std::string() : plain(value);
}

// The send type decides the unit: with type 1 the value 50 reads "50 %", while type 0 leaves the
// text to the decibel formatter.
std::string auxText(Int type, Int value) { return type != 0 ? plain(value) + " %" : L::PEPDBFX(value); }

// The send type as the program cache holds it for the given channel and layer. Channel and layer
// are checked and throw when out of range; the parameter is not checked, so pass only valid
// indexes, as ruleText does with 290 and 291.
Int cachedSendType(Int channel, Int layer, Int parameter)
{
    using namespace New_ProgramModule;
    if (channel < 0 || channel >= kChannels || layer < 0 || layer >= kCacheLayers)
        throw platform::OutOfBoundsException("layer cache " + std::to_string(channel) + "/" + std::to_string(layer));
    return PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)][static_cast<std::size_t>(parameter)];
}

// The same from the edit buffer of the current channel, so it follows edits there. The layer is
// checked against the layers this program really has, and one beyond them throws.
Int editSendType(Int layer, Int parameter)
{
    const Int channel = D::CUR_CHANNEL;
    if (channel < 0 || channel >= Int(Program_Banks_Module::MtnEDIT.size()))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    const MtnProgClass& p = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
    if (layer < 0 || layer >= Int(p.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    return p.LAY_X[static_cast<std::size_t>(layer)].DAT_L[static_cast<std::size_t>(parameter)];
}

// The layer matters only to the aux rules, and the channel only to control sources and the cached
// send types. A caller with a parameter under another rule can therefore pass any layer.
std::string ruleText(const Row& r, Int channel, Int layer, Int value, bool variant)
{
    switch (r.rule) {
    case Rule::Plain: return plain(value);
    case Rule::Format: return r.format(value);
    case Rule::KeyMap: return keyMapText(value);
    case Rule::Source: return VP_Module::get_ModControl(channel, value, false);
    case Rule::FunInput: return PEPModFunControl(value);
    case Rule::Sustain: return sustainText(value, variant);
    case Rule::Semitones: return plain(value) + " ST";
    case Rule::Decibels: return plain(value) + " dB";
    case Rule::Cents: return plain(value) + " ct";
    case Rule::Aux1:
        return auxText(variant ? editSendType(layer, 290) : cachedSendType(channel, layer, 290), value);
    case Rule::Aux2:
        return auxText(variant ? editSendType(layer, 291) : cachedSendType(channel, layer, 291), value);
    case Rule::InsertList: return variant ? std::string() : L::PEPINSERTclean(value);
    }
    // Reached only by a rule value that has no case above.
    return plain(value);
}

// The text of a constant of the function inputs: 0.00 form, magnitude only.
std::string hundredths(Int n) { return NumberTexts::masked(static_cast<double>(n) / 100.0, 1, 2); }

} // namespace

// The general form: send types come from the cache, and a parameter without a row still shows its
// digits.
std::string Let_Layer_Label(Int channel, Int layer, Int parameter, Int value)
{
    const Row* r = layerRule(parameter);
    return r ? ruleText(*r, channel, layer, value, false) : plain(value);
}

// The variant for the current channel: send types come from the edit buffer, and a parameter
// without a row gives an empty text. Value 5 of parameter 77 is "5" in Let_Layer_Label and ""
// here, while parameter 19 gives "5" in both because it has a Plain row.
std::string Let_Layer_LabelX(Int layer, Int parameter, Int value)
{
    const Row* r = layerRule(parameter);
    return r ? ruleText(*r, D::CUR_CHANNEL, layer, value, true) : std::string();
}

// Values 133 to 251 are constants, finer near zero and near one than between; all others are
// control sources, named for the current channel. On the positive side 193..201 give 0.01 to 0.09,
// 202..242 give 0.10 to 0.90 in steps of 0.02, and 243..251 give 0.91 to 0.99.
std::string PEPModFunControl(Int value)
{
    // In hundredths, so the steps are exact.
    if (value >= 193 && value <= 201)
        return hundredths(1 + (value - 193));
    if (value >= 202 && value <= 242)
        return hundredths(10 + (value - 202) * 2);
    if (value >= 243 && value <= 251)
        return hundredths(90 + (value - 242));
    // The negative side runs towards zero as the value grows, so the offset is subtracted: 133 is
    // -0.99, 142 is -0.90, 181 is -0.12 and 182 is -0.10. The sign is put in front because
    // hundredths gets the magnitude only.
    if (value >= 182 && value <= 192)
        return "-" + hundredths(10 - (value - 182));
    if (value >= 142 && value <= 181)
        return "-" + hundredths(90 - (value - 142) * 2);
    if (value >= 133 && value <= 141)
        return "-" + hundredths(99 - (value - 133));
    return VP_Module::get_ModControl(D::CUR_CHANNEL, value, false);
}

// ---- Program-common texts ----------------------------------------------------------------------

namespace {

// Zero and negative values both read OFF.
std::string offOnPositive(Int v) { return v > 0 ? "ON" : "OFF"; }
std::string mainSec(Int v) { return v == 0 ? "MAIN" : "SEC."; }

// The send type from the cached common parameters of the channel. A channel out of range throws;
// the parameter is the caller's duty.
Int commonSendType(Int channel, Int parameter)
{
    using namespace New_ProgramModule;
    if (channel < 0 || channel >= kChannels)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

// In type 0 the value is offset by 96, so 96 reads "0 dB" and 100 reads "4 dB", while 0 is OFF
// rather than -96 dB. A type other than 0 and 1 leaves the bare digits.
std::string commonSend(Int type, Int value)
{
    if (type == 0)
        return value == 0 ? "OFF" : plain(NumberTexts::saturatedAdd(value, -96)) + " dB";
    if (type == 1)
        return plain(value) + " %";
    return plain(value);
}

// A number up to 59999 without a stored name shows its digits and a blank.
std::string songText(Int value)
{
    if (value > 59999)
        return "NONE";
    const auto name = ObjectNames::storedName(ObjectNames::Kind::Song, value);
    return plain(value) + " " + name.value_or(std::string());
}

} // namespace

std::string Let_PrgCommon_Label(Int channel, Int parameter, Int value)
{
    // Layer 0 is only a filler: none of the layer parameters borrowed below has an aux rule, so no
    // layer is looked up. Borrowing one that has would read layer 0's send type.
    auto asLayer = [&](Int n) { return Let_Layer_Label(channel, 0, n, value); };
    switch (parameter) {
    case 8: return songText(value);
    case 37: return L::PEP1VelTrk(value);
    case 38: return L::PEPPORTO(value);
    case 40:
        if (value == 0) return "OFF";
        if (value == 1) return "Talm 1";
        if (value == 2) return "Talm 2";
        return plain(value);
    case 52: return L::PEPOFFON(value);
    case 53: return L::PEP1VelTrk(value);
    case 55: return plain(value) + " dB";
    case 57:
        if (value == 0) return "Fixed";
        if (value == 1) return "+MIDI";
        return plain(value);
    // The five numbers map in order onto layer parameters 91 to 95, so 61 is a control source like
    // 91.
    case 61: case 62: case 63: case 64: case 65: return asLayer(parameter + 30);
    case 67: case 77: return asLayer(121);
    case 68: case 69: case 78: case 79: return asLayer(113);
    case 71: return asLayer(103);
    case 72: return asLayer(101);
    case 73: return asLayer(102);
    // The order is crossed here: 74 takes the phase text of 105 and 75 the shape text of 104.
    case 74: return asLayer(105);
    case 75: return asLayer(104);
    case 83: case 95: case 107: return mainSec(value);
    case 84: case 96: case 108: return L::PEPFXCHAIN(value);
    // The unit of 86 depends on common parameter 176, and that of 87 on 177, so a change of either
    // type changes the text of an unchanged value.
    case 86: return commonSend(commonSendType(channel, 176), value);
    case 87: return commonSend(commonSendType(channel, 177), value);
    case 90: case 91: return VP_Module::get_ModControl(channel, value, false);
    case 100: case 102: case 103: case 104: return offOnPositive(value);
    case 105: return L::PEPOFFON(value);
    case 176: case 177:
        if (value == 0) return "dB";
        if (value == 1) return "%";
        return plain(value);
    case 186: case 187: return L::PEPPREPOST(value);
    case 400: return L::MSF_Inton(value);
    case 401: {
        // pitchName is asked only for 0 to 11; other values show their digits.
        return value >= 0 && value <= 11 ? NoteNames::pitchName(value) : plain(value);
    }
    case 1008: return L::PEPSONGNAMEclean(value);
    // Adding 1000 to the number selects the other form of the same text: 84 uses PEPFXCHAIN and
    // 1084 uses PEPFXCHAINclean, as 8 and 1008 do for songs.
    case 1084: case 1096: case 1108: return L::PEPFXCHAINclean(value);
    default: return plain(value);
    }
}

} // namespace Layer_Module
