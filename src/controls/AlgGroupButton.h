#pragma once
// A grouping button of the algorithm window: a 50 x 16 face with a small picture of one of the
// eight ways the four DSP blocks join into boxes. It carries no selected state: a press shows it
// pressed, the release shows it raised again and reports where it was released (in the button's
// own coordinates), so the host decides whether it counts.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class AlgGroupButton : public QWidget {
public:
    using Int = int64_t;
    AlgGroupButton(Int grouping, QWidget* parent = nullptr);

    const Int grouping;
    bool down() const { return down_; }

    std::function<void()> Pressed;
    std::function<void(Int x, Int y)> Released;

    // "AlgBlock1111.bmp" ... "AlgBlock4.bmp" for groupings 0..7, "AlgBlockUp.bmp", "AlgBlockDn.bmp";
    // drawn once on first use; a null picture for any other name.
    static const QImage& picture(const std::string& name);
    static std::string groupingPictureName(Int grouping);

    // Draws the face (pressed or raised) and the grouping picture into the button's buffer; with
    // refresh the button is repainted at once.
    void DrawAB(bool refresh);
    const QImage& buffer() const { return buffer_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage buffer_;
    // Each button keeps its own pressed state: one flag for the whole row would draw every
    // button of the row repainted during a press (an uncovered one, say) pressed as well.
    bool down_ = false;
};
