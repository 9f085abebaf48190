#pragma once
// The program edit buffers: one MtnProgClass per MIDI channel 0..15, made once at start-up when
// the object model is created; slot 16 stays empty.
#include "app/ObjectRef.h"

#include <array>

class MtnProgClass;
class MultiClass;

namespace Program_Banks_Module {

extern std::array<ObjectRef<MtnProgClass>, 17> MtnEDIT;
// The setup (multi) edit object.
extern ObjectRef<MultiClass> MtnSET;

} // namespace Program_Banks_Module

// The model is created by Mtn_Program_Setup_Module::InitializeMtnClass.
#include "app/Mtn_Program_Setup_Module.h"
