#pragma once
// An ordered list of texts with a fixed capacity of 2001 items (slots 0..2000). The items are
// A[0] .. A[Count - 1]; slots from Count on are not part of the list, whatever they hold.
// Every operation given an index outside its range leaves the list as it was.
#include <array>
#include <cstdint>
#include <string>

class ColStrClass {
public:
    using Int = int64_t;
    static constexpr Int kCapacity = 2001;

    std::array<std::string, kCapacity> A{};
    Int Count = 0;

    bool full() const { return Count >= kCapacity; }
    // Appends the text as the last item; a full list raises platform::OutOfBoundsException and
    // stays as it was.
    void Add(const std::string& text);
    // Removes the first item (nothing on an empty list).
    void Remove();
    // Exchanges items n and n - 1 (1 <= n <= Count - 1).
    void Up(Int n);
    // Exchanges items n and n + 1 (0 <= n <= Count - 2).
    void Down(Int n);
    // Removes item n (0 <= n <= Count - 1); the later items move one place to the front.
    void RemoveItem(Int n);
};
