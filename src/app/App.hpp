#pragma once

namespace app {

// Parses the flags, builds the scene and runs frames; returns the exit code.
int run(int argc, char** argv);

}  // namespace app
