// Stored programs and FX chains fed from outside: the first byte picks what the rest is (a bank
// chunk, a packed section, a whole image). A refused input must leave the object exactly as it
// was; an accepted one must answer every reader without a fault.
#include "FuzzSupport.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

namespace {

// Results are thrown away: a reader passes by returning at all. The getters stand outside the try,
// so an exception from one of them ends the run as a failure, while the packers below may refuse
// with a RuntimeException.
void readProgram(const ObjProgramClass& p)
{
    (void)p.Name();
    (void)p.Complete();
    (void)p.GET_Info();
    (void)p.GET_VPS();
    (void)p.GET_ARP();
    (void)p.GET_PAD();
    (void)p.Get_ObjDep_PrgFX();
    (void)p.Get_ObjDep_PrgAlg();
    (void)p.get_ARP_Type();
    for (int64_t k = 0; k < 4; ++k) {
        (void)p.VP_ip_String(k);
        (void)p.VP_vp_value(k);
    }
    // One try covers all three, so a throw from the first skips the other two for this input.
    try {
        (void)p.PACK_Info_Data();
        (void)p.PACK_VirTable_Data();
        (void)p.ProgramPropertyTexts(1);
    } catch (const platform::RuntimeException&) {
    }
}

// A RuntimeException ends the sequence, leaving the later readers uncalled for that chain.
void readChain(ObjFXChainClass& c)
{
    try {
        c.Set_Par_Obj();
        (void)c.GET_BASE();
        (void)c.GET_INFO();
        (void)c.z_GET_INFO();
        (void)c.VP_fx_String(0);
        (void)c.FX_MODX();
        (void)c.GET_BOX(0);
    } catch (const platform::RuntimeException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (!Declaration_Module::MtnOBJ)
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    // Two selector bytes are required; exactly two still runs, with an empty payload.
    if (size < 2)
        return 0;
    // A first byte of 15 gives 7, the FX chain; 14 gives 6, which lands in the switch's default.
    const int which = data[0] % 8;
    const int layer = data[1] % 32;
    const platform::ByteBuffer input =
        platform::ByteBuffer::fromString(std::string(reinterpret_cast<const char*>(data + 2), size - 2));

    ObjProgramClass p;
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.Layer_Insert(1);
    p.Layer_Insert(0);
    if (which == 7) {
        ObjFXChainClass c;
        c.CopyFrom(input);
        readChain(c);
        // Taken after the first read, so anything Set_Par_Obj changes in DATA isn't blamed on the
        // refused unpack.
        const platform::ByteBuffer before = c.DATA;
        try {
            c.U_Format_FXC(input);
        } catch (const platform::FormatException&) {
            if (!(c.DATA == before))
                __builtin_trap();
        }
        readChain(c);
        return 0;
    }
    // The layer inserts above must come first, or a refusal would be compared with the wrong
    // state.
    const platform::ByteBuffer before = p.DATA;
    try {
        switch (which) {
        case 0: p.U_Format_PRG(input); break;
        case 1: p.U_Format_PRG_Old(input); break;
        case 2: p.IMPORT_Info(input); break;
        case 3: p.IMPORT_VirPar(input); break;
        case 4: p.IMPORT_Common(input); break;
        case 5: p.IMPORT_Layer(layer, input); break;
        default: p.CopyFrom(input); break;
        }
    } catch (const platform::FormatException&) {
        if (!(p.DATA == before))
            __builtin_trap();
    } catch (const platform::OutOfBoundsException&) {
        if (!(p.DATA == before))
            __builtin_trap();
    }
    readProgram(p);
    // If the insert throws, the delete is skipped; no rollback is checked here, only that the
    // program still reads.
    try {
        p.Layer_Insert(layer);
        p.Layer_Delete(layer);
    } catch (const platform::RuntimeException&) {
    }
    readProgram(p);
    return 0;
}
