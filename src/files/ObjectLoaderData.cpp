#include "files/ObjectLoaderData.h"

#include "files/BankParser.h"
#include "files/UserBanks.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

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

// Every kind whose bank may stand in an all-data file, with the five bytes its opening marker
// holds before "Bank>".
struct BankOpening {
    int typeCode;
    std::string_view head;
};

const std::vector<BankOpening>& bankOpenings()
{
    static const std::vector<BankOpening> openings = [] {
        std::vector<BankOpening> o;
        for (const Mtn_File_Module::BankKind& kind : Mtn_File_Module::kBankKinds) {
            const std::string_view open = kind.bankOpen;
            if (open.size() == kMarker && open.substr(5) == "Bank>")
                o.push_back({kind.typeCode, open.substr(0, 5)});
        }
        return o;
    }();
    return openings;
}

struct Opening {
    std::size_t at = npos;
    int typeCode = 0;
};

// The first bank opening marker of any kind at or after from. Every bank marker holds the word
// "Bank", so the search looks for that word and then for the kind in the five bytes before it.
Opening nextOpening(std::string_view text, std::size_t from)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (text.size() < kMarker || from > text.size() - kMarker)
        return {};
    for (const char* p = begin + from + 5; end - p >= 5;) {
        p = static_cast<const char*>(std::memchr(p, 'B', std::size_t(end - p) - 4));
        if (!p)
            return {};
        if (p[1] == 'a' && p[2] == 'n' && p[3] == 'k' && p[4] == '>') {
            const std::string_view head(p - 5, 5);
            for (const BankOpening& o : bankOpenings())
                if (o.head == head)
                    return {std::size_t(p - 5 - begin), o.typeCode};
        }
        ++p;
    }
    return {};
}

int sectionOf(int typeCode)
{
    for (std::size_t k = 0; k < kSections.size(); ++k)
        if (kSections[k] == typeCode)
            return int(k);
    return -1;
}

// The four banks of an all-data text, found the way the file is laid out: a bank begins only
// where no bank stands, before the first or after the end of the one before it, and it ends
// where its parse meets its closing marker between two of its chunks. What the images of a bank
// hold (another bank's markers, its own closing marker) is never looked into. Banks of the other
// kinds are passed over whole; bytes that are no sound bank are passed over as they are. A bank
// of the four is the first one of its kind; one that does not parse refuses the file.
struct FoundBanks {
    std::array<std::optional<Mtn_File_Module::ParsedBank>, 4> banks;
    std::string refusal; // empty when the four were found or are absent
};

FoundBanks findBanks(std::string_view text)
{
    using namespace Mtn_File_Module;
    FoundBanks found;
    std::size_t wanted = kSections.size();
    // A kind passed over once as broken is not parsed again: its later markers are bytes, so a
    // file of many broken markers costs one parse per kind.
    std::vector<int> broken;
    for (std::size_t pos = 0; wanted > 0;) {
        const Opening opening = nextOpening(text, pos);
        if (opening.at == npos)
            break;
        const int section = sectionOf(opening.typeCode);
        const bool reads = section >= 0 && !found.banks[std::size_t(section)];
        if (!reads && std::find(broken.begin(), broken.end(), opening.typeCode) != broken.end()) {
            pos = opening.at + kMarker;
            continue;
        }
        const std::string_view rest = text.substr(opening.at);
        ParsedBank parsed = parseBank(rest, *bankLayout(opening.typeCode));
        if (reads) {
            if (!parsed.ok()) {
                const BankKind* kind = bankKind(opening.typeCode);
                found.refusal = rest.find(kind->bankClose, kMarker) == npos
                                    ? "its " + std::string(kind->name) + " bank has no end"
                                    : "the " + std::string(kind->name) + " bank is damaged: " + parsed.error;
                return found;
            }
            pos = opening.at + parsed.end;
            found.banks[std::size_t(section)] = std::move(parsed);
            --wanted;
        } else if (parsed.ok()) {
            pos = opening.at + parsed.end;
        } else {
            broken.push_back(opening.typeCode);
            pos = opening.at + kMarker;
        }
    }
    return found;
}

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
    const FoundBanks found = findBanks(text);
    if (!found.refusal.empty())
        return refuse("The file is damaged: " + found.refusal + "; it was not read.");
    if (std::none_of(found.banks.begin(), found.banks.end(), [](const auto& b) { return b.has_value(); }))
        return refuse("The file holds no programs, multis, FX chains or algorithms of the editor; it is not an "
                      "all-data file and was not read.");
    // Without a factory store nothing is flagged as built in: an empty one, made once.
    static const MtnClass* const empty = new MtnClass();
    const MtnClass& reference = factory ? *factory : *empty;
    auto store = std::make_unique<MtnClass>();
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        std::string error;
        const auto& bank = found.banks[k];
        if (!Load_Obj_from_File_Module::loadParsedBank(*store, reference, kSections[k], bank ? &*bank : nullptr,
                                                       &error))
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
