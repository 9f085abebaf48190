#include "model/FXModRowTexts.h"

#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "tables/FXBoxValueTexts.h"
#include "tables/FXTextSources.h"
#include "tables/LayerValueTexts.h"
#include "tables/NumberTexts.h"
#include "model/PlatformValueTexts.h"
#include "platform/Exceptions.h"

namespace FX_Fun_Module {

namespace {

// The exception code of the adjust cell of a semitone-stepped frequency: it sends whole hertz.
constexpr int64_t kFrequencyAdjustCode = 22;

// The name of box number box of the FX chain being edited. A chain index outside the edit
// objects or a box outside the name table fails out of bounds, a chain without its edit object
// as a nil object: the caller gets the failure, not a name-less box.
std::string editedBoxName(int64_t box)
{
    const int64_t chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= Declaration_Module::kFXChainSlots)
        throw platform::OutOfBoundsException("FX chain edit object " + std::to_string(chain));
    const FXChainClass* edited = Declaration_Module::MtnChain[static_cast<std::size_t>(chain)].get();
    if (!edited)
        throw platform::NilObjectException("FX chain " + std::to_string(chain) + " has no edit object");
    if (box < 0 || box >= static_cast<int64_t>(edited->FXBOXNAME.size()))
        throw platform::OutOfBoundsException("box " + std::to_string(box) + " of the FX chain's box names");
    return edited->FXBOXNAME[static_cast<std::size_t>(box)];
}

// The adjust cell reads its exception code too: read as the box parameter alone, a frequency
// adjust showed values the instrument never gets (the frequency comes from the instrument's
// table, which names the note one semitone up for cell values -1 to 18 where the box parameter's
// text names the note itself, and stops at 7459 Hz).
std::string adjustText(int64_t displayType, int64_t unitType, int64_t value, int64_t exceptionCode)
{
    // A frequency adjust shows the frequency it sends: "29 Hz" for cell value 9, not the box
    // parameter's "28 Hz", and at most 7459 Hz.
    if (exceptionCode == kFrequencyAdjustCode)
        if (const auto hertz = FXTextSources::sentValue(exceptionCode, value))
            return NumberTexts::whole(*hertz) + " Hz";
    return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
}

} // namespace

std::string Let_FXMOD_VALUELAB(int64_t algorithm, int64_t column, int64_t displayType, int64_t unitType,
                               int64_t value, int64_t exceptionCode)
{
    switch (column) {
    case kModBox:
        return value == -1 ? "NONE" : "Box " + NumberTexts::whole(value + 1) + ":   " + editedBoxName(value);
    case kModParameter:
        return FXTextSources::paramName(algorithm, value);
    case kModAdjust:
        return adjustText(displayType, unitType, value, exceptionCode);
    case kModSource:
        return FXTextSources::fxModSourceName(value);
    case kModDepth:
        if (exceptionCode > 0)
            return FXTextSources::depthText(exceptionCode, displayType, unitType, value);
        return FX_Module::Let_FX_VALUELAB(displayType, unitType, value);
    default:
        return NumberTexts::whole(value);
    }
}

std::string Let_FXCOM_VALUELAB(int64_t parameter, int64_t value)
{
    using namespace Mtn_Labels_Module;
    switch (parameter) {
    case 86:
    case 91:
    case 98:
    case 103:
        return FXTextSources::controlSourceName(Declaration_Module::CUR_CHANNEL, value, false);
    case 87:
    case 92:
        return PEPLASRMODE(value);
    case 88:
    case 89:
    case 90:
    case 93:
    case 94:
    case 95:
        return PEPASR(value);
    case 96:
    case 97:
        return PEPLFOMinMax(value);
    case 99:
        return PEPLFOShape(value);
    case 100:
        return PEPLFOPhase(value);
    default:
        return NumberTexts::whole(value);
    }
}

} // namespace FX_Fun_Module
