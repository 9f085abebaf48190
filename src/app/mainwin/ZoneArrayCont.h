#pragma once
// The multi arrangement's zone strip: one summary row per zone of the current multi (program,
// key range, channel), at most 16, 30 pixels apart, with a scroller beside them when the rows
// do not fit the strip's height. A click on a row raises ZoneClicked with its zone.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class LscrollClass;
class ZoneSummaryClass;

class ZoneArrayCont : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kRows = 16;
    static constexpr int kRowStep = 30;
    static constexpr int kScrollerLeft = 703;
    static constexpr int kScrollPositions = 9;
    explicit ZoneArrayCont(QWidget* parent = nullptr);
    ~ZoneArrayCont() override;

    ZoneSummaryClass* ZoneSum(Int index) const;
    LscrollClass* ScrollZn() const { return scroll_; }
    // Shows rows 0..count-1 (count from instrument data: clamped to 0..16) from the top and
    // fills each from its five summary values.
    void ArrZones(Int count, const std::function<std::array<Int, 5>(Int zone)>& values);
    Int shownRows() const { return shown_; }
    // The index of the last row shown (the zone count less one; -1 for none).
    Int NoOfZones() const { return shown_ - 1; }
    // Row 0's offset in pixels: 0, or -30 times the scroller's position.
    Int ZoneTop = 0;
    // Raised with the zone index of a clicked row.
    std::function<void(Int zone)> ZoneClicked;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void PosZones(Int offset);
    std::array<ZoneSummaryClass*, kRows> rows_{};
    LscrollClass* scroll_;
    Int shown_ = 0;
};
