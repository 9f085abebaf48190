#pragma once
// The editor's own FX algorithm catalogue: a small set of algorithms in each FX category, with
// parameter records that between them use every display and unit type the FX value texts know.
// The six catalogue files of the bundle are made from these rows by the generator
// (tests/files/test_factory_presets.cpp with VORLAN_WRITE_FACTORY_PRESETS=1), so the files and
// the tests read the same data.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace FactoryCatalogue {

struct Algorithm {
    int number;
    const char* category; // four bytes, blanks included
    const char* name;
};

struct Parameter {
    int algorithm;
    const char* name;
    int minimum;
    int maximum;
    int defaultValue;
    int displayType;
    int unitType;
};

const std::vector<Algorithm>& algorithms();
const std::vector<Parameter>& parameters();
// The parameters of one algorithm, in parameter order.
std::vector<Parameter> parametersOf(int algorithm);

// Records of the per-algorithm files: names, categories and preset names 0-1500, counts and
// offsets 0-1499.
inline constexpr int kNameRecords = 1501;
inline constexpr int kCountRecords = 1500;

// The factory FX presets: preset n (1, 2, ...) holds the n-th algorithm of the table with its
// parameters at their defaults, under the algorithm's name.
struct FXPreset {
    int id;
    const Algorithm* algorithm;
};
std::vector<FXPreset> fxPresets();
// An FX box image of the algorithm with its default values: two zero bytes, the algorithm
// number, the value count, the values (all 16-bit big-endian) and a closing 0 value, since the
// box readers leave a box's last value unread.
std::string boxImage(int algorithm);
// An FX preset image: the 20-byte name, then the box image (so bytes 22-23 hold the algorithm).
std::string fxPresetImage(const FXPreset& preset);

// One 42-byte parameter record.
std::string parameterRecord(int index, const Parameter& p);

// File name and content of the six catalogue files.
std::vector<std::pair<std::string, std::string>> files();

} // namespace FactoryCatalogue
