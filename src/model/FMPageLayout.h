#pragma once
// The shape of the FM page of the layer window, as data: which group canvases it has, what each
// shows (title, height, the FM controls it hosts in their hosting order, and whether their
// numbers name values of the FM data block or FM values kept in the layer image), and where the
// page stacks them for each scroll position.
//
// Canvas indexes: 100 the main group ("FM", the algorithm), 2n the main group of operator n
// ("OP n+1": level, mode, frequency, envelope), 2n + 1 its operator group (no title), 12 the FM
// layer settings, 13 the pitch envelope, 14 the alternative input, 15 the key-map level, 16 the
// key-map pitch, 17 the amp and 18 the output.
//
// Why the page has groups 17 and 18 and a tenth scroll position: an FM layer's amp settings
// (Adjust, Vel Track, Key Track, Source 1, Depth, Source 2, Depth Ctl, Min Depth, Max Depth,
// numbers 1001..1009) and its output settings (Pan, Crossfade, Crossfade Sens, Pan Mode,
// Pan Table, Drum Remap, Exclusive Zone, numbers 1050..1053 and 1040..1042) live in the layer's
// FM data, and all but Crossfade (which the instrument takes no message for) are sent as FM
// amp/output messages. No other group, page or window of the program shows them: the layer
// window's own pages (its OUTPUT page among them) edit the layer's parameters, not its FM data,
// and give way to this page for an FM layer. Without these two groups, and position 9 that
// brings them to the front, those sixteen settings could be neither seen nor edited anywhere,
// and the refresh after a change of one of them would have no group to land on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fmpage {

using Int = int64_t;

inline constexpr int kMainCanvas = 100;
inline constexpr int kLayerCanvas = 12;
inline constexpr int kPitchEnvelopeCanvas = 13;
inline constexpr int kInputCanvas = 14;
inline constexpr int kKeyLevelCanvas = 15;
inline constexpr int kKeyPitchCanvas = 16;
inline constexpr int kAmpCanvas = 17;
inline constexpr int kOutputCanvas = 18;
// The stacked canvases 0..18 (the main canvas stays on top).
inline constexpr int kStacked = 19;
// Scroll positions 0..5 bring operator 1..6 to the front, 6 the FM layer group, 7 the
// alternative input, 8 the key-map groups, 9 the amp and output groups.
inline constexpr int kLastPosition = 9;
inline constexpr int kPositionLayer = 6;
inline constexpr int kPositionInput = 7;

struct GroupLayout {
    std::string caption; // empty: no title
    int left = 4;
    int width = 1000;
    int height = 0;
    bool layerImage = false; // numbers are layer image numbers (else FM data numbers)
    std::vector<Int> numbers;
    // Where the title is drawn (baseline) and its size.
    int capLeft = 26, capTop = 21, textSize = 12;
};

// The layout of a canvas index; an index the page does not have gives a layout of height 0
// and no numbers.
GroupLayout groupLayout(int index);
// The two groups of operator op (numbers op x 128 + the bases, for any op): its main group
// ("OP op+1") and its operator group (no title).
GroupLayout mainOperatorLayout(Int op);
GroupLayout operatorLayout(Int op);
// True for 100 and 0..18.
bool isCanvas(int index);

// Where each stacked canvas stands (top in the page's coordinates) and whether it is shown, for
// a scroll position (clamped to 0..kLastPosition) and the page's height. The first canvas in
// front stands right under the main group (mainTop + mainHeight + 4); the ones before it are
// hidden at top 0; a canvas whose top lies below the page's height is hidden.
struct Placement {
    int top = 0;
    bool visible = false;
};
std::array<Placement, kStacked> arrange(int position, int pageHeight, int mainTop = 0, int mainHeight = 85);

} // namespace fmpage
