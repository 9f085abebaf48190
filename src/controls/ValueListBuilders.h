#pragma once
// The list builders of the value pop-ups: for one parameter, every value it can take with the
// text its domain shows for it, in rising order. Texts come from controls::labels() (the value-
// to-text functions), the key maps, programs and songs from the object store. No widgets here:
// the combos fill their rows from the ValueList these build.
#include "controls/ParameterSetControl.h"
#include "controls/ValueList.h"

#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace ValueListBuilders {

using Int = int64_t;
using controls::ValueList;

// What the builders read of the served control and the editor, and the few fields some of them
// write back (range, current value and text of the served object).
struct ListSource {
    Int MinX = 0, MaxX = 0;   // the range walked
    Int xIndex = 0;           // the parameter's number within its domain
    Int xChan = 0;            // the channel the pop-up was opened for
    Int Domain = 0;           // value-text kind
    Int Param = 0;            // value-label code
    Int MixP = 0;             // DSP block of a DSP-function field
    Int Group = 0;
    Int Display_Type = 0, Unit_type = 0;
    Int exceptionCode = 0;    // FX modulation cell: its exception code
    Int fxAlgorithm = 0;      // FX modulation cell: the algorithm of the box its row targets
    bool DB_ON = false;
    // The editor's current channel and layer, and the layer count of the current program.
    Int currentChannel = 0, currentLayer = 0, programLayers = 0;
    // The current channel has no program edit buffer (readCurrent found none).
    bool programMissing = false;
    // Written by MakePrgNo, MakeMAFX and MakeFXMST.
    Int OldValue = 0;
    Int IndexX = 0;
    std::string Caption;
};

// The source of a parameter control: its fields, its exception code, the algorithm of its FX
// modulation row (from its domain) and the editor's current channel, layer and layer count.
ListSource fromControl(QvrVirPRGCont& control, Int channel);
// The editor's current channel, layer and the current program's layer count, into src.
void readCurrent(ListSource& src);

// The builder of a domain code (701, 703, 705, 707, 709, 711, 713); false when the domain has no
// value list or the builder none for the control's group.
bool buildForDomain(Int domainType, ValueList& list, ListSource& src);

// Program common, organ, layer and setup domains. Each builds its whole list without yielding
// to the event loop between values: a yield mid-build would let a timer or the user's input
// reach the combo while its list is only half-built.
bool Make_COM(ValueList& list, ListSource& src);
bool Make_Zuv(ValueList& list, ListSource& src);
bool Make_LAY(ValueList& list, ListSource& src);
bool Make_STP(ValueList& list, ListSource& src);
// The setup domain's song choice: "0 NONE" (65535), then the named songs only.
bool songList(ValueList& list, ListSource& src);
// Master domain and its group builders.
bool Make_MST(ValueList& list, ListSource& src);
bool pMakeMST_TABMID(ValueList& list, ListSource& src);
bool pMakeMST_EQCOMP(ValueList& list, ListSource& src);
bool pMakeMST_FXOVER(ValueList& list, ListSource& src);
// FX functions / LFO / modulation and FX box domains.
bool Make_FXF(ValueList& list, ListSource& src);
bool pMakeFX_FUN(ValueList& list, ListSource& src);
bool pMakeFX_LFO(ValueList& list, ListSource& src);
bool pMakeFX_MOD(ValueList& list, ListSource& src);
bool Make_FXR(ValueList& list, ListSource& src);
// Programs of the object store, by number and name (IDs 1..8191).
bool MakePrgNo(ValueList& list, ListSource& src);
// Plain numbers MinX..MaxX.
bool MakeFXC(ValueList& list, ListSource& src);
// One knob of a row of auxiliary FX send knobs; takes range, value and text from the row.
bool MakeMAFX(ValueList& list, ListSource& src, const controls::KnobRow& row, Int knob);
// The fixed choices of an FX output routing button.
bool MakeFXMST(ValueList& list, ListSource& src, const controls::RoutingButton& button);

// The parameter-set lists of the canvas controls: layer parameter n of a layer-mix control
// (src.xIndex = n; MinX, MaxX, Domain, MixP, DB_ON from the control), setup parameter n of a
// setup control (src.xIndex = n, src.Param its own value-text code). The setup controls' song
// choice (460) lists every song number 1..MaxX: "<n> <name>", an unnamed song as "<n> ".
bool MakeLMX(ValueList& list, ListSource& src);
bool MakeSTP(ValueList& list, ListSource& src);

// The layer parameters whose texts are envelope times, and percentages.
bool isEnvelopeTime(Int parameter);
bool isPercent(Int parameter);

// The most values one list walks; a range wider than this (a corrupt descriptor) is cut there:
// walked whole, a range such as -2^62..2^62 would hold the pop-up in its walk for ever, and its
// rows would not fit in memory.
inline constexpr Int kMaxWalk = 1 << 20;

} // namespace ValueListBuilders
