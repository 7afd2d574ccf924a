#pragma once

// The short message the report views show at the bottom: one at a time, cleared 4.2 s after it
// appeared unless a newer one replaced it. Notifies only when the toast changes. The views reach
// it as the report coordinator's `toasts`.

#include "core/AppLanguage.h"
#include "reports/ReportToast.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace vessora::platform {
class Clock;
}

namespace vessora::reports {

class ReportToasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report coordinator owns the toasts")

    Q_PROPERTY(bool hasToast READ hasToast NOTIFY toastChanged)
    Q_PROPERTY(QString message READ message NOTIFY toastChanged)
    Q_PROPERTY(bool isWarning READ isWarning NOTIFY toastChanged)

public:
    static constexpr std::chrono::milliseconds kDuration{4200};

    // Keys of the report toasts.
    static constexpr const char *kSent = "report.toast.sent";
    static constexpr const char *kQueued = "report.toast.queued";
    static constexpr const char *kQueuedSent = "report.toast.queued_sent";
    static constexpr const char *kDraftSaved = "report.toast.draft_saved";
    static constexpr const char *kDraftFailed = "report.toast.draft_failed";
    static constexpr const char *kDraftTooLarge = "report.toast.draft_too_large";
    static constexpr const char *kQueueFailed = "report.toast.queue_failed";
    static constexpr const char *kSavedPhotos = "report.toast.saved_photos";
    static constexpr const char *kPhotosDenied = "report.toast.photos_denied";

    explicit ReportToasts(platform::Clock *clock, QObject *parent = nullptr);

    const std::optional<ReportToast> &toast() const { return m_toast; }
    bool hasToast() const { return m_toast.has_value(); }
    QString message() const { return m_toast ? m_toast->message : QString(); }
    bool isWarning() const { return m_toast && m_toast->isWarning; }
    void show(const QString &message, bool isWarning);
    // Shows the text of a table key in the language.
    void showKeyed(const char *key, bool isWarning, core::AppLanguage language);
    // The same for a plural key, in the language's form for `count`.
    void showKeyedCount(const char *key, int count, bool isWarning, core::AppLanguage language);

signals:
    void toastChanged();

private:
    void setToast(const std::optional<ReportToast> &toast);
    QCoro::Task<> clearAfterDelay(quint64 generation);

    platform::Clock *m_clock;
    std::optional<ReportToast> m_toast;
    quint64 m_generation = 0;
};

} // namespace vessora::reports
