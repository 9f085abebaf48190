#include "model/FM_Class.h"

#include "platform/Exceptions.h"

FM_Class::FM_Class()
{
    for (auto& block : Data)
        block = platform::ByteBuffer(kBlockSize);
}

void FM_Class::ApplyData(Int layer, const platform::ByteBuffer& data)
{
    if (data.size() < 100)
        return;
    if (layer < 0 || layer >= static_cast<Int>(Data.size()))
        throw platform::OutOfBoundsException("FM layer " + std::to_string(layer));
    Data[static_cast<std::size_t>(layer)] = data;
}
