#include "files/ObjectDataFiles.h"
#include "platform/Sentences.h"

#include <set>

#include "model/Declaration_Module.h"
#include "files/Default_Module.h"
#include "files/BankParser.h"
#include "files/FileLimits.h"
#include "platform/BundleTexts.h"
#include "files/FactoryKeyMaps.h"
#include "model/KeyMapLists.h"
#include "files/BankWriters.h"
#include "files/BankLoad.h"
#include "tables/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "files/ProgramLibraryFile.h"
#include "files/Xel_FileM_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"
#include "platform/Exceptions.h"
#include "platform/FileSet.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QtGlobal>
#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace Mtn_File_Module {

namespace {

// The log line of a save of the set that failed, with the set's reason (which says whether the
// earlier file is kept).
void warnNotWritten(const std::string& problem)
{
    const char* head = "The object data files were not written";
    qWarning("%s", (problem.empty() ? std::string(head) + "." : platform::afterColon(head, problem)).c_str());
}

struct DataFile {
    int typeCode;
    const char* namePart;
};

constexpr DataFile kDataFiles[] = {
    {kTypeProgram, "Program Data.dat"},   {kTypeMulti, "Multi Data.dat"},      {kTypeFXChain, "FX Chain Data.dat"},
    {kTypeAlg, "Alg Data.dat"},           {kTypeSong, "Song_Data.dat"},        {kTypeKeyMap, "KeyMap_Data.dat"},
    {kTypePatVel, "Pat_Vel_Data.dat"},    {kTypePatShift, "Pat_Shift_Data.dat"}, {kTypePatInt, "Pat_Int_Data.dat"},
    {kTypeArp, "Arp_Data.dat"},           {kTypeCCS, "CCS_Data.dat"},          {kTypeFXPreset, "FX_Preset_Data.dat"},
    {kTypeFXAlg, "FX Alg Data.dat"},
};

// The banks of the all-data text, in their order.
constexpr int kAllDataOrder[] = {kTypeProgram, kTypeMulti,  kTypeFXChain, kTypeAlg, kTypeSong, kTypePatShift,
                                 kTypePatVel,  kTypePatInt, kTypeKeyMap,  kTypeArp, kTypeCCS};

// The kinds of the start-up load, in its order (the FX presets follow on their own).
constexpr int kStartUpOrder[] = {kTypeProgram, kTypeMulti, kTypeFXChain, kTypeSong,   kTypeKeyMap, kTypeAlg,
                                 kTypePatVel,  kTypePatShift, kTypeArp,  kTypeCCS,    kTypePatInt};

// The marker of the data-file set of the quit save (platform/FileSet.h).
constexpr const char* kDataSetName = "Vorlan_Data Files";

// The quit save writes only after the start-up load has filled the store, so a start that
// failed early never overwrites the user's files with an empty store.
bool g_loaded = false;
// Kinds whose data file was there at start-up but could not be read.
std::set<int64_t> g_unreadable;
// Kinds of g_unreadable whose refused rewrite during the run the user has been told of.
std::set<int64_t> g_toldNotWritten;
// Why the last quit save wrote nothing (the data folder cannot be reached, a file is read-only).
std::string g_saveProblem;
// Set at the start-up load when the data folder cannot be reached: nothing is saved in its place.
std::string g_folderProblem;

const MtnClass& mainStore() { return Declaration_Module::MtnOBJ(); }

// A damaged data file is kept beside under another name before anything may replace it.
void keepDamagedFile(const std::string& name, const std::string& content)
{
    if (!Default_Module::Save_PREFER(name + ".damaged", content))
        qWarning("could not keep a copy of the damaged data file %s", name.c_str());
}

// Loads one kind's data file; false when the file is missing, empty, unreadable or damaged (the
// last two named in *problems).
bool loadDataFile(MtnClass& store, int typeCode, std::vector<std::string>& problems)
{
    std::string name = get_obj_data_file_name(typeCode);
    std::string content;
    try {
        // A data file is one bank text (FileLimits.h).
        content = Default_Module::Load_PREFER(name, FileLimits::kLargestBankText, "object data file");
    } catch (const platform::RuntimeException& e) {
        // The file is there but cannot be read: the factory set stands in for this run, and the
        // quit save must not overwrite the user's file with it.
        qWarning("data file %s: %s; it is kept as it is", name.c_str(), e.what());
        g_unreadable.insert(typeCode);
        problems.push_back(std::string(e.what()) + " It is kept as it is, and not saved over");
        return false;
    }
    if (content.empty())
        return false;
    if (Mtn_File_Module::loadBank(store, typeCode, content))
        return true;
    qWarning("data file %s refused: %s; factory presets loaded instead", name.c_str(),
             Mtn_File_Module::LastLoadError.c_str());
    keepDamagedFile(name, content);
    problems.push_back(name + " could not be read (" + Mtn_File_Module::LastLoadError + "); a copy is kept as " +
                       name + ".damaged");
    return false;
}

// The FX presets: the user's when their file holds a sound bank, else the factory ones. A sound
// file is read whatever its length: were a short one (a few presets) taken for missing, the
// factory presets would stand in its place and the quit save would write them over the user's
// own.
void loadFXPresets(MtnClass& store, std::vector<std::string>& problems)
{
    if (!loadDataFile(store, kTypeFXPreset, problems))
        Preset_Module::loadFactoryFXPresets(store);
}

// Said where it happened, not first at the quit that cannot save over them (an unreachable data
// folder is said once, for all of them).
void tellUnreadFiles(const std::vector<std::string>& problems)
{
    if (problems.empty() || !Default_Module::preferFolderProblem().empty())
        return;
    std::string text = "Some data files of " + Default_Module::PREFER_FOLDER() +
                       " could not be read; the factory objects stand in for them in this run: ";
    for (std::size_t i = 0; i < problems.size(); ++i)
        text += (i ? "; " : "") + problems[i];
    platform::notice(text + ".");
}

} // namespace

std::string get_obj_data_file_name(int64_t typeCode)
{
    for (const DataFile& f : kDataFiles)
        if (f.typeCode == typeCode)
            return std::string("Vorlan_") + f.namePart;
    return {};
}

std::string S_Format_Mtn_Program_All() { return bankText(mainStore(), kTypeProgram); }

std::string allDataText(const MtnClass& store, bool withTurns)
{
    std::string text;
    text.reserve(std::size(kAllDataOrder) * static_cast<std::size_t>(kLastId) * 48);
    if (!withTurns) {
        for (int typeCode : kAllDataOrder)
            appendBankText(text, store, typeCode);
        return text;
    }
    // One loop for the whole text: what a turn holds (a window's close, MIDI input) waits until
    // every bank is written, and never runs between two of them.
    platform::LongLoop loop;
    for (int typeCode : kAllDataOrder)
        appendYieldingBankText(text, store, typeCode, &loop);
    return text;
}

std::string damagedAt(std::size_t offset) { return "the file is damaged at byte " + std::to_string(offset + 1); }

bool loadAllData(MtnClass& store, const std::string& text)
{
    // The file is its banks one after another with nothing between; every bank is checked
    // before anything is stored.
    // The kind whose bank's opening marker rest begins with, 0 when none.
    auto bankAt = [](std::string_view rest) {
        int typeCode = 0;
        for (int candidate : kAllDataOrder)
            if (rest.substr(0, 10) == std::string_view(bankKind(candidate)->bankOpen))
                typeCode = candidate;
        return typeCode;
    };
    if (bankAt(text) == 0) {
        Mtn_File_Module::LastLoadError = text.empty() ? "the file is empty" : "the file is not an all-data file";
        return false;
    }
    std::vector<CheckedBank> banks;
    banks.reserve(std::size(kAllDataOrder));
    std::size_t pos = 0;
    std::vector<int> seen;
    while (pos < text.size()) {
        std::string_view rest = std::string_view(text).substr(pos);
        const int typeCode = bankAt(rest);
        if (typeCode == 0 || std::find(seen.begin(), seen.end(), typeCode) != seen.end()) {
            Mtn_File_Module::LastLoadError = damagedAt(pos);
            return false;
        }
        CheckedBank bank;
        if (!checkBank(typeCode, rest, bank))
            return false;
        seen.push_back(typeCode);
        pos += bank.end;
        banks.push_back(std::move(bank));
    }
    if (seen.empty()) {
        Mtn_File_Module::LastLoadError = "the file holds no bank of objects";
        return false;
    }
    // Only a wholly sound file reaches the store.
    for (const CheckedBank& bank : banks)
        storeBank(store, bank);
    LastLoadError.clear();
    return true;
}

std::string Save_ALL_Mtn(const std::string& mode)
{
    if (!mode.empty())
        return allDataText(mainStore());
    PreSave_App();
    return {};
}

bool PreSave_App()
{
    // Before the start-up load there is nothing of the user's in the store to keep, and writing
    // it would overwrite the files with an empty store: nothing is written and nothing failed.
    g_saveProblem.clear();
    if (!g_loaded || !Declaration_Module::MtnOBJ)
        return true;
    // A data folder on a drive that is not there: no new folder stands in for it.
    if (!g_folderProblem.empty() || !Default_Module::preferFolderProblem().empty()) {
        g_saveProblem = g_folderProblem.empty() ? Default_Module::preferFolderProblem() : g_folderProblem;
        return false;
    }
    // The data files are one set: all of them are written beside the old ones first, and only
    // then put in place together, so a quit killed at any moment leaves the old set or the new
    // one whole (platform/FileSet.h). One file that cannot be written keeps the whole old set.
    const std::string folder = Default_Module::PREFER_FOLDER();
    if (!platform::folderExists(folder) && !platform::createFolder(folder, &g_saveProblem))
        return false;
    platform::FileSetWriter set(folder, kDataSetName);
    // Every kind is written, not only programs, algorithms, FX chains and multis: a kind changed
    // during the run without a save of its own (a key map or pattern edited, presets received)
    // would come back at the next start as it was before, the change lost.
    bool all = true;
    for (const DataFile& f : kDataFiles) {
        if (f.typeCode == kTypeFXAlg)
            continue;
        if (g_unreadable.count(f.typeCode)) {
            qWarning("data file of kind %d not saved: it could not be read at start-up", int(f.typeCode));
            all = false;
            continue;
        }
        const std::string name = get_obj_data_file_name(f.typeCode);
        // Written however short: a short bank is a store holding few objects of the kind or none
        // (algorithms without data are left out of their bank), and an old file left in its place
        // would bring objects deleted in this run back at the next start.
        const std::string text = bankText(mainStore(), f.typeCode);
        if (text.empty())
            continue;
        if (!set.add(name, text)) {
            g_saveProblem = set.problem();
            warnNotWritten(g_saveProblem);
            return false;
        }
    }
    if (!set.commit()) {
        g_saveProblem = set.problem();
        warnNotWritten(g_saveProblem);
        return false;
    }
    return all;
}

const std::string& saveProblem() { return g_saveProblem; }

void recoverDataFiles()
{
    const std::string folder = Default_Module::PREFER_FOLDER();
    // The program library is kept in the same folder as a set of its own.
    platform::recoverFileSets(folder, {kDataSetName, Lib_Prg_Module::kLibrarySetName});
    // A file whose write was killed before it was whole (Files.h) is no file of either set.
    platform::removeLeftoverTemporaryFiles(folder);
}

bool Save_All_As(bool ask, const std::string& name)
{
    std::string text = allDataText(mainStore(), true);
    if (ask || name.empty()) {
        Xel_FileM_Module::FILEMANData = text;
        return Xel_FileM_Module::SetFileDial(7, 2, name);
    }
    return Xel_FileM_Module::writeFileReporting(name, text);
}

void loadDataFiles(MtnClass& store)
{
    // Each load judges the files as they are now: a file mended since an earlier load of this
    // run is saved over again.
    g_unreadable.clear();
    g_toldNotWritten.clear();
    std::vector<std::string> problems;
    for (int typeCode : kStartUpOrder)
        if (!loadDataFile(store, typeCode, problems))
            Preset_Module::loadFactory(store, typeCode);
    loadFXPresets(store, problems);
    tellUnreadFiles(problems);
}

void bringCurrentPrograms(MtnClass& store)
{
    for (std::size_t ch = 0; ch < 16; ++ch) {
        const auto& edit = Program_Banks_Module::MtnEDIT[ch];
        const int64_t id = Declaration_Module::CUR_Prg[ch];
        if (!edit || edit->DAT_C.size() == MtnProgClass::kCommonSize || id < 1 || id >= MtnClass::kSlots)
            continue;
        store.Program[std::size_t(id)].Bring_Program_Obj(int64_t(ch), 0);
        // The store's copy of what the channel played when the editor last ran: nothing says the
        // instrument's channel holds it now.
        edit->Origin.forget();
    }
}

void PreLoad_Mtn()
{
    // A data folder or library that cannot be reached is said at the start, where the user can
    // still connect the drive, and nothing is saved in its place at quit.
    g_folderProblem = Default_Module::preferFolderProblem();
    std::string unreachable = g_folderProblem;
    if (unreachable.empty())
        unreachable = Lib_Prg_Module::libraryFileProblem();
    if (!unreachable.empty())
        platform::notice(unreachable + (g_folderProblem.empty()
                                            ? " The program library is not saved over it."
                                            : " The factory objects stand in for this run, and nothing is saved there."));
    // A quit save killed part-way is finished or undone before anything is read.
    if (g_folderProblem.empty())
        recoverDataFiles();
    loadDataFiles(Declaration_Module::MtnOBJ());
    bringCurrentPrograms(Declaration_Module::MtnOBJ());
    g_loaded = true;
}

bool Load_ALL_Mtn(const std::string& text)
{
    if (text.empty()) {
        PreLoad_Mtn();
        return true;
    }
    if (loadAllData(Declaration_Module::MtnOBJ(), text)) {
        if (repaintList)
            for (int typeCode : {kTypeProgram, kTypeMulti, kTypeFXChain})
                repaintList(typeCode);
        // An all-data text holds no FX-preset bank: the FX presets are read again as the start
        // reads them, from their data file as it is now, else from the factory.
        g_unreadable.erase(kTypeFXPreset);
        g_toldNotWritten.erase(kTypeFXPreset);
        std::vector<std::string> problems;
        loadFXPresets(Declaration_Module::MtnOBJ(), problems);
        tellUnreadFiles(problems);
        return true;
    }
    platform::messageBox(platform::afterColon("The objects could not be loaded", Mtn_File_Module::LastLoadError) +
                         ". Nothing was changed.");
    return false;
}

bool saveDataFile(const MtnClass& store, int64_t typeCode)
{
    std::string name = get_obj_data_file_name(typeCode);
    const BankKind* kind = bankKind(static_cast<int>(typeCode));
    if (name.empty() || !kind || kind->bankOpen[0] == 0)
        return false;
    // A data folder that could not be reached at start-up (a drive not connected) holds the
    // user's files, and the factory objects stand in for this run: a rewrite during the run, once
    // the drive is back, would put them over the user's file, as the quit save would. Nothing is
    // written there this run (the start said so).
    if (!g_folderProblem.empty()) {
        qWarning("data file %s not saved: the data folder could not be reached at start-up", name.c_str());
        return false;
    }
    // A file there at start-up that could not be read holds the user's objects, and the store
    // holds the factory set in their place: a rewrite during the run (a confirmed write, a
    // receive) would lose them, as the quit save would. It is kept, and the user told once.
    if (g_unreadable.count(typeCode)) {
        qWarning("data file %s not saved: it could not be read at start-up", name.c_str());
        if (g_toldNotWritten.insert(typeCode).second)
            platform::notice("The object data file " + Default_Module::PREFER_FOLDER() + name +
                             " was not written: it could not be read at start-up, and it keeps its earlier content.");
        return false;
    }
    // Built with a turn of the event loop after every ID, as the save writers build it.
    const std::string text = yieldingBankText(store, static_cast<int>(typeCode));
    if (Default_Module::Save_PREFER(name, text))
        return true;
    qWarning("data file %s could not be written; the previous file is kept", name.c_str());
    return false;
}

bool FILE_OBJ_SAVE(int64_t typeCode)
{
    switch (typeCode) {
    case kTypeSong: case kTypePatShift: case kTypeArp: case kTypeCCS:
    case kTypePatVel: case kTypePatInt: case kTypeKeyMap: case kTypeFXPreset:
        return saveDataFile(mainStore(), typeCode);
    default:
        // Programs, algorithms, FX chains and multis are written at quit; FX algorithms and
        // samples have no data file.
        return false;
    }
}

} // namespace Mtn_File_Module

namespace Preset_Module {

using namespace Mtn_File_Module;

const std::string& factoryText(const std::string& fileName) { return BundleTexts::text(fileName); }

bool loadFactory(MtnClass& store, int64_t typeCode)
{
    std::string name = get_obj_data_file_name(typeCode);
    if (name.empty())
        return false;
    const std::string& text = factoryText(name);
    if (text.empty())
        return false;
    if (Mtn_File_Module::loadBank(store, static_cast<int>(typeCode), text))
        return true;
    qWarning("factory file %s refused: %s", name.c_str(), Mtn_File_Module::LastLoadError.c_str());
    return false;
}

bool loadFactoryFXPresets(MtnClass& store)
{
    const std::string& text = factoryText("FXPresetData.dat");
    // Without the FX-preset bank markers the FX presets stay as they are.
    if (text.find("FXpr*Bank>") == std::string::npos)
        return false;
    return Mtn_File_Module::loadBank(store, kTypeFXPreset, text);
}

std::vector<int64_t> Check_Factory_Presets_KeyMaps(const MtnClass& store)
{
    return KeyMapLists::user(store, FactoryKeyMaps::filled());
}

namespace {
MtnClass& mainStore() { return Declaration_Module::MtnOBJ(); }
} // namespace

bool Load_Factory_Presets_Programs() { return loadFactory(mainStore(), kTypeProgram); }
bool Load_Factory_Presets_Setups() { return loadFactory(mainStore(), kTypeMulti); }
bool Load_Factory_Presets_FXChains() { return loadFactory(mainStore(), kTypeFXChain); }
bool Load_Factory_Presets_Songs() { return loadFactory(mainStore(), kTypeSong); }
bool Load_Factory_Presets_KeyMaps() { return loadFactory(mainStore(), kTypeKeyMap); }
bool Load_Factory_Presets_Algs() { return loadFactory(mainStore(), kTypeAlg); }
bool Load_Factory_Presets_PatVel() { return loadFactory(mainStore(), kTypePatVel); }
bool Load_Factory_Presets_PatShift() { return loadFactory(mainStore(), kTypePatShift); }
bool Load_Factory_Presets_PatInt() { return loadFactory(mainStore(), kTypePatInt); }
bool Load_Factory_Presets_Arp() { return loadFactory(mainStore(), kTypeArp); }
bool Load_Factory_Presets_CCS() { return loadFactory(mainStore(), kTypeCCS); }

} // namespace Preset_Module
