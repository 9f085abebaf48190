#pragma once
// A drawn scroll bar (vertical or horizontal) with two end squares, a track and a thumb of fixed
// length. It steps, pages, follows a dragged thumb and the wheel, and reports every new position
// through Changed. Given a list widget it takes its range from the list and scrolls it itself.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QAbstractItemView;

class LscrollClass : public QWidget {
public:
    using Int = int64_t;
    explicit LscrollClass(QWidget* parent = nullptr);

    Int Value = 0;
    Int Max = 100;
    Int Orient = 0; // 0 vertical, any other value horizontal
    QPointer<QAbstractItemView> LSB;
    Int LargeChange = 10;

    std::function<void()> Changed;
    std::function<std::string()> GetCaption;

    void SetPosition(Int position, bool repaint);
    void SetMax(bool repaint);
    Int CalculateTop() const;
    void Increase(Int delta);
    void reDraw(bool erase);
    void DrawMe(QPainter& p);

    bool Event_MouseDown(Int x, Int y);
    void Event_MouseDrag(Int x, Int y);
    bool Event_MouseWheel(Int dx, Int dy);

    // The thumb's scale in pixels per position (0 when Max is 0 or less).
    float scale() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    QImage f_Scroll_Ver() const;
    QImage f_Scroll_Hor() const;
    bool vertical() const { return Orient == 0; }
    bool tracking_ = false;
};
