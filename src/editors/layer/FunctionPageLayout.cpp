/*
 * Answers from constant tables which parameters fill the page's twelve cells, which of them a
 * point hits, and which slider and caption belong to a row. The globals switch comes in as an
 * argument, and currentGlobalsOn alone reads it from the model. A hit test goes from a hosted list
 * through domainOf to the bounds the caller supplies. sliderShowing searches sliderTarget instead
 * of holding a table of its own, so reading and writing agree on the pairing.
 */
#include "editors/layer/FunctionPageLayout.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnProgClass.h"

#include <algorithm>

namespace FunctionPageLayout {

// Four rows each for input a, input b and function. The sets differ in the second and fourth row
// of a column: element 5 is 117 for the layer, 69 for the program. The element number is the index
// written by the list builders, so it must stay unique and within 0..11.
constexpr std::array<HostedRow, kEntries> kHosted{{
    {0, 112, 112, {270, 39, 130, 18}},
    {1, 113, 68, {270, 77, 130, 18}},
    {2, 114, 114, {270, 115, 130, 18}},
    {3, 115, 78, {270, 153, 130, 18}},
    {4, 116, 116, {420, 39, 130, 18}},
    {5, 117, 69, {420, 77, 130, 18}},
    {6, 118, 118, {420, 115, 130, 18}},
    {7, 119, 79, {420, 153, 130, 18}},
    {8, 120, 120, {570, 39, 130, 18}},
    {9, 121, 67, {570, 77, 130, 18}},
    {10, 122, 122, {570, 115, 130, 18}},
    {11, 123, 77, {570, 153, 130, 18}},
}};

constexpr std::array<SliderRow, 8> kSliders{{
    {112, 270, 58},
    {113, 270, 96},
    {114, 270, 134},
    {115, 270, 172},
    {116, 420, 58},
    {117, 420, 96},
    {118, 420, 134},
    {119, 420, 172},
}};

constexpr std::array<LabelRow, 7> kLabels{{
    {0, "FUNCTION 1", 182, 39, 74, 20, 11, false},
    {1, "FUNCTION 2", 182, 77, 74, 20, 11, false},
    {2, "FUNCTION 3", 182, 115, 74, 20, 11, false},
    {3, "FUNCTION 4", 182, 153, 74, 20, 11, false},
    {4, "Input a", 270, 17, 130, 16, 12, true},
    {5, "Input b", 420, 17, 130, 16, 12, true},
    {6, "Function", 570, 17, 130, 16, 12, true},
}};

namespace {

bool isProgramLevel(Int n) { return (n >= 67 && n <= 69) || (n >= 77 && n <= 79); }

} // namespace

HostedList layerSet()
{
    HostedList list{};
    for (const HostedRow& row : kHosted)
        list[static_cast<std::size_t>(row.element)] = row.layerSet;
    return list;
}

HostedList globalSet()
{
    HostedList list{};
    for (const HostedRow& row : kHosted)
        list[static_cast<std::size_t>(row.element)] = row.globalSet;
    return list;
}

HostedList setFor(bool globalsOn) { return globalsOn ? globalSet() : layerSet(); }

Domain domainOf(Int n, bool globalsOn) { return globalsOn && isProgramLevel(n) ? Domain::Common : Domain::Layer; }

Rect tableBounds(Int n, Domain /*domain*/)
{
    for (const HostedRow& row : kHosted)
        if (row.layerSet == n || row.globalSet == n)
            return row.bounds;
    return {0, 0, 0, 0};
}

// With the globals on, the point (300, 80) lies inside 270..400 by 77..95 and gives 68; with the
// layer set it gives 113. At x = 270 it is on the edge and gives -1.
Int findControl(const HostedList& list, bool globalsOn, Int x, Int y, const BoundsOf& boundsOf)
{
    for (Int n : list)
        if (boundsOf(n, domainOf(n, globalsOn)).containsStrictly(x, y))
            return n;
    return -1;
}

Int sliderPosition(Int inputValue) { return std::clamp(inputValue, kSliderMin, kSliderMax); }

Target sliderTarget(Int slider, bool globalsOn)
{
    if (globalsOn) {
        switch (slider) {
        case 113: return {Domain::Common, 68};
        case 115: return {Domain::Common, 78};
        case 117: return {Domain::Common, 69};
        case 119: return {Domain::Common, 79};
        default: break;
        }
    }
    return {Domain::Layer, slider};
}

// With the globals on, common 68 is found at slider 113, while layer 113 yields nothing because no
// slider writes to it then. The function parameters 120-123 have no slider either.
std::optional<Int> sliderShowing(Domain domain, Int n, bool globalsOn)
{
    for (const SliderRow& slider : kSliders)
        if (sliderTarget(slider.index, globalsOn) == Target{domain, n})
            return slider.index;
    return std::nullopt;
}

Caption rowCaption(int label, bool globalsOn)
{
    if (globalsOn && label == 1)
        return {"GLB FUN 2", kGlobalLabelColour};
    if (globalsOn && label == 3)
        return {"GLB FUN 4", kGlobalLabelColour};
    for (const LabelRow& row : kLabels)
        if (row.index == label)
            return {row.text, kLabelColour};
    return {"", kLabelColour};
}

bool currentGlobalsOn()
{
    const Declaration_Module::Int channel = Declaration_Module::CUR_CHANNEL;
    // Tested before the cast below, which would turn a negative channel into a huge index.
    if (channel < 0 || channel >= static_cast<Declaration_Module::Int>(Program_Banks_Module::MtnEDIT.size()))
        return false;
    const auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return buffer && buffer->GlobalsON;
}

} // namespace FunctionPageLayout
