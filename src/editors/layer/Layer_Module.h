#pragma once
// Applying one edited layer parameter (edit buffer, instrument, views), and the solo and mute
// state of every layer of every channel with its ten-byte SysEx messages.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Layer_Module {

using Int = int64_t;

// ---- Layer parameter application ------------------------------------------------------------

// Applies one changed layer value of the channel's edit program. The layer-control change
// handler calls it after it has cached the value. In order: the edit buffer's layer takes the
// value; the value is sent (unless GONOT); the views outside the layer window are refreshed;
// the layer's algorithm and insert IDs are brought up to date. Organ programs only store and send.
//
// A parameter without a parameter-message address goes to the instrument as a layer dump of
// the edited layer, after which the layer's algorithm is asked for again, so what comes back
// already holds the edit (never the instrument's old value over the user's). A layer that holds
// no image cannot go that way: the edit stays in the buffer and the result is Failed.
// A view that fails is logged and skipped; it never stops the send or the other views.
enum class Sent { Parameter, LayerDump, Failed, NotSent };
Sent LAY_Parameter(Int channel, Int layer, Int parameter, Int value);

// ---- Solo and mute ----------------------------------------------------------------------------

inline constexpr int kChannelRows = 17; // channels 0..16
inline constexpr int kLayers = 32;
using LayerTable = std::array<std::array<Int, kLayers>, kChannelRows>;
extern LayerTable SoloL_ON; // 1 while (channel, layer) is soloed; at most one per channel
extern LayerTable MuteL_ON; // 1 while (channel, layer) is muted

// Solo of one layer, every other solo of the channel cleared; views updated; message sent.
// A channel outside 0..16 fails (OutOfBounds) before anything changes; a layer outside 0..31
// fails once the channel's solos are cleared, before the message. A value outside 0..127 is
// refused (false, nothing changed or sent).
bool SoloLayer(Int channel, Int layer, Int value);
// Mute mode 0 (all unmuted), 1 (layer unmuted), 2 (layer muted); any other mode changes
// nothing here and is only sent. Modes 0..2 fail (OutOfBounds) on a channel outside 0..16, and
// 1 and 2 on a layer outside 0..31, before the message; a mode outside 0..127 is refused.
bool MuteLayer(Int channel, Int layer, Int mode);
// The program window's tiles are reached through its accessor, which makes the window, hidden,
// when there is none: the maker the program window installs (PrgCOMM::installHooks). Until one is
// installed nothing is made.
void setProgramWindowMaker(std::function<void()> make);
// The messages alone: header, 0x22 (solo) or 0x21 (mute), channel, layer, value, F7. False
// (nothing sent) when a byte would not be a data byte or the output refused it.
bool COM_SoloLayer(Int channel, Int layer, Int value);
bool COM_MuteLayer(Int channel, Int layer, Int mode);
std::string SoloMessage(Int channel, Int layer, Int value);
std::string MuteMessage(Int channel, Int layer, Int mode);

// Every solo and mute entry 0 (tests and a restart).
void ResetSoloMute();

} // namespace Layer_Module
