#pragma once
// The algorithm picture: the block diagram of the algorithm being edited in a dark sunken
// frame; a press on a DSP block asks the host for that block's function menu.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

// What the picture shows and hit-tests: the full-size algorithm diagram.
class AlgDiagram {
public:
    virtual ~AlgDiagram() = default;
    // The diagram as last drawn.
    virtual QImage picture() const = 0;
    // The block 0-3 under the point, or -1.
    virtual int64_t blockAt(int64_t x, int64_t y) const = 0;
    // Which of blocks 1-3 start a group of their own.
    virtual std::array<bool, 4> blocks() const = 0;
};

class AlgClass : public QWidget {
public:
    using Int = int64_t;
    explicit AlgClass(QWidget* parent = nullptr);

    std::function<void(Int x, Int block)> ShowMenu;
    std::function<void(bool b1, bool b2, bool b3)> SetEvent;

    // The diagram every picture shows (the full-size diagram view installs itself here at the
    // start). Without one, or without the algorithm model behind it, painting fails after the
    // frame, a press fails and DisplayAlg fails after its repaint request (the nil-object failure).
    static AlgDiagram* diagram;

    void DisplayAlg();
    void reDraw(bool erase = false);
    void Repaint(QPainter& g);

protected:
    static AlgDiagram& shownDiagram();
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};
