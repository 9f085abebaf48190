#pragma once
// A drawn MIDI channel selector, 110 x 18: shows "Channel n" with a small down arrow; a
// mouse-down pops up the sixteen channels, and choosing one raises Changed with the channel
// 0..15. It takes no keyboard focus.
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>


class MChannelClass : public QWidget {
public:
    explicit MChannelClass(QWidget* parent = nullptr);

    std::string Cap;
    // Channel counted from 0: the caption becomes "Channel " and the channel + 1, as given (the
    // host passes 0..15).
    void SetChannel(int channel);
    void PopChan();
    void DrawArrDown(QPainter& p, int x, int y);
    void DrawMe(QPainter& p);

    // Raised first when the selector opens, before it sizes itself.
    std::function<void()> OpenMe;
    std::function<void(int channel)> Changed;

    // The pop-up menu while it is open (tests choose from it).
    QMenu* openMenu() const { return menu_; }

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPointer<QMenu> menu_;
    bool opened_ = false;
};
