// Inside a stored FX chain: the per-box tables from the FX algorithm catalogue, single chain
// settings read and written by their chain-base offset (written ones also sent as parameter
// messages), and the decoding of the 30 modulation records.
#include "model/Declaration_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "model/ObjFXChainClass.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <optional>

namespace {

using Int = ObjFXChainClass::Int;

const FX_Alg_Class& catalogue()
{
    if (!FXALGModule::FX_Alg_Obj)
        throw platform::NilObjectException("FX algorithm catalogue not loaded");
    return *FXALGModule::FX_Alg_Obj;
}

struct Address {
    Int segment;
    Int index;
    Int number;
};

// The parameter-message address of a chain-base offset; nothing for an offset without one.
std::optional<Address> addressOf(Int k)
{
    static constexpr Int kLfoNumbers[] = {2, 0, 1, 4, 3};
    if (k >= 4 && k <= 8)
        return Address{0, 0, kLfoNumbers[k - 4]};
    if (k >= 12 && k <= 16)
        return Address{0, 1, kLfoNumbers[k - 12]};
    if (k >= 20 && k <= 23)
        return Address{1, 0, k - 20};
    if (k == 25)
        return Address{1, 0, 4};
    if (k >= 28 && k <= 31)
        return Address{1, 1, k - 28};
    if (k == 33)
        return Address{1, 1, 4};
    for (Int f = 0; f < 4; ++f) {
        const Int first = 35 + 4 * f;
        if (k >= first && k <= first + 2)
            return Address{2, f, k - first};
    }
    if (k >= 50 && k < 350) {
        const Int r = (k - 50) / 10;
        const Int field = k - 50 - 10 * r;
        if (field <= 8)
            return Address{3, r, field / 2};
    }
    return std::nullopt;
}

// Chain-base offset that a getter number reads.
std::optional<Int> getterOffset(Int n)
{
    if ((n >= 4 && n <= 8) || (n >= 12 && n <= 16) || (n >= 20 && n <= 23) || (n >= 28 && n <= 31) || n == 33 ||
        n == 351)
        return n;
    if (n == 25)
        return 15;
    if (n >= 112 && n <= 115)
        return 36 + 4 * (n - 112);
    if (n >= 116 && n <= 119)
        return 37 + 4 * (n - 116);
    if (n >= 120 && n <= 123)
        return 35 + 4 * (n - 120);
    return std::nullopt;
}

Int signedPair(int high, int low) { return high > 127 ? low - 256 : low; }

} // namespace

void ObjFXChainClass::Set_Par_Obj()
{
    if (OK())
        walk(false);
}

void ObjFXChainClass::z_Set_Par_Obj()
{
    if (!OK()) {
        Box_Count = 0;
        OFF_INFO = 0;
        return;
    }
    walk(true);
}

void ObjFXChainClass::Set_Par_Box(Int box)
{
    if (box < 0 || box >= kAlgSlots)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box) + " outside 0-30");
    const platform::ByteBuffer image = GET_BOX(box);
    const FX_Alg_Class& algorithms = catalogue();
    const Int alg = image.uint16(2);
    Tables& t = tables();
    const std::size_t i = static_cast<std::size_t>(box);
    t.fxAlg[i] = alg;
    t.parCount[i] = algorithms.algParCount(alg);
    const Int offset = algorithms.algParOffset(alg);
    t.algCat[i] = algorithms.algCategory(alg);
    if (box < kCaptionSlots)
        t.caption[i] = t.algCat[i];
    // The bound is the box length less 3, as the instrument's editors read it: the box's last
    // value is not taken.
    const Int last = static_cast<Int>(image.size()) - 3;
    for (Int k = 0; k < kParSlots; ++k) {
        const Int j = 6 + 2 * offset + 2 * k;
        if (j > last)
            break;
        const Int v = image.uint16(static_cast<std::size_t>(j));
        t.values[i][static_cast<std::size_t>(k)] = v > 32000 ? v - 65536 : v;
    }
}

void ObjFXChainClass::Set_Par_Box_src(Int box)
{
    if (box < 0 || box >= kAlgSlots)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box) + " outside 0-30");
    const platform::ByteBuffer image = GET_BOX(box);
    const Int alg = image.uint16(2);
    Tables& t = tables();
    t.fxAlg[static_cast<std::size_t>(box)] = alg;
    t.algCat[static_cast<std::size_t>(box)] = catalogue().algCategory(alg);
}

Int ObjFXChainClass::baseByteOffset(Int offset) const
{
    // Base bytes 0-1 are the chain header at image bytes 20-21; every other offset lands where it
    // falls from the base position (one past the base's 384 bytes inside the boxes), and only an
    // image byte outside the image fails.
    if (offset == 0 || offset == 1)
        return 20 + offset;
    const Int image = OFS_BASE() - 2 + offset;
    if (image < 0 || static_cast<std::size_t>(image) >= DATA.size())
        throw platform::OutOfBoundsException("FX chain image of " + std::to_string(DATA.size()) +
                                             " bytes holds no chain-base byte " + std::to_string(offset));
    return image;
}

void ObjFXChainClass::PAR_SET_Chain(Int k, Int v)
{
    const std::size_t b = static_cast<std::size_t>(baseByteOffset(k));
    auto pair = [this, b](int high, int low) {
        // Both bytes of a pair or neither: an image that ends between them would keep half a new
        // 16-bit value beside half the old one.
        if (b + 1 >= DATA.size())
            throw platform::OutOfBoundsException("FX chain image ends inside a modulation record");
        DATA.setByte(b, high);
        DATA.setByte(b + 1, low);
    };
    const Int field = k >= 50 && k < 350 ? (k - 50) % 10 : -1;
    const std::size_t r = k >= 50 && k < 350 ? static_cast<std::size_t>((k - 50) / 10) : 0;
    switch (field) {
    case 0:
        if (v == -1)
            pair(255, 255);
        else
            pair(0, static_cast<int>(v & 0xFF));
        FX_Module::f_Mod_Exists[r] = v;
        break;
    case 2:
        if (v == -1)
            pair(255, 255);
        else
            pair(static_cast<int>((v / 256) & 0xFF), static_cast<int>((v - 256 * ((v / 256) & 0xFF)) & 0xFF));
        FX_Module::f_Mod_No[r] = v;
        break;
    case 4:
    case 6:
    case 8: {
        if (v < 0)
            pair(255, static_cast<int>((v + 256) & 0xFF));
        else
            pair(0, static_cast<int>(v & 0xFF));
        FX_Module::ModTable& table = field == 4 ? FX_Module::f_Mod_Adj : field == 6 ? FX_Module::f_Mod_Src : FX_Module::f_Mod_Dph;
        table[r] = v;
        break;
    }
    default: DATA.setByte(b, static_cast<int>(v & 0xFF)); break;
    }

    const std::optional<Address> address = addressOf(k);
    if (!address)
        return;
    const Int chain = ObjectModule::Cur_Chain;
    if (chain >= 0 && chain <= 31)
        NRPN_Module::Send_NRPN_ChainAny(Declaration_Module::CUR_CHANNEL, 8, Declaration_Module::CUR_LAYER,
                                        address->segment, address->index, address->number, v);
    else if (chain == 32 || chain == 33 || chain == 35)
        NRPN_Module::Send_NRPN_ChainAny(Declaration_Module::CUR_CHANNEL, 7, chain == 32 ? 0 : chain == 33 ? 1 : 3,
                                        address->segment, address->index, address->number, v);
}

Int ObjFXChainClass::PAR_GET_Chain(Int number) const
{
    const std::optional<Int> offset = getterOffset(number);
    if (!offset)
        return 0;
    return DATA.byte(static_cast<std::size_t>(baseByteOffset(*offset)));
}

std::string ObjFXChainClass::FX_MODX()
{
    // The records are decoded and the lines made without a turn of the event loop: the tables are
    // shared, and a handler run in between (a chain setting, another chain's decoding) would
    // leave them half one chain's, half another's.
    const platform::ByteBuffer base = GET_BASE();
    if (base.empty())
        throw platform::FormatException("FX chain holds no chain base to decode");
    for (std::size_t r = 0; r < kModRecords; ++r) {
        const std::size_t o = 50 + 10 * r;
        if (base.byte(o) > 127) {
            FX_Module::f_Mod_Exists[r] = -1;
            FX_Module::f_Mod_No[r] = -1;
        } else {
            FX_Module::f_Mod_Exists[r] = base.byte(o + 1);
            FX_Module::f_Mod_No[r] = 256 * base.byte(o + 2) + base.byte(o + 3);
        }
        FX_Module::f_Mod_Adj[r] = signedPair(base.byte(o + 4), base.byte(o + 5));
        FX_Module::f_Mod_Src[r] = signedPair(base.byte(o + 6), base.byte(o + 7));
        FX_Module::f_Mod_Dph[r] = signedPair(base.byte(o + 8), base.byte(o + 9));
    }
    // Each line shows this chain's own decoded values, formatted by the FX modulation labels.
    StoredFXChainViews& views = *StoredFXChainViews::current();
    std::string text;
    for (std::size_t j = 0; j < kModRecords; ++j) {
        const Int box = FX_Module::f_Mod_Exists[j];
        if (box < 0) {
            FX_Module::f_MOD_BoxNum[j] = -1;
            FX_Module::f_MOD_BoxFXID[j] = 0;
            continue;
        }
        FX_Module::f_MOD_BoxNum[j] = box;
        const Int alg = FXAlg(box);
        FX_Module::f_MOD_BoxFXID[j] = alg;
        text += Declaration_Module::NL + "B o x  " + views.modulationValueText(0, box, alg) + " " +
                views.modulationValueText(1, FX_Module::f_Mod_No[j], alg) + " " +
                views.modulationValueText(2, FX_Module::f_Mod_Adj[j], alg) + " " +
                views.modulationValueText(3, FX_Module::f_Mod_Src[j], alg) + " " +
                views.modulationValueText(4, FX_Module::f_Mod_Dph[j], alg);
    }
    return text;
}
