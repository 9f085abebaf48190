#include "tables/LayerBoundsModule.h"

namespace LayerBoundsModule {

std::array<int, kPageCount> LC_L{}, LC_T{}, LC_W{}, LC_H{}, LC_Y{};

namespace {

constexpr int kPanelWidth = 1004;
constexpr int kGap = 4;
constexpr int kHalfWidth = 500;

// One row of the panel: its height and the page entries it holds (one full-width page, or a
// left and a right half).
struct PageRow {
    int height;
    int left;
    int right; // -1: a single full-width page
};

// KEYMAP|LAYER, OUTPUT|LAYER FX, AMP ENVELOPE, AMP ENVELOPE CONTROLS, ENVELOPE 2, ENVELOPE 3,
// ASR, LFO 1|LFO 2, DSP, ALGORITHM, algorithm blocks, FUNCTIONS (entry 14 is not used).
constexpr PageRow kRows[] = {
    {206, 0, 1}, {206, 2, 3}, {206, 4, -1}, {370, 5, -1}, {206, 6, -1}, {206, 7, -1},
    {130, 8, -1}, {130, 9, 10}, {270, 11, -1}, {130, 12, -1}, {500, 13, -1}, {196, 15, -1},
};

} // namespace

void MakeLayerBounds()
{
    LC_L.fill(0);
    LC_T.fill(0);
    LC_W.fill(0);
    LC_H.fill(0);
    LC_Y.fill(0);
    int top = 0;
    int previousLast = -1;
    for (int k = 0; k < int(std::size(kRows)); ++k) {
        const PageRow& row = kRows[k];
        // Each row starts below the previous row's last page.
        if (previousLast >= 0)
            top = LC_T[previousLast] + LC_H[previousLast] + kGap;
        const int l = row.left;
        LC_L[l] = 0;
        LC_T[l] = top;
        LC_W[l] = row.right < 0 ? kPanelWidth : kHalfWidth;
        LC_H[l] = row.height;
        int last = l;
        if (row.right >= 0) {
            const int r = row.right;
            LC_L[r] = LC_L[l] + LC_W[l] + kGap;
            LC_T[r] = LC_T[l];
            LC_W[r] = kPanelWidth - LC_W[l] - kGap;
            LC_H[r] = row.height;
            last = r;
        }
        LC_Y[k] = LC_T[last];
        previousLast = last;
    }
}

} // namespace LayerBoundsModule
