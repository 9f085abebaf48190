#pragma once
// The object-transfer protocol object: takes the chunked object-transfer messages (0x5A / 0x5B
// after the header) that the receive dispatcher hands on.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

class IOClass {
public:
    // One object-transfer message in the receive-buffer layout (byte 4 = 0x5A or 0x5B).
    void Receive(platform::ByteBuffer& buffer);
    int ReceivedCount() const { return received_; }

    // Writing one object into the instrument. SPOOL_OBJECT appends the prepare message, the data
    // chunks of ObjectModule::Chunk_Size_OUT bytes and the save message to the global transmit
    // spool; it sends nothing. No spool raises NilObjectException before anything is queued.
    void SPOOL_OBJECT(const platform::ByteBuffer& image, const std::string& name, int64_t type, int64_t id,
                      const std::string& status);
    std::string PPREPARE_OBJECT(int64_t type, int64_t id, int64_t length, const std::string& name) const;
    std::string Format_Object(const platform::ByteBuffer& chunk, int64_t offset, int64_t type, int64_t id) const;
    std::string SAVE_OBJECT(int64_t type, int64_t id) const;

private:
    int received_ = 0;
};
