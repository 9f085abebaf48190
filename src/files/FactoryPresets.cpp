#include "files/FactoryPresets.h"

#include "files/BankWriters.h"
#include "files/FactoryCatalogue.h"
#include "files/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"

namespace FactoryPresets {

namespace {
constexpr std::size_t kCommonAt = 25;     // common part, 133 bytes
constexpr std::size_t kFirstLayerAt = 249; // after the organ segment
constexpr std::size_t kLayerSize = 318;
constexpr std::size_t kInfoSize = 4;       // entry count 0
constexpr std::size_t kVirtualTableSize = 4; // item count 0
constexpr std::size_t kArpSize = 74;       // mode 0
constexpr std::size_t kPadSize = 22;
} // namespace

platform::ByteBuffer initialProgramImage(const std::string& name)
{
    platform::ByteBuffer image(kFirstLayerAt + kLayerSize + 1 + kInfoSize + kVirtualTableSize + kArpSize + kPadSize);
    std::string field = name.substr(0, 20);
    image.setStringValue(0, field);
    image.setStringValue(20, std::string("Mtn") + char(4) + char(5));
    image.setStringValue(kCommonAt, std::string("Mtn") + char(3) + char(3));
    image.setByte(60, 1); // one layer
    return image;
}

void fill(MtnClass& store)
{
    store.Program[1].DATA = initialProgramImage("Init Program");
    store.Program[2047].DATA = initialProgramImage("INITIAL");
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
    return out;
}

} // namespace FactoryPresets
