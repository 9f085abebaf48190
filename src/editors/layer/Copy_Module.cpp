#include "editors/layer/Copy_Module.h"

namespace Copy_Module {

std::array<std::string, 1001> Copy_Program;
std::array<std::string, 1001> Copy_Setup;
std::string Copy_Layer;
std::string Copy_Zone;
std::string Copy_ProgCom;
std::string Copy_Alg;

} // namespace Copy_Module
