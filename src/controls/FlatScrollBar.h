#pragma once
// A scroll bar that draws itself with a few plain fills in its window's colours: the groove, the
// two step buttons with their arrows and the handle (lighter while the pointer is over it or it is
// dragged). Everything else is QScrollBar's own: range, single and page steps, tracking, keys, the
// wheel, and where the handle and the buttons lie and take the pointer (the style's places, so
// what is drawn is what is hit).
#include <QColor>
#include <QScrollBar>
#include <QStyle>

class FlatScrollBar : public QScrollBar {
public:
    struct Colours {
        QColor groove;
        QColor button;
        QColor arrow;
        QColor handle;
        QColor handleActive;
    };

    FlatScrollBar(Qt::Orientation orientation, const Colours& colours, QWidget* parent = nullptr);

    const Colours& colours() const { return colours_; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStyle::SubControl partAt(QPoint point) const;
    void paintButton(QPainter& painter, const QRect& place, bool towardsEnd, bool active) const;

    Colours colours_;
    QStyle::SubControl hovered_ = QStyle::SC_None;
    QStyle::SubControl pressed_ = QStyle::SC_None;
};
