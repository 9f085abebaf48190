#pragma once
// The mixer status button: a small push button with a one-line caption, up, pressed and on
// looks in its own colours, and a command number it delivers with the release point.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QvrBut : public QWidget {
public:
    using Int = int64_t;
    explicit QvrBut(QWidget* parent = nullptr);

    std::string Caption;
    bool Value = false;
    Int FontSize = 0;
    Int Justific = 0;
    Int leftOffset = 0;
    Int topOffset = 0;
    QColor BackColorOn, ForeColorOn;
    bool Down = false;
    Int Style = 0;
    QColor BackColorDn, DnFrame, ForeColor, UpFrame, BackColor;
    QImage BackGround;
    Int CommandFlag = 0;

    // Raised by a release strictly inside the button: the command, the release x, and the
    // release y less the button's height.
    std::function<void(Int command, Int x, Int y)> QvrButAct;

    void Initialize(const std::string& caption, Int command, const QColor& back, const QColor& backDown,
                    const QColor& fore, const QColor& upFrame, const QColor& downFrame, Int style);
    void SetJustific(Int justification, Int fontSize);
    void SetCaption(const std::string& text);
    void SetValue(bool on, const QColor& onBack, const QColor& onFore);
    void reDraw(bool erase = false);
    void PaintMe(QPainter& g);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};
