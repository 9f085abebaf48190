#pragma once
// The channel button of the main window's channel bar: the channel number with the number and
// name of the channel's current program; the current channel's button is bold and sunken.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class ButtonChanClass : public QWidget {
public:
    using Int = int64_t;
    explicit ButtonChanClass(QWidget* parent = nullptr);

    std::string mCaption;
    QColor Text_Color = QColor(205, 205, 205);
    bool Bold = false;
    Int FontSize = 12;
    Int CapLeft = 6;
    bool NotCentered = true;
    Int RC = 21, GC = 21, BC = 30;
    bool Selected = false;
    QColor Text_Color_Sel = QColor(226, 167, 29);
    bool mDown = false;
    // The position in the host's set of channel buttons: MIDI channel 0-15.
    Int Index = 0;

    std::function<void()> Click;

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& text);
    void InFocus();
    void reDraw(bool erase = false);
    // Marks the current channel and captions the button from the channel's current program;
    // the first show calls it.
    void Open();

    // The caption of a channel and program as the open handler writes it.
    static std::string openCaption(Int channel, Int program);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);
    bool opened_ = false;
};
