#pragma once
// The command-message window ("TSA-O-RAMA"): a developer window that lists the control changes
// of the command messages composed in it.
#include <QWidget>
#include <string>

class QListWidget;

class TSAORAMA : public QWidget {
    Q_OBJECT
public:
    // The single instance, made on first use.
    static TSAORAMA& instance();
    static bool isOpen();

    void addRow(const std::string& text);
    void clearRows();
    QListWidget* LB() const { return list_; }

private:
    TSAORAMA();
    QListWidget* list_;
};
