// Whole-program copies: the common part with its decoded values, single layers, another edit
// buffer, a stored program, and the stored program image of this buffer.
//
// A copy is checked before it starts, so a copy that cannot be made leaves the buffer whole
// rather than half replaced. The layer loops run straight through without a turn of the event
// loop: a repaint or timer in between would meet a buffer half the old program, half the new.
#include "model/MtnProgClass.h"

#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

namespace {

constexpr std::size_t kNameSize = 20;
constexpr std::size_t kLayerSize = LayerIntClass::kImageSize;

void checkCommon(const platform::ByteBuffer& common)
{
    if (common.size() != MtnProgClass::kCommonSize)
        throw platform::FormatException("a program common image must be " +
                                        std::to_string(MtnProgClass::kCommonSize) + " bytes, not " +
                                        std::to_string(common.size()));
}

void checkLayer(const platform::ByteBuffer& image)
{
    if (!image.empty() && image.size() != kLayerSize)
        throw platform::FormatException("a layer image must be " + std::to_string(kLayerSize) + " bytes, not " +
                                        std::to_string(image.size()));
}

// The layer count the common image names (byte 35): every layer it names is copied, as the dump
// and the bank text take them; a count past the buffer's layer objects fails out of bounds at
// the first it lacks.
int64_t layerCountOf(const platform::ByteBuffer& common) { return common.byte(35); }

std::string upToZero(const std::string& name)
{
    const auto zero = name.find('\0');
    return zero == std::string::npos ? name : name.substr(0, zero);
}

} // namespace

void MtnProgClass::CopyFrom_Common(const std::string& name, const platform::ByteBuffer& common)
{
    checkCommon(common);
    pName = upToZero(name);
    DAT_C = common;
    SetCommonEXP();
}

void MtnProgClass::CopyFrom_Layer(Int layer, const platform::ByteBuffer& image)
{
    layerAt(layer).SETLayer(layer, image, isShownProgram());
    Set_LayerDataEXP(layer);
}

void MtnProgClass::CopyFrom_MtnProgClass(const MtnProgClass& source)
{
    // A buffer copied onto itself would decode its common image again over the values edited
    // since they were last collected into it, and lose those edits: it stays as it is.
    if (&source == this)
        return;
    checkCommon(source.DAT_C);
    const int64_t count = layerCountOf(source.DAT_C);
    for (int64_t n = 0; n < count; ++n) {
        (void)layerAt(n);
        checkLayer(source.layerAt(n).MLbL);
    }

    CopyFrom_Common(source.pName, source.DAT_C);
    CopyFrom_Zuv(source.DAT_K);
    for (int64_t n = 0; n < ProgramLayerNo; ++n)
        CopyFrom_Layer(n, source.layerAt(n).MLbL);
    CopyFrom_Info(source.DAT_I);
    CopyFrom_VPS(source.DAT_VPS);
    CopyFrom_ARP(source.DAT_ARP);
    CopyFrom_PAD(source.DAT_PAD);
    Origin = source.Origin;
}

void MtnProgClass::CopyFrom_Obj(const ObjProgramClass& source)
{
    const platform::ByteBuffer exported = source.EXPORT_Common();
    const std::string name = exported.mid(0, std::min(kNameSize, exported.size())).toString();
    const platform::ByteBuffer common = source.GET_Common();
    checkCommon(common);
    const int64_t count = layerCountOf(common);
    std::vector<platform::ByteBuffer> layers;
    for (int64_t n = 0; n < count; ++n) {
        (void)layerAt(n);
        layers.push_back(source.GET_Layer(n));
        checkLayer(layers.back());
    }
    const platform::ByteBuffer organ = source.GET_Zuv();
    const platform::ByteBuffer info = source.GET_Info();
    const platform::ByteBuffer table = source.GET_VPS();
    const platform::ByteBuffer arp = source.GET_ARP();
    const platform::ByteBuffer pads = source.GET_PAD();

    CopyFrom_Common(name, common);
    CopyFrom_Zuv(organ);
    for (int64_t n = 0; n < count; ++n)
        CopyFrom_Layer(n, layers[static_cast<std::size_t>(n)]);
    CopyFrom_Info(info);
    CopyFrom_VPS(table);
    CopyFrom_ARP(arp);
    CopyFrom_PAD(pads);
}

platform::ByteBuffer MtnProgClass::Render_Obj()
{
    platform::ByteBuffer image;
    std::string name = pName;
    name.resize(kNameSize, '\0');
    image.append(platform::ByteBuffer::fromString(name));
    image.append(platform::ByteBuffer::fromString(std::string("Mtn") + char(4) + char(5)));
    image.append(DAT_C);
    // The stored image holds every part at a fixed offset: a program without an organ segment
    // gets a segment of zeros, and a layer without data 318 zero bytes, so the parts after
    // them stay where readers look for them.
    const bool whole = DAT_C.size() == kCommonSize;
    if (DAT_K.size() > 1)
        image.append(DAT_K.mid(1, DAT_K.size() - 1));
    else if (whole)
        image.append(platform::ByteBuffer(kOrganSize - 1));
    // Every layer the count names; a count past the layer objects fails at the first it lacks.
    const Int count = ProgramLayerNo;
    for (Int n = 0; n < count; ++n) {
        const platform::ByteBuffer& layer = layerAt(n).MLbL;
        image.append(layer.empty() ? platform::ByteBuffer(kLayerSize) : layer);
    }
    if (count < kMaxLayers)
        image.append(uint8_t(0));
    // Bytes after the last info entry (a received info page may carry some) would shift every
    // section behind the info block.
    image.append(InfoEntries());
    image.append(DAT_VPS);
    image.append(DAT_ARP);
    image.append(DAT_PAD);
    return image;
}
