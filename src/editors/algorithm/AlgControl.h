#pragma once
// The algorithm diagram model: block grouping, input and output flags of the stages and the
// sources of each stage's inputs (in the diagram's numbering).
#include <array>
#include <cstdint>
#include <string>

class AlgControl {
public:
    using Int = int64_t;

    Int AlgTypeNo = 0;                          // grouping type 0..7
    std::array<Int, 5> NoIns{};                 // input flags of stages 0..3, output mode at 4
    std::array<Int, 4> NoOuts{};                // output flags, a group's at its first block
    std::array<std::array<Int, 2>, 5> ConnectIN{}; // stage 0..4 by input A / B
    std::array<std::string, 4> Caption{};          // function name drawn in box 0..3
};
