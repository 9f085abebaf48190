#pragma once
// "Select Multi": lists the multis of the store by number and name; a pick with the key "M"
// becomes the master setting that names a multi (parameter 42), any other key makes the multi the
// instrument's current one (the editor switched to multi mode first) and asks for its base part
// and summary. The window stays open so several multis can be tried; OK, the close box and
// Escape close it, and a change of mode closes it with the other selectors (also the switch to
// multi mode its own pick makes).
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class Button_Class;
class QvrGridControl;

class SetupSel : public QWidget, public SingleWindow<SetupSel> {
    friend class SingleWindow<SetupSel>;

public:
    using Int = int64_t;

    // Stores the key that decides what a pick does and shows the window (brought to the front
    // when it is already open; later picks use the new key).
    void ShowMe(const std::string& key);
    // The pick of multi number n (the grid raises it on a click on a row and on each arrow-key
    // step while the list has the keyboard focus); the column is not used.
    void SpGrid_ValueChanged(Int n, Int column);
    // The texts of a row: its number and the name of the stored multi (empty for an empty slot).
    static std::string SpGrid_GetCaption(Int n, Int column);

    // The rows run to the highest multi ID the store holds, so the user multis are listed too.
    static constexpr Int kRows = 8191;

    std::string TypeX;
    QvrGridControl* SpGrid = nullptr;
    Button_Class* ButOK = nullptr;

    // Switches the editor to multi mode (the application installs it).
    static std::function<void()>& toMultiMode();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    SetupSel();
};
