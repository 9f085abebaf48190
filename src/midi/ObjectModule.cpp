#include "midi/ObjectModule.h"

#include "midi/IOClass.h"

#include <memory>

namespace ObjectModule {

int64_t Cur_Chain = 0;
int64_t Chunk_Size_IN = 0;
int64_t Chunk_Size_OUT = 0;

namespace {
std::unique_ptr<IOClass>& theIO()
{
    static std::unique_ptr<IOClass> io;
    return io;
}
} // namespace

IOClass& I_O_I()
{
    if (!theIO())
        theIO() = std::make_unique<IOClass>();
    return *theIO();
}

IOClass& New_I_O_I()
{
    // The old engine lets go of any window it still writes into before it goes.
    if (theIO())
        theIO()->CancelReceive();
    theIO() = std::make_unique<IOClass>();
    return *theIO();
}

} // namespace ObjectModule
