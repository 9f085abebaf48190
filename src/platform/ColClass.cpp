#include "platform/ColClass.h"

#include "platform/Exceptions.h"

#include <string>

void ColClass::Add(Int a, Int b, Int c)
{
    // There is no position 2001: the store fails before anything is stored, and the failure
    // goes to the caller.
    if (Count >= kCapacity)
        throw platform::OutOfBoundsException("note queue position " + std::to_string(Count));
    const auto i = static_cast<std::size_t>(Count);
    A[i] = a;
    B[i] = b;
    C[i] = c;
    ++Count;
}

void ColClass::Remove()
{
    if (Count == 0)
        return;
    for (Int i = 1; i < Count; ++i) {
        const auto to = static_cast<std::size_t>(i - 1), from = static_cast<std::size_t>(i);
        A[to] = A[from];
        B[to] = B[from];
        C[to] = C[from];
    }
    --Count;
}
