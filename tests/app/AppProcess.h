#pragma once

// The real app as a process of a test: a HOME of its own with the desktop's folders under it,
// and one run of the app in it, its diagnostics (stderr) read as they come. The run has no D-Bus
// session (the keyring is the other tests'), so its journal stays closed.
//
// A child inherits the signal dispositions, the signal mask and the limits of the test runner,
// which may ignore or block signals (a background job of a shell ignores SIGINT): every run
// starts with SIGTERM, SIGINT, SIGHUP and SIGXFSZ at their default action and no signal
// blocked, and then applies the run's own set-up (a file-size limit, fewer privileges).

#include "support/QuitSignalsAtDefault.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>

#include <signal.h>

namespace vessora::testing {

// What the run tells (with the instance channel's messages on) once it holds the data folder,
// and once its window is up.
inline constexpr QByteArrayView kProcessHolding = "holding the data folder";
inline constexpr QByteArrayView kProcessWindowReady = "window ready:";

// A HOME for the app's runs, with the desktop's folders under it; reached directly, or through a
// symbolic link to it (as a home folder kept on another disk often is), which every path the runs
// are given then goes through.
class AppProcessHome {
public:
    enum class Reached { Directly, ThroughALink };

    explicit AppProcessHome(Reached reached = Reached::Directly)
        : m_home(m_dir.path())
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (reached == Reached::ThroughALink) {
            m_linkFolder.emplace();
            const QString link = m_linkFolder->filePath(QStringLiteral("home"));
            if (QFile::link(m_dir.path(), link))
                m_home = link;
        }
    }

    // The HOME as the runs are given it.
    QString path() const { return m_home; }
    // The HOME's own path, with no link on the way (path() when it is reached directly).
    QString ownPath() const { return m_dir.path(); }
    QString dataFolder() const { return filePath(QStringLiteral(".local/share/Vessora/Vessora")); }
    QString configFolder() const { return filePath(QStringLiteral(".config")); }

    // The HOME and the desktop's folders under it, spelled from `home` (path() or ownPath()): what
    // a run's environment changes to be given the same HOME another way.
    QMap<QString, QString> spelledFrom(const QString &home) const
    {
        const QDir at(home);
        return {
            {QStringLiteral("HOME"), home},
            {QStringLiteral("XDG_DATA_HOME"), at.filePath(QStringLiteral(".local/share"))},
            {QStringLiteral("XDG_CONFIG_HOME"), at.filePath(QStringLiteral(".config"))},
            {QStringLiteral("XDG_CACHE_HOME"), at.filePath(QStringLiteral(".cache"))},
        };
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QMap<QString, QString> folders = spelledFrom(m_home);
        for (auto it = folders.begin(); it != folders.end(); ++it)
            env.insert(it.key(), it.value());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vessora.instance.info=true"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // Every file under the HOME except the socket folder's and the caches', with its bytes.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(m_dir.filePath(QStringLiteral("run/")))
                || path.startsWith(m_dir.filePath(QStringLiteral(".cache/"))))
                continue;
            QFile file(path);
            found.insert(QDir(m_dir.path()).relativeFilePath(path),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
        }
        return found;
    }

private:
    QString filePath(const QString &name) const { return QDir(m_home).filePath(name); }

    QTemporaryDir m_dir;
    std::optional<QTemporaryDir> m_linkFolder;
    QString m_home;
};

// The app the tests run: the one built beside them, or VESSORA_TEST_APP_BINARY's (another build
// of it, an older one to see a test fail there).
inline QString appBinary()
{
    const QString chosen = qEnvironmentVariable("VESSORA_TEST_APP_BINARY");
    return chosen.isEmpty() ? QStringLiteral(VESSORA_APP_BINARY) : chosen;
}

// What a run's environment adds to have the test library slow its calls (settings: the
// library's VESSORA_TEST_* variables, see tests/support/slow-calls/SlowCalls.cpp). A sanitized
// app would refuse a library preloaded ahead of its runtime; this one intercepts nothing of it.
inline QMap<QString, QString> slowedCalls(QMap<QString, QString> settings)
{
    settings.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VESSORA_SLOW_CALLS_LIBRARY));
    const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
    settings.insert(QStringLiteral("ASAN_OPTIONS"),
                    (sanitizer.isEmpty() ? QString() : sanitizer + u':') + QStringLiteral("verify_asan_link_order=0"));
    return settings;
}

// The resident memory of a process in bytes (0 once it cannot be read).
inline qint64 residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// One run of the app, its diagnostics (stderr) read as they come.
class AppProcess {
public:
    // `setUp` runs in the child just before the app starts (async-signal-safe calls only);
    // `environment` is added to the HOME's; `arguments` are the app's.
    explicit AppProcess(const AppProcessHome &home, std::function<void()> setUp = {},
                        const QMap<QString, QString> &environment = {}, const QStringList &arguments = {})
    {
        m_process.setChildProcessModifier([setUp] {
            quitSignalsAtDefault();
            if (setUp)
                setUp();
        });
        QProcessEnvironment env = home.environment();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(appBinary(), arguments);
    }
    ~AppProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the run has told `text` (true), or ended or taken too long (false). With
    // `maxResidentBytes`, a run whose memory grows past it meanwhile is killed (false): one that
    // reads without end would otherwise take the machine's memory.
    bool waitFor(const QByteArray &text, int timeoutMs = 30000, qint64 maxResidentBytes = 0)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_err.contains(text)) {
            if (maxResidentBytes > 0 && residentBytes(m_process.processId()) > maxResidentBytes) {
                m_peakExceeded = true;
                m_process.kill();
            }
            if (m_process.state() == QProcess::NotRunning || timer.hasExpired(timeoutMs))
                return false;
            m_process.waitForReadyRead(100);
            m_err += m_process.readAllStandardError();
            m_process.readAllStandardOutput();
        }
        return true;
    }
    // Waits until the run has told `text` after it told `after` (true), or ended or taken too long
    // (false): a run that starts the program again tells again what its last run told, so a
    // line of the new run is looked for behind one that only the new run tells.
    bool waitForAfter(const QByteArray &after, const QByteArray &text, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const qsizetype at = m_err.indexOf(after);
            if (at >= 0 && m_err.indexOf(text, at + after.size()) >= 0)
                return true;
            if (m_process.state() == QProcess::NotRunning || timer.hasExpired(timeoutMs))
                return false;
            m_process.waitForReadyRead(100);
            m_err += m_process.readAllStandardError();
        }
    }
    bool waitForEnd(int timeoutMs = 30000)
    {
        const bool ended = m_process.waitForFinished(timeoutMs);
        m_err += m_process.readAllStandardError();
        return ended;
    }
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    QProcess &process() { return m_process; }
    QByteArray told() const { return m_err; }
    // A waitFor killed the run for its memory.
    bool memoryExceeded() const { return m_peakExceeded; }

private:
    QProcess m_process;
    QByteArray m_err;
    bool m_peakExceeded = false;
};

} // namespace vessora::testing
