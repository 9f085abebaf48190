#pragma once
// The layer editor's page rectangles, and the descriptor operations that give the layer and
// program-common controls their place, caption, range and look.
//
// Each Initialize_* operation takes `controlAt(index)`, returning the control of that slot of its
// control set (the layer set for Initialize_Layer*, the program-common set for Initialize_common*
// and Switch_FXCom_ControlStype) or nullptr. A control needs InitBounds, InitParams, InitApear and
// a KnobType field (see tables/ControlDescriptor.h).
#include "tables/ControlDescriptor.h"
#include "tables/ProgramDescriptors.h"

#include <array>

namespace LayerBoundsModule {

inline constexpr int kPageCount = 31;
// Page rectangle i in the coordinates of the layer editor's content panel, and the top of page
// row k. All 0 until MakeLayerBounds has run; entry 14 is never set.
extern std::array<int, kPageCount> LC_L, LC_T, LC_W, LC_H, LC_Y;

// Fills the page rectangles and the row tops.
void MakeLayerBounds();

// Layer controls 12-27 (LAYER page); knobs 79 and 80 get the pan-knob face. In this order: the
// rectangles of 12-21, all of the sustain pedal (22), the rectangles of 23-27, then the
// parameters and last the looks of 12-21 and 23-27. A missing control stops the run where it
// is met, and only what came before it is set.
template <class Lookup>
void Initialize_LayerLayer(Lookup&& controlAt)
{
    const auto rows = descriptors::layerPageRows();
    constexpr int kSustainPedal = 22;
    auto each = [&](auto&& apply) {
        for (const descriptors::ControlDescriptor& r : rows)
            if (r.index != kSustainPedal)
                apply(r);
    };
    for (const descriptors::ControlDescriptor& r : rows) {
        descriptors::applyBounds(r, controlAt);
        if (r.index == kSustainPedal) {
            descriptors::applyParams(r, controlAt);
            descriptors::applyLook(r, controlAt);
        }
    }
    each([&](const descriptors::ControlDescriptor& r) { descriptors::applyParams(r, controlAt); });
    each([&](const descriptors::ControlDescriptor& r) { descriptors::applyLook(r, controlAt); });
    descriptors::setKnobType(controlAt, 79, 2);
    descriptors::setKnobType(controlAt, 80, 2);
}

// Layer controls 0-9 (KEYMAP page), in three passes (rectangles, parameters, looks), each with
// the alternative method (5) last. A missing control ends the pass it is met in.
template <class Lookup>
void Initialize_LayerKeymap(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 5};
    descriptors::applyRowsInPasses(descriptors::keymapPageRows(), kOrder, controlAt);
}

// Layer controls 76, 79, 80, 83-85, 275, 302, 320, 323, 325, 326 (OUTPUT page and the output
// level). 302 is the OUTPUT page's view of parameter 76. In this order: 302 whole; the pans,
// cross fade, pan table and pan mode in three passes (rectangles, parameters, looks); 76 whole;
// then the separate output and the main/sub button in three passes. A missing control ends the
// pass it is met in.
template <class Lookup>
void Initialize_LayerOUT(Lookup&& controlAt)
{
    static constexpr int kLevelView[] = {302};
    static constexpr int kPans[] = {79, 80, 83, 84, 85, 320};
    static constexpr int kOutput[] = {76};
    static constexpr int kSeparateOut[] = {323, 325, 326, 275};
    const auto rows = descriptors::outputPageRows();
    descriptors::applyRowsInPasses(rows, kLevelView, controlAt);
    descriptors::applyRowsInPasses(rows, kPans, controlAt);
    descriptors::applyRowsInPasses(rows, kOutput, controlAt);
    descriptors::applyRowsInPasses(rows, kSeparateOut, controlAt);
}

// Layer controls 210-228 (DSP page), in three passes: the rectangles row by row across the page
// (keymap pitch, then layer output amp, each "Source 2" after its "Source 1"), then the
// parameters and last the looks, keymap pitch (218-228) before layer output amp (210-217). A
// missing control ends the pass it is met in.
template <class Lookup>
void Initialize_LayerDSP(Lookup&& controlAt)
{
    static constexpr int kBoundsOrder[] = {218, 219, 228, 220, 221, 222, 227, 223, 224, 225,
                                           226, 210, 211, 212, 217, 213, 214, 215, 216};
    static constexpr int kOrder[] = {218, 219, 220, 221, 222, 223, 224, 225, 226, 227,
                                     228, 210, 211, 212, 213, 214, 215, 216, 217};
    descriptors::applyRowsInPasses(descriptors::dspPageRows(), kBoundsOrder, kOrder, controlAt);
}

// Layer controls 86-95 (the two ASRs), in three passes in index order: every rectangle, then
// every set of parameters, then every look. A missing control ends the pass it is met in.
template <class Lookup>
void Initialize_LayerASR(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {86, 87, 88, 89, 90, 91, 92, 93, 94, 95};
    descriptors::applyRowsInPasses(descriptors::asrPageRows(), kOrder, controlAt);
}

// Layer controls 96-105 (the two LFOs): LFO 1 in three passes, its two rate knobs get the
// standard knob face, then LFO 2 the same way.
template <class Lookup>
void Initialize_LayerLFO(Lookup&& controlAt)
{
    static constexpr int kLfo1[] = {96, 97, 98, 99, 100};
    static constexpr int kLfo2[] = {101, 102, 103, 104, 105};
    const auto rows = descriptors::lfoPageRows();
    descriptors::applyRowsInPasses(rows, kLfo1, controlAt);
    descriptors::setKnobType(controlAt, 96, 1);
    descriptors::setKnobType(controlAt, 97, 1);
    descriptors::applyRowsInPasses(rows, kLfo2, controlAt);
    descriptors::setKnobType(controlAt, 101, 1);
    descriptors::setKnobType(controlAt, 102, 1);
}

// Layer controls 112-123 (the four functions), in three passes in index order.
template <class Lookup>
void Initialize_LayerFUN(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
    descriptors::applyRowsInPasses(descriptors::functionPageRows(), kOrder, controlAt);
}

// Layer controls 124-143 (AMP ENVELOPE CONTROLS page), in three passes in index order.
template <class Lookup>
void Initialize_LayerECNT(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                                     134, 135, 136, 137, 138, 139, 140, 141, 142, 143};
    descriptors::applyRowsInPasses(descriptors::envelopeControlRows(), kOrder, controlAt);
}

// Layer controls 277-283 and 290-293 (LAYER FX page), in three passes in index order. The
// caller sets the send knobs' face.
template <class Lookup>
void Initialize_LayerLFX(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {277, 278, 279, 280, 281, 282, 283, 290, 291, 292, 293};
    descriptors::applyRowsInPasses(descriptors::layerFxPageRows(), kOrder, controlAt);
}

// The 48 algorithm-block controls 400+100*block+field (fields 0-10 and 13). Their block number
// (MixP) is the builder's to set. Three passes over all of them, block by block: the rectangles
// (within a block fields 0-4, 9, 5-8, 10, 13), then the parameters, then the looks, so every
// control has its picture and its domain before any look is drawn. A missing control stops the
// pass it is met in.
template <class Lookup>
void Initialize_LayerQuiron(Lookup&& controlAt)
{
    const auto rows = descriptors::algorithmBlockRows();
    constexpr int kBoundsFieldOrder[] = {0, 1, 2, 3, 4, 9, 5, 6, 7, 8, 10, 13};
    for (int block = 0; block < 4; ++block)
        for (int field : kBoundsFieldOrder)
            if (const descriptors::ControlDescriptor* r = descriptors::findRow(rows, 400 + 100 * block + field))
                descriptors::applyBounds(*r, controlAt);
    for (const descriptors::ControlDescriptor& r : rows)
        descriptors::applyParams(r, controlAt);
    for (const descriptors::ControlDescriptor& r : rows)
        descriptors::applyLook(r, controlAt);
}

// Program-common controls 37, 53, 55, 57, 58 (pitch-bend ranges and program output): their
// rectangles, then their parameters, then their looks, then the knob faces.
template <class Lookup>
void Initialize_commonCOMM(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {37, 53, 55, 57, 58};
    descriptors::applyRowsInPasses(descriptors::commonOutputRows(), kOrder, controlAt);
    descriptors::setKnobType(controlAt, 55, 1);
    descriptors::setKnobType(controlAt, 58, 2);
}

// Program-common controls 61-65 (the program ASR, in the places of layer ASR 2), in three passes:
// rectangles, parameters, looks.
template <class Lookup>
void Initialize_commonASR(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {61, 62, 63, 64, 65};
    descriptors::applyRowsInPasses(descriptors::commonAsrRows(), kOrder, controlAt);
}

// Program-common controls 67-69 and 77-79 (program functions 2 and 4), in three passes over the
// inputs a, the inputs b, then the operators.
template <class Lookup>
void Initialize_commonFUN(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {68, 78, 69, 79, 67, 77};
    descriptors::applyRowsInPasses(descriptors::commonFunctionRows(), kOrder, controlAt);
}

// Program-common controls 71-75 (the program LFO, in the places of layer LFO 2), in three passes
// over the rates, the rate control, the shape and the phase. The builder sets the rate knobs'
// face afterwards.
template <class Lookup>
void Initialize_commonLFO(Lookup&& controlAt)
{
    static constexpr int kOrder[] = {72, 73, 71, 75, 74};
    descriptors::applyRowsInPasses(descriptors::commonLfoRows(), kOrder, controlAt);
}

// The fourteen program-common FX routing controls, for the organ window's FX panel (style 1) or
// the program-common window's (any other style), each whole in turn. The send knobs get the
// standard knob face before their look, so a missing control later in the run leaves a send
// already described with its face.
template <class Lookup>
void Switch_FXCom_ControlStype(int style, Lookup&& controlAt)
{
    for (const descriptors::ControlDescriptor& r : descriptors::fxRoutingRows(style)) {
        descriptors::applyBounds(r, controlAt);
        descriptors::applyParams(r, controlAt);
        if (r.index == 86 || r.index == 87)
            descriptors::setKnobType(controlAt, r.index, 1);
        descriptors::applyLook(r, controlAt);
    }
}

} // namespace LayerBoundsModule
