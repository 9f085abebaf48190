#pragma once
// The MIDI setup window's silver push button: a brushed-silver face made of a body and a right
// end, a centred caption, darker from the press until the release. A release over the button
// raises Changed. It takes no keyboard focus.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class MSButton : public QWidget {
public:
    explicit MSButton(QWidget* parent = nullptr);

    int64_t CommandFlag = 0;
    QImage BackG;
    int Style = 0;     // 16: the 16-pixel silver face, 18: the 18-pixel one; other values draw nothing
    int FontSize = 12; // distance from topOffset down to the caption's baseline
    std::string Caption;
    bool Down = false;
    QColor ForeColor = Qt::black;
    int topOffset = 2;

    void SetCaption(const std::string& caption);
    void PaintMe(QPainter& p);
    void Clicked();
    void reDraw(bool erase);
    // Where the caption starts (centred on the face by its drawn width at 11 pixels).
    int captionX() const;

    // Raised at the end of the button's opening, so the host may set its look afresh.
    std::function<void()> OpenMe;
    // Raised on a release over the button.
    std::function<void()> Changed;
    // Declared for hosts; the button never raises them.
    std::function<void()> PopMenu;
    std::function<void()> MenuStatus;

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool opened_ = false;
};
