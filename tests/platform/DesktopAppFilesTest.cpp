#include "platform/DesktopAppFiles.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

using vessora::platform::DesktopAppFiles;
using vessora::testing::modeOf;

namespace {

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

TEST_F(DesktopAppFilesTest, AWriteThroughALinkReplacesTheFileItNames)
{
    DesktopAppFiles files(root());
    const QString folder = files.folder(QStringLiteral("Vessora"));
    const QString real = folder + QStringLiteral("/real.json");
    const QString link = folder + QStringLiteral("/link.json");
    ASSERT_TRUE(files.writeAtomic(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(files.writeAtomic(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(files.read(real), QByteArray("new"));
    EXPECT_EQ(modeOf(real), 0600);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("link.json"), QStringLiteral("real.json")}));

    // A file that may not be written is refused and left as it was (root may write anything).
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner));
        QString error;
        EXPECT_FALSE(files.writeAtomic(real, "newer", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(files.read(real), QByteArray("new"));
    }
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

// A write bounded by its reader's bound writes only what that reader gives back: bytes past it
// are refused before anything is touched, and the file keeps what it held.
TEST_F(DesktopAppFilesTest, ABoundedWriteWritesOnlyWhatItsReaderReadsBack)
{
    DesktopAppFiles files(root());
    const QString path = files.folder(QStringLiteral("Vessora")) + QStringLiteral("/bounded.json");
    constexpr qint64 bound = 16;
    ASSERT_TRUE(files.writeAtomic(path, "before"));
    const struct {
        const char *name;
        QByteArray data;
        bool written;
    } cases[] = {
        {"one byte past the bound", QByteArray(bound + 1, 'x'), false},
        {"far past the bound", QByteArray(4096, 'x'), false},
        {"right at the bound", QByteArray(bound, 'y'), true},
        {"under the bound", QByteArray("z"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> before = files.read(path, bound);
        QString error;
        EXPECT_EQ(files.writeWithin(path, c.data, bound, &error), c.written);
        EXPECT_EQ(error.isEmpty(), c.written) << error.toStdString();
        EXPECT_EQ(files.read(path, bound), c.written ? std::optional<QByteArray>(c.data) : before);
        EXPECT_TRUE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("*.vessora-write-*")}, QDir::Files).isEmpty());
    }
}

// The refusal names the file as its path is spelt, place markers and all.
TEST_F(DesktopAppFilesTest, ARefusedBoundedWriteNamesTheFileAsItIsSpelt)
{
    DesktopAppFiles files(root());
    const QString path = files.folder(QStringLiteral("Vessora %1")) + QStringLiteral("/%2 bounded %3.json");
    QString error;
    EXPECT_FALSE(files.writeWithin(path, QByteArray(17, 'x'), 16, &error));
    EXPECT_EQ(error, path + QStringLiteral(" not written: 17 bytes, more than the 16 a file of its kind may have"));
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

TEST_F(DesktopAppFilesTest, PresenceTellsAMissingFileFromOneThatCannotBeLookedFor)
{
    DesktopAppFiles files(root());
    ASSERT_TRUE(files.writeAtomic(QStringLiteral("Vessora/journal.aesgcm"), "x"));
    ASSERT_TRUE(files.writeAtomic(QStringLiteral("blocker"), "x"));
    ASSERT_FALSE(files.folder(QStringLiteral("locked")).isEmpty());
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("/unmounted/journal.aesgcm"), root() + QStringLiteral("/Vessora/dangling.aesgcm")));
    ASSERT_TRUE(QFile::link(root() + QStringLiteral("/Vessora/journal.aesgcm"), root() + QStringLiteral("/Vessora/linked.aesgcm")));

    using Presence = DesktopAppFiles::Presence;
    struct Case {
        const char *path;
        Presence expected;
    };
    const Case cases[] = {
        {"Vessora/journal.aesgcm", Presence::Present},
        {"Vessora", Presence::Present},
        {"Vessora/clinic.json", Presence::Missing},
        {"nowhere/journal.aesgcm", Presence::Missing},
        // A folder on the way is a regular file: the lookup fails with ENOTDIR, even for root.
        {"blocker/journal.aesgcm", Presence::Unknown},
        {"Vessora/journal.aesgcm/inner", Presence::Unknown},
        // A link whose file is not there (a drive not mounted) is out of reach, not missing.
        {"Vessora/dangling.aesgcm", Presence::Unknown},
        {"Vessora/linked.aesgcm", Presence::Present},
    };
    for (const Case &c : cases)
        EXPECT_EQ(files.presence(QString::fromLatin1(c.path)), c.expected) << c.path;

    // A folder that cannot be searched (only denies a user other than root).
    ASSERT_TRUE(QFile::setPermissions(root() + QStringLiteral("/locked"), QFileDevice::Permissions()));
    if (::geteuid() != 0) {
        EXPECT_EQ(files.presence(QStringLiteral("locked/journal.aesgcm")), Presence::Unknown);
    }
    ASSERT_TRUE(QFile::setPermissions(root() + QStringLiteral("/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Only the writer's own temporary files are leftovers. Every "<name>." and six letters or digits
// used to go, the user's "journal.aesgcm.backup" and "journal.aesgcm.2024ab" among them; the
// older name of the writer's files now goes only where it surely is one.
TEST_F(DesktopAppFilesTest, WriteLeftoversOfOneFileAreRemovedAndNothingElse)
{
    enum Kind { File, Folder, Link, HardLink, OtherUser };
    struct Case {
        const char *name;
        int mode;
        Kind kind;
        bool removed;
    };
    const Case cases[] = {
        // The writer's temporary files.
        {"journal.aesgcm.vessora-write-Ab3xY9", 0600, File, true},
        {"journal.aesgcm.vessora-write-abc123", 0600, File, true},
        {"journal.aesgcm.vessora-write-AB12CD", 0644, File, true},
        // The older name, where it surely is the writer's: random, private, the user's, one name.
        {"journal.aesgcm.QwErTy", 0600, File, true},
        {"journal.aesgcm.AB12cd", 0600, File, true},
        {"journal.aesgcm.xYzK9q", 0600, File, true},
        // The user's own copies.
        {"journal.aesgcm.backup", 0600, File, false},
        {"journal.aesgcm.2024ab", 0600, File, false},
        {"journal.aesgcm.BACKUP", 0600, File, false},
        {"journal.aesgcm.Backup", 0600, File, false},
        {"journal.aesgcm.copy01", 0600, File, false},
        {"journal.aesgcm.unreadable-20260315T090000Z", 0600, File, false},
        // The older name that others may read, or that is a second name of another file.
        {"journal.aesgcm.QwErTy", 0644, File, false},
        {"journal.aesgcm.QwErTy", 0600, HardLink, false},
        // Not a file of this user, not a file, or not the journal's.
        {"journal.aesgcm.vessora-write-Ab3xY9", 0600, OtherUser, false},
        {"journal.aesgcm.QwErTy", 0600, OtherUser, false},
        {"journal.aesgcm.vessora-write-Ab3xY9", 0700, Folder, false},
        {"journal.aesgcm.QwErTy", 0700, Folder, false},
        {"journal.aesgcm.vessora-write-Ab3xY9", 0600, Link, false},
        {"journal.aesgcm.vessora-write-Ab3xY", 0600, File, false},
        {"journal.aesgcm.vessora-write-Ab3xY9z", 0600, File, false},
        {"journal.aesgcm.vessora-write-Ab-xY9", 0600, File, false},
        {"journal.aesgcm.QwErT", 0600, File, false},
        {"journal.aesgcm.QwErTyU", 0600, File, false},
        {"journal.aesgcmXQwErTy", 0600, File, false},
        {"pending.json.QwErTy", 0600, File, false},
        {"pending.json.vessora-write-Ab3xY9", 0600, File, false},
    };
    DesktopAppFiles files(root());
    int row = 0;
    for (const Case &c : cases) {
        const QString where = QStringLiteral("%1: %2 %3 %4").arg(row).arg(QLatin1String(c.name)).arg(c.mode, 0, 8).arg(int(c.kind));
        SCOPED_TRACE(where.toStdString());
        if (c.kind == OtherUser && ::geteuid() != 0) {
            std::cout << "  (skipped, only root can give a file away: " << qPrintable(where) << ")\n";
            continue;
        }
        const QString folder = files.folder(QStringLiteral("row%1").arg(row++));
        const QString path = folder + QStringLiteral("/journal.aesgcm");
        ASSERT_TRUE(files.writeAtomic(path, "current"));
        const QString planted = folder + u'/' + QLatin1String(c.name);
        switch (c.kind) {
        case Folder:
            ASSERT_TRUE(QDir().mkdir(planted));
            break;
        case Link:
            ASSERT_TRUE(files.writeAtomic(folder + QStringLiteral("/elsewhere"), "kept"));
            ASSERT_TRUE(QFile::link(folder + QStringLiteral("/elsewhere"), planted));
            break;
        case HardLink:
            ASSERT_TRUE(files.writeAtomic(folder + QStringLiteral("/elsewhere"), "kept"));
            ASSERT_EQ(::link(QFile::encodeName(folder + QStringLiteral("/elsewhere")).constData(),
                             QFile::encodeName(planted).constData()), 0);
            break;
        case File:
        case OtherUser: {
            QFile file(planted);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
            file.write("older");
            file.close();
            if (c.kind == OtherUser) {
                ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
            }
            break;
        }
        }
        if (c.kind != Link) {
            ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), mode_t(c.mode)), 0);
        }

        EXPECT_EQ(files.removeWriteLeftovers(path), c.removed ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(planted) || QFileInfo(planted).isSymLink(), !c.removed);
        EXPECT_EQ(files.read(path), QByteArray("current"));
        // Nothing left: nothing to do.
        EXPECT_EQ(files.removeWriteLeftovers(path), 0);
    }
    EXPECT_EQ(files.removeWriteLeftovers(QStringLiteral("nowhere/journal.aesgcm")), 0);
}

// The writer names its temporary file so that only it makes that name: what a write killed
// before its rename leaves (here: the temporary file as it was at that moment) goes at the next
// start, also for a write through a link, whose temporary file is beside the file the link names.
TEST_F(DesktopAppFilesTest, WhatAKilledWriteLeavesGoesAtTheNextStart)
{
    // Keeps the temporary file as a kill before the rename would leave it.
    class KilledAppFiles : public DesktopAppFiles {
    public:
        using DesktopAppFiles::DesktopAppFiles;
        QStringList known; // the folder's files before the write
        QStringList left;

    protected:
        bool beforeCommit(const QString &path) override
        {
            const QFileInfo target(QFileInfo(path).isSymLink() ? QFileInfo(path).canonicalFilePath() : path);
            const QDir folder = target.dir();
            for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
                if (known.contains(name))
                    continue;
                // A second name survives the unlink of the abandoned write; the first goes back
                // to it afterwards.
                if (::link(QFile::encodeName(folder.filePath(name)).constData(),
                           QFile::encodeName(folder.filePath(name) + QStringLiteral(".kept")).constData()) == 0)
                    left.append(folder.filePath(name));
            }
            return false;
        }
    };
    const QString folder = DesktopAppFiles(root()).folder(QStringLiteral("Vessora"));
    const QString elsewhere = DesktopAppFiles(root()).folder(QStringLiteral("synced"));
    const QString journal = folder + QStringLiteral("/journal.aesgcm");
    const QString linked = folder + QStringLiteral("/clinic.json");
    const QString real = elsewhere + QStringLiteral("/clinic.json");
    ASSERT_TRUE(DesktopAppFiles(root()).writeAtomic(journal, "journal"));
    ASSERT_TRUE(DesktopAppFiles(root()).writeAtomic(real, "clinic"));
    ASSERT_TRUE(QFile::link(real, linked));
    // The user's own copies beside both.
    for (const QString &copy : {journal + QStringLiteral(".backup"), real + QStringLiteral(".2024ab")})
        ASSERT_TRUE(DesktopAppFiles(root()).writeAtomic(copy, "mine"));

    QStringList left;
    for (const QString &path : {journal, linked}) {
        KilledAppFiles killed(root());
        killed.known = QFileInfo(QFileInfo(path).canonicalFilePath()).dir().entryList(QDir::Files | QDir::Hidden);
        EXPECT_FALSE(killed.writeAtomic(path, "newer"));
        ASSERT_EQ(killed.left.size(), 1) << path.toStdString();
        const QString temporary = killed.left.first();
        EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(QFileInfo(path).fileName() + QStringLiteral(".vessora-write-")))
            << temporary.toStdString();
        EXPECT_EQ(QFileInfo(temporary).path(), QFileInfo(QFileInfo(path).canonicalFilePath()).path());
        ASSERT_TRUE(QFile::rename(temporary + QStringLiteral(".kept"), temporary));
        EXPECT_EQ(modeOf(temporary), 0600);
        left.append(temporary);
    }

    DesktopAppFiles next(root());
    EXPECT_EQ(next.read(journal), QByteArray("journal"));
    EXPECT_EQ(next.read(linked), QByteArray("clinic"));
    for (const QString &temporary : left)
        EXPECT_FALSE(QFileInfo::exists(temporary)) << temporary.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("clinic.json"), QStringLiteral("journal.aesgcm"), QStringLiteral("journal.aesgcm.backup")}));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("clinic.json"), QStringLiteral("clinic.json.2024ab")}));
}

TEST_F(DesktopAppFilesTest, PrivateFileIsMadeOrNarrowedToTheOwner)
{
    const QString folder = root() + QStringLiteral("/config/Vessora");
    ASSERT_TRUE(DesktopAppFiles::makePrivateFolders(folder));
    EXPECT_EQ(modeOf(folder), 0700);
    const QString path = folder + QStringLiteral("/Vessora.conf");
    ASSERT_TRUE(DesktopAppFiles::makePrivateFile(path));
    EXPECT_EQ(modeOf(path), 0600);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\n");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(DesktopAppFiles::makePrivateFile(path));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(DesktopAppFiles(root()).read(path), QByteArray("[General]\n")) << "an existing file keeps its bytes";
}

// Every file the app writes atomically (journal, clinic store, report queue and draft) loses the
// leftovers of a killed earlier run the first time this run touches it, whichever way.
TEST_F(DesktopAppFilesTest, AFilesFirstTouchInARunRemovesItsLeftovers)
{
    {
        DesktopAppFiles earlier(root());
        ASSERT_TRUE(earlier.writeAtomic(QStringLiteral("Vessora/journal.aesgcm"), "journal"));
        ASSERT_TRUE(earlier.writeAtomic(QStringLiteral("Vessora/reports-queue/pending.json"), "[]"));
    }
    struct Case {
        const char *file;
        std::function<void(DesktopAppFiles &, const QString &)> touch;
    };
    const Case cases[] = {
        {"Vessora/journal.aesgcm", [](DesktopAppFiles &f, const QString &p) { (void)f.presence(p); }},
        {"Vessora/reports-queue/pending.json", [](DesktopAppFiles &f, const QString &p) { (void)f.read(p); }},
        {"Vessora/reports-queue/draft.json", [](DesktopAppFiles &f, const QString &p) { (void)f.exists(p); }},
        {"Vessora-ClinicMock/clinic-mock.json", [](DesktopAppFiles &f, const QString &p) { f.writeAtomic(p, "{}"); }},
        {"Vessora/notifications.json", [](DesktopAppFiles &f, const QString &p) { f.remove(p); }},
    };
    DesktopAppFiles planting(root());
    for (const Case &c : cases)
        ASSERT_TRUE(planting.writeAtomic(root() + u'/' + QLatin1String(c.file) + QStringLiteral(".vessora-write-xYz123"), "old")) << c.file;

    DesktopAppFiles files(root());
    for (const Case &c : cases) {
        const QString path = QString::fromLatin1(c.file);
        const QString leftover = root() + u'/' + path + QStringLiteral(".vessora-write-xYz123");
        ASSERT_TRUE(QFile::exists(leftover)) << c.file;
        c.touch(files, path);
        EXPECT_FALSE(QFile::exists(leftover)) << c.file;
        // Later in the run a temporary file of that name may be a write under way: left alone.
        ASSERT_TRUE(planting.writeAtomic(leftover, "in flight")) << c.file;
        c.touch(files, path);
        EXPECT_TRUE(QFile::exists(leftover)) << c.file;
    }
    EXPECT_EQ(files.read(QStringLiteral("Vessora/journal.aesgcm")), QByteArray("journal"));
}

// What is not a regular file is neither read nor written over: a FIFO, a folder, or such a thing
// where a link leads, stays as it is (the write used to rename a new file over it, or over what
// the link led to), and a read of it answers nothing at once. A file larger than the bound its
// reader gives is not read either.
TEST_F(DesktopAppFilesTest, WhatIsNotARegularFileIsNeitherReadNorWrittenOver)
{
    DesktopAppFiles files(root());
    const QString folder = files.folder(QStringLiteral("Vessora"));
    const QString fifo = folder + QStringLiteral("/fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString directory = folder + QStringLiteral("/folder.json");
    ASSERT_TRUE(QDir().mkdir(directory));
    const QString link = folder + QStringLiteral("/link.json");
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString &path : {fifo, directory, link}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(files.read(path).has_value());
        QString error;
        EXPECT_FALSE(files.writeAtomic(path, "new", &error));
        EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(link).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(QFileInfo(directory).isDir());

    const QString large = folder + QStringLiteral("/large.json");
    ASSERT_TRUE(files.writeAtomic(large, QByteArray(4096, 'x')));
    EXPECT_FALSE(files.read(large, 4095).has_value());
    EXPECT_EQ(files.read(large, 4096), QByteArray(4096, 'x'));
}
