#pragma once
// The chain map of the FX chain editor: the chain's boxes in signal order, eight to a row, each a
// slot with its algorithm's category on it, joined by a white connector. A click on a box raises
// Click with its index; a contextual click PopUp with the point in the host's coordinates. It
// knows nothing of the chain: the window sets the box count, the chain object the captions
// (FX_Module::ChainMapCaption) and asks for one box to be redrawn.
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class FXChainPanel : public QWidget {
public:
    using Int = int64_t;
    explicit FXChainPanel(QWidget* parent = nullptr);

    Int NoOfFX = 0;
    std::function<void(Int index)> Click;
    std::function<void(Int index, Int x, Int y)> PopUp;

    void setChain(Int n);
    void SetCaption(Int k);
    void reDraw(bool erase);
    Int FindBev(Int x, Int y) const;
    void DrawChain(QPainter& g, Int n);

    // The connector's rectangles for n boxes, and the slot of box k (top-left).
    static std::vector<QRect> connector(Int n);
    static QPoint slotOf(Int k);
    // The slot picture (drawn in code, 60 x 18).
    static const QImage& slotPicture();
    const QImage& buffer() const { return buff_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void drawBox(QPainter& g, Int k);
    QImage buff_;
    bool taken_ = false;
};
