// Saving and opening the sealed journal, beside the floor of the same work done raw: sealing the
// same JSON bytes with OpenSSL directly and writing them once, with the same durability (a
// temporary file synced to disk and renamed over the old one). Also the PIN verifier's
// deliberate 120000-round PBKDF2.

#include "TenYearJournal.h"

#include "core/EncryptedVault.h"
#include "core/SecureKeys.h"
#include "platform/DesktopAppFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

using vessora::core::EncryptedVault;

const QByteArray kKey(32, '\x42');

void BM_VaultSave(benchmark::State &state)
{
    QTemporaryDir dir;
    vessora::platform::DesktopAppFiles files(dir.path());
    const EncryptedVault vault(files, EncryptedVault::journalPath(files), kKey);
    const vessora::core::Journal journal = vessora::bench::tenYearJournal();
    for (auto _ : state) {
        if (!vault.save(journal)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["jsonBytes"] = double(journal.toJson().size());
    state.SetBytesProcessed(int64_t(state.iterations()) * journal.toJson().size());
}
BENCHMARK(BM_VaultSave)->Unit(benchmark::kMillisecond);

void BM_VaultLoad(benchmark::State &state)
{
    QTemporaryDir dir;
    vessora::platform::DesktopAppFiles files(dir.path());
    const EncryptedVault vault(files, EncryptedVault::journalPath(files), kKey);
    const vessora::core::Journal journal = vessora::bench::tenYearJournal();
    if (!vault.save(journal)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        auto loaded = vault.load();
        if (!loaded) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * journal.toJson().size());
}
BENCHMARK(BM_VaultLoad)->Unit(benchmark::kMillisecond);

// AES-256-GCM seal (fresh nonce) of the ready JSON bytes, then one write of the box to a temporary
// file, fsync, rename over the target and fsync of the folder (so the rename itself is on disk,
// as every save of the app's files does).
void BM_RawSealWriteFloor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray json = vessora::bench::tenYearJournal().toJson();
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("journal.aesgcm")));
    const QByteArray temporary = target + ".tmp";
    const QByteArray folderName = QFile::encodeName(dir.path());
    QByteArray box(12 + json.size() + 16, '\0');
    auto *out = reinterpret_cast<unsigned char *>(box.data());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    for (auto _ : state) {
        int n = 0, m = 0;
        bool ok = RAND_bytes(out, 12) == 1
            && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                                  reinterpret_cast<const unsigned char *>(kKey.constData()), out) == 1
            && EVP_EncryptUpdate(ctx.get(), out + 12, &n, reinterpret_cast<const unsigned char *>(json.constData()),
                                 int(json.size())) == 1
            && EVP_EncryptFinal_ex(ctx.get(), out + 12 + n, &m) == 1
            && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, out + 12 + json.size()) == 1;
        const int fd = ok ? ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
        ok = fd >= 0 && ::write(fd, box.constData(), size_t(box.size())) == box.size() && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        ok = ok && std::rename(temporary.constData(), target.constData()) == 0;
        const int folder = ok ? ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ok = folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0)
            ::close(folder);
        if (!ok) {
            state.SkipWithError("raw seal or write failed");
            break;
        }
    }
    state.counters["jsonBytes"] = double(json.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * json.size());
}
BENCHMARK(BM_RawSealWriteFloor)->Unit(benchmark::kMillisecond);

void BM_Pbkdf2PinVerifier(benchmark::State &state)
{
    const QByteArray salt(32, '\x17');
    for (auto _ : state) {
        auto derived = vessora::core::SecureKeys::deriveKey(QStringLiteral("123456"), salt);
        benchmark::DoNotOptimize(derived);
    }
}
BENCHMARK(BM_Pbkdf2PinVerifier)->Unit(benchmark::kMillisecond);

} // namespace
