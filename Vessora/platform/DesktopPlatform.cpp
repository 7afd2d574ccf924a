/*
 * Builds every desktop facility inside one object and hands them out as a Platform of plain
 * pointers into it, so those pointers stay valid only while this object lives. The members are
 * initialised in their declaration order: the files and their folder lock come before the locked
 * files, and the preferences before the notification center that receives them.
 */
#include "platform/DesktopPlatform.h"

namespace vessora::platform {

DesktopPlatform::DesktopPlatform()
    : DesktopPlatform(Options{})
{
}

// A lock is created here only when none is passed in, and m_folderLock then points at it. Either
// way, the locked files wrap exactly one lock.
DesktopPlatform::DesktopPlatform(const Options &options, const DataFolderLock *folderLock)
    : m_files(options.filesRoot)
    , m_ownLock(folderLock ? nullptr : std::make_unique<DataFolderLock>(m_files.root()))
    , m_folderLock(folderLock ? folderLock : m_ownLock.get())
    , m_lockedFiles(m_files, *m_folderLock)
    , m_preferences(options.settingsFile.isEmpty() ? std::make_unique<SettingsPreferences>()
                                                   : std::make_unique<SettingsPreferences>(options.settingsFile))
    , m_notifications(std::make_unique<DesktopNotificationCenter>(m_preferences.get(), &m_lockedFiles, &m_clock))
    , m_appInfo(AppInfo::current())
{
    // Reminders go to the user's service manager, which shows them while the app is closed.
    if (options.filesRoot.isEmpty()) {
        // An explicit files root skips this, so the notification center then works without the
        // service manager's timers.
        m_timers = std::make_unique<SystemdUserTimers>();
        m_notifications->useServiceManager(m_timers.get());
    }
    // New images in the desktop's screenshot folders count while the window is in the foreground.
    m_screenshots.watchFolders(DesktopScreenshotEvents::defaultFolders(),
                               [this] { return m_scenePhase.current() == ScenePhase::Active; });
}

Platform DesktopPlatform::platform()
{
    Platform p;
    p.secrets = &m_secrets;
    p.files = &m_lockedFiles;
    p.preferences = m_preferences.get();
    p.clock = &m_clock;
    p.http = &m_http;
    p.urls = &m_urls;
    p.notifications = m_notifications.get();
    p.scenePhase = &m_scenePhase;
    p.reachability = &m_reachability;
    p.screenshots = &m_screenshots;
    p.windowCapture = &m_windowCapture;
    p.photos = &m_photos;
    p.imagePicker = &m_imagePicker;
    p.share = &m_share;
    p.appInfo = m_appInfo;
    return p;
}

} // namespace vessora::platform
