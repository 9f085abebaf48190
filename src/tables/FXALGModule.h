#pragma once
// The FX algorithm catalogue: what the editor knows of the instrument's FX algorithms without
// asking it. Six binary files of the bundle's resources:
//   "FXAlg_Names.bin"         20-byte name records, record n = algorithm n
//   "FXAlg_Categories.bin"    4-byte category codes
//   "FXAlg_ParamNum.bin"      one byte per algorithm: its parameter count
//   "FXAlg_ParOffset.bin"     two bytes per algorithm; the second is its parameter offset
//   "FX_Preset_Names.bin"     20-byte FX preset name records
//   "FXAlg_ParametersDat.bin" per algorithm with parameters: "<FXP" + number ("000") + its
//                             42-byte parameter records + ">FXP" + the same number
// Parameter record (big-endian): 0 index as two digits, 2 name (20), 22 minimum (above 32000
// stands for value - 65536), 24 maximum, 26 display type, 28 unit type, 30 default value (same
// sign rule as the minimum), 32-41 reserved.
//
// Algorithm numbers and parameter indices count from 0. A file that is missing or too short
// gives empty texts, and LoadReport() / missingData() say what is missing. The parameter count
// and offset answer 0 past their file instead of failing: a box image names its algorithm with
// any 16-bit number (from a file or the instrument), and the chain objects store the box's image
// and algorithm before they ask for its count and offset (FXChainClass::SetChainBox,
// ObjFXChainClass::Set_Par_Box); a failure there would leave the box with the new image and the
// count and offset of the one before, its values then read, shown and sent from the wrong bytes.
// The parameter queries of an algorithm without a block (1001-2560) raise the nil-object failure,
// of one outside 0-2560 the out-of-bounds failure; recordCount() says first whether there are
// records to ask for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The parameter block of one algorithm: its records back to back (empty: none in the file).
struct FXAlg_Param_Class {
    std::string DATA;
};

class FX_Alg_Class {
public:
    static constexpr int64_t kRecordSize = 42;
    static constexpr int64_t kNameSize = 20;
    static constexpr int64_t kCategorySize = 4;
    static constexpr int64_t kLastBlock = 1000;  // algorithms with parameter data: 0-1000
    static constexpr int64_t kLastSlot = 2560;   // table entries above 1000 stay empty

    // The six file texts, for building a catalogue from data in hand.
    struct Texts {
        std::string categories, paramCounts, names, offsets, presetNames, parameters;
    };

    // Reads the six files from the bundle (BundleTexts) and cuts the parameter blocks.
    void Constructor();
    // The same from texts in hand.
    void Constructor(const Texts& texts);

    // Four-byte category code, lower-case letters made upper-case; shorter or empty where the
    // file ends earlier.
    std::string algCategory(int64_t n) const;
    // The parameter count; algorithm 600 always has 5; 0 beyond the file.
    int64_t algParCount(int64_t n) const;
    // The name, white space trimmed; empty beyond the file.
    std::string algName(int64_t n) const;
    // Second offset byte of the algorithm; 0 beyond the file.
    int64_t algParOffset(int64_t n) const;
    // The 20-byte preset name record as stored, blanks included; empty beyond the file.
    std::string PresetName(int64_t preset) const;
    // The whole 42-byte record p of algorithm n (shorter or empty past the block's end). This and
    // the queries below fail for an algorithm without a block, as the header says.
    std::string Get_Alg_Param(int64_t n, int64_t p) const;
    // Cuts the blocks of algorithms 0-1000 out of the parameter text (Constructor runs it).
    void LoadTo_FX_Algs_Params();
    std::string get_Param_Name(int64_t n, int64_t p) const;
    // The numeric fields; 0 when the record or field lies past the block's end.
    int64_t get_Param_DisplayType(int64_t n, int64_t p) const;
    int64_t get_Param_UnitType(int64_t n, int64_t p) const;
    int64_t get_Param_Min(int64_t n, int64_t p) const;
    int64_t get_Param_Max(int64_t n, int64_t p) const;
    int64_t get_Param_Default(int64_t n, int64_t p) const;

    // Whole records in algorithm n's block (0 without a block).
    int64_t recordCount(int64_t n) const;
    // Empty when algorithm n has a name, a count and every parameter record the count asks
    // for; else one sentence saying what the catalogue lacks for it.
    std::string missingData(int64_t n) const;
    // What the construction found missing or short, one sentence a line; empty when complete.
    const std::string& LoadReport() const { return loadReport_; }

    // The file texts as read.
    std::string fx_alg_param_count;
    std::string fx_alg_param_pOffset;
    std::string fx_alg_names;
    std::string fx_alg_catehories;
    std::string fx_alg_preset_names;
    // Entries 0-1000 hold a block object after construction; 1001-2560 stay empty.
    std::vector<std::unique_ptr<FXAlg_Param_Class>> FXAPar = std::vector<std::unique_ptr<FXAlg_Param_Class>>(kLastSlot + 1);

private:
    std::string GET_FXALGPARDATA(int64_t n) const;
    std::vector<std::size_t> markerPositions(const char* marker) const;
    // The first position of `positions` at or after `from` that the number follows.
    std::size_t firstMarker(const std::vector<std::size_t>& positions, const std::string& number,
                            std::size_t from) const;
    const std::string* block(int64_t n) const;
    int64_t field16(int64_t n, int64_t p, int64_t offset, bool signedRule) const;
    void makeReport();

    std::string parameters_;
    std::vector<std::size_t> starts_; // marker positions while the blocks are cut
    std::vector<std::size_t> ends_;
    std::string loadReport_;
};

namespace FXALGModule {

// The one catalogue, set once per run of the opening routine.
extern std::unique_ptr<FX_Alg_Class> FX_Alg_Obj;

// The files of the catalogue, in the order of the Texts fields.
inline constexpr const char* kCategoriesFile = "FXAlg_Categories.bin";
inline constexpr const char* kParamNumFile = "FXAlg_ParamNum.bin";
inline constexpr const char* kNamesFile = "FXAlg_Names.bin";
inline constexpr const char* kParOffsetFile = "FXAlg_ParOffset.bin";
inline constexpr const char* kPresetNamesFile = "FX_Preset_Names.bin";
inline constexpr const char* kParametersFile = "FXAlg_ParametersDat.bin";

// "000" number form of the block markers: at least three digits.
std::string blockNumber(int64_t n);

} // namespace FXALGModule
