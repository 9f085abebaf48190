#include "controls/CanvasValueEntry.h"

#include "controls/CntCnt.h"
#include "controls/ParameterSeams.h"
#include "controls/ParameterSetControl.h"

namespace controls {

namespace {

// The requesting control as the value combo sees it. One window opens at a time, so one
// stand-in serves; the next request fills it anew.
class RequestingControl : public ParameterSetControl {
public:
    void take(const ParameterSeams::PopupRequest& r)
    {
        mValue = r.value;
        Min = r.min;
        Max = r.max;
        Param = r.param;
        Domain = r.domain;
        MixP = r.mixP;
        CntType = r.cntType;
        ValueLabWidth = r.valueLabWidth;
        apply_ = r.apply;
    }
    void PutValue(Int value) override
    {
        if (value < Min || value > Max || !apply_)
            return;
        mValue = value;
        apply_(value);
    }

private:
    std::function<void(Int)> apply_;
};

RequestingControl& requesting()
{
    static RequestingControl c;
    return c;
}

void open(const ParameterSeams::PopupRequest& r)
{
    // An LED opens nothing. A kind without a value text asks for width 0: the window opens at
    // its smallest width.
    if (r.cntType == 1)
        return;
    RequestingControl& c = requesting();
    c.take(r);
    const auto kind = r.code == "STP" ? CntCnt::CallerKind::Setup : CntCnt::CallerKind::LayerMixer;
    CntCnt::openAt(c, kind, r.index, {r.left, r.top, r.width}, r.window);
}

} // namespace

void installCanvasValueEntry() { ParameterSeams::installValuePopup(&open); }

} // namespace controls
