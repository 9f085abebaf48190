// Writing one object into the instrument over the object-transfer protocol: the prepare, data
// chunk and save messages, queued on the transmit spool.
#include "midi/IOClass.h"

#include "app/MacModule.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "platform/Exceptions.h"

namespace {

constexpr int kTransfer = 0x5A;
constexpr int kPrepare = 0x06;
constexpr int kChunk = 0x01;
constexpr int kSave = 0x21;
constexpr int64_t kLargestTriple = (int64_t(1) << 21) - 1;

void pair(std::string& out, int64_t value)
{
    out.push_back(static_cast<char>(value % 128));
    out.push_back(static_cast<char>((value / 128) % 128));
}

void triple(std::string& out, int64_t value)
{
    if (value < 0 || value > kLargestTriple)
        throw platform::OutOfBoundsException("length " + std::to_string(value) + " does not fit a transfer message");
    out.push_back(static_cast<char>(value % 128));
    out.push_back(static_cast<char>((value / 128) % 128));
    out.push_back(static_cast<char>(value / 16384));
}

std::string frame(int command, int64_t type, int64_t id)
{
    std::string m;
    m.push_back(static_cast<char>(0xF0));
    m.push_back(static_cast<char>(InstrumentIds::kManufacturerId));
    m.push_back(static_cast<char>(Model_Module::Family_ID & 0x7F));
    m.push_back(static_cast<char>(Model_Module::Model_ID & 0x7F));
    m.push_back(static_cast<char>(Model_Module::Device_ID & 0x7F));
    m.push_back(static_cast<char>(kTransfer));
    m.push_back(static_cast<char>(command));
    m.push_back(0);
    pair(m, type);
    pair(m, id);
    return m;
}

} // namespace

std::string IOClass::PPREPARE_OBJECT(int64_t type, int64_t id, int64_t length, const std::string& name) const
{
    std::string m = frame(kPrepare, type, id);
    triple(m, length);
    m += MacModule::FixName(type == 149 ? std::string("Alg") : name);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

std::string IOClass::Format_Object(const platform::ByteBuffer& chunk, int64_t offset, int64_t type, int64_t id) const
{
    std::string m = frame(kChunk, type, id);
    triple(m, offset);
    triple(m, static_cast<int64_t>(chunk.size()));
    const platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
    int64_t sum = 0;
    for (uint8_t septet : packed.bytes())
        sum = (sum + septet) % 16384;
    m += packed.toString();
    m.push_back(static_cast<char>(sum % 128));
    m.push_back(static_cast<char>(sum / 128));
    m.push_back(static_cast<char>(0xF7));
    return m;
}

std::string IOClass::SAVE_OBJECT(int64_t type, int64_t id) const
{
    std::string m = frame(kSave, type, id);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

void IOClass::SPOOL_OBJECT(const platform::ByteBuffer& image, const std::string& name, int64_t type, int64_t id,
                           const std::string& status)
{
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    const int64_t c = ObjectModule::Chunk_Size_OUT > 0 ? ObjectModule::Chunk_Size_OUT : 1024;
    const int64_t n = static_cast<int64_t>(image.size());
    // Every message is built before the first is queued, so a failure queues nothing.
    std::vector<std::string> chunks;
    if (n < c) {
        chunks.push_back(Format_Object(image, 0, type, id));
    } else {
        for (int64_t offset = 0; offset < n; offset += c) {
            const int64_t length = std::min(c, n - offset);
            chunks.push_back(Format_Object(image.mid(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)),
                                           offset, type, id));
        }
    }
    SpoolClass& spool = *Write_Module::SendSpool;
    spool.Add(PPREPARE_OBJECT(type, id, n, name), "", type);
    for (const std::string& chunk : chunks)
        spool.Add(chunk, status, -1);
    spool.Add(SAVE_OBJECT(type, id), status, -1);
}
