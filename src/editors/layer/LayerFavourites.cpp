#include "editors/layer/LayerFavourites.h"

#include "controls/PopupMenu.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LFAVORG.h"
#include "files/LayerFavouritesFile.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "tables/MenuTree.h"

namespace GEN_StrLayer_Module {

namespace F = LayerFavouritesFile;

namespace {
constexpr int64_t kAdd = 1, kOrganize = 2, kFirstFavourite = 100;
} // namespace

ColStrClass& LFav()
{
    static ColStrClass list;
    return list;
}

namespace {
// The last read found a file it could not read. Writing the list over that file would lose every
// favourite it holds, so the file is then left as it is.
bool& unreadFile()
{
    static bool unread = false;
    return unread;
}
} // namespace

void ReadWriteLayF(const std::string& mode)
{
    if (mode == "R") {
        auto result = std::make_unique<F::ReadResult>();
        F::read(F::path(), *result);
        LFav() = result->list;
        unreadFile() = !result->error.empty();
        // Said, not silent: the menu would show no favourites while the file holds them, as if
        // there were none.
        if (!result->error.empty())
            platform::messageBox(result->error + " The favourites list starts empty.");
        else if (result->dropped > 0)
            platform::messageBox("The favourites file holds more than " + std::to_string(ColStrClass::kCapacity) +
                                 " favourites; the last " + std::to_string(result->dropped) + " were left out.");
    } else if (mode == "W") {
        if (unreadFile()) {
            platform::messageBox("The favourites file \"" + F::path() +
                                 "\" could not be read, so it is kept as it is; the favourites of this "
                                 "window were not saved.");
            return;
        }
        // Said, not silent: the window closes as if its favourites were kept.
        if (!F::write(F::path(), LFav()))
            platform::messageBox("The favourites could not be saved to \"" + F::path() +
                                 "\". The file keeps the favourites it had.");
    }
}

std::string PopLayFav(int64_t x, int64_t y)
{
    LoadTLYRLabels();
    ColStrClass& list = LFav();
    MenuTree::Node root;
    root.add(MenuTree::Node::leaf("Add current configuration", kAdd));
    root.add(MenuTree::Node::leaf("Organize", kOrganize));
    root.add(MenuTree::Node::leaf("-", -1));
    for (int64_t i = 0; i < list.Count; ++i)
        root.add(MenuTree::Node::leaf(F::labelText(F::decode(list.A[static_cast<std::size_t>(i)])), kFirstFavourite + i));
    const auto chosen = PopupMenu::choose(root, x, y);
    if (!chosen)
        return {};
    if (*chosen == kAdd) {
        if (list.full()) {
            platform::messageBox("The favourites list is full (" + std::to_string(ColStrClass::kCapacity) +
                                 " favourites). Remove some in \"Organize\" before adding another.");
            return {};
        }
        list.Add(F::encode(PARAMLAY));
        // The menu is shut, so the new entry shows nowhere yet: say what was added.
        platform::notice("Added to the favourites: \"" + F::labelText(PARAMLAY) + "\".");
        return {};
    }
    if (*chosen == kOrganize) {
        LFAVORG::instance().ShowMe("LF", list);
        return {};
    }
    const int64_t i = *chosen - kFirstFavourite;
    if (i < 0 || i >= list.Count)
        return {};
    return list.A[static_cast<std::size_t>(i)];
}

void installFavourites()
{
    FavouriteHooks& h = favourites();
    h.read = [] { ReadWriteLayF("R"); };
    h.write = [] { ReadWriteLayF("W"); };
    h.pop = [](Int x, Int y) -> std::optional<Favourite> {
        const std::string chosen = PopLayFav(x, y);
        if (chosen.empty())
            return std::nullopt;
        return F::decode(chosen);
    };
    h.hideOrganiser = [] { LFAVORG::ifOpen([](LFAVORG& w) { w.hide(); }); };
}

} // namespace GEN_StrLayer_Module
