#pragma once
// The display texts of layer and program-common parameter values: which value-text rule each
// parameter number follows (the formatters themselves are in tables/). Pure reads: key map and
// song names from the object store, send types from the page caches or the edit buffer.
#include <cstdint>
#include <string>

namespace Layer_Module {

using Int = int64_t;

// Text of a layer parameter value. Channel and layer matter only for the two aux sends (278,
// 279), whose unit follows the send type cached for (channel, layer, 290 / 291). A parameter
// without a rule gives the plain number; 1277 asks for the list form of the insert chain.
std::string Let_Layer_Label(Int channel, Int layer, Int parameter, Int value);
// The same for the layer mixer's canvases on the current channel: the empty text for every
// parameter without a rule (and for 1277), and for sustain values outside 0..3; the aux send
// types are read from the edit buffer.
std::string Let_Layer_LabelX(Int layer, Int parameter, Int value);
// Text of a program-common parameter value of the channel's program; 1008, 1084, 1096 and
// 1108 ask for the list forms of song and FX chains.
std::string Let_PrgCommon_Label(Int channel, Int parameter, Int value);
// Text of a function input (layer parameters 112..119): the constants 133..251 as -0.99..0.99
// (192 is "-0.00"), every other value the control-source name.
std::string PEPModFunControl(Int value);

} // namespace Layer_Module
