#pragma once

#include <QString>

#include <optional>

namespace vessora::platform {

// The app's notifier mode, "<binary> --show-notification <id>", which the service of a reminder's
// timer runs: it reads that one request from the pending-requests file, shows it through the
// desktop's notification service and exits. It opens no window, no journal and no keyring.
// Call it first thing in main(), before any application object exists: nothing when the
// arguments do not ask for it (the app starts as usual), else the exit code. Exits 0 when the
// request was shown or the user has not allowed notifications, non-zero (and silently) for a
// malformed argument, an id with no pending request, or a notification service that failed.
std::optional<int> runNotifierMode(int &argc, char **argv, const QString &organization, const QString &application);

// Whether an id can be a request's (what the notifier mode accepts on its command line).
bool isNotifierArgument(const QString &id);

} // namespace vessora::platform
