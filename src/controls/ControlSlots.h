#pragma once
// A numbered set of parameter controls that a page module owns: slot n holds the control of
// parameter n, or nothing. Making a slot that already holds a control resets that control in
// place, so pointers that pages and hosts keep stay valid across a rebuild (a restart).
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace controls {

template <int N>
class ControlSlots {
public:
    using Int = int64_t;
    static constexpr Int kLast = N - 1;

    QvrVirPRGCont* at(Int slot) const
    {
        return slot >= 0 && slot < N ? slots_[static_cast<std::size_t>(slot)].get() : nullptr;
    }
    // The control of a slot; raises NilObjectException when there is none.
    QvrVirPRGCont& ref(Int slot, const char* set) const
    {
        QvrVirPRGCont* c = at(slot);
        if (!c)
            throw platform::NilObjectException(std::string("no control ") + set + "(" + std::to_string(slot) + ")");
        return *c;
    }
    QvrVirPRGCont& make(Int slot)
    {
        if (slot < 0 || slot >= N)
            throw platform::OutOfBoundsException("control slot " + std::to_string(slot));
        auto& s = slots_[static_cast<std::size_t>(slot)];
        if (s) {
            QvrVirPRGCont* p = s.get();
            p->~QvrVirPRGCont();
            new (p) QvrVirPRGCont();
        } else {
            s = std::make_unique<QvrVirPRGCont>();
        }
        return *s;
    }
    void makeRange(Int first, Int last)
    {
        for (Int i = first; i <= last; ++i)
            make(i);
    }
    void clear()
    {
        for (auto& s : slots_)
            s.reset();
    }
    // How many slots hold a control.
    Int count() const
    {
        Int n = 0;
        for (const auto& s : slots_)
            n += s ? 1 : 0;
        return n;
    }

private:
    std::array<std::unique_ptr<QvrVirPRGCont>, N> slots_{};
};

} // namespace controls
