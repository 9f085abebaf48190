#include "midi/SpoolClass.h"

#include "midi/FIFOClass.h"
#include "midi/MIDI_Module.h"

namespace Write_Module {
std::unique_ptr<SpoolClass> SendSpool;
bool SendSpoolON = false;
} // namespace Write_Module

void SpoolClass::Add(const std::string& message, const std::string& description)
{
    Add(message, description, 0);
}

void SpoolClass::Add(const std::string& message, const std::string& description, int64_t kind)
{
    messages_.emplace_back(message, description);
    kinds_.resize(messages_.size() - 1, 0);
    kinds_.push_back(kind);
}

void SpoolClass::Start(int64_t mode)
{
    if (messages_.empty() || mode < 0 || mode > 2)
        return;
    Write_Module::SendSpoolON = true;
    Send();
}

void SpoolClass::Send()
{
    if (pointer_ >= messages_.size()) {
        Write_Module::SendSpoolON = false;
        return;
    }
    MIDI_Module::Send_sysex(messages_[pointer_].first);
    ++pointer_;
    if (pointer_ < messages_.size())
        setStatus(messages_[pointer_].second);
    else
        Write_Module::SendSpoolON = false; // the last message's acknowledgement is not awaited
}

void SpoolClass::MtnERRORMESS(const std::string& bufferText) { setStatus(FIFOClass::errorReplyText(bufferText)); }

void SpoolClass::setStatus(const std::string& text)
{
    status_ = text;
    if (Stat)
        Stat->setText(QString::fromLatin1(text.data(), int(text.size())));
}
