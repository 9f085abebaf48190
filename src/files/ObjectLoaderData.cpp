#include "files/ObjectLoaderData.h"

#include "files/UserBanks.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ObjectLoaderData {

namespace {

std::string fourDigits(Int id)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(id));
    return text;
}

// The four kinds of user banks of an all-data file, in the order they are read.
constexpr std::array<int, 4> kSections{Mtn_File_Module::kTypeProgram, Mtn_File_Module::kTypeMulti,
                                       Mtn_File_Module::kTypeFXChain, Mtn_File_Module::kTypeAlg};
constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kMarker = 10; // every bank marker is ten bytes

// Calls found(at) for every place where "Bank" stands in text, in ascending order: every bank
// marker holds the word.
template <class Found>
void forEachBankWord(std::string_view text, Found&& found)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; end - p >= 4;) {
        p = static_cast<const char*>(std::memchr(p, 'B', std::size_t(end - p) - 3));
        if (!p)
            return;
        if (p[1] == 'a' && p[2] == 'n' && p[3] == 'k')
            found(std::size_t(p - begin));
        ++p;
    }
}

// Where the opening and closing markers of the four kinds stand in a text, each kind's in
// ascending order.
class BankMarkers {
public:
    explicit BankMarkers(std::string_view text) : text_(text)
    {
        using Mtn_File_Module::bankKind;
        std::array<std::string_view, 4> opens, closes;
        for (std::size_t k = 0; k < kSections.size(); ++k) {
            opens[k] = bankKind(kSections[k])->bankOpen;
            closes[k] = bankKind(kSections[k])->bankClose;
        }
        // An opening marker is five bytes, "Bank", '>'; a closing one '<', five bytes, "Bank".
        forEachBankWord(text, [&](std::size_t at) {
            for (std::size_t k = 0; k < kSections.size(); ++k) {
                if (at >= 5 && at + 5 <= text.size() && text.substr(at - 5, kMarker) == opens[k])
                    opens_[k].push_back(at - 5);
                if (at >= 6 && at + 4 <= text.size() && text.substr(at - 6, kMarker) == closes[k])
                    closes_[k].push_back(at - 6);
            }
        });
    }
    // The first opening or closing marker of kind k at or after from; npos when there is none.
    std::size_t firstOpen(std::size_t k, std::size_t from) const { return first(opens_[k], from); }
    std::size_t firstClose(std::size_t k, std::size_t from) const { return first(closes_[k], from); }

    // What the bank of kind k is read from. The bank is what lies between the first opening
    // marker and the first closing marker from the fifteenth byte on (nothing when that one does
    // not lie after the opening one); it is read between those markers, or from the opening
    // marker it holds itself.
    std::string_view bank(std::size_t k) const
    {
        const std::size_t open = firstOpen(k, 0), close = firstClose(k, 14);
        if (open == npos || close == npos || close <= open)
            return {};
        const std::size_t from = open + kMarker;
        if (close == from)
            return {};
        const std::size_t inner = firstOpen(k, from);
        if (inner != npos && inner + kMarker <= close)
            return text_.substr(from, close - from);
        return text_.substr(open, close + kMarker - open);
    }

private:
    static std::size_t first(const std::vector<std::size_t>& at, std::size_t from)
    {
        auto it = std::lower_bound(at.begin(), at.end(), from);
        return it == at.end() ? npos : *it;
    }
    std::string_view text_;
    std::array<std::vector<std::size_t>, 4> opens_, closes_;
};

const StoredObject* userObject(const MtnClass& store, Int typeCode, Int id)
{
    const StoredObject& o = store.ObjectOf(typeCode, id);
    return o.OK() && !o.ROM ? &o : nullptr;
}

} // namespace

Int typeOfKind(Int kind)
{
    return kind >= 0 && kind < Int(kKindTypes.size()) ? kKindTypes[std::size_t(kind)] : 0;
}

std::unique_ptr<MtnClass> readAllData(const std::string& text, const MtnClass* factory, std::string* why)
{
    auto refuse = [&](std::string reason) -> std::unique_ptr<MtnClass> {
        if (why)
            *why = std::move(reason);
        return nullptr;
    };
    if (text.size() <= kLongestRefused)
        return refuse("The file is too short to be an all-data file (" + std::to_string(text.size()) +
                      " bytes); it was not read.");
    using namespace Mtn_File_Module;
    // Every bank marker of the four kinds, found in one pass over the file; each search below is
    // a look into these lists.
    const BankMarkers markers(text);
    bool any = false;
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        const std::size_t open = markers.firstOpen(k, 0);
        if (open == npos)
            continue;
        if (markers.firstClose(k, open + kMarker) == npos)
            return refuse("The file is damaged: its " + std::string(bankKind(kSections[k])->name) +
                          " bank has no end; it was not read.");
        any = true;
    }
    if (!any)
        return refuse("The file holds no programs, multis, FX chains or algorithms of the editor; it is not an "
                      "all-data file and was not read.");
    // Without a factory store nothing is flagged as built in: an empty one, made once.
    static const MtnClass* const empty = new MtnClass();
    const MtnClass& reference = factory ? *factory : *empty;
    auto store = std::make_unique<MtnClass>();
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        std::string error;
        if (!Load_Obj_from_File_Module::loadUserBank(*store, reference, kSections[k], markers.bank(k), &error))
            return refuse("The file is damaged: " + error + "; it was not read.");
    }
    return store;
}

Int countUser(const MtnClass& store, Int typeCode)
{
    Int n = 0;
    for (Int id = 1; id < MtnClass::kSlots; ++id)
        if (userObject(store, typeCode, id))
            ++n;
    return n;
}

std::vector<Entry> userObjects(const MtnClass& store, Int typeCode)
{
    std::vector<Entry> entries;
    for (Int id = 1; id < MtnClass::kSlots; ++id) {
        const StoredObject* o = userObject(store, typeCode, id);
        if (!o)
            continue;
        Entry e;
        e.id = id;
        e.idText = fourDigits(id);
        e.name = typeCode == Mtn_File_Module::kTypeAlg ? "Alg " + e.idText : o->Name();
        entries.push_back(std::move(e));
    }
    return entries;
}

const std::array<const char*, kReportColumns>& reportHeadings()
{
    static const std::array<const char*, kReportColumns> h{"No.", "ID",   "Setups", "ID", "Programs", "ID",     "FX Chains",
                                                           "ID",  "Algs", "ID",     "Keymaps", "ID", "Samples"};
    return h;
}

const std::array<int, kReportColumns>& programReportWidths()
{
    static const std::array<int, kReportColumns> w{35, 0, 0, 35, 120, 60, 120, 35, 40, 35, 120, 35, 120};
    return w;
}

const std::array<int, kReportColumns>& multiReportWidths()
{
    static const std::array<int, kReportColumns> w{35, 35, 120, 35, 120, 40, 120, 35, 40, 35, 120, 35, 120};
    return w;
}

std::array<std::string, kReportColumns> reportCells(std::string_view line, std::size_t index)
{
    std::array<std::string, kReportColumns> cells;
    cells[0] = std::to_string(index + 1);
    auto upper = [](std::string_view s) {
        std::string u(s);
        for (char& c : u)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return u;
    };
    const std::string tag = upper(line.substr(0, 3));
    auto idOf = [&](std::size_t from) { return std::string(line.substr(std::min(from, line.size()), 4)); };
    auto nameOf = [&] { return line.size() > 9 ? std::string(line.substr(9)) : std::string(); };
    int column = 0;
    if (tag == "SET")
        column = 1;
    else if (tag == "PRG")
        column = 3;
    else if (tag == "FXC")
        column = 5;
    if (column > 0) {
        cells[std::size_t(column)] = idOf(4);
        cells[std::size_t(column + 1)] = nameOf();
    } else if (tag == "ALG") {
        // "ALG 1025 ..." or "Alg ID# 1025": the four digits that follow the tag's prefix.
        cells[7] = line.substr(0, 8) == "Alg ID# " ? idOf(8) : idOf(4);
    }
    return cells;
}

} // namespace ObjectLoaderData
