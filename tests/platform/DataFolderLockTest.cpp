// One run per data folder: the folder's lock and the files behind it, with two holders in one
// process standing for two runs (a lock file naming a live process is never taken over).
#include "platform/DataFolderLock.h"
#include "platform/DesktopPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vessora::platform;

namespace {

QByteArray folderLockFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DataFolderLockTest, TheSecondHolderOfAFolderCanNeitherReadNorWriteIt)
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("data"));
    const QString settings = temp.filePath(QStringLiteral("settings.ini"));
    const QString journal = QStringLiteral("Journal/journal.vessora");

    auto first = std::make_unique<DesktopPlatform>(DesktopPlatform::Options{folder, settings});
    ASSERT_TRUE(first->folderLock().held());
    EXPECT_FALSE(first->files().inUseElsewhere());
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName))));
    ASSERT_TRUE(first->files().writeAtomic(journal, "first"));
    ASSERT_TRUE(first->files().writeAtomic(QStringLiteral("other.json"), "kept"));

    DesktopPlatform second(DesktopPlatform::Options{folder, settings});
    EXPECT_FALSE(second.folderLock().held());
    EXPECT_EQ(second.folderLock().holderPid(), QCoreApplication::applicationPid());
    AppFiles &files = *second.platform().files;
    EXPECT_TRUE(files.inUseElsewhere());
    QString error;
    EXPECT_FALSE(files.writeAtomic(journal, "second", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(files.writeAtomic(QStringLiteral("new.json"), "second"));
    EXPECT_FALSE(files.read(journal).has_value());
    EXPECT_FALSE(files.exists(journal));
    EXPECT_EQ(files.presence(journal), AppFiles::Presence::Unknown);
    EXPECT_FALSE(files.remove(QStringLiteral("other.json")));
    EXPECT_FALSE(files.move(QStringLiteral("other.json"), QStringLiteral("moved.json")));
    EXPECT_TRUE(files.folder(QStringLiteral("Reports")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Reports"))));
    EXPECT_EQ(folderLockFileBytes(QDir(folder).filePath(journal)), QByteArray("first"));
    EXPECT_EQ(folderLockFileBytes(QDir(folder).filePath(QStringLiteral("other.json"))), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("new.json"))));

    // The first run ends: the next start holds the folder and finds the first run's file.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(DataFolderLock::kFileName))));
    DesktopPlatform next(DesktopPlatform::Options{folder, settings});
    EXPECT_TRUE(next.folderLock().held());
    EXPECT_EQ(next.files().read(journal), QByteArray("first"));
}

// A lock file left by a run whose process is gone is taken over, however fresh; one of a live
// process is not.
TEST(DataFolderLockTest, ALockOfAGoneProcessIsTakenOver)
{
    const struct {
        const char *name;
        qint64 pid;
        bool takenOver;
    } cases[] = {
        // Far above any pid_max: no such process.
        {"gone", 2000000000, true},
        {"live", QCoreApplication::applicationPid(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        QFile stale(temp.filePath(QString::fromLatin1(DataFolderLock::kFileName)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // QLockFile's own format: pid, the process's program name, host name.
        stale.write(QByteArray::number(c.pid) + '\n'
                    + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                    + QSysInfo::machineHostName().toUtf8() + '\n');
        stale.close();

        DataFolderLock lock(temp.path());
        EXPECT_EQ(lock.held(), c.takenOver);
        if (!c.takenOver) {
            EXPECT_EQ(lock.holderPid(), c.pid);
        }
    }
}
