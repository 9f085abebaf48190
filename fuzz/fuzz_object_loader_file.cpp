// The object loader opening any bytes as an all-data file: a refused file gives no store and a
// reason; an accepted one gives a store whose counted objects hold data, with the factory area of
// programs and multis empty. The one pass that takes each chunk while its parse stands on it must
// agree with the reading from each bank's list of chunks: the same verdict, the same reason, the
// same objects and flags. The one pass reads its objects where they stand in the file's text: a
// change to one of them changes neither the text nor any other object. A file the main store's
// reader refuses for a damaged bank (it reads every bank from the first byte on) is refused by
// the loader too, and the loader leaves the main reader's reason as it was; so is a file the main
// reader refuses because it ends inside a bank's opening marker.
#include "FuzzSupport.h"

#include "files/BankLoad.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "model/MtnClass.h"
#include "tables/Mtn_File_Module.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

FUZZ_REUSE_FREED_MEMORY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    std::string text(reinterpret_cast<const char*>(data), size);
    // One algorithm and one FX chain built in, so that flagging them is compared too.
    static const MtnClass* factory = [] {
        auto* f = new MtnClass();
        f->Alg[1100].DATA = platform::ByteBuffer::fromString(std::string(24, '\x05'));
        f->FXXChain[4200].DATA = platform::ByteBuffer::fromString(std::string(120, 'F'));
        return f;
    }();
    MtnClass mainStore;
    const bool mainTakes = Mtn_File_Module::loadAllData(mainStore, text);
    const std::string mainWhy = Mtn_File_Module::LastLoadError;
    std::string why, whyByLists;
    const auto shared = std::make_shared<const std::string>(text);
    auto store = ObjectLoaderData::readAllData(shared, factory, &why);
    const auto byLists = ObjectLoaderData::readAllDataByLists(text, factory, &whyByLists);
    if ((store == nullptr) != (byLists == nullptr) || why != whyByLists)
        __builtin_trap();
    if (Mtn_File_Module::LastLoadError != mainWhy)
        __builtin_trap();
    if (!mainTakes && mainWhy.find(" bank is damaged: ") != std::string::npos && store)
        __builtin_trap();
    // A file the main reader refuses where it ends inside a bank's opening marker (its last bank
    // was followed by a cut marker) is refused by the loader too, for the same reason (unless it
    // is too short for the loader to read at all).
    for (const Mtn_File_Module::BankKind& kind : Mtn_File_Module::kBankKinds) {
        if (text.size() <= ObjectLoaderData::kLongestRefused)
            break;
        const std::string_view open = kind.bankOpen;
        for (std::size_t k = 1; k < open.size() && k <= text.size(); ++k)
            if (!mainTakes && mainWhy == Mtn_File_Module::damagedAt(text.size() - k) &&
                std::string_view(text).substr(text.size() - k) == open.substr(0, k) &&
                (store || why.find(mainWhy) == std::string::npos))
                __builtin_trap();
    }
    if (!store) {
        if (why.empty())
            __builtin_trap();
        return 0;
    }
    // Read through const stores: a slot never written reads empty and makes nothing.
    const MtnClass &one = *store, &lists = *byLists;
    for (int64_t type : ObjectLoaderData::kKindTypes) {
        for (const auto& e : ObjectLoaderData::userObjects(one, type))
            if (!one.ObjectOf(type, e.id).OK())
                __builtin_trap();
        for (int64_t id = 0; id < MtnClass::kSlots; ++id) {
            const StoredObject &a = one.ObjectOf(type, id), &b = lists.ObjectOf(type, id);
            if (!(a.DATA == b.DATA) || a.ROM != b.ROM)
                __builtin_trap();
        }
    }
    for (int id : {1, 100, 4095})
        if (one.Program[id].OK() || one.Multi[id].OK())
            __builtin_trap();
    // Each object of a kind changed in turn, the first one changed first.
    for (int64_t type : ObjectLoaderData::kKindTypes) {
        const auto objects = ObjectLoaderData::userObjects(one, type);
        if (objects.empty())
            continue;
        StoredObject& changed = store->ObjectOf(type, objects.front().id);
        changed.DATA.setByte(0, changed.DATA.byte(0) ^ 0x01);
        if (*shared != text || changed.DATA == lists.ObjectOf(type, objects.front().id).DATA)
            __builtin_trap();
        for (const auto& e : objects)
            if (e.id != objects.front().id && !(one.ObjectOf(type, e.id).DATA == lists.ObjectOf(type, e.id).DATA))
                __builtin_trap();
    }
    return 0;
}
