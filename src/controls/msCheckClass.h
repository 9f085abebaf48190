#pragma once
// A drawn LED check box, 20 x 20 from its opening on: a mouse-down toggles it and raises Clicked; SetValue changes it
// without raising Clicked. It takes no keyboard focus.
#include <QWidget>

#include <functional>

class msCheckClass : public QWidget {
public:
    explicit msCheckClass(QWidget* parent = nullptr);

    bool mValue = false;
    void SetValue(bool on);
    void reDraw(bool erase);

    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    bool opened_ = false;
};
