#pragma once
// The FX catalogue capture: what the instrument sends back when asked, by dump requests of object
// type 12 in slot 0, for its FX algorithm catalogue. Part 0 is the information record of an
// algorithm, part 1 one of its parameter records (sub-index = parameter number), part 2 the name
// of an FX preset; IDs 0 to 1500.
//
// A capture run is a chain of requests: each reply names the next request (Capture::take). The
// capture keeps everything in its own tables, its parameter counts included: it starts from a
// copy of the running catalogue's count table. The capture window gives the running catalogue
// each new count as it comes and, when the offsets table is saved, that table.
//
// Replies are bounded before anything is stored: an ID above 1500, a parameter number above 100
// or a part other than 0-2 is refused, and a record is kept to its first kMaxRecord bytes. An
// information record cut short (below kInformationSize bytes: no full count, offsets and category)
// is stored nowhere: the running catalogue would otherwise take a count of 0 for the algorithm
// from a byte that never came. The run goes on with the next ID.
//
// Information record (unpacked): 0-19 name, 21 parameter count, 22 and 23 the two parameter
// offsets, 24-27 category code. Parameter record: 0-19 name, then 16-bit big-endian fields from
// offset 20: minimum (above 32000 stands for value - 65536), maximum, display type, unit type,
// default value, flags, depth minimum, depth maximum, depth display type, depth unit type, page
// position. Preset record: 0-19 name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace FXCapture {

using Int = int64_t;

inline constexpr Int kObjectType = 12;
inline constexpr Int kLastId = 1500;
inline constexpr Int kLastParameter = 100;
inline constexpr Int kLastFileParameter = 50;  // the parameter file holds parameters 0-50
inline constexpr std::size_t kMaxRecord = 521; // record bytes kept (the byte list shows 20-520)
inline constexpr std::size_t kNameSize = 20;
inline constexpr std::size_t kCategorySize = 4;
inline constexpr std::size_t kInformationSize = 28; // name, count, two offsets and category
inline constexpr int kParameterWaitMs = 100;   // before the request that follows a parameter record

// The values the capture keeps of one parameter record.
struct ParameterFields {
    std::string param_name;
    Int param_min = 0, param_max = 0, param_display_type = 0, param_unit_type = 0, param_flags = 0,
        depth_min = 0, depth_max = 0, depth_display_type = 0, depth_unit_type = 0, ksp8_page_pos = 0;
};

// What the capture keeps of one algorithm.
struct AlgorithmRecord {
    static constexpr std::size_t kParameters = kLastParameter + 1;
    std::string Name;
    std::string cat;
    Int Para_Count = 0;
    Int Para_Offset_1 = 0;
    Int Para_Offset_2 = 0;
    // Parameters 0-100; empty until the algorithm's first parameter record comes in.
    std::vector<ParameterFields> parameters;
};

struct Request {
    Int id = 0;
    Int part = 0;
    Int sub = 0;
    bool operator==(const Request&) const = default;
};

// What one reply did, for the window to show.
struct Outcome {
    bool taken = false;     // false: nothing was stored; `refusal` says why (empty: a part not captured)
    std::string refusal;
    Int id = 0, part = 0, sub = 0;
    bool hasRecord = false;
    bool countChanged = false;   // the algorithm's parameter count was written (information replies)
    std::optional<Request> next; // the run's next request
    int waitMs = 0;              // how long to wait before sending it
    std::string statA;           // the progress line as it ends
    std::optional<std::string> statB; // the parameter record's value bytes, as "v,v,...,"
    std::string statCLine;       // a line for the log (parameter records of algorithm 12)
    Int list1Row = -1;           // a row of the information list and its new text
    std::string list1Text;
    Int list3Row = -1;           // a row of the preset-name list and its new text
    std::string list3Text;
};

// Bytes as text for a status line: bytes below 32 and above 126 shown as '.'.
std::string shown(const std::string& bytes);

class Capture {
public:
    // counts: the running catalogue's parameter-count table, copied.
    explicit Capture(std::string counts = {});

    // One reply as the receive dispatcher hands it on: four zero bytes, then the message from
    // its sixth byte on (type, ID div 128, ID mod 128, slot, part, sub, mode, packed record, F7).
    Outcome take(const std::string& replyBuffer);

    // The parameter count the capture goes by: algorithm 600 always 5, else byte n of its table
    // (0 beyond it).
    Int parameterCount(Int n) const;
    const std::string& counts() const { return counts_; }

    // The tables, by ID (0-1500) and parameter number (0-100).
    std::vector<AlgorithmRecord> algorithms = std::vector<AlgorithmRecord>(kLastId + 1);
    std::vector<std::string> presetNames = std::vector<std::string>(kLastId + 1);
    // Parameter record s of algorithm n as it came (empty: none came).
    const std::string& parameter(Int n, Int s) const;
    // All of algorithm n's records 0-100; empty when none came.
    const std::vector<std::string>& parameterRecords(Int n) const;

private:
    void storeInformation(Int id, const std::string& record);
    void sortParameter(Int id, Int s, const std::string& record, Outcome& out);
    std::string counts_;
    // By ID; an algorithm's records 0-100 are made when its first record comes in.
    std::vector<std::vector<std::string>> parameters_ = std::vector<std::vector<std::string>>(kLastId + 1);
};

} // namespace FXCapture
