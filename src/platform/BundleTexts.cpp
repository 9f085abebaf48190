#include "platform/BundleTexts.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <map>

namespace BundleTexts {

namespace {

struct Cached {
    bool found = false;
    std::string text;
};

// Keyed by full path: two items never share an entry.
std::map<std::string, Cached, std::less<>>& cache()
{
    static std::map<std::string, Cached, std::less<>> entries;
    return entries;
}

const Cached& entry(std::string_view fileName)
{
    static const Cached none;
    if (!isItem(fileName))
        return none;
    std::string path = platform::joinPath(platform::resourcesFolder(), std::string(fileName));
    auto it = cache().find(path);
    if (it != cache().end())
        return it->second;
    // Marked as tried before the read: whatever the read does, it is not repeated. A read that
    // fails part way gives the empty text as a file that cannot be opened does, and raises
    // nothing: raised, it would leave the asking step without its object at all (the start's FX
    // catalogue, a factory loader), where the empty text is what every reader already handles
    // and reports.
    Cached& c = cache()[path];
    if (std::optional<std::string> bytes = platform::readWholeFile(path)) {
        c.text = std::move(*bytes);
        c.found = !c.text.empty();
    }
    return c;
}

} // namespace

bool isItem(std::string_view fileName)
{
    for (const Item& item : kItems)
        if (fileName == item.fileName)
            return true;
    return false;
}

const std::string& text(std::string_view fileName) { return entry(fileName).text; }

bool found(std::string_view fileName) { return entry(fileName).found; }

void clearCache() { cache().clear(); }

} // namespace BundleTexts
