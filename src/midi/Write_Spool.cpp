// Spooling a range of stored objects of one kind into the instrument.
#include "midi/Write_Module.h"

#include "model/MtnClass.h"
#include "platform/EventLoop.h"

namespace Write_Module {

void SpoolRange(MtnClass& store, Int typeCode, Int first, Int last, bool onlyIfChanged)
{
    if (!MtnClass::HasType(typeCode))
        throw platform::OutOfBoundsException("no stored objects of type " + std::to_string(typeCode));
    first = std::max<Int>(first, 1);
    last = std::min<Int>(last, MtnClass::kSlots - 1);
    SendSpool = std::make_unique<SpoolClass>();
    for (Int id = first; id <= last; ++id) {
        if (typeCode == ObjProgramClass::kKind.typeCode)
            store.Program[id].Spool_Object(id, id == last, onlyIfChanged);
        else
            store.ObjectOf(typeCode, id).Spool_Object(id, onlyIfChanged);
    }
    if (SendSpool)
        SendSpool->Start(0);
}

void SpoolProgram_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 138, f, l, c); }
void SpoolSetup_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 155, f, l, c); }
void SpoolFXChain_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 156, f, l, c); }
void SpoolAlg_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 149, f, l, c); }
void SpoolSong_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 112, f, l, c); }
void SpoolPattShift_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 163, f, l, c); }
void SpoolPattVel_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 164, f, l, c); }
void SpoolPattInt_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 103, f, l, c); }
void SpoolKeyMap_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 133, f, l, c); }
void SpoolSample_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 158, f, l, c); }
void SpoolArp_ALL(MtnClass& s, Int f, Int l, bool c) { SpoolRange(s, 168, f, l, c); }

} // namespace Write_Module
