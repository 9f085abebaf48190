#pragma once
// A flat button of the layer window's bar: a dark face with a centred caption whose colour the
// window changes while the mouse is over it. Reports clicks, entering and leaving through
// callbacks; it knows nothing of the window that hosts it.
#include <QColor>
#include <QString>
#include <QImage>
#include <QWidget>

#include <functional>

class LayerBarButton : public QWidget {
public:
    LayerBarButton(QWidget* parent, int index, const QString& caption);

    int index() const { return index_; }
    QString caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void setTextColor(QColor c);
    QColor textColor() const { return text_; }
    void setFontSize(int px);
    // A button that clicks on every release of a press begun on it, wherever the mouse is then.
    void setClickOnAnyRelease(bool on) { anyRelease_ = on; }

    std::function<void(LayerBarButton&)> onClick, onEnter, onExit;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int index_;
    QString caption_;
    QColor text_{0xEE, 0xEE, 0xEE};
    QColor base_{35, 35, 35};
    bool down_ = false;
    int fontPx_ = 10;
    bool anyRelease_ = false;
    struct FaceKey {
        QSize size;
        bool down = false;
        QRgb base = 0, text = 0;
        int fontPx = 0;
        QString caption;
        bool operator==(const FaceKey&) const = default;
    };
    void drawFace(QPainter& p);
    QImage face_;
    FaceKey faceKey_;
};
