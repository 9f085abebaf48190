#pragma once
// The program-action progress window: a small borderless window with a status line and a
// progress bar in which the receive dispatcher fetches the edit program (or the FX chain being
// edited) of a channel; when the run has ended, one follow-up action named by a keyword runs:
// "AddLib" (add the program to the program library), "LMix" (refresh the layer mixer's
// columns), "saveas" (save the FX chain to a file), "LoadToPrgLoader" (hand the program to the
// program loader).
//
// Return or Escape cancels: no action runs. A run without progress for kGiveUpMs gives up with a
// message, so a silent instrument cannot keep the window (or a modal caller) waiting.
#include "platform/Timer.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class M_REC_SM : public QDialog {
    Q_OBJECT
public:
    using Int = int64_t;
    static int kGiveUpMs; // 15 s

    static M_REC_SM& instance();
    static bool exists();

    void ShowMe(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int a = 0, Int b = 0);
    void ShowMeModal(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int a = 0,
                     Int b = 0);
    void TimerClose_Action() { Actions(); }
    void Actions();
    void CloseMe();
    void StartCom_Action() { CloseMe(); }

    // Follow-up actions that belong to other windows (program library, layer mixer, program
    // loader), by keyword; "saveas" is built in.
    static std::map<std::string, std::function<void(M_REC_SM&)>>& KeywordActions();

    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    QPushButton* StartCom = nullptr;
    platform::Timer* TimerClose = nullptr;

    std::string FunctionX;
    Int RecType = 0;
    Int ChanX = 0;
    Int LayerX = 0;
    Int PrNo = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { CloseMe(); }

private:
    M_REC_SM();
    ~M_REC_SM() override;
    void start(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo);
    void giveUp();
    void letGo();
    platform::Timer* giveUp_ = nullptr;
    bool released_ = false;
};
