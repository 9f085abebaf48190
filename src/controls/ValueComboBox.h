#pragma once
// The editable combo box shared by the value pop-ups: its rows are a ValueList (every value text
// of one parameter); the user types the beginning of a text or picks a row. Set to apply while
// typing (the value pop-ups over a parameter control, the pads' pop-up), every change of the
// text, typed, stepped or picked, applies the entry it finds, so typing 10 applies 1 and then
// 10; Return or Enter applies the text once more and closes the host; Escape closes it applying
// nothing more, so what the typing applied stays; a pick leaves it open. Otherwise (the
// parameter-set combo of the value-entry window) the chosen value is applied once, on Return or
// Enter (a pick only sets the text), and Escape applies nothing. Up and Down step through the rows; the wheel
// does nothing (a pop-up is for typing and picking). These keys are answered whether they reach
// the combo (where the window system delivers them) or its line.
// What was typed is matched, never the line's completion of it shown selected after it: a typed
// text that is a value's whole text takes that value (-1 is -1, not the -128 offered first).
#include "controls/ValueList.h"

#include <QComboBox>

#include <cstdint>
#include <optional>
#include <string>

namespace controls {

class ValueComboBox : public QComboBox {
public:
    using Int = int64_t;

    explicit ValueComboBox(QWidget* parent = nullptr);

    // ---- properties of the served object and the list ----
    ValueList list;
    std::string Caption;    // the served object's value text when the list was built
    Int MinX = 0, MaxX = 0;
    Int OldValue = 0;       // the served object's value when the list was built
    Int NewValue = -9888;   // kept for the hosts; nothing reads it
    Int xChan = 0, xLay = 0, xIndex = 0;
    Int IndexX = 0;
    bool BlockMe = false;   // set while a list is built: ChangeValue does nothing meanwhile
    // How a typed text finds its entry (the parameter-set combo takes the first that begins with it).
    ValueList::Matching matching = ValueList::Matching::WholeWordFirst;
    // True: keys are consumed and no host window is shown or closed (an owner does both).
    bool StandAlone = false;
    // True: every change of the text applies the entry it finds.
    bool applyWhileTyping = false;

    Int Count() const { return list.Count(); }

    // Applies the value of the entry the text finds (see matching); nothing for no match.
    void ChangeValue(const std::string& text);
    // Applies what the user chose: the row picked with the keys (while its text stands), else
    // the first entry matching the text.
    void confirm();
    // The combo's current text, as bytes.
    std::string textBytes() const;

    // Key handling of the combo (the first byte of the key: 3/13 Enter/Return, 27 Escape); true
    // when consumed. Real key events reach it through the line edit.
    bool Event_KeyDown(const std::string& key);

    // Opens the list at the row the typed text finds (or, with nothing typed, at the served
    // object's value), as wide as its longest text; the typed text stays.
    void showPopup() override;

protected:
    // Replaces the rows with the entries of list (nothing is applied meanwhile).
    void fillRows();
    // Writes one value into the served object.
    virtual void apply(Int value) = 0;
    // Return / Enter / Escape close the host (not called when StandAlone).
    virtual void closeHost() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Return, Enter, Escape and the stepping keys, whether they reach the combo or its line;
    // true when the key was used.
    bool handleKey(QKeyEvent* e);
    void picked(int row);
    // The text of the entry applied since the list was built (while typing, or a pick), if any.
    std::optional<std::string> appliedText_;
    void textChanged(const QString& text);
    void step(int delta);

    std::optional<int> pickedRow_;
};

} // namespace controls
