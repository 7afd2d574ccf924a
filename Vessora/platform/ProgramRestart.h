#pragma once

#include <QByteArray>

#include <vector>

namespace vessora::platform {

// Replaces this process with a new run of the same program, with `arguments` (argv as it was
// given, ending in a null pointer) and this environment, with `variable` ("NAME=value") set in
// it when given: the process keeps its id, its parent and its standard streams, and starts from
// the beginning. Returns only when that failed (the reason is written to stderr).
void restartThisProgram(std::vector<char *> arguments, const QByteArray &variable = {});

} // namespace vessora::platform
