#pragma once
// Where a selector's pick lands: the virtual parameter control of the slot the selector was
// opened for, whose page module writes the value into its edit object and sends it to the
// instrument. Each call names its slot in full; nothing is remembered between two calls.
#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace SelectTargets {

using Int = int64_t;

// The control of an FX chain slot: 504 a layer's insert chain, 503 the program's insert chain,
// 501 / 502 its aux 1 / aux 2 chain, 601 / 602 the multi's aux override chains, 701 / 702 the
// master's, 777 the master's audio-input chain, 34 the master default-song chain; nullptr for
// another mode or a control that is not there.
QvrVirPRGCont* chainControl(Int mode);
// Hands chain id to the slot of mode (channel and layer for the program's and layers' slots);
// false when the mode names no control or the control refused the value.
bool SelectChain(Int mode, Int channel, Int layer, Int id);
// The window title of the FX chain selector for a mode.
std::string chainTitle(Int mode, Int channel, Int layer);
// True for the modes whose chain the FX chain editor edits (501-504).
bool chainEditable(Int mode);

// The song of a key: "SSSR" a zone's riff song (zone), "PRGR" a program's song (channel), "MSTS"
// the master default sequence. False when the key names nothing or the control refused it.
bool SelectSong(const std::string& key, Int channel, Int zone, Int id);
// The song window's title for a key; empty for a key of no song parameter.
std::string songTitle(const std::string& key, Int zone);

} // namespace SelectTargets
