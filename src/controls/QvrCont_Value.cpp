// The pads control's value path: the pads block of the current channel's edit buffer, the pads
// parameter message, the value texts, the value menu and the program selector.
#include "controls/QvrCont.h"
#include "model/Win_Manage_Module.h"

#include "controls/ControlLog.h"
#include "controls/PopupMenu.h"
#include "midi/InstrumentPresence.h"
#include "midi/Pad_NRPN.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "model/PadValueTexts.h"
#include "model/Program_Banks_Module.h"
#include "platform/Notice.h"

using namespace controls;

namespace {

constexpr int64_t kPadGroup = 457;
constexpr int64_t kCommonPadsGroup = 456;

std::string describe(const QvrCont& c)
{
    return "pads control " + std::to_string(c.xIndex) + " \"" + c.caption + "\" (setting " + std::to_string(c.Param) +
           ", pad " + std::to_string(c.Instance) + ")";
}

} // namespace

namespace controls {

PadControlHooks& padControlHooks()
{
    static PadControlHooks hooks;
    return hooks;
}

std::string padsNotHeldText(int64_t channel)
{
    return "The pads settings of the program on channel " + std::to_string(channel + 1) +
           " have not come from the instrument yet, so the change was not sent. Showing the pads page "
           "again asks for them.";
}

} // namespace controls

MtnProgClass* QvrCont::editBuffer() const
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel > 15)
        return nullptr;
    auto& buffer = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)];
    return buffer ? &buffer() : nullptr;
}

std::optional<QvrCont::Int> QvrCont::get_PadValue() const
{
    const MtnProgClass* buffer = editBuffer();
    if (!buffer)
        return std::nullopt;
    return PadBlock::read(buffer->DAT_PAD, Param, Instance, xIndex);
}

void QvrCont::Put_Value()
{
    const auto v = get_PadValue();
    if (!v || *v < Min || *v > Max)
        return;
    Value_Changed(*v, false);
}

void QvrCont::set_Value(Int value)
{
    if (value < Min || value > Max)
        return;
    Value_Changed(value, true);
}

void QvrCont::Increment(Int, Int, Int step)
{
    const Int v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return;
    Value_Changed(v, true);
}

void QvrCont::Increase(Int channel, Int layer, Int delta)
{
    const Int s = Win_Manage_Module::Pref_Control[0];
    if (delta < 0)
        Increment(channel, layer, -s);
    else if (delta > 0)
        Increment(channel, layer, s);
}

bool QvrCont::storeInEditBuffer(Int value)
{
    MtnProgClass* buffer = editBuffer();
    if (!buffer) {
        logLine(describe(*this) + ": no edit buffer on channel " + std::to_string(Declaration_Module::CUR_CHANNEL));
        return false;
    }
    if (!PadBlock::write(buffer->DAT_PAD, Param, Instance, xIndex, value)) {
        logLine(describe(*this) + ": the edit buffer's pads block (" + std::to_string(buffer->DAT_PAD.size()) +
                " bytes) cannot hold " + std::to_string(value) + "; the edit is refused");
        return false;
    }
    buffer->NoteEdit();
    return true;
}

void QvrCont::Value_Changed(Int value, bool send)
{
    // An edit the edit buffer cannot keep (no pads block came from the instrument yet) is not
    // sent either: the instrument would hold a setting that the next write or save of the buffer
    // undoes. The control keeps what it showed and one line says why: off line that the
    // instrument is missing, on line that the program's pads settings have not come yet. (A
    // control set up for no pads setting sends nothing anyway; its send says so in the log.)
    if (send && !storeInEditBuffer(value) && Pad_NRPN::addressOf(Param, Instance, xIndex)) {
        if (!InstrumentPresence::refuseOffLine("changing a pads setting"))
            platform::notice(padsNotHeldText(Declaration_Module::CUR_CHANNEL));
        return;
    }
    mValue = value;
    SetValue(value);
    if (refreshHost)
        refreshHost(*this);
    if (send)
        Send_Value();
}

void QvrCont::Send_Value()
{
    if (!Pad_NRPN::addressOf(Param, Instance, xIndex)) {
        logLine(describe(*this) + ": no pads parameter message; nothing sent");
        return;
    }
    Pad_NRPN::Send_NRPN_Pad(Declaration_Module::CUR_CHANNEL, Param, Instance, xIndex, mValue);
}

std::string QvrCont::getLabel(Int value) const
{
    if (Group != kPadGroup && Group != kCommonPadsGroup)
        return {};
    return PadsModule::Pad_Labels(Param, value);
}

void QvrCont::Show_Menu(Int screenX, Int screenY)
{
    // One item per value of the range, in order, a value without a text as an empty item.
    MenuTree::Node menu;
    // A range that holds no value shows an empty menu.
    for (Int v = Min; v <= Max; ++v)
        menu.add(MenuTree::Node::leaf(getLabel(v), v));
    const auto chosen = PopupMenu::choose(menu, screenX, screenY);
    if (!chosen)
        return;
    Value_Changed(*chosen, true);
}

bool QvrCont::PopSelect()
{
    if (Param != PadBlock::kProgram)
        return false;
    if (const auto& selector = padControlHooks().programSelector)
        selector(*this, Declaration_Module::CUR_CHANNEL);
    else
        logLine(describe(*this) + ": the program selector is not installed");
    return true;
}
