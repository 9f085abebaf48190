#include "midi/Opcode_Module.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/MidiWindows.h"
#include "midi/Master_Module.h"
#include "midi/SpoolClass.h"

namespace Opcode_Module {

Int ACK_OPCODE = 0;
Int ACK_LayerPlus = 0;
Int ACK_Type = 0;
Int ACK_ID = 0;
std::string ACK_DATA;

void ACK_ACTION(Int id, Int type, Int slot, Int part, Int sub, Int mode)
{
    const Int code = ACK_OPCODE;
    if (code >= 3000 && code <= 4000 && ACK_Type != 0 && (type != ACK_Type || id != ACK_ID)) {
        // Not the acknowledgement of the delete: it belongs to whatever else is under way. Taken
        // here (the instrument refused the delete, then acknowledged something else), it would
        // confirm a delete that did not happen, read back another object under the wrong ID, and
        // the transmit spool waiting for it would never go on.
        if (Write_Module::SendSpoolON && Write_Module::SendSpool)
            Write_Module::SendSpool->Send();
        return;
    }
    ACK_OPCODE = 0;
    ACK_DATA.clear();
    if (code == 1301) {
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ACK_LayerPlus);
        return;
    }
    if (code >= 3000 && code <= 4000) {
        ACK_Type = 0;
        ACK_ID = 0;
        Master_Module::DeleteConfirmed(code - 3000, id);
        switch (code - 3000) {
        case 2: MidiWindows::ShowRecR(506, 5, 0, 0, id); break;
        case 11: MidiWindows::ShowRecR(508, 10, 0, 0, id); break;
        case 13: MidiWindows::ShowRecR(501, 502, 0, 0, id); break;
        default: break;
        }
    }
    (void)slot;
    (void)part;
    (void)sub;
    (void)mode;
}

std::string TrimSpaceName(const platform::ByteBuffer& bytes)
{
    std::string text = bytes.toString();
    for (char& c : text) {
        const unsigned v = static_cast<unsigned char>(c);
        if (v < 20 || v > 127)
            c = ' ';
    }
    while (text.size() < 20)
        text.push_back(' ');
    return text;
}

} // namespace Opcode_Module
