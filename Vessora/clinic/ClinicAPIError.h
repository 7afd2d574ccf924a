#pragma once

// The one error of every refused clinic operation, the result type that carries a value or
// that error, and the build mode that decides whether the mock sign-in exists.

#include "core/Result.h"

#include <QString>
#include <QUrl>

#include <utility>

namespace vessora::clinic {

class ClinicAPIError {
public:
    enum class Kind {
        remoteTransportNotConfigured, // payload: the remote repository's base URL
        forbidden,                    // payload: the required role ("staff_or_manager", "owner_or_staff")
        notFound,                     // payload: kind word, ":" and the id looked for
        validationFailed,             // payload: a code ("name_required", "empty_message", ...)
        internalBuildRequired,
        unauthenticated,
        invalidPhoneNumber,
        invalidOTP,
        storageFailed,                // payload: what could not be written; the data is as before
    };

    static ClinicAPIError remoteTransportNotConfigured(const QUrl &baseURL);
    static ClinicAPIError forbidden(const QString &requiredRole);
    static ClinicAPIError notFound(const QString &what);
    static ClinicAPIError validationFailed(const QString &code);
    static ClinicAPIError internalBuildRequired();
    static ClinicAPIError unauthenticated();
    static ClinicAPIError invalidPhoneNumber();
    static ClinicAPIError invalidOTP();
    static ClinicAPIError storageFailed(const QString &reason);

    Kind kind() const { return m_kind; }
    // The URL of remoteTransportNotConfigured; empty otherwise.
    QUrl url() const { return m_url; }
    // The text payload of forbidden, notFound, validationFailed and storageFailed; empty otherwise.
    QString payload() const { return m_text; }

    // The case name with its payload, e.g. forbidden(requiredRole: "staff_or_manager").
    QString description() const;

    // The text key that tells the user about a storageFailed error (the change was not saved);
    // empty for the other cases, whose texts the screens choose.
    QString messageKey() const;

    // Same case and equal payload.
    bool operator==(const ClinicAPIError &other) const;

private:
    ClinicAPIError(Kind kind, QUrl url, QString text)
        : m_kind(kind), m_url(std::move(url)), m_text(std::move(text))
    {
    }
    Kind m_kind;
    QUrl m_url;
    QString m_text;
};

// internalMock: the local mock store with its demonstration sign-in and role switch (the
// app always runs so). externalProduction: those are refused and a stored staff session is
// dropped at load.
enum class ClinicBuildMode { internalMock, externalProduction };

// Which repository the facade builds: the local mock store, or the remote placeholder.
struct ClinicServiceConfig {
    static ClinicServiceConfig local() { return {}; }
    static ClinicServiceConfig remote(const QUrl &baseURL) { return {true, baseURL}; }

    bool isRemote = false;
    QUrl baseURL;

    // Both local, or both remote with equal base URLs.
    bool operator==(const ClinicServiceConfig &other) const
    {
        return isRemote == other.isRemote && (!isRemote || baseURL == other.baseURL);
    }
};

// A value or the error that refused the operation.
template<class T>
using ClinicResult = core::Result<T, ClinicAPIError>;

} // namespace vessora::clinic
