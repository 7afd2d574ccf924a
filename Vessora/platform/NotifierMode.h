#pragma once

#include <QString>

#include <optional>

namespace vessora::platform {

// The app's notifier mode, "<binary> --show-notification <token>", which the service of a
// reminder's timer runs: it reads the request with that token (SystemdUserTimers::token; an id
// is taken too, as earlier versions' units passed it) from the pending-requests file, shows it
// through the desktop's notification service and exits. It opens no window, no journal and no
// keyring, reads the pending file only when it is a regular file of a sane size, and creates
// nothing but the record that an occurrence was shown, beside that file. It shows only an
// occurrence due now (DesktopNotificationCenter::occurrenceDue: late too, when the timer ran late)
// that it claimed in that record first (ShownRecord: nobody, the app or an earlier notifier,
// showed or is showing it); a showing that fails, or that SIGTERM cuts short, gives the claim back.
// Call it first thing in main(), before any application object exists: nothing when the
// arguments do not ask for it (the app starts as usual), else the exit code. Exits 0 when the
// request was shown, when nothing of it is due or left to show now, or when the user has not
// allowed notifications; non-zero (and silently) for a
// malformed argument (2), no such pending request (3), or a notification service that did not
// come up or refused within two minutes (4).
std::optional<int> runNotifierMode(int &argc, char **argv, const QString &organization, const QString &application);

// Whether an id can be a request's (what the notifier mode accepts on its command line).
bool isNotifierArgument(const QString &id);

} // namespace vessora::platform
