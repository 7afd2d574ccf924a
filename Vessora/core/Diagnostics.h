#pragma once

// The app's diagnostics log: the last 20 failure codes of this run (kept in memory only), the
// collector address the user may edit, a localised preview of what would be sent, and the
// user-initiated upload of a small JSON summary. One shared instance serves the whole run.

#include "core/AppLanguage.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::core {

class Diagnostics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Diagnostics is created by the app")
    // Raw texts of the recorded codes, oldest first.
    Q_PROPERTY(QStringList events READ eventNames NOTIFY eventsChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString resultKey READ resultKey NOTIFY resultKeyChanged)
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)

public:
    // Raw values equal the case names.
    enum class Code { vaultOpenFailed, vaultSaveFailed, reminderFailed, userReportedIssue, previousSessionInterrupted };
    Q_ENUM(Code)

    static constexpr int kCapacity = 20;
    static constexpr std::chrono::milliseconds kTimeout{8000};

    // Reads the endpoint preference (or the built-in address) and records an interrupted
    // previous session when "session-active" was left true. Uses the platform's preferences,
    // HTTP client and app info. The first form takes this build's collector address and plain
    // http host; the second takes them from the caller (tests point them at a local server).
    // plainHttpHost is the only host reached over plain http; empty, none is.
    explicit Diagnostics(const platform::Platform &platform, QObject *parent = nullptr);
    Diagnostics(const platform::Platform &platform, const QString &builtInEndpoint, const QString &plainHttpHost,
                QObject *parent = nullptr);

    // The run's instance, created on first use with the platform given to setSharedPlatform.
    static Diagnostics *shared();
    // Must be called before the first shared(); the app calls it once at start.
    static void setSharedPlatform(const platform::Platform &platform);
    static bool hasShared();

    static QString rawValue(Code code);
    static std::optional<Code> codeFromRaw(const QString &raw);

    // This build's collector address, and the one host it lets uploads reach over plain http.
    // Both are empty unless the build sets them.
    static QString builtInEndpoint();
    static QString builtInPlainHttpHost();

    // Result keys.
    static const char *const kResultIdle;
    static const char *const kResultInvalidScheme;
    static const char *const kResultInvalidUrl;
    static const char *const kResultSent;
    static const char *const kResultRejected;
    static const char *const kResultUnavailable;
    // The endpoint typed could not be stored; the one before stays.
    static const char *const kResultNotKept;

    void record(Code code);
    QList<Code> events() const;
    QStringList eventNames() const;
    bool sending() const { return m_sending; }
    QString resultKey() const { return m_resultKey; }
    QString endpoint() const { return m_endpoint; }
    // Every assignment is written to the "diagnostics-endpoint" preference, even an equal one.
    // One that cannot be written is not taken: the endpoint stays and resultKey says so.
    void setEndpoint(const QString &endpoint);

    // "<short version> (<build>)", with "unknown" and "?" for missing parts.
    QString versionText() const;
    // The localised preview of the upload in the given language.
    Q_INVOKABLE QString previewText(vessora::core::AppLanguages::AppLanguage language) const;

    // The upload address for an entered endpoint: trimmed, checked and with "/logs" as the
    // path when it has none. On refusal, the result key to show.
    struct Target {
        QUrl url;
        QString refusalKey; // empty when url is usable
    };
    Target uploadTarget(const QString &endpoint) const;
    static Target uploadTarget(const QString &endpoint, const QString &plainHttpHost);

    // False for the statuses that a proxy or gateway gives when it cannot reach the collector.
    static bool fromTheCollector(int status);

    // The upload body for the given events (their raw texts followed by "userReportedIssue"),
    // its keys in wire order.
    QByteArray payload(const QList<Code> &codes) const;

    // Uploads the current events to the endpoint; the outcome is left in resultKey, sending
    // and events. Returns at once while an upload is in flight.
    QCoro::Task<> send();
    // Starts send() without waiting for it (for QML).
    Q_INVOKABLE void startSend();

signals:
    void eventsChanged();
    void sendingChanged();
    void resultKeyChanged();
    void endpointChanged();

private:
    struct Entry {
        Code code;
        quint64 sequence;
    };
    void setSending(bool sending);
    void setResultKey(const QString &key);

    platform::Platform m_platform;
    QString m_plainHttpHost;
    QList<Entry> m_entries;
    quint64 m_nextSequence = 1;
    bool m_sending = false;
    QString m_resultKey;
    QString m_endpoint;
};

} // namespace vessora::core
