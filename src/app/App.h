#pragma once
// The application object: start-up, shut-down and restart.
namespace App {

// Creates the Qt application, runs the opening routine and the event loop.
int run(int argc, char** argv);

} // namespace App
