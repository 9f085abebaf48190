#include "editors/program/Program_Menu_Module.h"
#include "platform/Sentences.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "controls/ControlLog.h"
#include "controls/PopupMenu.h"
#include "editors/layer/Copy_Module.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "midi/InstrumentPresence.h"
#include "midi/Sent_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <memory>

namespace Program_Menu_Module {

namespace {

using MenuTree::Node;
namespace D = Declaration_Module;

MtnProgClass& editBuffer(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[static_cast<size_t>(channel)]();
}

// A name field without its zero padding and outer blanks. The instrument pads a name field with
// zero bytes: kept in a menu item's text, each would be drawn as a box after the name.
std::string trimmed(std::string s)
{
    if (const auto zero = s.find('\0'); zero != std::string::npos)
        s.resize(zero);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

Node placeholder() { return Node::leaf("", 0); }
Node separator() { return Node::leaf("-", 0); }

void other(const std::string& command, Int channel)
{
    auto& f = otherCommand();
    if (f)
        f(command, channel);
    else
        controls::logLine("program menu: \"" + command + "\" belongs to an editor that is not installed");
}

// The program clipboard's first entry read into a scratch program; nullptr (with the reason) when
// it does not hold a whole program.
std::unique_ptr<MtnProgClass> clipboardProgram(std::string* why)
{
    const std::string& entry = Copy_Module::Copy_Program[0];
    if (entry.size() <= 20) {
        *why = "The program clipboard holds no program.";
        return nullptr;
    }
    auto p = std::make_unique<MtnProgClass>();
    try {
        p->U_Format_PRG(entry.substr(20));
    } catch (const std::exception& e) {
        *why = platform::afterColon("The copied program cannot be read", e.what());
        return nullptr;
    }
    if (p->DAT_C.size() != MtnProgClass::kCommonSize || p->ProgramLayerNo < 1 ||
        p->ProgramLayerNo > MtnProgClass::kMaxLayers) {
        *why = "The copied program is not whole.";
        return nullptr;
    }
    return p;
}

void copyProgram(Int channel) { Copy_Module::CALL_Program_Copy(0, channel); }

Int popUp(const Node& menu, Int x, Int y) { return PopupMenu::popUp(menu, x, y); }

} // namespace

std::function<void(const std::string&, Int)>& otherCommand()
{
    static std::function<void(const std::string&, Int)> f;
    return f;
}

// ---- Program-common window ----

Node ProgComFileMenu(Int channel)
{
    Node m;
    m.add(Node::leaf("Save Program : " + trimmed(editBuffer(channel).ProgramName()) + " As...", 1));
    m.add(Node::leaf("Load Program ", 2));
    m.add(separator());
    m.add(Node::leaf("Initial Program ", 3));
    return m;
}

Node ProgComEditMenu(Int /*channel*/)
{
    Node m;
    m.add(Node::leaf("Copy Program", 3));
    const std::string& entry = Copy_Module::Copy_Program[0];
    m.add(entry.empty() ? placeholder() : Node::leaf("Paste " + entry.substr(0, 20), 4));
    m.add(separator());
    m.add(Node::leaf("Copy Program Common", 1));
    const std::string& common = Copy_Module::Copy_ProgCom;
    m.add(common.empty() ? placeholder() : Node::leaf("Paste '" + trimmed(common.substr(0, 20)) + "' Common", 2));
    m.add(Node::leaf("Add to Program Library", 10));
    return m;
}

void RunProgComFile(Int channel, Int tag)
{
    switch (tag) {
    case 1: other("Save", channel); return;
    case 2: other("Load", channel); return;
    case 3: other("Initial", channel); return;
    default: return;
    }
}

void RunProgComEdit(Int channel, Int tag)
{
    switch (tag) {
    case 3: copyProgram(channel); return;
    case 4: PasteProgram(channel); return;
    case 1: {
        MtnProgClass& p = editBuffer(channel);
        // A common part that has not arrived whole is not copied: packed as it stands, the
        // clipboard would hold a part cut short, and its paste would send the instrument a
        // common part with values the program never had.
        if (p.DAT_C.size() != MtnProgClass::kCommonSize) {
            platform::messageBox("The program's common part has not arrived yet.");
            return;
        }
        p.CollectCommon();
        Copy_Module::Copy_ProgCom = p.PackCommon();
        return;
    }
    case 2: PasteEditProg(channel); return;
    case 10: other("AddLib", channel); return;
    default: return;
    }
}

void PopProgComFile(Int channel, Int x, Int y)
{
    const Node menu = ProgComFileMenu(channel);
    // The activation that follows the menu, whatever was chosen, does not fetch the program
    // over what the command did.
    PrgCOMM::ifOpen([](PrgCOMM& w) { w.NoDump = true; });
    RunProgComFile(channel, popUp(menu, x, y));
}

void PopProgComEdit(Int channel, Int x, Int y) { RunProgComEdit(channel, popUp(ProgComEditMenu(channel), x, y)); }

// ---- Organ program window ----

Node ProgComZuvFileMenu(Int channel)
{
    Node m;
    m.add(Node::leaf("Save Zuv Program: " + trimmed(editBuffer(channel).ProgramName()), 1));
    m.add(Node::leaf("Load Zuv Program ", 2));
    return m;
}

Node ProgComZuvEditMenu(Int /*channel*/)
{
    Node m;
    m.add(Node::leaf("Copy Zuv Program", 3));
    // Offered for an organ program on the clipboard, as the entry read into a scratch program
    // says. An entry that cannot be read holds no organ program (raised here, the Edit button's
    // press would end in the failure instead of a menu).
    const std::string& entry = Copy_Module::Copy_Program[0];
    bool organ = false;
    if (!entry.empty()) {
        MtnProgClass scratch;
        try {
            scratch.U_Format_PRG(entry);
            organ = scratch.Zuvon;
        } catch (const platform::RuntimeException&) {
        }
    }
    m.add(organ ? Node::leaf("Paste " + entry.substr(0, 20), 4) : placeholder());
    m.add(Node::leaf("Add to Program Library", 10));
    return m;
}

void RunProgComZuvFile(Int channel, Int tag) { RunProgComFile(channel, tag == 3 ? 0 : tag); }

void RunProgComZuvEdit(Int channel, Int tag)
{
    if (tag == 3 || tag == 4 || tag == 10)
        RunProgComEdit(channel, tag);
}

void PopProgComZuvFile(Int channel, Int x, Int y)
{
    const Node menu = ProgComZuvFileMenu(channel);
    // The organ window's activation that follows the menu does not fetch the program over
    // what the command did.
    ZuvWin::ifOpenEvenHidden([](ZuvWin& w) { w.NoDump = true; });
    RunProgComZuvFile(channel, popUp(menu, x, y));
}

void PopProgComZuvEdit(Int channel, Int x, Int y)
{
    RunProgComZuvEdit(channel, popUp(ProgComZuvEditMenu(channel), x, y));
}

// ---- Pastes ----

void PasteProgram(Int channel)
{
    std::string why;
    auto p = clipboardProgram(&why);
    if (!p) {
        if (!Copy_Module::Copy_Program[0].empty())
            platform::messageBox(why);
        return;
    }
    MtnProgClass& target = editBuffer(channel);
    // The editor's copy first, so what the instrument is sent is what the editor shows: sent
    // alone, the channel would play the pasted program while the editor went on showing the old
    // one, and its next edit or whole send would put the old values back over the paste.
    target.U_Format_PRG(Copy_Module::Copy_Program[0].substr(20));
    // An edit of the channel's program, as a pasted layer is (EditorCommands::PasteProgramToChannel).
    target.NoteEdit();
    target.Origin.made();
    target.Bring_Program(channel);
    // Off line the edit is kept and reaches the instrument once it answers again (as every edit
    // made off line does): nothing is sent now, so no refusal follows the paste.
    if (!InstrumentPresence::offLine())
        p->Send(channel, 0, true);
}

void PasteEditProg(Int channel)
{
    const std::string& clip = Copy_Module::Copy_ProgCom;
    if (clip.empty())
        return;
    if (InstrumentPresence::refuseNotKnown(std::size_t(channel), "the common part was not pasted"))
        return;
    MtnProgClass& target = editBuffer(channel);
    auto p = std::make_unique<MtnProgClass>();
    try {
        p->Unpack_Common(clip);
    } catch (const std::exception& e) {
        platform::messageBox(platform::afterColon("The copied common part cannot be pasted", e.what()));
        return;
    }
    p->Rename(target.ProgramName());
    p->ProgramLayerNo = target.ProgramLayerNo;
    p->CollectCommon();
    Sent_Module::Send_Edit_ProgCom(channel, p->PackCommon(), 1, true);
}

} // namespace Program_Menu_Module
