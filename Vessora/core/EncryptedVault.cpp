#include "core/EncryptedVault.h"

#include "core/Journal.h"
#include "core/JournalJsonWriter.h"
#include "platform/AppFiles.h"
#include "platform/Crypto.h"

#include <QDir>
#include <QFileInfo>

namespace vessora::core {

namespace crypto = platform::crypto;

EncryptedVault::EncryptedVault(platform::AppFiles &files, QString path, QByteArray key)
    : m_files(&files)
    , m_path(std::move(path))
    , m_key(std::move(key))
{
}

QString EncryptedVault::journalPath(const platform::AppFiles &files)
{
    return files.root() + u'/' + QLatin1String(kFolderName) + u'/' + QLatin1String(kFileName);
}

Result<void, VaultError> EncryptedVault::save(const Journal &journal) const
{
    // The JSON is written between room for the nonce and room for the tag, and sealed where it
    // lies: one buffer, no copy.
    QByteArray box = writeJournalJson(journal, crypto::kNonceSize, crypto::kTagSize);
    // The buffer is already the file's size: one load would not read is never written.
    if (!platform::AppFiles::readsBack(box.size(), kMaxFileBytes))
        return fail(VaultError::tooLarge);
    if (!crypto::sealAesGcmInPlace(m_key, box))
        return fail(VaultError::encoding);

    // The folder is made (with its parents) and excluded from backups on every save.
    const QString dir = QFileInfo(m_path).path();
    QString relative = QDir(m_files->root()).relativeFilePath(dir);
    if (relative == u".." || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        relative = dir;  // outside the root: name the folder in full
    const QString folder = m_files->folder(relative, true);
    if (folder.isEmpty())
        return fail(VaultError::folderCreation);
    if (!m_files->excludeFromBackup(folder))
        return fail(VaultError::backupExclusion);

    if (!m_files->writeWithin(m_path, box, kMaxFileBytes))
        return fail(VaultError::fileWrite);
    return {};
}

Result<Journal, VaultError> EncryptedVault::load() const
{
    const auto bytes = m_files->read(m_path, kMaxFileBytes);
    if (!bytes)
        return fail(VaultError::fileRead);
    if (bytes->size() < kOverhead)
        return fail(VaultError::authentication);
    const auto json = crypto::openAesGcm(m_key, *bytes);
    if (!json)
        return fail(VaultError::authentication);
    auto journal = Journal::fromJson(*json);
    if (!journal)
        return fail(VaultError::decoding);
    if (journal->schemaVersion != 1)
        return fail(VaultError::unsupportedVersion);
    return std::move(*journal);
}

} // namespace vessora::core
