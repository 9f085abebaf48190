#pragma once
// Bounds-checked access for the program pages' dispatch files: channels, layers, parameter
// numbers and the channel's edit buffer. Every failure is an exception the event guard drops.
#include "model/Program_Banks_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"

#include <cstddef>
#include <string>

namespace New_ProgramModule::access {

inline std::size_t index(Int value, Int size, const char* what)
{
    if (value < 0 || value >= size)
        throw platform::OutOfBoundsException(std::string(what) + " " + std::to_string(value));
    return static_cast<std::size_t>(value);
}
inline std::size_t channel(Int ch) { return index(ch, kChannels, "channel"); }

inline MtnProgClass& editBuffer(Int ch)
{
    return Program_Banks_Module::MtnEDIT[channel(ch)]();
}

} // namespace New_ProgramModule::access
