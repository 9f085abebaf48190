#include "files/ObjectLoaderData.h"
#include "platform/Sentences.h"

#include "files/BankLoad.h"
#include "files/BankParser.h"
#include "files/ObjectDataFiles.h"
#include "files/UserBanks.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "tables/Mtn_File_Module.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include <QtGlobal>

namespace ObjectLoaderData {

namespace {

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
    std::string_view marker; // the whole opening marker
};

const std::vector<BankOpening>& bankOpenings()
{
    static const std::vector<BankOpening> openings = [] {
        std::vector<BankOpening> o;
        for (const Mtn_File_Module::BankKind& kind : Mtn_File_Module::kBankKinds) {
            const std::string_view open = kind.bankOpen;
            if (open.size() == kMarker && open.substr(5) == "Bank>")
                o.push_back({kind.typeCode, open.substr(0, 5), open});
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

// Whether the text ends inside a bank's opening marker that begins at or after from: its last
// bytes are the first bytes of a marker, but not the whole of it. Such a file was cut short.
bool endsInsideOpening(std::string_view text, std::size_t from)
{
    const std::size_t longest = std::min(kMarker - 1, text.size() - std::min(from, text.size()));
    for (const BankOpening& o : bankOpenings())
        for (std::size_t k = longest; k > 0; --k)
            if (text.substr(text.size() - k) == o.marker.substr(0, k))
                return true;
    return false;
}

// Where bytes from from to to that stand in no bank hold what is left of a bank whose opening
// marker was damaged (its closing marker): their first byte that is neither blank nor a line
// break; npos when they hold no such thing. Such a bank's objects would otherwise be passed over
// and the file taken without them. Other bytes outside the banks are passed over as they are.
std::size_t damagedBankAt(std::string_view text, std::size_t from, std::size_t to)
{
    const std::string_view stray = text.substr(from, to - from);
    for (const Mtn_File_Module::BankKind& kind : Mtn_File_Module::kBankKinds)
        if (*kind.bankClose && stray.find(kind.bankClose) != std::string_view::npos)
            return from + stray.find_first_not_of(" \t\r\n");
    return npos;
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
// hold (another bank's markers, its own closing marker) is never looked into. Bytes that are no
// bank are passed over as they are, unless they hold a bank's closing marker: what is left of a
// bank whose opening marker was damaged refuses the file. A bank of the four is the first one of its kind; every other
// bank the file holds (the kinds the loader does not take, a second bank of a kind) is checked
// whole as the main store's reader checks it (Mtn_File_Module::checkBank) and passed over. Any
// bank that does not parse, or holds an object not of its kind's form, refuses the file: a file
// cut short or damaged anywhere is not taken for its first four banks; so is a file whose last
// bank is followed by the start of another bank's opening marker, cut there (the main store's
// reader gives its reason: no bank stands where the cut marker begins).
struct FoundBanks {
    std::array<std::optional<Mtn_File_Module::ParsedBank>, 4> banks;
    std::string refusal; // empty when the four were found or are absent
    bool outOfOrder = false; // a bank handed to its sink did not stand in ascending order
};

// With sinks, each of the four banks is handed to its kind's sink as the parse reaches its
// chunks (the parsed banks then hold none); a bank of the four out of ascending order stops the
// search with outOfOrder set.
using Sinks = std::array<Mtn_File_Module::ChunkSink*, 4>;

FoundBanks findBanks(std::string_view text, const Sinks* sinks)
{
    using namespace Mtn_File_Module;
    FoundBanks found;
    for (std::size_t pos = 0;;) {
        const Opening opening = nextOpening(text, pos);
        if (opening.at == npos) {
            if (pos > 0 && endsInsideOpening(text, pos))
                found.refusal = Mtn_File_Module::damagedAt(pos);
            else if (const std::size_t at = damagedBankAt(text, pos, text.size()); pos > 0 && at != npos)
                found.refusal = Mtn_File_Module::damagedAt(at) + ": a bank's opening marker is missing there";
            break;
        }
        if (const std::size_t at = damagedBankAt(text, pos, opening.at); at != npos) {
            found.refusal = Mtn_File_Module::damagedAt(at) + ": a bank's opening marker is missing there";
            return found;
        }
        const int section = sectionOf(opening.typeCode);
        const bool reads = section >= 0 && !found.banks[std::size_t(section)];
        const std::string_view rest = text.substr(opening.at);
        const BankKind* kind = bankKind(opening.typeCode);
        if (!reads) {
            // The main reader's check of a bank, with the reason it gives; the reason it leaves
            // behind is the main reader's own, kept as it was.
            std::string kept = std::move(LastLoadError);
            CheckedBank checked;
            const bool sound = checkBank(opening.typeCode, rest, checked);
            const std::string reason = std::exchange(LastLoadError, std::move(kept));
            if (!sound) {
                found.refusal = rest.find(kind->bankClose, kMarker) == npos
                                    ? "its " + std::string(kind->name) + " bank has no end"
                                    : reason;
                return found;
            }
            pos = opening.at + checked.end;
            continue;
        }
        const BankLayout layout = *bankLayout(opening.typeCode);
        ParsedBank parsed = sinks ? parseBankInto(rest, layout, *(*sinks)[std::size_t(section)]) : parseBank(rest, layout);
        if (parsed.outOfOrder) {
            found.outOfOrder = true;
            return found;
        }
        if (!parsed.ok()) {
            found.refusal = rest.find(kind->bankClose, kMarker) == npos
                                ? "its " + std::string(kind->name) + " bank has no end"
                                : "the " + std::string(kind->name) + " bank is damaged: " + parsed.error;
            return found;
        }
        pos = opening.at + parsed.end;
        found.banks[std::size_t(section)] = std::move(parsed);
    }
    return found;
}

// Calls f(id, object) for each user object of a kind (IDs 1-8191 holding data, not flagged
// ROM), walking the kind's array itself.
template <class F>
void eachUserObject(const MtnClass& store, Int typeCode, F&& f)
{
    // Each kind's own class, whose checks the compiler calls directly. The slots of a page never
    // made hold an empty object (or one flagged ROM): they are passed over a page at a time.
    auto walk = [&f](const auto& objects) {
        objects.forEachMade([&f](Int id, const auto& o) {
            if (id >= 1 && !o.ROM && o.OK())
                f(id, o);
        });
    };
    switch (typeCode) {
    case Mtn_File_Module::kTypeMulti: walk(store.Multi); break;
    case Mtn_File_Module::kTypeProgram: walk(store.Program); break;
    case Mtn_File_Module::kTypeFXChain: walk(store.FXXChain); break;
    case Mtn_File_Module::kTypeAlg: walk(store.Alg); break;
    default:
        for (Int id = 1; id < MtnClass::kSlots; ++id) {
            const StoredObject& o = store.ObjectOf(typeCode, id);
            if (o.OK() && !o.ROM)
                f(id, o);
        }
    }
}

} // namespace

Int typeOfKind(Int kind)
{
    return kind >= 0 && kind < Int(kKindTypes.size()) ? kKindTypes[std::size_t(kind)] : 0;
}

namespace {

// The checks before any bank is read, then the reasons a file found wanting is refused: the first
// damaged bank in the file, then a file holding none of the four. Empty when the file is sound.
// Every refusal is said with its reason: a file dropped without a word, or a foreign file taken as
// an all-data file that holds nothing, would look like a load that worked.
std::string tooShort(const std::string& text)
{
    if (text.size() > kLongestRefused)
        return {};
    return "The file is too short to be an all-data file (" + std::to_string(text.size()) + " bytes); it was not read.";
}

std::string refusalOf(const FoundBanks& found)
{
    if (!found.refusal.empty())
        return platform::afterColon("The file is damaged", found.refusal) + "; it was not read.";
    if (std::none_of(found.banks.begin(), found.banks.end(), [](const auto& b) { return b.has_value(); }))
        return "The file holds no programs, multis, FX chains or algorithms of the editor; it is not an all-data "
               "file and was not read.";
    return {};
}

std::string damaged(const std::string& error) { return platform::afterColon("The file is damaged", error) + "; it was not read."; }

// Without a factory store nothing is flagged as built in: an empty one, made once.
const MtnClass& referenceOf(const MtnClass* factory)
{
    static const MtnClass* const empty = new MtnClass();
    return factory ? *factory : *empty;
}

std::unique_ptr<MtnClass> refuse(std::string* why, std::string reason)
{
    if (why)
        *why = std::move(reason);
    return nullptr;
}

// The chunks each of the four banks passed over (out of order or range, too short to be an
// object), by section.
using PassedOver = std::array<std::vector<Mtn_File_Module::SkippedChunk>, 4>;

// The chunks a file that was read passed over are named in the notice window (and the log), as
// every bank load names them: a load that says nothing while it left some of the file's objects
// out would leave the user believing they were read.
void tellPassedOver(const PassedOver& passedOver)
{
    std::string text;
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        Mtn_File_Module::CheckedBank bank;
        bank.typeCode = kSections[k];
        bank.skipped = passedOver[k];
        if (const std::string kind = Mtn_File_Module::skippedText(bank); !kind.empty())
            text += (text.empty() ? "" : "\n") + kind;
    }
    if (text.empty())
        return;
    qWarning("%s", text.c_str());
    platform::notice(text);
}

// The one pass: each chunk is checked and put into a new store while the parse stands on it (as
// a copy, or read where it stands in shared, the same text held for the store); a refused file
// throws the store away. Nothing, with outOfOrder set, for a file with a bank out of ascending ID
// order.
std::unique_ptr<MtnClass> readInOnePass(const std::string& text, const std::shared_ptr<const std::string>& shared,
                                        const MtnClass& reference, std::string* why, bool& outOfOrder,
                                        PassedOver& passedOver)
{
    using Load_Obj_from_File_Module::UserBankSink;
    auto store = std::make_unique<MtnClass>();
    // A turn after every ID of each kind. Nothing a turn runs reaches this read: the store is the
    // read's own until it is handed back (the timers of the editor, its library keeping, data-file
    // saves and deferred sends, work on other stores), text and reference are never changed, user
    // input is held out of the turns (no command runs, no second load starts), MIDI input waits
    // for the loop's end, and so does a close of the loader's window.
    platform::LongLoop loop;
    UserBankSink programs(*store, reference, kSections[0], &loop, shared),
        multis(*store, reference, kSections[1], &loop, shared), chains(*store, reference, kSections[2], &loop, shared),
        algorithms(*store, reference, kSections[3], &loop, shared);
    const Sinks sinks{&programs, &multis, &chains, &algorithms};
    const FoundBanks found = findBanks(text, &sinks);
    outOfOrder = found.outOfOrder;
    if (outOfOrder)
        return nullptr;
    if (std::string reason = refusalOf(found); !reason.empty())
        return refuse(why, std::move(reason));
    // A parse error anywhere in the file is said before an object of the wrong form, and those
    // are said kind by kind in the order the banks are read.
    const std::array<UserBankSink*, 4> kinds{&programs, &multis, &chains, &algorithms};
    for (UserBankSink* kind : kinds) {
        std::string error;
        if (!kind->finish(&error))
            return refuse(why, damaged(error));
    }
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        if (found.banks[k])
            passedOver[k] = found.banks[k]->skipped;
        const auto& tooShort = kinds[k]->passedOver();
        passedOver[k].insert(passedOver[k].end(), tooShort.begin(), tooShort.end());
    }
    return store;
}

} // namespace

namespace {

std::unique_ptr<MtnClass> readAllDataOf(const std::string& text, const std::shared_ptr<const std::string>& shared,
                                        const MtnClass* factory, std::string* why)
{
    if (std::string reason = tooShort(text); !reason.empty())
        return refuse(why, std::move(reason));
    bool outOfOrder = false;
    PassedOver passedOver;
    // The long loop of the read has ended (and the closes it held are carried out) before the
    // user is told what it passed over.
    auto store = readInOnePass(text, shared, referenceOf(factory), why, outOfOrder, passedOver);
    // A bank out of order is read ID by ID from its list of chunks.
    if (outOfOrder)
        return readAllDataByLists(text, factory, why);
    if (store)
        tellPassedOver(passedOver);
    return store;
}

} // namespace

std::unique_ptr<MtnClass> readAllData(const std::string& text, const MtnClass* factory, std::string* why)
{
    return readAllDataOf(text, nullptr, factory, why);
}

std::unique_ptr<MtnClass> readAllData(std::shared_ptr<const std::string> text, const MtnClass* factory,
                                      std::string* why)
{
    if (!text)
        return refuse(why, "No file text was given; nothing was read.");
    return readAllDataOf(*text, text, factory, why);
}

std::unique_ptr<MtnClass> readAllDataByLists(const std::string& text, const MtnClass* factory, std::string* why)
{
    if (std::string reason = tooShort(text); !reason.empty())
        return refuse(why, std::move(reason));
    const FoundBanks found = findBanks(text, nullptr);
    if (std::string reason = refusalOf(found); !reason.empty())
        return refuse(why, std::move(reason));
    const MtnClass& reference = referenceOf(factory);
    auto store = std::make_unique<MtnClass>();
    PassedOver passedOver;
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        std::string error;
        const auto& bank = found.banks[k];
        if (!Load_Obj_from_File_Module::loadParsedBank(*store, reference, kSections[k], bank ? &*bank : nullptr,
                                                       &error, &passedOver[k]))
            return refuse(why, damaged(error));
    }
    tellPassedOver(passedOver);
    return store;
}

namespace {

template <class T>
void mergeArray(StoreArray<T>& into, const StoreArray<T>& file)
{
    for (Int id = 0; id < MtnClass::kSlots; ++id) {
        if (!file.made(id))
            continue;
        const T& o = file[id];
        if (o.OK())
            into[id] = o;
        else if (o.ROM)
            into[id].ROM = true;
    }
}

} // namespace

void mergeFile(MtnClass& into, const MtnClass& file)
{
    mergeArray(into.Alg, file.Alg);
    mergeArray(into.Patt_Int, file.Patt_Int);
    mergeArray(into.Patt_Shift, file.Patt_Shift);
    mergeArray(into.Patt_Vel, file.Patt_Vel);
    mergeArray(into.Program, file.Program);
    mergeArray(into.Song, file.Song);
    mergeArray(into.FXXChain, file.FXXChain);
    mergeArray(into.Sample, file.Sample);
    mergeArray(into.KeyMap, file.KeyMap);
    mergeArray(into.FX_Box, file.FX_Box);
    mergeArray(into.Multi, file.Multi);
    mergeArray(into.Arp_Obj, file.Arp_Obj);
    mergeArray(into.CCS_Obj, file.CCS_Obj);
}

Int countUser(const MtnClass& store, Int typeCode)
{
    Int n = 0;
    eachUserObject(store, typeCode, [&n](Int, const StoredObject&) { ++n; });
    return n;
}

std::vector<Entry> userObjects(const MtnClass& store, Int typeCode)
{
    std::vector<Entry> entries;
    entries.reserve(std::size_t(countUser(store, typeCode)));
    eachUserObject(store, typeCode, [&](Int id, const StoredObject& o) {
        Entry& e = entries.emplace_back();
        e.id = id;
        e.idText = StoredObjects::fourDigits(id);
        e.name = typeCode == Mtn_File_Module::kTypeAlg ? "Alg " + e.idText : o.Name();
    });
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
        // "Alg ID# 1025": the four digits after "ID# ", bytes 9-12; the line names no algorithm.
        cells[7] = idOf(8);
    }
    return cells;
}

} // namespace ObjectLoaderData
