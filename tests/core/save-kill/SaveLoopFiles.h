#pragma once

// The three files the save loop writes, each through its real class over the desktop app files:
// the journal vault (the store with a secret store holding a fixed key), the clinic mock store
// (a chat message per save) and the report queue (one queued report per save). Each holds a
// number, the count of saves it has seen; the loop writes n+1 to each in turn. Shared by the
// loop's process and the test that kills it and opens what it left.

#include "clinic/ClinicMockSnapshot.h"
#include "clinic/LocalClinicRepository.h"
#include "core/AppStore.h"
#include "platform/DesktopAppFiles.h"
#include "reports/ReportStorage.h"
#include "support/FakePlatform.h"

#include "BuildSettings.h"

#include <QCoro/QCoroTask>

#include <QDirIterator>
#include <QRegularExpression>
#include <QUuid>

#include <memory>
#include <optional>

namespace vessora::savekill {

inline const QByteArray &vaultKey()
{
    static const QByteArray key(32, '\x3c');
    return key;
}

inline const QString kMessagePrefix = QStringLiteral("save-");

// One start of the app's storage over `root`: the journal store, the clinic repository (its
// file loads on its own thread) and the report queue.
class Files {
public:
    explicit Files(const QString &root)
        : m_files(root)
    {
        m_fake.secrets.items.insert({QString::fromLatin1(core::AppStore::kKeychainService),
                                     QString::fromLatin1(core::SecureKeys::kVaultKeyAccount)},
                                    vaultKey());
        m_platform = m_fake.platform();
        m_platform.files = &m_files;
        m_diagnostics = std::make_unique<core::Diagnostics>(m_platform);
        store = std::make_unique<core::AppStore>(m_platform, m_diagnostics.get());
        const QString clinicPath = m_files.folder(QString::fromLatin1(clinic::kClinicMockFolder), false) + u'/'
                                   + QString::fromLatin1(clinic::kClinicMockFileName);
        clinic = std::make_unique<clinic::LocalClinicRepository>(&m_files, &m_fake.clock, clinicPath,
                                                                 m_fake.clock.now(),
                                                                 clinic::ClinicBuildMode::internalMock);
        queue = std::make_unique<reports::ReportStorage>(&m_files);
    }

    // The journal's count: its one favourite, a number; 0 without a journal file (first start).
    std::optional<int> journalCount() const
    {
        if (!store->ready())
            return std::nullopt;
        if (!m_files.exists(core::EncryptedVault::journalPath(m_files)))
            return 0;
        const auto &favorites = store->journal().favorites;
        bool ok = false;
        const int n = favorites.size() == 1 ? favorites.begin()->toInt(&ok) : -1;
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    bool saveJournal(int n)
    {
        return QCoro::waitFor(store->save([n](core::Journal &journal) { journal.favorites = {QString::number(n)}; }));
    }

    // The clinic's count: the loop's messages, numbered 1, 2, … in order; nothing when they are
    // not exactly that.
    std::optional<int> clinicCount()
    {
        const auto threads = QCoro::waitFor(clinic->listChatThreads());
        if (!threads.has_value())
            return std::nullopt;
        int n = 0;
        for (const clinic::ChatThread &thread : threads.value()) {
            const auto messages = QCoro::waitFor(clinic->listMessages(thread.id));
            if (!messages.has_value())
                return std::nullopt;
            for (const clinic::ChatMessage &message : messages.value()) {
                if (!message.body.startsWith(kMessagePrefix))
                    continue;
                if (message.body != kMessagePrefix + QString::number(n + 1))
                    return std::nullopt;
                ++n;
            }
        }
        return n;
    }
    bool signInToClinic()
    {
        if (QCoro::waitFor(clinic->currentSession()))
            return true;
        return QCoro::waitFor(clinic->verifyOTP(QStringLiteral("0909123456"),
                                                QString::fromLatin1(build::kClinicDemoCode), std::nullopt))
            .has_value();
    }
    bool saveClinic(int n)
    {
        return QCoro::waitFor(clinic->sendMessage(std::nullopt, kMessagePrefix + QString::number(n), false)).has_value();
    }

    // The queue's count: its one report's payload, a number; 0 without a queue file.
    std::optional<int> queueCount() const
    {
        if (!m_files.exists(queue->queuePath()))
            return 0;
        const auto list = queue->readQueue();
        if (!list || list->size() != 1)
            return std::nullopt;
        bool ok = false;
        const int n = list->constFirst().payloadJSON.toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    bool saveQueue(int n)
    {
        reports::QueuedReport report;
        report.id = QUuid::createUuid();
        report.payloadJSON = QByteArray::number(n);
        report.createdAt = m_fake.clock.now();
        return queue->writeQueue(QList<reports::QueuedReport>{report}, m_fake.clock.now());
    }

    // Files under the root named as one of the loop's files followed by a QSaveFile suffix.
    static QStringList leftovers(const QString &root)
    {
        static const QRegularExpression name(
            QStringLiteral("^(journal\\.aesgcm|clinic-mock\\.json|pending\\.json|draft\\.json)\\.[A-Za-z0-9]{6}$"));
        QStringList found;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (name.match(it.fileName()).hasMatch())
                found.append(path);
        }
        return found;
    }

private:
    vessora::testing::FakePlatform m_fake;
    platform::DesktopAppFiles m_files;
    platform::Platform m_platform;
    std::unique_ptr<core::Diagnostics> m_diagnostics;

public:
    std::unique_ptr<core::AppStore> store;
    std::unique_ptr<clinic::LocalClinicRepository> clinic;
    std::unique_ptr<reports::ReportStorage> queue;
};

} // namespace vessora::savekill
