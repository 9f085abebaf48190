#include "files/FactoryPresets.h"

#include "files/BankWriters.h"
#include "files/FactoryCatalogue.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "files/AlgTemplates.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "tables/FMDescriptors.h"
#include "tables/OrganDescriptors.h"

#include <span>

namespace FactoryPresets {

namespace {
constexpr std::size_t kCommonAt = 25;     // common part, 133 bytes
constexpr std::size_t kFirstLayerAt = 249; // after the organ segment
constexpr std::size_t kLayerSize = 318;
constexpr std::size_t kInfoSize = 4;       // entry count 0
constexpr std::size_t kVirtualTableSize = 4; // item count 0
constexpr std::size_t kArpSize = 74;       // mode 0
constexpr std::size_t kPadSize = 22;

struct Setting {
    int64_t parameter, value;
};

// Writes layer parameters into the first layer of a program image, each in its stored form.
void setFirstLayer(platform::ByteBuffer& image, std::span<const Setting> settings)
{
    Program_Banks_Module::configLayerMap();
    LayerIntClass layer;
    layer.SETLayer(0, image.mid(kFirstLayerAt, kLayerSize));
    for (const Setting& s : settings)
        layer.SetParameter(s.parameter, s.value);
    for (std::size_t i = 0; i < kLayerSize && i < layer.MLbL.size(); ++i)
        image.setByte(kFirstLayerAt + i, layer.MLbL.byte(i));
}
} // namespace

platform::ByteBuffer initialProgramImage(const std::string& name)
{
    platform::ByteBuffer image(kFirstLayerAt + kLayerSize + 1 + kInfoSize + kVirtualTableSize + kArpSize + kPadSize);
    std::string field = name.substr(0, 20);
    image.setStringValue(0, field);
    image.setStringValue(20, std::string("Mtn") + char(4) + char(5));
    image.setStringValue(kCommonAt, std::string("Mtn") + char(3) + char(3));
    image.setByte(60, 1); // one layer
    // The one layer plays as an instrument's own initial program does: the whole keyboard and
    // every velocity, an amplitude envelope that opens at once, holds while the key is held and
    // dies away in a short release, through factory algorithm 1 (one group of four blocks, so
    // its algorithm page shows blocks from the start; 0 is no algorithm at all).
    constexpr Setting kPlaying[] = {
        {299, 0}, {300, 1},                      // factory algorithm 1
        {106, 0}, {107, 127},                    // key zone: every key
        {11, 0}, {10, 7},                        // velocity zones: every velocity
        {41, 0},                                 // the user amplitude envelope below
        {28, 0}, {29, 0}, {30, 0}, {31, 0},      // attack and decay at once
        {35, 100}, {36, 100}, {37, 100}, {38, 100}, // full level through the held key
        {32, 40}, {33, 0}, {34, 0},              // a short release
        {39, 0}, {40, 0},                        // to silence
    };
    setFirstLayer(image, kPlaying);
    return image;
}

platform::ByteBuffer templateImage(int grouping, bool twoInputs)
{
    platform::ByteBuffer image(24);
    // Joined blocks: bit 0 joins blocks 1-2, bit 1 blocks 2-3, bit 2 blocks 3-4.
    for (int i = 1; i <= 3; ++i)
        image.setByte(static_cast<std::size_t>(i), ((grouping >> (i - 1)) & 1) ? 2 : 0);
    // Groups by their first and last block (1-4).
    std::vector<std::pair<int, int>> groups;
    for (int block = 1, first = 1; block <= 4; ++block)
        if (block == 4 || !((grouping >> (block - 1)) & 1)) {
            groups.push_back({first, block});
            first = block + 1;
        }
    constexpr int kNone = 10;  // an unused input
    constexpr int kVoice = 1;  // the voice into the first group
    for (int s = 0; s <= 4; ++s) {
        image.setByte(static_cast<std::size_t>(5 + 2 * s), kNone);
        image.setByte(static_cast<std::size_t>(6 + 2 * s), kNone);
    }
    int previousOutput = kVoice;
    for (const auto& [first, last] : groups) {
        // A group's input stage is the stage before its first block.
        image.setByte(static_cast<std::size_t>(5 + 2 * (first - 1)), previousOutput);
        previousOutput = 2 * last; // outputs are numbered by the group's last block
    }
    // The output stage: the last group's first output, and its second for two inputs.
    image.setByte(5 + 2 * 4, previousOutput);
    if (twoInputs)
        image.setByte(6 + 2 * 4, previousOutput + 1);
    image.setByte(19, twoInputs ? 1 : 0);
    return image;
}

std::string templateText(int grouping, bool twoInputs)
{
    const std::string packed = MIDI_codec_Module::Data_Pack(templateImage(grouping, twoInputs)).toString();
    return Mtn_File_Module::formatChunk("Alg**Data>", "<Alg**Data", 0, packed);
}

platform::ByteBuffer fxChainImage(const std::string& name, const std::vector<int>& algorithms)
{
    std::string image = name.substr(0, 20);
    image.resize(20, '\0');
    image += std::string{0, 1};  // chain header
    image += std::string{0, 0};  // the base follows two zero bytes
    std::string base(350, '\0'); // chain base bytes 2-351
    base[0] = 20;
    for (int r = 0; r < 30; ++r) {
        // Every modulation record unused: no box, no parameter.
        base[static_cast<std::size_t>(48 + 10 * r)] = '\xFF';
        base[static_cast<std::size_t>(49 + 10 * r)] = '\xFF';
        base[static_cast<std::size_t>(50 + 10 * r)] = '\xFF';
        base[static_cast<std::size_t>(51 + 10 * r)] = '\xFF';
    }
    base[349] = static_cast<char>(algorithms.size());
    image += base;
    for (int algorithm : algorithms) {
        int preset = 0;
        for (const FactoryCatalogue::FXPreset& p : FactoryCatalogue::fxPresets())
            if (p.algorithm->number == algorithm)
                preset = p.id;
        image += std::string{static_cast<char>(preset >> 8), static_cast<char>(preset & 0xFF)};
        image += FactoryCatalogue::boxImage(algorithm);
    }
    image += std::string{0, 1, 0, 0}; // FX info block: version 1, no entries
    return platform::ByteBuffer::fromString(image);
}

platform::ByteBuffer initialFMProgramImage(const std::string& name)
{
    platform::ByteBuffer image = initialProgramImage(name);
    constexpr std::size_t kLayerFlags = 17; // bit 5: the layer is an FM layer
    image.setByte(kFirstLayerAt + kLayerFlags, image.byte(kFirstLayerAt + kLayerFlags) | 0x20);
    // The FM values the layer image keeps start at their lowest (harmonic 1, not 0).
    namespace fd = fmdescriptors;
    for (auto rows : {fd::inputSourceRows(), fd::keyLevelRows(), fd::keyPitchRows()})
        for (const fd::ControlDescriptor& r : rows)
            if (r.min > 0 && r.min < 256 && fd::layerImageRow(r.xIndex) == &r && r.xIndex >= 0 &&
                std::size_t(r.xIndex) < kLayerSize)
                image.setByte(kFirstLayerAt + std::size_t(r.xIndex), r.min);
    return image;
}

platform::ByteBuffer initialOrganProgramImage(const std::string& name)
{
    platform::ByteBuffer image = initialProgramImage(name);
    image.setByte(ObjProgramClass::kOrganOffset, ObjProgramClass::kOrganMarker);
    // The organ values start at their lowest where that is above 0 (harmonic 1, not 0).
    constexpr std::size_t kOrganSize = 92;
    for (auto rows : {descriptors::organEqRows(), descriptors::organDrawbarRows(),
                      descriptors::organDrawbarSettingRows(), descriptors::organMiscRows(),
                      descriptors::organPercussionRows(), descriptors::organToneWheelOrganRows()})
        for (const descriptors::ControlDescriptor& r : rows)
            if (r.domainType == descriptors::kDomainOrgan && r.min > 0 && r.min < 128 && r.xIndex > 0 &&
                std::size_t(r.xIndex) < kOrganSize)
                image.setByte(ObjProgramClass::kOrganOffset + std::size_t(r.xIndex), r.min);
    // "Upper XPose" starts at no transposition, not at the end of its range.
    constexpr Setting kUntransposed[] = {{2, LayerIntClass::kOrganXposeOffset}};
    setFirstLayer(image, kUntransposed);
    return image;
}

platform::ByteBuffer initialMultiImage(const std::string& name, int program)
{
    // The newer multi layout (version 3.12) with one zone: channel 1, every key and velocity.
    // The image ends where its zone ends, as the instrument keeps a multi: bytes past the last
    // zone would be dropped by the first zone stored into the edit multi, which the instrument's
    // copy still holds.
    constexpr std::size_t kZoneOne = 462;
    platform::ByteBuffer image(1600);
    image.setStringValue(0, name.substr(0, 20));
    image.setByte(23, 3);
    image.setByte(24, 12);
    image.setByte(67, 1); // one zone
    image.setByte(kZoneOne + 2, 1);    // zone on
    image.setByte(kZoneOne + 3, 1);    // channel 1
    image.setByte(kZoneOne + 18, 0);   // lowest key
    image.setByte(kZoneOne + 19, 127); // highest key
    image.setByte(kZoneOne + 31, 1);   // lowest velocity
    image.setByte(kZoneOne + 32, 127); // highest velocity
    image.setByte(kZoneOne + 33, 1);   // the first velocity curve (0 is none the instrument has)
    image.resize(kZoneOne + std::size_t(MultiClass::Measure_Zone(image.mid(kZoneOne, image.size() - kZoneOne))));
    ObjMultiClass multi;
    multi.CopyFrom(image);
    multi.Change_Zone_Prg(0, program);
    return multi.DATA;
}

void fill(MtnClass& store)
{
    store.Program[1].DATA = initialProgramImage("Init Program");
    store.Program[2].DATA = initialFMProgramImage("Init FM");
    store.Program[3].DATA = initialOrganProgramImage("Init Organ");
    store.Program[2047].DATA = initialProgramImage("INITIAL");
    store.Multi[1].DATA = initialMultiImage("Init Multi", 1);
    for (int g = 0; g < 8; ++g) {
        store.Alg[1 + g].DATA = templateImage(g, false);
        store.Alg[9 + g].DATA = templateImage(g, true);
    }
    for (const FactoryCatalogue::FXPreset& p : FactoryCatalogue::fxPresets())
        store.FX_Box[p.id].DATA = platform::ByteBuffer::fromString(FactoryCatalogue::fxPresetImage(p));
    store.FXXChain[1].DATA = fxChainImage("Chorus Hall", {5, 1});
    store.FXXChain[2].DATA = fxChainImage("Tempo Echo", {17});
    store.FXXChain[3].DATA = fxChainImage("Guitar Rig", {22, 20, 30, 31});
    store.FXXChain[4].DATA = fxChainImage("Rotary Organ", {15, 2});
    store.FXXChain[5].DATA = fxChainImage("Vocal Strip", {32, 22, 24, 35});
}

std::vector<std::pair<std::string, std::string>> files()
{
    MtnClass store;
    fill(store);
    std::vector<std::pair<std::string, std::string>> out;
    using namespace Mtn_File_Module;
    for (int type : {kTypeProgram, kTypeMulti, kTypeFXChain, kTypeAlg, kTypeSong, kTypeKeyMap, kTypePatVel,
                     kTypePatShift, kTypePatInt, kTypeArp, kTypeCCS})
        out.emplace_back(get_obj_data_file_name(type), bankText(store, type, true));
    out.emplace_back("FXPresetData.dat", bankText(store, kTypeFXPreset, true));
    for (auto& file : FactoryCatalogue::files())
        out.push_back(std::move(file));
    for (bool two : {false, true})
        for (int g = 0; g < 8; ++g)
            out.emplace_back(AlgTemplates::fileName(g, two), templateText(g, two));
    return out;
}

} // namespace FactoryPresets
