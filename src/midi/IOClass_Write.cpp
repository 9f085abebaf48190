// Writing one object into the instrument over the object-transfer protocol: the prepare, data
// chunk and save messages queued on the transmit spool, and the save-as and delete messages.
#include "midi/IOClass.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace {

using Int = IOClass::Int;

constexpr int kPrepare = 0x06;
constexpr int kChunk = 0x01;
constexpr int kDeleteCommand = 0x07;
constexpr int kSave = 0x21;
constexpr int kSaveAs = 0x22;
// The largest values that two and three 7-bit bytes can hold: 16383 and 2097151.
constexpr Int kLargestPair = (Int(1) << 14) - 1;
constexpr Int kLargestTriple = (Int(1) << 21) - 1;

// Appends a value as two 7-bit bytes, low part first, because a data byte inside a SysEx message
// must stay below 128. 300 becomes 44, 2 (2 * 128 + 44). A negative value or one above 16383
// throws before a byte is appended.
void pair(std::string& out, Int value)
{
    if (value < 0 || value > kLargestPair)
        throw platform::OutOfBoundsException("value " + std::to_string(value) + " does not fit a transfer message");
    out.push_back(static_cast<char>(value % 128));
    out.push_back(static_cast<char>(value / 128));
}

// The same low-first split over three bytes, for lengths and offsets: 20000 becomes 32, 28, 1 (1 *
// 16384 + 28 * 128 + 32).
void triple(std::string& out, Int value)
{
    if (value < 0 || value > kLargestTriple)
        throw platform::OutOfBoundsException("length " + std::to_string(value) + " does not fit a transfer message");
    out.push_back(static_cast<char>(value % 128));
    out.push_back(static_cast<char>((value / 128) % 128));
    out.push_back(static_cast<char>(value / 16384));
}

// Builds the start shared by the messages here: header, 0x5A, command, a zero byte, type and ID.
// The message is left open, so each caller appends its own fields and then the closing 0xF7. A
// type or ID that does not fit in 14 bits throws.
std::string frame(int command, Int type, Int id)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    m.push_back(static_cast<char>(0x5A));
    m.push_back(static_cast<char>(command));
    m.push_back(0);
    pair(m, type);
    pair(m, id);
    return m;
}

// Pads with zeros to at least four digits and never cuts: 7 gives "0007", 12345 stays whole.
std::string fourDigits(Int v)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(v));
    return text;
}

} // namespace

std::string IOClass::PPREPARE_OBJECT(Int type, Int id, Int length, const std::string& name) const
{
    std::string m = frame(kPrepare, type, id);
    triple(m, length);
    // Type 149 is announced under the fixed name "Alg"; the caller's name is ignored.
    m += Write_Module::SysExName(type == 149 ? std::string("Alg") : name);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

Int IOClass::MakeCheckSum(const platform::ByteBuffer& block)
{
    Int sum = 0;
    // Reducing modulo 16384 at each step keeps the sum within the two 7-bit bytes that carry it.
    for (uint8_t septet : block)
        sum = (sum + septet) % 16384;
    return sum;
}

std::string IOClass::Format_Object(const platform::ByteBuffer& chunk, Int offset, Int type, Int id) const
{
    std::string m = frame(kChunk, type, id);
    triple(m, offset);
    // Offset and size count the bytes of the unpacked image, not the packed bytes that follow.
    triple(m, static_cast<Int>(chunk.size()));
    const platform::ByteBuffer packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
    // The checksum covers the packed bytes as they are sent, so packing has to come first. It goes
    // out low part first: a sum of 254 is sent as 126, 1.
    const Int sum = MakeCheckSum(packed);
    m += packed.toString();
    m.push_back(static_cast<char>(sum % 128));
    m.push_back(static_cast<char>(sum / 128));
    m.push_back(static_cast<char>(0xF7));
    return m;
}

std::string IOClass::SAVE_OBJECT(Int type, Int id) const
{
    std::string m = frame(kSave, type, id);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

std::string IOClass::SAVE_OBJECT_AS(Int type, Int id, const std::string& name) const
{
    std::string m = frame(kSaveAs, type, id);
    m += Write_Module::SysExName(name);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

std::string IOClass::DELETE_OBJECT(Int type, Int id)
{
    Action_Type = kDelete;
    // There is room for one pending delete, so a second call replaces the type and ID of the
    // first.
    deleteType_ = type;
    deleteId_ = id;
    std::string m = frame(kDeleteCommand, type, id);
    m.push_back(static_cast<char>(0xF7));
    return m;
}

void IOClass::SPOOL_OBJECT(const platform::ByteBuffer& image, const std::string& name, Int type, Int id,
                           const std::string& status)
{
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    // A chunk size of 0 or less (a damaged setting) falls back to the start-up size: the image is
    // cut by it, and 0 would divide by zero, a negative size never reach the image's end.
    const Int c = ObjectModule::Chunk_Size_OUT > 0 ? ObjectModule::Chunk_Size_OUT : 1024;
    const Int n = static_cast<Int>(image.size());
    // Every message is built before the first is queued, so a failure queues nothing.
    std::vector<std::string> chunks;
    // An empty image also takes this branch and still gets one chunk, of size 0; the loop below
    // would make none.
    if (n < c) {
        chunks.push_back(Format_Object(image, 0, type, id));
    } else {
        // The last chunk carries what remains: 2500 bytes in chunks of 1024 give offsets 0, 1024
        // and 2048 with lengths 1024, 1024 and 452. An image of exactly one chunk size gives a
        // single full chunk.
        for (Int offset = 0; offset < n; offset += c) {
            const Int length = std::min(c, n - offset);
            chunks.push_back(Format_Object(image.mid(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)),
                                           offset, type, id));
        }
    }
    const std::string prepare = PPREPARE_OBJECT(type, id, n, name);
    const std::string save = SAVE_OBJECT(type, id);
    SpoolClass& spool = *Write_Module::SendSpool;
    // The editor's copy as it stands before the caller stores what it queued: put back when the
    // instrument does not confirm this object's save.
    if (Declaration_Module::MtnOBJ && MtnClass::HasType(type) && id >= 0 && id < MtnClass::kSlots)
        spool.KeepForUndo(type, id, Declaration_Module::MtnOBJ->ObjectOf(type, id).DATA,
                          spool.Count() + chunks.size() + 1);
    // The position given to KeepForUndo is that of the save message, so it has to be worked out
    // before anything is added. With 4 messages already queued and 2 chunks, prepare follows at 4,
    // the chunks at 5 and 6, and save at 7, which is 4 + 2 + 1.
    spool.Add(prepare, "", type);
    for (const std::string& chunk : chunks)
        spool.Add(chunk, status, -1);
    spool.Add(save, status, -1);
    // Type 149 is marked without a name, since its prepare message did not carry the caller's.
    spool.MarkObject({RunReport::kindOfType(type), id, type == 149 ? std::string() : name});
}

std::string IOClass::ObjectLabel(Int type, Int id)
{
    const std::string number = fourDigits(id);
    std::string name;
    // The name stays empty without a store, for a type the store does not have, or for an ID
    // outside its slots; the checks must precede the lookup.
    if (type != 149 && Declaration_Module::MtnOBJ && MtnClass::HasType(type) && id >= 0 && id < MtnClass::kSlots)
        name = Declaration_Module::MtnOBJ->ObjectOf(type, id).Name();
    const char* label = nullptr;
    switch (type) {
    case 138: label = "Program: "; break;
    case 112: label = "Song: : "; break;
    case 163: label = "Shift Pattern:  "; break;
    case 164: label = "Velocity Pattern: "; break;
    case 156: label = "FX Chain:  "; break;
    case 103: label = "Intonation Table: "; break;
    case 133: label = "KeyMap: "; break;
    case 158: label = "Sample: "; break;
    case 168: label = "Arp Preset:  "; break;
    case 174: label = "CCS Preset:  "; break;
    case 151: label = "FX Preset: "; break;
    case 155: return "Multi " + number + "   " + name;
    case 149: return "Alg ID: " + number + "  Alg ";
    default: return "Object " + std::to_string(type) + ": " + number + "   " + name;
    }
    // Reached only by the cases that set a label and break. A new case must do so too or return
    // its own text, because adding a null label to a string is undefined.
    return label + number + "   " + name;
}
