/*
 * Defines the one shared logo image, null until it is assigned.
 */
#include "controls/Migration_Module.h"

namespace Migration_Module {

QImage talmlogo_M;

} // namespace Migration_Module
