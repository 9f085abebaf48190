/*
 * Passes category name lookups on to one process-wide replaceable function, answering with an
 * empty text when it cannot.
 */
#include "controls/ProgramCategoryNames.h"

#include <QDebug>

namespace ProgramCategoryNames {
namespace {
std::function<std::string(int64_t)>& provider()
{
    static std::function<std::string(int64_t)> p;
    return p;
}
} // namespace

std::string mainCategory(int64_t n)
{
    // Checked first, so the provider is only ever asked for 0 to 256.
    if (n < 0 || n >= kEntries)
        return {};
    if (!provider()) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            qInfo("program category names: no provider installed");
        }
        return {};
    }
    return provider()(n);
}

void install(std::function<std::string(int64_t)> p) { provider() = std::move(p); }

} // namespace ProgramCategoryNames
