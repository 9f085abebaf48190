/*
 * Keeps one shared diagram model and one set of block tables, and answers the function catalogue's
 * questions from the two together. An algorithm image, either handed in or fetched from the stored
 * algorithms, is unpacked into a program's layer, copied into a fresh model and then used to fill
 * the tables. Each lookup passes Tables with a wiring built from the current model, so a model
 * must be in place before the first one.
 */
#include "model/Alg_Fun_Module.h"

#include "model/AlgControl.h"
#include "model/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjAlgClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

namespace Alg_Fun_Module {

namespace T = AlgFunctionTables;

std::shared_ptr<AlgControl> AlgCnt;

void TakeLayerAlgorithm(MtnProgClass& program, Int layer, const platform::ByteBuffer& image)
{
    if (layer < 0 || layer >= MtnProgClass::kMaxLayers)
        throw platform::OutOfBoundsException("algorithm of layer " + std::to_string(layer));
    if (image.size() != ObjAlgClass::kImageSize)
        throw platform::FormatException("an algorithm must hold 24 bytes, not " + std::to_string(image.size()));
    // The new model is filled privately and published only at the assignment to AlgCnt, so an
    // exception from ALGTYPECONFIG leaves the former diagram in place, though the layer has been
    // unpacked by then.
    auto model = std::make_shared<AlgControl>();
    LayerIntClass& l = program.layerAt(layer);
    l.UnPackAlg(image);
    model->NoIns = l.NoIns;
    model->NoOuts = l.NoOuts;
    model->ConnectIN = l.ConnectIN;
    model->AlgTypeNo = l.AlgType;
    const auto n = std::size_t(layer);
    const std::array<Int, 4> codes{ModToVP_module::Mod_A_Box[n][14], ModToVP_module::Mod_B_Box[n][14],
                                   ModToVP_module::Mod_C_Box[n][14], ModToVP_module::Mod_D_Box[n][14]};
    // The boxes take the names of the layer's DSP functions under the new grouping and kinds.
    model->ALGTYPECONFIG(codes[0], codes[1], codes[2], codes[3]);
    // Must come before configure(), which takes its grouping from AlgCnt through wiring(): in the
    // other order the rows would be laid out under the former algorithm, or the first call would
    // throw for want of a model.
    AlgCnt = model;
    // The block tables hold the rows of those functions, for the field ranges and value texts
    // read after the algorithm is shown.
    configure(codes);
}

bool TakeStoredLayerAlgorithm(MtnProgClass& program, Int layer)
{
    if (layer < 0 || layer >= MtnProgClass::kMaxLayers || !Declaration_Module::MtnOBJ)
        return false;
    const Int id = program.ID_Alg[std::size_t(layer)];
    if (id < 1 || id >= MtnClass::kSlots)
        return false;
    const ObjAlgClass& stored = Declaration_Module::MtnOBJ->Alg[std::size_t(id)];
    // Tested here so that a slot without a full image gives false; TakeLayerAlgorithm would throw
    // for the same size.
    if (stored.DATA.size() != ObjAlgClass::kImageSize)
        return false;
    TakeLayerAlgorithm(program, layer, stored.DATA);
    return true;
}
T::BlockTables Tables;

int64_t AlgFU(int64_t code)
{
    // No result is itself an alias or a code without a function other than 60, so normalising
    // twice changes nothing: 7 gives 3, and 3 falls to the default and stays 3.
    switch (code) {
    case 0: case 1: case 6: case 8: case 10: case 12: case 13: case 14: case 17: case 18: case 21:
    case 24: case 25: case 26: case 28: case 29: case 30: case 31: case 32: case 33: case 35: case 44:
    case 46: case 47: case 48: case 49: case 50: case 52: case 53: case 54: case 55: case 56: case 57:
    case 58: case 59: case 60: case 68: case 71: case 91: case 102: case 103: case 108:
        return 60;
    case 5: return 2;
    case 7: return 3;
    case 9: return 4;
    case 11: return 51;
    case 22: return 15;
    case 23: return 16;
    case 34: return 45;
    default: return code;
    }
}

T::Wiring wiring()
{
    T::Wiring w;
    if (!AlgCnt)
        throw platform::NilObjectException("no algorithm model");
    w.AlgTypeNo = AlgCnt->AlgTypeNo;
    w.NoIns = AlgCnt->NoIns;
    w.NoOuts = AlgCnt->NoOuts;
    return w;
}

std::string ALGTSETCAPTION(Int block, Int code) { return T::ALGTSETCAPTION(Tables, wiring(), block, code); }
std::string ALGFUN0_1(Int block, Int code) { return T::ALGFUN0_1(Tables, wiring(), block, code); }
std::string ALGFUN0_2(Int block, Int code) { return T::ALGFUN0_2(Tables, wiring(), block, code); }
std::string ALGFUN0_3(Int block, Int code) { return T::ALGFUN0_3(Tables, wiring(), block, code); }
std::string ALGFUN0_4(Int block, Int code) { return T::ALGFUN0_4(Tables, wiring(), block, code); }
void ALGTSETPAD(Int block, Int code) { T::ALGTSETPAD(Tables, wiring(), block, code); }
std::array<std::string, 4> configure(const std::array<Int, 4>& codes) { return T::configure(Tables, wiring(), codes); }

} // namespace Alg_Fun_Module
