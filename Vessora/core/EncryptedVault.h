#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace vessora::platform {
class AppFiles;
}

namespace vessora::core {

struct Journal;

// Why saving or opening the vault failed. Carries no text of its own.
enum class VaultError {
    unsupportedVersion,  // the decrypted journal has a schema version other than 1
    encoding,            // sealing produced no combined box
    folderCreation,      // the file's folder could not be created
    backupExclusion,     // the folder could not be excluded from backups
    fileWrite,           // the atomic write failed; the previous file is unchanged
    fileRead,            // the file could not be read
    authentication,      // the bytes are no box sealed under this key (damaged, truncated, foreign)
    decoding,            // the decrypted bytes are not a complete journal
    tooLarge,            // the sealed journal would be larger than load reads: nothing was written
};

inline size_t qHash(VaultError e, size_t seed = 0)
{
    return std::hash<int>()(int(e)) ^ seed;
}

// The journal on disk: the compact JSON of the whole journal sealed with AES-256-GCM and written
// as one file in the combined form, nonce (12 bytes) || ciphertext || tag (16 bytes), with a fresh
// nonce for every write and no associated data. Holds no state beyond its fields.
class EncryptedVault {
public:
    using VaultError = core::VaultError;

    static constexpr auto kFolderName = "Vessora";
    static constexpr auto kFileName = "journal.aesgcm";
    // Nonce and tag around the ciphertext.
    static constexpr int kOverhead = 28;
    // The largest journal file that is read: decades of daily entries with long notes stay far
    // below it; a larger file is no journal of the app's and is refused unread.
    static constexpr qint64 kMaxFileBytes = qint64(64) << 20;

    // path: the journal file, normally journalPath(files); key: the 32-byte vault key.
    EncryptedVault(platform::AppFiles &files, QString path, QByteArray key);

    // root/Vessora/journal.aesgcm of the app's files.
    static QString journalPath(const platform::AppFiles &files);

    const QString &url() const { return m_path; }
    const QByteArray &key() const { return m_key; }

    // Seals and writes the journal; on any failure the previous file stays as it was. A journal
    // whose file would pass kMaxFileBytes is refused (tooLarge) before anything is sealed or
    // written: load would refuse it, and the journal could not be opened again.
    Result<void, VaultError> save(const Journal &journal) const;
    // Reads (no more than kMaxFileBytes, and only a regular file), authenticates and decodes the
    // file. Never changes the file.
    Result<Journal, VaultError> load() const;

private:
    platform::AppFiles *m_files;
    QString m_path;
    QByteArray m_key;
};

} // namespace vessora::core
