#include "midi/MonitorTap.h"

#include <map>
#include <memory>

namespace MonitorTap {

std::function<void(int64_t, int64_t, const platform::ByteBuffer&)> objectReceived;

namespace {
using Table = std::map<int, Listeners>;
// The listeners as one shared table, replaced whole when one is added or removed: a message
// walks the table it found, so a listener may remove itself (its window closing) while called,
// and a message costs no copy of the table.
std::shared_ptr<const Table>& all()
{
    static std::shared_ptr<const Table> listeners = std::make_shared<const Table>();
    return listeners;
}
int nextKey = 1;

template <typename F>
void each(F f)
{
    const std::shared_ptr<const Table> held = all();
    for (const auto& [key, l] : *held)
        f(l);
}
} // namespace

int addListeners(Listeners listeners)
{
    const int key = nextKey++;
    auto table = std::make_shared<Table>(*all());
    (*table)[key] = std::move(listeners);
    all() = std::move(table);
    return key;
}

void removeListeners(int key)
{
    if (!all()->count(key))
        return;
    auto table = std::make_shared<Table>(*all());
    table->erase(key);
    all() = std::move(table);
}

void received(const std::string& bytes)
{
    if (bytes.empty() || all()->empty())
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

void objectStored(int64_t type, int64_t id, const platform::ByteBuffer& image)
{
    if (objectReceived && (type == 138 || type == 155 || type == 156))
        objectReceived(type, id, image);
}

} // namespace MonitorTap
