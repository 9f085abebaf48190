/*
 * Defines two shared globals, which start at false and 0, and one setter.
 */
#include "controls/Global_Module.h"

namespace Global_Module {

bool offline = false;
long long Advanced_type = 0;

void Change_Advanced_type(long long value)
{
    if (value != Advanced_type)
        Advanced_type = value;
}

} // namespace Global_Module
