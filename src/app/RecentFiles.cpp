// The recent-files list "mtnfiles.log": one path per line, in list order.
#include "app/MacModuleFiles.h"

#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "platform/Files.h"

#include <QtGlobal>

namespace MacModule {

void FileHistory(const std::string& mode)
{
    try {
        const std::string path = Default_Module::Get_PREFER_path(kRecentFilesName);
        auto& list = Declaration_Module::Mtn_File_Hist;
        if (mode == "R" || mode == "r") {
            list.emplace();
            auto lines = platform::readTextLines(path);
            if (!lines)
                return;
            for (const auto& line : *lines)
                if (!line.empty())
                    list->push_back(line);
        } else if (mode == "W" || mode == "w") {
            std::vector<std::string> lines;
            if (list)
                for (const auto& entry : *list)
                    if (!entry.empty()) // an empty line would read back as nothing
                        lines.push_back(entry);
            if (!platform::writeTextLines(path, lines))
                qWarning("the recent-files list %s could not be written; the old one is kept", path.c_str());
        }
    } catch (const std::exception& e) {
        qWarning("recent-files list: %s", e.what());
    }
}

} // namespace MacModule
