#pragma once
// The shared body of the two value pop-up windows (Cnt_POP_nor, Cnt_POP_mod): one line, a value
// combo box, opened with its top-left corner at the mouse pointer. Return or Enter applies the
// typed text or the picked row and closes it; Escape closes it applying nothing; losing
// activation hides it at once and, 100 ms later, brings the editor window used last to the front.
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace controls {

class Cnt_Combo;

class ValuePopupWindow : public QWidget {
public:
    using Int = int64_t;

    Cnt_Combo* Combo = nullptr;
    QTimer Timer1;

    // Opens the pop-up for the control; nothing is shown when its domain has no value list.
    void Show_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width);

    // Keys that reach the window itself (first byte 3/13 Enter/Return, 27 Escape); true when
    // handled.
    bool Event_KeyDown(const std::string& key);
    void Event_Deactivate();
    void Timer1_Action();

protected:
    ValuePopupWindow(Qt::WindowFlags flags, QSize minimum);
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace controls
