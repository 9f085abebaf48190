#include "editors/layer/GEN_StrLayer_Module.h"

namespace GEN_StrLayer_Module {

std::array<int64_t, 5> PARAMLAY{};

} // namespace GEN_StrLayer_Module
