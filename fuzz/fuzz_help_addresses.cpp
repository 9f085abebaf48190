// The help addresses file is the user's to write, so it must take any bytes: whatever it holds,
// each Help address is either the shipped documentation (empty) or an http or https address that
// stands, byte for byte, on its own line of the file, with no control byte and no blank at
// either end; a line that is neither blank nor taken makes the read say so; a file larger than
// two addresses gives neither; and the file is never written.
#include "FuzzSupport.h"

#include "app/HelpPages.h"
#include "files/Default_Module.h"
#include "platform/Files.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = Default_Module::Get_PREFER_path(HelpPages::kAddressesFile);
    if (!platform::writeWholeFile(path, bytes))
        __builtin_trap();
    const bool whole = HelpPages::readAddresses();
    const bool fits = size <= 2 * (platform::kLongestPath + 2);
    const std::vector<std::string> lines = platform::splitLines(bytes);
    bool expectWhole = fits;
    for (std::size_t n = 0; n < 2; ++n) {
        const std::string& taken =
            HelpPages::configuredAddress(n == 0 ? HelpPages::Page::Help : HelpPages::Page::UsersGuide);
        const std::string line = n < lines.size() ? lines[n] : std::string();
        if (taken.empty()) {
            if (fits && !QString::fromStdString(line).trimmed().isEmpty())
                expectWhole = false;
            continue;
        }
        if (!fits || line.find(taken) == std::string::npos)
            __builtin_trap();
        for (unsigned char c : taken)
            if (c < 33 || c == 127)
                __builtin_trap();
        const QUrl url(QString::fromStdString(taken));
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
            __builtin_trap();
    }
    if (whole != expectWhole)
        __builtin_trap();
    if (platform::readWholeFile(path) != bytes)
        __builtin_trap();
    return 0;
}
