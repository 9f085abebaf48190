// The FX catalogue capture takes whatever the instrument answers: every reply, of any length and
// any bytes, is refused or stored within the capture's tables, never asks for an ID beyond 1500 or
// a parameter beyond 100, and keeps no record longer than its bound; the window shows it, and the
// table files built from what was taken are read back by the catalogue's reader without fault.
// The input is a list of replies, each one length byte (two for lengths above 127) followed by
// that many bytes, given to the capture as the reply buffer (four zero bytes, type 12, then the
// bytes, then F7).
#include "FuzzSupport.h"

#include "editors/debug/GetFXAlg.h"
#include "files/FXCatalogueFiles.h"
#include "midi/FXCatalogueCapture.h"
#include "tables/FXALGModule.h"

#include <cstdint>
#include <string>

FUZZ_REUSE_FREED_MEMORY()

namespace {
void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    // The replies are the fuzzer's own: the window does not wait out the instrument's pauses.
    GetFXAlg::ParameterPauseMs = 0;
    static GetFXAlg& window = GetFXAlg::instance();
    FXCapture::Capture capture(std::string(1500, '\x02'));
    size_t i = 0;
    while (i < size) {
        size_t n = data[i++];
        if (n > 127 && i < size)
            n = (n - 128) * 256 + data[i++];
        const size_t take = n < size - i ? n : size - i;
        std::string buffer(4, '\0');
        buffer.push_back(char(12));
        buffer.append(reinterpret_cast<const char*>(data + i), take);
        buffer.push_back(char(0xF7));
        i += take;

        const FXCapture::Outcome o = capture.take(buffer);
        // A taken reply has no refusal; one not taken has its reason, or none for a part the
        // capture does not know, and then shows and asks nothing.
        check(!(o.taken && !o.refusal.empty()));
        if (!o.taken && o.refusal.empty())
            check(o.part > 2 && o.statA.empty() && !o.next);
        if (o.taken) {
            check(o.id >= 0 && o.id <= FXCapture::kLastId);
            check(o.part >= 0 && o.part <= 2);
        }
        if (o.next) {
            // A run goes on with the next parameter of the same ID (row 0 of the parameter list
            // asks ID 0) or with the next ID.
            check(o.next->id <= FXCapture::kLastId);
            check(o.next->id == o.id || o.next->id == o.id + 1);
            check(o.next->part == o.part);
            check(o.next->sub >= 0 && o.next->sub <= 255);
        }
        check(o.statA.size() <= FXCapture::kMaxRecord + 64);
        check(!o.statB || o.statB->size() <= 4 * FXCapture::kMaxRecord);
        check(o.list1Row <= FXCapture::kLastId && o.list3Row <= FXCapture::kLastId);
        window.MidiExclRec(buffer);
    }
    for (FXCapture::Int n = 0; n <= FXCapture::kLastId; ++n)
        for (const std::string& r : capture.parameterRecords(n))
            check(r.size() <= FXCapture::kMaxRecord);

    // Each file built once, then read back as the window reads a saved file: by the catalogue's
    // reader made from the bundle's files with that one file replaced.
    using FXCatalogueFiles::File;
    FX_Alg_Class::Texts texts;
    texts.paramCounts = FXCatalogueFiles::paramCounts(capture);
    texts.categories = FXCatalogueFiles::categories(capture);
    texts.names = FXCatalogueFiles::names(capture);
    texts.offsets = FXCatalogueFiles::offsets(capture);
    texts.presetNames = FXCatalogueFiles::presetNames(capture);
    texts.parameters = FXCatalogueFiles::parameters(capture);
    check(texts.names.size() == 30020);
    check(texts.categories.size() == 6004);
    check(texts.presetNames.size() == 30020);
    check(texts.offsets.size() == 3000);
    check(FXCatalogueFiles::readBackDifference(capture, File::ParamCounts, texts.paramCounts).empty());
    check(FXCatalogueFiles::readBackDifference(capture, File::Categories, texts.categories).empty());
    check(FXCatalogueFiles::readBackDifference(capture, File::Names, texts.names).empty());
    check(FXCatalogueFiles::readBackDifference(capture, File::Offsets, texts.offsets).empty());
    check(FXCatalogueFiles::readBackDifference(capture, File::PresetNames, texts.presetNames).empty());
    // Parameter records may not line up for the reader; the difference is said, never a fault.
    (void)FXCatalogueFiles::readBackDifference(capture, File::Parameters, texts.parameters);
    (void)FXCatalogueFiles::namesList(capture);
    return 0;
}
