#pragma once
// The program-action progress window: a small borderless window with a status line and a
// progress bar in which the receive dispatcher fetches the edit program (or the FX chain being
// edited) of a channel; when the run has ended, one follow-up action named by a keyword runs:
// "AddLib" (add the program to the program library), "LMix" (refresh the layer mixer's
// columns), "saveas" (save the FX chain to a file), "LoadToPrgLoader" (hand the program to the
// program loader).
//
// Return or Escape cancels: no action runs. A run without progress for kGiveUpMs gives up with a
// message, so a silent instrument cannot keep the window (or a modal caller) waiting: the window
// shows no way out (its cancel button lies outside it), and the editor would look hung for good.
#include "platform/SingleWindow.h"
#include "editors/midi/ProgressDialog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QPushButton;

class M_REC_SM : public ProgressDialog, public SingleWindow<M_REC_SM> {
    Q_OBJECT
    friend class SingleWindow<M_REC_SM>;

public:
    using Int = int64_t;
    static int kGiveUpMs; // 15 s

    void ShowMe(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int a = 0, Int b = 0);
    // Runs the window modally; true when the run ended whole and its follow-up ran (off line at
    // once, on the editor's copy), false when it was cancelled or stopped.
    bool ShowMeModal(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int a = 0,
                     Int b = 0);
    void TimerClose_Action() { Actions(); }
    void Actions();
    void CloseMe();
    void StartCom_Action() { CloseMe(); }

    // Follow-up actions that belong to other windows (program library, layer mixer, program
    // loader), by keyword; "saveas" is built in.
    static std::map<std::string, std::function<void(M_REC_SM&)>>& KeywordActions();

    QPushButton* StartCom = nullptr;

    std::string FunctionX;
    Int RecType = 0;
    Int ChanX = 0;
    Int LayerX = 0;
    Int PrNo = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { CloseMe(); }

private:
    M_REC_SM();
    ~M_REC_SM() override;
    void start(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo);
    // Set by Actions while a modal run waits for its end.
    bool* completed_ = nullptr;
};
