#pragma once
// What the setup page module asks of the windows that show a multi: the "Multi FX" page and its
// allocation canvas, and the setup window's common, ribbon, riff and controller pages and zone
// strip. Each window fills the members it answers while it is open; an unset member does
// nothing, so the dispatch runs (and is tested) without the windows.
//
// The dispatch tests the open flags first (New_SetupModule::MultiFX_ON for the FX page,
// Declaration_Module::Setup_Win for the setup window), as a closed window must not be touched.
#include <cstdint>
#include <functional>
#include <string>

namespace New_SetupModule {

struct SetupPageHooks {
    using Int = int64_t;

    // "Multi FX" page: one of its parameters drawn again (redraw: also on the screen now).
    std::function<void(Int param, bool redraw)> fxPageSetValue;
    std::function<void(Int param, bool redraw)> fxAllocationSetValue;

    // Setup window, common page (also while another page is shown).
    std::function<void(Int param)> commonSetValue;
    std::function<void(Int param, bool visible)> commonSetVisible;

    // Ribbon page (only while it is the page shown): a control of the page or of section panel
    // 1-3, and whether sections 2 and 3 show.
    std::function<bool()> ribbonPageShown;
    std::function<void(Int param)> ribbonSetValue;
    std::function<void(int section, Int param)> ribbonSectionSetValue;
    std::function<void(bool visible)> ribbonSectionsVisible;

    // Zone strip: a control, and the key and velocity range bars.
    std::function<void(Int param, bool redraw)> zoneStripSetValue;
    std::function<void(Int low, Int high)> zoneKeyRange;
    std::function<void(Int bottom, Int top)> zoneVelocityRange;

    // Riff page: a control; the controls that follow "Active"; a key bar (0 trigger, 1 release,
    // 2 root note) set to low..high, where -1 keeps the edge the bar shows; the tempo boxes
    // (shown, and the BPM and fraction they show when shown); the whole-BPM box's value alone; a
    // start or stop part (0 bar, 1 beat, 2 tick); the stop bar's range.
    std::function<bool()> riffPageShown;
    std::function<void(Int param)> riffSetValue;
    std::function<void(bool visible)> riffShowControls;
    std::function<void(int bar, Int low, Int high)> riffKeyBar;
    std::function<void(bool shown, Int bpm, Int fraction)> riffTempoBoxes;
    std::function<void(Int bpm)> riffTempoBpm;
    std::function<void(bool start, int part, Int value)> riffPositionPart;
    std::function<void(Int min, Int max)> riffStopBarRange;

    // Controller pages by their group (7 wheels, 37 sliders, 70 pressure, 41 switch pedals,
    // 441 continuous pedals, 39 switches, 111 trigger keys, 370 knobs, 45 pads: bank 0-3 is
    // given as page 4500 + bank), and whether the sliders (37) or knobs (370) page is shown.
    std::function<void(Int page, Int param)> controllerPageUpdate;
    std::function<bool(Int page)> controllerPageShown;

    // The program chosen for a zone (parameter 93): loads it into the zone's program edit
    // buffer, shows it on the zone strip and the mixer; the text shown for it. Unset, the text is
    // the program's number and name from the store.
    std::function<std::string(Int zone, Int program)> programChosen;

    // The song selector for a zone's riff (opened, it puts its choice into riff control 260).
    std::function<void(Int zone, Int song)> songSelector;

    // A zone became the current zone in the multi window (kept for the next switch to multi mode).
    std::function<void(Int zone)> zoneChosen;
};

SetupPageHooks& pageHooks();

} // namespace New_SetupModule
