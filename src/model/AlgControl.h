#pragma once
// The algorithm diagram model of the layer being edited: the grouping of the layer's four DSP
// blocks into boxes, the single or dual input of every stage, the single or dual output of every
// box, the source of every input (in the diagram's numbering, AlgWiring.h) and the caption of
// every box. One instance, Alg_Fun_Module::AlgCnt, serves the whole editor; the receive path
// replaces it when a layer's algorithm arrives. The diagram picture (controls/AlgControlPicture)
// draws whatever this model holds whenever it is shown.
#include "model/AlgWiring.h"

#include <array>
#include <cstdint>
#include <string>

class AlgControl : public AlgWiring::AlgFields {
public:
    using Int = int64_t;

    AlgControl() = default;
    virtual ~AlgControl() = default;

    // Caption(k): the caption of the box that begins at block k; empty inside a joined box.
    std::array<std::string, 4> Caption{};
    // BOXE(k): block k begins a box under the grouping (element 4 stays false).
    std::array<bool, 5> BOXE{};

    // The model's side of a repaint: the output kind of every block joined to the one before it
    // becomes 0 (it has no output of its own; the algorithm image is built from this) and BOXE is
    // set afresh. The diagram picture repaints from the model the next time it is shown.
    virtual void SetAlg();
    // The box under a point of the diagram (its first block, 0..3), or -1.
    virtual Int GetBox(Int x, Int y) const;
    // Sets the captions from the four blocks' DSP-function codes under the current grouping and
    // this model's own input and output kinds, then SetAlg. A grouping outside 0..7 keeps the
    // captions.
    virtual void ALGTYPECONFIG(Int code1, Int code2, Int code3, Int code4);
};
