#pragma once
// A list button with an on/off state: one entry of a column of layers or zones from which the
// user picks one. The host keeps the radio group: it turns the clicked button on and the others
// off; the button never changes its own state.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class LayButtonClass : public QWidget {
public:
    using Int = int64_t;
    explicit LayButtonClass(QWidget* parent = nullptr);

    std::string mCaption;
    QColor TextColor = Qt::white;
    Int FontSize = 11;
    Int CapLeft = 0;
    bool NotCentered = false;
    Int RC = 11, GC = 24, BC = 38;
    bool mValue = false;
    Int FondOffset = 3;
    std::string iTalk;
    bool mDown = false;

    std::function<void()> Click;

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& text);
    void SetValue(bool value);
    void InFocus();
    void reDraw(bool erase = false);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);
};
