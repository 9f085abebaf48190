#pragma once
// The widget side both envelope graphics share: the first show lays the picture out, a paint
// draws it, and a press that takes a handle keeps the drag until the button is released.
#include <QWidget>

#include <cstdint>

class EnvelopeWidget : public QWidget {
public:
    using Int = int64_t;

    virtual void Event_Open() = 0;
    virtual bool Event_MouseDown(Int x, Int y) = 0;
    virtual void Event_MouseDrag(Int x, Int y) = 0;
    virtual void Event_MouseUp() = 0;
    virtual void DrawEnv(QPainter& p) = 0;

protected:
    explicit EnvelopeWidget(QWidget* parent);

    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

    bool opened_ = false;

private:
    bool tracking_ = false;
};
