// Songs and shift patterns.
#include "model/ObjPatShiftClass.h"
#include "model/ObjSongClass.h"

#include "midi/SpoolClass.h"

namespace {
// An exclusive bound: OKD calls 100 bytes "Bad" and accepts 101.
constexpr std::size_t kShortestSong = 100;
}

std::string ObjSongClass::OKN() const { return DATA.size() >= 1 ? "" : "Bad"; }

std::string ObjSongClass::OKD() const { return DATA.size() > kShortestSong ? "" : "Bad"; }

void ObjSongClass::ReName(const platform::ByteBuffer& name)
{
    if (DATA.empty())
        DATA = platform::ByteBuffer(kNameSize);
    StoredObject::ReName(name);
}

// A song that fails OKD is skipped silently; the caller gets no error.
void ObjSongClass::Spool_Object(Int id, bool onlyIfChanged)
{
    if (!OKD().empty())
        return;
    StoredObject::Spool_Object(id, onlyIfChanged);
}

void ObjSongClass::SendMe(Int id)
{
    if (!OKD().empty())
        return;
    StoredObject::SendMe(id);
}

platform::ByteBuffer ObjPatShiftClass::Get_Data() const
{
    // A 30-byte image gives the 10 bytes after its name, while one of 22 bytes or fewer comes back
    // whole, name included.
    if (DATA.size() > 22)
        return DATA.mid(kNameSize, DATA.size() - kNameSize);
    return DATA;
}
