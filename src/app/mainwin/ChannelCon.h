#pragma once
// The main window's channel bar: shown over the whole window behind a half-translucent veil, a
// brushed-metal panel "Select Channel:" with the 16 channel buttons and "OK". A click on a
// button selects the channel (the bar stays); "OK" or a press outside the panel puts it away.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class Button_Class;
class ButtonChanClass;
class QLabel;

class ChannelCon : public QWidget {
public:
    using Int = int64_t;
    explicit ChannelCon(QWidget* parent = nullptr);

    // Selects the channel (raised by a button's click).
    std::function<void(Int channel)> ChannelChosen;
    // Raised when the bar opens and closes (the host disables its frames meanwhile).
    std::function<void(bool shown)> ShownChanged;

    ButtonChanClass* ChanBut(Int index) const;
    QWidget* BarCan4() const { return bar_; }
    Button_Class* ExitC() const { return exit_; }

    // Covers the host, centres the panel (left at least 320) and shows itself.
    void ShowMe();
    void HideMe();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QWidget* bar_;
    QLabel* label_;
    Button_Class* exit_;
    std::array<ButtonChanClass*, 16> buttons_{};
    QImage skin_;
};
