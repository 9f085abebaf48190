#pragma once
// The descriptor rows of the master controls on the four pages of the global settings window
// (domain 711): Main 1 (group 31), Main 2 (32), MIDI with the two tempo sliders (33) and
// Audio I/O (35). Each row's index is its master parameter number. A row with an address sends
// its value as a class-14/15 parameter message of that address; a row without one (the switch
// and controller overrides, the tempo, "Destination", "Sysex ID") is sent by the master object.
#include "tables/AuxFXDescriptors.h"
#include "tables/ControlDescriptor.h"

#include <array>
#include <span>

namespace descriptors {

struct MasterPageRow {
    ControlDescriptor control;
    // set_NRPN(d, l, s, i, p); d = 0: no address of its own.
    std::array<int, 5> address;
    // The control's own value pop-up is the modal one.
    bool modal;
};

inline constexpr int kGroupMain1 = 31, kGroupMain2 = 32, kGroupMidi = 33, kGroupAudio = 35;

// Every page row, Main 1, Main 2, MIDI, Audio I/O, each in its builder's order.
std::span<const MasterPageRow> masterPageRows();
const MasterPageRow* findMasterPageRow(int index);

// The control lists of the pages, in hit-test and painting order.
std::span<const int> main1Controls();
std::span<const int> main2Controls();
std::span<const int> midiControls();
std::span<const int> audioControls();

// The order in which a received set of master data redraws each page.
std::span<const int> main1RefreshOrder();
std::span<const int> main2RefreshOrder();
std::span<const int> midiRefreshOrder();

} // namespace descriptors
