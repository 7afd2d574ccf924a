#pragma once

// The over-the-air update check for builds distributed outside the store: the release
// manifest record, the check state, and the observable checker behind the update banner
// and the settings screen's update row.
#include "platform/Platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace vessora::platform {
class Clock;
class HttpClient;
class Preferences;
class UrlOpener;
} // namespace vessora::platform

namespace vessora::core {

// The release manifest: one JSON object whose values are all strings.
class OTAReleaseInfo {
    Q_GADGET
    QML_VALUE_TYPE(otaReleaseInfo)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString build MEMBER build)
    Q_PROPERTY(QString notes READ notesText)
    Q_PROPERTY(QString manifestURL MEMBER manifestURL)
    Q_PROPERTY(QString pageURL MEMBER pageURL)
public:
    QString version;                // "version"
    QString build;                  // "build", compared as an integer
    std::optional<QString> notes;   // "notes"; null or missing reads as absent
    QString manifestURL;            // "manifest_url": the installation manifest
    QString pageURL;                // "page_url": the release web page
    std::optional<QString> ipaURL;  // "ipa_url": kept and cached, never opened

    // What a record keeps of a feed, so no feed can bloat the preferences that cache it: notes
    // are cut to kMaxNotesLength characters (ending in "…"); a record whose version or build is
    // longer than kMaxNameLength, or whose addresses are longer than kMaxURLLength, does not
    // decode (a number or an address cut short would be another one).
    static constexpr qsizetype kMaxNotesLength = 4000;
    static constexpr qsizetype kMaxNameLength = 64;
    static constexpr qsizetype kMaxURLLength = 2048;

    bool operator==(const OTAReleaseInfo &) const = default;

    QString notesText() const { return notes.value_or(QString()); }

    // Decodes a manifest; nothing when a required key is missing, a value is not a string, or a
    // value is beyond the limits above (the notes are cut instead).
    static std::optional<OTAReleaseInfo> fromJson(const QByteArray &json);
    // Compact JSON; "notes" and "ipa_url" only when present.
    QByteArray toJson() const;

    // The build's manifest address and release page on the maker's server.
    static QUrl defaultManifestURL();
    static QUrl defaultReleasePageURL();

    // The "itms-services" link that installs the build described by the manifest at
    // manifestAddress; nothing unless that address is a plain "https" URL.
    static std::optional<QUrl> installURL(const QString &manifestAddress, const QString &build,
                                          const QDateTime &moment);
};

// Whether remote names a later build than local; both must be whole decimal numbers
// (optional sign, blanks around allowed) that fit in 64 bits, otherwise false.
bool isNewerBuild(const QString &remote, const QString &local);

// The address with its "t" query items replaced by one "t" holding the moment in
// milliseconds since 1970, appended last so caches along the way cannot answer.
QUrl cacheBustedURL(const QUrl &address, const QDateTime &moment);

class UpdateCheckState {
    Q_GADGET
    QML_VALUE_TYPE(updateCheckState)
    Q_PROPERTY(Kind kind READ kind)
    // The offered release; empty unless the kind is Available.
    Q_PROPERTY(vessora::core::OTAReleaseInfo release READ releaseValue)
public:
    enum class Kind { Available, Idle, Checking, UpToDate, Offline };
    Q_ENUM(Kind)

    UpdateCheckState() = default;
    static UpdateCheckState available(OTAReleaseInfo release) { return UpdateCheckState(Kind::Available, std::move(release)); }
    static UpdateCheckState idle() { return UpdateCheckState(Kind::Idle); }
    static UpdateCheckState checking() { return UpdateCheckState(Kind::Checking); }
    static UpdateCheckState upToDate() { return UpdateCheckState(Kind::UpToDate); }
    static UpdateCheckState offline() { return UpdateCheckState(Kind::Offline); }

    Kind kind() const { return m_kind; }
    // The offered release; present only for Available.
    const std::optional<OTAReleaseInfo> &release() const { return m_release; }
    OTAReleaseInfo releaseValue() const { return m_release.value_or(OTAReleaseInfo()); }

    bool operator==(const UpdateCheckState &) const = default;

private:
    explicit UpdateCheckState(Kind kind, std::optional<OTAReleaseInfo> release = std::nullopt)
        : m_kind(kind), m_release(std::move(release)) {}
    Kind m_kind = Kind::Idle;
    std::optional<OTAReleaseInfo> m_release;
};

// Makes the check state's cases reachable from QML as UpdateCheckState.Available and so on.
namespace UpdateCheckStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(vessora::core::UpdateCheckState)
QML_NAMED_ELEMENT(UpdateCheckState)
} // namespace UpdateCheckStateForeign

class UpdateManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view owns the one UpdateManager")
    // The offered release; empty while hasAvailableUpdate is false.
    Q_PROPERTY(vessora::core::OTAReleaseInfo availableUpdate READ availableUpdateValue NOTIFY availableUpdateChanged)
    Q_PROPERTY(bool hasAvailableUpdate READ hasAvailableUpdate NOTIFY availableUpdateChanged)
    Q_PROPERTY(bool bannerDismissed READ bannerDismissed NOTIFY bannerDismissedChanged)
    Q_PROPERTY(vessora::core::UpdateCheckState checkState READ checkState NOTIFY checkStateChanged)
    Q_PROPERTY(vessora::core::UpdateCheckState::Kind checkStateKind READ checkStateKind NOTIFY checkStateChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString currentBuild READ currentBuild CONSTANT)
    Q_PROPERTY(QUrl versionURL READ versionURL CONSTANT)
public:
    static constexpr const char *kLatestReleaseKey = "lumae.ota.latest.release";

    // Uses the platform's preferences, clock, HTTP client, URL opener and app info.
    explicit UpdateManager(const platform::Platform &platform,
                           QUrl versionURL = OTAReleaseInfo::defaultManifestURL(),
                           QObject *parent = nullptr);

    const std::optional<OTAReleaseInfo> &availableUpdate() const { return m_availableUpdate; }
    OTAReleaseInfo availableUpdateValue() const { return m_availableUpdate.value_or(OTAReleaseInfo()); }
    bool hasAvailableUpdate() const { return m_availableUpdate.has_value(); }
    bool bannerDismissed() const { return m_bannerDismissed; }
    UpdateCheckState checkState() const { return m_checkState; }
    UpdateCheckState::Kind checkStateKind() const { return m_checkState.kind(); }
    QString currentVersion() const { return m_currentVersion; }
    QString currentBuild() const { return m_currentBuild; }
    QUrl versionURL() const { return m_versionURL; }

    // Fetches the manifest (manual checks from settings pass true; background checks false).
    QCoro::Task<> check(bool userInitiated);
    // Starts check() without waiting for it (for QML).
    Q_INVOKABLE void startCheck(bool userInitiated);
    // Background checks when the root content first shows and on each return to the foreground.
    Q_INVOKABLE void checkOnLaunch();
    Q_INVOKABLE void checkOnActivation();
    Q_INVOKABLE void dismissBanner();
    // Opens the install link, or the release page when the link cannot be made or opened.
    Q_INVOKABLE void install(const vessora::core::OTAReleaseInfo &release);
    Q_INVOKABLE void openReleasePage(const QString &pageAddress);

    void saveLatestRelease(const OTAReleaseInfo &release);
    std::optional<OTAReleaseInfo> loadLatestRelease() const;

signals:
    void availableUpdateChanged();
    void bannerDismissedChanged();
    void checkStateChanged();

private:
    void useCachedRelease(bool userInitiated);
    // A cached record an older build stored whole, however large the feed, is written again
    // within the limits (or dropped when it no longer decodes).
    void compactCachedRelease();
    void startBackgroundCheck();
    void setAvailableUpdate(std::optional<OTAReleaseInfo> release);
    void setBannerDismissed(bool dismissed);
    void setCheckState(UpdateCheckState state);

    platform::Preferences *m_preferences;
    platform::Clock *m_clock;
    platform::HttpClient *m_http;
    platform::UrlOpener *m_urls;

    std::optional<OTAReleaseInfo> m_availableUpdate;
    bool m_bannerDismissed = false;
    UpdateCheckState m_checkState = UpdateCheckState::idle();
    QString m_currentVersion;
    QString m_currentBuild;
    QUrl m_versionURL;
};

} // namespace vessora::core
