#include "files/Load_Obj_from_File_Module.h"

#include "files/BankParser.h"
#include "files/Mtn_File_Module.h"
#include "files/StoreAccess.h"
#include "model/MtnClass.h"
#include "model/StoredObject.h"

#include <utility>
#include <vector>

namespace Load_Obj_from_File_Module {

std::string LoadedDATA;
std::string LastError;
std::function<void(int typeCode)> repaintAfterLoad;

using namespace Mtn_File_Module;

bool loadBank(MtnClass& store, int typeCode, std::string_view text)
{
    const BankKind* kind = bankKind(typeCode);
    std::optional<BankLayout> layout = bankLayout(typeCode);
    if (!kind || !layout) {
        LastError = "no bank of this kind";
        return false;
    }
    // One bank cut out of an all-data text comes without its markers.
    std::string wrapped;
    if (text.find(layout->bankOpen) == std::string_view::npos) {
        wrapped = std::string(layout->bankOpen) + std::string(text) + std::string(layout->bankClose);
        text = wrapped;
    }
    ParsedBank bank = parseBank(text, *layout);
    if (!bank.ok()) {
        LastError = "the " + std::string(kind->name) + " bank is damaged: " + bank.error;
        return false;
    }
    // Check every object before storing any, so a refused file changes nothing.
    std::vector<std::pair<int, std::string>> images;
    images.reserve(bank.chunks.size());
    for (const BankChunk& chunk : bank.chunks) {
        std::optional<std::string> image = imageFromBody(typeCode, chunk.body);
        if (!image) {
            LastError = "the " + std::string(kind->name) + " bank is damaged: object " + std::to_string(chunk.id) +
                        " is not of the right form";
            return false;
        }
        if (!image->empty())
            images.emplace_back(chunk.id, std::move(*image));
    }
    for (auto& [id, image] : images)
        storedObject(store, typeCode, id)->DATA = platform::ByteBuffer::fromString(image);
    LastError.clear();
    return true;
}

namespace {
bool loadAll(MtnClass& store, int typeCode, bool repaint)
{
    bool ok = loadBank(store, typeCode, LoadedDATA);
    if (ok && repaint && repaintAfterLoad)
        repaintAfterLoad(typeCode);
    return ok;
}
} // namespace

bool LoadTo_Program_All(MtnClass& store, bool repaint) { return loadAll(store, kTypeProgram, repaint); }
bool LoadTo_Setup_All(MtnClass& store, bool repaint) { return loadAll(store, kTypeMulti, repaint); }
bool LoadTo_FXChain_All(MtnClass& store, bool repaint) { return loadAll(store, kTypeFXChain, repaint); }
bool LoadTo_Song_All(MtnClass& store) { return loadAll(store, kTypeSong, false); }
bool LoadTo_Keymap_All(MtnClass& store) { return loadAll(store, kTypeKeyMap, false); }
bool LoadTo_Alg_All(MtnClass& store) { return loadAll(store, kTypeAlg, false); }
bool LoadTo_Pat_Vel_All(MtnClass& store) { return loadAll(store, kTypePatVel, false); }
bool LoadTo_Pat_Shift_All(MtnClass& store) { return loadAll(store, kTypePatShift, false); }
bool LoadTo_Pat_Int_All(MtnClass& store) { return loadAll(store, kTypePatInt, false); }
bool LoadTo_Arp_All(MtnClass& store) { return loadAll(store, kTypeArp, false); }
bool LoadTo_CCS_All(MtnClass& store) { return loadAll(store, kTypeCCS, false); }
bool LoadTo_FX_Presets_All(MtnClass& store) { return loadAll(store, kTypeFXPreset, false); }

} // namespace Load_Obj_from_File_Module
