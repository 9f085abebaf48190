#pragma once
// The algorithm bank window: picks the algorithm of one layer of the current channel's program
// from the list of every algorithm ID (1-8191, each with its thumbnail where the store holds an
// algorithm); a click makes that ID the layer's algorithm at once through its "Alg ID" control.
// "Usage" widens the window to list the stored program layers that use the picked algorithm;
// "Refresh" reads the programs again. "File" and "MIDI" pop the menus of the whole bank. Modal.
#include "platform/SingleWindow.h"

#include <QDialog>

#include <array>
#include <cstdint>

class AlgGridClass;
class Button_Class;
class PBarClass;
class QLabel;
class QPlainTextEdit;

class AlgBank : public QDialog, public SingleWindow<AlgBank> {
    friend class SingleWindow<AlgBank>;

public:
    using Int = int64_t;

    // Opens the window modally for layer (counted from 0); returns when it has closed.
    void ShowMe(Int layer);
    // Connects the layer algorithm control's value menu to this window.
    static void install();

    // Lists the program layers that use algorithm id while the usage panel is shown.
    void DisplayUsage(Int id);

    void AlgGrid_ValueChanged(Int row);
    void ButU_Click();
    void ResetB_Click();
    void ButA_Click(Int index);
    void Event_Activate();

    std::array<Button_Class*, 3> ButA{}; // 0 File, 2 MIDI
    AlgGridClass* AlgGrid = nullptr;
    Button_Class* ButU = nullptr;
    Button_Class* ResetB = nullptr;
    Button_Class* ExitC = nullptr;
    QLabel* StatCap = nullptr;
    QPlainTextEdit* EditF = nullptr;
    PBarClass* pbAR = nullptr;

    Int C_Layer = 0;
    Int cur_Obj = 0;
    bool Usage = false;
    Int LastChecked = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    AlgBank();
};
