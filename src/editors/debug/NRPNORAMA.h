#pragma once
// The parameter-message composer ("NRPN-O-RAMA"): channel, class, three address values,
// parameter number and a signed value, sent as one parameter message. Moving the Value bar sends
// at every position; "Send" sends the bars' values as they stand.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <cstdint>
#include <string>

class ComposerRows;
class QLabel;
class QPushButton;

class NRPNORAMA : public QWidget, public SingleWindow<NRPNORAMA> {
    friend class SingleWindow<NRPNORAMA>;

public:
    ComposerRows* rows() const { return rows_; }
    QPushButton* SendButton() const { return send_; }
    QLabel* Status() const { return status_; }
    // Sends the message the bars hold; empty when sent, else why not.
    std::string PushNRPN();

private:
    NRPNORAMA();
    ComposerRows* rows_;
    QPushButton* send_;
    QLabel* status_;
};
