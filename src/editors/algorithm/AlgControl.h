#pragma once
// The algorithm diagram model lives with the model now.
#include "model/AlgControl.h"
