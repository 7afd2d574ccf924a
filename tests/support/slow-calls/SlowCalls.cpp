// A library the tests preload (LD_PRELOAD) into a run of the real app to slow chosen calls, as a
// loaded login, a network home folder or a slow disk does. Nothing is slowed unless asked:
//   VESSORA_TEST_PAUSE_LOCK_MS=<ms>  the first exclusive flock() on a file named "instance.lock"
//                                    waits that long first: a run paused between making its lock
//                                    file and locking it.
//   VESSORA_TEST_PAUSE_LOCK_UNTIL=<path>  ...or, when given, until that file exists (with the
//                                    milliseconds above as the longest wait): the test chooses
//                                    the moment the paused run goes on.
//   VESSORA_TEST_SLOW_SYNC_MS=<ms>   every fsync() and fdatasync() waits that long first...
//   VESSORA_TEST_SLOW_SYNC_AFTER=<path>  ...once that file exists (when given): the test chooses
//                                    the moment, a quit's last saves rather than the start's.
// Each call then goes on to the C library's own.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <limits.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace {

long envMs(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : 0;
}

void sleepMs(long ms)
{
    timespec left{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// Whether the descriptor is open on a file of this name.
bool namesFile(int fd, const char *name)
{
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    const size_t length = std::strlen(name);
    return size_t(n) > length && target[size_t(n) - length - 1] == '/' && std::strcmp(target + n - length, name) == 0;
}

void slowSync()
{
    const long ms = envMs("VESSORA_TEST_SLOW_SYNC_MS");
    if (ms <= 0)
        return;
    const char *after = std::getenv("VESSORA_TEST_SLOW_SYNC_AFTER");
    if (after && *after && access(after, F_OK) != 0)
        return;
    sleepMs(ms);
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::atomic<bool> lockPaused{false};

} // namespace

extern "C" {

int flock(int fd, int operation)
{
    static const auto real = next<int (*)(int, int)>("flock");
    const long ms = envMs("VESSORA_TEST_PAUSE_LOCK_MS");
    if (ms > 0 && (operation & LOCK_EX) && namesFile(fd, "instance.lock") && !lockPaused.exchange(true)) {
        const char *until = std::getenv("VESSORA_TEST_PAUSE_LOCK_UNTIL");
        if (until && *until) {
            for (long waited = 0; waited < ms && access(until, F_OK) != 0; waited += 10)
                sleepMs(10);
        } else {
            sleepMs(ms);
        }
    }
    return real(fd, operation);
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    slowSync();
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    slowSync();
    return real(fd);
}

} // extern "C"
