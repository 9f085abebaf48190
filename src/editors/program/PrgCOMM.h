#pragma once
// The program-common editor window. For now it carries what other parts of the editor use of it:
// its single instance and its request timer Dreq, which asks the instrument again for the
// current channel's program common part (armed after edits whose effect the instrument computes).
#include "platform/Timer.h"

#include <QWidget>

class PrgCOMM : public QWidget {
    Q_OBJECT
public:
    // The single instance, made (hidden) on first use.
    static PrgCOMM& instance();
    static bool isOpen();

    platform::Timer& Dreq() { return dreq_; }

private:
    PrgCOMM();
    platform::Timer dreq_;
};
