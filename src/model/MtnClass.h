#pragma once
// The object store: the instrument's objects in memory, one array per object type, indexed by
// object ID. Every slot 0-8191 reads as a stored object (one never written reads as a new, empty
// object); indexing outside 0-8191 raises OutOfBoundsException. An ID travels in two 7-bit bytes,
// so a slot above 8191 would hold an object that no save, send or transfer ever reaches: it is
// refused where it is asked for rather than kept where it would be lost.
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

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One array of stored objects of one class, slots 0-8191.
//
// The slots are kept in pages of 256, and a page is made when a slot of it is first reached for
// writing (the non-const accessors): a store holds 13 x 8,192 objects, and most stores (a file
// being looked into in the object loader, the factory set) use a few kinds of them. A const read
// of a slot whose page was never made answers one shared empty object of the class, which reads
// exactly as a slot's new object does. A reference taken that way keeps reading empty: take the
// slot through the non-const accessor where it is to follow a later write.
//
// flagRom flags slots ROM; a whole page of them never made is not made for it: its slots read as
// a new, empty object flagged ROM, and the page is made (every object of it flagged) when a slot
// of it is first reached for writing. The object loader flags the 4,095 slots of the factory area
// of its programs and multis that way.
template <class T>
class StoreArray {
public:
    static constexpr int64_t kSlots = 8192;

    StoreArray() = default;
    StoreArray(const StoreArray& other) { copyPages(other); }
    StoreArray& operator=(const StoreArray& other)
    {
        if (this != &other) {
            StoreArray copy(other);
            pages_.swap(copy.pages_);
            std::swap(romPages_, copy.romPages_);
        }
        return *this;
    }
    StoreArray(StoreArray&&) noexcept = default;
    StoreArray& operator=(StoreArray&&) noexcept = default;
    ~StoreArray() = default;

    T& operator[](int64_t id) { return slot(id); }
    const T& operator[](int64_t id) const { return peek(id); }
    T& at(int64_t id) { return slot(id); }
    const T& at(int64_t id) const { return peek(id); }
    // Puts a new, empty object into the slot (the instrument deleted the object).
    void clear(int64_t id)
    {
        const std::size_t i = index(id);
        if (Page* page = pages_[i / kPageSlots].get())
            (*page)[i % kPageSlots] = T();
        else if (romPages_[i / kPageSlots])
            slot(id) = T();
    }
    // Sets ROM on the objects of slots first..last (see above).
    void flagRom(int64_t first, int64_t last)
    {
        for (int64_t id = first; id <= last;) {
            const std::size_t p = index(id) / kPageSlots;
            const int64_t pageFirst = int64_t(p * kPageSlots), pageLast = pageFirst + int64_t(kPageSlots) - 1;
            if (!pages_[p] && id == pageFirst && last >= pageLast) {
                romPages_.set(p);
                id = pageLast + 1;
                continue;
            }
            slot(id).ROM = true;
            ++id;
        }
    }
    static constexpr int64_t size() { return kSlots; }
    // True when the slot's page was made (a slot of it was reached for writing): a slot whose
    // page was never made holds an empty object.
    // A page flagged ROM whole (flagRom) counts as made.
    bool made(int64_t id) const
    {
        const std::size_t p = index(id) / kPageSlots;
        return pages_[p] != nullptr || romPages_[p];
    }

    // f(id, object) for every slot of every page that was made, in ascending ID order. The slots of
    // a page never made all read as an empty object (flagged ROM or not) and are passed over whole:
    // a walk over a store that holds a few thousand objects of a kind looks at their pages only.
    template <class F>
    void forEachMade(F&& f) const
    {
        for (std::size_t p = 0; p < kPages; ++p)
            if (const Page* page = pages_[p].get())
                for (std::size_t k = 0; k < kPageSlots; ++k)
                    f(int64_t(p * kPageSlots + k), page->objects[k]);
    }

    // For a run of writes to neighbouring slots (a bank read from a file): the slots of the page
    // that holds id, the first of them slot pageFirst(id), the page made as a write to one of them
    // makes it. One look-up a page instead of one a slot.
    static constexpr int64_t kSlotsPerPage = 256;
    static int64_t pageFirst(int64_t id) { return int64_t(index(id) / kPageSlots * kPageSlots); }
    T* pageSlots(int64_t id) { return &slot(pageFirst(id)); }
    // The same for reading: nullptr when the page was never made (its slots read empty).
    const T* madePageSlots(int64_t id) const
    {
        const Page* page = pages_[index(id) / kPageSlots].get();
        return page ? page->objects.data() : nullptr;
    }
    // The text the slots of id's page read their bytes from, kept by the page for all of them with
    // one count (ByteBuffer::shareKept): text, when the page keeps it or keeps none yet (it keeps
    // text from now on, as long as it lives); nullptr when it keeps another text.
    const std::shared_ptr<const std::string>* keepText(int64_t id, const std::shared_ptr<const std::string>& text)
    {
        const std::size_t p = index(id) / kPageSlots;
        slot(id);
        std::shared_ptr<const std::string>& kept = pages_[p]->kept;
        if (!kept)
            kept = text;
        return kept == text ? &kept : nullptr;
    }
    // The same for a page every slot of which is given bytes of text now (a bank holding an
    // object for each of its IDs): the page keeps text from now on, whatever it kept before. Each
    // slot must be given its bytes (shareKept of the answer) before any slot of the page is read.
    const std::shared_ptr<const std::string>& keepTextForWholePage(int64_t id,
                                                                  const std::shared_ptr<const std::string>& text)
    {
        const std::size_t p = index(id) / kPageSlots;
        slot(id);
        std::shared_ptr<const std::string>& kept = pages_[p]->kept;
        if (kept != text)
            kept = text;
        return kept;
    }

private:
    static constexpr std::size_t kPageSlots = std::size_t(kSlotsPerPage);
    static constexpr std::size_t kPages = std::size_t(kSlots) / kPageSlots;
    // A page's text (above) stands before its slots, so that it is freed after them; a copy of a
    // page keeps no text (a copied object holds its own bytes).
    struct Page {
        Page() = default;
        Page(const Page& other) : objects(other.objects) {}
        Page& operator=(const Page&) = delete;
        std::shared_ptr<const std::string> kept;
        std::array<T, kPageSlots> objects;
        T& operator[](std::size_t k) { return objects[k]; }
        const T& operator[](std::size_t k) const { return objects[k]; }
    };

    static std::size_t index(int64_t id)
    {
        if (id < 0 || id >= kSlots)
            throw platform::OutOfBoundsException("object ID " + std::to_string(id) + " outside 0-8191");
        return static_cast<std::size_t>(id);
    }
    static const T& emptyObject()
    {
        static const T empty;
        return empty;
    }
    static const T& emptyRomObject()
    {
        static const T empty = [] {
            T o;
            o.ROM = true;
            return o;
        }();
        return empty;
    }
    T& slot(int64_t id)
    {
        const std::size_t i = index(id);
        std::unique_ptr<Page>& page = pages_[i / kPageSlots];
        // Each object's own constructor sets every member: the page is not zeroed first.
        if (!page) {
            page.reset(new Page);
            if (romPages_[i / kPageSlots]) {
                for (T& o : page->objects)
                    o.ROM = true;
                romPages_.reset(i / kPageSlots);
            }
        }
        return (*page)[i % kPageSlots];
    }
    const T& peek(int64_t id) const
    {
        const std::size_t i = index(id);
        const Page* page = pages_[i / kPageSlots].get();
        return page ? (*page)[i % kPageSlots] : romPages_[i / kPageSlots] ? emptyRomObject() : emptyObject();
    }
    void copyPages(const StoreArray& other)
    {
        for (std::size_t p = 0; p < kPages; ++p)
            if (other.pages_[p])
                pages_[p] = std::make_unique<Page>(*other.pages_[p]);
        romPages_ = other.romPages_;
    }
    std::array<std::unique_ptr<Page>, kPages> pages_{};
    std::bitset<kPages> romPages_; // pages never made whose slots read flagged ROM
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
    // visit(array) on the store's array of a type code, found once for many slots of it (a bank
    // read from a file); an unknown type code raises OutOfBoundsException.
    template <class Store, class Visit>
    static auto WithArray(Store& store, int64_t typeCode, Visit&& visit) -> decltype(visit(store.Alg))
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
