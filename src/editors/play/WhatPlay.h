#pragma once
// "Layer Monitor": marks each note-on that arrives from the instrument on a keyboard strip and
// lights the rows of the layers of the program window's program whose key range holds it. One
// second after the last note every mark is cleared. It opens from the program window's "LM"
// button and closes with that window.
#include "platform/SingleWindow.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class WhatPlay : public QWidget, public SingleWindow<WhatPlay> {
    friend class SingleWindow<WhatPlay>;

public:
    using Int = int64_t;
    static constexpr int kWidth = 270, kHeight = 240;
    static constexpr QRgb kBackground = 0xFF0F2237;
    static constexpr QRgb kTick = 0xFF00FFFF;
    static constexpr QRgb kLit = 0xFF008484;
    static constexpr QRgb kCleared = 0xFF112740;

    // Registers its closing with the program window and its note feed; once at start-up.
    static void install();
    static void open();

    // Marks one note: its tick on the strip, and every layer's bar lit or dark by its range.
    void SetKeyNoteSm(Int channel, Int note);
    // The x of a note's tick on the strip (octave rule and offset table; a negative note raises).
    static Int tickX(Int note);
    // Left and top of row r's bar (0-31).
    Int barLeft(int r) const { return CL[std::size_t(r)]; }
    Int barTop(int r) const { return CT[std::size_t(r)]; }
    const QImage& picture() const { return GGG; }
    QTimer& TimerNT() { return timerNT_; }
    void clearMarks();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    WhatPlay();
    void drawLayout();

    QImage GGG;
    std::array<Int, 32> CL{}, CT{};
    QTimer timerNT_;
};
