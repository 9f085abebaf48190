#pragma once
// What every table of the random musician's actions and checks reaches for: the main window's
// bank container, the mode and the current channel, a channel's edit buffer, a click in the
// middle of a button, a choice from the menu bar.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ControlEvents.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/JourneyHelpers.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>

namespace testsupport::musicianbasics {

using testsupport::clickButton;
// Chooses from the application's menu bar; false when the item is not there to choose.
// A menu of the chain that stays open after the item was chosen (offscreen, a click on a submenu's
// item may leave the menu above it open) is closed as the click would have closed it.
inline bool fromMenu(const char* menu, const char* item)
{
    const bool chosen = chooseFromMenu(*App::instance().menuBar(), menu, item);
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    return chosen;
}
inline BankCont& bank() { return *TMAIN::instance().BankCnt; }
inline bool multiMode() { return Win_Manage_Module::Mtn_Mode == 1; }
inline int64_t current() { return Declaration_Module::CUR_CHANNEL; }
// The channel's edit buffer, none for a channel outside 0-15 or one without a buffer.
inline MtnProgClass* editBuffer(int64_t channel)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        return nullptr;
    return &Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
}

} // namespace testsupport::musicianbasics
