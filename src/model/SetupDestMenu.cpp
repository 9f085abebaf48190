// The setup controller destination menu. Controller numbers the channel's program describes are
// listed apart under "PARAMETERS", so the user sees what each one moves.
#include "model/ChannelMenus.h"
#include "tables/Modul_Module.h"
#include "tables/SetupDestNames.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/Exceptions.h"

#include <array>

namespace Modul_Module {

namespace {

using MenuTree::GroupRow;
using MenuTree::Node;
using MenuTree::TopRow;

// "PARAMETERS" is shown only when the program describes a controller. The instrument's empty
// "MISCELLANEOUS" submenu is not offered: with nothing in it, it could only return a wrong
// destination or nothing at all.
constexpr std::array<TopRow, 13> kTop{{
    {"OFF", -1},
    {"PARAMETERS", {}},
    {"MIDI", {}},
    {"CONTROLLERS", {}},
    {"PITCH", {}},
    {"ARP", {}},
    {"RIFF", {}},
    {"DATA", {}},
    {"TEMPO", {}},
    {"PROGRAM CHANGE", {}},
    {"MULTI CHANGE", {}},
    {"ZONE", {}},
    {"Panic", 161},
}};

// "ARP" offers 170 once, as "-Arp Shift": the second "Arp Shift" entry the instrument lists
// there would name 152 while setting 170, so it is left out.
constexpr std::array<GroupRow, 88> kGroups{{
    {"MIDI", "Bank MSB 0", 0},
    {"MIDI", "Bank LSB 32", 32},
    {"CONTROLLERS", "Mod Wheel", 1},
    {"CONTROLLERS", "Breath", 2},
    {"CONTROLLERS", "Foot", 4},
    {"CONTROLLERS", "Port Time", 5},
    {"CONTROLLERS", "Data", 6},
    {"CONTROLLERS", "Volume", 7},
    {"CONTROLLERS", "Balance", 8},
    {"CONTROLLERS", "Pan", 10},
    {"CONTROLLERS", "Expression", 11},
    {"CONTROLLERS", "Sustain", 64},
    {"CONTROLLERS", "Sos Pedal", 66},
    {"CONTROLLERS", "Soft Pedal", 67},
    {"CONTROLLERS", "Legato Switch", 68},
    {"CONTROLLERS", "Frez Pedal", 69},
    {"CONTROLLERS", "Portamento", 84},
    {"CONTROLLERS", "GM Reverb", 91},
    {"CONTROLLERS", "GM Chorus", 93},
    {"CONTROLLERS", "Control A", 16},
    {"CONTROLLERS", "Control B", 17},
    {"CONTROLLERS", "Control C", 18},
    {"CONTROLLERS", "Control D", 19},
    {"CONTROLLERS", "Sound OFF", 120},
    {"CONTROLLERS", "Reset Cntrs", 121},
    {"CONTROLLERS", "Local", 122},
    {"CONTROLLERS", "Notes OFF", 123},
    {"CONTROLLERS", "Poly", 124},
    {"CONTROLLERS", "Omni", 125},
    {"CONTROLLERS", "Mono ON", 126},
    {"CONTROLLERS", "Mono OFF", 127},
    {"CONTROLLERS", "Pressure", 132},
    {"PITCH", "Pitch", 128},
    {"PITCH", "Pitch Reverse", 129},
    {"PITCH", "Pitch Up", 130},
    {"PITCH", "Pitch Down", 131},
    {"PITCH", "Transpose Up", 145},
    {"PITCH", "Transpose Down", 146},
    {"ARP", "Arp", 147},
    {"ARP", "CC Seq On/Off", 148},
    {"ARP", "Arp Order", 150},
    {"ARP", "Arp Beats", 151},
    {"ARP", "Arp Shift", 152},
    {"ARP", "-Arp Shift", 170},
    {"ARP", "Arp Limit", 153},
    {"ARP", "Arp Lmt Op", 154},
    {"ARP", "Arp Vel", 155},
    {"ARP", "Arp Dur", 156},
    {"ARP", "Latch Sustain", 157},
    {"ARP", "Latch 2 Sost", 158},
    {"ARP", "Arp Gliss", 159},
    {"ARP", "Sus Latch", 160},
    {"ARP", "Shift Patt", 171},
    {"ARP", "Shift Bank", 172},
    {"ARP", "Vel Patt", 173},
    {"ARP", "Vel Bank", 174},
    {"ARP", "Vel Fixed", 175},
    {"RIFF", "Riff ON", 163},
    {"RIFF", "Riff OFF", 164},
    {"RIFF", "Riff Duration", 165},
    {"RIFF", "Riff Velocity", 166},
    {"RIFF", "Riff Delay", 167},
    {"DATA", "Data Incr", 96},
    {"DATA", "Data Decr", 97},
    {"DATA", "NRegParL", 98},
    {"DATA", "NRegParM", 99},
    {"DATA", "RegParL", 100},
    {"DATA", "RegParM", 101},
    {"DATA", "Shift Key Num", 176},
    {"DATA", "Shift Key", 177},
    {"DATA", "Shift Key Num+Vel", 178},
    {"DATA", "Key Number", 134},
    {"DATA", "Key Velocity", 135},
    {"DATA", "Chan Intonation", 180},
    {"DATA", "Chan Intonation Key", 181},
    {"TEMPO", "Start", 142},
    {"TEMPO", "Stop", 143},
    {"TEMPO", "Continue", 144},
    {"TEMPO", "Tempo", 133},
    {"TEMPO", "Tap Tempo", 168},
    {"PROGRAM CHANGE", "Prog Increase", 136},
    {"PROGRAM CHANGE", "Prog Decrease", 137},
    {"PROGRAM CHANGE", "Prog Goto", 138},
    {"MULTI CHANGE", "Multi Increase", 139},
    {"MULTI CHANGE", "Multi Decrease", 140},
    {"MULTI CHANGE", "Multi GoTo", 141},
    {"ZONE", "Solo Zone", 162},
    {"ZONE", "Mute Zone", 149},
}};

} // namespace

Node MultiDestMenu_Vor(Int channel)
{
    // The channel's info-page table gives the texts: a channel outside 0-15 fails with the
    // out-of-bounds failure, a table not made yet with the nil-object failure.
    if (channel < 0 || channel >= VP_Module::kChannels)
        throw platform::OutOfBoundsException("no info page for channel " + std::to_string(channel));
    const auto& table = VP_Module::INFOVP[static_cast<std::size_t>(channel)];
    if (!table)
        throw platform::NilObjectException("no info page for channel " + std::to_string(channel));
    Node parameters = Node::submenu("PARAMETERS");
    Node midi = Node::submenu("MIDI");
    MenuTree::addGroupLeaves(midi, kGroups);
    for (Int n = 1; n <= 119; ++n) {
        if (!SetupDestNames::isNumbered(n))
            continue;
        const std::string caption = "MIDI " + std::to_string(n);
        const std::string text = table->Control_Description(n);
        if (text.empty()) {
            midi.add(Node::leaf(caption, n));
        } else {
            Node& described = parameters.add(Node::leaf(caption + " (" + text + ")", n));
            described.connected = true;
        }
    }
    return MenuTree::buildMenu(kTop, kGroups, true, [&](Node& root, const TopRow& row) {
        if (row.caption == "MIDI")
            root.add(std::move(midi));
        else if (row.caption == "PARAMETERS" && !parameters.children.empty())
            root.add(std::move(parameters));
        return row.caption == "MIDI" || row.caption == "PARAMETERS";
    });
}

} // namespace Modul_Module
