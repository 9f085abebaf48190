/*
 * Keeps undo records and marked objects tied to queued messages by index, so code that shifts the
 * messages must shift those indexes too. ConfirmUpTo sets the flag by which both Take calls choose
 * records. TakeConfirmedCommits has to run before TakeUnconfirmed, which empties the undo list,
 * confirmed commits included.
 */
#include "midi/SpoolList.h"

#include <utility>

void SpoolList::Add(const std::string& message, const std::string& description, int64_t kind)
{
    items_.push_back({message, description, kind});
}

void SpoolList::KeepForUndo(int64_t type, int64_t id, const platform::ByteBuffer& image, std::size_t saveIndex)
{
    undo_.push_back({type, id, image, saveIndex, false});
}

void SpoolList::KeepToCommit(int64_t type, int64_t id, const platform::ByteBuffer& image, std::size_t saveIndex)
{
    undo_.push_back({type, id, image, saveIndex, false, true});
}

void SpoolList::MoveBehind(SpoolList& into)
{
    // Read before the append: with 3 items already in `into`, a saveIndex of 1 becomes 4 and still
    // names the same message.
    const std::size_t base = into.items_.size();
    for (SpoolItem& item : items_)
        into.items_.push_back(std::move(item));
    for (SpoolUndo& u : undo_) {
        u.saveIndex += base;
        into.undo_.push_back(std::move(u));
    }
    for (Marked& m : objects_) {
        m.lastItem += base;
        into.objects_.push_back(std::move(m));
    }
    ClearMessages();
    undo_.clear();
}

void SpoolList::ConfirmUpTo(std::size_t acknowledged)
{
    // Acknowledging 2 confirms indexes 0 to 2; a lower number later takes nothing back.
    for (SpoolUndo& u : undo_)
        if (u.saveIndex <= acknowledged)
            u.confirmed = true;
}

std::vector<SpoolUndo> SpoolList::TakeUnconfirmed()
{
    std::vector<SpoolUndo> out;
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        if (!it->confirmed && !it->commit)
            out.push_back(std::move(*it));
    undo_.clear();
    return out;
}

std::vector<SpoolUndo> SpoolList::TakeConfirmedCommits()
{
    std::vector<SpoolUndo> out;
    std::vector<SpoolUndo> rest;
    // Plain undo records stay, even confirmed ones, as do commits still waiting.
    for (SpoolUndo& u : undo_)
        (u.commit && u.confirmed ? out : rest).push_back(std::move(u));
    undo_ = std::move(rest);
    return out;
}

void SpoolList::MarkObject(const RunReport::Item& object)
{
    // With no items, size() - 1 would wrap around to a huge index.
    if (!items_.empty())
        objects_.push_back({object, items_.size() - 1});
}

std::vector<RunReport::Item> SpoolList::ObjectsFrom(std::size_t first) const
{
    std::vector<RunReport::Item> out;
    for (const Marked& m : objects_)
        if (m.lastItem >= first)
            out.push_back(m.object);
    return out;
}

void SpoolList::ClearMessages()
{
    items_.clear();
    objects_.clear();
    pointer_ = 0;
}
