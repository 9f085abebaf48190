#pragma once
// Globals of the incoming-MIDI side.
#include <memory>

class FIFOClass;

namespace Mtn_MIDI_Declarations_Module {

// The receive dispatcher to which the SysEx assembly hands complete messages; the opening
// routine puts a new, idle one here.
extern std::unique_ptr<FIFOClass> FIFO;

// Puts a new receive dispatcher in FIFO. A dispatcher replaced while it is taking a message
// apart (a handler that starts a new run) stays alive until that message is done.
void Reset_FIFO();
// Puts a new, idle object-transfer object in ObjectModule::I_O_I.
void Reset_IOI();

// Marks a message being delivered to FIFO, for the life of the object.
class DeliveryScope {
public:
    DeliveryScope();
    ~DeliveryScope();
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
};

} // namespace Mtn_MIDI_Declarations_Module
