#pragma once
// A program held as one byte string: a 21-byte head (the name in 20 bytes, zero-padded or cut,
// then the main category in one byte) followed by the program's bank-file chunk, numbered as
// program 0. Name and category are read from the head; the common, info-page and virtual-table
// sections from the chunk by their tags. Every change loads the chunk into a fresh program edit
// buffer, changes it there and writes the whole string anew.
#include <cstdint>
#include <string>

class MtnProgClass;

class Patch_Obj {
public:
    using Int = int64_t;
    std::string Data;

    std::string Name() const;
    // Byte 21 (0-255); 0 for a string shorter than 21 bytes.
    Int Cat() const;
    bool Exist() const;
    std::string GetPage() const;
    std::string GetVirTable() const;
    void Rename(const std::string& name);
    // The category goes in as its low eight bits.
    void SetCat(Int category);
    void SetPage(const std::string& block);
    void SetVirTable(const std::string& block);

private:
    // Takes into a fresh edit buffer what this wrapper's chunk holds readably: the name, the
    // info pages and the virtual-parameter table.
    void keepReadable(MtnProgClass& edit) const;
    template <class Change>
    void rebuild(Change change);
};
