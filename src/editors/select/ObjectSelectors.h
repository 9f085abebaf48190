#pragma once
// Installs the object selectors where their callers look for them: the FX chain selector, the
// song selector, the FX preset selector, the multi selector, the arpeggiator preset selector and
// the program chooser, the pattern and intonation selectors, and the library manager panel's
// stored-object menus.
namespace ObjectSelectors {
void install();
} // namespace ObjectSelectors
