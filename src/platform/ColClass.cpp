#include "platform/ColClass.h"

#include <QtGlobal>

void ColClass::Add(Int a, Int b, Int c)
{
    if (Count >= kCapacity) {
        Remove();
        ++dropped_;
        if (!overflowLogged_) {
            overflowLogged_ = true;
            qInfo("note queue full (%d notes): the oldest notes are dropped until it is read again", kCapacity);
        }
    }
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
    if (Count == 0)
        overflowLogged_ = false; // drained: a later flood is told again
}
