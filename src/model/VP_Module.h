#pragma once
// The info-page objects of the sixteen MIDI channels, and the names and menu entries that show
// what the program on a channel binds to a control: control-source names, the physical-control
// submenus of the control-source menu, setup destination names and subsystem names.
#include "platform/Exceptions.h"
#include "platform/ObjectRef.h"
#include "tables/MenuTree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class VPTClass;

namespace VP_Module {

using Int = int64_t;
constexpr int kChannels = 16;

// The sixteen channels' entries; a channel outside 0-15 raises OutOfBoundsException.
struct ChannelTables : std::array<ObjectRef<VPTClass>, kChannels> {
    using Base = std::array<ObjectRef<VPTClass>, kChannels>;
    ObjectRef<VPTClass>& operator[](std::size_t channel) { return Base::operator[](checked(channel)); }
    const ObjectRef<VPTClass>& operator[](std::size_t channel) const { return Base::operator[](checked(channel)); }

private:
    static std::size_t checked(std::size_t channel)
    {
        if (channel >= kChannels)
            throw platform::OutOfBoundsException("no info page for channel " +
                                                 std::to_string(static_cast<std::ptrdiff_t>(channel)));
        return channel;
    }
};

// One info-page object per MIDI channel. Empty at program start; Initialize_INFOVP fills them
// and an entry once filled is never replaced, so every reader may keep using its channel's.
extern ChannelTables INFOVP;
// Puts a new, empty info-page object into every entry that has none, channels 0-15 in order.
void Initialize_INFOVP();

// What the program on the channel describes control number c as; the empty text when it
// describes nothing. A channel outside 0-15 raises OutOfBoundsException, an entry not filled
// yet NilObjectException.
std::string controlDescription(Int channel, Int c);

// Control-source name. With flag set, 2-95 are first named by the physical-control lookup of
// the channel; otherwise, or when it has nothing, the control-source name table answers.
std::string get_ModControl(Int channel, Int number, bool flag);
std::string get_ModControl_Vor(Int channel, Int number, bool flag);

// The physical-control name of a number for a channel: the program's description alone when
// it gives one, else the control's name, else "MIDI nn" for the plain controller numbers it
// knows, else the empty text. A channel outside 0-15 fails with the out-of-bounds failure.
std::string VP_get_ModControl_Hesta(Int channel, Int number);
// The fixed physical-control name, or the empty text.
std::string mod_Control_name_Hesta(Int number);

// Appends the physical-control entries to the five empty submenus the control-source menu
// made; an entry whose control the channel's program describes reads "caption (description)"
// and shows the connected marker. The event loop gets a turn after each annotated item and each
// MIDI entry. A channel outside 0-15 fails with the out-of-bounds failure.
void VP_ModPop_Sources_Hesta(Int channel, MenuTree::Node& knobs, MenuTree::Node& sliders,
                             MenuTree::Node& switches, MenuTree::Node& pedals, MenuTree::Node& midi);

// Setup controller destination text: the name, then " (description)" for a controller 1-127
// that the channel's program describes.
std::string SEP_ModDestVP(Int channel, Int destination);
// The name alone; the channel is not used.
std::string SEP_ModDestVP_Vor(Int channel, Int destination);

// The name of the instrument section (0-12) a virtual parameter belongs to; the empty text for any other number.
std::string Description_SubSystem(Int number);

} // namespace VP_Module
