#include "files/Load_Obj_from_File_Module.h"

#include "files/BankLoad.h"
#include "tables/Mtn_File_Module.h"
#include "platform/EventLoop.h"

namespace Load_Obj_from_File_Module {

std::string LoadedDATA;

using namespace Mtn_File_Module;

namespace {
bool loadAll(MtnClass& store, int typeCode, bool repaint)
{
    // The event loop has a turn after every ID of the kind, as every long loop gives.
    platform::LongLoop loop;
    std::size_t readFrom = 0;
    bool ok = loadBank(store, typeCode, LoadedDATA, ChunkSearch::RestartAfterMiss, loop.accepted() ? &loop : nullptr,
                       &readFrom);
    // What is left of the text is what a read ID by ID still searched after the last ID: the text
    // read past is dropped as that read drops it. A refused text stays whole.
    if (ok)
        LoadedDATA.erase(0, readFrom);
    if (ok && repaint && repaintList)
        repaintList(typeCode);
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
