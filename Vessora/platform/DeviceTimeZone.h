#pragma once

#include <QMetaObject>
#include <QTimeZone>

#include <functional>
#include <optional>

class QObject;

namespace vessora::platform {

// The zone the C library's local time uses right now, as a QTimeZone, for code that converts
// many dates and wants to look the zone up once rather than at every conversion. Follows TZ and
// the system zone file (/etc/localtime) at every call, and re-reads the zone only when TZ or that
// file changed: TZ is compared with the value last read; changes of the file are counted by an
// inotify watch as the system reports them (where the watch is unavailable, the file is looked
// at with one lstat per call). A zone that never changes its offset comes back as that fixed
// offset (the same instants, converted without consulting zone rules). Nothing when the zone
// cannot be named; callers then convert through local time.
std::optional<QTimeZone> currentTimeZone();

// Calls `changed` on the context's thread, from its event loop, each time the watch of the
// system zone file counts a change of it (the device was moved to another zone), for code that
// keeps something made for the zone: it learns of the change when it comes, and pays nothing
// while none comes. A TZ set in the program's environment is not watched; and where the watch
// is unavailable (no inotify) nothing is told: callers then see the zone when they next ask.
QMetaObject::Connection onDeviceTimeZoneChange(QObject *context, std::function<void()> changed);

} // namespace vessora::platform
