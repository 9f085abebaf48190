/*
 * Finds the filled key map IDs by loading the factory text into a temporary MtnClass and asking
 * each slot whether it is OK. The flags live in one static Kept, beside the folder, text address
 * and text size they were made from, and a call that finds these unchanged returns them at once.
 */
#include "files/FactoryKeyMaps.h"

#include "platform/BundleTexts.h"
#include "tables/Mtn_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "model/MtnClass.h"
#include "platform/Paths.h"

#include <memory>
#include <string>

namespace FactoryKeyMaps {

namespace {

struct Kept {
    std::string folder;
    const std::string* text = nullptr;
    std::size_t size = 0;
    std::vector<bool> filled;
    bool made = false;
};

Kept& kept()
{
    static Kept k;
    return k;
}

int& readCount()
{
    static int n = 0;
    return n;
}

} // namespace

const std::vector<bool>& filled()
{
    Kept& k = kept();
    const std::string name = Mtn_File_Module::get_obj_data_file_name(Mtn_File_Module::kTypeKeyMap);
    const std::string& text = Preset_Module::factoryText(name);
    const std::string folder = platform::resourcesFolder();
    if (k.made && k.folder == folder && k.text == &text && k.size == text.size())
        return k.filled;
    // ID 0 stays false, since the loop below starts at 1. Callers hold a reference to this vector,
    // so a later reload changes what they see.
    k.filled.assign(static_cast<std::size_t>(MtnClass::kSlots), false);
    if (!text.empty()) {
        ++readCount();
        auto store = std::make_unique<MtnClass>();
        Preset_Module::loadFactory(*store, Mtn_File_Module::kTypeKeyMap);
        for (int id = 1; id < MtnClass::kSlots; ++id)
            k.filled[static_cast<std::size_t>(id)] = store->KeyMap[id].OK();
    }
    k.folder = folder;
    k.text = &text;
    k.size = text.size();
    k.made = true;
    return k.filled;
}

int reads() { return readCount(); }

} // namespace FactoryKeyMaps
