#pragma once
// The descriptor rows of the layer editor's pages and of the program-common controls, in the
// order of their tables. LayerBoundsModule's Initialize_* operations apply them to the controls.
#include "tables/ControlDescriptor.h"

#include <array>
#include <span>

namespace descriptors {

// Layer control set.
std::span<const ControlDescriptor> layerPageRows();        // 12-27, LAYER page
std::span<const ControlDescriptor> keymapPageRows();       // 0-9, KEYMAP page
std::span<const ControlDescriptor> outputPageRows();       // OUTPUT page and output level 76
std::span<const ControlDescriptor> dspPageRows();          // 210-228, DSP page
std::span<const ControlDescriptor> asrPageRows();          // 86-95
std::span<const ControlDescriptor> lfoPageRows();          // 96-100 (LFO 1), then 101-105 (LFO 2)
std::span<const ControlDescriptor> functionPageRows();     // 112-123
std::span<const ControlDescriptor> envelopeControlRows();  // 124-143
std::span<const ControlDescriptor> layerFxPageRows();      // 277-283, 290-293
std::span<const ControlDescriptor> algorithmBlockRows();   // 400-413 ... 700-713, no fields 11, 12

// The layer set's own rows, described by its builder.
std::span<const ControlDescriptor> layerAlgorithmRows();   // 300 "Alg ID", 301 "Alt Input"
std::span<const ControlDescriptor> ampLevel7Rows();        // 144, seventh amplitude-envelope level
std::span<const ControlDescriptor> velocityKeyZoneRows();  // 10, 11, 106, 107
// Envelope 0 (amplitude, 28-43), 1 (envelope 2, 44-59) or 2 (envelope 3, 60-75); empty otherwise.
std::span<const ControlDescriptor> envelopeRows(int envelope);

// Program-common control set.
std::span<const ControlDescriptor> commonOutputRows();     // 37, 53, 55, 57, 58
std::span<const ControlDescriptor> commonAsrRows();        // 61-65
std::span<const ControlDescriptor> commonFunctionRows();   // 67-69, 77-79
std::span<const ControlDescriptor> commonLfoRows();        // 71-75
// The set's own rows: 8, 38, 40, 41-52, 100, 102-105, 199.
std::span<const ControlDescriptor> commonOwnRows();
// The "Globals" switch 100 in its standard place.
const ControlDescriptor& globalsRow();
// The info page's value controls 200-300 (domain 799).
std::span<const ControlDescriptor> infoPageRows();
// The fourteen FX routing controls for one panel style: 1 the organ window's panel, any other
// value the program-common window's. The style sets Group and the BackStyle of six rows.
std::array<ControlDescriptor, 14> fxRoutingRows(int style);

// Group codes of the pages (a changed value is redrawn on the page of its control's group).
namespace group {
inline constexpr int kLayerPage = 323;
inline constexpr int kKeymapPage = 355;
inline constexpr int kStereoSwitch = 369;
inline constexpr int kDspPage = 365;
inline constexpr int kOutputPage = 367;
inline constexpr int kAsrPage = 317;
inline constexpr int kAsr1Times = 319;
inline constexpr int kAsr2Times = 321;
inline constexpr int kLfo1Page = 359;
inline constexpr int kLfo2Page = 362;
inline constexpr int kFunctionPage = 351;
inline constexpr int kEnvelopeControls = 347;
inline constexpr int kLayerFxPage = 363;
inline constexpr int kLayerFxMode = 353;
inline constexpr int kAlgorithmBlocks = 379;
inline constexpr int kCommonWindow = 112;
inline constexpr int kCommonAsr = 117;
inline constexpr int kCommonAsrTimes = 118;
inline constexpr int kCommonFunctions = 120;
inline constexpr int kCommonLfo = 124;
inline constexpr int kFxRoutingOrgan = 121;
inline constexpr int kFxRoutingCommon = 122;
} // namespace group

} // namespace descriptors
