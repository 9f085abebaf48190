#include "model/Global_Module.h"

#include "model/Win_Manage_Module.h"

namespace Global_Module {

bool offline = false;
long long Advanced_type = 0;
std::function<void()> BankViewRedraw;

void Change_Advanced_type(long long value)
{
    if (value == Advanced_type)
        return;
    Advanced_type = value;
    if (Win_Manage_Module::Mtn_Mode == 1 && BankViewRedraw)
        BankViewRedraw();
}

} // namespace Global_Module
