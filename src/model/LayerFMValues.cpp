// The FM input values that an FM layer keeps in its own image: the source layer of the
// alternative input and the three groups of input modulation of the FM page. A value's control
// number is its byte offset in the layer image.
#include "model/LayerIntClass.h"

#include "model/Declaration_Module.h"
#include "midi/FM_Module.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

namespace {

using Int = LayerIntClass::Int;

struct FMValue {
    int control; // byte offset in the layer image
    int group;   // 800 key-map level, 801 key-map pitch, 802 alternative input
    int min;
    int max;
};

// The value controls of the FM page, with the range of each (it decides signed or unsigned).
constexpr FMValue kFMValues[] = {
    {131, 802, -1, 31},
    {148, 801, -128, 127}, {149, 801, -100, 100}, {151, 801, -123, 123}, {152, 801, 0, 998},
    {153, 801, -123, 123}, {154, 801, 0, 998},    {155, 801, -123, 123}, {156, 801, -123, 123},
    {157, 801, 0, 998},    {161, 801, -100, 100},
    {164, 800, -96, 48},   {166, 800, -125, 125}, {167, 800, -127, 127}, {168, 800, 0, 998},
    {169, 800, -96, 96},   {170, 800, 0, 998},    {171, 800, -96, 96},   {172, 800, -96, 96},
    {173, 800, 0, 998},
    {186, 802, -96, 48},   {188, 802, -125, 125}, {189, 802, -127, 127}, {190, 802, 0, 998},
    {191, 802, -96, 96},   {192, 802, 0, 998},    {193, 802, -96, 96},   {194, 802, -96, 96},
    {195, 802, 0, 998},
};

// The byte that stands for "no source layer": any byte above 32 reads as none.
constexpr int kNoSourceLayer = 255;

const FMValue& fmValue(Int control)
{
    for (const auto& v : kFMValues)
        if (v.control == control)
            return v;
    throw platform::NilObjectException("no FM value control " + std::to_string(control));
}

} // namespace

LayerIntClass::Int LayerIntClass::FML_Value_get(Int layer, Int control) const
{
    const FMValue& v = fmValue(control);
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
    // The FM page shows the current layer of the current channel only.
    if (layer != Declaration_Module::CUR_LAYER || channel != Declaration_Module::CUR_CHANNEL ||
        !Declaration_Module::LAYR_Win)
        return;
    const int group = fmValue(control).group;
    const int canvas = group == 800 ? 15 : group == 802 ? 14 : group == 801 ? 16 : -1;
    if (canvas >= 0 && ProgramViews::current())
        ProgramViews::current()->fmPageRepaint(canvas, control);
}

void LayerIntClass::FML_Parameter_set(Int channel, Int layer, Int control, Int value, bool send)
{
    FML_Value_set(layer, control, value);
    FML_Update(channel, layer, control);
    if (send)
        FM_Module::Send_NRPN_LFM(channel, layer, control, value);
}
