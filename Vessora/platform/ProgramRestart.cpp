#include "platform/ProgramRestart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace vessora::platform {

void restartThisProgram(std::vector<char *> arguments)
{
    if (arguments.empty() || arguments.back() != nullptr)
        arguments.push_back(nullptr);
    // The program this process runs, wherever it was started from.
    ::execv("/proc/self/exe", arguments.data());
    std::fprintf(stderr, "Vessora: could not start again: %s\n", std::strerror(errno));
}

} // namespace vessora::platform
