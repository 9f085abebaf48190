#pragma once
// The object store: the instrument's objects in memory, one array per object type, indexed by
// object ID. Every slot 0-8191 always holds a stored object (a new one has an empty image);
// indexing outside 0-8191 raises OutOfBoundsException.
#include "model/ObjAlgClass.h"
#include "model/ObjArpClass.h"
#include "model/ObjCCSClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjFXPresetClass.h"
#include "model/ObjMinorClasses.h"
#include "model/ObjMultiClass.h"
#include "model/ObjPatShiftClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSongClass.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

// One array of stored objects of one class, slots 0-8191.
template <class T>
class StoreArray {
public:
    static constexpr int64_t kSlots = 8192;

    StoreArray() : objects_(kSlots) {}

    T& operator[](int64_t id) { return objects_[index(id)]; }
    const T& operator[](int64_t id) const { return objects_[index(id)]; }
    T& at(int64_t id) { return objects_[index(id)]; }
    const T& at(int64_t id) const { return objects_[index(id)]; }
    // Puts a new, empty object into the slot (the instrument deleted the object).
    void clear(int64_t id) { objects_[index(id)] = T(); }
    static constexpr int64_t size() { return kSlots; }

private:
    static std::size_t index(int64_t id)
    {
        if (id < 0 || id >= kSlots)
            throw platform::OutOfBoundsException("object ID " + std::to_string(id) + " outside 0-8191");
        return static_cast<std::size_t>(id);
    }
    std::vector<T> objects_;
};

class MtnClass {
public:
    static constexpr int64_t kSlots = 8192;

    MtnClass();
    MtnClass(const MtnClass&) = default;
    MtnClass& operator=(const MtnClass&) = default;

    // Fills every slot of every array with a new, empty object; key map 0 gets its built-in
    // image ("Nuvo Sine" padded with spaces to 22 bytes).
    void Constructor();

    // The stored object of an object type code (object-transfer protocol) and ID. An unknown
    // type code or an ID outside 0-8191 raises OutOfBoundsException.
    StoredObject& ObjectOf(int64_t typeCode, int64_t id);
    const StoredObject& ObjectOf(int64_t typeCode, int64_t id) const;
    // Puts a new, empty object of the type's class into the slot.
    void ClearObject(int64_t typeCode, int64_t id);
    // True when typeCode names one of the store's thirteen arrays.
    static bool HasType(int64_t typeCode);
    // The thirteen type codes in the order of the arrays.
    static const std::vector<int64_t>& TypeCodes();

    StoreArray<ObjAlgClass> Alg;
    StoreArray<ObjPatIntClass> Patt_Int;
    StoreArray<ObjPatShiftClass> Patt_Shift;
    StoreArray<ObjPatVelClass> Patt_Vel;
    StoreArray<ObjProgramClass> Program;
    StoreArray<ObjSongClass> Song;
    StoreArray<ObjFXChainClass> FXXChain;
    StoreArray<ObjSampleClass> Sample;
    StoreArray<ObjKeyMapClass> KeyMap;
    StoreArray<ObjFXPresetClass> FX_Box;
    StoreArray<ObjMultiClass> Multi;
    StoreArray<ObjArpClass> Arp_Obj;
    StoreArray<ObjCCSClass> CCS_Obj;

private:
    void giveKeyMapZero();
};
