#pragma once
// The main window's zone row, 700 x 24 (23 rows drawn on black): the zone summary strip's values on one line, the
// zone's number (its row index + 1), the display with program number, name, category and MIDI
// channel, then the key range on the keyboard picture (at 395, 1) between its two note names. Values, input and events are the
// strip's (ZoneSumClass).
#include "controls/ZoneSumClass.h"

class ZoneSummaryClass : public ZoneSumClass {
public:
    static constexpr int kWidth = 700, kHeight = 24;
    static constexpr int kImageHeight = 23, kDisplayLeft = 20, kDisplayWidth = 336;
    static constexpr int kNumberLeft = 40, kNameLeft = 70, kCategoryLeft = 230, kChannelLeft = 310;
    static constexpr int kKeysLeft = 395, kKeysTop = 1, kMarkTop = 12, kMarkHeight = 8;
    static constexpr int kLowLabelLeft = 362, kHighLabelLeft = 666, kLabelTop = 1;
    explicit ZoneSummaryClass(QWidget* parent = nullptr);

    // The row's place in the zone array, 0-15 (-1: none); the row shows zone Index + 1.
    Int Index = -1;

    // Notes marked since the last ResetKeys.
    std::array<bool, 128> KeysOn{};
    // Marks a played note (0-127) on the keyboard, inside the range or not; redraw: only the
    // mark's place now. ResetKeyNoteSm takes one mark away, ResetKeys every mark (one repaint).
    void SetKeyNoteSm(Int note, bool redraw);
    void ResetKeyNoteSm(Int note, bool redraw);
    void ResetKeys();
    // The place of a note's mark in the row.
    static QRect markRect(Int note);

protected:
    // A press draws a sunken frame into the row's picture; the release darkens its bottom line
    // and raises Click when it lies on the row. The frame's other lines stay until the next fill,
    // marking the row last clicked. A contextual press raises Pop and draws nothing.
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    QSize imageSize() const override { return {kWidth, kHeight}; }
    void drawZone(QPainter& p, Int program) override;
    void zoneDrawn() override;
    bool pictureAsDrawn() const override { return !drawnOn_ && drawnIndex_ == Index; }

private:
    QImage filled_; // the row as the last fill drew it, under the marks
    bool pressed_ = false;
    // A press frame or a note's mark drawn on the picture since the last fill.
    bool drawnOn_ = false;
    // The row number the last fill drew.
    Int drawnIndex_ = -1;
};
