// The recent-files list "mtnfiles.log": one path per line, in list order.
#include "app/MacModuleFiles.h"

#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "platform/Files.h"

#include "platform/Notice.h"

#include <QtGlobal>


namespace MacModule {

namespace {

// The editor never adds to the list: it holds what the file held, every line that is not empty
// an entry as it stands (nothing reads an entry: none is opened). A list of 1,000 paths is far
// more than any user's, so a larger file is no recent-files list.
constexpr std::size_t kLongestList = 1000;
constexpr std::size_t kLargestFile = kLongestList * (platform::kLongestPath + 2);

// The file found at the last load was refused: it is kept as it is, not written over.
bool g_refused = false;

} // namespace

void FileHistory(const std::string& mode)
{
    try {
        const std::string path = Default_Module::Get_PREFER_path(kRecentFilesName);
        auto& list = Declaration_Module::Mtn_File_Hist;
        if (mode == "R" || mode == "r") {
            list.emplace();
            g_refused = false;
            // Nothing there is an empty list; anything else under the name (a pipe, a device, a
            // link to nothing there) is read or said.
            if (platform::whatStandsAt(path) == platform::NameHolds::Nothing)
                return;
            std::string why;
            auto lines = platform::readTextLinesWithin(path, kLargestFile, "recent-files list", &why);
            if (!lines || !why.empty()) {
                g_refused = true;
                qWarning("%s", why.c_str());
                platform::notice(why + " The recent-files list is empty for this run, and what stands under its name is kept as it is.");
                return;
            }
            for (const auto& line : *lines)
                if (!line.empty())
                    list->push_back(line);
        } else if ((mode == "W" || mode == "w") && !g_refused) {
            // Every entry, one a line, an empty one too (which the next load skips).
            if (!platform::writeTextLines(path, list ? *list : std::vector<std::string>{}))
                qWarning("%s", platform::notSavedText("The recent-files list", path).c_str());
        }
    } catch (const std::exception& e) {
        qWarning("recent-files list: %s", e.what());
    }
}

} // namespace MacModule
