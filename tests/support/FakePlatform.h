#pragma once

// Scriptable in-memory doubles of the platform facilities: each records its calls and can be
// told to fail. FakePlatform owns one of each and hands them out as a Platform.
#include "platform/AppFiles.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/ImagePicker.h"
#include "platform/PhotoLibrary.h"
#include "platform/Reachability.h"
#include "platform/ScreenshotEvents.h"
#include "platform/ShareSheet.h"
#include "platform/WindowCapture.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ScenePhase.h"
#include "platform/SecretStore.h"
#include "platform/UrlOpener.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>

#include <coroutine>
#include <deque>
#include <functional>

namespace vessora::testing {

using namespace vessora::platform;

class MemorySecretStore : public SecretStore {
public:
    Result read(const QString &service, const QString &account) override;
    Result write(const QString &service, const QString &account, const QByteArray &data) override;
    Result remove(const QString &service, const QString &account) override;

    QMap<QPair<QString, QString>, QByteArray> items;
    int failReadCode = 0;   // non-zero: every read fails with this code
    int failWriteCode = 0;  // non-zero: every write fails with this code
    // The next this many writes and removals are not answered in time (Error, unanswered), as a
    // keyring that stands still does; what they ask for is done all the same (late), unless
    // lostWhenUnanswered.
    int unansweredChanges = 0;
    bool lostWhenUnanswered = false;
    int reads = 0, writes = 0, removes = 0;
};

// Files kept in memory; paths are plain strings under root().
class MemoryAppFiles : public AppFiles {
public:
    QString root() const override { return QStringLiteral("/memory"); }
    QString folder(const QString &relative, bool create = true) override;
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr) override;
    using AppFiles::read;
    // Nothing for a file larger than maxBytes, as on the desktop.
    std::optional<QByteArray> read(const QString &path, qint64 maxBytes) const override;
    bool exists(const QString &path) const override;
    bool remove(const QString &path) override;
    bool move(const QString &from, const QString &to) override;
    bool excludeFromBackup(const QString &path) override;
    bool inUseElsewhere() const override { return heldElsewhere || unwritable || lockUnusable; }
    bool dataFolderUnwritable() const override { return unwritable; }
    bool lockFileUnusable() const override { return lockUnusable; }

    QMap<QString, QByteArray> files;
    QStringList folders;
    bool heldElsewhere = false; // another run holds the data folder
    bool unwritable = false;    // the data folder cannot be written, so this run does not hold it
    bool lockUnusable = false;  // its lock file can be neither used nor replaced, so the same
    QStringList excluded;
    bool failWrites = false;  // every write fails and leaves the old bytes
    bool failReads = false;
    int writeCount = 0;

private:
    // The journal is written on the store's save thread while other files may be read and
    // written here; the fields are the test's to read once the writes have answered.
    mutable QMutex m_lock;
};

class MemoryPreferences : public Preferences {
public:
    bool contains(const QString &key) const override { return values.contains(key); }
    QVariant value(const QString &key) const override { return values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { values.insert(key, value); }
    void remove(const QString &key) override { values.remove(key); }
    // A sync that fails leaves nothing stored: the values go back to those of the last good one.
    bool sync() override
    {
        ++syncs;
        if (failSync) {
            values = stored;
            return false;
        }
        stored = values;
        return true;
    }

    QMap<QString, QVariant> values;
    QMap<QString, QVariant> stored;
    int syncs = 0;
    bool failSync = false;
};

// A clock standing still until told to move; sleeps advance it and return at once.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime start = QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    QDateTime now() const override { return current; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;
    void advance(std::chrono::milliseconds by) { current = current.addMSecs(by.count()); }

    QDateTime current;
    std::vector<std::chrono::milliseconds> sleeps;
};

// Answers from a script: either a queue of canned responses or a handler; records requests.
class FakeHttpClient : public HttpClient {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request) override;

    std::function<HttpResponse(const HttpRequest &)> handler;
    std::deque<HttpResponse> queued;
    std::vector<HttpRequest> requests;

    static HttpResponse reply(int status, QByteArray body = {});
    static HttpResponse transportFailure(QString text = QStringLiteral("connection refused"));
};

class FakeUrlOpener : public UrlOpener {
public:
    bool canOpen(const QUrl &url) const override { return openableSchemes.contains(url.scheme()); }
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return openResult;
    }
    QStringList openableSchemes{QStringLiteral("https"), QStringLiteral("http")};
    QList<QUrl> opened;
    bool openResult = true;
};

class FakeNotificationCenter : public NotificationCenter {
public:
    QCoro::Task<NotificationAuthorization> authorizationStatus() override;
    QCoro::Task<NotificationAuthorizationResult> requestAuthorization() override;
    QCoro::Task<bool> add(NotificationRequest request, QString *errorText = nullptr) override;
    void removePending(const QStringList &ids) override;
    QList<NotificationRequest> pending() const override { return pendingRequests; }
    bool handingOver() const override { return handing; }

    NotificationAuthorization status = NotificationAuthorization::NotDetermined;
    bool handing = false;         // still handing the requests to the system
    bool grantOnRequest = true;   // what the user answers when asked
    bool failRequest = false;     // the authorisation request itself fails
    bool failAdd = false;         // every add fails
    int authorizationRequests = 0;
    QList<NotificationRequest> pendingRequests;
    QList<NotificationRequest> added;   // every add, in order
    QList<QStringList> removals;        // every removePending call, in order
};

class FakeScenePhase : public ScenePhaseSource {
public:
    void change(ScenePhase phase) { emit phaseChanged(phase); }
};

// A clock whose sleeps wait until the test moves time past their end (advance), so delayed work
// runs exactly when a test says, in no real time. Woken sleeps resume at once, inside advance.
// Like the system clock, whose timers fire whether or not anyone still waits, it drops no sleep:
// those still pending when it goes end then, each at its end time, so every task waiting on it
// runs to its end (one whose owner is gone finds it gone and stops) instead of staying suspended
// with its frames never freed.
class SteppingClock : public Clock {
public:
    explicit SteppingClock(QDateTime start = QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    ~SteppingClock() override;
    SteppingClock(const SteppingClock &) = delete;
    SteppingClock &operator=(const SteppingClock &) = delete;
    QDateTime now() const override { return current; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;
    // Moves time on in steps of at most `step`, waking each sleep whose end has come, in order.
    void advance(std::chrono::milliseconds by, std::chrono::milliseconds step = std::chrono::milliseconds(100));
    // Sleeps started and not yet woken.
    size_t pendingSleeps() const { return m_waiters.size(); }

    QDateTime current;
    std::vector<std::chrono::milliseconds> sleeps;

private:
    struct Waiter {
        QDateTime end;
        std::coroutine_handle<> handle;
    };
    struct Wake;
    void wakeDue();
    std::vector<Waiter> m_waiters;
};

class FakeReachability : public Reachability {
public:
    void start() override { ++starts; }
    void report(bool usable) { emit pathUpdated(usable); }
    int starts = 0;
};

class FakeScreenshotEvents : public ScreenshotEvents {
public:
    void take() { emit screenshotTaken(); }
};

// Answers `image` (a null image: no window) and counts the captures.
class FakeWindowCapture : public WindowCapture {
public:
    QImage captureKeyWindow() override
    {
        ++captures;
        return image;
    }
    QImage image;
    int captures = 0;
};

class FakePhotoLibrary : public PhotoLibrary {
public:
    QCoro::Task<PhotoAuthorization> requestAddAuthorization() override;
    QCoro::Task<bool> saveJpegs(QList<QByteArray> jpegs) override;

    PhotoAuthorization status = PhotoAuthorization::Authorized;
    bool failSave = false;
    int authorizationRequests = 0;
    QList<QList<QByteArray>> saved; // every successful batch
};

class FakeImagePicker : public ImagePicker {
public:
    QCoro::Task<PickedImages> load(QList<QUrl> picked) override;
    QUrl startFolder(const QUrl &remembered) const override
    {
        return folders.contains(remembered) ? remembered : pictures;
    }
    QUrl pictures = QUrl(QStringLiteral("file:///memory/pictures"));
    QSet<QUrl> folders; // addresses that are folders
    QMap<QUrl, QByteArray> files; // what each picked address holds; missing ones fail to load
    QSet<QUrl> oversized;          // addresses refused for their size
};

class FakeShareSheet : public ShareSheet {
public:
    bool copyToClipboard(const QList<QByteArray> &jpegs) override
    {
        copied = jpegs;
        return !jpegs.isEmpty();
    }
    QString saveToFolder(const QList<QByteArray> &jpegs) override
    {
        savedToFolder = jpegs;
        return jpegs.isEmpty() ? QString() : QStringLiteral("/memory/shared");
    }
    bool openFolder(const QString &folder) override
    {
        openedFolders.append(folder);
        return true;
    }
    QList<QByteArray> copied, savedToFolder;
    QStringList openedFolders;
};

// One of each double, wired as a Platform.
struct FakePlatform {
    MemorySecretStore secrets;
    MemoryAppFiles files;
    MemoryPreferences preferences;
    FixedClock clock;
    FakeHttpClient http;
    FakeUrlOpener urls;
    FakeNotificationCenter notifications;
    FakeScenePhase scenePhase;
    FakeReachability reachability;
    FakeScreenshotEvents screenshots;
    FakeWindowCapture windowCapture;
    FakePhotoLibrary photos;
    FakeImagePicker imagePicker;
    FakeShareSheet share;

    Platform platform()
    {
        Platform p;
        p.secrets = &secrets;
        p.files = &files;
        p.preferences = &preferences;
        p.clock = &clock;
        p.http = &http;
        p.urls = &urls;
        p.notifications = &notifications;
        p.scenePhase = &scenePhase;
        p.reachability = &reachability;
        p.screenshots = &screenshots;
        p.windowCapture = &windowCapture;
        p.photos = &photos;
        p.imagePicker = &imagePicker;
        p.share = &share;
        p.appInfo.shortVersion = QStringLiteral("0.1.1");
        p.appInfo.buildNumber = QStringLiteral("1");
        p.appInfo.deviceModel = QStringLiteral("x86_64");
        p.appInfo.systemName = QStringLiteral("Debian GNU/Linux");
        p.appInfo.systemVersion = QStringLiteral("12");
        return p;
    }
};

} // namespace vessora::testing
