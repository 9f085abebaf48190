#include "model/PadValueTexts.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"

namespace PadsModule {

std::string Pad_Labels(Int kind, Int value)
{
    switch (kind) {
    case 101: return capPad_VelMode(value);
    case 102: return capPad_Channel(value);
    case 103: return capPad_Control(value);
    case 104: return capPad_Program(value);
    case 105: return capPad_SingleMode(value);
    case 106: return capPad_Velocity(value);
    case 107: return capPad_Key(value);
    default: return {};
    }
}

std::string capPad_Control(Int value)
{
    if (value < 0)
        return "Switch";
    switch (value) {
    case 0: return "Arp";
    case 1: return "CC Sequencer";
    case 2: return "Note/Chords";
    default: return std::to_string(value - 1);
    }
}

std::string capPad_Channel(Int value)
{
    if (value < 0)
        return "Current";
    if (value == 0)
        return "Auto";
    return "Channel " + std::to_string(value);
}

std::string capPad_Program(Int value)
{
    if (value == 0)
        return "Current Program";
    // A number outside the store's IDs is the out-of-bounds failure, and no store yet the
    // nil-object failure: the pads control offers 0 to 8191 only, read from the edit buffer in
    // that range too, and the store is made before any window.
    return std::to_string(value) + "   " + Declaration_Module::MtnOBJ->Program[value].Name();
}

std::string capPad_VelMode(Int value)
{
    if (value < 0)
        return "PER NOTE";
    if (value == 0)
        return "Auto";
    return std::to_string(value);
}

std::string capPad_SingleMode(Int value) { return value == 0 ? "Off" : "On"; }

std::string capPad_Velocity(Int value) { return std::to_string(value); }

std::string capPad_Key(Int value)
{
    if (value < 0)
        return "None";
    const Int octave = value / 12;
    return KeyNumString(value - 12 * octave) + std::to_string(octave - 1);
}

std::string KeyNumString(Int note)
{
    static const char* const kNames[12] = {"C ", "C# ", "D ", "D# ", "E ", "F ", "F# ", "G ", "G# ", "A ", "A# ", "B "};
    if (note < 0 || note > 11)
        return {};
    return kNames[note];
}

} // namespace PadsModule
