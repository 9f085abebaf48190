// An arrangement file a user opens must take any bytes: read as a program arrangement and as a
// multi arrangement, and what reads is rendered again. Nothing may crash or overrun, and what
// renders must read back with the same rows. The loaders' destination choices run on what reads.
#include "FuzzSupport.h"

#include "files/ArrangementFiles.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

namespace {

void checkRoundTrip(SetupArrangeClass& a, bool multi)
{
    const std::string again = multi ? a.RenderSTP(a.SetID) : a.RenderPRG(a.PrgId);
    if (again.empty())
        return; // refused with a message (missing data, shared destinations)
    std::string why;
    auto b = multi ? ArrangementFiles::MultiFromText(again, &why, nullptr)
                   : ArrangementFiles::ProgramFromText(again, a.mCHAN, &why, nullptr);
    if (!b || b->DepList.Count() != a.DepList.Count())
        __builtin_trap();
}

// What the loaders do with a file's arrangement before they save or send it: free IDs from a
// store, the destinations cleared again, and the text rendered under them.
void chooseDestinations(SetupArrangeClass& a, bool multi)
{
    static const MtnClass* store = new MtnClass();
    for (std::string_view space : {SetupArrangeClass::kProgram, SetupArrangeClass::kInsert, SetupArrangeClass::kLayerAlg})
        a.AssignUnused(*store, space);
    (void)(multi ? a.RenderSTP(a.SetID) : a.RenderPRG(a.PrgId));
    a.ClearAllnewdest();
    a.EditSelectAll(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const MtnClass* factory = new MtnClass();
    std::string why;
    if (auto a = ArrangementFiles::ProgramFromText(text, int64_t(size % 16), &why, factory)) {
        checkRoundTrip(*a, false);
        chooseDestinations(*a, false);
    }
    if (auto a = ArrangementFiles::MultiFromText(text, &why, factory)) {
        checkRoundTrip(*a, true);
        chooseDestinations(*a, true);
    }
    return 0;
}
