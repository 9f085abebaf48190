#pragma once
// The descriptor rows of every FM page control, in the creation order of its builder: the FM
// common and operator main controls, the operator controls, the FM layer and pitch-envelope
// controls, the amp, output and miscellaneous controls (values in a layer's FM data block,
// domain 901, keyed by the value's byte offset in the block) and the alternative-input, key-map
// level and key-map pitch controls (values in the layer image, domain 709, keyed by the byte
// offset in the image).
//
// The FM rows use the fields of ControlDescriptor this way: paramType is the control's
// `Instance` (0), param its value kind `Param`, group its `Group` and tpn its `Flag`.
#include "tables/ControlDescriptor.h"

#include <cstdint>
#include <span>

namespace fmdescriptors {

using descriptors::ControlDescriptor;

inline constexpr int kDomainFMData = 901;     // a value of the layer's FM data block
inline constexpr int kDomainLayerImage = 709; // an FM value kept in the layer image
inline constexpr int kDomainFMText = 6;       // value text by the FM value kind
inline constexpr int kFMDataSlots = 2001;     // FM data numbers 0..2000
inline constexpr int kLayerImageSlots = 201;  // layer image numbers 0..200
inline constexpr int kOperators = 6;
inline constexpr int kOperatorStride = 128;

// Value kinds with rules of their own.
inline constexpr int kKindMode = 2;
inline constexpr int kKindRatio = 4;
inline constexpr int kKindFixed = 333;
inline constexpr int kKindDetune = 910;
inline constexpr int kKindSource = 567;
inline constexpr int kKindSourceLayer = 222;

// Control groups.
inline constexpr int kGroupCommon = 399;
inline constexpr int kGroupOperatorMain = 400; // + operator
inline constexpr int kGroupOperator = 500;     // + operator
inline constexpr int kGroupLayer = 600;
inline constexpr int kGroupPitchEnvelope = 601;
inline constexpr int kGroupAmp = 700;
inline constexpr int kGroupOutput = 701;
inline constexpr int kGroupKeyLevel = 800;
inline constexpr int kGroupKeyPitch = 801;
inline constexpr int kGroupInput = 802;

// "Pan" is drawn with the pan knob strip.
inline constexpr int kPanNumber = 1050;
inline constexpr int kPanKnobType = 2;

// The builders' rows, in creation order.
std::span<const ControlDescriptor> mainRows();        // "Alg", then 12 per operator: 73
std::span<const ControlDescriptor> operatorRows();    // 23 per operator: 138
std::span<const ControlDescriptor> layerRows();       // FM layer: 15
std::span<const ControlDescriptor> pitchEnvelopeRows(); // 8
std::span<const ControlDescriptor> ampRows();         // 9
std::span<const ControlDescriptor> outMiscRows();     // 7
std::span<const ControlDescriptor> inputSourceRows(); // 10 (layer image)
std::span<const ControlDescriptor> keyLevelRows();    // 9 (layer image)
std::span<const ControlDescriptor> keyPitchRows();    // 10 (layer image)

// The row of an FM data number or of a layer image number, or nullptr when no control edits it.
const ControlDescriptor* fmDataRow(int64_t number);
const ControlDescriptor* layerImageRow(int64_t number);

// True for the "Frequency" number of an operator (207 + 128 n), whose form follows the mode.
bool isFrequency(int64_t number);
// True for the "Mode" number of an operator (203 + 128 n).
bool isMode(int64_t number);

} // namespace fmdescriptors
