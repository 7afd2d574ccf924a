#pragma once

#include "platform/DataFolderLock.h"
#include "platform/DesktopAppFiles.h"
#include "platform/DesktopImagePicker.h"
#include "platform/DesktopPhotoLibrary.h"
#include "platform/DesktopReachability.h"
#include "platform/DesktopScreenshotEvents.h"
#include "platform/DesktopShareSheet.h"
#include "platform/DesktopWindowCapture.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/DesktopScenePhase.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/KeychainSecretStore.h"
#include "platform/LockedAppFiles.h"
#include "platform/Platform.h"
#include "platform/QtHttpClient.h"
#include "platform/SettingsPreferences.h"
#include "platform/SystemClock.h"
#include "platform/SystemdUserTimers.h"

namespace vessora::platform {

// The desktop implementation of every facility, owned together, handed out as a Platform.
// Create it after the application object (it follows the application state and needs the
// application's name for its files and settings).
class DesktopPlatform {
public:
    struct Options {
        QString filesRoot;    // empty: QStandardPaths::AppDataLocation
        QString settingsFile; // empty: the application's own settings
    };

    DesktopPlatform();
    // The app's files are usable only while this run holds their folder: `folderLock` is the
    // folder's lock, taken by the app's entry before anything else; without one the platform
    // takes the lock of its files' root itself.
    explicit DesktopPlatform(const Options &options, const DataFolderLock *folderLock = nullptr);
    DesktopPlatform(const DesktopPlatform &) = delete;
    DesktopPlatform &operator=(const DesktopPlatform &) = delete;

    Platform platform();

    KeychainSecretStore &secrets() { return m_secrets; }
    // The app's files, usable only while this run holds the data folder.
    AppFiles &files() { return m_lockedFiles; }
    const DataFolderLock &folderLock() const { return m_ownLock ? *m_ownLock : *m_folderLock; }
    SettingsPreferences &preferences() { return *m_preferences; }
    SystemClock &clock() { return m_clock; }
    QtHttpClient &http() { return m_http; }
    DesktopUrlOpener &urls() { return m_urls; }
    DesktopNotificationCenter &notifications() { return *m_notifications; }
    DesktopScenePhase &scenePhase() { return m_scenePhase; }
    DesktopReachability &reachability() { return m_reachability; }
    DesktopScreenshotEvents &screenshots() { return m_screenshots; }

private:
    KeychainSecretStore m_secrets;
    DesktopAppFiles m_files;
    std::unique_ptr<DataFolderLock> m_ownLock;
    const DataFolderLock *m_folderLock = nullptr;
    LockedAppFiles m_lockedFiles;
    std::unique_ptr<SettingsPreferences> m_preferences;
    SystemClock m_clock;
    QtHttpClient m_http;
    DesktopUrlOpener m_urls;
    // Only for the app's own files: the notifier mode reads the pending requests from there.
    std::unique_ptr<SystemdUserTimers> m_timers;
    std::unique_ptr<DesktopNotificationCenter> m_notifications;
    DesktopScenePhase m_scenePhase;
    DesktopReachability m_reachability;
    DesktopScreenshotEvents m_screenshots;
    DesktopWindowCapture m_windowCapture;
    DesktopPhotoLibrary m_photos;
    DesktopImagePicker m_imagePicker;
    DesktopShareSheet m_share;
    AppInfo m_appInfo;
};

} // namespace vessora::platform
