#pragma once
// A drawn push button: a mouse-down shows it pressed; releasing the pointer over it raises
// Changed. It takes no keyboard focus.
#include <QColor>
#include <QWidget>

#include <functional>
#include <string>

class MSButton : public QWidget {
public:
    explicit MSButton(QWidget* parent = nullptr);

    std::string Caption;
    int Style = 16;      // 16: the silver look
    int FontSize = 12;   // points, used as pixels
    QColor ForeColor = Qt::black;
    int topOffset = 0;
    bool Down = false;

    void SetCaption(const std::string& caption);

    // Raised on a release over the button.
    std::function<void()> Changed;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};
