// The SysEx monitor takes whatever the instrument's input brings: every message, of any length
// and any bytes, gets its row with a bounded text, the log never grows past its bound, and a
// row's stored message is the message itself. The input is a list of messages, each one length
// byte followed by that many bytes; the describers and the compare window's image lines see the
// same bytes. (The byte-list windows list only what they are handed, so nothing here feeds them.)
#include "FuzzSupport.h"

#include "editors/debug/DebugIO.h"
#include "editors/debug/Debug_SR.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"

#include <QListWidget>
#include <QTableWidget>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static Debug_SR& monitor = [] () -> Debug_SR& {
        Debug_SR& w = Debug_SR::instance();
        w.show();
        return w;
    }();
    static DebugIO& compare = DebugIO::instance();
    size_t i = 0;
    while (i < size) {
        const size_t n = data[i++];
        const size_t take = n < size - i ? n : size - i;
        const std::string m(reinterpret_cast<const char*>(data + i), take);
        i += take;

        const std::string rec = MonitorTexts::receiveDescription(m);
        const std::string trn = MonitorTexts::transmitDescription(m);
        if (rec.size() > 80 || trn.size() > 40 || MonitorTexts::sysexHex(m).size() > 93)
            __builtin_trap();
        if (m.size() >= 12 && (rec.empty() || trn.size() < 11))
            __builtin_trap();

        MonitorTap::received(m);
        // What arrives is put into the log once a frame; the fuzzer takes each frame at once.
        if (monitor.arrivedRows() > Debug_SR::kMaxRows)
            __builtin_trap();
        monitor.ShowArrived();
        const int rows = monitor.ListSysex->rowCount();
        if (rows > Debug_SR::kMaxRows)
            __builtin_trap();
        if (!m.empty() && uint8_t(m[0]) == 0xF0 && monitor.storedMessage(rows - 1) != m)
            __builtin_trap();

        compare.SetOB(m, m.empty() ? 0 : uint8_t(m[0]));
        if (MonitorTexts::imageHexLine(m, 0).size() > 101 * 4)
            __builtin_trap();
    }
    return 0;
}
