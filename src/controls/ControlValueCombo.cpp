#include "controls/ControlValueCombo.h"

#include "controls/ControlLog.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValueListBuilders.h"

#include <exception>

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
    bool built = false;
    try {
        ValueListBuilders::ListSource src = ValueListBuilders::fromControl(control, channel);
        built = ValueListBuilders::buildForDomain(control.DomainType, list, src);
    } catch (const std::exception& e) {
        logLine(std::string("value list of control ") + std::to_string(control.xIndex) + " not built: " + e.what());
        list.clear();
        built = false;
    }
    fillRows();
    BlockMe = false;
    return built;
}

void ControlValueCombo::apply(Int value)
{
    if (STSC)
        STSC->PutValue(xChan, xLay, value);
}

} // namespace controls
