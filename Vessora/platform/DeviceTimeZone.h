#pragma once

#include <QTimeZone>

#include <optional>

namespace vessora::platform {

// The zone the C library's local time uses right now, as a QTimeZone, for code that converts
// many dates and wants to look the zone up once rather than at every conversion. Follows TZ and
// the system zone file (/etc/localtime) at every call; a zone is only re-read when TZ or that
// file changed, so a call costs one lstat. A zone that never changes its offset comes back
// as that fixed offset (the same instants, converted without consulting zone rules). Nothing when
// the zone cannot be named; callers then convert through local time.
std::optional<QTimeZone> currentTimeZone();

} // namespace vessora::platform
