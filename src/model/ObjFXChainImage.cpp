// The stored FX chain's image: the base position, the box walk, the chain base, single boxes
// and the FX info block; the bank-file chunk and the writes into the instrument.
#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/FXPresetNames.h"
#include "model/MtnClass.h"
#include "model/ObjFXChainClass.h"
#include "platform/Exceptions.h"

namespace {

using platform::ByteBuffer;
using Int = ObjFXChainClass::Int;

constexpr std::string_view kImageOpen = "FX*-*Data>";
constexpr std::string_view kImageClose = "<FX*-*Data";
constexpr std::string_view kChunkClose = "<FX***Data";
constexpr std::size_t kShortestChunk = 100;
constexpr Int kChainEditDumpType = 13;

StoredFXChainViews*& installedViews()
{
    static StoredFXChainViews* views = nullptr;
    return views;
}

void checkBox(Int box, int tableSize)
{
    if (box < 0 || box >= tableSize)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box) + " outside 0-" + std::to_string(tableSize - 1));
}

} // namespace

StoredFXChainViews* StoredFXChainViews::current()
{
    static StoredFXChainViews none;
    StoredFXChainViews* views = installedViews();
    return views ? views : &none;
}

void StoredFXChainViews::install(StoredFXChainViews* views) { installedViews() = views; }

ObjFXChainClass::ObjFXChainClass(const ObjFXChainClass& other)
    : StoredObject(other), mDATA(other.mDATA), Box_Count(other.Box_Count), OFF_INFO(other.OFF_INFO),
      tables_(other.tables_ ? std::make_unique<Tables>(*other.tables_) : nullptr)
{
}

ObjFXChainClass& ObjFXChainClass::operator=(const ObjFXChainClass& other)
{
    if (this != &other) {
        ObjFXChainClass copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ObjFXChainClass::Tables& ObjFXChainClass::tables()
{
    if (!tables_)
        tables_ = std::make_unique<Tables>();
    return *tables_;
}

// ---- Tables ------------------------------------------------------------------------------------------

Int ObjFXChainClass::FXAlg(Int box) const
{
    checkBox(box, kAlgSlots);
    return tables_ ? tables_->fxAlg[static_cast<std::size_t>(box)] : 0;
}

Int ObjFXChainClass::NoOfBoxParam(Int box) const
{
    checkBox(box, kBoxSlots);
    return tables_ ? tables_->parCount[static_cast<std::size_t>(box)] : 0;
}

std::string ObjFXChainClass::AlgCat(Int box) const
{
    checkBox(box, kBoxSlots);
    return tables_ ? tables_->algCat[static_cast<std::size_t>(box)] : std::string();
}

std::string ObjFXChainClass::ChainMap_Caption(Int box) const
{
    checkBox(box, kCaptionSlots);
    return tables_ ? tables_->caption[static_cast<std::size_t>(box)] : std::string();
}

Int ObjFXChainClass::FBX_PAR(Int box, Int value) const
{
    checkBox(box, kBoxSlots);
    if (value < 0 || value >= kParSlots)
        throw platform::OutOfBoundsException("FX box value " + std::to_string(value) + " outside 0-70");
    return tables_ ? tables_->values[static_cast<std::size_t>(box)][static_cast<std::size_t>(value)] : 0;
}

Int ObjFXChainClass::Box_Offset(Int box) const
{
    checkBox(box, kBoxSlots);
    return tables_ ? tables_->offset[static_cast<std::size_t>(box)] : 0;
}

Int ObjFXChainClass::Box_Len(Int box) const
{
    checkBox(box, kBoxSlots);
    return tables_ ? tables_->length[static_cast<std::size_t>(box)] : 0;
}

Int ObjFXChainClass::Box_IDno(Int box) const
{
    checkBox(box, kBoxSlots);
    return tables_ ? tables_->preset[static_cast<std::size_t>(box)] : 0;
}

// ---- Image ---------------------------------------------------------------------------------------------

void ObjFXChainClass::ReName(const ByteBuffer& name)
{
    if (OK())
        StoredObject::ReName(name);
}

Int ObjFXChainClass::OFS_BASE() const
{
    for (std::size_t q = 20; q < DATA.size(); ++q)
        if (DATA.byte(q) == 20 && DATA.byte(q - 1) == 0 && DATA.byte(q - 2) == 0)
            return static_cast<Int>(q);
    return 0;
}

Int ObjFXChainClass::FUN_Box_Count()
{
    // Read in the image as it stands: a chain without an image, or one that ends before its box
    // count, fails (out of bounds); callers test OK first.
    Box_Count = DATA.byte(static_cast<std::size_t>(OFS_BASE()) + 349);
    return Box_Count;
}

void ObjFXChainClass::walk(bool clearWithoutBase)
{
    const Int p = OFS_BASE();
    if (p == 0 && clearWithoutBase) {
        Box_Count = 0;
        OFF_INFO = 0;
        return;
    }
    const std::size_t countAt = static_cast<std::size_t>(p) + 349;
    // The image comes from outside (the instrument, a bank file). A walk that would leave it is
    // refused whole (FormatException) and the box table keeps what it held: a box cut off by the
    // image's end would be handed out (copied into a chain, sent) as if whole, its info block read
    // from past the end, and a table half from this image and half from the last would send the
    // box readers to another chain's offsets. A count past the 33 table entries is refused alike.
    // The walk takes no turn of the event loop: it fills a table the readers share, and a handler
    // run between two boxes (another walk, a chain replaced) would meet it half made.
    auto cutShort = [this](const std::string& where) {
        throw platform::FormatException("FX chain image of " + std::to_string(DATA.size()) + " bytes ends inside " +
                                        where);
    };
    if (countAt >= DATA.size())
        cutShort("its chain base");
    const Int count = DATA.byte(countAt);
    if (count > kBoxSlots)
        throw platform::FormatException("FX chain names " + std::to_string(count) + " boxes");
    Tables walked = tables_ ? *tables_ : Tables{};
    std::size_t pos = countAt + 1;
    for (Int i = 0; i < count; ++i) {
        if (pos + 8 > DATA.size())
            cutShort("box " + std::to_string(i));
        const std::size_t index = static_cast<std::size_t>(i);
        walked.offset[index] = static_cast<Int>(pos);
        walked.preset[index] = DATA.uint16(pos);
        walked.length[index] = 8 + 2 * static_cast<Int>(DATA.uint16(pos + 6));
        pos += static_cast<std::size_t>(walked.length[index]);
        if (pos > DATA.size())
            cutShort("box " + std::to_string(i));
    }
    tables() = walked;
    Box_Count = count;
    OFF_INFO = static_cast<Int>(pos);
}

ByteBuffer ObjFXChainClass::GET_BASE()
{
    if (!OK())
        return {};
    walk(false);
    const Int p = OFS_BASE();
    if (p == 0)
        return {};
    ByteBuffer base = DATA.mid(20, 2);
    const std::size_t from = static_cast<std::size_t>(p);
    base.append(DATA.mid(from, std::min<std::size_t>(350, DATA.size() - from)));
    base.resize(kBaseSize);
    for (std::size_t i = 352; i < kBaseSize; ++i)
        base.setByte(i, 0);
    for (Int i = 0; i < std::min<Int>(Box_Count, kMaxBoxes); ++i)
        base.setUInt16(352 + 2 * static_cast<std::size_t>(i), static_cast<unsigned>(Box_IDno(i)));
    return base;
}

ByteBuffer ObjFXChainClass::GET_MODS()
{
    const ByteBuffer base = GET_BASE();
    return base.empty() ? base : base.mid(50, 300);
}

ByteBuffer ObjFXChainClass::GET_BOX(Int box)
{
    walk(false);
    if (box < 0 || box >= Box_Count)
        throw platform::OutOfBoundsException("FX chain holds no box " + std::to_string(box));
    return DATA.mid(static_cast<std::size_t>(Box_Offset(box)) + 2, static_cast<std::size_t>(Box_Len(box)) - 2);
}

std::string ObjFXChainClass::FXBOXNAME(Int box) const
{
    // Named as every FX box is labelled, by the preset-names service (which says why a preset it
    // cannot reach names nothing).
    return FXPresetNamesModule::FXPresetName(Box_IDno(box));
}

void ObjFXChainClass::SetChainBox(const ByteBuffer&, Int box, bool) const
{
    // Only an open chain editor is laid out, as for the edited chain's boxes (FXChainClass::
    // SetChainBox): an editor made here unseen would lay its racks out afresh as it opens, or,
    // for a program that chooses no chain, show this box beside a chain that does not hold it.
    StoredFXChainViews& views = *StoredFXChainViews::current();
    if (Declaration_Module::FXWin_Win > 0)
        views.selectBox(box, FXAlg(box), NoOfBoxParam(box), AlgCat(box));
    if (Declaration_Module::FXMore_Win > 0)
        views.selectExtraBox(FXAlg(box), NoOfBoxParam(box), AlgCat(box));
}

ByteBuffer ObjFXChainClass::GET_INFO()
{
    if (!OK())
        return {};
    walk(false);
    const std::size_t from = static_cast<std::size_t>(OFF_INFO);
    return DATA.mid(from, DATA.size() - from);
}

ByteBuffer ObjFXChainClass::z_GET_INFO(Int)
{
    walk(true);
    // Exactly the info block: an image that ends before it fails (out of bounds).
    return DATA.mid(static_cast<std::size_t>(OFF_INFO), static_cast<std::size_t>(z_Len_Info()));
}

Int ObjFXChainClass::z_Len_Info() const
{
    // Read in the image as it stands: a count or length byte outside it fails (out of bounds).
    auto at = [this](Int o) -> Int {
        if (o < 0)
            throw platform::OutOfBoundsException("FX info block offset " + std::to_string(o));
        return DATA.byte(static_cast<std::size_t>(o));
    };
    const Int b = OFF_INFO;
    const Int count = at(b + 3);
    if (count == 0)
        return 4;
    Int c = 3;
    for (Int i = 0; i < count; ++i)
        c += 8 + at(b + c + 8);
    return c + 1;
}

// The info-block readers read the block in the image as it stands: a field outside the image
// (no image, a block cut short) fails (out of bounds).
Int ObjFXChainClass::VP_Version()
{
    if (OK())
        walk(false);
    return DATA.uint16(static_cast<std::size_t>(OFF_INFO));
}

Int ObjFXChainClass::VP_Item_Count_FX()
{
    if (OK())
        walk(false);
    return DATA.uint16(static_cast<std::size_t>(OFF_INFO) + 2);
}

namespace {

// Image offset of entry k of the info block at b, or -1 when the block has no entry k.
Int fxEntry(const ByteBuffer& image, Int b, Int count, Int k)
{
    if (k < 0 || k >= count)
        return -1;
    Int s = 0;
    for (Int i = 0; i < k; ++i)
        s += 8 + image.uint16(static_cast<std::size_t>(b + s + 10));
    return b + 4 + s;
}

} // namespace

Int ObjFXChainClass::VP_fx_Cnt_No(Int entry)
{
    const Int count = VP_Item_Count_FX(); // walks the boxes: OFF_INFO is read after it
    const Int e = fxEntry(DATA, OFF_INFO, count, entry);
    return e < 0 ? 0 : DATA.uint16(static_cast<std::size_t>(e + 2));
}

Int ObjFXChainClass::VP_fx_Cnt_Val(Int entry)
{
    const Int count = VP_Item_Count_FX(); // walks the boxes: OFF_INFO is read after it
    const Int e = fxEntry(DATA, OFF_INFO, count, entry);
    if (e < 0)
        return 0;
    const Int v = DATA.uint16(static_cast<std::size_t>(e + 4));
    return v > 127 ? -1 : v;
}

std::string ObjFXChainClass::VP_fx_String(Int entry)
{
    const Int count = VP_Item_Count_FX(); // walks the boxes: OFF_INFO is read after it
    const Int e = fxEntry(DATA, OFF_INFO, count, entry);
    if (e < 0)
        return {};
    const std::size_t length = DATA.uint16(static_cast<std::size_t>(e + 6));
    std::string text = DATA.stringValue(static_cast<std::size_t>(e + 8), length);
    if (!text.empty() && static_cast<unsigned char>(text.back()) < 15)
        text.pop_back();
    return text;
}

// ---- Bank-file chunk and transfer -------------------------------------------------------------------------

std::string ObjFXChainClass::Format_FXC(Int id) const
{
    const std::string n = StoredObjects::fourDigits(id);
    const std::string image = DATA.toString();
    // An image holding the bytes of its chunk's closing markers would be cut there when the file
    // is read back, and the rest of the chain lost: it is refused before anything is written.
    if (image.find(std::string(kImageClose) + std::string(kChunkClose)) != std::string::npos ||
        image.find(std::string(kChunkClose) + n) != std::string::npos)
        throw platform::FormatException("FX chain " + n + " holds the bytes of its chunk's closing marker and " +
                                        "cannot be written as a chunk");
    return std::string(kKind.startTag) + n + std::string(kImageOpen) + image + std::string(kImageClose) +
           std::string(kChunkClose) + n;
}

void ObjFXChainClass::U_Format_FXC(const ByteBuffer& block)
{
    const std::string text = block.toString();
    if (text.size() < kShortestChunk)
        return;
    const std::size_t open = text.find(kImageOpen);
    if (open == std::string::npos)
        return;
    const std::size_t start = open + kImageOpen.size();
    // The image ends at the closing tag that the chunk's own closing tag (or the end of the
    // text) follows, so an image holding the bare tag reads whole.
    for (std::size_t pos = text.find(kImageClose, start); pos != std::string::npos; pos = text.find(kImageClose, pos + 1)) {
        const std::size_t after = pos + kImageClose.size();
        if (after == text.size() || text.compare(after, kChunkClose.size(), kChunkClose) == 0) {
            DATA = ByteBuffer::fromString(text.substr(start, pos - start));
            return;
        }
    }
    // Cut short (a damaged or truncated file): emptied, the chain would be wiped by the read.
    throw platform::FormatException("FX chain chunk refused, the chain is kept: the image has no closing marker " +
                                    std::string(kImageClose));
}

void ObjFXChainClass::Spool_Object_USER(Int id)
{
    if (!OK())
        return;
    ObjectModule::I_O_I().SPOOL_OBJECT(spoolBody(), Name(), kKind.typeCode, id, statusText(id));
    // The store is reached after the queuing: an ID it lacks, or no store, fails there.
    StoredObjects::checkId(id);
    Declaration_Module::MtnOBJ->FXXChain[id].mCopyFrom(DATA);
}

void ObjFXChainClass::Send_ROM(Int id, bool freshSpool)
{
    if (freshSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool_Object(id, false);
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    Write_Module::SendSpool->Start(1);
}

void ObjFXChainClass::Spool_Edit(Int id, Int) const
{
    if (!OK())
        return;
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    StoredObjects::checkId(id);
    // The whole image, name included, as one dump of the FX chain object type to the stored
    // chain's address; its progress line reads as the program edit dumps' do.
    const std::string message = Model_Module::Dump_Print(id, kChainEditDumpType, 32, 0, 0,
                                                         MIDI_codec_Module::Data_Pack(DATA).toString(), 1);
    Write_Module::SendSpool->Add(message, "Program: " + StoredObjects::fourDigits(id) + " " + Name(), 0);
    Write_Module::SendSpool->MarkObject({"FX chain", id, Name()});
}
