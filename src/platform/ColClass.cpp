#include "platform/ColClass.h"

#include <QtGlobal>

void ColClass::Add(Int a, Int b, Int c)
{
    // A full queue stores nothing: the triple is lost and the queue keeps what it holds. (Storing
    // it would write past the arrays.)
    if (Count >= kCapacity) {
        ++dropped_;
        if (!overflowLogged_) {
            overflowLogged_ = true;
            qInfo("note queue full (%d notes): later notes are lost until it is read again", kCapacity);
        }
        return;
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
