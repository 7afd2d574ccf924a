#include "platform/DesktopAppFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using vessora::platform::DesktopAppFiles;

namespace {

int modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Fails every write at the last moment, after the new bytes are in the temporary file.
class CrashingAppFiles : public DesktopAppFiles {
public:
    using DesktopAppFiles::DesktopAppFiles;
    bool crash = false;

protected:
    bool beforeCommit(const QString &path) override { return !crash && DesktopAppFiles::beforeCommit(path); }
};

class DesktopAppFilesTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString root() const { return temp.path() + QStringLiteral("/Application Support/app"); }
};

} // namespace

TEST_F(DesktopAppFilesTest, NewFilesArePrivateInsidePrivateFolders)
{
    DesktopAppFiles files(root());
    const QString folder = files.folder(QStringLiteral("Vessora/reports-queue"));
    ASSERT_EQ(folder, root() + QStringLiteral("/Vessora/reports-queue"));
    const QString path = folder + QStringLiteral("/pending.json");
    QString error;
    ASSERT_TRUE(files.writeAtomic(path, "[]", &error)) << error.toStdString();

    EXPECT_EQ(modeOf(path), 0600);
    // Every folder made on the way, the root included, is 0700.
    for (const QString &dir : {temp.path() + QStringLiteral("/Application Support"), root(),
                               root() + QStringLiteral("/Vessora"), folder})
        EXPECT_EQ(modeOf(dir), 0700) << dir.toStdString();

    // A file written with a wider mode by someone else becomes 0600 when replaced.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(modeOf(path), 0644);
    ASSERT_TRUE(files.writeAtomic(path, "[1]"));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(files.read(path), QByteArray("[1]"));

    // A relative path is taken from the root, and writing creates missing folders.
    ASSERT_TRUE(files.writeAtomic(QStringLiteral("Vessora-ClinicMock/clinic-mock.json"), "{}"));
    EXPECT_EQ(modeOf(root() + QStringLiteral("/Vessora-ClinicMock")), 0700);
    EXPECT_EQ(modeOf(root() + QStringLiteral("/Vessora-ClinicMock/clinic-mock.json")), 0600);
}

TEST_F(DesktopAppFilesTest, InterruptedWriteLeavesThePreviousFileByteIdentical)
{
    CrashingAppFiles files(root());
    const QString folder = files.folder(QStringLiteral("Vessora"));
    const QString path = folder + QStringLiteral("/journal.aesgcm");
    QByteArray previous(4096, '\0');
    for (int i = 0; i < previous.size(); ++i)
        previous[i] = char(i * 131);
    ASSERT_TRUE(files.writeAtomic(path, previous));

    files.crash = true;
    QString error;
    EXPECT_FALSE(files.writeAtomic(path, QByteArray(10, 'x'), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(files.read(path), previous);
    EXPECT_EQ(modeOf(path), 0600);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("journal.aesgcm")});

    // A first write that fails leaves no file at all.
    const QString fresh = folder + QStringLiteral("/fresh.json");
    EXPECT_FALSE(files.writeAtomic(fresh, "{}"));
    EXPECT_FALSE(files.exists(fresh));
}

TEST_F(DesktopAppFilesTest, ReadMoveRemoveAndFolders)
{
    DesktopAppFiles files(root());
    const QString folder = files.folder(QStringLiteral("Vessora"), false);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "folder(create=false) must not create";
    EXPECT_FALSE(files.read(folder + QStringLiteral("/missing")).has_value());

    const QString a = files.folder(QStringLiteral("Vessora")) + QStringLiteral("/a.json");
    const QString b = files.folder(QStringLiteral("Vessora")) + QStringLiteral("/b.json");
    ASSERT_TRUE(files.writeAtomic(a, "A"));
    ASSERT_TRUE(files.writeAtomic(b, "B"));
    EXPECT_FALSE(files.move(a, b)) << "moving onto an existing file must refuse";
    EXPECT_EQ(files.read(b), QByteArray("B"));
    ASSERT_TRUE(files.remove(b));
    EXPECT_FALSE(files.remove(b));
    ASSERT_TRUE(files.move(a, b));
    EXPECT_FALSE(files.exists(a));
    EXPECT_EQ(files.read(b), QByteArray("A"));
    EXPECT_TRUE(files.excludeFromBackup(files.folder(QStringLiteral("Vessora"))));

    // An empty file reads as empty bytes, not as missing.
    ASSERT_TRUE(files.writeAtomic(a, QByteArray()));
    ASSERT_TRUE(files.read(a).has_value());
    EXPECT_TRUE(files.read(a)->isEmpty());
}

TEST_F(DesktopAppFilesTest, FolderFailsWhereAFileIsInTheWay)
{
    DesktopAppFiles files(root());
    ASSERT_TRUE(files.writeAtomic(QStringLiteral("blocker"), "x"));
    EXPECT_TRUE(files.folder(QStringLiteral("blocker/inner")).isEmpty());
    QString error;
    EXPECT_FALSE(files.writeAtomic(QStringLiteral("blocker/inner/file.json"), "{}", &error));
    EXPECT_FALSE(error.isEmpty());
}
