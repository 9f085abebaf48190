#pragma once
// The command-message window ("TSA-O-RAMA"): a developer window that lists the control changes
// of the command messages composed in it.
#include "platform/SingleWindow.h"

#include <QWidget>
#include <string>

class QListWidget;

class TSAORAMA : public QWidget, public SingleWindow<TSAORAMA> {
    Q_OBJECT
    friend class SingleWindow<TSAORAMA>;

public:
    void addRow(const std::string& text);
    void clearRows();
    QListWidget* LB() const { return list_; }

private:
    TSAORAMA();
    QListWidget* list_;
};
