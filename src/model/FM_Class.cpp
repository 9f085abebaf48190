#include "model/FM_Class.h"

#include "model/Declaration_Module.h"
#include "midi/FM_NRPN.h"
#include "model/FMControls.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "tables/FMDescriptors.h"

#include <algorithm>
#include <string>

namespace D = Declaration_Module;
namespace fd = fmdescriptors;

namespace {

using Int = FM_Class::Int;

// The envelope of the FM page that the pitch envelope's points move (operators are 0..5).
constexpr Int kPitchEnvelope = 6;

enum class Form { Byte, SignedByte, Plus7, TwoBytesFrom, TwoBytesEnding };

const fd::ControlDescriptor& rowOf(Int index)
{
    const auto* r = fd::fmDataRow(index);
    if (!r)
        throw platform::NilObjectException("no FM control " + std::to_string(index));
    return *r;
}

Form formOf(const platform::ByteBuffer& d, Int index, const fd::ControlDescriptor& r)
{
    // The frequency follows its operator's mode in this block (the mode lies 4 bytes before it),
    // not the kind of the shared "Frequency" control, which follows the layer shown: read or
    // written by that kind, another layer's frequency would take the wrong form, and a two-byte
    // write would overwrite the byte before it.
    if (fd::isFrequency(index))
        return d.byte(std::size_t(index - 4)) != 0 ? Form::TwoBytesEnding : Form::Byte;
    if (r.max == 998)
        return Form::Byte;
    if (r.max > 255)
        return Form::TwoBytesFrom;
    if (r.param == fd::kKindDetune)
        return Form::Plus7;
    if (r.param == 60 || r.param == 71 || r.param == 502 || r.param == 911)
        return Form::SignedByte;
    return Form::Byte;
}

// An operator's "Freq Depth" goes to the instrument in cents, which reach no further than step
// 123 either way: the block keeps the step the instrument holds.
constexpr Int kFreqDepthSteps = 123;
bool isFreqDepth(Int index)
{
    const Int d = index - FM_Class::fm_oper_18_Freq_Depth(0);
    return d >= 0 && d % fd::kOperatorStride == 0 && d / fd::kOperatorStride < fd::kOperators;
}

int operatorOf(Int group, Int base)
{
    const Int n = group - base;
    return n >= 0 && n < fd::kOperators ? int(n) : -1;
}

} // namespace

FM_Class::FM_Class() : DATA(kBlockSize)
{
    // Until the instrument sends the layer's FM part, the block holds zero bytes: an operator's
    // detune, held plus 7, reads -7, and the algorithm reads 0, below its range. The edit buffers
    // make their FM blocks at start-up without a turn of the event loop between them: a turn there
    // would let a timer or a repaint reach edit buffers still being built.
}

void FM_Class::checkLayer(Int layer)
{
    // Each object holds the blocks of layers 0..7; another layer has none.
    if (layer < 0 || layer >= kLayerBlocks)
        throw platform::OutOfBoundsException("no FM data block for layer " + std::to_string(layer));
}

FM_Class::Int FM_Class::FM_Value_get(Int layer, Int index) const
{
    const auto& r = rowOf(index);
    checkLayer(layer);
    const auto at = [&](Int i) { return Int(DATA.byte(std::size_t(i))); };
    switch (formOf(DATA, index, r)) {
    case Form::TwoBytesEnding: return at(index - 1) * 256 + at(index);
    case Form::TwoBytesFrom: return at(index) * 256 + at(index + 1);
    case Form::Plus7: return at(index) - 7;
    case Form::SignedByte: return Int(DATA.int8(std::size_t(index)));
    case Form::Byte: break;
    }
    return at(index);
}

void FM_Class::FM_Value_set(Int layer, Int index, Int value)
{
    const auto& r = rowOf(index);
    checkLayer(layer);
    // Both bytes of a two-byte field lie inside the block (every field is below kFieldsEnd), so
    // a two-byte write is never left half done.
    const Int high = value / 256, low = value - 256 * high;
    switch (formOf(DATA, index, r)) {
    case Form::TwoBytesEnding:
        DATA.setByte(std::size_t(index - 1), int(high & 0xFF));
        DATA.setByte(std::size_t(index), int(low & 0xFF));
        return;
    case Form::TwoBytesFrom:
        DATA.setByte(std::size_t(index), int(high & 0xFF));
        DATA.setByte(std::size_t(index + 1), int(low & 0xFF));
        return;
    case Form::Plus7: DATA.setByte(std::size_t(index), int((value + 7) & 0xFF)); return;
    case Form::SignedByte:
    case Form::Byte: DATA.setByte(std::size_t(index), int(value & 0xFF)); return;
    }
}

bool FM_Class::Set_FM_Parameter(Int channel, Int layer, Int index, Int value, bool send)
{
    const auto& r = rowOf(index);
    if (send && !FM_Module::hasAddress(index)) {
        // The instrument would not hear it: keep the value both sides agree on.
        if (ProgramViews* views = ProgramViews::current())
            views->fmValueNotSent(channel, layer, index);
        return false;
    }
    if (isFreqDepth(index))
        value = std::clamp(value, -kFreqDepthSteps, kFreqDepthSteps);
    if (fd::isMode(index)) {
        const bool wasFixed = DATA.byte(std::size_t(index)) != 0;
        FM_Value_set(layer, index, value);
        const bool fixed = DATA.byte(std::size_t(index)) != 0;
        // One set of controls serves every channel: a mode stored on another channel's layer of
        // the same number would set them to that channel's form, and the shown channel's frequency
        // would then be read and written in the wrong form.
        if (channel == D::CUR_CHANNEL)
            Par_Exemptions_FM_main(layer, r.group, fd::kKindMode, send);
        // Only a switch between ratio and fixed changes how the frequency is held: then it
        // starts again at 0, both its bytes cleared, and the instrument hears that before the
        // mode. The same form again keeps it: clearing it then would lose the operator's
        // frequency whenever its Mode is touched.
        if (wasFixed != fixed) {
            DATA.setByte(std::size_t(fm_main_RatioCoarse(0) + (index - fm_main_Mode(0))), 0);
            if (!Set_FM_Parameter(channel, layer, index + 4, 0, send))
                return false;
        }
    } else {
        FM_Value_set(layer, index, value);
    }
    // An edit of a channel's FM part is an edit of that channel's program.
    if (MtnProgClass* program = Program_Banks_Module::editBufferOf(channel); program && program->FM(layer) == this)
        program->NoteEdit();
    FM_Update(channel, layer, index);
    return !send || FM_Module::Send_NRPN_FM(channel, layer, index, value);
}

void FM_Class::Par_Exemptions_FM_main(Int layer, Int group, Int kind, bool)
{
    if (layer != D::CUR_LAYER || kind != fd::kKindMode)
        return;
    const int n = operatorOf(group, fd::kGroupOperatorMain);
    if (n < 0)
        return;
    const Int F = fm_main_Freq_ms(n), R = fm_main_RatioFine(n);
    const bool ratio = FM_Value_get(layer, fm_main_Mode(n)) == 0;
    if (FMControl* frequency = FM_Module::QVR_FM(F)) {
        frequency->Param = ratio ? fd::kKindRatio : fd::kKindFixed;
        frequency->SetMinMax(0, ratio ? 63 : 399);
    }
    if (FMControl* fine = FM_Module::QVR_FM(R))
        fine->setVisible(ratio);
    if (D::LAYR_Win)
        if (ProgramViews* views = ProgramViews::current()) {
            views->fmPageRepaint(2 * n, F);
            views->fmPageVisible(2 * n, R, ratio);
        }
}

void FM_Class::ApplyModeRules(Int layer)
{
    for (Int n = 0; n < fd::kOperators; ++n)
        Par_Exemptions_FM_main(layer, fd::kGroupOperatorMain + n, fd::kKindMode, false);
}

void FM_Class::FM_Update(Int channel, Int layer, Int index)
{
    if (layer != D::CUR_LAYER || channel != D::CUR_CHANNEL || !D::LAYR_Win)
        return;
    ProgramViews* views = ProgramViews::current();
    if (!views)
        return;
    const auto& r = rowOf(index);
    const Int g = r.group, f = r.tpn;
    const Int v = FM_Value_get(layer, index);
    // Rates are drawn inverted (99 - rate), levels as stored.
    const auto envelopePoint = [&](Int envelope) {
        if (f >= 1 && f <= 4)
            views->fmEnvelopePoint(envelope, f, true, 99 - v);
        else if (f >= 5 && f <= 8)
            views->fmEnvelopePoint(envelope, f - 4, false, v);
    };
    if (g == fd::kGroupCommon) {
        views->fmPageRepaint(100, index);
        views->fmPageAlgorithm(v);
    } else if (const int n = operatorOf(g, fd::kGroupOperatorMain); n >= 0) {
        views->fmPageRepaint(2 * n, index);
        envelopePoint(n);
        // The "Frequency" text carries the fine ratio.
        if (f == 304)
            views->fmPageRelabel(2 * n, index - 4);
    } else if (const int m = operatorOf(g, fd::kGroupOperator); m >= 0) {
        views->fmPageRepaint(2 * m + 1, index);
    } else if (g == fd::kGroupLayer) {
        views->fmPageRepaint(12, index);
    } else if (g == fd::kGroupPitchEnvelope) {
        views->fmPageRepaint(13, index);
        envelopePoint(kPitchEnvelope);
    } else if (g == fd::kGroupAmp) {
        views->fmPageRepaint(17, index);
    } else if (g == fd::kGroupOutput) {
        views->fmPageRepaint(18, index);
    }
}

bool FM_Class::ApplyData(Int, const platform::ByteBuffer& block)
{
    if (block.size() < kFieldsEnd)
        return false;
    // A longer part keeps its length; the fields all lie in its first kFieldsEnd bytes.
    platform::ByteBuffer fresh(std::max(kBlockSize, block.size()));
    std::copy(block.data(), block.data() + block.size(), fresh.data());
    DATA = std::move(fresh);
    return true;
}
