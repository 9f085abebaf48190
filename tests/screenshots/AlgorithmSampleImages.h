#pragma once
// A 24-byte algorithm image for the sheets: the join bytes of the grouping, every first input
// fed by the top input (10), no second inputs, then the given (offset, value) bytes.
#include <string>
#include <utility>
#include <vector>

namespace screenshots {

inline std::string algorithmImage(int grouping, const std::vector<std::pair<int, int>>& bytes)
{
    std::string img(24, '\0');
    img[1] = static_cast<char>((grouping & 1) ? 2 : 0);
    img[2] = static_cast<char>((grouping & 2) ? 2 : 0);
    img[3] = static_cast<char>((grouping & 4) ? 2 : 0);
    for (int o = 5; o <= 13; o += 2)
        img[std::size_t(o)] = 10;
    for (auto [o, v] : bytes)
        img[std::size_t(o)] = static_cast<char>(v);
    return img;
}

} // namespace screenshots
