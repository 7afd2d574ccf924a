#pragma once

#include <QTimeZone>

#include <optional>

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

} // namespace vessora::platform
