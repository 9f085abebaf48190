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

    // Raised when the bar opens and closes (the host disables its frames meanwhile).
    std::function<void(bool shown)> ShownChanged;

    ButtonChanClass* ChanBut(Int index) const;
    // The label set's one member, "Select Channel:" (index 0); no other index holds a label.
    QLabel* Lab(Int index) const { return index == 0 ? label_ : nullptr; }
    QWidget* BarCan4() const { return bar_; }
    Button_Class* ExitC() const { return exit_; }

    // Makes the channel (0-15) current and asks the instrument for its program; the bar stays.
    void ChanButClick(Int channel);
    // 0 the channel mixer window, 1 the mixer receive, 3 the program write dialog; any other
    // code does nothing.
    void BarButClick(Int code);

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
