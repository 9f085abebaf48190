/*
 * Holds the fixed table of layer parameters a kit control can be bound to, grouped by page. The
 * order of pages and numbers is the order offered, so sorting either would rearrange the chooser.
 */
#include "tables/KitParameterPages.h"

namespace KitParameterPages {

namespace {
// Both ends are included and after follows the run: span(12, 27, {10, 11}) gives 12 to 27, then 10
// and 11, 18 numbers in all.
std::vector<int64_t> span(int64_t from, int64_t to, std::initializer_list<int64_t> after = {})
{
    std::vector<int64_t> v;
    for (int64_t n = from; n <= to; ++n)
        v.push_back(n);
    v.insert(v.end(), after);
    return v;
}
} // namespace

const std::vector<Page>& pages()
{
    // Built once, on the first call; the returned reference stays valid until the program ends.
    // kNone is in no page.
    static const std::vector<Page> table = {
        {"KEYMAP", {2, 3, 4, 5, 7, 8, 9}},
        {"LAYER", span(12, 27, {10, 11})},
        {"PITCH", span(218, 228)},
        {"AMP", {76, 210, 211, 212, 213, 214, 215, 216, 217}},
        {"ALG", {300, 301}},
        {"OUTPUT", {79, 80, 84, 320, 83, 85}},
        {"LFO 1", span(96, 100)},
        {"LFO 2", span(101, 105)},
        {"ASR 1", span(86, 90)},
        {"ASR 2", span(91, 95)},
        {"FUNCTION 1", {112, 116, 120}},
        {"FUNCTION 2", {113, 117, 121}},
        {"FUNCTION 3", {114, 118, 122}},
        {"FUNCTION 4", {115, 119, 123}},
        {"AMP ENV", span(28, 43)},
        {"ENV 2", span(44, 59)},
        {"ENV 3", span(60, 75)},
        {"ENV CONTROLS", span(124, 143)},
        {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
    return table;
}

} // namespace KitParameterPages
