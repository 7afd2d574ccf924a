/*
 * Implements the clinic error value. Each factory sets a Kind and fills the URL or the text
 * payload only where that kind carries one, leaving the other empty. Equality and description()
 * switch on the kind, so they compare or print just the payload that kind uses.
 */
#include "clinic/ClinicAPIError.h"

namespace vessora::clinic {

ClinicAPIError ClinicAPIError::remoteTransportNotConfigured(const QUrl &baseURL)
{
    // Only this kind keeps a URL; its text stays empty.
    return {Kind::remoteTransportNotConfigured, baseURL, {}};
}

ClinicAPIError ClinicAPIError::forbidden(const QString &requiredRole)
{
    return {Kind::forbidden, {}, requiredRole};
}

ClinicAPIError ClinicAPIError::notFound(const QString &what)
{
    return {Kind::notFound, {}, what};
}

ClinicAPIError ClinicAPIError::validationFailed(const QString &code)
{
    return {Kind::validationFailed, {}, code};
}

ClinicAPIError ClinicAPIError::internalBuildRequired()
{
    // Payload-free kinds leave both the URL and the text empty.
    return {Kind::internalBuildRequired, {}, {}};
}

ClinicAPIError ClinicAPIError::unauthenticated()
{
    return {Kind::unauthenticated, {}, {}};
}

ClinicAPIError ClinicAPIError::invalidPhoneNumber()
{
    return {Kind::invalidPhoneNumber, {}, {}};
}

ClinicAPIError ClinicAPIError::invalidOTP()
{
    return {Kind::invalidOTP, {}, {}};
}

ClinicAPIError ClinicAPIError::storageFailed(const QString &reason)
{
    return {Kind::storageFailed, {}, reason};
}

QString ClinicAPIError::messageKey() const
{
    // Only storageFailed has a message key; every other kind returns an empty string.
    if (m_kind == Kind::storageFailed)
        return QString::fromLatin1(QT_TRID_NOOP("clinic.error.storage_failed"));
    return {};
}

bool ClinicAPIError::operator==(const ClinicAPIError &other) const
{
    // Different kinds are never equal, whatever their payloads.
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::remoteTransportNotConfigured:
        return m_url == other.m_url;
    case Kind::forbidden:
    case Kind::notFound:
    case Kind::validationFailed:
    case Kind::storageFailed:
        return m_text == other.m_text;
    // Kinds without a payload are equal on kind alone.
    default:
        return true;
    }
}

QString ClinicAPIError::description() const
{
    switch (m_kind) {
    case Kind::remoteTransportNotConfigured:
        return QStringLiteral("remoteTransportNotConfigured(%1)").arg(m_url.toString());
    case Kind::forbidden:
        return QStringLiteral("forbidden(requiredRole: \"%1\")").arg(m_text);
    case Kind::notFound:
        // A notFound payload reads like "appointment:" plus an id, so the result has the form
        // notFound("appointment:<id>").
        return QStringLiteral("notFound(\"%1\")").arg(m_text);
    case Kind::validationFailed:
        return QStringLiteral("validationFailed(\"%1\")").arg(m_text);
    case Kind::internalBuildRequired:
        return QStringLiteral("internalBuildRequired");
    case Kind::unauthenticated:
        return QStringLiteral("unauthenticated");
    case Kind::invalidPhoneNumber:
        return QStringLiteral("invalidPhoneNumber");
    case Kind::invalidOTP:
        return QStringLiteral("invalidOTP");
    case Kind::storageFailed:
        return QStringLiteral("storageFailed(\"%1\")").arg(m_text);
    }
    // Reached only for a value outside the listed kinds, which yields an empty text.
    return {};
}

} // namespace vessora::clinic
