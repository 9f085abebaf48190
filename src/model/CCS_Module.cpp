/*
 * Defines the sequencer windows' open flags and one hook set shared by every caller.
 */
#include "model/CCS_Module.h"

namespace CCS_Module {

bool ccsWin_ON = false;
bool CCSSelect_win = false;
bool CCSLib_on = false;

WindowHooks& windowHooks()
{
    static WindowHooks hooks;
    return hooks;
}

} // namespace CCS_Module
