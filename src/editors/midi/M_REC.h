#pragma once
// The bulk receive dialog: fetches a range of stored objects of one kind from the instrument
// into the object store through the object-transfer engine, then saves the kind's data file,
// refreshes the lists of that kind and closes. Modal; Cancel, the close button and Escape stop a
// receive under way (what came stays, saved and listed), and the engine never writes into the
// dialog after it has closed.
#include "platform/SingleWindow.h"
#include "editors/midi/ProgressDialog.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class M_REC : public ProgressDialog, public SingleWindow<M_REC> {
    Q_OBJECT
    friend class SingleWindow<M_REC>;

public:
    using Int = int64_t;

    void ShowMe(Int kind);
    void StartCom_Action();
    void CancelCom_Action();
    void TimerClose_Action();
    void CloseActions();

    struct Kind {
        Int code;
        const char* caption;
        Int typeCode;
        Int from, to;
        Int requestLength;
        Int savedType; // 0: no data file is written
    };
    static const Kind* kindOf(Int code);
    // What the end of a run that went through its range and brought nothing says.
    static std::string nothingReceivedText(const Kind& kind, Int from, Int to);
    // What the end of a run that stopped at `at` before its last ID `to` says: where, why, how
    // many came, and the IDs not received ("Receive CCS Presets stopped at 5 of 1 to 20: the
    // instrument stopped answering. Nothing was received; CCS presets 5 to 20 were not received.").
    static std::string stoppedText(const Kind& kind, Int from, Int to, Int at, const std::string& why, Int stored);

    // Refreshes the open windows that list objects of a kind (installed by those windows; each
    // refreshes only while it is open).
    static std::function<void(Int kind)>& ListRefresh();

    QLabel* StatT = nullptr;
    QLabel* Stat1 = nullptr;
    QLineEdit* E_From = nullptr;
    QLabel* Stat11 = nullptr;
    QLineEdit* E_To = nullptr;
    QPushButton* CancelCom = nullptr;
    QPushButton* StartCom = nullptr;

    Int RecType = 0;
    std::string RTT;
    Int IO_Type = 0;
    Int IO_ID = 0;
    Int IO_Rec_Lim = 0;
    Int IO_Ofs = 0;
    Int IO_RegLen = 0;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void modalRunEnded() override;

private:
    M_REC();
    ~M_REC() override;
    void fromChanged();
    void toChanged();
    // Rewrites the kind's data file. Its bank is built with turns of the event loop, and a turn
    // delivers the window system's close of this (modal, active) dialog at once: that close would
    // run Cancel's rewrite of the same file inside this one. While the rewrite runs a close or a
    // Cancel does nothing; the dialog closes itself right after.
    void rewriteDataFile(Int typeCode);
    bool rewriting_ = false;
};
