#pragma once
// The setup editor's control tables.
namespace New_SetupModule {

// Builds every setup-editor control table once; called after the master tables.
void Initialize_QVRSTP();

} // namespace New_SetupModule
