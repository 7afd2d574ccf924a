#pragma once

// A list of report images for the views: one row per shot, oldest first, with its id, the
// address its picture is drawn from ("image://reportshots/<id>") and its place in the list.

#include "core/ListModel.h"
#include "reports/CapturedScreenshot.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vessora::reports {

struct ReportShotRow {
    QUuid key;
    int position = 0;

    friend bool operator==(const ReportShotRow &, const ReportShotRow &) = default;
    static const core::ListRoles<ReportShotRow> &roles();
};

class ReportShotsModel : public VESSORA_LIST_MODEL(ReportShotRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Report image lists belong to the report coordinator")

public:
    static constexpr auto kImageProvider = "reportshots";

    using ListModel::ListModel;

    const QList<CapturedScreenshot> &shots() const { return m_shots; }
    // Replaces the shots; the rows follow the list's one rule, and shotsChanged follows once
    // when they changed.
    void setShots(const QList<CapturedScreenshot> &shots);

    static QString sourceFor(const QUuid &id);

signals:
    // Once per setShots that changed the rows, after all of the list's own signals.
    void shotsChanged();

private:
    QList<CapturedScreenshot> m_shots;
};

} // namespace vessora::reports
