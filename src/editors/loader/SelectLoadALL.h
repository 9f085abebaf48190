#pragma once
// "Select Load Mode": how many user multis, programs, FX chains and algorithms a file opened in
// the object loader holds, an "i" button beside each count that drops down the list of them, and
// the choice of what follows: "Send to original locations" (3), "Custom" (1, the default
// button) or "Cancel" (0). The dialog has no close box; Escape presses no button.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class SelectLoadALL : public QDialog, public SingleWindow<SelectLoadALL> {
    friend class SingleWindow<SelectLoadALL>;

public:
    using Int = int64_t;
    static constexpr Int kCancel = 0, kCustom = 1, kSendToOriginal = 3;
    // The row indices (0 multis, 1 programs, 2 FX chains, 9 algorithms) and their type codes.
    static constexpr std::array<Int, 4> kRows{0, 1, 2, 9};
    static Int typeOfRow(Int row);

    QLabel* StatO = nullptr;
    QLabel* Stat(Int index) const;
    QLabel* NObj(Int index) const;
    QToolButton* BevB(Int index) const;
    QPushButton* PushB(Int index) const;
    QComboBox* PopM = nullptr;

    // Where the "i" lists come from: the entries of a type code (the loader's store).
    std::function<std::vector<std::string>(Int typeCode)> entriesOf;

    // Shows the counts ("(n)" per row, by type code) and the status text, runs modally and
    // answers the index of the button pressed (0 when none was).
    Int SelectMode(Int mode, const std::string& text);
    void setCount(Int row, Int count);
    void PushB_Action(Int index);
    void BevB_Action(Int index);

    Int Value = 0;

protected:
    void keyPressEvent(class QKeyEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;

private:
    SelectLoadALL();
    static int slot(Int index);
    // The answer of the last run, kept past the dialog, which is gone once it has closed.
    static Int& lastAnswer();
    std::array<QLabel*, 4> stat_{}, count_{};
    std::array<QToolButton*, 4> info_{};
    std::array<QPushButton*, 4> push_{}; // by answer 0, 1, 3 (slot 2 unused)
    bool answered_ = false;
};
