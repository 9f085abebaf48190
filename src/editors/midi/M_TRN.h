#pragma once
// The bulk transmit dialog: writes a range of stored objects of one kind into the instrument
// through the transmit spool, and is the spool's progress window for its large and mixed lists.
// Modal; closing it (Cancel, the close button or Escape) ends a transfer under way cleanly.
#include "platform/SingleWindow.h"
#include "editors/midi/ProgressDialog.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class M_TRN : public ProgressDialog, public SingleWindow<M_TRN> {
    Q_OBJECT
    friend class SingleWindow<M_TRN>;

public:
    using Int = int64_t;

    // instance(): the single dialog, made on first use; closing the dialog destroys it.

    // Sets the dialog up for a bulk-transfer kind code and shows it modally; a kind it does not
    // know opens nothing.
    void ShowMe(Int kind);
    // Checks the range, then queues and starts the transfer (the Start button).
    void StartSending();
    void StopCom_Action();
    void CancelCom_Action();
    // Hides the range fields (the spool's mixed-list mode).
    void Hide_FromTo();

    // The caption word and default range of a kind; false for a kind the dialog does not know.
    struct Kind {
        Int code;
        const char* caption;
        Int from, to, lastIdLimit;
        Int typeCode;
    };
    static const Kind* kindOf(Int code);

    QLabel* StatT = nullptr;
    QLabel* E_From_lab = nullptr;
    QLineEdit* E_From = nullptr;
    QLabel* E_To_Lab = nullptr;
    QLineEdit* E_To = nullptr;
    QPushButton* CancelCom = nullptr;
    QPushButton* StopCom = nullptr;
    QPushButton* StartCom = nullptr;

    Int TrnType = 0;
    std::string RTT;
    Int IO_IDL = 0;
    Int IO_IDH = 0;
    bool Started = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void modalRunEnded() override;

private:
    M_TRN();
    ~M_TRN() override;
    void rangeChanged(QLineEdit* field);
    void releaseSpool();
};
