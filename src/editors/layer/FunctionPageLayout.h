#pragma once
// What the function-generator page of the layer editor shows and where, apart from drawing: the
// two lists of parameters it hosts (the layer's four functions, or with the program's globals
// on the program-level functions 2 and 4 in rows 2 and 4), where each hosted control lives,
// the hit test, the constant-value sliders under the inputs and the row captions.
//
// The page widget holds the controls themselves; this is the logic it applies to them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace FunctionPageLayout {

using Int = int64_t;

enum class Domain { Layer, Common };

struct Rect {
    Int left, top, width, height;
    // Strictly inside: a point on an edge is outside.
    bool containsStrictly(Int x, Int y) const
    {
        return left < x && x < left + width && top < y && y < top + height;
    }
};

constexpr int kEntries = 12;
using HostedList = std::array<Int, kEntries>;

// The hosted controls by list element: the parameter in each set and the bounds the descriptor
// tables give it (a program-level control has the bounds of the layer control it replaces).
struct HostedRow {
    int element;
    Int layerSet;
    Int globalSet;
    Rect bounds;
};
extern const std::array<HostedRow, kEntries> kHosted;

// The list of each set, in hit-test and painting order.
HostedList layerSet();
HostedList globalSet();
// The set the page hosts for the current program: the global one while its globals are on.
HostedList setFor(bool globalsOn);

// Where entry n's control lives: the program-common controls for 67-69 and 77-79 while the
// globals are on, the layer controls otherwise.
Domain domainOf(Int n, bool globalsOn);

// The bounds of a hosted control as the page reads them from the control itself.
using BoundsOf = std::function<Rect(Int n, Domain domain)>;
// The bounds of the table above (for a number of either set).
Rect tableBounds(Int n, Domain domain);

// The first entry of the list whose control strictly contains the point, or -1. Visibility is
// not asked: the page shows every control it hosts, and the program-level controls it borrows
// are not marked visible by their own page.
Int findControl(const HostedList& list, bool globalsOn, Int x, Int y, const BoundsOf& boundsOf = tableBounds);

// ---- Constant-value sliders under the eight inputs ----
struct SliderRow {
    Int index;  // the layer input it lies under
    Int left;
    Int top;
};
extern const std::array<SliderRow, 8> kSliders;
constexpr Int kSliderWidth = 130;
constexpr Int kSliderHeight = 12;
// Input values 133-251 stand for constants; the others are modulation sources.
constexpr Int kSliderMin = 133;
constexpr Int kSliderMax = 251;
Int sliderPosition(Int inputValue);

struct Target {
    Domain domain;
    Int number;
    bool operator==(const Target&) const = default;
};
// The control a drag of slider k writes into: with the globals on, sliders 113, 115, 117 and
// 119 set the program-level inputs 68, 78, 69 and 79; otherwise slider k sets layer input k.
Target sliderTarget(Int slider, bool globalsOn);
// The slider that shows the value of a changed control, if any. A slider follows the control it
// writes into, so under a program-level input it shows the program-level value.
std::optional<Int> sliderShowing(Domain domain, Int n, bool globalsOn);

// ---- Captions ----
struct LabelRow {
    int index;
    std::string_view text;
    Int left, top, width, height;
    int fontSize;
    bool centred;
};
extern const std::array<LabelRow, 7> kLabels;
constexpr uint32_t kLabelColour = 0xD4D4D4;
constexpr uint32_t kGlobalLabelColour = 0x0DB7CA;

struct Caption {
    std::string_view text;
    uint32_t colour;
    bool operator==(const Caption&) const = default;
};
// Labels 1 and 3 name the program-level functions while the globals are on.
Caption rowCaption(int label, bool globalsOn);

// The page title, drawn bold 12 in the group-caption colour, baseline at (26, 22).
constexpr std::string_view kTitle = "FUNCTIONS";
constexpr Int kTitleX = 26;
constexpr Int kTitleBaseline = 22;

// The current channel's program has its globals on. No edit buffer for the channel (before
// start-up, or a stray channel) counts as off.
bool currentGlobalsOn();

} // namespace FunctionPageLayout
