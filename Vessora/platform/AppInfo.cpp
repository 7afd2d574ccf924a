/*
 * Fills AppInfo from the build constants and the running machine. Version and build number are
 * trimmed, and stay unset when blank. The system name comes from os-release's NAME, else Qt's
 * pretty product name; the version falls back to the kernel version when Qt reports "unknown". The
 * input method comes from three environment variables, read through inputMethodName.
 */
#include "platform/AppInfo.h"

#include "BuildSettings.h"

#include <QFile>
#include <QSysInfo>

namespace vessora::platform {

namespace {

std::optional<QString> nonEmpty(const char *text)
{
    const QString value = QString::fromUtf8(text).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// The NAME field of os-release (the operating system without its version), if there is one.
QString osReleaseName()
{
    // /etc is read before /usr/lib; the first NAME line found wins.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (!line.startsWith("NAME="))
                continue;
            QByteArray value = line.mid(5);
            // Only a matching pair of quotes is stripped: NAME="Debian GNU/Linux" gives Debian
            // GNU/Linux, while a lone quote character stays as it is.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            return QString::fromUtf8(value);
        }
    }
    // Empty when no file has NAME, so current() falls back.
    return {};
}

} // namespace

AppInfo AppInfo::current()
{
    AppInfo info;
    info.shortVersion = nonEmpty(build::kVersion);
    info.buildNumber = nonEmpty(build::kBuildNumber);
    info.deviceModel = QSysInfo::currentCpuArchitecture();
    info.systemName = osReleaseName();
    if (info.systemName.isEmpty())
        info.systemName = QSysInfo::prettyProductName();
    info.systemVersion = QSysInfo::productVersion();
    if (info.systemVersion == u"unknown")
        info.systemVersion = QSysInfo::kernelVersion();
    info.inputMethod = inputMethodName(qEnvironmentVariable("QT_IM_MODULE"), qEnvironmentVariable("XMODIFIERS"),
                                       qEnvironmentVariable("GTK_IM_MODULE"));
    return info;
}

QString AppInfo::inputMethodName(const QString &qtModule, const QString &xModifiers, const QString &gtkModule)
{
    // XMODIFIERS reads "@im=<name>".
    const QString xName = xModifiers.section(QStringLiteral("@im="), 1, 1).section(u'@', 0, 0);
    // Trimmed and lowercased, first match wins: an empty Qt module with "ibus" in XMODIFIERS gives
    // IBus, and "fcitx5" gives Fcitx.
    for (const QString &raw : {qtModule, xName, gtkModule}) {
        const QString name = raw.trimmed().toLower();
        if (name == u"ibus")
            return QStringLiteral("IBus");
        if (name.startsWith(u"fcitx"))
            return QStringLiteral("Fcitx");
    }
    // No recognised name in any of the three gives an empty string.
    return QString();
}

} // namespace vessora::platform
