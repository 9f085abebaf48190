#include "files/ObjectLoaderData.h"

#include "files/UserBanks.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "tables/Mtn_File_Module.h"

#include <cstdio>

namespace ObjectLoaderData {

namespace {

std::string fourDigits(Int id)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(id));
    return text;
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
    using namespace Mtn_File_Module;
    struct Section {
        int typeCode;
        bool (*load)(MtnClass&, const MtnClass&, const std::string&, std::string*);
    };
    const Section sections[] = {{kTypeProgram, Load_Obj_from_File_Module::LoadTo_USER_Program_All},
                                {kTypeMulti, Load_Obj_from_File_Module::LoadTo_USER_Setup_All},
                                {kTypeFXChain, Load_Obj_from_File_Module::LoadTo_USER_FXChain_All},
                                {kTypeAlg, Load_Obj_from_File_Module::LoadTo_USER_Alg_All}};
    bool any = false;
    for (const Section& s : sections) {
        const BankKind* kind = bankKind(s.typeCode);
        const std::size_t open = text.find(kind->bankOpen);
        if (open == std::string::npos)
            continue;
        if (text.find(kind->bankClose, open + std::string_view(kind->bankOpen).size()) == std::string::npos)
            return refuse("The file is damaged: its " + std::string(kind->name) + " bank has no end; it was not read.");
        any = true;
    }
    if (!any)
        return refuse("The file holds no programs, multis, FX chains or algorithms of the editor; it is not an "
                      "all-data file and was not read.");
    // Without a factory store nothing is flagged as built in: an empty one, made once (a store
    // holds thirteen arrays of 8,192 objects, far more to make than a small file is to read).
    static const MtnClass* const empty = new MtnClass();
    const MtnClass& reference = factory ? *factory : *empty;
    auto store = std::make_unique<MtnClass>();
    for (const Section& s : sections) {
        const BankKind* kind = bankKind(s.typeCode);
        const std::string section = GET_DATA_FROM_FILE(kind->bankOpen, kind->bankClose, text);
        std::string error;
        if (!s.load(*store, reference, section, &error))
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
