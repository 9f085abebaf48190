#pragma once
// The object data files in the editor's preferences folder: the store's objects kept from one
// run to the next, one bank text per object kind ("Vorlan_" + a name part). Loaded at start-up,
// with the factory presets of the bundle for every kind whose file is missing or empty (or
// damaged: then the damaged file is kept beside as "... .damaged"), and written at quit. Also
// the all-data text: every bank of the store in one text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class MtnClass;

namespace Mtn_File_Module {

// The data file name of a type code ("Vorlan_Program Data.dat" ...), or empty.
std::string get_obj_data_file_name(int64_t typeCode);

// The bank of all programs, IDs 1..8191.
std::string S_Format_Mtn_Program_All();

// The all-data text of a store: program, multi, FX chain, algorithm, song, shift pattern,
// velocity pattern, intonation, key map, arpeggiator and CC-sequencer banks, in this order.
// withTurns: built as the save writers build their banks, with a turn of the event loop after
// every ID (the "save all" commands); the text is the same.
std::string allDataText(const MtnClass& store, bool withTurns = false);
// Loads every bank of an all-data text into the store. Every bank is checked before anything is
// stored: a text holding no bank, or any damaged bank, is refused whole (store unchanged) and
// the reason is left in Load_Obj_from_File_Module::LastError.
bool loadAllData(MtnClass& store, const std::string& text);
// Why an all-data text is refused where no bank stands at offset (bytes that are no bank, or a
// bank's opening marker cut short): "the file is damaged at byte " and the offset counted from 1.
std::string damagedAt(std::size_t offset);

// Empty mode: the quit save (program, algorithm, FX-chain and multi files, every other kind
// too, so nothing the store holds is lost), result empty. Any other mode: the all-data text.
std::string Save_ALL_Mtn(const std::string& mode);
// The quit save: every data file as one set, all or nothing (platform/FileSet.h); false when
// the set could not be written (the old files are all kept, the reason is in the log) or a kind
// unreadable at start-up was left as it was. Before the start-up load it writes nothing and
// answers true.
bool PreSave_App();
// Why the last quit save wrote nothing, in a sentence (empty when it wrote or said nothing).
const std::string& saveProblem();
// Finishes or undoes a quit save, or a save of the program library, that was killed part-way
// (PreLoad_Mtn runs it first).
void recoverDataFiles();
// Saves the all-data text through the save dialog (file type 7) or straight to a path.
bool Save_All_As(bool ask, const std::string& name);
// The start-up load into the main store; then every channel's edit buffer that holds no program
// takes the channel's current program from the store, whole (bringCurrentPrograms), so the
// first edit shows the program the main window shows as chosen.
void PreLoad_Mtn();
void bringCurrentPrograms(MtnClass& store);
// Empty text: the start-up load. Otherwise loads the banks of an all-data text (refused whole
// when damaged, reported to the user), then the FX presets as the start-up load reads them.
bool Load_ALL_Mtn(const std::string& text);
// Start-up load into a given store (PreLoad_Mtn uses the main store).
void loadDataFiles(MtnClass& store);
// Rewrites the data file of a type code from the main store, its bank built with a turn of the
// event loop after every ID (yieldingBankText). False when not written; a file
// that was there at start-up but could not be read is never written over (the user is told
// once a run, as the quit save keeps it too), nor is anything written in a data folder that
// could not be reached at start-up.
bool FILE_OBJ_SAVE(int64_t typeCode);
bool saveDataFile(const MtnClass& store, int64_t typeCode);

} // namespace Mtn_File_Module

namespace Preset_Module {

// The whole text of a factory file of the bundle's resources (BundleTexts), read once; empty
// when missing.
const std::string& factoryText(const std::string& fileName);

// Each loads one kind's factory presets into a store (the main store without argument).
bool Load_Factory_Presets_Programs();
bool Load_Factory_Presets_Setups();
bool Load_Factory_Presets_FXChains();
bool Load_Factory_Presets_Songs();
bool Load_Factory_Presets_KeyMaps();
bool Load_Factory_Presets_Algs();
bool Load_Factory_Presets_PatVel();
bool Load_Factory_Presets_PatShift();
bool Load_Factory_Presets_PatInt();
bool Load_Factory_Presets_Arp();
bool Load_Factory_Presets_CCS();
bool loadFactory(MtnClass& store, int64_t typeCode);
// The factory FX presets, taken out of "FXPresetData.dat" by the FX-preset bank markers.
bool loadFactoryFXPresets(MtnClass& store);

// The user's key maps: in ascending order, the IDs 1-8191 whose key map is valid in the store
// but not in the factory key-map file (which IDs that file fills is read once, FactoryKeyMaps).
// With the factory file missing, every valid key map of the store.
std::vector<int64_t> Check_Factory_Presets_KeyMaps(const MtnClass& store);

} // namespace Preset_Module
