/*
 * Keeps a bounded in-memory list of failure codes, each tagged with a rising sequence number, and
 * turns them into a JSON report that send() posts to a checked endpoint. One process-wide instance
 * is built lazily by shared() from the platform handed to setSharedPlatform, which must be called
 * first. The endpoint comes from the preference store or the build's address, and every edit is
 * written back before it is taken. send() notes the newest sequence before awaiting the HTTP
 * client, so a success clears only what the body carried, and it reports the outcome through
 * resultKey and the sending flag.
 */
#include "core/Diagnostics.h"

#include "core/RawValues.h"
#include "core/UploadEndpoint.h"

#include "BuildSettings.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>

namespace vessora::core {

namespace {

// Preference key for the user's endpoint: the constructor reads it and setEndpoint writes it.
const QString kEndpointPreference = QStringLiteral("diagnostics-endpoint");
// Preference key that is only read here: when it reads true at construction, the constructor
// records previousSessionInterrupted.
const QString kSessionActivePreference = QStringLiteral("session-active");

// Function-local statics give the shared platform, the configured flag and the instance one copy
// each for the whole run, each built on its first call.
platform::Platform &sharedPlatform()
{
    static platform::Platform platform;
    return platform;
}

bool &sharedConfigured()
{
    static bool configured = false;
    return configured;
}

// Returns a reference so that shared() can assign the pointer it creates.
Diagnostics *&sharedInstance()
{
    static Diagnostics *instance = nullptr;
    return instance;
}

// One JSON string literal, escaped as the JSON writer does.
QByteArray jsonString(const QString &text)
{
    // Wrapping the text in a one-element array lets QJsonDocument do the escaping: for a"b it
    // yields ["a\"b"], and mid(1, size - 2) strips the brackets to leave "a\"b" with its quotes.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

// QT_TRID_NOOP only marks each id for translation extraction, so the constants hold the ids
// themselves and resultKey carries an id, not translated text.
const char *const Diagnostics::kResultIdle = QT_TRID_NOOP("diagnostics.result.idle");
const char *const Diagnostics::kResultInvalidScheme = QT_TRID_NOOP("diagnostics.result.invalid_scheme");
const char *const Diagnostics::kResultInvalidUrl = QT_TRID_NOOP("diagnostics.result.invalid_url");
const char *const Diagnostics::kResultSent = QT_TRID_NOOP("diagnostics.result.sent");
const char *const Diagnostics::kResultRejected = QT_TRID_NOOP("diagnostics.result.rejected");
const char *const Diagnostics::kResultUnavailable = QT_TRID_NOOP("diagnostics.result.unavailable");
// Reuses a general preference-save error id rather than a diagnostics one.
const char *const Diagnostics::kResultNotKept = QT_TRID_NOOP("error.preference_save");

Diagnostics::Diagnostics(const platform::Platform &platform, QObject *parent)
    : Diagnostics(platform, builtInEndpoint(), builtInPlainHttpHost(), parent)
{
}

Diagnostics::Diagnostics(const platform::Platform &platform, const QString &builtInEndpoint,
                         const QString &plainHttpHost, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_plainHttpHost(plainHttpHost)
    , m_resultKey(QString::fromLatin1(kResultIdle))
{
    // contains() is used rather than a non-empty test, so a stored empty endpoint is kept over the
    // built-in address.
    auto *prefs = m_platform.preferences;
    if (prefs && prefs->contains(kEndpointPreference))
        m_endpoint = prefs->value(kEndpointPreference).toString();
    else
        m_endpoint = builtInEndpoint;
    // When the previous run left session-active true, the log starts with
    // previousSessionInterrupted as its first entry.
    if (prefs && prefs->value(kSessionActivePreference).toBool())
        record(Code::previousSessionInterrupted);
}

Diagnostics *Diagnostics::shared()
{
    Diagnostics *&instance = sharedInstance();
    // The instance is built on the first call only, so a later setSharedPlatform does not reach
    // it: it holds its own copy of the platform.
    if (!instance) {
        // Q_ASSERT_X is compiled out in release builds, where a missing setSharedPlatform leaves
        // the instance with a default-constructed Platform.
        Q_ASSERT_X(sharedConfigured(), "Diagnostics::shared", "setSharedPlatform was not called");
        // No parent is given, so no QObject owner deletes the instance.
        instance = new Diagnostics(sharedPlatform());
    }
    return instance;
}

void Diagnostics::setSharedPlatform(const platform::Platform &platform)
{
    sharedPlatform() = platform;
    sharedConfigured() = true;
}

bool Diagnostics::hasShared()
{
    // True once shared() has run; this check never creates the instance.
    return sharedInstance() != nullptr;
}

namespace {

// The codes as the log file and the report payload write them.
constexpr RawCase<Diagnostics::Code> kCodes[] = {
    {Diagnostics::Code::vaultOpenFailed, "vaultOpenFailed"},
    {Diagnostics::Code::vaultSaveFailed, "vaultSaveFailed"},
    {Diagnostics::Code::reminderFailed, "reminderFailed"},
    {Diagnostics::Code::userReportedIssue, "userReportedIssue"},
    {Diagnostics::Code::previousSessionInterrupted, "previousSessionInterrupted"},
};

} // namespace

// Both directions go through the one kCodes table, so the log, preview and payload spellings
// cannot drift apart.
QString Diagnostics::rawValue(Code code)
{
    return rawValueIn(kCodes, code);
}

std::optional<Diagnostics::Code> Diagnostics::codeFromRaw(const QString &raw)
{
    return caseFromRaw(kCodes, raw);
}

QString Diagnostics::builtInEndpoint()
{
    return QString::fromUtf8(build::kDiagnosticsEndpoint);
}

QString Diagnostics::builtInPlainHttpHost()
{
    return QString::fromUtf8(build::kPlainHttpHost);
}

// Sequence numbers rise by one per record and are never reused, even for dropped entries. With 20
// held, the 21st record removes the oldest and leaves sequences 2..21.
void Diagnostics::record(Code code)
{
    m_entries.append(Entry{code, m_nextSequence++});
    if (m_entries.size() > kCapacity)
        m_entries.remove(0, m_entries.size() - kCapacity);
    emit eventsChanged();
}

QList<Diagnostics::Code> Diagnostics::events() const
{
    QList<Code> out;
    out.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        out.append(e.code);
    return out;
}

QStringList Diagnostics::eventNames() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out.append(rawValue(e.code));
    return out;
}

void Diagnostics::setEndpoint(const QString &endpoint)
{
    if (m_platform.preferences && !platform::storeKept(*m_platform.preferences, kEndpointPreference, endpoint)) {
        // Not kept: the field goes back to the address in use, and the user is told.
        setResultKey(QString::fromLatin1(kResultNotKept));
        emit endpointChanged();
        return;
    }
    // Equal text was still stored above but raises no signal.
    if (endpoint == m_endpoint)
        return;
    m_endpoint = endpoint;
    emit endpointChanged();
}

QString Diagnostics::versionText() const
{
    // For example, shortVersion 1.2 with no build number gives "1.2 (?)".
    const QString version = m_platform.appInfo.shortVersion.value_or(QStringLiteral("unknown"));
    const QString build = m_platform.appInfo.buildNumber.value_or(QStringLiteral("?"));
    return QStringLiteral("%1 (%2)").arg(version, build);
}

QString Diagnostics::previewText(AppLanguage language) const
{
    // userReportedIssue is appended as payload() appends it, so the preview lists the same codes
    // the body will carry.
    QStringList codes = eventNames();
    codes.append(rawValue(Code::userReportedIssue));
    return localizedFormat(QStringLiteral(QT_TRID_NOOP("diagnostics.preview_format")), language, versionText(),
                           m_platform.appInfo.systemVersion, codes.join(QStringLiteral(", ")));
}

Diagnostics::Target Diagnostics::uploadTarget(const QString &endpoint) const
{
    // Uses the host given at construction; the static form lets the checks run without an
    // instance.
    return uploadTarget(endpoint, m_plainHttpHost);
}

Diagnostics::Target Diagnostics::uploadTarget(const QString &endpoint, const QString &plainHttpHost)
{
    // Any refusal from checkedUploadEndpoint is reported as an invalid scheme; invalid_url comes
    // only from the validity and host test below.
    const std::optional<QUrl> checked = checkedUploadEndpoint(endpoint, plainHttpHost);
    if (!checked)
        return Target{QUrl(), QString::fromLatin1(kResultInvalidScheme)};
    QUrl url = *checked;
    // When pathWithoutSlashes gives an empty path, the path becomes /logs; any other path is kept
    // as entered.
    if (pathWithoutSlashes(url).isEmpty())
        url.setPath(QStringLiteral("/logs"));
    // This test runs after the path is set, so the URL that is tested is the one that is sent.
    if (!url.isValid() || url.host().isEmpty())
        return Target{QUrl(), QString::fromLatin1(kResultInvalidUrl)};
    return Target{url, QString()};
}

QByteArray Diagnostics::payload(const QList<Code> &codes) const
{
    // Each code is followed by a comma and userReportedIssue closes the list, so no trailing comma
    // appears; an empty list gives ["userReportedIssue"].
    QByteArray events = "[";
    for (qsizetype i = 0; i < codes.size(); ++i)
        events += jsonString(rawValue(codes.at(i))) + ',';
    events += jsonString(rawValue(Code::userReportedIssue)) + ']';

    // The body is built by hand because QJsonObject orders its keys alphabetically; concatenation
    // keeps app, platform, level, version, os, message and events in this order.
    QByteArray body = "{";
    body += "\"app\":" + jsonString(QStringLiteral("LUMÁE")) + ',';
    body += "\"platform\":" + jsonString(QStringLiteral("ios")) + ',';
    body += "\"level\":" + jsonString(QStringLiteral("error")) + ',';
    body += "\"version\":" + jsonString(versionText()) + ',';
    body += "\"os\":" + jsonString(m_platform.appInfo.systemVersion) + ',';
    body += "\"message\":" + jsonString(QStringLiteral("User-initiated app diagnostics")) + ',';
    body += "\"events\":" + events + '}';
    return body;
}

bool Diagnostics::fromTheCollector(int status)
{
    // A proxy or gateway on the way answers these itself when it cannot pass the report on (an
    // offline machine behind a local proxy, a network that wants a sign-in first): the collector
    // was never reached, so the report was not refused.
    switch (status) {
    case 407: // Proxy Authentication Required
    case 502: // Bad Gateway
    case 504: // Gateway Timeout
    case 511: // Network Authentication Required
        return false;
    default:
        // Any other status, 500 and 503 included, counts as the collector's own answer, so send()
        // reports it as sent or rejected.
        return true;
    }
}

QCoro::Task<> Diagnostics::send()
{
    // A second call while an upload is in flight does nothing, not even change the result.
    if (m_sending)
        co_return;
    const Target target = uploadTarget(m_endpoint);
    // Refusals and a missing HTTP client set the result without touching sending, so sending is
    // true only around an actual request.
    if (!target.refusalKey.isEmpty()) {
        setResultKey(target.refusalKey);
        co_return;
    }
    if (!m_platform.http) {
        setResultKey(QString::fromLatin1(kResultUnavailable));
        co_return;
    }
    setSending(true);

    // Only the events this body carries are cleared by a success; codes recorded while the
    // request is in flight stay for the next upload.
    const quint64 lastSent = m_entries.isEmpty() ? 0 : m_entries.last().sequence;
    platform::HttpRequest request;
    request.url = target.url;
    request.method = "POST";
    request.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
    request.body = payload(events());
    request.timeout = kTimeout;
    // With redirects off, a 3xx answer is not followed and falls into the rejected branch.
    request.followRedirects = false;

    // The object may be deleted while the request is pending; this guard returns before any member
    // is touched.
    QPointer<Diagnostics> self(this);
    const platform::HttpResponse response = co_await m_platform.http->send(std::move(request));
    if (!self)
        co_return;

    if (response.transportError || !fromTheCollector(response.status)) {
        setResultKey(QString::fromLatin1(kResultUnavailable));
    } else if (response.status >= 200 && response.status <= 299) {
        // Only entries up to lastSent are removed, and eventsChanged fires only if something was
        // actually dropped.
        const qsizetype before = m_entries.size();
        m_entries.removeIf([lastSent](const Entry &e) { return e.sequence <= lastSent; });
        if (m_entries.size() != before)
            emit eventsChanged();
        setResultKey(QString::fromLatin1(kResultSent));
    } else {
        setResultKey(QString::fromLatin1(kResultRejected));
    }
    // Every branch after a live await reaches this line, so sending goes back to false whatever
    // the outcome.
    setSending(false);
}

void Diagnostics::startSend()
{
    // The task runs on by itself once this handle is dropped.
    [[maybe_unused]] auto task = send();
}

void Diagnostics::setSending(bool sending)
{
    // Signals only on a change. setResultKey does the same, so two uploads that end with the same
    // key raise resultKeyChanged once.
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged();
}

void Diagnostics::setResultKey(const QString &key)
{
    if (m_resultKey == key)
        return;
    m_resultKey = key;
    emit resultKeyChanged();
}

} // namespace vessora::core

#include "moc_Diagnostics.cpp"
