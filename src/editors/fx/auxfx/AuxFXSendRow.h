#pragma once
// The send rows of the aux-FX windows (master and multi): one row of 15 send knobs for aux 1 or
// aux 2, each knob the send control of one channel or zone, with "Send" as its caption, the
// knob's value pop-up, and the eraser the row draws its labels over.
#include <QColor>
#include <QRect>

#include <cstdint>
#include <functional>

class ParControlRow;
class QvrVirPRGCont;
class QWidget;

namespace auxfx {

using Int = int64_t;

struct SendRow {
    QRect place;
    Int auxNo;    // 1 or 2
    Int max;      // the knobs' top: 120 (+24 dB) on the master, 100 (percent) on the multi
    bool hasFx;   // the row carries the FX caption strip (its chain's name over the knobs)
    QColor eraser;
    // The send control of knob n (0-14).
    std::function<QvrVirPRGCont&(Int n)> control;
};

// Makes the row on parent, as every aux-FX window's send row is. ownLook sets what a window's
// row has of its own (a knob type, a slider colour, the FX strip's click) before the row lays
// itself out.
ParControlRow* makeSendRow(QWidget* parent, const SendRow& row, const std::function<void(ParControlRow&)>& ownLook = {});

} // namespace auxfx
