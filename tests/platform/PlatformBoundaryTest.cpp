// Only the platform layer may talk to the OS and the system libraries: no other source file of
// the app includes their headers.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Header names (any case, with or without a folder, with or without ".h") that belong to
// the platform layer alone.
bool isPlatformOnlyHeader(const QString &header)
{
    // Lower-casing first makes every check case-blind, so "QtCore/QSettings" and "qsettings.h"
    // both reach "qsettings".
    const QString lower = header.toLower();
    // A folder counts at the start of the name or after any slash, so "qtdbus/qdbusconnection"
    // matches, and so would "x/openssl/evp.h".
    for (const char *folder : {"openssl/", "qt6keychain/", "qtkeychain/", "qt5keychain/", "qtdbus/"}) {
        if (lower.startsWith(QLatin1String(folder)) || lower.contains(u'/' + QLatin1String(folder)))
            return true;
    }
    // section(u'/', -1) keeps the text after the last slash, or the whole name when there is none:
    // "qtnetwork/qnetworkaccessmanager" gives "qnetworkaccessmanager".
    const QString base = lower.section(u'/', -1);
    for (const char *name : {"qsettings", "qstandardpaths", "qnetworkaccessmanager", "qdesktopservices", "qsavefile",
                             "qdbus", "keychain.h"}) {
        // A prefix test, not equality: "qsettings.h" matches "qsettings", and "qdbusmessage"
        // matches "qdbus".
        if (base.startsWith(QLatin1String(name)))
            return true;
    }
    return false;
}

} // namespace

TEST(PlatformBoundaryTest, RecognisesTheForbiddenHeaders)
{
    for (const char *h : {"QSettings", "QtCore/QSettings", "qsettings.h", "QStandardPaths", "QNetworkAccessManager",
                          "QtNetwork/QNetworkAccessManager", "QDesktopServices", "qt6keychain/keychain.h",
                          "openssl/evp.h", "QtDBus/QDBusConnection", "QDBusMessage", "QSaveFile"})
        EXPECT_TRUE(isPlatformOnlyHeader(QString::fromLatin1(h))) << h;
    // Near neighbours that must stay allowed: "QNetworkReply" starts with none of the listed
    // names, and "platform/SecretStore.h" has no listed folder.
    for (const char *h : {"QString", "QFile", "QNetworkReply", "platform/SecretStore.h", "QDateTime", "QUrl"})
        EXPECT_FALSE(isPlatformOnlyHeader(QString::fromLatin1(h))) << h;
}

TEST(PlatformBoundaryTest, OnlyThePlatformLayerIncludesOsFacingHeaders)
{
    // The macro is a string literal, so adjacent-literal concatenation appends "/Vessora" at
    // compile time.
    const QString sources = QStringLiteral(VESSORA_SOURCE_DIR "/Vessora");
    const QString platform = sources + QStringLiteral("/platform/");
    // MultilineOption lets ^ match at every line start, so only directives that begin a line
    // (after spaces) count; the capture is the name between <> or quotes.
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                      QRegularExpression::MultilineOption);
    int scanned = 0;
    QStringList offences;
    QDirIterator it(sources, {QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.cpp"),
                              QStringLiteral("*.cc"), QStringLiteral("*.in")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The trailing slash in platform keeps a sibling folder such as "platformx" from being
        // skipped.
        if (path.startsWith(platform))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString header = match.next().captured(1);
            if (isPlatformOnlyHeader(header))
                offences.append(path.mid(sources.size() + 1) + QStringLiteral(": ") + header);
        }
    }
    // Guards against a wrong source folder, which would scan nothing and pass the next check
    // vacuously.
    EXPECT_GT(scanned, 0);
    EXPECT_TRUE(offences.isEmpty()) << offences.join(u'\n').toStdString();
}
