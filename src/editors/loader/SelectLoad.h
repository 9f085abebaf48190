#pragma once
// "Select Loading Mode": once a loader has read a program or a multi from a file, one line naming
// it and the choice of how it goes to the instrument: "Send to original locations" (3), "Custom"
// (1, the default button: the loader window shows it) or "Cancel" (0). No close box; Escape
// presses no button.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

class SelectLoad : public QDialog, public SingleWindow<SelectLoad> {
    friend class SingleWindow<SelectLoad>;

public:
    using Int = int64_t;
    // 2, "send to unused locations", is offered by no button; the multi loader still acts on it.
    static constexpr Int kCancel = 0, kCustom = 1, kSendToUnused = 2, kSendToOriginal = 3;

    QLabel* StatO = nullptr;
    QPushButton* PushB(Int index) const;

    // Shows the text, runs modally and answers the index of the button pressed.
    Int SelectMode(Int mode, const std::string& text);
    void PushB_Action(Int index);

    Int Value = 0;

protected:
    void keyPressEvent(class QKeyEvent* event) override;

private:
    SelectLoad();
    static Int& lastAnswer();
    QPushButton* send_ = nullptr;
    QPushButton* custom_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
