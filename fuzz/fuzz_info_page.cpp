// Info-page blocks from outside: the first byte picks the block (info, table, or one of the
// three FX info blocks), the rest is the block as an edit buffer or FX chain holds it. Whatever
// arrives, the info-page object takes it or refuses it whole; every count it then holds stays
// within its lists, every row describes itself without failing, and what it writes back reads
// back the same.
#include "FuzzSupport.h"

#include "model/VPTClass.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    if (size < 1)
        return 0;
    static VPTClass model;
    const platform::ByteBuffer block =
        platform::ByteBuffer::fromString(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        switch (data[0] % 5) {
        case 0: model.Decode_IP(block); break;
        case 1: model.Decode_VP(block); break;
        case 2: model.Decode_FX_INS(block); break;
        case 3: model.Decode_FX_AUX1(block); break;
        case 4: model.Decode_FX_AUX2(block); break;
        }
    } catch (const platform::FormatException&) {
        // Refused whole.
    }
    const PVP_Class& v = model.PVP;
    for (int64_t count : {v.Item_Count_IP, v.Item_Count_VP, v.Item_Count_FX_ins, v.Item_Count_FX_aux1,
                          v.Item_Count_FX_aux2, v.MostCount})
        if (count < 0 || count > VPTClass::kEntries)
            __builtin_trap();
    for (int64_t row = 0; row < v.MostCount; ++row) {
        model.Description_Info(row);
        model.Description_CntAssign(row);
        model.Get_SubSystem(row);
        model.Get_vpValue(row);
        model.Parameter_Value(row);
    }
    for (int64_t n = 0; n <= 100; ++n)
        if (const int64_t entry = model.organEntry(n); entry < 0 || entry > 100)
            __builtin_trap();
    VPTClass copy;
    try {
        const platform::ByteBuffer info = model.Collect_IP();
        copy.Decode_IP(info);
        if (!(copy.Collect_IP() == info) || copy.PVP.Item_Count_IP != v.Item_Count_IP)
            __builtin_trap();
    } catch (const platform::FormatException&) {
        // A page the writer refuses (a text too long for its field) is not written at all.
    }
    const platform::ByteBuffer table = model.Collect_VP();
    // A table without room for an entry keeps the version held before it: the copy holds the
    // same one, so what is written reads back the same also then.
    copy.PVP.Version_VP = v.Version_VP;
    copy.Decode_VP(table);
    if (!(copy.Collect_VP() == table) || copy.PVP.Item_Count_VP != v.Item_Count_VP)
        __builtin_trap();
    return 0;
}
