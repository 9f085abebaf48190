/*
 * Copies one control's range, index and current value into the combo, rebuilds the rows from the
 * control's domain, and later writes a chosen value back through the pointer kept in STSC, with
 * the channel and layer given to buildFor.
 */
#include "controls/ControlValueCombo.h"

#include "controls/QvrVirPRGCont.h"
#include "controls/ValueListBuilders.h"

namespace controls {

bool ControlValueCombo::buildFor(QvrVirPRGCont& control, Int channel, Int layer, Int value)
{
    BlockMe = true;
    STSC = &control;
    xChan = channel;
    xLay = layer;
    MinX = control.Min;
    MaxX = control.Max;
    xIndex = control.xIndex;
    OldValue = value;
    Caption = control.ValueLabel;
    NewValue = -9888;
    list.clear();
    ValueListBuilders::ListSource src = ValueListBuilders::fromControl(control, channel);
    const bool built = ValueListBuilders::buildForDomain(control.DomainType, list, src);
    fillRows();
    BlockMe = false;
    return built;
}

void ControlValueCombo::apply(Int value)
{
    // Until buildFor has run there is no control, and the value is dropped.
    if (STSC)
        STSC->PutValue(xChan, xLay, value);
}

} // namespace controls
