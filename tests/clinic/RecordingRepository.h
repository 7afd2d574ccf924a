#pragma once

// A repository double for the facade tests: every call goes to a local in-memory store unless
// the test names the operation in `failing`, and every call is recorded in order.

#include "clinic/ForwardingRepository.h"

#include <QSet>
#include <QStringList>

namespace vessora::clinic::testing {

class RecordingRepository final : public ForwardingRepository {
public:
    using ForwardingRepository::ForwardingRepository;

    QStringList calls;
    QSet<QString> failing;
    QSet<QString> notStored; // refused as a write that could not be stored

protected:
    std::optional<ClinicAPIError> intercept(const QString &operation) override
    {
        calls << operation;
        if (failing.contains(operation))
            return ClinicAPIError::validationFailed(QStringLiteral("scripted"));
        if (notStored.contains(operation))
            return ClinicAPIError::storageFailed(QStringLiteral("scripted"));
        return std::nullopt;
    }
};

} // namespace vessora::clinic::testing
