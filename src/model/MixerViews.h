#pragma once
// What the rest of the editor tells the channel mixer while its window is open: a program-common
// value applied on a channel, the channels' programs taken from the instrument's volume/pan
// section, and a program selected on a channel. The mixer window sets these while it is open;
// each call does nothing while the window is closed (Declaration_Module::MixerP_Win), so no
// caller ever opens the window.
#include <cstdint>
#include <functional>
#include <vector>

namespace MixerViews {

using Int = int64_t;

struct Views {
    std::function<void(Int channel, Int parameter, Int value)> parameter;
    // The unpacked volume/pan list (the master object's V).
    std::function<void(const std::vector<Int>& values)> volumePan;
    std::function<void(Int channel, Int id)> programSelected;
    // A stored program put on a multi zone: that channel's header shows the stored program.
    std::function<void(Int channel, Int id)> zoneProgramChosen;
    // The program-common or organ window became the front window: coming back to the mixer
    // then refreshes its headers only, without receiving every channel again.
    std::function<void()> programEditorActivated;
};
Views& views();

void parameter(Int channel, Int parameter, Int value);
void volumePan(const std::vector<Int>& values);
void programSelected(Int channel, Int id);
void zoneProgramChosen(Int channel, Int id);
void programEditorActivated();

} // namespace MixerViews
