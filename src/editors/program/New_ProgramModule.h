#pragma once
// The program editor's page module: its parameter control sets (layer, program common, organ
// layer), the per-channel value caches those controls show, the dependent limits, and the
// builders that make and describe the sets at start-up and switch the shared controls between
// their standard and organ layouts; the dispatch of the controls' events (member files _Layer,
// _Common, _Organ, _Globals), which reaches the windows and apply routines around it through
// ProgramPageHooks; and the application of received program parts to the caches.
//
// Controls are stable objects: a rebuild (restart) resets each one in place, so a page or host
// that holds a control pointer keeps a valid control of the same slot.
#include "controls/QvrVirPRGCont.h"
#include "model/ProgramViews.h"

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
// Makes the program-common controls of slots first..last anew (in place where they exist), for
// the builders of the sets' later ranges (the extra common parameters 400-402).
void makeCommonControls(Int first, Int last);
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

// The layout and the "Globals" switch of the program the windows show, the current channel's:
// the organ layout for an organ program, else the standard one. The appliers below run it for a
// program of the current channel only, so another channel's program never changes the controls
// a window shows; a window that shows the current channel's program runs it before it draws.
// Does nothing before the builders have made the layer and program-common sets.
void LayOutForShownProgram();

// ---- Setters of the caches: store and apply dependent limits and visibility only ----
void PRG_COM_SET(Int channel, Int parameter, Int value);
void PRG_LAY_SET(Int channel, Int layer, Int parameter, Int value);

// ---- Applying a received program to the caches and the controls' layout ----
void APL_PrgCom(Int channel, const std::array<Int, 403>& values);
// What a program-common control shows for the value an edit buffer holds, and (the same rule)
// what the buffer holds for a value shown: the down range (53) shown negated, every other as held.
Int commonShown(Int parameter, Int value);
void APL_StdLayer(Int channel, Int layer, const std::array<Int, 501>& values);

// ---- Layer control dispatch (events of the QVRLAY controls) ----
// Caches one layer value and applies it through the layer apply routine, then redraws its views.
void LAYR_ValueChanged(Int channel, Int layer, Int parameter, Int value);
// One field of an algorithm block (parameter 400 + 100 x block + index).
void LAYR_ValueChangedM(Int channel, Int layer, Int block, Int index, Int value);
// Opens the value chooser of a layer parameter (or toggles an on/off control) and applies the
// choice; x, y are offsets added to the pointer position.
void LAYR_ShowMenu(Int channel, Int layer, Int parameter, Int x, Int y);
// After a release: the envelope graphic point that shows the parameter follows.
void LAYR_Par_MouseUp(Int channel, Int layer, Int parameter, Int value);
void LAYR_RightClick(Int channel, Int layer, Int parameter);
// Redraws a layer parameter in the layer window (standard programs) or the organ window.
void LAYR_Update_STD(Int channel, Int layer, Int parameter);
void LAYR_Update_Zuv(Int channel, Int layer, Int parameter);

// ---- Program-common control dispatch (events of the QVRCOM controls) ----
void PCMN_ValueChanged(Int channel, Int parameter, Int value);
void PCMN_ShowMenu(Int channel, Int parameter, Int x, Int y);
// Redraws the views of one program-common parameter, chosen by its control's Group.
void PCMN_Update(Int channel, Int parameter);
void PCMN_Par_MouseUp(Int channel, Int parameter, Int value);
void PCMN_RightClick(Int channel, Int parameter);

// ---- Organ-layer control dispatch (events of the QVRZuv controls) ----
void ZuvL_ValueChanged(Int channel, Int parameter, Int value, bool send);
void ZuvL_ShowMenu(Int channel, Int parameter, Int x, Int y);
// Redraws the organ window's view of the parameter; "Mode" and "Steps" re-request the organ part.
void ZuvL_Update(Int channel, Int parameter);
void ZuvL_Par_MouseUp(Int channel, Int parameter, Int value);
void ZuvL_RightClick(Int channel, Int parameter);

// ---- Program-global modulators in the layer and organ windows ----
// Bring the window in line with GlobalsON of the current channel's program.
void PRGGLB_SET_L();
void PRGGLB_SET_K();

// ---- Organ values: cache, drawbar scale, received organ segments, info-page coupling ----
// Stores an organ value; "Steps" (8) also sets the channel's drawbar limit.
void PRG_Zuv_SET(Int channel, Int parameter, Int value);
// Drawbar position 0..8 to the instrument's level and back.
Int Drawbar_8_Value_Set(Int position);
Int Drawbar_8_Value_Get(Int level);
// Vibrato/chorus selection 1..5 to its virtual-parameter value (0 for anything else).
Int VibChorSelect_set(Int selection);
// Decodes a received organ segment into the channel's cache. A segment shorter than the 88
// bytes the organ controls read is refused (FormatException) before anything changes.
void APL_ZuvLayer(Int channel, const platform::ByteBuffer& segment);
// The same, with the coupled parameters taken from their virtual-parameter controls through the
// organ map of that channel's program.
void APL_ZuvLayer_VP(Int channel, const platform::ByteBuffer& segment);
// An edit of a coupled organ parameter goes to its virtual-parameter control; true when handled.
bool ZuvL_ValueChanged_VPT(Int channel, Int parameter, Int value);

// ---- What the edit buffers' display hands the program pages ----
// Received program parts go to the appliers above. Windows that implement the rest of
// ProgramViews derive from this class so the caches keep being filled.
class ProgramCacheViews : public ProgramViews {
public:
    void applyStdLayer(Int channel, Int layer, const std::array<Int, 501>& values) override;
    void applyProgramCommon(Int channel, const std::array<Int, 403>& values) override;
    void applyOrganLayer(Int channel, const platform::ByteBuffer& segment) override;
    void applyOrganLayerVP(Int channel, const platform::ByteBuffer& segment) override;
};
// Registers the ProgramCacheViews with the program views' hub (once; again after a reset).
void installProgramViews();

// Registers the program domains (701 common, 709 layer, 707 organ layer, and the info page's 799
// unless it has its own) so controls read their values and limits from the caches above and
// their events reach the dispatch above.
void installDomains();

// Clears every cache, limit, flag and control set (tests and a full restart).
void resetAll();
// Clears the value caches of every channel (what the controls show of each channel's program and
// the per-channel limits): the editor's start does, so no value of an earlier run is shown, or
// stepped from, before the channel's program is read.
void clearValues();
// Whether every value cache is clear.
bool valuesClear();

} // namespace New_ProgramModule
