#pragma once
// A canvas that shows one parameter control away from the page that owns it (the aux send
// level beside an aux FX chain): it paints the control's picture at its own top-left corner and
// forwards the mouse to the control in the coordinates of the control's home page, with the MIDI
// channel and layer it keeps. The control stays its page's; the canvas only borrows it.
#include <QWidget>

#include <cstdint>

class QvrVirPRGCont;

class QvrVirCan : public QWidget {
public:
    using Int = int64_t;
    explicit QvrVirCan(QWidget* parent = nullptr);

    QvrVirPRGCont* QVRC = nullptr;
    Int CH = 0;
    Int LR = 0;
    Int msX = 0;
    Int msY = 0;

    // Hosts the control for that channel and layer and takes the control's size.
    void Initialize(QvrVirPRGCont* control, Int channel, Int layer);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    bool taken_ = false;
};
