#pragma once
// The File and MIDI menus of the whole algorithm bank (every algorithm in the object store), as
// the algorithm bank window pops them from its "File" and "MIDI" buttons.
//   File: "Save Algorithm Bank As..." saves every stored algorithm to a bank file; "Load
//         Algorithm Bank" loads one (its algorithms replace those stored under the same IDs) and
//         offers to transmit them.
//   MIDI: "Receive Algorithm Factory Bank" receives the factory range (IDs 1-4095), "Receive
//         Algorithm User Bank" the user range (4096-8191), "Send Algorithm Bank" opens the
//         transmit dialog of the user range.
#include "tables/MenuTree.h"

#include <cstdint>
#include <functional>

namespace Alg_Menu_Module {

using Int = int64_t;

// Bulk-transfer kinds of the receive and transmit dialogs.
constexpr Int kUserAlgorithms = 200;
constexpr Int kFactoryAlgorithms = 201;

MenuTree::Node fileMenu();
MenuTree::Node midiMenu();

// What the items do; tests replace members (empty members restore the real actions).
struct Actions {
    std::function<void()> saveBank;
    std::function<void()> loadBank;
    std::function<void(Int kind)> receive;
    std::function<void(Int kind)> transmit;
};
Actions& actions();

// Channel and layer are the caller's; neither menu depends on them. x, y: the screen point of
// the menu's top-left corner.
void PopAlgFile(Int channel, Int layer, Int x, Int y);
void PopAlgMidi(Int channel, Int layer, Int x, Int y);

} // namespace Alg_Menu_Module
