#pragma once

// The permission bits of a file or folder as the OS has them (0600, 0700, …), or -1 when it
// cannot be looked at.
#include <QFile>
#include <QString>

#include <cstdlib>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vessora::testing {

inline int modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The capabilities by which root passes over file modes.
inline constexpr int kFileModeOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// While it lives, the calling thread passes over file modes no more than their owner would, as
// a user who is not root does (a file of mode 000 or another user's private file cannot be
// opened). Only the thread's effective set loses them (raw capget/capset), so they come back
// when it goes; nothing changes for anyone else. ok() is false where they could not be lowered.
class WithoutFileModeOverrides {
public:
    WithoutFileModeOverrides()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (const int cap : kFileModeOverrides)
            reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        m_ok = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileModeOverrides()
    {
        if (m_ok && ::syscall(SYS_capset, &m_header, m_saved) != 0)
            std::abort();
    }
    WithoutFileModeOverrides(const WithoutFileModeOverrides &) = delete;
    WithoutFileModeOverrides &operator=(const WithoutFileModeOverrides &) = delete;
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_ok = false;
};

// In a child about to run the app: root loses the rights to pass over file modes for the app and
// whatever it starts (dropped from the bounding set, which an exec as root cannot give back).
inline void dropFileModeOverrides()
{
    if (::geteuid() != 0)
        return;
    for (const int cap : kFileModeOverrides)
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

} // namespace vessora::testing
