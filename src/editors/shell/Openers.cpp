/*
 * Keeps one table of openers by name: setOpener fills it, open looks a name up and runs what it
 * finds.
 */
#include "editors/shell/Openers.h"

#include <QtGlobal>

#include <map>

namespace TMAIN_Module {

namespace {
std::map<std::string, Opener>& openers()
{
    static std::map<std::string, Opener> table;
    return table;
}
} // namespace

// A second opener under the same name replaces the first.
void setOpener(const std::string& name, Opener opener) { openers()[name] = std::move(opener); }

bool open(const std::string& name, Int x, Int y)
{
    auto it = openers().find(name);
    if (it == openers().end() || !it->second) {
        qInfo("main window: no window is installed under the name %s", name.c_str());
        return false;
    }
    it->second(x, y);
    return true;
}

} // namespace TMAIN_Module
