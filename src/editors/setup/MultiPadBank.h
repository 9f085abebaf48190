#pragma once
// One bank of four drum pads on the multi window's pads page: pads 1-4 (bank 0), 5-8, 9-12 or
// 13-16, each a switch row (MultiControllerRow) of group 45 at parameter base
// 3000 + 400 × bank + 100 × i, edge to edge from the bank's top. The page shows one bank at a
// time (ShowPad) and hands it the refreshes of its pads; the rows draw and edit everything, the
// bank draws nothing of its own.
#include "editors/setup/MultiControllerRow.h"

#include <QWidget>

#include <array>
#include <cstdint>

class MultiPadBank : public QWidget {
public:
    using Int = int64_t;
    static constexpr Int kGroup = 45;

    MultiPadBank(int bank, QWidget* parent);

    int bank() const { return bank_; }
    // Row i (0-3) of the bank; raises OutOfBoundsException for another index.
    MultiControllerRow* MLT_Switch(Int index) const;
    // Builds the four rows: "Pad n", group 45, their bases, tops 0, 90, 180, 270, 90 high; the
    // last one closes the list with its bottom line.
    void Event_Open();
    // Shown below the bank buttons (top 40, 860 × 670).
    void RestoreMe();
    // Hidden, far outside the page.
    void HideMe();
    // Every row from the current zone (Update_SW), shown or not.
    void Update_Controls();
    // A parameter of one of the four pads again: the row whose window base .. base + 49 holds it.
    void Update_Param(Int param);
    // The per-key velocities again, on every row.
    void Update_Addition();

private:
    int bank_;
    std::array<MultiControllerRow*, 4> rows_{};
};
