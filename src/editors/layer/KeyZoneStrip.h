#pragma once
// The keyboard strip of the layer window's bar with one key-range row: the 128 MIDI keys, the
// layer's range drawn over them. Dragging near the range's left or right edge moves that key;
// each change is reported as the new low or high key.
#include <QImage>
#include <QWidget>

#include <tuple>
#include <vector>

#include <cstdint>
#include <functional>

class KeyZoneStrip : public QWidget {
public:
    using Int = int64_t;
    explicit KeyZoneStrip(QWidget* parent);
    void setRange(Int low, Int high);
    Int low() const { return low_; }
    Int high() const { return high_; }
    // The key under x, 0..127.
    Int keyAt(int x) const;
    // The x of a key's left edge.
    int keyX(Int key) const;
    // Compact: keys only, no caption line (a row of the key-zone window).
    void setCompact(bool compact);
    // The caption line: "Key range  C-1 - G9" for the whole keyboard.
    QString rangeText() const;
    std::function<void(Int)> onLowChanged, onHighChanged;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void dragTo(int x);
    void drawStrip(QPainter& p);
    // The strips drawn lately, the newest last: going back and forth between layers finds the
    // strip of each layer ready.
    struct Drawn {
        std::tuple<QSize, Int, Int, bool> key;
        QImage picture;
    };
    std::vector<Drawn> drawn_;
    Int low_ = 0, high_ = 127;
    int dragging_ = 0; // -1 low, 1 high
    bool compact_ = false;
};
