#pragma once

// Delivery of finished reports: uploads a report body, keeps the ones whose upload failed in the
// offline queue and flushes that queue when the app becomes active, when the network comes back
// and on a 5/15/45/120 s schedule. Remembers the folder of the last delivered report and the
// language its toasts were last shown in. Every value notifies only when it changes.
//
// The views reach it as the report coordinator's `outbox`.

#include "core/AppLanguage.h"
#include "platform/Platform.h"
#include "reports/QueuedReport.h"
#include "reports/ReportConfig.h"
#include "reports/ReportStorage.h"
#include "reports/ReportUploader.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace vessora::reports {

class ReportToasts;

class ReportOutbox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report coordinator owns the outbox")

    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY queuedCountChanged)
    // Empty until a report was delivered.
    Q_PROPERTY(QString lastSentFolder READ lastSentFolderText NOTIFY lastSentFolderChanged)
    Q_PROPERTY(vessora::core::AppLanguages::AppLanguage lastKnownLanguage READ lastKnownLanguage WRITE setLastKnownLanguage
                   NOTIFY lastKnownLanguageChanged)

public:
    enum class Delivery { sent, queued, notQueued };

    // Makes the reports folder, reads the queue count from the file and starts watching the network.
    ReportOutbox(const platform::Platform &platform, ReportConfig config, ReportStorage &storage, ReportToasts &toasts,
                 QObject *parent = nullptr);

    // The delay before the next timed flush for the first entry's attempts; none from 5 on.
    static std::optional<std::chrono::milliseconds> retryDelay(int attempts);

    int queuedCount() const { return m_queuedCount; }
    std::optional<QString> lastSentFolder() const { return m_lastSentFolder; }
    QString lastSentFolderText() const { return m_lastSentFolder.value_or(QString()); }
    core::AppLanguage lastKnownLanguage() const { return m_lastKnownLanguage; }
    void setLastKnownLanguage(core::AppLanguage language);
    bool isFlushing() const { return m_flushing; }
    const ReportUploader &uploader() const { return m_uploader; }

    QCoro::Task<UploadResult> upload(QByteArray body) const;
    // Uploads the body, or queues it when the upload fails. Nothing is retried from here.
    QCoro::Task<Delivery> deliver(QByteArray body);

    QList<QueuedReport> loadQueue() const { return m_storage.loadQueue(); }
    // False when the queue could not be written (the report is then not queued).
    bool enqueue(const QByteArray &body);
    bool saveQueue(const QList<QueuedReport> &list);
    void scheduleRetry(core::AppLanguage language);
    // One flush at a time: a flush asked for while one runs only sets the language. At its end a
    // flush merges its outcome into the queue file as it is then, by id, so reports queued in the
    // meantime stay and delivered ones go.
    QCoro::Task<> flush(core::AppLanguage language);
    // The network became usable or not.
    void handlePathUpdate(bool usable);
    // The scene became active: remember the language and flush when reports wait.
    void sceneBecameActive(core::AppLanguage language);

signals:
    void queuedCountChanged();
    void lastSentFolderChanged();
    void lastKnownLanguageChanged();

private:
    void setQueuedCount(int count);
    void setLastSentFolder(const std::optional<QString> &folder);
    QCoro::Task<> flushAfterDelay(quint64 generation, std::chrono::milliseconds delay, core::AppLanguage language);

    platform::Clock *m_clock;
    ReportStorage &m_storage;
    ReportToasts &m_toasts;
    ReportUploader m_uploader;

    int m_queuedCount = 0;
    std::optional<QString> m_lastSentFolder;
    core::AppLanguage m_lastKnownLanguage = core::AppLanguage::vi;
    bool m_flushing = false;
    // A timed flush runs only while its generation is still the newest one scheduled.
    quint64 m_retryGeneration = 0;
};

} // namespace vessora::reports
