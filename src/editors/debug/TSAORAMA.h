#pragma once
// The command-message composer ("TSA-O-RAMA"): channel, Domain, SubDomain, Action and three
// signed arguments, sent as one command message with "Send"; the list shows the nine controller
// messages that carried it.
#include "platform/SingleWindow.h"

#include <QWidget>

#include <string>

class ComposerRows;
class QLabel;
class QListWidget;
class QPushButton;

class TSAORAMA : public QWidget, public SingleWindow<TSAORAMA> {
    friend class SingleWindow<TSAORAMA>;

public:
    void addRow(const std::string& text);
    void clearRows();
    QListWidget* LB() const { return list_; }
    ComposerRows* rows() const { return rows_; }
    QPushButton* SendButton() const { return send_; }
    QLabel* Status() const { return status_; }
    // Sends the message the bars hold; empty when sent, else why not.
    std::string PushTSA();

private:
    TSAORAMA();
    ComposerRows* rows_;
    QPushButton* send_;
    QListWidget* list_;
    QLabel* status_;
};
