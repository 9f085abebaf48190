#pragma once
// Installs the object selectors where their callers look for them: the FX chain selector, the
// song selector, the FX preset selector, the multi selector, the arpeggiator preset selector and
// the program chooser.
namespace ObjectSelectors {
void install();
} // namespace ObjectSelectors
