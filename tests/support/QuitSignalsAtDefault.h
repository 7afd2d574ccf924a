#pragma once

// For a test's child process (QProcess::setChildProcessModifier): the quit signals and SIGXFSZ
// at their default action and no signal blocked, whatever the test runner set for itself, so
// the child meets a signal as a run started from a desktop does. Async-signal-safe.
#include <csignal>

namespace vessora::testing {

inline void quitSignalsAtDefault()
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ})
        ::signal(number, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace vessora::testing
