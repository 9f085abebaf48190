#pragma once
// What a transmit spool sends: the queue of complete SysEx messages with the text shown once each
// has been sent and the kind of item it is, how far the sending has come, and the editor's copies
// of the objects being written, kept to be put back unless the instrument confirms their save.
//
// Plain data, no Qt: the model fills lists (a setup's messages are worked out as SpoolItems), and
// the spool's dialog (SpoolClass) runs one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "midi/RunReport.h"
#include "platform/ByteBuffer.h"

// One queued message. kind is an object type code for the first message of an object (a setup's
// parts carry their part number), -1 for the other messages of an object, 0 when not given.
struct SpoolItem {
    std::string message;
    std::string description;
    int64_t kind = 0;
};

// The editor's copy of object (type, id) before it was queued, and the item whose acknowledgement
// confirms the save. A commit record holds instead the image the editor's store takes once the
// save is confirmed (and never before).
struct SpoolUndo {
    int64_t type = 0;
    int64_t id = 0;
    platform::ByteBuffer image;
    std::size_t saveIndex = 0;
    bool confirmed = false;
    bool commit = false;
};

class SpoolList {
public:
    void Add(const std::string& message, const std::string& description, int64_t kind = 0);
    void Add(const SpoolItem& item) { Add(item.message, item.description, item.kind); }
    void KeepForUndo(int64_t type, int64_t id, const platform::ByteBuffer& image, std::size_t saveIndex);
    void KeepToCommit(int64_t type, int64_t id, const platform::ByteBuffer& image, std::size_t saveIndex);

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const SpoolItem& ItemOf(std::size_t i) const { return items_.at(i); }
    const std::string& MessageOf(std::size_t i) const { return items_.at(i).message; }
    const std::string& DescriptionOf(std::size_t i) const { return items_.at(i).description; }
    // The kind number of item i (0 beyond the list).
    int64_t KindOf(std::size_t i) const { return i < items_.size() ? items_[i].kind : 0; }

    // How many items have been sent.
    std::size_t Pointer() const { return pointer_; }
    void SetPointer(std::size_t sent) { pointer_ = sent; }
    bool AllSent() const { return pointer_ >= items_.size(); }

    // Moves every item and undo record of this list behind those of `into` (saves confirmed by
    // the same items as before) and leaves this list empty.
    void MoveBehind(SpoolList& into);
    // Every undo record whose save item is at or before `acknowledged` is confirmed.
    void ConfirmUpTo(std::size_t acknowledged);
    // The undo records not confirmed, latest first (so an object queued twice gets back its image
    // from before the first); the undo data is emptied (commit records not confirmed are dropped).
    std::vector<SpoolUndo> TakeUnconfirmed();
    // The commit records confirmed so far, in queue order; they leave the list.
    std::vector<SpoolUndo> TakeConfirmedCommits();
    std::size_t UndoCount() const { return undo_.size(); }

    // The objects the list carries, for what a stopped send says: each marked after its last
    // item was added, and sent once the instrument acknowledged that item.
    void MarkObject(const RunReport::Item& object);
    // The objects whose last item lies at or after item `first` (not acknowledged), in order.
    std::vector<RunReport::Item> ObjectsFrom(std::size_t first) const;

    // Drops the messages and starts again from the first; the undo data stays.
    void ClearMessages();
    void ClearUndo() { undo_.clear(); }

private:
    std::vector<SpoolItem> items_;
    std::vector<SpoolUndo> undo_;
    struct Marked {
        RunReport::Item object;
        std::size_t lastItem = 0;
    };
    std::vector<Marked> objects_;
    std::size_t pointer_ = 0;
};
