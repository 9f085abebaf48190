// The object store.
#include "model/MtnClass.h"


MtnClass::MtnClass() { giveKeyMapZero(); }

// Replacing the arrays frees their pages, so references to objects taken earlier become invalid.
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
    // Must follow the emptying of KeyMap, which drops slot 0 too.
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
    // Reaching a slot here makes its page of 256 objects, even if the caller only reads; the const
    // overload makes none.
    return WithArray(*this, typeCode, [id](auto& array) -> StoredObject& { return array[id]; });
}

const StoredObject& MtnClass::ObjectOf(int64_t typeCode, int64_t id) const
{
    return WithArray(*this, typeCode, [id](const auto& array) -> const StoredObject& { return array[id]; });
}

void MtnClass::ClearObject(int64_t typeCode, int64_t id)
{
    // Clearing key map 0 also removes its built-in image, which is not put back here.
    WithArray(*this, typeCode, [id](auto& array) { array.clear(id); });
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
