#pragma once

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
    explicit DesktopPlatform(const Options &options);
    DesktopPlatform(const DesktopPlatform &) = delete;
    DesktopPlatform &operator=(const DesktopPlatform &) = delete;

    Platform platform();

    KeychainSecretStore &secrets() { return m_secrets; }
    DesktopAppFiles &files() { return m_files; }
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
