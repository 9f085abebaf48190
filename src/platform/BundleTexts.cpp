#include "platform/BundleTexts.h"

#include "platform/Exceptions.h"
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
    // Marked as tried before the read: whatever the read does, it is not repeated. A file that
    // is missing or cannot be opened gives the empty text; a read that fails once the file is
    // open is raised to the asker, and the item stays empty for every later call.
    Cached& c = cache()[path];
    bool readFailed = false;
    if (std::optional<std::string> bytes = platform::readWholeFile(path, &readFailed)) {
        c.text = std::move(*bytes);
        c.found = !c.text.empty();
    } else if (readFailed) {
        throw platform::IOException("the data file " + std::string(fileName) + " could not be read");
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
