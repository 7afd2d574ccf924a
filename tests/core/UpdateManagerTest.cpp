/*
 * Tests the update checker: the build-number comparison, the cache-busting and install-link
 * address builders, strict manifest decoding, and the UpdateManager state machine run against a
 * FakePlatform whose clock, HTTP client, preferences and URL opener are all fakes. The fixture
 * pins the fake clock to kMoment, so every request and link carries the same "t" value, kMs.
 * Canned replies are queued on fake.http before each check runs. Manual checks report checking and
 * then available, upToDate or offline. Background checks change the visible state only when a
 * fetched build is newer. A release cached in preferences stands in when a fetch fails.
 */
#include "core/UpdateManager.h"

#include "UpdateManagerHeldHttp.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>


#include <gtest/gtest.h>

using namespace vessora::core;
using namespace vessora::testing;

namespace {

// A fixed UTC instant with a nonzero millisecond part, so the tests can see that the milliseconds
// reach the "t" item; kMs is the same instant as decimal text and is compared directly with the
// built addresses.
const QDateTime kMoment = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1700000000123), Qt::UTC);
const QString kMs = QStringLiteral("1700000000123");

// Builds a minimal valid manifest with the given build string. The extra text is spliced in just
// before the closing brace, so it must begin with a comma, as in manifest("5", ",\"notes\":3").
QByteArray manifest(const QString &build, const QString &extra = QString())
{
    return QStringLiteral(R"({"version":"0.2.0","build":"%1","manifest_url":"https://dl.test/m.plist",)"
                          R"("page_url":"https://dl.test/page"%2})")
        .arg(build, extra)
        .toUtf8();
}

// Dereferences the decode result without a check, so it is only for builds that decode; it gives
// the expected value when offered updates are compared.
OTAReleaseInfo release(const QString &build)
{
    return *OTAReleaseInfo::fromJson(manifest(build));
}

} // namespace

// A build counts as newer only when both sides, after trimming surrounding white space, are whole
// decimal numbers with at most one leading sign that fit in a signed 64-bit value. Anything else
// on either side, including overflow, gives false. For example, "007" against "6" compares 7 with
// 6 and is true, while "9223372036854775808" is one past the 64-bit maximum and is false.
TEST(UpdateManagerBuilds, ComparesOnlyWholeSignedNumbers)
{
    struct Case {
        const char *remote;
        const char *local;
        bool newer;
    };
    const Case cases[] = {
        {" 28\n", "27", true},
        {"\t30\r\n", " 29 ", true},
        {"28", "28", false},
        {"27", "28", false},
        {"1.2", "1", false},
        {"", "1", false},
        {"   ", "1", false},
        {"2", "", false},
        {"+5", "4", true},
        {"-1", "-2", true},
        {"007", "6", true},
        {"+", "0", false},
        {"-", "-1", false},
        {"--3", "-4", false},
        {"+-3", "-4", false},
        {"5 0", "1", false},
        {"0x10", "1", false},
        {"12a", "1", false},
        {"\xd9\xa3", "1", false}, // Arabic-Indic digit three is not a decimal digit here
        {"9223372036854775807", "9223372036854775806", true},
        {"-9223372036854775808", "-9223372036854775807", false},
        {"9223372036854775808", "1", false},
        {"99999999999999999999999", "1", false},
        {"2", "99999999999999999999999", false},
    };
    for (const Case &c : cases) {
        // The streamed text names the failing pair, because the loop reports every case under one
        // test.
        EXPECT_EQ(isNewerBuild(QString::fromUtf8(c.remote), QString::fromUtf8(c.local)), c.newer)
            << "remote '" << c.remote << "' local '" << c.local << "'";
    }
}

// Every query item named exactly "t" is removed. The match is case-sensitive and made after
// percent-decoding, so "%74" counts and "T" does not. The remaining items keep their order, and
// t=<milliseconds> is appended last. For example, "?t=5&channel=beta" becomes
// "?channel=beta&t=1700000000123". An empty "t=" and a bare "?" are handled the same way.
TEST(UpdateManagerUrls, CacheBustingReplacesTheTimeItem)
{
    struct Case {
        const char *address;
        QString expected;
    };
    const Case cases[] = {
        {"https://dl.test/Qirel/version.json", "https://dl.test/Qirel/version.json?t=" + kMs},
        {"https://dl.test/v.json?t=5&channel=beta", "https://dl.test/v.json?channel=beta&t=" + kMs},
        {"https://dl.test/v.json?a=1&t=2&t=&b=4", "https://dl.test/v.json?a=1&b=4&t=" + kMs},
        {"https://dl.test/v.json?tt=1&T=2", "https://dl.test/v.json?tt=1&T=2&t=" + kMs},
        {"https://dl.test/v.json?%74=9&x=%20y", "https://dl.test/v.json?x=%20y&t=" + kMs},
        {"https://dl.test/v.json?", "https://dl.test/v.json?t=" + kMs},
    };
    for (const Case &c : cases) {
        const QUrl busted = cacheBustedURL(QUrl(QString::fromUtf8(c.address)), kMoment);
        EXPECT_EQ(busted.toString(QUrl::FullyEncoded), c.expected) << c.address;
    }

    // Milliseconds, truncated toward zero, also before 1970.
    EXPECT_EQ(cacheBustedURL(QUrl("https://dl.test/v"), QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC))
                  .toString(),
              QStringLiteral("https://dl.test/v?t=-1500"));

    // An address that fails to parse comes back unchanged instead of gaining a "t" item.
    const QUrl broken(QStringLiteral("https://[broken/v.json"));
    ASSERT_FALSE(broken.isValid());
    EXPECT_EQ(cacheBustedURL(broken, kMoment), broken);
}

// A link is built only from an address spelled with a lowercase https scheme; "HTTPS", http, other
// schemes and unparsable text give nullopt. Any old b and t items are replaced by
// b=<build>&t=<ms>, and the whole address is percent-encoded into the url item. For example, the
// build "1&t=0" is first encoded as "1%26t%3D0", and its "%" signs become "%25" when the address
// is embedded, so no extra item appears.
TEST(UpdateManagerUrls, InstallLinkEmbedsTheManifestAddress)
{
    const QString prefix = QStringLiteral("itms-services://?action=download-manifest&url=");
    struct Case {
        const char *manifest;
        const char *build;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"https://dl.test/m.plist", "42", prefix + "https://dl.test/m.plist?b%3D42%26t%3D" + kMs},
        // Old "b" and "t" items go; the others keep their order ahead of the new pair.
        {"https://dl.test/m.plist?b=1&x=y&t=2&b=3", "42",
         prefix + "https://dl.test/m.plist?x%3Dy%26b%3D42%26t%3D" + kMs},
        // "&", "=", "+" and "#" are encoded; the rest of the query set stays; "%" is escaped too.
        {"https://dl.test/a;b/m.plist?q=a+b&s=!$'()*,:@/?&e=%20#frag", "7",
         prefix + "https://dl.test/a;b/m.plist?q%3Da%2Bb%26s%3D!$'()*,:@/?%26e%3D%2520%26b%3D7%26t%3D" + kMs
             + "%23frag"},
        // A build with delimiters cannot add items of its own.
        {"https://dl.test/m.plist", "1&t=0", prefix + "https://dl.test/m.plist?b%3D1%2526t%253D0%26t%3D" + kMs},
        {"http://dl.test/m.plist", "42", std::nullopt},
        {"HTTPS://dl.test/m.plist", "42", std::nullopt},
        {"itms-services://dl.test/m.plist", "42", std::nullopt},
        {"", "42", std::nullopt},
        {"not a url", "42", std::nullopt},
        {"https://dl test/m.plist", "42", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto link = OTAReleaseInfo::installURL(QString::fromUtf8(c.manifest), QString::fromUtf8(c.build), kMoment);
        // This is an assert, not an expect, so the dereference below is reached only when both
        // sides hold a value.
        ASSERT_EQ(link.has_value(), c.expected.has_value()) << c.manifest;
        if (link) {
            EXPECT_EQ(link->toString(QUrl::FullyEncoded), *c.expected) << c.manifest;
        }
    }
}

// The four required fields must be strings, and notes and ipa_url must be strings or null, where
// null counts as absent. Unknown keys such as "x" are ignored. A wrong type, a missing required
// field, a root that is not an object, or invalid JSON all give an empty result.
TEST(UpdateManagerRecords, ManifestDecodingIsStrictAboutTypes)
{
    const auto plain = OTAReleaseInfo::fromJson(manifest("5"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->version, "0.2.0");
    EXPECT_EQ(plain->build, "5");
    EXPECT_EQ(plain->manifestURL, "https://dl.test/m.plist");
    EXPECT_EQ(plain->pageURL, "https://dl.test/page");
    EXPECT_FALSE(plain->notes);
    EXPECT_FALSE(plain->ipaURL);

    const auto full = OTAReleaseInfo::fromJson(manifest("5", R"(,"notes":"Fixes","ipa_url":"https://dl.test/a.ipa","x":1)"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->notes, "Fixes");
    EXPECT_EQ(full->ipaURL, "https://dl.test/a.ipa");
    // Writing and then decoding again yields an equal record, optionals included.
    EXPECT_EQ(OTAReleaseInfo::fromJson(full->toJson()), full);
    // Absent optionals are left out when written.
    EXPECT_FALSE(plain->toJson().contains("notes"));
    EXPECT_FALSE(plain->toJson().contains("ipa_url"));

    const auto nullNotes = OTAReleaseInfo::fromJson(manifest("5", R"(,"notes":null,"ipa_url":null)"));
    ASSERT_TRUE(nullNotes);
    EXPECT_FALSE(nullNotes->notes);

    // A numeric build is rejected even though its digits would compare, and the next case fails
    // only because page_url is missing.
    EXPECT_FALSE(OTAReleaseInfo::fromJson(
        R"({"version":"1","build":5,"manifest_url":"https://dl.test/m","page_url":"https://dl.test/p"})"));
    EXPECT_FALSE(OTAReleaseInfo::fromJson(R"({"version":"1","build":"5","manifest_url":"https://dl.test/m"})"));
    EXPECT_FALSE(OTAReleaseInfo::fromJson(manifest("5", R"(,"notes":3)")));
    EXPECT_FALSE(OTAReleaseInfo::fromJson("[]"));
    EXPECT_FALSE(OTAReleaseInfo::fromJson("not json"));
}

namespace {

// Owns the manager so that the references returned by make stay valid for the whole test. run
// blocks on the check coroutine with QCoro::waitFor, so the assertions see its finished state.
// make must come before run, because run dereferences manager.
class UpdateManagerTest : public ::testing::Test {
protected:
    UpdateManagerTest() { fake.clock.current = kMoment; }

    UpdateManager &make(QUrl url = QUrl(QStringLiteral("https://dl.test/Qirel/version.json")))
    {
        manager = std::make_unique<UpdateManager>(fake.platform(), std::move(url));
        return *manager;
    }

    void run(bool userInitiated) { QCoro::waitFor(manager->check(userInitiated)); }

    FakePlatform fake;
    std::unique_ptr<UpdateManager> manager;
};

} // namespace

TEST_F(UpdateManagerTest, StartsIdleWithTheBundleVersions)
{
    auto platform = fake.platform();
    // Both bundle values are reset, so "0.1.1" and "1" below are what the manager reports when the
    // bundle supplies neither.
    platform.appInfo.shortVersion.reset();
    platform.appInfo.buildNumber.reset();
    UpdateManager bare(platform, QUrl("https://dl.test/v.json"));
    EXPECT_EQ(bare.checkState(), UpdateCheckState::idle());
    EXPECT_FALSE(bare.availableUpdate());
    EXPECT_FALSE(bare.bannerDismissed());
    EXPECT_EQ(bare.currentVersion(), "0.1.1");
    EXPECT_EQ(bare.currentBuild(), "1");
    EXPECT_EQ(bare.versionURL(), QUrl("https://dl.test/v.json"));

    // The default manifest address comes from the build settings.
    EXPECT_EQ(OTAReleaseInfo::defaultManifestURL().scheme(), "https");
    EXPECT_EQ(OTAReleaseInfo::defaultManifestURL().path(), "/Qirel/version.json");
    EXPECT_EQ(OTAReleaseInfo::defaultReleasePageURL().path(), "/Qirel");
    // The one-argument constructor takes its address from defaultManifestURL.
    EXPECT_EQ(UpdateManager(platform).versionURL(), OTAReleaseInfo::defaultManifestURL());
}

// The local build is "1", so the fetched build 2 is newer and becomes both the offer and the
// cache.
TEST_F(UpdateManagerTest, NewerBuildIsOfferedAndCached)
{
    auto &m = make();
    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("2")));
    QSignalSpy stateSpy(&m, &UpdateManager::checkStateChanged);
    QSignalSpy updateSpy(&m, &UpdateManager::availableUpdateChanged);

    run(true);
    ASSERT_EQ(fake.http.requests.size(), 1u);
    const auto &request = fake.http.requests.front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.timeout, std::chrono::milliseconds(10000));
    // The request goes to the configured address with the pinned kMs as its cache-busting item.
    EXPECT_EQ(request.url.toString(), "https://dl.test/Qirel/version.json?t=" + kMs);
    EXPECT_EQ(m.checkState(), UpdateCheckState::available(release("2")));
    EXPECT_EQ(m.availableUpdate(), release("2"));
    // QML reads the offer as a typed value.
    EXPECT_EQ(m.property("availableUpdate").value<OTAReleaseInfo>(), release("2"));
    EXPECT_EQ(m.checkState().releaseValue(), release("2"));
    EXPECT_EQ(m.loadLatestRelease(), release("2"));
    EXPECT_EQ(stateSpy.size(), 2); // checking, then available
    EXPECT_EQ(updateSpy.size(), 1);

    // The same answer again changes nothing observable apart from the passing "checking".
    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("2")));
    // updateSpy stays at 1 because an equal offer emits no availableUpdateChanged.
    run(false);
    EXPECT_EQ(stateSpy.size(), 2);
    EXPECT_EQ(updateSpy.size(), 1);
}

// Build 1 equals the local build, so the manual check reports upToDate and drops the earlier offer
// of build 3. The property then reads as a default-constructed record.
TEST_F(UpdateManagerTest, SameBuildOnAManualCheckIsUpToDateAndClearsTheOffer)
{
    auto &m = make();
    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("3")));
    run(false);
    ASSERT_TRUE(m.availableUpdate());

    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("1", R"(,"notes":"same")")));
    run(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::upToDate());
    EXPECT_FALSE(m.availableUpdate());
    EXPECT_EQ(m.property("availableUpdate").value<OTAReleaseInfo>(), OTAReleaseInfo());
    EXPECT_EQ(m.checkState().releaseValue(), OTAReleaseInfo());
    // Every decoded manifest replaces the cache, newer or not.
    EXPECT_EQ(m.loadLatestRelease()->notes, "same");
}

TEST_F(UpdateManagerTest, FailedFetchFallsBackToANewerCachedRelease)
{
    auto &m = make();
    // Seeds the preferences cache that a failed fetch falls back to.
    m.saveLatestRelease(release("9"));

    fake.http.queued.push_back(FakeHttpClient::transportFailure());
    run(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::available(release("9")));
    EXPECT_EQ(m.availableUpdate(), release("9"));

    // A cache that is not newer: offline, and the offer stays as it was.
    m.saveLatestRelease(release("1"));
    // A 503 is treated like a transport failure. The cached build 1 is not newer, so the state is
    // offline, and the earlier offer of build 9 is kept.
    fake.http.queued.push_back(FakeHttpClient::reply(503, manifest("9")));
    run(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::offline());
    EXPECT_EQ(m.availableUpdate(), release("9"));
}

// A manifest that does not decode is handled as a failed fetch: the state is offline, no offer is
// made and nothing is written to the cache.
TEST_F(UpdateManagerTest, UndecodableManifestCountsAsAFailedFetch)
{
    auto &m = make();
    fake.http.queued.push_back(FakeHttpClient::reply(
        200, R"({"version":"0.2.0","build":7,"manifest_url":"https://dl.test/m","page_url":"https://dl.test/p"})"));
    run(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::offline());
    EXPECT_FALSE(m.availableUpdate());
    EXPECT_FALSE(fake.preferences.contains(UpdateManager::kLatestReleaseKey));

    // Garbage in the cache counts as no cache.
    fake.preferences.setValue(UpdateManager::kLatestReleaseKey, QByteArray("{broken"));
    // Bytes in the cache that do not decode make loadLatestRelease return empty rather than a
    // partial record.
    EXPECT_FALSE(m.loadLatestRelease());
}

// A failed fetch and a same-build answer in the background both leave the state idle with no
// signal. A cached newer build sets only the offer, and a fetched newer build sets the state as
// well.
TEST_F(UpdateManagerTest, BackgroundChecksLeaveTheStateAloneUnlessSomethingNewerTurnsUp)
{
    auto &m = make();
    QSignalSpy stateSpy(&m, &UpdateManager::checkStateChanged);
    fake.http.queued.push_back(FakeHttpClient::transportFailure());
    run(false);
    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("1")));
    run(false);
    EXPECT_EQ(m.checkState(), UpdateCheckState::idle());
    EXPECT_EQ(stateSpy.size(), 0);

    // A cached newer release is offered quietly: the banner shows, the state stays.
    m.saveLatestRelease(release("4"));
    fake.http.queued.push_back(FakeHttpClient::transportFailure());
    run(false);
    EXPECT_EQ(m.availableUpdate(), release("4"));
    EXPECT_EQ(m.checkState(), UpdateCheckState::idle());

    // A fetched newer release sets the state even in the background.
    fake.http.queued.push_back(FakeHttpClient::reply(200, manifest("5")));
    run(false);
    EXPECT_EQ(m.checkState(), UpdateCheckState::available(release("5")));
}

// The address is refused before any request is sent. A background run stays idle, a manual run
// reports offline, and the request list stays empty.
TEST_F(UpdateManagerTest, PlainHttpManifestAddressIsNeverFetched)
{
    auto &m = make(QUrl("http://dl.test/version.json"));
    run(false);
    EXPECT_EQ(m.checkState(), UpdateCheckState::idle());
    run(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::offline());
    EXPECT_TRUE(fake.http.requests.empty());
}

TEST_F(UpdateManagerTest, ChecksAreRefusedWhileAManualCheckRuns)
{
    // The held client keeps each request pending until release is called, which keeps the manual
    // check in checking.
    HeldHttpClient held;
    auto platform = fake.platform();
    platform.http = &held;
    UpdateManager m(platform, QUrl("https://dl.test/v.json"));

    m.dismissBanner();
    m.startCheck(true);
    EXPECT_EQ(m.checkState(), UpdateCheckState::checking());
    EXPECT_FALSE(m.bannerDismissed());

    m.dismissBanner();
    m.startCheck(true);
    m.checkOnActivation(); // clears the dismissal at once, then is refused
    EXPECT_FALSE(m.bannerDismissed());
    // Only the first request was sent: the second manual start and the activation check were both
    // refused while it was pending.
    EXPECT_EQ(held.requests.size(), 1u);

    held.release(FakeHttpClient::reply(200, manifest("2")));
    // Processing events lets the suspended check resume with the released reply.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.checkState(), UpdateCheckState::available(release("2")));

    // Background checks do not hold each other off.
    m.checkOnLaunch();
    m.checkOnActivation();
    // With no manual check pending, the launch and activation checks each send a request, making
    // three in all.
    EXPECT_EQ(held.requests.size(), 3u);
    held.release(FakeHttpClient::reply(200, manifest("1")));
    QCoreApplication::processEvents();
    // A same-build answer clears the offer even from a background check, though such a check
    // leaves the state alone.
    EXPECT_FALSE(m.availableUpdate());
}

// The signal fires only on a real change, so a second dismissal adds nothing. checkOnLaunch clears
// the dismissal synchronously, before its fetch is answered.
TEST_F(UpdateManagerTest, BannerDismissalNotifiesOnlyOnChange)
{
    auto &m = make();
    QSignalSpy spy(&m, &UpdateManager::bannerDismissedChanged);
    m.dismissBanner();
    m.dismissBanner();
    EXPECT_TRUE(m.bannerDismissed());
    EXPECT_EQ(spy.size(), 1);
    fake.http.queued.push_back(FakeHttpClient::transportFailure());
    m.checkOnLaunch();
    EXPECT_FALSE(m.bannerDismissed());
    EXPECT_EQ(spy.size(), 2);
}

// The install link is tried only when its scheme is openable and a link can be built; otherwise
// the release page is opened at once.
TEST_F(UpdateManagerTest, InstallFallsBackToTheReleasePage)
{
    auto &m = make();
    OTAReleaseInfo r = release("2");
    const QUrl page("https://dl.test/page");

    // The desktop cannot open install links.
    m.install(r);
    ASSERT_EQ(fake.urls.opened.size(), 1);
    EXPECT_EQ(fake.urls.opened.last(), page);

    // A plain http manifest gives no link at all.
    fake.urls.openableSchemes.append(QStringLiteral("itms-services"));
    r.manifestURL = QStringLiteral("http://dl.test/m.plist");
    m.install(r);
    ASSERT_EQ(fake.urls.opened.size(), 2);
    EXPECT_EQ(fake.urls.opened.last(), page);

    // An openable link is opened and nothing else.
    r.manifestURL = QStringLiteral("https://dl.test/m.plist");
    m.install(r);
    ASSERT_EQ(fake.urls.opened.size(), 3);
    EXPECT_EQ(fake.urls.opened.last().scheme(), "itms-services");
    QCoreApplication::processEvents();
    // After a successful open, running the event loop opens nothing more, so no fallback is
    // pending.
    EXPECT_EQ(fake.urls.opened.size(), 3);

    // A link that fails to open falls back to the page afterwards.
    fake.urls.openResult = false;
    m.install(r);
    ASSERT_EQ(fake.urls.opened.size(), 4);
    QCoreApplication::processEvents();
    // When the link fails to open, the fallback to the page happens only once events run, which is
    // why the count is 4 before and 5 after.
    ASSERT_EQ(fake.urls.opened.size(), 5);
    EXPECT_EQ(fake.urls.opened.last(), page);
}

TEST_F(UpdateManagerTest, ReleasePageMustBeHttps)
{
    auto &m = make();
    m.openReleasePage(QStringLiteral("not a url"));
    m.openReleasePage(QString());
    m.openReleasePage(QStringLiteral("http://dl.test/page"));
    m.openReleasePage(QStringLiteral("HTTPS://dl.test/page"));
    m.openReleasePage(QStringLiteral("javascript:alert(1)"));
    // Of five unacceptable addresses, only two lead to anything being opened, and both times it is
    // the default release page. None of the given addresses is ever opened.
    ASSERT_EQ(fake.urls.opened.size(), 2);
    EXPECT_EQ(fake.urls.opened[0], OTAReleaseInfo::defaultReleasePageURL());
    EXPECT_EQ(fake.urls.opened[1], OTAReleaseInfo::defaultReleasePageURL());
}

