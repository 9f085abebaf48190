/*
 * Decodes catalogue replies one at a time and works out the request that should follow.
 * Capture::take checks length, ID and parameter number, then unpacks the record and stores it by
 * part: storeInformation fills the algorithm's entry, sortParameter splits a parameter record into
 * fields. Nothing is sent or waited for here; the caller finds the next request, the delay and the
 * display texts in the Outcome. Information replies rewrite counts_, and the parameter chain reads
 * those counts to tell where an algorithm ends.
 */
#include "midi/FXCatalogueCapture.h"

#include "midi/MIDI_codec_Module.h"
#include "platform/ByteBuffer.h"

#include <utility>

namespace FXCapture {

namespace {

// take does not look at the type, slot and mode bytes (4, 7 and 10), so the caller must hand it
// replies of the right type.
constexpr std::size_t kIdHigh = 5, kIdLow = 6, kPart = 8, kSub = 9, kRecordStart = 11;
// Four zero bytes, type, ID (two bytes), slot, part, sub, mode and F7.
constexpr std::size_t kShortestReply = 12;
// An information reply of this length or more carries a record.
constexpr std::size_t kInformationWithRecord = 15;

std::string number(Int n) { return std::to_string(n); }

// Going through uint8_t keeps bytes from 128 up positive where char is signed.
Int byteAt(const std::string& record, std::size_t i) { return i < record.size() ? Int(uint8_t(record[i])) : 0; }

// A 16-bit big-endian field of the record; 0 where the record ends earlier.
Int word(const std::string& record, std::size_t at, bool signedRule = false)
{
    const Int v = byteAt(record, at) * 256 + byteAt(record, at + 1);
    // 65535 becomes -1, while 32000 itself stays as it is.
    return signedRule && v > 32000 ? v - 65536 : v;
}

} // namespace

std::string shown(const std::string& bytes)
{
    std::string text = bytes;
    for (char& c : text)
        if (uint8_t(c) < 32 || uint8_t(c) > 126)
            c = '.';
    return text;
}

Capture::Capture(std::string counts) : counts_(std::move(counts)) {}

Int Capture::parameterCount(Int n) const
{
    // Answered before the table is looked at, so a count stored for 600 does not change how many
    // parameters are asked for.
    if (n == 600)
        return 5;
    return n >= 0 && std::size_t(n) < counts_.size() ? Int(uint8_t(counts_[std::size_t(n)])) : 0;
}

const std::string& Capture::parameter(Int n, Int s) const
{
    static const std::string none;
    if (n < 0 || n > kLastId || s < 0 || s > kLastParameter)
        return none;
    // A reference got before the algorithm's first record came is to the shared empty string and
    // does not follow later records.
    const std::vector<std::string>& records = parameters_[std::size_t(n)];
    return std::size_t(s) < records.size() ? records[std::size_t(s)] : none;
}

const std::vector<std::string>& Capture::parameterRecords(Int n) const
{
    static const std::vector<std::string> none;
    return n >= 0 && n <= kLastId ? parameters_[std::size_t(n)] : none;
}

Outcome Capture::take(const std::string& buffer)
{
    Outcome out;
    // This also keeps the packed length below, buffer.size() - 12, from wrapping round; a reply of
    // exactly 12 bytes has an empty record.
    if (buffer.size() < kShortestReply) {
        out.refusal = "a reply of " + number(Int(buffer.size())) + " bytes is too short";
        return out;
    }
    // Seven bits a byte: 11 and 92 give 11 * 128 + 92 = 1500, the last ID.
    const Int id = byteAt(buffer, kIdHigh) * 128 + byteAt(buffer, kIdLow);
    const Int part = byteAt(buffer, kPart);
    const Int s = byteAt(buffer, kSub);
    out.id = id;
    out.part = part;
    out.sub = s;
    // Other parts are none of the capture's records: passed over without a word.
    if (part > 2)
        return out;
    if (id > kLastId) {
        out.refusal = "ID " + number(id) + " lies beyond " + number(kLastId);
        return out;
    }
    if (part == 1 && s > kLastParameter) {
        out.refusal = "parameter " + number(s) + " of ID " + number(id) + " lies beyond " + number(kLastParameter);
        return out;
    }
    // Set before the record is judged: an empty or cut-short reply counts as taken too, and can
    // still name a next request.
    out.taken = true;

    // The packed record runs from offset 11 to the byte before the closing F7.
    const std::string packed = buffer.substr(kRecordStart, buffer.size() - 1 - kRecordStart);
    std::string record = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed)).toString();
    if (record.size() > kMaxRecord)
        record.resize(kMaxRecord);
    const std::string name = record.substr(0, kNameSize);
    // Information replies are judged by raw length, so a short record can pass here and is caught
    // by the size check below; the other parts need a whole unpacked name.
    out.hasRecord = part == 0 ? buffer.size() >= kInformationWithRecord : record.size() >= kNameSize;

    // At ID 1500 next stays empty, which ends the run.
    auto nextId = [&](Int p) {
        if (id < kLastId)
            out.next = Request{id + 1, p, 0};
    };
    // Reads the table byte itself, without the fixed answer parameterCount gives for 600.
    auto countByte = [&]() -> Int {
        return std::size_t(id) < counts_.size() ? Int(uint8_t(counts_[std::size_t(id)])) : 0;
    };
    auto setCount = [&](Int value) {
        // An ID beyond the count table has no count to rewrite.
        if (std::size_t(id) < counts_.size()) {
            counts_[std::size_t(id)] = char(uint8_t(value));
            out.countChanged = true;
        }
    };

    switch (part) {
    case 0:
        if (!out.hasRecord) {
            if (id >= kLastId)
                break;
            out.statA = number(id) + " Empty ";
            setCount(0);
            nextId(0);
            break;
        }
        if (record.size() < kInformationSize) {
            out.statA = number(id) + " refused: an information record of " + number(Int(record.size())) +
                        " bytes is cut short";
            nextId(0);
            break;
        }
        // Written before the status line is built, as countByte reads it back from the table.
        setCount(byteAt(record, 21));
        storeInformation(id, record);
        nextId(0);
        out.list1Row = id;
        out.list1Text = shown(record);
        out.statA = number(id) + " " + shown(name) + number(countByte());
        break;
    case 1: {
        if (!out.hasRecord) {
            // Without a whole name the run leaves this algorithm: its remaining parameters are not
            // asked for.
            nextId(1);
            break;
        }
        std::vector<std::string>& records = parameters_[std::size_t(id)];
        // Makes room for 0-100 at the first record, so s is a valid index in whatever order
        // records come; later calls change nothing.
        records.resize(AlgorithmRecord::kParameters);
        records[std::size_t(s)] = record;
        const Int c = parameterCount(id);
        // With a count of 3, replies 0 and 1 ask for 1 and 2, and reply 2 moves on to the next ID.
        // Int is signed, so a count of 0 compares with -1 and moves on at once.
        if (s < c - 1)
            out.next = Request{id, 1, s + 1};
        else
            nextId(1);
        out.waitMs = kParameterWaitMs;
        out.statA = number(id) + " " + number(s) + " out of " + number(c) + ":  " + shown(name);
        if (id == 12)
            out.statCLine = out.statA;
        sortParameter(id, s, record, out);
        break;
    }
    case 2:
        if (!out.hasRecord) {
            if (id >= kLastId)
                break;
            out.list3Row = id;
            presetNames[std::size_t(id)].clear();
            out.statA = number(id) + " Empty";
            nextId(2);
            break;
        }
        out.statA = shown(record);
        // Kept as raw bytes; unprintable ones are replaced just in the display texts.
        presetNames[std::size_t(id)] = name;
        out.list3Row = id;
        out.list3Text = shown(name);
        nextId(2);
        break;
    default:
        break;
    }
    return out;
}

// take lets through records of at least 28 bytes, so name and category are whole.
void Capture::storeInformation(Int id, const std::string& record)
{
    AlgorithmRecord& a = algorithms[std::size_t(id)];
    a.Name = record.substr(0, kNameSize);
    a.Para_Count = byteAt(record, 21);
    a.Para_Offset_1 = byteAt(record, 22);
    a.Para_Offset_2 = byteAt(record, 23);
    a.cat = record.size() > 24 ? record.substr(24, kCategorySize) : std::string();
}

void Capture::sortParameter(Int id, Int s, const std::string& record, Outcome& out)
{
    std::string list;
    // A record of 521 bytes lists 501 values; one that is just a name gives an empty list, yet
    // statB is still set.
    for (std::size_t i = kNameSize; i < record.size(); ++i)
        list += number(byteAt(record, i)) + ",";
    out.statB = list;
    AlgorithmRecord& a = algorithms[std::size_t(id)];
    a.parameters.resize(AlgorithmRecord::kParameters);
    ParameterFields& p = a.parameters[std::size_t(s)];
    p.param_name = record.substr(0, kNameSize);
    // Fields past the record's end come out as 0: a 30-byte record leaves flags, depths and page
    // position at 0.
    p.param_min = word(record, 20, true);
    p.param_max = word(record, 22);
    p.param_display_type = word(record, 24);
    p.param_unit_type = word(record, 26);
    // 28-29 hold the default value, which the capture record has no field for.
    p.param_flags = word(record, 30);
    p.depth_min = word(record, 32, true);
    p.depth_max = word(record, 34);
    p.depth_display_type = word(record, 36);
    p.depth_unit_type = word(record, 38);
    p.ksp8_page_pos = word(record, 40);
}

} // namespace FXCapture
