#pragma once
// Where the developer monitors listen: every SysEx message and channel message that goes out or
// comes in from the instrument, and every program, multi or FX chain that the object transfer has
// received whole. A monitor installs its functions while it is open and clears them when it
// closes; with none installed nothing is passed on.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace MonitorTap {

struct Listeners {
    std::function<void(const std::string& message)> sysexReceived;
    std::function<void(const std::string& message)> sysexSent;
    std::function<void(int64_t status, int64_t data1, int64_t data2)> shortReceived;
    std::function<void(int64_t status, int64_t data1, int64_t data2)> shortSent;
};
// Several monitors may listen at once; each takes a key and removes itself with it.
int addListeners(Listeners listeners);
void removeListeners(int key);

// The object-transfer compare window: an object of type 138 (program), 155 (multi) or 156 (FX
// chain) was stored from the transfer under id; image is the image the store now holds for it.
extern std::function<void(int64_t type, int64_t id, const platform::ByteBuffer& image)> objectReceived;

// Called by the MIDI layer.
void received(const std::string& bytes);
void sentSysex(const std::string& message);
void sentShort(int64_t status, int64_t data1, int64_t data2);
void objectStored(int64_t type, int64_t id, const platform::ByteBuffer& image);

} // namespace MonitorTap
