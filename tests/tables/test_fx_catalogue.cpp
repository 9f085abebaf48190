// The FX algorithm catalogue: the shipped catalogue files load and answer every query; the
// record layout edges; damaged, short and missing files give a clear report and no failure.
#include "platform/BundleTexts.h"
#include "files/FactoryCatalogue.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tables/FXALGModule.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

using Texts = FX_Alg_Class::Texts;

// Collects the generated catalogue files into the structure that Constructor accepts directly, so
// tests can damage a copy without touching the disk. A file whose name matches none of the
// constants is skipped, and its field stays empty.
Texts generatedTexts()
{
    Texts t;
    for (const auto& [name, content] : FactoryCatalogue::files()) {
        if (name == FXALGModule::kCategoriesFile) t.categories = content;
        if (name == FXALGModule::kParamNumFile) t.paramCounts = content;
        if (name == FXALGModule::kNamesFile) t.names = content;
        if (name == FXALGModule::kParOffsetFile) t.offsets = content;
        if (name == FXALGModule::kPresetNamesFile) t.presetNames = content;
        if (name == FXALGModule::kParametersFile) t.parameters = content;
    }
    return t;
}

// Encodes a field as two bytes, high byte first. The mask reduces a negative number to its 16-bit
// pattern, so -100 becomes FF 9C.
std::string word(int v)
{
    unsigned u = static_cast<unsigned>(v) & 0xFFFF;
    return std::string{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
}

// A record with raw field words.
std::string record(const std::string& name, int minWord, int maxWord, int display, int unit)
{
    // Two leading characters and a 20-character name fill the first 22 bytes. The resize pads
    // short names with blanks and also cuts long ones, so the fields that follow keep their
    // positions.
    std::string r = "00" + name;
    r.resize(22, ' ');
    // The words for minimum, maximum, display type and unit type stand at bytes 22, 24, 26 and 28.
    // Zero bytes then fill the record to its fixed 42, and a different length would shift every
    // later record in a block.
    r += word(minWord) + word(maxWord) + word(display) + word(unit);
    r.resize(42, '\0');
    return r;
}

// Loads the shipped files from the source tree's resources through the bundle reader.
class ShippedCatalogue : public ::testing::Test {
protected:
    // The cache is emptied before loading, since texts read earlier from another folder could
    // otherwise be returned in place of the source tree's files.
    void SetUp() override
    {
        BundleTexts::clearCache();
        platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
        catalogue.Constructor();
    }
    void TearDown() override
    {
        // The folder override is global, so it is lifted and the cache emptied again to keep these
        // texts out of later tests.
        platform::setResourcesFolderOverride("");
        BundleTexts::clearCache();
    }
    FX_Alg_Class catalogue;
};

} // namespace

TEST_F(ShippedCatalogue, EveryAlgorithmAnswersEveryQuery)
{
    // A complete catalogue leaves the report empty. Any damage the loader notices would show here
    // first, before the detailed comparisons below.
    EXPECT_EQ(catalogue.LoadReport(), "");
    for (const FactoryCatalogue::Algorithm& a : FactoryCatalogue::algorithms()) {
        // Names the algorithm in each failure message, because the same assertions run for all of
        // them.
        SCOPED_TRACE(a.name);
        const auto ps = FactoryCatalogue::parametersOf(a.number);
        EXPECT_EQ(catalogue.algName(a.number), a.name);
        // The catalogue answers category codes in capitals, while the generator keeps mixed case.
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        std::string upper = a.category;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(catalogue.algCategory(a.number), upper);
        // algParCount gives the declared count and recordCount the records really found in the
        // block. They come from different files, so both are compared with the generator's list.
        EXPECT_EQ(catalogue.algParCount(a.number), static_cast<int64_t>(ps.size()));
        EXPECT_EQ(catalogue.algParOffset(a.number), 0);
        EXPECT_EQ(catalogue.recordCount(a.number), static_cast<int64_t>(ps.size()));
        EXPECT_EQ(catalogue.missingData(a.number), "");
        for (std::size_t p = 0; p < ps.size(); ++p) {
            const int64_t i = static_cast<int64_t>(p);
            EXPECT_EQ(catalogue.get_Param_Name(a.number, i), ps[p].name);
            EXPECT_EQ(catalogue.get_Param_Min(a.number, i), ps[p].minimum);
            EXPECT_EQ(catalogue.get_Param_Max(a.number, i), ps[p].maximum);
            EXPECT_EQ(catalogue.get_Param_Default(a.number, i), ps[p].defaultValue);
            EXPECT_EQ(catalogue.get_Param_DisplayType(a.number, i), ps[p].displayType);
            EXPECT_EQ(catalogue.get_Param_UnitType(a.number, i), ps[p].unitType);
            // Compares the complete record, which also covers bytes that the single field queries
            // do not read.
            EXPECT_EQ(catalogue.Get_Alg_Param(a.number, i), FactoryCatalogue::parameterRecord(int(p), ps[p]));
            // A default must lie within its own range, otherwise a freshly chosen algorithm would
            // start on a value its parameter does not allow.
            EXPECT_LE(ps[p].minimum, ps[p].defaultValue);
            EXPECT_LE(ps[p].defaultValue, ps[p].maximum);
        }
        // Past the last record: empty texts and 0.
        const int64_t past = static_cast<int64_t>(ps.size());
        EXPECT_EQ(catalogue.get_Param_Name(a.number, past), "");
        EXPECT_EQ(catalogue.Get_Alg_Param(a.number, past), "");
        EXPECT_EQ(catalogue.get_Param_Max(a.number, past), 0);
    }
    // An unused number has no name, no category text and no parameters.
    EXPECT_EQ(catalogue.algName(500), "");
    // Names are trimmed and so come back empty, whereas a category keeps its four blanks and a
    // preset name its twenty.
    EXPECT_EQ(catalogue.algCategory(500), "    ");
    EXPECT_EQ(catalogue.algParCount(500), 0);
    // 1500 is the last preset name slot. One past it answers with an empty text and does not fail.
    EXPECT_EQ(catalogue.PresetName(1500), std::string(20, ' '));
    EXPECT_EQ(catalogue.PresetName(1501), "");
    // The sizes follow from the record widths: 1501 names of 20 bytes, 1501 categories of 4 bytes,
    // and 1500 offsets of 2 bytes.
    EXPECT_EQ(catalogue.fx_alg_names.size(), 30020u);
    EXPECT_EQ(catalogue.fx_alg_catehories.size(), 6004u);
    EXPECT_EQ(catalogue.fx_alg_param_pOffset.size(), 3000u);
}

TEST(FXCatalogueData, EveryFXCategoryHasAlgorithms)
{
    // Category codes of the FX category panel: each named category is fed by at least one.
    const std::vector<std::pair<std::string, std::set<std::string>>> panel = {
        {"Reverb", {"Rvrb", "CRvb", "GRvb", "DlyR", "GLvb"}}, {"Chorus", {"Chor", "CRvb", "CDly"}},
        {"Flanger", {"Flng"}},  {"Phaser", {"Phsr", "PLFO"}},   {"Tremolo", {"Trem"}},
        {"Panner", {"Pan ", "Ster"}}, {"Organ", {"Zuva", "Zuvb"}}, {"Delay", {"Dly ", "DlyR", "FDly", "CDly"}},
        {"Distortion", {"Dist"}}, {"Compressor", {"Cmpr", "CmpX"}}, {"Enhancer", {"Enhc"}},
        {"Filter", {"Filt"}}, {"Pitcher", {"Freq"}}, {"Guitar", {"Guit", "GLvb"}}, {"EQ", {"EQ  "}},
    };
    for (const auto& [category, codes] : panel) {
        int found = 0;
        for (const auto& a : FactoryCatalogue::algorithms())
            found += codes.count(a.category) ? 1 : 0;
        // Algorithms are counted, not codes, so two algorithms sharing one code are enough.
        EXPECT_GE(found, 2) << category;
    }
}

TEST(FXCatalogueData, ParametersUseEveryDisplayAndUnitTypeOfTheValueTexts)
{
    // Every display / unit pair the FX value texts define.
    const std::vector<std::pair<int, int>> pairs = {
        {0, 1}, {1, 1}, {0, 7}, {1, 7}, {0, 8}, {1, 8}, {1, 19}, {2, 2}, {6, 0}, {12, 11}, {13, 11}, {14, 5},
        {16, 5}, {19, 0}, {23, 9}, {24, 9}, {25, 2}, {25, 19}, {26, 4}, {34, 5}, {35, 5}, {36, 16}, {42, 19},
        {43, 0}, {46, 5}, {48, 0}, {49, 0}, {79, 25}, {53, 0}, {54, 0}, {60, 10}, {61, 0}, {62, 0}, {64, 0},
        {65, 0}, {72, 5}, {73, 5}, {78, 15}, {80, 0}, {81, 0}, {85, 9}, {87, 0}, {90, 26}, {94, 0}, {95, 0},
        {96, 0}, {98, 0}, {99, 0}, {100, 0}, {116, 0},
        {3, 0}, {11, 19}, {12, 19}, {14, 14}, {36, 14}, {45, 4}, {45, 5}, {45, 7}, {45, 10}, {45, 15}, {46, 4},
        {46, 7}, {46, 10}, {47, 2}, {47, 19}, {51, 2}, {51, 19}, {58, 5}, {59, 5}, {60, 19}, {78, 5}, {79, 0},
        {79, 5}, {79, 15}, {91, 26}, {92, 10}, {92, 19}, {4, 0},
        {0, 0}, {1, 0}, {0, 3}, {27, 3}, {0, 4}, {0, 19}, {0, 25}, {1, 25}, {1, 12}, {11, 11}, {122, 9},
        {27, 1}, {27, 4}, {27, 7}, {27, 8}, {27, 12}, {27, 16}, {27, 25}, {28, 25}, {34, 35}, {35, 25}, {9, 25},
        {10, 25}, {14, 3}, {14, 11}, {41, 19}, {55, 19}, {8, 7}, {13, 25}, {16, 0}, {44, 0}, {15, 0}, {15, 3},
        {15, 4}, {21, 5}, {21, 25}, {22, 1}, {11, 2}, {75, 19}, {52, 19},
        {50, 0}, {66, 0}, {67, 0}, {68, 0}, {69, 0}, {70, 0}, {76, 0}, {77, 0}, {84, 0}, {86, 0}, {88, 0},
        {89, 0}, {93, 0}, {97, 0}, {101, 0}, {103, 0}, {104, 0}, {111, 0}, {113, 0}, {114, 0}, {118, 0},
        {119, 0}, {123, 0}, {124, 0}, {125, 0}, {126, 0},
    };
    // Guards the list itself against a row lost or added by accident during an edit.
    EXPECT_EQ(pairs.size(), 144u);
    // A set, because many parameters share a pair and just its presence matters.
    std::set<std::pair<int, int>> used;
    for (const auto& p : FactoryCatalogue::parameters())
        used.insert({p.displayType, p.unitType});
    // The check runs both ways. This loop finds a defined pair that no parameter uses, the next
    // one a parameter whose pair the list does not know.
    for (const auto& pair : pairs)
        EXPECT_TRUE(used.count(pair)) << pair.first << " / " << pair.second;
    for (const auto& pair : used)
        EXPECT_TRUE(std::find(pairs.begin(), pairs.end(), pair) != pairs.end())
            << "unknown pair " << pair.first << " / " << pair.second;
}

TEST(FXCatalogue, RecordFieldEdges)
{
    Texts t;
    // The count file has one byte per algorithm, indexed by its number, so 1001 bytes cover 0 to
    // 1000.
    t.paramCounts = std::string(1001, '\0');
    t.paramCounts[3] = 4;
    // A block stands between "<FXP" and ">FXP" markers that carry the three-digit number.
    t.parameters = "<FXP003" + record("  Padded  ", 0x7D00, 0xFF9C, 90, 26) + record("B", 0x7D01, 1, 0, 0) +
                   record("C", 0xFF9C, 2, 0, 0) + ">FXP003";
    FX_Alg_Class c;
    c.Constructor(t);
    EXPECT_EQ(c.get_Param_Name(3, 0), "Padded");
    // A minimum is signed in its own way: words up to 32000 are positive, and from 32001 on 65536
    // is subtracted. So 0x7D00 stays 32000, 0x7D01 becomes -33535 and 0xFF9C becomes -100.
    EXPECT_EQ(c.get_Param_Min(3, 0), 32000);
    EXPECT_EQ(c.get_Param_Min(3, 1), 32001 - 65536);
    EXPECT_EQ(c.get_Param_Min(3, 2), -100);
    // A maximum is read unsigned, so the same word 0xFF9C that gave -100 as a minimum gives 65436
    // here.
    EXPECT_EQ(c.get_Param_Max(3, 0), 65436);
    EXPECT_EQ(c.get_Param_DisplayType(3, 0), 90);
    EXPECT_EQ(c.get_Param_UnitType(3, 0), 26);
    // The count asks for 4 records, the block holds 3.
    EXPECT_EQ(c.missingData(3), "FX algorithm 3 (no name in the catalogue) has only 3 of its 4 parameter records in "
                                "the catalogue.");
}

TEST(FXCatalogue, AlgorithmSixHundredHasFiveParameters)
{
    // The fixed count must hold when the count text is empty, when it ends before entry 600, and
    // when it states another number, here 9.
    for (const std::string& counts : {std::string(), std::string(300, '\0'), std::string(1000, '\x09')}) {
        Texts t;
        t.paramCounts = counts;
        FX_Alg_Class c;
        c.Constructor(t);
        EXPECT_EQ(c.algParCount(600), 5);
    }
}

TEST(FXCatalogue, NamesCategoriesAndPresetNames)
{
    Texts t;
    // The first 20 bytes belong to algorithm 0, so "Big Room" is number 1. The final entry is
    // deliberately shorter than a full record.
    t.names = std::string(20, ' ') + "  Big Room          " + "Tail";
    // Four bytes per category. The last one has two characters and is still answered, in capitals.
    t.categories = "    rv2b" + std::string("ab");
    t.presetNames = "  Preset Name       ";
    FX_Alg_Class c;
    c.Constructor(t);
    EXPECT_EQ(c.algName(0), "");
    EXPECT_EQ(c.algName(1), "Big Room");
    EXPECT_EQ(c.algName(2), "Tail"); // a short last record
    EXPECT_EQ(c.algName(3), "");
    EXPECT_EQ(c.algCategory(1), "RV2B");
    EXPECT_EQ(c.algCategory(2), "AB");
    EXPECT_EQ(c.algCategory(3), "");
    // Unlike algorithm names, preset names keep their surrounding blanks.
    EXPECT_EQ(c.PresetName(0), "  Preset Name       ");
    EXPECT_EQ(c.PresetName(-1), "");
}

TEST(FXCatalogue, BlockMarkers)
{
    // The same record serves several blocks, so a wrong result points to the marker search and not
    // to the record contents.
    const std::string r = record("First", 0, 10, 0, 0);
    Texts t;
    t.paramCounts = std::string(1001, '\1');
    // 1000 has four-digit markers; 5 stands twice
    // (the first counts); 7 has its end marker before its start; 9 has no end marker.
    t.parameters = "<FXP005" + r + ">FXP005" + "<FXP005" + record("Second", 0, 1, 0, 0) + ">FXP005" + ">FXP007" +
                   "<FXP007" + r + "<FXP009" + r + "<FXP1000" + r + ">FXP1000";
    FX_Alg_Class c;
    c.Constructor(t);
    // DATA holds the bytes between the markers, without the markers themselves.
    EXPECT_EQ(c.FXAPar[1000]->DATA, r);
    EXPECT_EQ(c.get_Param_Name(1000, 0), "First");
    EXPECT_EQ(c.get_Param_Name(5, 0), "First");
    // With markers in the wrong order or without an end marker, the block object still exists but
    // holds no data, so queries give empty texts.
    EXPECT_EQ(c.FXAPar[7]->DATA, "");
    EXPECT_EQ(c.FXAPar[9]->DATA, "");
    EXPECT_EQ(c.get_Param_Name(9, 0), "");
    // Blocks end at 1000. Above that the slot is null, which is a different state from a block
    // with empty data.
    EXPECT_EQ(c.FXAPar[1001], nullptr);
}

TEST(FXCatalogue, NumbersAboveTheBlocksSayWhatIsMissing)
{
    Texts t;
    // 1200 blank records of 20 bytes push the name to index 1200, and the count text needs 1201
    // bytes to reach the same number.
    t.names = std::string(20 * 1200, ' ') + "Late Algorithm      ";
    t.paramCounts = std::string(1201, '\0');
    t.paramCounts[1200] = 3;
    FX_Alg_Class c;
    c.Constructor(t);
    // A parameter query of an algorithm without a block fails, of one outside the table too; its
    // record count is 0, and there is a sentence for the FX page.
    EXPECT_THROW(c.get_Param_Name(1200, 0), platform::NilObjectException);
    EXPECT_THROW(c.get_Param_Max(1200, 0), platform::NilObjectException);
    // 2560 is the last slot of the block table, so it fails as a null object, while 2561 and -1
    // fail as bad indexes.
    EXPECT_THROW(c.Get_Alg_Param(2560, 0), platform::NilObjectException);
    EXPECT_THROW(c.get_Param_Name(2561, 0), platform::OutOfBoundsException);
    EXPECT_THROW(c.get_Param_Name(-1, 0), platform::OutOfBoundsException);
    EXPECT_EQ(c.recordCount(1200), 0);
    EXPECT_EQ(c.missingData(1200), "FX algorithm 1200 (Late Algorithm) has no parameter data in the catalogue; its 3 "
                                   "parameters cannot be shown.");
    // Number 1300 has neither name nor count, so the sentence differs from that of 1200, which is
    // known but lacks data.
    EXPECT_EQ(c.missingData(1300), "FX algorithm 1300 is not in the FX algorithm catalogue.");
    // The two are 1200 with its count of 3, and 600, whose fixed count of five applies although no
    // block was supplied.
    EXPECT_NE(c.LoadReport().find("2 FX algorithms lack parameter records (the first: 600)."), std::string::npos)
        << c.LoadReport();
}

TEST(FXCatalogue, MissingFilesGiveAReportAndEmptyAnswers)
{
    QTemporaryDir empty;
    BundleTexts::clearCache();
    // The folder exists but holds no files, so each catalogue text is missing at once.
    platform::setResourcesFolderOverride(empty.path().toStdString());
    FX_Alg_Class c;
    EXPECT_NO_THROW(c.Constructor());
    // The override is lifted straight after loading, because the answers below come from the
    // loaded object and need no files.
    platform::setResourcesFolderOverride("");
    BundleTexts::clearCache();
    for (const char* file : {FXALGModule::kCategoriesFile, FXALGModule::kParamNumFile, FXALGModule::kNamesFile,
                             FXALGModule::kParOffsetFile, FXALGModule::kPresetNamesFile, FXALGModule::kParametersFile})
        EXPECT_NE(c.LoadReport().find(std::string("\"") + file + "\" is missing or empty."), std::string::npos)
            << file;
    EXPECT_EQ(c.algName(1), "");
    EXPECT_EQ(c.algParCount(1), 0);
    EXPECT_EQ(c.algParOffset(1), 0);
    EXPECT_EQ(c.algParCount(600), 5);
    EXPECT_EQ(c.missingData(600), "FX algorithm 600 (no name in the catalogue) has no parameter data in the "
                                  "catalogue; its 5 parameters cannot be shown.");
}

TEST(FXCatalogue, TruncatedFilesAreReported)
{
    Texts t = generatedTexts();
    // Seven bytes off the 30020 leave 30013, so the last name record is incomplete.
    t.names.resize(t.names.size() - 7);
    // At two bytes per offset, 100 bytes cover 50 algorithms. The later query for 700 therefore
    // lies past the end and gives 0.
    t.offsets.resize(100);
    // The parameter file cut inside the block of algorithm 2.
    t.parameters.resize(t.parameters.find("<FXP002") + 50);
    FX_Alg_Class c;
    c.Constructor(t);
    const std::string& report = c.LoadReport();
    EXPECT_NE(report.find("\"FXAlg_Names.bin\" ends inside a record (30013 bytes)."), std::string::npos) << report;
    EXPECT_NE(report.find("\"FXAlg_ParOffset.bin\" is short: it covers 50 of 1500 algorithms."), std::string::npos)
        << report;
    // The search text begins after the number, so the test does not fix how many algorithms are
    // affected.
    EXPECT_NE(report.find("FX algorithms lack parameter records (the first: 2)."), std::string::npos) << report;
    // What is there still answers.
    EXPECT_EQ(c.algName(1), "Hall Reverb");
    EXPECT_EQ(c.get_Param_Name(1, 0), "Wet/Dry");
    EXPECT_EQ(c.algParOffset(700), 0);
    EXPECT_EQ(c.missingData(2), "FX algorithm 2 (Plate Reverb) has no parameter data in the catalogue; its 7 "
                                "parameters cannot be shown.");
}
