#pragma once
// The program editor's page module: its parameter control sets (layer, program common, organ
// layer), the per-channel value caches those controls show, the dependent limits, and the
// builders that make and describe the sets at start-up and switch the shared controls between
// their standard and organ layouts.
//
// Controls are stable objects: a rebuild (restart) resets each one in place, so a page or host
// that holds a control pointer keeps a valid control of the same slot.
#include "controls/QvrVirPRGCont.h"

#include <array>
#include <cstdint>
#include <memory>

namespace New_ProgramModule {

using Int = int64_t;

inline constexpr int kChannels = 16;
inline constexpr int kLayerSlots = 1001;   // QVRLAY 0..1000
inline constexpr int kCommonSlots = 501;   // QVRCOM 0..500
inline constexpr int kOrganSlots = 301;    // QVRZuv 0..300
inline constexpr int kCacheLayers = 33;    // PRG_LAY layers 0..32
inline constexpr int kOrganCacheSlots = 1001;

// ---- Control sets ----
// The control of a slot, or nullptr for an empty slot or an index outside the set.
QvrVirPRGCont* QVRLAY(Int slot);
QvrVirPRGCont* QVRCOM(Int slot);
QvrVirPRGCont* QVRZuv(Int slot);
// The same, raising NilObjectException for an empty slot (as the descriptor operations expect).
QvrVirPRGCont& layerControl(Int slot);
QvrVirPRGCont& commonControl(Int slot);
QvrVirPRGCont& organControl(Int slot);

// ---- Value caches, per MIDI channel ----
using LayerCache = std::array<std::array<std::array<Int, kLayerSlots>, kCacheLayers>, kChannels>;
extern LayerCache PRG_LAY;
extern std::array<std::array<Int, kCommonSlots>, kChannels> PRG_COM;
extern std::array<std::array<Int, kOrganCacheSlots>, kChannels> PRG_Zuv;

// ---- Dependent limits ----
using LayerLimit = std::array<std::array<Int, kCacheLayers>, kChannels>;
extern LayerLimit PRG_LAY_MIN_2, PRG_LAY_MAX_2, PRG_LAY_MIN_218, PRG_LAY_MAX_218, PRG_LAY_MAX_278, PRG_LAY_MAX_279;
extern std::array<Int, kChannels> PRG_COM_MAX_86, PRG_COM_MAX_87, PRG_Zuv_MAX_8;

// ---- Which layout of the shared controls is in place ----
extern bool Initialize_QVRLAY_STD_OK;
extern bool Initialize_QVRLAY_Zuv_OK;

// ---- Builders (start-up, in this order) ----
// Program-common controls 0-300 with their descriptors, the send maxima of every channel.
void Initialize_QVRCOM();
// Layer controls 0-340 and the four algorithm blocks, their descriptors, block numbers and the
// seeded limits of every channel and layer. Leaves the standard layout in place.
void Initialize_QVRLAY();
// Organ-layer controls 0-100, the organ panel descriptors and every channel's drawbar limit.
void Initialize_QVRZuv();

// ---- Layouts of the shared controls ----
// The standard layout; does nothing while it is in place. A failure part-way leaves the flags as
// they were, so the next call tries again.
void Initialize_QVRLAY_STD();
// The organ layout; does nothing while it is in place. Same failure rule.
void Initialize_QVRLAY_Zuv();

// ---- Setters of the caches: store and apply dependent limits and visibility only ----
void PRG_COM_SET(Int channel, Int parameter, Int value);
void PRG_LAY_SET(Int channel, Int layer, Int parameter, Int value);

// ---- Applying a received program to the caches and the controls' layout ----
void APL_PrgCom(Int channel, const std::array<Int, 403>& values);
void APL_StdLayer(Int channel, Int layer, const std::array<Int, 501>& values);

// Registers the program domains (701 common, 709 layer, 707 organ layer) so controls read their
// values and limits from the caches above. The route calls go to the dispatch installed here
// later; until then they are logged.
void installDomains();

// Clears every cache, limit, flag and control set (tests and a full restart).
void resetAll();

} // namespace New_ProgramModule
