#include "model/AlgControl.h"

#include "model/AlgBoxCaption.h"
#include "model/AlgGeometry.h"

void AlgControl::SetAlg()
{
    AlgWiring::clearJoinedOutputs(*this);
    for (Int k = 0; k < 4; ++k)
        BOXE[static_cast<std::size_t>(k)] = AlgWiring::beginsBox(AlgTypeNo, k);
    BOXE[4] = false;
}

AlgControl::Int AlgControl::GetBox(Int x, Int y) const
{
    return AlgGeometry::boxAt(AlgGeometry::diagram(), AlgTypeNo, x, y);
}

void AlgControl::ALGTYPECONFIG(Int code1, Int code2, Int code3, Int code4)
{
    if (AlgWiring::isGrouping(AlgTypeNo)) {
        const std::array<Int, 4> codes{code1, code2, code3, code4};
        std::array<std::string, 4> captions{};
        // A box takes the code of its first block; the blocks inside it get no caption. The
        // kinds are this model's own, whichever instance the editor holds at the moment: the
        // receive path captions a new model before it takes the editor's place, and read from
        // the editor's instance the boxes would be named by the previous algorithm's kinds (a
        // dual-output box captioned as a single-output one, or "NONE").
        for (const AlgWiring::Box& b : AlgWiring::boxesOf(AlgTypeNo)) {
            const auto k = static_cast<std::size_t>(b.first);
            captions[k] = AlgBoxCaption::caption(AlgTypeNo, b.first, codes[k], NoIns[k], NoOuts[k]);
        }
        Caption = captions;
    }
    SetAlg();
}
