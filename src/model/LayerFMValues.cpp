// The FM input values that an FM layer keeps in its own image: the source layer of the
// alternative input and the three groups of input modulation of the FM page. A value's control
// number is its byte offset in the layer image.
#include "model/LayerIntClass.h"

#include "model/Declaration_Module.h"
#include "midi/FM_NRPN.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "tables/FMDescriptors.h"

namespace {

using Int = LayerIntClass::Int;

// The byte that stands for "no source layer" (any byte above 32 reads as none).
constexpr int kNoSourceLayer = 127;

// The value's control row: its range decides signed or unsigned, its group the canvas.
const descriptors::ControlDescriptor& fmValue(Int control)
{
    const auto* row = fmdescriptors::layerImageRow(control);
    if (!row)
        throw platform::NilObjectException("no FM value control " + std::to_string(control));
    return *row;
}

} // namespace

LayerIntClass::Int LayerIntClass::FML_Value_get(Int layer, Int control) const
{
    const auto& v = fmValue(control);
    const uint8_t b = MLbL.byte(static_cast<std::size_t>(control));
    if (v.min < 0 && v.max < 256) {
        if (control == 131)
            return b > 32 ? -1 : b;
        return static_cast<int8_t>(b);
    }
    return b;
}

void LayerIntClass::FML_Value_set(Int layer, Int control, Int value)
{
    fmValue(control);
    if (control == 131 && value < 0)
        value = kNoSourceLayer;
    MLbL.setByte(static_cast<std::size_t>(control), static_cast<int>(value & 0xFF));
}

void LayerIntClass::FML_Update(Int channel, Int layer, Int control)
{
    // The FM page shows the current layer; its control reads the value of the channel it shows,
    // so the channel of the edit is not compared.
    if (layer != Declaration_Module::CUR_LAYER || !Declaration_Module::LAYR_Win)
        return;
    const int group = fmValue(control).group;
    const int canvas = group == 800 ? 15 : group == 802 ? 14 : group == 801 ? 16 : -1;
    if (canvas >= 0 && ProgramViews::current())
        ProgramViews::current()->fmPageRepaint(canvas, control);
}

void LayerIntClass::FML_Parameter_set(Int channel, Int layer, Int control, Int value, bool send)
{
    FML_Value_set(layer, control, value);
    // The edit marks the channel's program changed, as every other edit of it does: unmarked,
    // leaving or quitting would not ask to save, and the FM edit would be lost unsaid.
    if (MtnProgClass* program = Program_Banks_Module::editBufferOf(channel);
        program && layer >= 0 && layer < Int(program->LAY_X.size()) && &program->LAY_X[std::size_t(layer)] == this)
        program->NoteEdit();
    FML_Update(channel, layer, control);
    if (send)
        FM_Module::Send_NRPN_LFM(channel, layer, control, value);
}
