// The stored program's image: categories, flags, the initial program and the section offsets.
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramViews.h"
#include "model/ViewHub.h"
#include "platform/Exceptions.h"

namespace {

using StoredHub = ViewHub<StoredProgramViews>;

// Tells every registered view; with none registered nothing is told.
class AllStoredProgramViews final : public StoredProgramViews {
public:
    void redrawProgramGrid() override { StoredHub::get().each([](auto& v) { v.redrawProgramGrid(); }); }
    void findProgramInSetups(Int id, std::vector<std::string>& lines) override
    {
        StoredHub::get().each([&](auto& v) { v.findProgramInSetups(id, lines); });
    }
    void showProgramProperties(Int id, const ObjProgramClass::PropertyTexts& texts) override
    {
        // A modal window: the first view that shows properties shows them.
        if (StoredProgramViews* v = StoredHub::get().first())
            v->showProgramProperties(id, texts);
    }
    void infoModelLoad(Int channel, const platform::ByteBuffer& block, const platform::ByteBuffer& table) override
    {
        StoredHub::get().each([&](auto& v) { v.infoModelLoad(channel, block, table); });
    }
    void layerStrip(Int last) override { StoredHub::get().each([&](auto& v) { v.layerStrip(last); }); }
    void programReceived(Int id) override { StoredHub::get().each([&](auto& v) { v.programReceived(id); }); }
};

StoredProgramViews* g_installed = nullptr;

} // namespace

StoredProgramViews* StoredProgramViews::current()
{
    static AllStoredProgramViews all;
    return &all;
}

void StoredProgramViews::install(StoredProgramViews* views)
{
    StoredHub::get().remove(g_installed);
    g_installed = views;
    StoredHub::get().add(views);
}

void ObjProgramClass::need(Int offset, std::size_t length, const char* what) const
{
    if (offset < 0 || static_cast<std::size_t>(offset) + length > DATA.size())
        throw platform::OutOfBoundsException(std::string("the program image of ") + std::to_string(DATA.size()) +
                                             " bytes holds no " + what);
}

void ObjProgramClass::write16(std::size_t high, std::size_t low, Int value)
{
    need(static_cast<Int>(std::max(high, low)), 1, "reference field");
    // The low byte is what is left over once the stored high byte is taken away, so IDs up to
    // 65535 come back exactly.
    DATA.setByte(high, static_cast<int>((value / 256) & 0xFF));
    DATA.setByte(low, static_cast<int>((value - 256 * DATA.byte(high)) & 0xFF));
}

ObjProgramClass::Int ObjProgramClass::CatM() const { return OK() ? at(30) : 0; }
ObjProgramClass::Int ObjProgramClass::CatS() const { return OK() ? at(31) : 0; }

void ObjProgramClass::ReCatM(Int value)
{
    if (!OK())
        return;
    need(30, 1, "main category");
    DATA.setByte(30, static_cast<int>(value));
}

void ObjProgramClass::ReCatS(Int value)
{
    if (!OK())
        return;
    need(31, 1, "sub category");
    DATA.setByte(31, static_cast<int>(value));
}

bool ObjProgramClass::Zuvon() const { return holds(kOrganOffset) && DATA.byte(kOrganOffset) == kOrganMarker; }

ObjProgramClass::Int ObjProgramClass::FUN_Layer_Count() const { return at(60); }

bool ObjProgramClass::GlobalsON() const { return (at(61) / 4) % 2 == 1; }

void ObjProgramClass::Set_GlobalsON(bool on)
{
    if (!OK())
        return;
    need(61, 1, "flag byte");
    const int b = DATA.byte(61);
    DATA.setByte(61, b % 4 + (on ? 4 : 0) + (b / 8) * 8);
}

platform::ByteBuffer ObjProgramClass::InitialImage()
{
    platform::ByteBuffer image(kFirstLayer + kLayerSize + 1);
    image.setStringValue(0, "INITIAL");
    image.setStringValue(20, std::string("Mtn") + char(4) + char(5));
    image.setStringValue(25, std::string("Mtn") + char(3) + char(3));
    image.setByte(60, 1);
    // Tail: an info block without entries (version 1.2), a table without entries, a classic
    // arpeggiator block and the pad block, all zeros otherwise.
    image.append(platform::ByteBuffer::fromBytes({1, 2, 0, 0}));
    image.append(platform::ByteBuffer::fromBytes({0, 3, 0, 0}));
    image.append(platform::ByteBuffer(kArpSize));
    image.append(platform::ByteBuffer(kPadSize));
    return image;
}

bool ObjProgramClass::Complete() const
{
    if (DATA.size() < kFirstLayer || FUN_Layer_Count() > kMaxLayers)
        return false;
    const Int info = OF_Info();
    if (!holds(info + 3))
        return false;
    // Each length is read only once the bytes it stands on are known to be there.
    if (static_cast<std::size_t>(info + Len_Info()) > DATA.size())
        return false;
    const Int table = OF_VPS();
    if (!holds(table + 3) || static_cast<std::size_t>(table + Len_VPS()) > DATA.size())
        return false;
    const Int arp = OF_ARP();
    if (!holds(arp + 51) || static_cast<std::size_t>(arp + Len_ARP()) > DATA.size())
        return false;
    return static_cast<std::size_t>(OF_PAD()) + kPadSize <= DATA.size();
}

void ObjProgramClass::NEW_Program()
{
    platform::ByteBuffer image;
    // Program 2047 is the model only when it holds a whole program: one cut short would make the
    // new program as broken, its sections read and sent from where they are not.
    if (Declaration_Module::MtnOBJ) {
        const ObjProgramClass& model = Declaration_Module::MtnOBJ->Program[2047];
        if (model.Complete())
            image = model.DATA;
    }
    if (image.empty())
        image = InitialImage();
    CopyFrom(image);
    ReName(platform::ByteBuffer::fromString("INITIAL"));
}

ObjProgramClass::Int ObjProgramClass::OF_Info() const
{
    const Int count = FUN_Layer_Count();
    // No spacer byte follows a 32nd layer block.
    return count == kMaxLayers ? OF_Layer(kMaxLayers) : OF_Layer(count) + 1;
}

ObjProgramClass::Int ObjProgramClass::OF_VPS() const { return OF_Info() + Len_Info(); }
ObjProgramClass::Int ObjProgramClass::OF_ARP() const { return OF_VPS() + Len_VPS(); }
ObjProgramClass::Int ObjProgramClass::OF_PAD() const { return OF_ARP() + Len_ARP(); }

void ObjProgramClass::replaceSection(Int offset, Int oldLength, const platform::ByteBuffer& block)
{
    const std::size_t o = static_cast<std::size_t>(offset);
    const std::size_t end = std::min(DATA.size(), o + static_cast<std::size_t>(std::max<Int>(oldLength, 0)));
    platform::ByteBuffer image = DATA.mid(0, o);
    image.append(block);
    if (end < DATA.size())
        image.append(DATA.mid(end, DATA.size() - end));
    DATA = std::move(image);
}
