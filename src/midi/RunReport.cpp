/*
 * Builds comma-separated text from items in one of two ways: up to kNamedAtMost items are worded
 * one by one, while a longer list has neighbouring items folded into ranges. Nothing is sorted, so
 * the caller's order decides which IDs can fold together.
 */
#include "midi/RunReport.h"

namespace RunReport {

namespace {

std::string plural(const std::string& kind) { return kind.empty() || kind.back() == 's' ? kind : kind + "s"; }

std::string named(const Item& item)
{
    std::string text = item.kind;
    if (item.id > 0)
        text += " " + std::to_string(item.id);
    std::string name = item.name;
    // Trailing spaces and NULs are cut first, so a name of padding alone adds no empty quotes.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    if (!name.empty())
        text += " \"" + name + "\"";
    return text;
}

} // namespace

std::string range(const std::string& kind, int64_t first, int64_t last)
{
    if (first == last)
        return kind + " " + std::to_string(first);
    return plural(kind) + " " + std::to_string(first) + " to " + std::to_string(last);
}

std::string listed(const std::vector<Item>& items)
{
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (items.size() <= kNamedAtMost) {
        for (const Item& item : items)
            add(named(item));
        return text;
    }
    for (std::size_t i = 0; i < items.size();) {
        const Item& first = items[i];
        std::size_t j = i;
        // Only a neighbour of the same kind with the next higher ID joins: within a long list,
        // programs 5, 6, 9 become "programs 5 to 6, program 9". A repeated or lower ID starts a
        // new part.
        while (first.id > 0 && j + 1 < items.size() && items[j + 1].kind == first.kind &&
               items[j + 1].id == items[j].id + 1)
            ++j;
        // An item without a number can't form a range, so it keeps its name even here.
        add(first.id > 0 ? range(first.kind, first.id, items[j].id) : named(first));
        i = j + 1;
    }
    return text;
}

std::string kindOfType(int64_t typeCode)
{
    switch (typeCode) {
    case 138: return "program";
    case 155: return "multi";
    case 156: return "FX chain";
    case 149: return "algorithm";
    case 112: return "song";
    case 163: return "shift pattern";
    case 164: return "velocity pattern";
    case 103: return "intonation table";
    case 133: return "key map";
    case 158: return "sample setting";
    case 168: return "arpeggiator preset";
    case 174: return "CCS preset";
    case 151: return "FX preset";
    case 157: return "FX algorithm";
    default: return "object";
    }
}

} // namespace RunReport
