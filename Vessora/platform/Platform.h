#pragma once

#include "platform/AppInfo.h"

namespace vessora::platform {

class SecretStore;
class AppFiles;
class Preferences;
class Clock;
class HttpClient;
class UrlOpener;
class NotificationCenter;
class ScenePhaseSource;
class Reachability;
class ScreenshotEvents;
class WindowCapture;
class PhotoLibrary;
class ImagePicker;
class ShareSheet;

// The phone facilities the app core and the clinic layer use, handed to them explicitly.
// The app fills it with the desktop implementations; tests fill it with doubles.
struct Platform {
    SecretStore *secrets = nullptr;
    AppFiles *files = nullptr;
    Preferences *preferences = nullptr;
    Clock *clock = nullptr;
    HttpClient *http = nullptr;
    UrlOpener *urls = nullptr;
    NotificationCenter *notifications = nullptr;
    ScenePhaseSource *scenePhase = nullptr;
    // Used by the feedback reports.
    Reachability *reachability = nullptr;
    ScreenshotEvents *screenshots = nullptr;
    WindowCapture *windowCapture = nullptr;
    PhotoLibrary *photos = nullptr;
    ImagePicker *imagePicker = nullptr;
    ShareSheet *share = nullptr;
    AppInfo appInfo;
};

} // namespace vessora::platform
