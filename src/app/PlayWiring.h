#pragma once
// The playing windows' openers and the librarian's piano and help commands.
namespace PlayWiring {

void install();

} // namespace PlayWiring
