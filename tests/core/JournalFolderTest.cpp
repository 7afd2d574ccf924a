// The journal store on real files whose folder has gone wrong: a journal that cannot even be
// looked for is no first start, the copies a killed save left beside the file go at start, and a
// journal is written no larger than the store opens.
#include "core/AppStore.h"
#include "core/JournalJsonWriter.h"
#include "platform/DesktopAppFiles.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <unistd.h>

using namespace vessora::core;
using namespace vessora::testing;
using vessora::platform::DesktopAppFiles;

namespace {

const QString kJournalKeychainService = QStringLiteral("com.mirovant.vessora");
const QString kPinVerifierAccount = QStringLiteral("pin-verifier");

// A device whose app files are real, under a temporary folder.
struct RealFilesDevice {
    QTemporaryDir temp;
    QString root = temp.filePath(QStringLiteral("support"));
    DesktopAppFiles files{root};
    FakePlatform fake;
    Platform platform = [this] {
        Platform p = fake.platform();
        p.files = &files;
        return p;
    }();
    Diagnostics diagnostics{platform};

    std::unique_ptr<AppStore> makeStore() { return std::make_unique<AppStore>(platform, &diagnostics); }
    QString folder() const { return root + QStringLiteral("/Vessora"); }
    QString journalPath() const { return folder() + QStringLiteral("/journal.aesgcm"); }

    // Every path under the root with its bytes (folders as empty), to tell that nothing changed.
    QMap<QString, QByteArray> tree() const
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            out.insert(path, it.fileInfo().isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return out;
    }
};

Journal journalWithFavorite(const QString &tag)
{
    Journal j;
    j.onboarded = true;
    j.favorites = {tag};
    return j;
}

} // namespace

// A folder that cannot be read used to look like a first start: onboarding ran, its save failed
// and the rollback deleted the user's PIN verifier. Only "no such file" is a first start now.
TEST(JournalFolder, AJournalThatCannotBeLookedForOpensNothingAndChangesNothing)
{
    struct Case {
        const char *name;
        // Breaks the device's folder; answers false when the fault cannot be made here.
        std::function<bool(RealFilesDevice &)> breakIt;
        std::function<void(RealFilesDevice &)> mend;
    };
    const Case cases[] = {
        // ENOTDIR, for root too: the journal's folder is a regular file.
        {"the folder is a file",
         [](RealFilesDevice &d) { return d.files.writeAtomic(d.folder(), "not a folder"); },
         [](RealFilesDevice &d) { QFile::remove(d.folder()); }},
        // EISDIR on reading, for root too: a folder where the journal file is expected.
        {"the journal is a folder",
         [](RealFilesDevice &d) { return !d.files.folder(QStringLiteral("Vessora/journal.aesgcm")).isEmpty(); },
         [](RealFilesDevice &d) { QDir().rmdir(d.journalPath()); }},
        // A link in the journal's place whose file is not there (a synced drive not mounted):
        // the journal is somewhere out of reach, not missing.
        {"the journal is a link to nothing",
         [](RealFilesDevice &d) {
             return !d.files.folder(QStringLiteral("Vessora")).isEmpty()
                    && QFile::link(d.temp.filePath(QStringLiteral("unmounted/journal.aesgcm")), d.journalPath());
         },
         [](RealFilesDevice &d) { QFile::remove(d.journalPath()); }},
        // EACCES: a folder that cannot be searched (root is never denied, so only as a user).
        {"the folder cannot be searched",
         [](RealFilesDevice &d) {
             return ::geteuid() != 0 && !d.files.folder(QStringLiteral("Vessora")).isEmpty()
                    && QFile::setPermissions(d.folder(), QFileDevice::Permissions());
         },
         [](RealFilesDevice &d) {
             QFile::setPermissions(d.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
    };
    for (const Case &c : cases) {
        RealFilesDevice d;
        // The user set a PIN on an earlier run; the key is there too.
        SecureKeys keys(d.fake.secrets, kJournalKeychainService);
        ASSERT_TRUE(keys.vaultKey(false)) << c.name;
        ASSERT_TRUE(keys.setPIN(QStringLiteral("135790"))) << c.name;
        if (!c.breakIt(d)) {
            std::cout << "  (skipped: " << c.name << ")\n";
            continue;
        }
        const auto items = d.fake.secrets.items;
        const int writes = d.fake.secrets.writes;
        const auto tree = d.tree();

        auto store = d.makeStore();
        EXPECT_FALSE(store->ready()) << c.name;
        EXPECT_FALSE(store->keyringNeeded()) << c.name;
        EXPECT_EQ(store->errorMessageKey(), QStringLiteral("error.vault_open")) << c.name;
        EXPECT_EQ(d.diagnostics.events(), QList<Diagnostics::Code>{Diagnostics::Code::vaultOpenFailed}) << c.name;

        // Onboarding cannot run on it, and even when asked it stores no PIN.
        EXPECT_FALSE(QCoro::waitFor(store->completeOnboarding(Profile(), std::nullopt, QStringLiteral("246810")))) << c.name;
        EXPECT_FALSE(QCoro::waitFor(store->save([](Journal &j) { j.onboarded = true; }))) << c.name;
        EXPECT_FALSE(store->retryOpen()) << c.name;

        EXPECT_EQ(d.fake.secrets.items, items) << c.name;
        EXPECT_EQ(d.fake.secrets.writes, writes) << c.name;
        EXPECT_EQ(d.fake.secrets.removes, 0) << c.name;
        EXPECT_EQ(d.tree(), tree) << c.name;

        // Once the folder is sound again, a retry opens: no journal yet, so the PIN guards nothing
        // until onboarding, and its verifier is still there.
        c.mend(d);
        EXPECT_TRUE(store->retryOpen()) << c.name;
        EXPECT_FALSE(store->hasPIN()) << c.name;
        EXPECT_FALSE(store->locked()) << c.name;
        EXPECT_EQ(d.fake.secrets.items, items) << c.name;
        EXPECT_EQ(d.fake.secrets.removes, 0) << c.name;
    }
}

// A save killed between writing its temporary file and renaming it leaves that file beside the
// journal: a whole journal, older or newer, that still decrypts. The next start removes it.
TEST(JournalFolder, CopiesLeftByAKilledSaveAreRemovedAtStart)
{
    RealFilesDevice d;
    {
        auto store = d.makeStore();
        ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j = journalWithFavorite(QStringLiteral("old")); })));
    }
    const QString older = d.temp.filePath(QStringLiteral("older.aesgcm"));
    ASSERT_TRUE(QFile::copy(d.journalPath(), older));
    const QString leftover = d.journalPath() + QStringLiteral(".QwErTy");
    // Another file's leftovers and files kept aside on purpose are not the journal's to remove.
    const QString other = d.folder() + QStringLiteral("/clinic.json.AbCdEf");
    const QString aside = d.journalPath() + QStringLiteral(".unreadable-20260315T090000Z");
    ASSERT_TRUE(d.files.writeAtomic(other, "{}"));
    ASSERT_TRUE(d.files.writeAtomic(aside, "kept"));
    {
        auto store = d.makeStore();
        ASSERT_TRUE(QCoro::waitFor(store->save([](Journal &j) { j = journalWithFavorite(QStringLiteral("new")); })));
        ASSERT_TRUE(QFile::copy(older, leftover));
        // The leftover is a live journal under the same key: the fault is real.
        const auto old = EncryptedVault(d.files, leftover, store->vault()->key()).load();
        ASSERT_TRUE(old);
        EXPECT_EQ(old->favorites, std::set<QString>{QStringLiteral("old")});
    }

    auto store = d.makeStore();
    ASSERT_TRUE(store->ready());
    EXPECT_EQ(store->journal().favorites, std::set<QString>{QStringLiteral("new")});
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(aside));
}

// A journal past the size the store opens used to be written, and every later start said it
// "couldn't be opened". A journal just under the bound is written and opens again; five period
// days more take it past, and that change is refused before anything is written: the user is
// told it is too large, the file keeps its bytes and the journal on screen is the one written.
TEST(JournalFolder, AJournalIsWrittenUpToTheSizeTheStoreOpensAndNoFurther)
{
    const qint64 underBound = EncryptedVault::kMaxFileBytes - 40;
    RealFilesDevice d;
    auto store = d.makeStore();
    ASSERT_TRUE(store->ready());
    // A note of one-byte characters fills the file to 40 bytes under the bound.
    ASSERT_TRUE(QCoro::waitFor(store->save([underBound](Journal &j) {
        j.onboarded = true;
        DailyEntry &entry = j.observations[QStringLiteral("2026-11-18")];
        const qint64 empty = writeJournalJson(j).size() + EncryptedVault::kOverhead;
        entry.note = QString(qsizetype(underBound - empty), u'n');
    })));
    ASSERT_EQ(QFileInfo(d.journalPath()).size(), underBound);
    const Journal written = store->journal();
    QFile file(d.journalPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    EXPECT_FALSE(QCoro::waitFor(store->save([](Journal &j) {
        for (const char *day : {"2026-11-01", "2026-11-02", "2026-11-03", "2026-11-04", "2026-11-05"})
            j.periodDays.insert(QString::fromLatin1(day));
    })));
    EXPECT_EQ(store->errorMessageKeyText(), QString::fromLatin1(AppStore::kErrorVaultTooLarge));
    EXPECT_NE(store->errorMessageText(), store->errorMessageKeyText()); // a text of its own
    EXPECT_TRUE(store->journal() == written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes) << "the file was written";
    file.close();

    // The next start opens the journal written.
    store.reset();
    auto next = d.makeStore();
    EXPECT_TRUE(next->ready());
    EXPECT_TRUE(next->errorMessageKeyText().isEmpty());
    EXPECT_TRUE(next->journal() == written);
}
