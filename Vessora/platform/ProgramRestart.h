#pragma once

#include <vector>

namespace vessora::platform {

// Replaces this process with a new run of the same program, with `arguments` (argv as it was
// given, ending in a null pointer): the process keeps its id, its parent and its standard
// streams, and starts from the beginning. Returns only when that failed (the reason is
// written to stderr).
void restartThisProgram(std::vector<char *> arguments);

} // namespace vessora::platform
