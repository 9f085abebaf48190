#pragma once
// A where-used search over the stored programs: what each program refers to is read from the store
// at every search (a walk over 8,191 programs' reference fields is quick), so the answer never
// lags behind programs received, loaded, written or edited: an answer kept from an earlier walk
// would list uses that are gone and miss new ones, and an object still in use could then be
// written over or deleted as unused. A search lists one line per use, in
// program order,
// "0012  Program name:  <where>", e.g. "Layer 3" or "FX Insert".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MtnClass;
class ObjProgramClass;

class ProgramUsageScan {
public:
    using Int = int64_t;
    struct Use {
        std::string where; // "Layer 3", "Aux 1" …
        Int id;            // the object referred to
    };
    // What one stored program refers to, in the order its lines are listed.
    using Reader = std::function<std::vector<Use>(const ObjProgramClass& program)>;

    explicit ProgramUsageScan(Reader reader) : reader_(std::move(reader)) {}

    void reset();
    bool cached() const { return built_; }
    // The lines for id; an id below 1 lists nothing. While the store is read, progress(program)
    // hears each program visited and may stop the search by answering false (nothing is listed
    // and the last complete reading stays); eachLayer is called once for every layer read, after
    // the program has been read whole (a turn of the event loop it gives never falls inside one
    // program's reading).
    std::vector<std::string> linesFor(const MtnClass& store, Int id, const std::function<bool(Int program)>& progress,
                                      const std::function<void()>& eachLayer = {});

private:
    struct Entry {
        Int program;
        std::string name;
        std::vector<Use> uses;
    };
    bool build(const MtnClass& store, const std::function<bool(Int)>& progress, const std::function<void()>& eachLayer);

    Reader reader_;
    std::vector<Entry> cache_;
    bool built_ = false;
};
