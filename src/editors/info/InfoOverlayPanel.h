#pragma once
// What the info page's two large panels share: laid over the whole host, they dim it and show a
// centred frame with the group-panel skin; a press outside the frame hides the panel, Return or
// Enter runs its main action. Hidden, a panel is parked outside the host.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class Button_Class;

class InfoOverlayPanel : public QWidget {
    Q_OBJECT

public:
    using Int = int64_t;
    static constexpr int kFrameWidth = 618;
    static constexpr int kFrameHeight = 454;
    static constexpr int kFrameTop = 42;

    explicit InfoOverlayPanel(QWidget* parent);

    std::string TypeX;
    std::function<void()> OnShow;
    std::function<void()> OnHide;

    void HideMe();
    virtual void ExecuteMe() = 0;
    QWidget* frame() const { return BarCan4; }

protected:
    // Covers the host, centres the frame and paints its skin; the caller fills and raises OnShow.
    void place(Int width, Int height);
    void reveal();
    // A button of the panel in the frame, in colour scheme 5.
    Button_Class* frameButton(const char* caption, int left, int top);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

    QWidget* BarCan4;
};

// The panels' label look: Arial 11, light grey, transparent.
class QLabel;
QLabel* panelLabel(QWidget* parent, const char* text, int left, int top);
