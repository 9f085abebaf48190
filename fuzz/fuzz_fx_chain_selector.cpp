// What the FX chain and FX preset selectors read of stored images from outside (files, SysEx):
// any bytes as an FX chain give at most 16 box buttons and category lists in ascending order with
// each chain once, never a read past the image; any bytes as an FX preset name its algorithm or
// nothing.
#include "model/Declaration_Module.h"
#include "model/FXChainCategories.h"
#include "model/MtnClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    fuzzsupport::initOnce();
    FX_Alg_Class::Texts texts;
    for (const char* code : {"----", "Rvrb", "CDly", "Zuva", "Zuvb", "Pan ", "EQ  ", "Stim"})
        texts.categories.append(code, 4);
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    FXALGModule::FX_Alg_Obj->Constructor(texts);
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    const platform::ByteBuffer bytes = platform::ByteBuffer::fromString(std::string(reinterpret_cast<const char*>(data), size));
    MtnClass& store = Declaration_Module::MtnOBJ();
    store.FXXChain[77].CopyFrom(bytes);
    store.FXXChain[78].CopyFrom(bytes);
    if (FXChainCategories::boxesOf(store.FXXChain[77]).size() > 16)
        std::abort();
    for (const auto& list : FXChainCategories::classify(store)) {
        // Two chains of at most 16 boxes, each box feeding a list once at most.
        if (list.size() > 32)
            std::abort();
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i] < list[i - 1])
                std::abort();
    }
    store.FX_Box[5].CopyFrom(bytes);
    try {
        (void)store.FX_Box[5].AlgName();
        (void)store.FX_Box[5].AlgType();
    } catch (const platform::RuntimeException&) {
        // A short image names no algorithm: the selector shows none.
    }
    store.FXXChain.clear(77);
    store.FXXChain.clear(78);
    return 0;
}
