#pragma once
// A combo box whose list (its pop-up and the view in it) is built when it first pops up, not when
// the box is given its font: Qt builds the whole pop-up at each font change of a combo box, which
// cost a dialog that opens with its menus (the program write dialog's categories) a good part of
// its opening. The pop-up comes with the box's font all the same, as a plain combo box's does.
#include <QComboBox>

namespace controls {

class LateListComboBox : public QComboBox {
public:
    explicit LateListComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // Whether the pop-up has been built.
    bool listBuilt() const;
    static bool listBuilt(const QComboBox& box);
    // Notes that a size hint was measured: Qt keeps it until a font change the list takes.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool fontWaits_ = false; // a font change the list has not taken yet
    mutable bool hintMeasured_ = false; // a size hint is kept, which only Qt's own change clears
};

} // namespace controls
