#include "model/Patch_Obj.h"

#include "model/MacModule.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "tables/Mtn_File_Module.h"

namespace {

constexpr std::size_t kHead = 21;

} // namespace

std::string Patch_Obj::Name() const
{
    if (Data.empty())
        return {};
    const std::string head = Data.substr(0, 20);
    const std::size_t zero = head.find('\0');
    return zero == std::string::npos ? head : head.substr(0, zero);
}

Patch_Obj::Int Patch_Obj::Cat() const { return Data.size() >= kHead ? static_cast<unsigned char>(Data[20]) : 0; }

bool Patch_Obj::Exist() const { return !Mtn_File_Module::GET_DATA_FROM_FILE("Prog*Comm>", "<Prog*Comm", Data).empty(); }

std::string Patch_Obj::GetPage() const { return Mtn_File_Module::GET_DATA_FROM_FILE("<InfoPages", "InfoPages>", Data); }

std::string Patch_Obj::GetVirTable() const
{
    return Mtn_File_Module::GET_DATA_FROM_FILE("<VirParTab", "VirParTab>", Data);
}

void Patch_Obj::keepReadable(MtnProgClass& edit) const
{
    const std::string common = Mtn_File_Module::GET_DATA_FROM_FILE("Prog*Comm>", "<Prog*Comm", Data);
    const std::string field = common.substr(0, 20);
    edit.Rename(field.substr(0, field.find('\0')));
    try {
        edit.Unpack_Info(GetPage());
    } catch (const platform::FormatException&) {
        edit.DAT_I = {};
    }
    try {
        edit.Unpack_VPTB(GetVirTable());
    } catch (const platform::FormatException&) {
        edit.DAT_VPS = {};
    }
}

template <class Change>
void Patch_Obj::rebuild(Change change)
{
    MtnProgClass edit;
    edit.Constructor();
    if (Exist()) {
        try {
            edit.U_Format_PRG(Data);
        } catch (const platform::FormatException&) {
            // A chunk the edit buffer refuses whole (as one made from the edit buffer's initial
            // state is: a name and no common image) keeps what can be read of it, so one change
            // does not undo the change before it.
            edit.Constructor();
            keepReadable(edit);
        }
    }
    change(edit);
    std::string name = edit.ProgramName();
    MacModule::NameStrN(name, 20);
    const std::string chunk = edit.Format_PRG(0);
    Data = name + std::string(1, static_cast<char>(edit.ProgramCatM & 0xFF)) + chunk;
}

void Patch_Obj::Rename(const std::string& name)
{
    rebuild([&](MtnProgClass& e) { e.Rename(name); });
}

void Patch_Obj::SetCat(Int category)
{
    // Rebuilt like every change (the chunk numbered as program 0), with the new category in
    // byte 21 only: the category inside the common section stays as it was.
    rebuild([](MtnProgClass&) {});
    Data[20] = static_cast<char>(category & 0xFF);
}

void Patch_Obj::SetPage(const std::string& block)
{
    rebuild([&](MtnProgClass& e) { e.DAT_I = platform::ByteBuffer::fromString(block); });
}

void Patch_Obj::SetVirTable(const std::string& block)
{
    rebuild([&](MtnProgClass& e) { e.DAT_VPS = platform::ByteBuffer::fromString(block); });
}
