#pragma once
// The master (global) parameters as controls on the global pages.
namespace New_MasterModule {

void Initialize_MSTPAR();

} // namespace New_MasterModule
