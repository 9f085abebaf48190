#include "midi/MonitorTap.h"

#include <map>

namespace MonitorTap {

std::function<void(int64_t, const platform::ByteBuffer&)> objectReceived;

namespace {
std::map<int, Listeners>& all()
{
    static std::map<int, Listeners> listeners;
    return listeners;
}
int nextKey = 1;

template <typename F>
void each(F f)
{
    // A listener may remove itself (its window closing): walk a copy.
    const auto copy = all();
    for (const auto& [key, l] : copy)
        f(l);
}
} // namespace

int addListeners(Listeners listeners)
{
    const int key = nextKey++;
    all()[key] = std::move(listeners);
    return key;
}

void removeListeners(int key) { all().erase(key); }

void received(const std::string& bytes)
{
    if (bytes.empty() || all().empty())
        return;
    const int status = uint8_t(bytes[0]);
    if (status == 0xF0) {
        each([&](const Listeners& l) { if (l.sysexReceived) l.sysexReceived(bytes); });
        return;
    }
    const int64_t d1 = bytes.size() > 1 ? uint8_t(bytes[1]) : 0, d2 = bytes.size() > 2 ? uint8_t(bytes[2]) : 0;
    each([&](const Listeners& l) { if (l.shortReceived) l.shortReceived(status, d1, d2); });
}

void sentSysex(const std::string& message)
{
    each([&](const Listeners& l) { if (l.sysexSent) l.sysexSent(message); });
}

void sentShort(int64_t status, int64_t data1, int64_t data2)
{
    each([&](const Listeners& l) { if (l.shortSent) l.shortSent(status, data1, data2); });
}

void objectStored(int64_t type, const platform::ByteBuffer& image)
{
    if (objectReceived && (type == 138 || type == 155 || type == 156))
        objectReceived(type, image);
}

} // namespace MonitorTap
