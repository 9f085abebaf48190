#include "model/VPTClass.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VP_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/Exceptions.h"
#include "tables/Modul_Module.h"

#include <algorithm>

namespace {

using Int = VPTClass::Int;
using platform::ByteBuffer;

constexpr Int kChainIds = 8191;

// One entry of an info or FX info block, as read.
struct ParsedEntry {
    Int system = 0, control = 0, value = 0;
    std::string text;
};
struct ParsedBlock {
    Int version = 0;
    std::vector<ParsedEntry> entries;
    std::size_t end = 4; // one past the last entry
    // The entry whose text the block's end cuts short (the last one read), if any.
    std::optional<std::size_t> cutText;
};

// The entries of an info-layout block, every announced count and entry checked against the
// block's end and the lists' size first. A block shorter than its header holds no entries
// (nullopt); a block whose entries do not fit is refused, but a last text that the block's end
// cuts short is read as far as it goes (cutText says which).
std::optional<ParsedBlock> parseInfoLayout(const ByteBuffer& block, const char* what)
{
    if (block.size() < 4)
        return std::nullopt;
    auto bad = [what](const std::string& why) {
        throw platform::FormatException(std::string(what) + " " + why + "; nothing changed");
    };
    ParsedBlock out;
    out.version = block.uint16(0);
    const std::size_t count = block.uint16(2);
    if (count > std::size_t(VPTClass::kEntries))
        bad("announces " + std::to_string(count) + " entries, more than the " +
            std::to_string(VPTClass::kEntries) + " it can hold");
    std::size_t s = 4;
    out.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (s + 8 > block.size())
            bad("ends inside entry " + std::to_string(i));
        ParsedEntry e;
        e.system = block.uint16(s);
        e.control = block.uint16(s + 2);
        const Int v = block.uint16(s + 4);
        e.value = v > 127 ? -1 : v;
        const std::size_t length = block.uint16(s + 6);
        // A text that the block's end cuts short is taken as far as it goes, all of it: only a
        // whole text ends in a terminator. An entry after it would start past the end.
        const std::size_t there = std::min(length, block.size() - (s + 8));
        if (there < length)
            out.cutText = i;
        e.text = block.stringValue(s + 8, there);
        // A final byte below 15 ends the text; it is not part of it.
        if (there == length && !e.text.empty() && static_cast<uint8_t>(e.text.back()) < 15)
            e.text.pop_back();
        out.entries.push_back(std::move(e));
        s += 8 + length;
    }
    out.end = std::min(s, block.size());
    return out;
}

void put16(ByteBuffer& b, std::size_t at, Int v)
{
    b.setByte(at, static_cast<uint8_t>((v >> 8) & 0xFF));
    b.setByte(at + 1, static_cast<uint8_t>(v & 0xFF));
}

bool inRow(Int n) { return n >= 0 && n < VPTClass::kEntries; }

template <typename A>
auto at(const A& list, Int n) -> decltype(list[0])
{
    if (!inRow(n))
        throw platform::OutOfBoundsException("info-page entry " + std::to_string(n));
    return list[static_cast<std::size_t>(n)];
}

// The organ parameters the table can carry: default entry and the control number that claims it.
struct OrganRow {
    Int parameter, defaultEntry, control;
};
constexpr OrganRow kOrganRows[] = {
    {72, 1, 6},   {73, 3, 13},  {74, 25, 22}, {75, 4, 23},  {76, 5, 24},  {77, 6, 25},
    {78, 7, 26},  {79, 8, 27},  {80, 9, 28},  {43, 17, 73}, {46, 15, 71}, {45, 14, 70},
    {44, 16, 72}, {9, 18, 88},  {68, 23, 94}, {69, 24, 95}, {70, 22, 93}, {12, 19, 90},
};

Int clampCount(Int count) { return std::clamp<Int>(count, 0, VPTClass::kEntries); }

} // namespace

// ---- Value controls ---------------------------------------------------------------------------------

std::function<void(Int entry, Int value)>& VPTClass::tableControlSink()
{
    static std::function<void(Int, Int)> sink;
    return sink;
}

// ---- Info and FX info blocks -------------------------------------------------------------------------

ByteBuffer VPTClass::infoEntries(const ByteBuffer& block)
{
    try {
        const auto parsed = parseInfoLayout(block, "the info block");
        return parsed && !parsed->cutText ? block.mid(0, parsed->end) : block;
    } catch (const platform::FormatException&) {
        return block;
    }
}

std::string VPTClass::infoBlockProblem(const ByteBuffer& block)
{
    if (block.empty())
        return {};
    if (block.size() < 4)
        return "the info block is " + std::to_string(block.size()) + " bytes, shorter than its header";
    std::optional<ParsedBlock> parsed;
    try {
        parsed = parseInfoLayout(block, "the info block");
    } catch (const platform::FormatException& e) {
        return e.what();
    }
    // A program image finds the sections after its info block by the lengths the entries state:
    // a block whose last text its end cuts short would put them in the wrong place.
    if (parsed->cutText)
        return "the info block ends inside the text of entry " + std::to_string(*parsed->cutText);
    if (parsed->entries.size() > std::size_t(kMaxInfoEntries))
        return "the info block's entry count is " + std::to_string(parsed->entries.size()) + ", not 0-" +
               std::to_string(kMaxInfoEntries);
    // Bytes after the last entry are no fault: the decode ignores them.
    return {};
}

std::string VPTClass::tableBlockProblem(const ByteBuffer& block)
{
    if (block.empty())
        return {};
    if (block.size() < 4)
        return "the virtual-parameter table is " + std::to_string(block.size()) + " bytes, shorter than its header";
    const std::size_t count = block.uint16(2);
    if (count > std::size_t(kEntries))
        return "the virtual-parameter table's entry count is " + std::to_string(count) + ", not 0-" +
               std::to_string(kEntries);
    if (block.size() != 4 + 4 * count)
        return "the virtual-parameter table is " + std::to_string(block.size()) + " bytes, not the " +
               std::to_string(4 + 4 * count) + " its " + std::to_string(count) + " entries take";
    return {};
}

void VPTClass::Decode_IP(const ByteBuffer& block)
{
    // Read from its 4-byte header on, however short: the block written for one entry with a
    // short text is under 20 bytes, and taking such blocks as empty would lose that entry.
    const auto parsed = parseInfoLayout(block, "the info block");
    Data_IP = block;
    PVP.Item_Count_IP = 0;
    if (!parsed)
        return;
    PVP.Version_IP = parsed->version;
    const Int n = static_cast<Int>(parsed->entries.size());
    for (Int i = 0; i < n; ++i) {
        const ParsedEntry& e = parsed->entries[static_cast<std::size_t>(i)];
        ip_Cnt_No[i] = e.control;
        ip_Cnt_Val[i] = e.value;
        ip_String[i] = FilterOut(e.text);
    }
    for (Int i = n; i <= 100; ++i)
        ip_String[i].clear();
    PVP.Item_Count_IP = n;
}

void VPTClass::decodeFX(const ByteBuffer& block, std::optional<ByteBuffer>& copy, Int& version, Int& count,
                        List<Int>& numbers, List<Int>& values, List<std::string>& texts, Int* system)
{
    // Read from the header on, as the info block is: a chain's block of one entry with a short text
    // is under 20 bytes, and taking it as empty would lose that entry's description.
    const auto parsed = parseInfoLayout(block, "an FX info block");
    copy = block;
    count = 0;
    if (!parsed)
        return;
    version = parsed->version;
    if (system && block.size() >= 6)
        *system = block.uint16(4);
    const Int n = static_cast<Int>(parsed->entries.size());
    for (Int i = 0; i < n; ++i) {
        const ParsedEntry& e = parsed->entries[static_cast<std::size_t>(i)];
        numbers[i] = e.control;
        values[i] = e.value;
        texts[i] = e.text;
    }
    for (Int i = n; i <= 100; ++i)
        texts[i].clear();
    count = n;
}

void VPTClass::Decode_FX_INS(const ByteBuffer& block)
{
    decodeFX(block, Data_FX_INS, PVP.Version_FX_ins, PVP.Item_Count_FX_ins, fx_ins_Cnt_No, fx_ins_Cnt_Val,
             fx_ins_String, &PVP.Subsystem_ins);
}
void VPTClass::Decode_FX_AUX1(const ByteBuffer& block)
{
    decodeFX(block, Data_FX_AUX1, PVP.Version_FX_aux1, PVP.Item_Count_FX_aux1, fx_aux1_Cnt_No, fx_aux1_Cnt_Val,
             fx_aux1_String, nullptr);
}
void VPTClass::Decode_FX_AUX2(const ByteBuffer& block)
{
    decodeFX(block, Data_FX_AUX2, PVP.Version_FX_aux2, PVP.Item_Count_FX_aux2, fx_aux2_Cnt_No, fx_aux2_Cnt_Val,
             fx_aux2_String, nullptr);
}

ByteBuffer VPTClass::Collect_IP() const
{
    const Int count = PVP.Item_Count_IP;
    if (count < 0 || count > kMaxInfoEntries)
        throw platform::FormatException("the info page holds " + std::to_string(count) + " entries; at most " +
                                        std::to_string(kMaxInfoEntries) + " can be written");
    std::vector<std::string> texts;
    std::size_t total = 4;
    for (Int j = 0; j < count; ++j) {
        std::string t = ip_String[j];
        // Refused, not cut to its first kMaxText bytes: a description received longer with the
        // program would lose its end on the write without a word, and the page would show it cut.
        if (t.size() > kMaxText)
            throw platform::FormatException("the description of entry " + std::to_string(j + 1) + " is " +
                                            std::to_string(t.size()) + " bytes long; at most " +
                                            std::to_string(kMaxText) + " can be written");
        if (ip_Cnt_No[j] < 0 || ip_Cnt_No[j] > 65535)
            throw platform::FormatException("entry " + std::to_string(j + 1) + " has no valid control number");
        // A text whose own last byte is below 15 takes a terminator, which the reader drops again.
        if (!t.empty() && static_cast<uint8_t>(t.back()) < 15)
            t.push_back('\0');
        total += 8 + t.size();
        texts.push_back(std::move(t));
    }
    ByteBuffer out(total);
    const Int version = std::clamp<Int>(PVP.Version_IP, 0, 65535);
    put16(out, 0, version);
    put16(out, 2, count);
    std::size_t t = 4;
    for (Int j = 0; j < count; ++j) {
        const std::string& text = texts[static_cast<std::size_t>(j)];
        put16(out, t + 2, ip_Cnt_No[j]);
        const Int v = ip_Cnt_Val[j];
        put16(out, t + 4, v < 0 || v > 127 ? 65535 : v);
        put16(out, t + 6, static_cast<Int>(text.size()));
        for (std::size_t k = 0; k < text.size(); ++k)
            out.setByte(t + 8 + k, static_cast<uint8_t>(text[k]));
        t += 8 + text.size();
    }
    return out;
}

// ---- Table block -------------------------------------------------------------------------------------

void VPTClass::Decode_VP(const ByteBuffer& block)
{
    Int count = 0;
    if (block.size() >= 4) {
        count = block.uint16(2);
        if (count > kEntries)
            throw platform::FormatException("the virtual-parameter table announces " + std::to_string(count) +
                                            " entries, more than the " + std::to_string(kEntries) +
                                            " it can hold; nothing changed");
        // A 4- or 5-byte block that announces entries is refused like any other cut block: taken
        // as an empty table, the next write of the page would send the instrument no table at all.
        if (block.size() < static_cast<std::size_t>(4 + 4 * count))
            throw platform::FormatException("the virtual-parameter table ends inside its entries; nothing changed");
    }
    Data_VP = block;
    PVP.Item_Count_VP = 0;
    if (block.size() >= 4) {
        // A block without room for an entry is an empty table; its header says nothing more.
        if (block.size() >= 6)
            PVP.Version_VP = block.uint16(0);
        for (Int i = 0; i < count; ++i) {
            const std::size_t o = static_cast<std::size_t>(4 + 4 * i);
            PVP.vp_subsystem[i] = block.byte(o);
            PVP.vp_control_id[i] = block.byte(o + 1);
            PVP.vp_value[i] = block.byte(o + 2);
            PVP.vp_midi_cc[i] = block.byte(o + 3);
            if (i < kTableControls && tableControlSink())
                tableControlSink()(i, PVP.vp_value[i]);
        }
        PVP.Item_Count_VP = count;
    }
    // Rebuilt for an empty table too (the 4-byte block this program writes for one): the former
    // program's claims would otherwise survive it and send organ edits as changes of the entries
    // that program chose, where a table without claims sends them to the default entries. The
    // row count follows too: kept, the grid would go on showing the former table's rows as this
    // program's.
    Set_Zuv_Map();
    PVP.MostCount = std::max(PVP.Item_Count_IP, PVP.Item_Count_VP);
}

ByteBuffer VPTClass::Collect_VP()
{
    const Int count = PVP.Item_Count_VP;
    if (count < 0 || count > kEntries)
        throw platform::FormatException("the virtual-parameter table holds " + std::to_string(count) + " entries");
    for (Int i = 0; i < count; ++i)
        for (Int v : {PVP.vp_subsystem[i], PVP.vp_control_id[i], PVP.vp_midi_cc[i]})
            if (v < 0 || v > 255)
                throw platform::FormatException("entry " + std::to_string(i + 1) +
                                                " of the virtual-parameter table has a number outside 0-255");
    if (PVP.Version_VP < 3)
        PVP.Version_VP = 3;
    ByteBuffer out(static_cast<std::size_t>(4 + 4 * count));
    put16(out, 0, std::min<Int>(PVP.Version_VP, 65535));
    put16(out, 2, count);
    for (Int i = 0; i < count; ++i) {
        const std::size_t o = static_cast<std::size_t>(4 + 4 * i);
        const Int v = PVP.vp_value[i];
        out.setByte(o, static_cast<uint8_t>(PVP.vp_subsystem[i]));
        out.setByte(o + 1, static_cast<uint8_t>(PVP.vp_control_id[i]));
        out.setByte(o + 2, static_cast<uint8_t>(v < 0 || v > 127 ? 255 : v));
        out.setByte(o + 3, static_cast<uint8_t>(PVP.vp_midi_cc[i]));
    }
    return out;
}

// ---- Menus and membership ----------------------------------------------------------------------------

MenuTree::Node VPTClass::numberMenu(const char* header, const char* prefix, bool (VPTClass::*isFree)(Int) const) const
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    root.add(MenuTree::Node::leaf(header, MenuTree::kNoChoice));
    root.add(MenuTree::Node::leaf("-", MenuTree::kNoChoice));
    std::array<MenuTree::Node, 13> ranges;
    for (int r = 0; r < 13; ++r) {
        const int first = r == 0 ? 1 : 10 * r;
        const int last = r == 12 ? 127 : (r == 0 ? 9 : 10 * r + 9);
        ranges[static_cast<std::size_t>(r)] = MenuTree::Node::submenu(std::to_string(first) + " - " + std::to_string(last));
    }
    for (Int n = 1; n <= 127; ++n)
        if ((this->*isFree)(n))
            ranges[static_cast<std::size_t>(std::min<Int>(n / 10, 12))].add(
                MenuTree::Node::leaf(prefix + std::to_string(n), n));
    for (auto& r : ranges)
        root.add(std::move(r));
    return root;
}

MenuTree::Node VPTClass::Pop_MidiCC_VP() const
{
    return numberMenu("MIDII CC#", "CC# ", &VPTClass::NotAlreadyExist_MidiC_VP);
}
MenuTree::Node VPTClass::Pop_ControlID_VP() const
{
    return numberMenu("Control In", "Control ", &VPTClass::NotAlreadyExist_CntrID_VP);
}
MenuTree::Node VPTClass::Pop_Add_Parameter() const { return Pop_ControlID_VP(); }

MenuTree::Node VPTClass::Pop_Add_Parameter_Type()
{
    MenuTree::Node root = MenuTree::Node::submenu("");
    for (Int n = 1; n <= 12; ++n)
        root.add(MenuTree::Node::leaf(VP_Module::Description_SubSystem(n), n));
    return root;
}

bool VPTClass::NotAlreadyExist_MidiC_VP(Int n) const
{
    for (Int i = 0; i < PVP.Item_Count_VP; ++i)
        if (at(PVP.vp_midi_cc, i) == n)
            return false;
    return true;
}
bool VPTClass::NotAlreadyExist_CntrID_VP(Int n) const
{
    for (Int i = 0; i < PVP.Item_Count_VP; ++i)
        if (at(PVP.vp_control_id, i) == n)
            return false;
    return true;
}
bool VPTClass::NotAlreadyExist_Cntr_IP(Int n) const
{
    for (Int i = 0; i < PVP.Item_Count_IP; ++i)
        if (at(ip_Cnt_No, i) == n)
            return false;
    return true;
}

std::string VPTClass::TextRefusal(const std::string& text)
{
    if (text.size() > kMaxText)
        return "The description is " + std::to_string(text.size()) + " bytes long; at most " +
               std::to_string(kMaxText) + " fit.";
    for (char c : text)
        if (static_cast<uint8_t>(c) < 32)
            return "The description holds a control character.";
    return {};
}

std::string VPTClass::AddRefusal(const std::string& text, Int control) const
{
    // Each refusal keeps a page the block could not hold: a text cut to its first bytes would lose
    // what was typed without a word, a control character would cut the text when the page is read
    // back, a control number past 16 bits would be written as another, and a page past its
    // entries would not fit its block. (A membership test past the lists' 257 slots raises.)
    if (text.empty())
        return "Enter Parameter Description.";
    if (const std::string why = TextRefusal(text); !why.empty())
        return why;
    if (!NotAlreadyExist_Cntr_IP(control))
        return "Control " + std::to_string(control) + " already has a description.";
    if (control < 0 || control > 65535)
        return "Select Valid Parameter.";
    if (PVP.Item_Count_IP >= kMaxInfoEntries)
        return "The info page holds " + std::to_string(kMaxInfoEntries) + " descriptions, as many as it can.";
    return {};
}

bool VPTClass::Add_Parameter(const std::string& text, Int control)
{
    if (!AddRefusal(text, control).empty())
        return false;
    const Int k = PVP.Item_Count_IP;
    ip_String[k] = text;
    ip_Cnt_No[k] = control;
    ip_Cnt_Val[k] = 0;
    PVP.Item_Count_IP = k + 1;
    PVP.MostCount = std::max(PVP.Item_Count_IP, PVP.Item_Count_VP);
    return true;
}

// ---- Descriptions and value texts --------------------------------------------------------------------

std::string VPTClass::Get_vpValue(Int n) const
{
    const Int v = at(PVP.vp_value, n);
    return v < 128 ? std::to_string(v) : "----";
}

std::string VPTClass::Get_SubSystem(Int n) const { return VP_Module::Description_SubSystem(at(PVP.vp_subsystem, n)); }

std::string VPTClass::Get_ip_Cnt_Val(Int i) const
{
    const Int v = at(ip_Cnt_Val, i);
    return v < 3200 ? std::to_string(v) : "----";
}

VPTClass::DescriptionSource VPTClass::Description_Source(Int n) const
{
    if (PVP.Item_Count_VP < 1)
        return {};
    // Entry n is read only while list entries are compared (with every list empty, an n outside
    // the table finds nothing rather than raising); a count past the lists' 257 slots raises
    // when the search reaches slot 257 (OutOfBoundsException).
    struct Searched {
        InfoList list;
        Int count;
        const List<Int>* numbers;
        Int condition; // -1: none
    };
    const Searched lists[] = {
        {InfoList::Insert, PVP.Item_Count_FX_ins, &fx_ins_Cnt_No, 4},
        {InfoList::Aux1, PVP.Item_Count_FX_aux1, &fx_aux1_Cnt_No, 2},
        {InfoList::Aux2, PVP.Item_Count_FX_aux2, &fx_aux2_Cnt_No, 3},
        {InfoList::Program, PVP.Item_Count_IP, &ip_Cnt_No, -1},
    };
    for (const Searched& s : lists)
        for (Int k = 0; k < s.count; ++k) {
            if (s.condition >= 0 && at(PVP.vp_subsystem, n) != s.condition)
                break;
            if (at(*s.numbers, k) == at(PVP.vp_control_id, n))
                return {s.list, k};
        }
    return {};
}

std::string VPTClass::Description_Info(Int n) const
{
    const DescriptionSource d = Description_Source(n);
    switch (d.list) {
    case InfoList::Insert: return fx_ins_String[d.index];
    case InfoList::Aux1: return fx_aux1_String[d.index];
    case InfoList::Aux2: return fx_aux2_String[d.index];
    case InfoList::Program: return ip_String[d.index];
    case InfoList::None: break;
    }
    return {};
}

Int VPTClass::Parameter_Value(Int n) const
{
    if (PVP.Item_Count_VP < 1)
        return 0;
    // Read as the description look-up reads (Description_Source).
    const std::pair<Int, const List<Int>*> lists[][2] = {
        {{PVP.Item_Count_IP, &ip_Cnt_No}, {0, &ip_Cnt_Val}},
        {{PVP.Item_Count_FX_ins, &fx_ins_Cnt_No}, {0, &fx_ins_Cnt_Val}},
        {{PVP.Item_Count_FX_aux1, &fx_aux1_Cnt_No}, {0, &fx_aux1_Cnt_Val}},
        {{PVP.Item_Count_FX_aux2, &fx_aux2_Cnt_No}, {0, &fx_aux2_Cnt_Val}},
    };
    for (const auto& l : lists)
        for (Int k = 0; k < l[0].first; ++k)
            if (at(*l[0].second, k) == at(PVP.vp_control_id, n))
                return at(*l[1].second, k);
    return 0;
}

std::string VPTClass::Description_Value(Int n) const
{
    const Int v = Parameter_Value(n);
    return v < 0 ? "---" : std::to_string(v);
}

std::string VPTClass::Description_CntInput(Int n) const
{
    return Modul_Module::Description_Control_Vor(at(PVP.vp_control_id, n));
}

std::string VPTClass::Description_CntAssign(Int n) const
{
    const Int m = at(PVP.vp_midi_cc, n);
    return m > 126 ? Description_CntInput(n) : Modul_Module::Description_Control_Vor(m);
}

std::string VPTClass::Control_Description(Int c) const
{
    if (PVP.Item_Count_VP < 1)
        return {};
    const std::tuple<Int, const List<Int>*, const List<std::string>*> lists[] = {
        {PVP.Item_Count_FX_ins, &fx_ins_Cnt_No, &fx_ins_String},
        {PVP.Item_Count_FX_aux1, &fx_aux1_Cnt_No, &fx_aux1_String},
        {PVP.Item_Count_FX_aux2, &fx_aux2_Cnt_No, &fx_aux2_String},
        {PVP.Item_Count_IP, &ip_Cnt_No, &ip_String},
    };
    // A count past the lists' 257 slots raises when the search reaches slot 257.
    for (const auto& [count, numbers, texts] : lists)
        for (Int k = 0; k < count; ++k)
            if (at(*numbers, k) == c)
                return at(*texts, k);
    return {};
}

std::string VPTClass::FilterOut(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<uint8_t>(text[i]) < 20)
            return text.substr(0, i + 1);
    return text;
}

// ---- Sends -------------------------------------------------------------------------------------------

bool VPTClass::Send_NRPN_VPT(Int channel, Int parameter, Int value, Int kind) const
{
    const Int i = parameter - 200;
    if (!inRow(i))
        throw platform::OutOfBoundsException("info-page entry " + std::to_string(i));
    // A channel past 15 would turn the status byte into another message's (0xB0 + 16 is a
    // program change).
    if (channel < 0 || channel > 15)
        return false;
    // The sender refuses an address or value byte that is no MIDI data byte.
    return NRPN_Module::Send_NRPN_Any(channel, 1, PVP.vp_subsystem[i], 9, i, kind, value);
}

bool VPTClass::Send_VP_CC(Int channel, Int parameter, Int value, Int flag) const
{
    const Int i = parameter - 200;
    if (!inRow(i))
        throw platform::OutOfBoundsException("info-page entry " + std::to_string(i));
    // A channel past 15 would turn the status byte into another message's.
    if (channel < 0 || channel > 15)
        return false;
    const Int c = PVP.vp_midi_cc[i];
    if (flag != 1 || c < 1 || c > 127 || value < 0 || value > 127)
        return false;
    return MIDI_Module::Send_CC(0xB0 + channel, c, value);
}

// ---- FX info of the program's chains -----------------------------------------------------------------

void VPTClass::lookUpChains(Int insert, Int aux1, Int aux2)
{
    using Decoder = void (VPTClass::*)(const ByteBuffer&);
    const std::pair<Int, Decoder> chains[] = {
        {insert, &VPTClass::Decode_FX_INS}, {aux1, &VPTClass::Decode_FX_AUX1}, {aux2, &VPTClass::Decode_FX_AUX2}};
    for (const auto& [id, decode] : chains) {
        // A damaged program can name a chain outside the store: it is skipped like none.
        if (id < 1 || id > kChainIds)
            continue;
        if (!Declaration_Module::MtnOBJ)
            throw platform::NilObjectException("no object store to look up FX chain " + std::to_string(id));
        try {
            const ByteBuffer info = Declaration_Module::MtnOBJ->FXXChain[static_cast<std::size_t>(id)].GET_INFO();
            (this->*decode)(info);
        } catch (const platform::FormatException&) {
            // A damaged chain keeps its list as it was and ends the lookup there: the chains after
            // it keep theirs too, while the caller goes on with its own steps (a damaged info text
            // of one FX chain must not keep a program from coming into its edit buffer).
            return;
        }
    }
}

void VPTClass::Get_Program_FX_Prg(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("channel " + std::to_string(channel) + " has no edit buffer");
    if (!Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)])
        throw platform::NilObjectException("channel " + std::to_string(channel) + " has no edit buffer");
    const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
    lookUpChains(edit.ID_Insert, edit.ID_Aux1, edit.ID_Aux2);
}

void VPTClass::Get_Program_FX_ob(Int, const ObjProgramClass& program)
{
    lookUpChains(program.PAR_GET_Common(84), program.PAR_GET_Common(96), program.PAR_GET_Common(108));
}

// ---- Organ control map -------------------------------------------------------------------------------

void VPTClass::Set_Zuv_Map()
{
    for (const OrganRow& r : kOrganRows)
        Zuv_Control[static_cast<std::size_t>(r.parameter)] = r.defaultEntry;
    // Entries above 100 have no value control to carry an organ parameter: mapped to one, the
    // parameter's edits would reach no control and never go out, and received values would be
    // read from a control that does not exist.
    const Int count = std::min<Int>(clampCount(PVP.Item_Count_VP), kTableControls);
    for (Int i = 0; i < count; ++i)
        for (const OrganRow& r : kOrganRows)
            if (PVP.vp_control_id[i] == r.control)
                Zuv_Control[static_cast<std::size_t>(r.parameter)] = i;
}

Int VPTClass::organEntry(Int organParameter) const
{
    // Element n of the map for every organ parameter: those no table entry carries keep 0.
    if (organParameter < 0 || organParameter >= kOrganMap)
        throw platform::OutOfBoundsException("organ control map " + std::to_string(organParameter));
    return Zuv_Control[static_cast<std::size_t>(organParameter)];
}
