/*
 * Keeps the current receive dispatcher and a delivery count that decides whether a replaced one is
 * destroyed at once or parked.
 */
#include "midi/Mtn_MIDI_Declarations_Module.h"

#include "midi/FIFOClass.h"
#include "midi/IOClass.h"
#include "midi/ObjectModule.h"

#include <vector>

namespace Mtn_MIDI_Declarations_Module {

std::unique_ptr<FIFOClass> FIFO;

namespace {
int g_deliveries = 0;
std::vector<std::unique_ptr<FIFOClass>>& retired()
{
    static std::vector<std::unique_ptr<FIFOClass>> list;
    return list;
}
} // namespace

void Reset_FIFO()
{
    if (FIFO && g_deliveries > 0)
        retired().push_back(std::move(FIFO));
    FIFO = std::make_unique<FIFOClass>();
}

void Reset_IOI() { ObjectModule::I_O_I() = IOClass(); }

DeliveryScope::DeliveryScope() { ++g_deliveries; }

DeliveryScope::~DeliveryScope()
{
    // Deliveries can nest: a drop from 2 to 1 frees nothing, because the outer one may still be
    // running inside a parked dispatcher.
    if (--g_deliveries == 0)
        retired().clear();
}

} // namespace Mtn_MIDI_Declarations_Module
