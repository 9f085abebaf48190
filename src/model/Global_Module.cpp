/*
 * Holds window-wide state and repaints the bank view on a level change.
 */
#include "model/Global_Module.h"

#include "model/Win_Manage_Module.h"

namespace Global_Module {

bool offline = false;
long long USER_TYPE_ADV = 0;
std::function<void()> BankViewRedraw;

void Change_Advanced_type(long long value)
{
    if (value == USER_TYPE_ADV)
        return;
    // Stored before the callback, so a repaint reads the new level.
    USER_TYPE_ADV = value;
    if (Win_Manage_Module::Mtn_Mode == 1 && BankViewRedraw)
        BankViewRedraw();
}

} // namespace Global_Module
