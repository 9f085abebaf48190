#include "editors/layer/AlgBlockFunctions.h"

namespace AlgBlockFunctions {

namespace {

// Span starts of blocks A..D per grouping.
constexpr std::array<std::array<bool, 4>, 8> kSpanStarts{{
    {true, true, true, true},    // 1+1+1+1
    {true, false, true, true},   // 2+1+1
    {true, true, false, true},   // 1+2+1
    {true, false, false, true},  // 3+1
    {true, true, true, false},   // 1+1+2
    {true, false, true, false},  // 2+2
    {true, true, false, false},  // 1+3
    {true, false, false, false}, // 4
}};

// Default ranges of the fields 0..13 (the descriptor table's captions in the comments).
constexpr std::array<Range, 14> kDefaults{{
    {0, 127},    // Coarse
    {-100, 100}, // Fine
    {-120, 120}, // KeyTrack
    {-123, 123}, // Vel Track
    {0, 998},    // Source 1
    {-123, 123}, // Depth
    {0, 998},    // Depth Ctl
    {-123, 123}, // Min Depth
    {-123, 123}, // Max Depth
    {0, 998},    // Source 2
    {-100, 100}, // Pad
    {0, 0},      // (no control)
    {0, 0},      // (no control)
    {-100, 100}, // Output
}};

// Badge order: Source 1, Source 2, Depth Ctl of blocks A..D.
constexpr std::array<Int, 12> kBadgeParameters{404, 409, 406, 504, 509, 506, 604, 609, 606, 704, 709, 706};

Describer& installed()
{
    static Describer d;
    return d;
}

} // namespace

bool startsSpan(Int grouping, Int block)
{
    if (grouping < 0 || grouping > 7 || block < 0 || block > 3)
        return false;
    return kSpanStarts[static_cast<std::size_t>(grouping)][static_cast<std::size_t>(block)];
}

Range defaultRange(Int field)
{
    if (field < 0 || field >= static_cast<Int>(kDefaults.size()))
        return {};
    return kDefaults[static_cast<std::size_t>(field)];
}

BlockUse standIn(Int grouping, Int block, Int code)
{
    BlockUse use;
    // 0 and 60 name no function ("NONE"); codes outside a byte name nothing either.
    if (!startsSpan(grouping, block) || code <= 0 || code == 60 || code > 127)
        return use;
    use.mainCaption = "Function " + std::to_string(code);
    for (Int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        use.inUse[static_cast<std::size_t>(f)] = true;
        use.range[static_cast<std::size_t>(f)] = defaultRange(f);
    }
    return use;
}

void install(Describer describer) { installed() = std::move(describer); }

BlockUse describe(Int grouping, Int block, Int code)
{
    if (installed())
        return installed()(grouping, block, code);
    return standIn(grouping, block, code);
}

bool isMIDIModControl(Int source) { return (source >= 1 && source <= 31) || (source >= 64 && source <= 95); }

int badgeOf(Int parameter)
{
    for (std::size_t i = 0; i < kBadgeParameters.size(); ++i)
        if (kBadgeParameters[i] == parameter)
            return static_cast<int>(i);
    return -1;
}

Int badgeParameter(int badge)
{
    if (badge < 0 || badge >= static_cast<int>(kBadgeParameters.size()))
        return -1;
    return kBadgeParameters[static_cast<std::size_t>(badge)];
}

} // namespace AlgBlockFunctions
