#pragma once
// The transmit spool: a list of messages sent one per acknowledgement of the instrument, with a
// status text per message.
#include <QPointer>
#include <QLabel>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SpoolClass {
public:
    // Queues a message with the text shown while it is sent.
    void Add(const std::string& message, const std::string& description);
    // The same with the kind number of the item (an object type code for the first message of an
    // object, -1 for the others).
    void Add(const std::string& message, const std::string& description, int64_t kind);
    // Starts sending: mode 0 large list, 1 small list, 2 mixed list; any other mode does nothing,
    // nor does an empty spool. Sends the first message at once; the rest follow one per
    // acknowledgement.
    void Start(int64_t mode);
    // The kind number of item i (0 for items queued without one).
    int64_t KindOf(std::size_t i) const { return i < kinds_.size() ? kinds_[i] : 0; }
    // The message of item i.
    const std::string& MessageOf(std::size_t i) const { return messages_.at(i).first; }
    const std::string& DescriptionOf(std::size_t i) const { return messages_.at(i).second; }
    // Sends the message at the pointer and advances; the spool finishes after the last one.
    void Send();
    // Shows an error reply in the status label; sends nothing.
    void MtnERRORMESS(const std::string& bufferText);

    std::size_t Pointer() const { return pointer_; }
    std::size_t Count() const { return messages_.size(); }
    const std::string& StatusText() const { return status_; }
    QPointer<QLabel> Stat;

private:
    void setStatus(const std::string& text);

    std::vector<std::pair<std::string, std::string>> messages_;
    std::vector<int64_t> kinds_;
    std::size_t pointer_ = 0;
    std::string status_;
};

namespace Write_Module {
// The spool in use; SendSpoolON is true while it sends.
extern std::unique_ptr<SpoolClass> SendSpool;
extern bool SendSpoolON;
} // namespace Write_Module
