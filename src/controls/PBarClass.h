#pragma once
// The progress bar: each step adds a two-pixel segment at VAlue x Multip, so the segments of
// the steps done line up into a bar (touching, overlapping or dashed by Multip). The bar keeps
// its segments in a picture of its own, so a full repaint shows every step done.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>

class PBarClass : public QWidget {
public:
    using Int = int64_t;
    explicit PBarClass(QWidget* parent = nullptr);

    Int VAlue = 0;
    QColor Forecolor = QColor(226, 179, 16);
    QColor BAckColor = QColor(183, 145, 13);
    Int Multip = 1;

    // A shown bar with a new value stores it and draws that step's segment; a hidden bar and an
    // unchanged value change nothing.
    void SetValue(Int value);
    // Empties the bar for the next run; the current step (VAlue) stays and is drawn again.
    void Reset();
    void reDraw(bool erase = false);

    // The segments drawn so far, the bar's size.
    const QImage& segments() const { return buffer_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void drawSegment();
    QImage buffer_;
};
