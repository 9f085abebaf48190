/*
 * Names control numbers for one of sixteen MIDI channels, preferring what the channel's current
 * program says about a control over the fixed name tables. Each channel's table sits in INFOVP,
 * and Initialize_INFOVP must have filled the entry before a lookup reads it. Text lookups fall
 * through from the program's description to fixed names, while the menu builder walks constant
 * item lists and appends the same descriptions. The channel tables are only read here, apart from
 * their creation.
 */
#include "model/VP_Module.h"

#include "model/VPTClass.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "tables/ControlSourceNames.h"
#include "tables/InfoPageCaptions.h"
#include "tables/PhysicalControlNames.h"
#include "tables/SetupDestNames.h"

namespace VP_Module {

ChannelTables INFOVP;

void Initialize_INFOVP()
{
    // Filled entries are skipped, so a second call changes nothing and references that readers
    // hold stay valid.
    for (ObjectRef<VPTClass>& entry : INFOVP)
        if (!entry)
            entry.create();
}

std::string controlDescription(Int channel, Int c)
{
    // The range check comes before the cast, because a negative channel would turn into a huge
    // index.
    if (channel < 0 || channel >= kChannels)
        throw platform::OutOfBoundsException("no control table for channel " + std::to_string(channel));
    const ObjectRef<VPTClass>& entry = INFOVP[static_cast<std::size_t>(channel)];
    if (!entry)
        throw platform::NilObjectException("no control table for channel " + std::to_string(channel));
    return entry->Control_Description(c);
}

namespace {

// The channel's table for the physical-control sources: a channel outside 0-15 fails with the
// out-of-bounds failure, a table not made yet with the nil-object failure.
const VPTClass& sourceTable(Int channel)
{
    if (channel < 0 || channel >= kChannels)
        throw platform::OutOfBoundsException("no control table for channel " + std::to_string(channel));
    const ObjectRef<VPTClass>& entry = INFOVP[static_cast<std::size_t>(channel)];
    if (!entry)
        throw platform::NilObjectException("no control table for channel " + std::to_string(channel));
    return *entry;
}

} // namespace

std::string get_ModControl(Int channel, Int number, bool flag) { return get_ModControl_Vor(channel, number, flag); }

std::string get_ModControl_Vor(Int channel, Int number, bool flag)
{
    // Outside 2-95, or with flag false, the channel is never looked at, so a bad channel raises
    // nothing: number 100 goes straight to the name table.
    if (flag && number >= 2 && number <= 95) {
        std::string physical = VP_get_ModControl_Hesta(channel, number);
        if (!physical.empty())
            return physical;
    }
    return ControlSourceNames::name(number);
}

std::string VP_get_ModControl_Hesta(Int channel, Int number)
{
    // The table is fetched first, so a bad channel or an unfilled entry raises even for a number
    // that has a fixed name.
    std::string description = sourceTable(channel).Control_Description(number);
    if (!description.empty())
        return description;
    std::string name = mod_Control_name_Hesta(number);
    if (!name.empty())
        return name;
    if (PhysicalControlNames::isMidiNamed(number))
        return NumberNames::midiTwoDigits(number);
    return {};
}

std::string mod_Control_name_Hesta(Int number) { return PhysicalControlNames::name(number); }

namespace {

struct SourceItem {
    std::string_view caption;
    Int number;
    // False skips both the description lookup and the event-loop turn; the entries numbered 254
    // and 255 use it, as they lie above the MIDI controller range 0-127.
    bool annotated;
};

constexpr std::array<SourceItem, 9> kKnobs{{
    {"Knob 1", 71, true},
    {"Knob 2", 73, true},
    {"Knob 3", 72, true},
    {"Knob 4", 79, true},
    {"Knob 5", 14, true},
    {"Knob 6", 17, true},
    {"Knob 7", 18, true},
    {"Knob 8", 3, true},
    {"Knob 9", 9, true},
}};

constexpr std::array<SourceItem, 10> kSliders{{
    {"Slider 1", 12, true},
    {"Slider 2", 13, true},
    {"Slider 3", 22, true},
    {"Slider 4", 23, true},
    {"Slider 5", 24, true},
    {"Slider 6", 25, true},
    {"Slider 7", 26, true},
    {"Slider 8", 27, true},
    {"Slider 9", 28, true},
    {"Slider 9+Switch 9", 254, false},
}};

constexpr std::array<SourceItem, 11> kSwitches{{
    {"Switch 1", 80, true},
    {"Switch 2", 81, true},
    {"Switch 3", 82, true},
    {"Switch 4", 83, true},
    {"Switch 5", 85, true},
    {"Switch 6", 86, true},
    {"Switch 7", 87, true},
    {"Switch 8", 89, true},
    {"Switch 9", 90, true},
    {"Slider 9+Switch 9", 254, false},
    {"Variation", 29, true},
}};

constexpr std::array<SourceItem, 7> kPedals{{
    {"Sw.Pedal 1a", 64, true},
    {"Sw.Pedal 2a", 66, true},
    {"Sw.Pedal 2b", 67, true},
    {"Switch 4", 69, true},
    {"CC Pedal 1", 11, true},
    {"CC Pedal 2", 4, true},
    {"Soft Pedal + MW", 255, false},
}};

// Picks the numbers that get a plain "MIDI n" entry. Over the caller's range 3-95 it accepts 39 of
// them: 3 and 9, then 4, 12, 10, 7 and 4 from the ranges. Some, such as 12 and 71, also appear
// under a slider or knob.
bool inMidiSubmenu(Int n)
{
    return n == 3 || n == 9 || (n >= 12 && n <= 15) || (n >= 20 && n <= 31) || (n >= 70 && n <= 79)
        || (n >= 84 && n <= 90) || (n >= 92 && n <= 95);
}

void annotate(MenuTree::Node& item, const std::string& description)
{
    if (description.empty())
        return;
    item.caption += " (" + description + ")";
    item.connected = true;
}

// Each annotated item is a pass: the event loop gets a turn after it.
template <std::size_t N>
void addSources(const VPTClass& table, MenuTree::Node& submenu, const std::array<SourceItem, N>& items,
                platform::LoopTurns& turns)
{
    for (const SourceItem& item : items) {
        // The reference is used only until the turn is given up, so nothing done to the submenu
        // meanwhile can leave it dangling here.
        MenuTree::Node& added = submenu.add(MenuTree::Node::leaf(std::string(item.caption), item.number));
        if (item.annotated) {
            annotate(added, table.Control_Description(item.number));
            turns.yield();
        }
    }
}

} // namespace

void VP_ModPop_Sources_Hesta(Int channel, MenuTree::Node& knobs, MenuTree::Node& sliders, MenuTree::Node& switches,
                             MenuTree::Node& pedals, MenuTree::Node& midi)
{
    // Fetched before any item is added, so a failure leaves all five submenus untouched. The
    // reference is kept across event-loop turns, which relies on a filled entry never being
    // replaced.
    const VPTClass& table = sourceTable(channel);
    platform::LoopTurns turns(nullptr);
    addSources(table, sliders, kSliders, turns);
    addSources(table, knobs, kKnobs, turns);
    addSources(table, switches, kSwitches, turns);
    addSources(table, pedals, kPedals, turns);
    for (Int n = 3; n <= 95; ++n) {
        if (!inMidiSubmenu(n))
            continue;
        const std::string description = table.Control_Description(n);
        annotate(midi.add(MenuTree::Node::leaf("MIDI " + std::to_string(n), n)), description);
        turns.yield();
    }
}

std::string SEP_ModDestVP(Int channel, Int destination)
{
    std::string description;
    // Other destinations skip the lookup and so never raise for the channel. A description
    // "Cutoff" for destination 7 gives the name followed by " (Cutoff)".
    if (destination >= 1 && destination <= 127) {
        const std::string text = controlDescription(channel, destination);
        if (!text.empty())
            description = " (" + text + ")";
    }
    return SEP_ModDestVP_Vor(channel, destination) + description;
}

std::string SEP_ModDestVP_Vor(Int /*channel*/, Int destination) { return SetupDestNames::name(destination); }

std::string Description_SubSystem(Int number) { return InfoPageCaptions::subSystemName(number); }

} // namespace VP_Module
