#pragma once
// "PasteFX Box From...": copies one box of any stored FX chain into a box position of the chain
// being edited. The grid lists the stored chains; choosing one shows its boxes as buttons; a box
// button sends that box into the target position at once; each further click sends its box
// into the same position. Modal; Declaration_Module::WinCopyFXBox_Win is 1 while it is open.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <array>
#include <cstdint>

class Button_Class;
class FxbButtonClass;
class QvrGridControl;

class WinCopyFXBox : public QDialog, public SingleWindow<WinCopyFXBox> {
    friend class SingleWindow<WinCopyFXBox>;

public:
    using Int = int64_t;
    // The chain list's rows: chain IDs 1 to 2560, with or without data.
    static constexpr Int kChains = 2560;

    // Opens the window modally for the target box; returns when it has closed, true when a box
    // was sent.
    bool ShowMe(Int mode, Int chain, Int box, Int spare);
    // The same without waiting (tests and screenshots).
    void openFor(Int mode, Int box);
    void GridAction(Int id);
    void ButAction(Int n);

    Int Typex = 0;
    Int BoxNo = 0;
    Int FromPN = 0;
    bool pasted = false;
    QvrGridControl* FXGrid = nullptr;
    std::array<FxbButtonClass*, 16> ButL{};
    Button_Class* ExitC = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    WinCopyFXBox();
    bool* pastedOut_ = nullptr;
};
