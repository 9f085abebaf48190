#pragma once
// The value pop-up embedded in the global settings window: a transparent child that, while open,
// covers the whole window and draws nothing, with its combo box beside the control. A click
// anywhere outside the combo box only closes it (the click reaches nothing underneath); Return,
// Enter and Escape apply what was typed and close (an untouched line applies nothing); the window
// losing activation hides it.
#include <QWidget>

#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace controls {

class Combo_POP_class;

class Cntrol_POP_class : public QWidget {
public:
    using Int = int64_t;

    explicit Cntrol_POP_class(QWidget* window);

    Combo_POP_class* Combo = nullptr;

    // Opens over the window with the combo box at (left, top) in the window's coordinates.
    void Show_QvrVir(QvrVirPRGCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width);
    void Hideme();

    // The combo box's place for a control of one of the two master pages (page position in the
    // window; control position, width and value-label width in the page).
    struct Placement { Int left = 0, top = 0, width = 0; };
    static Placement mainPagePlacement(Int pageLeft, Int pageTop, const QvrVirPRGCont& control);
    static Placement audioPagePlacement(Int pageLeft, Int pageTop, const QvrVirPRGCont& control);

    bool Event_KeyDown(const std::string& key);
    bool Event_MouseDown(Int x, Int y);
    void Event_Deactivate();

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace controls
