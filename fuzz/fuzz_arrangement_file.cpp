// An arrangement file a user opens must take any bytes: read as a program arrangement and as a
// multi arrangement, and what reads is rendered again. Nothing may crash or overrun, and what
// renders must read back with the same rows.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const MtnClass* factory = new MtnClass();
    std::string why;
    if (auto a = ArrangementFiles::ProgramFromText(text, int64_t(size % 16), &why, factory))
        checkRoundTrip(*a, false);
    if (auto a = ArrangementFiles::MultiFromText(text, &why, factory))
        checkRoundTrip(*a, true);
    return 0;
}
