#pragma once

// One toast of the report flow: its message already resolved in a language, and whether it is a
// warning (drawn in the warning style).

#include <QString>
#include <QUuid>

namespace vessora::reports {

struct ReportToast {
    QUuid id;
    QString message;
    bool isWarning = false;

    friend bool operator==(const ReportToast &, const ReportToast &) = default;
};

} // namespace vessora::reports
