#include "midi/ObjectModule.h"

#include "midi/IOClass.h"

namespace ObjectModule {

int64_t Cur_Chain = 0;
int64_t Chunk_Size_IN = 0;
int64_t Chunk_Size_OUT = 0;

IOClass& I_O_I()
{
    static IOClass io;
    return io;
}

} // namespace ObjectModule
