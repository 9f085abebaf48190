/*
 * Forwards the start-up call and the three openers to the windows' own code, setting up the key
 * player before the monitor.
 */
#include "editors/play/PlayWindows.h"

#include "editors/play/CC_Controls.h"
#include "editors/play/KeyboardPlayer.h"
#include "editors/play/VPiano.h"
#include "editors/play/WhatPlay.h"

namespace PlayWindows {

void install()
{
    KeyboardPlayer::install();
    WhatPlay::install();
}

void showPiano() { VPiano::showPiano(); }
void showControllers() { CC_Controls::open(); }
void showLayerMonitor() { WhatPlay::open(); }

} // namespace PlayWindows
