#pragma once
// What the FX value texts need from other subsystems: the FX algorithm catalogue's parameter
// names, the modulation-depth exception texts and the tempo-synchronised delay text of the FX
// exceptions module, the names of modulation and control sources, and note names.
//
// The owners install their functions once at start-up (install); until then, and in tests that
// install nothing, each query gives the fallback named below, so the texts link and work without
// those subsystems.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace FXTextSources {

struct Sources {
    // FX_Alg_Class::get_Param_Name of FXALGModule::FX_Alg_Obj: the trimmed name of parameter
    // index of algorithm; empty beyond its records. Fallback: the empty text.
    std::function<std::string(int64_t algorithm, int64_t index)> paramName;
    // FXM_Exceptions_Module::Let_FX_VALUELAB_X: the text of a modulation depth with an exception
    // code above 0. Fallback: FX_Module::Let_FX_VALUELAB of display, unit and value.
    std::function<std::string(int64_t code, int64_t display, int64_t unit, int64_t value)> depthText;
    // FXM_Exceptions_Module::FXF_DlyTime: a tempo-synchronised delay time in 1/24 beats, 0-254.
    // Fallback: the empty text.
    std::function<std::string(int64_t value)> delayBeats;
    // Modul_Module::get_FXModControl: the name of an FX modulation source. Fallback: its number.
    std::function<std::string(int64_t source)> fxModSourceName;
    // VP_Module::get_ModControl: the name of a control source. Fallback: its number.
    std::function<std::string(int64_t channel, int64_t source, bool useChannel)> controlSourceName;
    // FXM_Exceptions_Module::Exception_Value_FXM: the value a modulation cell with an exception
    // code sends in place of its control value. Fallback: none known (the text stays the
    // control value's).
    std::function<int64_t(int64_t code, int64_t value)> sentValue;
    // Key_Piano_Module::KEYLIST: a note name with its octave. Fallback: the same rule, built in.
    std::function<std::string(int64_t note)> noteName;
};

// Replaces every installed source by those of sources (an empty member means: fallback).
void install(Sources sources);
// Removes every installed source.
void reset();

std::string paramName(int64_t algorithm, int64_t index);
std::string depthText(int64_t code, int64_t display, int64_t unit, int64_t value);
std::string delayBeats(int64_t value);
std::string fxModSourceName(int64_t source);
std::string controlSourceName(int64_t channel, int64_t source, bool useChannel);
std::string noteName(int64_t note);
// The value sent for a cell, when a source for it is installed.
std::optional<int64_t> sentValue(int64_t code, int64_t value);

// The built-in note name: "C".."B" by the number modulo 12, then the number divided by 12 less
// 1 (60 "C4", 0 "C-1", -12 "C-2"); division truncates, so a negative number that is not a
// multiple of 12 gives the empty text.
std::string builtInNoteName(int64_t note);

} // namespace FXTextSources
