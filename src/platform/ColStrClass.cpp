/*
 * Each operation checks its bounds before it touches A, and the items stay without gaps from slot
 * 0.
 */
#include "platform/ColStrClass.h"

#include "platform/Exceptions.h"

#include <utility>

void ColStrClass::Add(const std::string& text)
{
    if (full())
        throw platform::OutOfBoundsException("the list holds " + std::to_string(kCapacity) + " items already");
    A[static_cast<std::size_t>(Count)] = text;
    ++Count;
}

void ColStrClass::Remove() { RemoveItem(0); }

void ColStrClass::Up(Int n)
{
    if (n < 1 || n > Count - 1)
        return;
    std::swap(A[static_cast<std::size_t>(n)], A[static_cast<std::size_t>(n - 1)]);
}

void ColStrClass::Down(Int n)
{
    // Int is signed: on an empty list the bound is -2, so no n passes.
    if (n < 0 || n > Count - 2)
        return;
    std::swap(A[static_cast<std::size_t>(n)], A[static_cast<std::size_t>(n + 1)]);
}

void ColStrClass::RemoveItem(Int n)
{
    if (n < 0 || n > Count - 1)
        return;
    // With Count 3, n = 0 moves slot 1 to 0 and 2 to 1, then slot 2 is cleared.
    for (Int i = n; i < Count - 1; ++i)
        A[static_cast<std::size_t>(i)] = std::move(A[static_cast<std::size_t>(i + 1)]);
    --Count;
    A[static_cast<std::size_t>(Count)].clear();
}
