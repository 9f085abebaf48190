#include "platform/ApplicationEnd.h"

#include "platform/Exceptions.h"

#include <vector>

namespace platform {

namespace {
// Never destroyed: registrations may come until the very end.
std::vector<std::function<void()>>& releases()
{
    static auto* list = new std::vector<std::function<void()>>();
    return *list;
}
} // namespace

void atApplicationEnd(std::function<void()> release) { releases().push_back(std::move(release)); }

void releaseAtApplicationEnd()
{
    // A release may register another: the list is read anew after each.
    while (!releases().empty()) {
        const std::function<void()> release = std::move(releases().back());
        releases().pop_back();
        guardEvent("release at the application's end", release);
    }
}

} // namespace platform
