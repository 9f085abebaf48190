// The program edit buffer itself: construction, name, plain block copies, the channel a buffer
// belongs to, and the FX and algorithm references of the program and its layers.
#include "model/MtnProgClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/FM_Class.h"
#include "model/ObjProgramClass.h"
#include "model/CCS_Class.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

MtnProgClass::MtnProgClass() { Constructor(); }
MtnProgClass::~MtnProgClass() = default;

void MtnProgClass::ForgetInstrumentParts()
{
    for (auto& fm : L_FM)
        if (fm)
            fm->DATA = FM_Class().DATA;
    if (CC_S)
        CC_S->Data = CCS_Class().Data;
}

void MtnProgClass::Constructor()
{
    DAT_C = {};
    DAT_K = {};
    DAT_I = {};
    DAT_ARP = {};
    DAT_VPS = {};
    DAT_PAD = {};
    for (auto& layer : LAY_X)
        layer = LayerIntClass();
    for (int i = 0; i < 8; ++i)
        L_FM[i] = std::make_unique<FM_Class>();
    CC_S = std::make_unique<CCS_Class>();
}

LayerIntClass& MtnProgClass::layerAt(Int n)
{
    if (n < 0 || n >= kLayerSlots)
        throw platform::OutOfBoundsException("layer " + std::to_string(n));
    return LAY_X[static_cast<std::size_t>(n)];
}

const LayerIntClass& MtnProgClass::layerAt(Int n) const { return const_cast<MtnProgClass*>(this)->layerAt(n); }

MtnProgClass::Int MtnProgClass::ownChannel() const
{
    for (Int ch = 0; ch < 16; ++ch)
        if (Program_Banks_Module::MtnEDIT[ch].get() == this)
            return ch;
    return Declaration_Module::CUR_CHANNEL;
}

bool MtnProgClass::isShownProgram() const
{
    const Int ch = Declaration_Module::CUR_CHANNEL;
    return ch >= 0 && ch < 16 && Program_Banks_Module::MtnEDIT[ch].get() == this;
}

bool MtnProgClass::holdsProgram() const { return DAT_C.size() == ObjProgramClass::kCommonSize; }

std::string MtnProgClass::ProgramName() const
{
    const auto zero = pName.find('\0');
    return zero == std::string::npos ? pName : pName.substr(0, zero);
}

void MtnProgClass::Rename(const std::string& name) { pName = name; }

void MtnProgClass::SetAlgData(Int layer, const std::string& data)
{
    if (layer < 0 || layer >= kLayerSlots)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    Alg_Data[static_cast<std::size_t>(layer)] = data;
}

namespace {

// Writes a 16-bit ID high byte first: the high byte is stored and read back, the low byte is the
// rest. An image that ends before the low byte takes the high byte and then raises.
void writeId(platform::ByteBuffer& image, std::size_t high, std::size_t low, int64_t id)
{
    image.setByte(high, static_cast<int>(id / 256));
    image.setByte(low, static_cast<int>(id - int64_t(image.byte(high)) * 256));
}

} // namespace

void MtnProgClass::Change_Insert(Int id)
{
    ID_Insert = id;
    CMN_E[84] = id;
    writeId(DAT_C, 84, 85, ID_Insert);
}

void MtnProgClass::Change_AUX1(Int id)
{
    ID_Aux1 = id;
    CMN_E[96] = id;
    writeId(DAT_C, 96, 97, ID_Aux1);
}

void MtnProgClass::Change_AUX2(Int id)
{
    ID_Aux2 = id;
    CMN_E[108] = id;
    writeId(DAT_C, 108, 109, ID_Aux2);
}

void MtnProgClass::Change_LayInsert(Int layer, Int id)
{
    LayerIntClass& l = layerAt(layer);
    ID_LayInsert[static_cast<std::size_t>(layer)] = id;
    writeId(l.MLbL, 276, 277, id);
}

void MtnProgClass::Change_LayAlg(Int layer, Int id)
{
    LayerIntClass& l = layerAt(layer);
    ID_Alg[static_cast<std::size_t>(layer)] = id;
    writeId(l.MLbL, 158, 160, id);
}
