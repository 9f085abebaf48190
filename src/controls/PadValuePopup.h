#pragma once
// The pads value pop-up: a one-line box without title bar holding an editable combo box of every
// value text of a pad's key or velocity box, in value order. Each change of the field's text, a
// key typed or a row picked, applies the first row that begins with it to the box, which shows
// and sends it: the pad sounds as the value is typed. Return or Enter applies the text once more
// and closes the pop-up; Escape in the field closes it and keeps what was applied. Losing
// activation hides it at once and, 100 ms later, brings the editor window used last to the front.
#include "controls/ValueComboBox.h"
#include "controls/ValuePopupWindow.h"
#include "platform/SingleWindow.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QvrCont;

namespace controls {

class PadValueCombo : public ValueComboBox {
public:
    explicit PadValueCombo(QWidget* parent = nullptr) : ValueComboBox(parent)
    {
        matching = ValueList::Matching::FirstBeginning;
        applyWhileTyping = true;
    }

    QvrCont* QVRC = nullptr; // the box being edited
    QPointer<QWidget> Win;   // the pop-up window

    // Builds the rows for a pad's key or velocity box; false (no rows) for any other control.
    bool Set_Cont(QvrCont* control, Int channel, Int layer, Int value);
    // The rows: each value MinX..MaxX with a non-empty text.
    bool Make_PAD();

protected:
    void apply(Int value) override;
    void closeHost() override;
};

// The single instance: instance() makes it hidden, and anew after it was closed.
class Cnt_STPOP_nor : public PopupLineWindow, public SingleWindow<Cnt_STPOP_nor> {
    friend class SingleWindow<Cnt_STPOP_nor>;

public:
    PadValueCombo* Combo = nullptr;

    // Opens the pop-up for the box with its top-left corner at the screen point (left, top),
    // width pixels wide; nothing is shown for a control that is not a pad's key or velocity box.
    void Show_Me(QvrCont* control, Int channel, Int layer, Int value, Int left, Int top, Int width);
    // A box is going: the pop-up opened for it forgets it and closes.
    static void controlGone(const QvrCont& control);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Cnt_STPOP_nor();
};

} // namespace controls
