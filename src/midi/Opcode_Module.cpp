#include "midi/Opcode_Module.h"

namespace Opcode_Module {

Int ACK_OPCODE = 0;
std::string ACK_DATA;

void ACK_ACTION(Int id, Int type, Int slot, Int part, Int sub, Int mode)
{
    ACK_OPCODE = 0;
    ACK_DATA.clear();
}

} // namespace Opcode_Module
