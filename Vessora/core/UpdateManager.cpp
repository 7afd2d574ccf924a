/*
 * Checks a version manifest over HTTPS for a newer build, keeps the last release record in
 * preferences, and turns a release into an install link or its release page. check() fetches the
 * version address with a time stamp in its query, parses the answer with OTAReleaseInfo::fromJson,
 * caches it and compares builds numerically; when the fetch or the parse fails, it falls back to
 * the cached record. A user-started check reports each outcome through the check state; a
 * background check changes the available update, and touches the check state only when a freshly
 * fetched release is newer.
 */
#include "core/UpdateManager.h"

#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

#include "BuildSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QTimer>

namespace vessora::core {

namespace {

// Compared with the scheme as written, so "HTTPS" or "Https" does not pass.
const QString kHttps = QStringLiteral("https");

// Characters a manifest address may keep unescaped inside the install link: what a URL query
// allows, less "&", "=", "+" and "#" so the embedded address cannot split the outer query.
// (Letters, digits and "-._~" are always kept.)
const QByteArray kEmbeddedQueryKeep = QByteArrayLiteral("!$'()*,/:;?@");

// The scheme exactly as written (URL parsers lower-case it; the comparison here must not).
QString writtenScheme(const QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? QString() : text.left(colon);
}

std::optional<QString> requiredString(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Absent and null read as absent; any other non-string fails the whole record.
bool optionalString(const QJsonObject &object, const char *key, std::optional<QString> &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// The encoded query of url with every item named one of `names` removed, the others kept as
// they were written, in order.
QStringList queryItemsWithout(const QUrl &url, const QStringList &names)
{
    QStringList kept;
    if (!url.hasQuery())
        return kept;
    // For example "a=1&b=2&t=3" with the names b and t keeps only "a=1".
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        return kept;
    for (const QString &item : query.split(u'&')) {
        // An item with no "=" is all name, so a bare "t" is removed too.
        const QString name = QUrl::fromPercentEncoding(item.section(u'=', 0, 0).toUtf8());
        if (!names.contains(name))
            kept.append(item);
    }
    return kept;
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, kEmbeddedQueryKeep));
}

QString millisecondsText(const QDateTime &moment)
{
    // Milliseconds since the epoch, so two checks within the same second still get different
    // values.
    return QString::number(moment.toMSecsSinceEpoch());
}

// Strict decimal: optional sign then at least one ASCII digit, nothing else, within 64 bits.
std::optional<qint64> parseBuild(const QString &text)
{
    // Examples: " 42 " gives 42, "+7" gives 7, "-" and "4a" give nothing, and a number past the
    // 64-bit range makes toLongLong fail.
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        ++i;
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype j = i; j < trimmed.size(); ++j) {
        if (trimmed[j] < u'0' || trimmed[j] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<OTAReleaseInfo> OTAReleaseInfo::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    OTAReleaseInfo release;
    const auto version = requiredString(object, "version");
    const auto build = requiredString(object, "build");
    const auto manifestURL = requiredString(object, "manifest_url");
    const auto pageURL = requiredString(object, "page_url");
    // All four required fields must be strings; one wrong field drops the whole record, not just
    // that field.
    if (!version || !build || !manifestURL || !pageURL)
        return std::nullopt;
    if (!optionalString(object, "notes", release.notes) || !optionalString(object, "ipa_url", release.ipaURL))
        return std::nullopt;
    // Lengths are counted in UTF-16 code units; over-long names and addresses reject the record,
    // while over-long notes are only shortened below.
    if (version->size() > kMaxNameLength || build->size() > kMaxNameLength || manifestURL->size() > kMaxURLLength
        || pageURL->size() > kMaxURLLength || (release.ipaURL && release.ipaURL->size() > kMaxURLLength))
        return std::nullopt;
    if (release.notes && release.notes->size() > kMaxNotesLength) {
        // Cut short of the limit, never inside a surrogate pair, and say so with an ellipsis.
        qsizetype cut = kMaxNotesLength - 1;
        // cut units are kept, ending at index cut - 1; if that unit opens a pair, dropping it
        // keeps the pair whole. The result, ellipsis included, is at most kMaxNotesLength units.
        if (release.notes->at(cut - 1).isHighSurrogate())
            --cut;
        release.notes->truncate(cut);
        release.notes->append(QChar(0x2026));
    }
    // The required values are copied only after every check passed, so the record is returned
    // whole or not at all.
    release.version = *version;
    release.build = *build;
    release.manifestURL = *manifestURL;
    release.pageURL = *pageURL;
    return release;
}

QByteArray OTAReleaseInfo::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("build"), build);
    // Absent optional fields are left out of the JSON, so fromJson reads them back as absent.
    if (notes)
        object.insert(QStringLiteral("notes"), *notes);
    object.insert(QStringLiteral("manifest_url"), manifestURL);
    object.insert(QStringLiteral("page_url"), pageURL);
    if (ipaURL)
        object.insert(QStringLiteral("ipa_url"), *ipaURL);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QUrl OTAReleaseInfo::defaultManifestURL()
{
    static const QUrl url(QString::fromUtf8(build::kManifestUrl));
    return url;
}

QUrl OTAReleaseInfo::defaultReleasePageURL()
{
    static const QUrl url(QString::fromUtf8(build::kReleasePageUrl));
    return url;
}

std::optional<QUrl> OTAReleaseInfo::installURL(const QString &manifestAddress, const QString &build,
                                               const QDateTime &moment)
{
    const QUrl manifest(manifestAddress, QUrl::StrictMode);
    if (manifestAddress.isEmpty() || !manifest.isValid())
        return std::nullopt;
    if (writtenScheme(manifestAddress) != kHttps)
        return std::nullopt;

    // Any b or t the manifest address already carries is replaced, so the link names the requested
    // build and this moment exactly once.
    QStringList items = queryItemsWithout(manifest, {QStringLiteral("b"), QStringLiteral("t")});
    items.append(QStringLiteral("b=") + queryValue(build));
    items.append(QStringLiteral("t=") + millisecondsText(moment));
    QUrl withQuery = manifest;
    withQuery.setQuery(items.join(u'&'), QUrl::StrictMode);
    if (!withQuery.isValid())
        return std::nullopt;

    const QByteArray absolute = withQuery.toEncoded(QUrl::FullyEncoded);
    const QByteArray embedded = QUrl::toPercentEncoding(QString::fromUtf8(absolute), kEmbeddedQueryKeep);
    QUrl link = QUrl::fromEncoded(QByteArrayLiteral("itms-services://?action=download-manifest&url=") + embedded,
                                  QUrl::StrictMode);
    if (!link.isValid())
        return std::nullopt;
    return link;
}

bool isNewerBuild(const QString &remote, const QString &local)
{
    // Builds compare as numbers: "12" is newer than "9", though it sorts before it as text; an
    // unparsable side answers false.
    const auto remoteNumber = parseBuild(remote);
    const auto localNumber = parseBuild(local);
    if (!remoteNumber || !localNumber)
        return false;
    return *remoteNumber > *localNumber;
}

QUrl cacheBustedURL(const QUrl &address, const QDateTime &moment)
{
    // An invalid address comes back unchanged, and so does one that the new query would make
    // invalid.
    if (!address.isValid())
        return address;
    QStringList items = queryItemsWithout(address, {QStringLiteral("t")});
    items.append(QStringLiteral("t=") + millisecondsText(moment));
    QUrl busted = address;
    busted.setQuery(items.join(u'&'), QUrl::StrictMode);
    return busted.isValid() ? busted : address;
}

UpdateManager::UpdateManager(const platform::Platform &platform, QUrl versionURL, QObject *parent)
    : QObject(parent)
    , m_preferences(platform.preferences)
    , m_clock(platform.clock)
    , m_http(platform.http)
    , m_urls(platform.urls)
    , m_currentVersion(platform.appInfo.shortVersion.value_or(QStringLiteral("0.1.1")))
    , m_currentBuild(platform.appInfo.buildNumber.value_or(QStringLiteral("1")))
    , m_versionURL(std::move(versionURL))
{
    // The cache is compacted once, here, before any check can write it.
    compactCachedRelease();
}

void UpdateManager::compactCachedRelease()
{
    // A record within the limits takes a few kilobytes at most as JSON; only a larger cache is
    // looked at, so a usual start does no more than read the value.
    constexpr qsizetype kLargestCache = 64 * 1024;
    const QString key = QString::fromLatin1(kLatestReleaseKey);
    const QVariant stored = m_preferences->value(key);
    if (!stored.isValid() || stored.toByteArray().size() <= kLargestCache)
        return;
    // fromJson shortens over-long notes, so saving the parsed record writes a smaller value; a
    // record that fails to parse is removed.
    if (const auto release = OTAReleaseInfo::fromJson(stored.toByteArray()))
        saveLatestRelease(*release);
    else
        m_preferences->remove(key);
    m_preferences->sync();
}

QCoro::Task<> UpdateManager::check(bool userInitiated)
{
    // Only a manual check marks itself as running, so only it holds the others off.
    if (m_checkState.kind() == UpdateCheckState::Kind::Checking)
        co_return;
    if (userInitiated) {
        setCheckState(UpdateCheckState::checking());
        // A manual check brings back a banner the user dismissed.
        setBannerDismissed(false);
    }

    const QUrl address = cacheBustedURL(m_versionURL, m_clock->now());
    // An address that is not https ends a manual check as offline and a background one silently.
    if (address.scheme() != kHttps) {
        if (userInitiated)
            setCheckState(UpdateCheckState::offline());
        co_return;
    }

    platform::HttpRequest request;
    request.url = address;
    request.method = "GET";
    request.timeout = std::chrono::seconds(10);

    // The object may be destroyed while the request is in flight; the QPointer tells, and nothing
    // of this object is touched after that.
    QPointer<UpdateManager> self(this);
    const platform::HttpResponse response = co_await m_http->send(std::move(request));
    if (!self)
        co_return;

    std::optional<OTAReleaseInfo> release;
    // Only a 2xx answer without a transport error is parsed; any other answer, or a body that
    // fails to parse, falls back to the cached record.
    if (!response.transportError && response.status >= 200 && response.status <= 299)
        release = OTAReleaseInfo::fromJson(response.body);
    if (!release) {
        useCachedRelease(userInitiated);
        co_return;
    }

    // The fresh record replaces the cache even when it is not newer, so a later offline fallback
    // compares against it.
    saveLatestRelease(*release);
    if (isNewerBuild(release->build, m_currentBuild)) {
        setAvailableUpdate(*release);
        // Set even for a background check, so a newer build found in the background also shows in
        // the check state.
        setCheckState(UpdateCheckState::available(*release));
    } else {
        // A current build clears any update announced by an earlier check or by the cache.
        setAvailableUpdate(std::nullopt);
        if (userInitiated)
            setCheckState(UpdateCheckState::upToDate());
    }
}

void UpdateManager::useCachedRelease(bool userInitiated)
{
    const std::optional<OTAReleaseInfo> cached = loadLatestRelease();
    // The cache counts only when its build is newer than the running one; a background check with
    // no usable cache changes nothing.
    if (cached && isNewerBuild(cached->build, m_currentBuild)) {
        setAvailableUpdate(*cached);
        if (userInitiated)
            setCheckState(UpdateCheckState::available(*cached));
    } else if (userInitiated) {
        setCheckState(UpdateCheckState::offline());
    }
}

void UpdateManager::startCheck(bool userInitiated)
{
    // Starts the task and lets it run to its end without a caller awaiting it; the empty callback
    // has nothing to do with its result.
    QCoro::connect(check(userInitiated), this, [] {});
}

void UpdateManager::startBackgroundCheck()
{
    setBannerDismissed(false);
    startCheck(false);
}

void UpdateManager::checkOnLaunch()
{
    startBackgroundCheck();
}

void UpdateManager::checkOnActivation()
{
    startBackgroundCheck();
}

void UpdateManager::dismissBanner()
{
    setBannerDismissed(true);
}

void UpdateManager::install(const OTAReleaseInfo &release)
{
    const std::optional<QUrl> link = OTAReleaseInfo::installURL(release.manifestURL, release.build, m_clock->now());
    // No link, or one the system cannot open, falls back to the release page.
    if (!link || !m_urls->canOpen(*link)) {
        openReleasePage(release.pageURL);
        return;
    }
    if (!m_urls->open(*link)) {
        const QString page = release.pageURL;
        // After a failed open, the page is opened on a later turn of the event loop, not from
        // inside this call.
        QTimer::singleShot(0, this, [this, page] { openReleasePage(page); });
    }
}

void UpdateManager::openReleasePage(const QString &pageAddress)
{
    const QUrl parsed(pageAddress, QUrl::StrictMode);
    // An empty or malformed page address falls back to the default page, whose scheme is read from
    // the parsed URL; a given address must be written with "https" exactly.
    const bool valid = !pageAddress.isEmpty() && parsed.isValid();
    const QUrl page = valid ? parsed : OTAReleaseInfo::defaultReleasePageURL();
    const QString scheme = valid ? writtenScheme(pageAddress) : page.scheme();
    if (scheme != kHttps)
        return;
    m_urls->open(page);
}

void UpdateManager::saveLatestRelease(const OTAReleaseInfo &release)
{
    m_preferences->setValue(QString::fromLatin1(kLatestReleaseKey), release.toJson());
}

std::optional<OTAReleaseInfo> UpdateManager::loadLatestRelease() const
{
    const QVariant stored = m_preferences->value(QString::fromLatin1(kLatestReleaseKey));
    if (!stored.isValid())
        return std::nullopt;
    return OTAReleaseInfo::fromJson(stored.toByteArray());
}

void UpdateManager::setAvailableUpdate(std::optional<OTAReleaseInfo> release)
{
    if (m_availableUpdate == release)
        return;
    m_availableUpdate = std::move(release);
    emit availableUpdateChanged();
}

void UpdateManager::setBannerDismissed(bool dismissed)
{
    if (m_bannerDismissed == dismissed)
        return;
    m_bannerDismissed = dismissed;
    emit bannerDismissedChanged();
}

void UpdateManager::setCheckState(UpdateCheckState state)
{
    if (m_checkState == state)
        return;
    m_checkState = std::move(state);
    emit checkStateChanged();
}

} // namespace vessora::core

#include "moc_UpdateManager.cpp"
