#pragma once
// The multi arrangement's zone strip: one summary row per zone of the current multi (program,
// key range, channel), at most 16, with a scroller when the rows do not fit the strip's height.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class LscrollClass;
class ZoneSumClass;

class ZoneArrayCont : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kRows = 16;
    static constexpr int kRowStep = 40;
    explicit ZoneArrayCont(QWidget* parent = nullptr);

    ZoneSumClass* ZoneSum(Int index) const;
    // Shows rows 0..count-1 (count from instrument data: clamped to 0..16) and fills each from
    // its five summary values.
    void ArrZones(Int count, const std::function<std::array<Int, 5>(Int zone)>& values);
    Int shownRows() const { return shown_; }
    Int ZoneTop = 0;
    // Raised with the zone index of a clicked row.
    std::function<void(Int zone)> ZoneClicked;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void PosZones();
    int row0Width() const;
    std::array<ZoneSumClass*, kRows> rows_{};
    LscrollClass* scroll_;
    Int shown_ = 0;
};
