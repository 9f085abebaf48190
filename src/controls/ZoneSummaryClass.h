#pragma once
// The main window's zone row, 700 x 24: the zone summary strip's values drawn on one line, the
// display with program number, name, category and MIDI channel, then the key range on the
// keyboard picture (at 398, 3) between its two note names. Values, input and events are the
// strip's (ZoneSumClass).
#include "controls/ZoneSumClass.h"

class ZoneSummaryClass : public ZoneSumClass {
public:
    static constexpr int kWidth = 700, kHeight = 24;
    static constexpr int kDisplayWidth = 360, kCategoryLeft = 232, kChannelLeft = 300, kKeysLeft = 398;
    explicit ZoneSummaryClass(QWidget* parent = nullptr);

protected:
    QSize imageSize() const override { return {kWidth, kHeight}; }
    void drawZone(QPainter& p, Int program) override;
};
