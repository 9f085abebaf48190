#pragma once
// The shared body of the value pop-up windows (Cnt_POP_nor, Cnt_POP_mod, and the pads' Cnt_STPOP_nor):
// one line, a value combo box, opened with its top-left corner at the given point. Return or Enter
// applies the typed text or the picked row and closes it; Escape in the line closes it applying
// nothing more, Escape reaching the window hands the line's text to the combo again; losing
// activation hides it at once and, 100 ms later, brings the editor window used last to the front.
// Opened while a modal window is up (over a control of the Effect Chain or FX Mods window), it
// belongs to that window, so it takes the keyboard instead of standing blocked.
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

class QvrVirPRGCont;

namespace controls {

class Cnt_Combo;
class ValueComboBox;

// One line holding a value combo box, without title bar: placed level with what it edits, it
// shows the combo focused and empty; losing activation hides it at once and, 100 ms later, brings
// the editor window used last to the front. The control pop-ups and the pads pop-up are both this.
class PopupLineWindow : public QWidget {
public:
    using Int = int64_t;
    QTimer Timer1;

    void Event_Deactivate();
    void Timer1_Action();

protected:
    PopupLineWindow(Qt::WindowFlags flags, QSize minimum);
    // Top-left corner at the screen point (left, top), width wide (at least the minimum width),
    // the combo filling it; shown in front with the combo focused and its text cleared.
    void placeAndShow(ValueComboBox* combo, Int left, Int top, Int width);
    void changeEvent(QEvent* event) override;
    static constexpr int kLineHeight = 20; // one text line: the window and its combo
};

class ValuePopupWindow : public PopupLineWindow {
public:
    Cnt_Combo* Combo = nullptr;

    // Opens the pop-up for the control; nothing is shown when its domain has no value list.
    void Show_Me(QvrVirPRGCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width);

    // Keys that reach the window itself (first byte 3/13 Enter/Return, 27 Escape); true when
    // handled.
    bool Event_KeyDown(const std::string& key);

protected:
    ValuePopupWindow(Qt::WindowFlags flags, QSize minimum);
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace controls
