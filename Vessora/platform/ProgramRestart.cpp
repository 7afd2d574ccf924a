/*
 * Builds a null-terminated argument list and a copy of the environment in which `variable`
 * replaces any entry of the same name. It then replaces the process with the program at
 * /proc/self/exe.
 */
#include "platform/ProgramRestart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace vessora::platform {

void restartThisProgram(std::vector<char *> arguments, const QByteArray &variable)
{
    // `execve` needs a terminating null pointer; it is added only when the caller's list lacks
    // one.
    if (arguments.empty() || arguments.back() != nullptr)
        arguments.push_back(nullptr);
    QByteArray entry = variable;
    const qsizetype equals = entry.indexOf('=');
    std::vector<char *> environment;
    for (char **it = environ; it && *it; ++it) {
        // The comparison includes the '=', so "MODE=1" drops "MODE=0" but keeps "MODES=2".
        if (equals > 0 && std::strncmp(*it, entry.constData(), size_t(equals) + 1) == 0)
            continue;
        environment.push_back(*it);
    }
    // A variable with no '=', or one beginning with it, is not added at all.
    if (equals > 0)
        environment.push_back(entry.data());
    environment.push_back(nullptr);
    // The program this process runs, wherever it was started from.
    ::execve("/proc/self/exe", arguments.data(), environment.data());
    // Reached only when `execve` failed, since on success this process image is gone.
    std::fprintf(stderr, "Vessora: could not start again: %s\n", std::strerror(errno));
}

} // namespace vessora::platform
