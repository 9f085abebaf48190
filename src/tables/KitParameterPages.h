#pragma once
// The layer parameters a kit control can be bound to, page by page, in the order the chooser
// offers them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace KitParameterPages {

struct Page {
    std::string_view caption;
    std::vector<int64_t> parameters;
};

// The entry for "no parameter" (it removes the binding) and the number it returns.
inline constexpr std::string_view kNoneCaption = "    NONE ";
inline constexpr int64_t kNone = 9999;

// The 19 pages, top to bottom.
const std::vector<Page>& pages();

} // namespace KitParameterPages
