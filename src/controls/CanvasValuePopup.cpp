#include "controls/CanvasValuePopup.h"

#include "controls/CntCnt.h"
#include "controls/ParameterSeams.h"
#include "controls/ParameterSetControl.h"

#include <QApplication>
#include <QDebug>

namespace controls {

namespace {

// What the combo works on: a copy of the requesting control's range and look, whose PutValue
// hands the value to the control (if it still exists).
class RequestTarget : public ParameterSetControl {
public:
    std::function<void(Int)> apply;
    void PutValue(Int value) override
    {
        if (value < Min || value > Max)
            return;
        mValue = value;
        if (apply)
            apply(value);
    }
};

RequestTarget& target()
{
    static RequestTarget t;
    return t;
}

void open(const ParameterSeams::PopupRequest& r)
{
    if (r.code != "LMX") {
        qInfo("value pop-up: the \"%s\" lists are not served here", r.code.c_str());
        return;
    }
    RequestTarget& t = target();
    t.apply = r.apply;
    t.Min = r.min;
    t.Max = r.max;
    t.mValue = r.value;
    t.CntType = r.cntType;
    t.ValueLabWidth = r.valueLabWidth;
    t.Left = r.controlLeft;
    t.Top = r.controlTop;
    CntCnt::openOver(t, CntCnt::CallerKind::LayerMixer, r.index, r.offsetX, r.offsetY, QApplication::activeWindow());
}

} // namespace

void installCanvasValuePopup() { ParameterSeams::installValuePopup(&open); }

} // namespace controls
