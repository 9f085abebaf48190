#pragma once
// The virtual parameter table decoder ("VPT deb "): the info list and the table of a program's
// virtual parameters as decoded, as plain text, beside a fixed reference print of such a table.
// It opens with its two lists empty: a developer hands it the table under examination
// (DisplayVP).
#include "platform/SingleWindow.h"

#include <QWidget>

#include <string>

class QPlainTextEdit;
class VPTClass;

class DebVPT : public QWidget, public SingleWindow<DebVPT> {
    friend class SingleWindow<DebVPT>;

public:
    ~DebVPT() override;
    void DisplayVP(const VPTClass& table);
    // The texts DisplayVP shows. The counts come from the instrument's table and may claim more
    // than the 257 entries each list holds: reading on would run past the lists, so a count
    // beyond them lists the entries held (the count itself is shown as it came).
    static std::string infoText(const VPTClass& table);
    static std::string tableText(const VPTClass& table);
    static std::string referencePrint();

    QPlainTextEdit* EI;
    QPlainTextEdit* EV;
    QPlainTextEdit* ERef;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DebVPT();
};
