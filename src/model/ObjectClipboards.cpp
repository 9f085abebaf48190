/*
 * Keeps one owned copy per type code in a single map, and makeCopy alone decides which codes take
 * part. Copying builds a fresh object of the matching class from the source's image, so later
 * edits to the source don't reach the clipboard. Pasting code reads the copy through held.
 */
#include "model/ObjectClipboards.h"

#include "model/MtnClass.h"

#include <map>

namespace ObjectClipboards {

namespace {

std::map<Int, std::unique_ptr<StoredObject>>& slots()
{
    static std::map<Int, std::unique_ptr<StoredObject>> s;
    return s;
}

// Only DATA is carried over; the class comes from the type code, not from the source.
template <class T>
std::unique_ptr<StoredObject> copyAs(const StoredObject& source)
{
    auto object = std::make_unique<T>();
    object->CopyFrom(source.DATA);
    return object;
}

} // namespace

std::unique_ptr<StoredObject> makeCopy(Int typeCode, const StoredObject& source)
{
    switch (typeCode) {
    case ObjPatIntClass::kKind.typeCode: return copyAs<ObjPatIntClass>(source);
    case ObjSongClass::kKind.typeCode: return copyAs<ObjSongClass>(source);
    case ObjKeyMapClass::kKind.typeCode: return copyAs<ObjKeyMapClass>(source);
    case ObjFXChainClass::kKind.typeCode: return copyAs<ObjFXChainClass>(source);
    case ObjSampleClass::kKind.typeCode: return copyAs<ObjSampleClass>(source);
    case ObjPatShiftClass::kKind.typeCode: return copyAs<ObjPatShiftClass>(source);
    case ObjPatVelClass::kKind.typeCode: return copyAs<ObjPatVelClass>(source);
    case ObjArpClass::kKind.typeCode: return copyAs<ObjArpClass>(source);
    case ObjCCSClass::kKind.typeCode: return copyAs<ObjCCSClass>(source);
    case ObjFXPresetClass::kKind.typeCode: return copyAs<ObjFXPresetClass>(source);
    case ObjMultiClass::kKind.typeCode: return copyAs<ObjMultiClass>(source);
    default: return nullptr;
    }
}

bool hasClipboard(Int typeCode)
{
    // An empty song serves for every code, since only the existence of a case matters.
    static const ObjSongClass probe;
    return makeCopy(typeCode, probe) != nullptr;
}

void copy(Int typeCode, const StoredObject& object)
{
    // An unknown code leaves the map untouched. A known one destroys the previous copy, so
    // pointers from held end here.
    if (std::unique_ptr<StoredObject> c = makeCopy(typeCode, object))
        slots()[typeCode] = std::move(c);
}

const StoredObject* held(Int typeCode)
{
    // find, unlike [], adds no empty entry for a kind never copied.
    const auto it = slots().find(typeCode);
    return it == slots().end() ? nullptr : it->second.get();
}

void clear(Int typeCode) { slots().erase(typeCode); }
void clearAll() { slots().clear(); }

} // namespace ObjectClipboards
