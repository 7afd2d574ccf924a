/*
 * Builds role and status label keys from the raw texts and prefixes declared in ClinicRecords.h,
 * and turns QDateTime values into and out of one fixed UTC text form.
 */
#include "clinic/ClinicRecords.h"

#include <QRegularExpression>

namespace vessora::clinic {

QString titleKey(ClinicRole role)
{
    return QStringLiteral("clinic.role.") + rawValue(role) + QStringLiteral(".title");
}

QString descriptionKey(ClinicRole role)
{
    return QStringLiteral("clinic.role.") + rawValue(role) + QStringLiteral(".desc");
}

QString labelKey(PreRegistrationStatus status)
{
    return enumLabelKey(status);
}

QString labelKey(AppointmentStatus status)
{
    return enumLabelKey(status);
}

QString labelKey(CustomerPipelineStatus status)
{
    return enumLabelKey(status);
}

QString labelKey(OrderStatus status)
{
    return enumLabelKey(status);
}

QString labelKey(ClinicReminderKind kind)
{
    return enumLabelKey(kind);
}

bool isStaffRole(ClinicRole role)
{
    return role == ClinicRole::staffReception || role == ClinicRole::staffClinical || role == ClinicRole::manager;
}

namespace json {

QString encodeDate(const QDateTime &date)
{
    // Always ends in Z and drops milliseconds; since decodeDate refuses any fraction, a time with
    // milliseconds comes back at the whole second.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> decodeDate(const QString &text)
{
    // ASCII digits only; "Z" or an offset of hours and minutes; no fraction of a second.
    static const QRegularExpression re(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})(?:(Z)|([+-])([0-9]{2}):?([0-9]{2}))$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate and QTime check the ranges the pattern cannot: a month of 13 or a second of 60 makes
    // them invalid, and the text is refused.
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    // Capture 7 is the Z; when it is empty the offset branch matched. Example: "+07:00" gives
    // offsetSeconds 25200, and subtracting that below moves the wall time back seven hours to UTC.
    if (m.captured(7).isEmpty()) {
        const int hours = m.captured(9).toInt();
        const int minutes = m.captured(10).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (m.captured(8) == u'-' ? -1 : 1);
    }
    const QDateTime utc = QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds);
    if (!utc.isValid())
        return std::nullopt;
    return utc.toLocalTime();
}

} // namespace json

} // namespace vessora::clinic
