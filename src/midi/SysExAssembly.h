#pragma once
// Gathers SysEx messages from the bytes the instrument's input delivers, however they are cut
// into packets: from F0 to F7, across calls. Only well-formed messages come out: F0, data bytes
// 00-7F, F7.
//
// - A data packet with no message open (no F0 seen) is stray and dropped: handed on, it would be
//   read from fixed places as if it began with F0, each field one byte off (another type, ID or
//   part stored from bytes that are not its own).
// - Two messages in one packet come out as two messages; bytes after an F7 are looked at again.
//   Handed on as one, the reader would take the first and the second would be lost; an F7 with
//   bytes behind it would leave the message open and lose it to the next F0.
// - Real-time bytes (F8-FF) inside a message are left out of it, as MIDI allows them anywhere:
//   kept, each would stand in the message's data as a byte of 128 or more, a byte it does not have.
// - Any other status byte inside a message ends it unfinished: the gathered bytes are dropped.
//   That byte ends the message on the wire; gathered on, the data after it (running status of a
//   channel message) would be taken into the message and corrupt it.
// - A new F0 drops an unfinished message.
// - A message so cut off is said once in the log ("<what> cut off by a status byte before its
//   F7 dropped", "... by a new F0 ..."); real-time bytes cut nothing.
// - A message longer than its limit (kMaxMessageSize unless given) is dropped whole, with
//   everything up to its F7, and the log says so once for the message ("<what> longer than N
//   bytes dropped"), however many deliveries brought it: a sender that never ends its message
//   would otherwise have the gathering take memory without end.
// - A status byte that comes in a delivery of its own (a channel or system common message the
//   caller handles) ends a message still open unfinished, or the dropping of a long one: Cut().
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SysExAssembly {
public:
    // The largest object the transfer protocol can describe (its lengths are 21-bit) is
    // 2,097,151 bytes; packed whole into one message it takes ceil(8n / 7) septets. With room for
    // header and fields, no message the instrument can send is longer than this.
    static constexpr std::size_t kLargestImage = (std::size_t(1) << 21) - 1;
    static constexpr std::size_t kMaxMessageSize = (kLargestImage * 8 + 6) / 7 + 64;

    // what names the messages in the log line of one dropped as too long ("control keyboard SysEx").
    explicit SysExAssembly(std::size_t maxMessageSize = kMaxMessageSize, const char* what = "SysEx")
        : maxMessageSize_(maxMessageSize), what_(what)
    {
    }

    // Takes the bytes of one delivery; returns the messages that completed, in order.
    std::vector<std::string> Add(const std::string& bytes);
    // Takes the bytes of one delivery that begin with F0, 00-7F or F7 (the rest is handled by
    // the caller) and hands each completed message to deliver, in order.
    template <class Deliver>
    void Add(const std::string& bytes, Deliver&& deliver)
    {
        for (std::string& message : Add(bytes))
            deliver(message);
    }

    // Bytes gathered of the message still open (empty when none is).
    const std::string& Pending() const { return gathering_; }
    bool Open() const { return open_; }
    // Counts of what was dropped, for the log and for tests.
    std::size_t DroppedMessages() const { return droppedMessages_; }
    std::size_t DroppedStrayBytes() const { return droppedStray_; }
    // Of the dropped messages, those dropped as longer than the limit.
    std::size_t DroppedTooLong() const { return droppedTooLong_; }
    void Clear();
    // A status byte other than real time came apart from these bytes: a message still open is
    // dropped unfinished, and the rest of a long one is no longer skipped.
    void Cut();

private:
    void drop();

    std::size_t maxMessageSize_;
    const char* what_;
    std::string gathering_;
    bool open_ = false;
    // True after an oversized message was dropped, until its F7 or the next F0: its remaining
    // data bytes must not count as stray bytes nor start anything.
    bool skipping_ = false;
    std::size_t droppedMessages_ = 0;
    std::size_t droppedStray_ = 0;
    std::size_t droppedTooLong_ = 0;
};

// The log line of a SysEx message dropped as longer than limit bytes, what naming the messages
// ("control keyboard SysEx"): said once for each message, by every path that drops one so.
void logSysExTooLong(const char* what, std::size_t limit);
