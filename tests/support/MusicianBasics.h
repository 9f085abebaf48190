#pragma once
// What every table of the random musician's actions and checks reaches for: the main window's
// bank container, the mode and the current channel, a channel's edit buffer, a click in the
// middle of a button.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ControlEvents.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"

#include <QWidget>
#include <cstdint>

namespace testsupport::musicianbasics {

inline void clickButton(QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); }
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
