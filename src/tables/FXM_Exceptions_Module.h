#pragma once
// FX modulation values that the instrument takes in another form than the controls show.
#include <cstdint>

namespace FXM_Exceptions_Module {

// The value that goes into the parameter message in place of value, for exception code key.
// A key without a conversion gives the value unchanged.
int64_t Exception_Value_FXM(int64_t key, int64_t value);

} // namespace FXM_Exceptions_Module
