#pragma once
// The playing windows: the computer-keyboard player, the on-screen piano, the controllers window
// and the layer monitor.
namespace PlayWindows {

// Once at start-up: the key player, the monitor's feed and its closing with the program window.
void install();
// The openers.
void showPiano();
void showControllers();
void showLayerMonitor();

} // namespace PlayWindows
