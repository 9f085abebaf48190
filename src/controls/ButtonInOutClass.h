#pragma once
// A small two-state picture button of the algorithm window: a click flips Value between 0 and
// 1 and reports it; OutMod chooses the output-mode pictures (N, S) instead of the count ones.
#include <QWidget>

class QPainter;

#include <cstdint>
#include <functional>

class ButtonInOutClass : public QWidget {
public:
    using Int = int64_t;
    explicit ButtonInOutClass(QWidget* parent = nullptr);

    Int Value = 0;
    bool OutMod = false;
    bool mDown = false;

    std::function<void(Int value)> ChangeValue;

    // Shows a value; no event.
    void SetValue(Int value);
    void reDraw(bool erase = false);
    // Draw the released and the pressed picture of the current OutMod and Value (nothing for a
    // value other than 0 or 1).
    void Pic_Up(QPainter& g) const;
    void Pic_Dn(QPainter& g) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};
