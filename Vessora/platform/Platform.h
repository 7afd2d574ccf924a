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
    AppInfo appInfo;
};

} // namespace vessora::platform
