#pragma once
// The window pattern lives in platform/SingleWindow.h, below the windows and the controls; this
// name still reaches it.
#include "platform/SingleWindow.h"
