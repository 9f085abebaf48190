/*
 * Defines the single shared storage for the program and setup edit references.
 */
#include "app/Program_Banks_Module.h"

namespace Program_Banks_Module {

std::array<ObjectRef<MtnProgClass>, 17> MtnEDIT;
ObjectRef<MultiClass> MtnSET;

} // namespace Program_Banks_Module
