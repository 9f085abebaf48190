#include "midi/SysExAssembly.h"

#include <QtGlobal>

namespace {
constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kEnd = 0xF7;
constexpr uint8_t kFirstRealTime = 0xF8;
} // namespace

void logSysExTooLong(const char* what, std::size_t limit)
{
    qWarning("%s longer than %zu bytes dropped", what, limit);
}

namespace {
// The log line of a message cut off before its F7 (by a status byte, or by a new F0).
void logSysExCut(const char* what, const char* by)
{
    qWarning("%s cut off by %s before its F7 dropped", what, by);
}
} // namespace

void SysExAssembly::Clear()
{
    gathering_.clear();
    open_ = false;
    skipping_ = false;
}

void SysExAssembly::Cut()
{
    if (open_) {
        drop();
        logSysExCut(what_, "a status byte");
    }
    skipping_ = false;
}

void SysExAssembly::drop()
{
    ++droppedMessages_;
    gathering_.clear();
    gathering_.shrink_to_fit();
    open_ = false;
}

std::vector<std::string> SysExAssembly::Add(const std::string& bytes)
{
    std::vector<std::string> complete;
    for (char c : bytes) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b == kStart) {
            if (open_) {
                drop();
                logSysExCut(what_, "a new F0");
            }
            skipping_ = false;
            open_ = true;
            gathering_.assign(1, c);
        } else if (b < 0x80) {
            if (open_) {
                if (gathering_.size() + 1 >= maxMessageSize_) {
                    // Said here, once: the rest of the message is skipped without a word.
                    drop();
                    skipping_ = true;
                    ++droppedTooLong_;
                    logSysExTooLong(what_, maxMessageSize_);
                } else {
                    gathering_.push_back(c);
                }
            } else if (!skipping_) {
                ++droppedStray_;
            }
        } else if (b == kEnd) {
            if (open_) {
                gathering_.push_back(c);
                complete.push_back(std::move(gathering_));
                gathering_.clear();
                open_ = false;
            } else if (!skipping_) {
                ++droppedStray_;
            }
            skipping_ = false;
        } else if (b >= kFirstRealTime) {
            // Real-time bytes may arrive inside a message; they are not part of it.
        } else {
            // A status byte ends a SysEx message; one that ends it before its F7 leaves it
            // unfinished, and what follows belongs to no message.
            if (open_) {
                drop();
                logSysExCut(what_, "a status byte");
            }
            skipping_ = false;
            ++droppedStray_;
        }
    }
    return complete;
}
