#pragma once
// The mixer status button: a small push button with a one-line caption, up, pressed and on
// looks in its own colours, and a command number it delivers with the release point. Its picture
// is kept between paints and drawn again only when what it shows changed; a picture with partly
// see-through pixels (which would not lay as drawing it does) is not kept but drawn at each paint.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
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
    // Draws the button (the plain paint the kept picture is made of).
    void PaintMe(QPainter& g);
    // The picture a paint lays, drawn again first when what it shows changed; a null picture
    // when the button is drawn at each paint instead.
    const QImage& keptFace();
    // How many times the picture was drawn.
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Everything PaintMe reads, as it stands now.
    struct FaceKey {
        QSize size;
        qreal ratio = 1;
        std::string caption;
        bool value = false, down = false;
        Int style = 0, left = 0, top = 0;
        std::array<QRgb, 7> colours{};
        qint64 ground = 0;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey faceKey() const;
    QImage face_;
    FaceKey faceKey_;
    bool faceKept_ = false;
    int drawings_ = 0;
};
