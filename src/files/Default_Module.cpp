#include "files/Default_Module.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace Default_Module {

namespace {
std::string withSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
} // namespace

std::string APP_FOLDER() { return "Vorlan Editor"; }
std::string SEPARATOR() { return "/"; }

std::string GetFolderPath(const std::string& item)
{
    if (item.empty())
        throw platform::NilObjectException("no folder item");
    return item;
}

std::string app_Preference_Path() { return withSeparator(platform::preferencesFolder()); }
std::string PREFER_FOLDER() { return app_Preference_Path() + APP_FOLDER() + SEPARATOR(); }
std::string app_App_Path() { return withSeparator(platform::applicationFolder()); }
std::string Get_PREFER_path(const std::string& name) { return app_App_Path() + name; }

std::string preferFolderProblem()
{
    std::string folder = PREFER_FOLDER();
    folder.pop_back(); // the name itself, not what a link there leads to
    switch (platform::whatStandsAt(folder)) {
    case platform::NameHolds::Nothing:
    case platform::NameHolds::Folder:
        return {};
    case platform::NameHolds::Link:
        if (platform::folderExists(folder))
            return {};
        return "The data folder " + folder + " cannot be reached: it is a link to " +
               (platform::unreadableNameText(folder).empty() ? std::string("something that is no folder")
                                                              : "a folder that is not there (a drive that is not connected?)") +
               ".";
    default:
        return "The data folder " + folder + " cannot be used: something that is no folder stands under its name.";
    }
}

std::string Load_PREFER(const std::string& name, std::size_t limit, const std::string& what)
{
    const std::string path = PREFER_FOLDER() + name;
    // Nothing under the name, or an empty file, holds nothing; anything else is read only when it
    // is a file of at most limit bytes, judged by its size first: a link to nothing there, a pipe
    // or a device under the name is said, as a folder is. Read as no data, a link to a drive not
    // connected would be saved over at quit with empty banks, and the user's data left behind;
    // a file of any size read whole could take all the memory there is.
    const platform::NameHolds holds = platform::whatStandsAt(path);
    if (holds == platform::NameHolds::Nothing || (holds == platform::NameHolds::File && platform::fileLength(path) == 0))
        return {};
    std::string why;
    auto bytes = platform::readFileWithin(path, limit, what, &why);
    if (!bytes)
        throw platform::IOException(why);
    return std::move(*bytes);
}

bool Save_PREFER(const std::string& name, const std::string& data)
{
    const std::string folder = PREFER_FOLDER();
    // A folder that cannot be made is said by the write (platform::lastWriteProblem). The file is
    // replaced through a temporary one, not deleted first: a failed write would otherwise leave the
    // user's saved objects gone.
    if (!platform::folderExists(folder))
        platform::createFolder(folder);
    return platform::writeWholeFile(folder + name, data);
}

bool Save_PREFER(const std::string& name, const platform::ByteBuffer& data)
{
    return Save_PREFER(name, data.toString());
}

} // namespace Default_Module
