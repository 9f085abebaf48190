// The object store.
#include "model/MtnClass.h"

namespace {

template <class Store, class Visit>
auto withArray(Store& store, int64_t typeCode, Visit&& visit) -> decltype(visit(store.Alg))
{
    switch (typeCode) {
    case ObjAlgClass::kKind.typeCode: return visit(store.Alg);
    case ObjPatIntClass::kKind.typeCode: return visit(store.Patt_Int);
    case ObjPatShiftClass::kKind.typeCode: return visit(store.Patt_Shift);
    case ObjPatVelClass::kKind.typeCode: return visit(store.Patt_Vel);
    case ObjProgramClass::kKind.typeCode: return visit(store.Program);
    case ObjSongClass::kKind.typeCode: return visit(store.Song);
    case ObjFXChainClass::kKind.typeCode: return visit(store.FXXChain);
    case ObjSampleClass::kKind.typeCode: return visit(store.Sample);
    case ObjKeyMapClass::kKind.typeCode: return visit(store.KeyMap);
    case ObjFXPresetClass::kKind.typeCode: return visit(store.FX_Box);
    case ObjMultiClass::kKind.typeCode: return visit(store.Multi);
    case ObjArpClass::kKind.typeCode: return visit(store.Arp_Obj);
    case ObjCCSClass::kKind.typeCode: return visit(store.CCS_Obj);
    default: break;
    }
    throw platform::OutOfBoundsException("no object store array for type " + std::to_string(typeCode));
}

} // namespace

MtnClass::MtnClass() { giveKeyMapZero(); }

void MtnClass::Constructor()
{
    Alg = {};
    Patt_Int = {};
    Patt_Shift = {};
    Patt_Vel = {};
    Program = {};
    Song = {};
    FXXChain = {};
    Sample = {};
    KeyMap = {};
    FX_Box = {};
    Multi = {};
    Arp_Obj = {};
    CCS_Obj = {};
    giveKeyMapZero();
}

void MtnClass::giveKeyMapZero()
{
    std::string sine = "Nuvo Sine";
    sine.resize(22, ' ');
    KeyMap[0].CopyFrom(platform::ByteBuffer::fromString(sine));
}

StoredObject& MtnClass::ObjectOf(int64_t typeCode, int64_t id)
{
    return withArray(*this, typeCode, [id](auto& array) -> StoredObject& { return array[id]; });
}

const StoredObject& MtnClass::ObjectOf(int64_t typeCode, int64_t id) const
{
    return withArray(*this, typeCode, [id](const auto& array) -> const StoredObject& { return array[id]; });
}

void MtnClass::ClearObject(int64_t typeCode, int64_t id)
{
    withArray(*this, typeCode, [id](auto& array) { array.clear(id); });
}

const std::vector<int64_t>& MtnClass::TypeCodes()
{
    static const std::vector<int64_t> codes{149, 103, 163, 164, 138, 112, 156, 158, 133, 151, 155, 168, 174};
    return codes;
}

bool MtnClass::HasType(int64_t typeCode)
{
    for (int64_t code : TypeCodes())
        if (code == typeCode)
            return true;
    return false;
}
