// The vault on real files: modes, atomic replace, and opens that never touch the file.
#include "core/EncryptedVault.h"
#include "core/Journal.h"
#include "platform/DesktopAppFiles.h"
#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>


using vessora::core::EncryptedVault;
using vessora::core::Journal;
using vessora::core::VaultError;
using vessora::platform::DesktopAppFiles;
using vessora::testing::modeOf;

namespace {

// Any 32-byte value serves here; what matters is that saves and loads use the same key.
const QByteArray kKey(32, '\x5a');

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, so comparisons with it fail instead of
    // crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Abandons every write just before the new file would replace the old one.
class CrashingAppFiles : public DesktopAppFiles {
public:
    using DesktopAppFiles::DesktopAppFiles;

protected:
    // The path is ignored, so every write made through this object is abandoned.
    bool beforeCommit(const QString &) override { return false; }
};

// Each call gives an onboarded journal with one entry, so different notes give different sealed
// bytes.
Journal journalWithNote(const QString &note)
{
    Journal j;
    j.onboarded = true;
    vessora::core::DailyEntry e;
    e.note = note;
    j.observations.emplace(QStringLiteral("2025-01-02"), e);
    return j;
}

} // namespace

TEST(VaultFiles, SavedFileIsPrivateAndReplacedAtomically)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.filePath(QStringLiteral("support"));
    DesktopAppFiles files(root);
    const QString path = EncryptedVault::journalPath(files);
    EXPECT_EQ(path, root + QStringLiteral("/Vessora/journal.aesgcm"));

    const Journal first = journalWithNote(QStringLiteral("first"));
    ASSERT_TRUE(EncryptedVault(files, path, kKey).save(first));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(root + QStringLiteral("/Vessora")), 0700);
    // The sealed file is the journal JSON plus 28 bytes of overhead.
    EXPECT_EQ(readAll(path).size(), first.toJson().size() + 28);
    const QByteArray before = readAll(path);

    // A write that dies before the rename leaves the previous journal and no stray file.
    CrashingAppFiles crashing(root);
    const auto failed = EncryptedVault(crashing, path, kKey).save(journalWithNote(QStringLiteral("second")));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), VaultError::fileWrite);
    EXPECT_EQ(readAll(path), before);
    // Hidden entries are listed too, so a leftover dot-named temporary file would fail this check.
    EXPECT_EQ(QDir(root + QStringLiteral("/Vessora")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("journal.aesgcm")});
    const auto loaded = EncryptedVault(files, path, kKey).load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, first);

    // A successful replace keeps the mode.
    ASSERT_TRUE(EncryptedVault(files, path, kKey).save(journalWithNote(QStringLiteral("third"))));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_NE(readAll(path), before);
}

TEST(VaultFiles, FailedOpensLeaveTheFileByteIdentical)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    DesktopAppFiles files(tmp.path());
    const QString path = EncryptedVault::journalPath(files);
    ASSERT_TRUE(EncryptedVault(files, path, kKey).save(journalWithNote(QStringLiteral("keep me"))));

    // Damage one tag byte on disk, then try a wrong key on the intact file.
    QByteArray damaged = readAll(path);
    // Flips one bit of the final byte, which lies in the tag.
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x10);
    ASSERT_TRUE(files.writeAtomic(path, damaged));
    // The modification time is captured to show that a failed load does not rewrite the file.
    const QDateTime modified = QFileInfo(path).lastModified();
    auto r = EncryptedVault(files, path, kKey).load();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::authentication);
    EXPECT_EQ(readAll(path), damaged);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    // Flipping the same bit again restores the original bytes, so the wrong-key attempt runs on an
    // intact file.
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x10);
    ASSERT_TRUE(files.writeAtomic(path, damaged));
    r = EncryptedVault(files, path, QByteArray(32, '\x5b')).load();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), VaultError::authentication);
    EXPECT_EQ(readAll(path), damaged);
    // The right key still opens the restored file.
    EXPECT_TRUE(EncryptedVault(files, path, kKey).load());
}
