// A stored program and the editor: the properties display, bringing a stored program into a
// channel's edit buffer, filling a stored program from an edit buffer, and inserting and
// deleting layer blocks in place.
#include "model/ArpBlock.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

namespace {

using platform::ByteBuffer;
using Int = ObjProgramClass::Int;

MtnProgClass& editBufferOf(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel) + " outside 0-15");
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
}

std::string chainName(Int id)
{
    if (!Declaration_Module::MtnOBJ || id < 0 || id >= MtnClass::kSlots)
        return {};
    return Declaration_Module::MtnOBJ->FXXChain[id].Name();
}

// A block that is whole by its own length rule, or the empty form of that section.
ByteBuffer blockOr(const ByteBuffer& block, bool whole, std::initializer_list<int> empty)
{
    return whole ? block : ByteBuffer::fromBytes(empty);
}

} // namespace

ByteBuffer ObjProgramClass::WholeArp() const
{
    const Int o = OF_ARP(), n = Len_ARP();
    if (o < 0 || n < static_cast<Int>(kArpSize) || static_cast<std::size_t>(o + n) > DATA.size())
        return {};
    return DATA.mid(static_cast<std::size_t>(o), static_cast<std::size_t>(n));
}

ByteBuffer ObjProgramClass::WholePads() const
{
    const Int o = OF_PAD();
    if (o < 0 || static_cast<std::size_t>(o) >= DATA.size() || DATA.size() - static_cast<std::size_t>(o) < PadBlock::kMinSize)
        return {};
    return DATA.mid(static_cast<std::size_t>(o), DATA.size() - static_cast<std::size_t>(o));
}

// ---- Properties ----------------------------------------------------------------------------------

ObjProgramClass::PropertyTexts ObjProgramClass::ProgramPropertyTexts(Int id) const
{
    PropertyTexts texts;
    texts.captions.assign(5, {});
    if (!OK())
        return texts;
    StoredProgramViews& views = *StoredProgramViews::current();
    if (id > 0)
        views.findProgramInSetups(id, texts.usedIn);
    texts.captions[0] = id > 0 ? std::to_string(id) + "   " + Name() : Name();
    texts.captions[2] = Program_Banks_Module::categoryMain(CatM());
    texts.captions[1] = Program_Banks_Module::categorySub(CatM(), CatS());

    auto reference = [&](const std::string& label, Int v) {
        texts.routing.push_back(v == 0 ? label + "NONE" : label + std::to_string(v) + " " + chainName(v));
    };
    reference("FX Insert: ", PAR_GET_Common(84));
    reference("Aux 1: ", PAR_GET_Common(96));
    reference("Aux 2: ", PAR_GET_Common(108));
    if (Zuvon()) {
        texts.routing.push_back("Layers: Zuv");
        return texts;
    }
    texts.routing.push_back("Layers: " + std::to_string(FUN_Layer_Count()));
    // A program holds at most 32 layer blocks: a damaged count above that names layers whose
    // bytes would be read from the sections behind the last block, so no lines are made for them.
    for (Int j = 0; j < std::min(FUN_Layer_Count(), kMaxLayers); ++j) {
        const std::string layer = "Layer " + std::to_string(j + 1);
        switch (FUN_FX_Layer_Type(j)) {
        case 0: texts.routing.push_back(layer + " FX: PROGRAM"); break;
        case 1: {
            const Int c = FUN_FX_Layer_ID(j);
            texts.routing.push_back(c != 0 ? layer + " FX: " + std::to_string(c) + " " + chainName(c) : layer + " FX: NONE");
            break;
        }
        case 2: {
            const Int r = FUN_FX_Layer_Route(j);
            texts.routing.push_back(r != 0 ? layer + " FX: -> Layer FX " + std::to_string(r) : layer + " FX: NONE");
            break;
        }
        default: break;
        }
        const Int a = FUN_Alg_Layer_ID(j);
        texts.routing.push_back(a != 0 ? layer + " ALG: " + std::to_string(a) : layer + " ALG: NONE");
    }
    return texts;
}

void ObjProgramClass::DisplayProgramProperty(Int id)
{
    if (!OK())
        return;
    StoredProgramViews::current()->showProgramProperties(id, ProgramPropertyTexts(id));
}

// ---- Editor ----------------------------------------------------------------------------------------

bool ObjProgramClass::RefusedForEditBuffer(Int channel) const
{
    const Int count = FUN_Layer_Count();
    if (count <= kMaxLayers)
        return false;
    // The edit buffer takes its layer count from the common part: a count past the layers it
    // holds would make every later image, chunk or copy of the buffer fail at the first layer it
    // lacks (a write's confirmation, a copy in the mixer, a save). The stored copy, as the
    // instrument or a file gave it, is kept; the buffer keeps the program it held (a caller that
    // can reads the channel's own from the instrument instead).
    std::string name = Name();
    name = name.substr(0, name.find('\0'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    platform::notice("Program \"" + name + "\" was not put into the edit buffer of channel " +
                     std::to_string(channel + 1) + ": it names " + std::to_string(count) +
                     " layers; a program holds at most " + std::to_string(kMaxLayers) + ".");
    return true;
}

void ObjProgramClass::Bring_Program_Obj(Int channel, Int)
{
    if (!OK())
        return;
    MtnProgClass& edit = editBufferOf(channel);
    if (RefusedForEditBuffer(channel))
        return;
    // Whatever the views do while the program comes in, the buffer then holds the stored program.
    struct Clean {
        MtnProgClass& edit;
        ~Clean()
        {
            edit.UnsavedEdits = false;
            // A stored program chosen for the channel: the channel plays it, and the buffer
            // holds it whole.
            edit.Origin.made();
        }
    } clean{edit};
    edit.CopyFrom_Common(Name(), GET_Common());
    const bool organ = Zuvon();
    // At most the 32 layer blocks a program holds: past them a damaged count would take the info
    // block and later sections for layers (or stop part-way, the buffer left with this program's
    // common part over another's layers).
    const Int count = organ ? 1 : std::min(FUN_Layer_Count(), kMaxLayers);
    if (organ)
        edit.DAT_K = GET_Zuv();
    // The layers go in (and are shown, below) without a turn of the event loop between them: an
    // instrument's reply or an edit taken in such a turn would meet the buffer holding this
    // program's common part over the last program's layers, and the layers still to come would
    // then overwrite what it changed.
    for (Int i = 0; i < count; ++i)
        edit.Set_Layer(i, GET_Layer(i));
    // Shown once the buffer holds the program's common part and layers, so every window reads
    // the whole program (its layers' kind too) and where it came from.
    edit.Origin.made();
    edit.Display_Common(channel);
    edit.DAT_I = GET_Info();
    edit.DAT_VPS = GET_VPS();
    // The arpeggiator and the pads are the program's own: the previous program's stay in the
    // buffer neither to be shown nor to go into a save or a write. Where the image does not hold
    // them whole the buffer holds none, as a new one does, until the instrument sends them.
    edit.DAT_ARP = WholeArp();
    edit.DAT_PAD = WholePads();
    edit.ForgetInstrumentParts();
    if (auto& model = VP_Module::INFOVP[static_cast<std::size_t>(channel)]) {
        // A stored block the object refuses leaves it as it was; the program still comes in.
        try {
            model->Decode_IP(edit.DAT_I);
        } catch (const platform::FormatException&) {
        }
        try {
            model->Decode_VP(edit.DAT_VPS);
        } catch (const platform::FormatException&) {
        }
        model->Get_Program_FX_Prg(channel);
    }
    StoredProgramViews& views = *StoredProgramViews::current();
    views.infoModelLoad(channel, edit.DAT_I, edit.DAT_VPS);
    if (channel != Declaration_Module::CUR_CHANNEL)
        return;
    if (organ)
        edit.Display_Zuv(channel);
    for (Int i = 0; i < count; ++i)
        edit.Display_Layer(channel, i);
    // The open arpeggiator window and pads page show the program's own blocks.
    if (!edit.DAT_ARP.empty())
        edit.Display_Arp();
    edit.Display_Pads();
    if (Declaration_Module::PrgCOMM_Win)
        views.layerStrip(count - 1);
}

void ObjProgramClass::Convert(MtnProgClass& editBuffer)
{
    if (!editBuffer.holdsProgram())
        throw platform::FormatException("the edit buffer holds no program to store");
    // Which parts the edit buffer holds whole, each by its own length rule.
    const ByteBuffer info = editBuffer.InfoEntries();
    bool infoWhole = false;
    try {
        checkInfoBlock(info);
        infoWhole = true;
    } catch (const platform::FormatException&) {
    }
    bool tableWhole = false;
    try {
        checkVirtualTable(editBuffer.DAT_VPS);
        tableWhole = true;
    } catch (const platform::FormatException&) {
    }
    const ByteBuffer& arp = editBuffer.DAT_ARP;
    const bool arpWhole = arp.size() >= kArpSize && static_cast<Int>(arp.size()) == ArpBlock::wholeSize(arp);
    // The pads are the last section: the pads part as the instrument sends it (much longer than
    // the short pad block) goes in whole and shifts nothing.
    const bool padsWhole = editBuffer.DAT_PAD.size() >= kPadSize;
    ObjProgramClass converted;
    converted.DATA = editBuffer.Render_Obj();
    // A missing part is not always seen in the rendered image: without an arpeggiator block the
    // pads that follow the table would be read as one.
    if (!infoWhole || !tableWhole || !arpWhole || !padsWhole || !converted.Complete()) {
        // Parts the instrument never sent (info page, table, arpeggiator, pads) go in as the empty
        // form of each section, so the stored program is whole.
        const Int count = std::min<Int>(editBuffer.DAT_C.byte(35), kMaxLayers);
        ByteBuffer image = converted.DATA.mid(0, std::min(converted.DATA.size(), static_cast<std::size_t>(OF_Layer(count))));
        image.resize(static_cast<std::size_t>(OF_Layer(count)));
        if (count < kMaxLayers)
            image.append(uint8_t(0));
        image.append(blockOr(info, infoWhole, {1, 2, 0, 0}));
        image.append(blockOr(editBuffer.DAT_VPS, tableWhole, {0, 3, 0, 0}));
        image.append(arpWhole ? arp : ByteBuffer(kArpSize));
        image.append(padsWhole ? editBuffer.DAT_PAD : ByteBuffer(kPadSize));
        converted.DATA = std::move(image);
    }
    DATA = std::move(converted.DATA);
}

// ---- Layer insertion and deletion ---------------------------------------------------------------------

void ObjProgramClass::Layer_Insert(Int position)
{
    const Int count = FUN_Layer_Count();
    if (count > kMaxLayers - 1 || !OK() || count < 1)
        return;
    need(OF_Layer(count), 0, "layer blocks it counts");
    const Int p = std::clamp<Int>(position, 0, count);
    const std::size_t offset = static_cast<std::size_t>(OF_Layer(p));
    ByteBuffer image = DATA.mid(0, offset);
    image.append(GET_Layer(0));
    image.append(DATA.mid(offset, DATA.size() - offset));
    // A 32nd layer block is followed by no spacer byte: the info block starts right behind it.
    const std::size_t spacer = static_cast<std::size_t>(OF_Layer(kMaxLayers));
    if (count + 1 == kMaxLayers && spacer < image.size()) {
        ByteBuffer joined = image.mid(0, spacer);
        joined.append(image.mid(spacer + 1, image.size() - spacer - 1));
        image = std::move(joined);
    }
    DATA = std::move(image);
    Change_Layer_Count(count + 1);
    Stamp_Version_Layer(p);
}

void ObjProgramClass::Layer_Delete(Int position)
{
    const Int count = FUN_Layer_Count();
    const Int p = std::clamp<Int>(position, 0, std::max<Int>(count - 1, 0));
    // A count above the 32 layer blocks a program holds is damage: a "layer" past them would be
    // cut out of the info block and the sections after it.
    if (count < 2 || count > kMaxLayers || !OK())
        return;
    need(OF_Layer(count), 0, "layer blocks it counts");
    const std::size_t offset = static_cast<std::size_t>(OF_Layer(p));
    ByteBuffer image = DATA.mid(0, offset);
    image.append(DATA.mid(offset + kLayerSize, DATA.size() - offset - kLayerSize));
    // Below 32 layers the last layer block is followed by the spacer byte again.
    if (count == kMaxLayers) {
        const std::size_t end = static_cast<std::size_t>(OF_Layer(kMaxLayers - 1));
        ByteBuffer spaced = image.mid(0, end);
        spaced.append(uint8_t(0));
        spaced.append(image.mid(end, image.size() - end));
        image = std::move(spaced);
    }
    DATA = std::move(image);
    Change_Layer_Count(count - 1);
}
