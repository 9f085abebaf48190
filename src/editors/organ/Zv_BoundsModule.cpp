#include "editors/organ/Zv_BoundsModule.h"

#include "editors/program/New_ProgramModule.h"
#include "tables/ControlDescriptor.h"

#include <array>

namespace Zv_BoundsModule {

namespace {

using descriptors::ControlDescriptor;

auto organAt = [](int slot) { return New_ProgramModule::QVRZuv(slot); };
auto layerAt = [](int slot) { return New_ProgramModule::QVRLAY(slot); };

// The nine drawbars 72-80: 16' to 1', 54 pixels apart.
constexpr std::array<ControlDescriptor, 9> makeDrawbars()
{
    std::array<ControlDescriptor, 9> rows{};
    for (int k = 0; k < 9; ++k)
        rows[k] = {72 + k, 176 + 54 * k, 29, 40, 164, true, 0,
                   72 + k, "", 707, 0, 8, 0, 0, 25, 250, descriptors::kProgramTpn,
                   77, 30, 0, true, true, 120};
    return rows;
}
constexpr auto kDrawbars = makeDrawbars();

// The layer page's pedal rows with the organ window's shorter captions.
constexpr ControlDescriptor kMiscLayerRows[] = {
    {22, 380, 60, 110, 16, true, 0, 22, "Sus Pedal", 709, 0, 3, 0, 621, 0, 323, 1111, 0, 40, 1, false, true, 0},
    {23, 380, 83, 110, 16, true, 0, 23, "Sos Pedal", 709, 0, 1, 0, 0, 0, 323, 1111, 1, 120, 1, false, true, 0},
};

} // namespace

void MakeZvbounds()
{
    // The organ panels' rectangles are filled here once the organ window exists.
}

// The organ EQ, percussion and the other panels' own rows come with the organ window; the
// drawbars and the shared pedal rows are what the program pages rely on before it exists.
void Initialize_zv_EQ() {}

void Initialize_zv_DrawBars() { descriptors::applyRows(kDrawbars, organAt); }

void Initialize_zv_Misc() { descriptors::applyRows(kMiscLayerRows, layerAt); }

void Initialize_zv_Perc() {}
void Initialize_zv_Output() {}
void Initialize_zv_ToneWheel() {}
void Initialize_zv_DSP() {}

} // namespace Zv_BoundsModule
