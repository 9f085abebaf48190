#pragma once
// A stored program image whose common part names more layers than a program holds, as a damaged
// file or transfer may give it: the store keeps it as it came, and no edit buffer takes it.
#include "files/FactoryPresets.h"
#include "model/ObjProgramClass.h"

#include <string>

namespace testsupport {

// The initial program named `name`, grown to 32 layers, its count then set to `layers`.
inline ObjProgramClass programNamingTooManyLayers(const std::string& name, int layers = 40)
{
    ObjProgramClass many;
    many.CopyFrom(FactoryPresets::initialProgramImage(name));
    while (many.FUN_Layer_Count() < 32)
        many.Layer_Insert(many.FUN_Layer_Count());
    many.DATA.setByte(60, layers);
    return many;
}

} // namespace testsupport
