#pragma once

// The cycle history tab: the cycles of the journal's period days (newest first in the list),
// the length chart of the last twelve cycles with reference lines at 21 and 35 days, and the
// switch that leaves a finished cycle out of the forecast, saved at once and followed by a
// reminder reschedule. Everything is derived from the store at each change of its journal or
// language.

#include "core/StoreScreenController.h"
#include "tracking/CycleListModel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::tracking {

// The length chart: points in plotting order (oldest first), with x as a fraction of the date
// span (0.5 for a single point) and y in days; the y scale and its ticks.
struct LengthChart {
    struct Point {
        QString id;
        double x = 0;
        qint64 days = 0;
        QString spoken; // what a screen reader reads for the point: its start and its length
        friend bool operator==(const Point &, const Point &) = default;
    };
    std::vector<Point> points;
    qint64 yMax = 40;            // the scale runs from 0 to yMax
    std::vector<qint64> yTicks;  // labelled grid values
    QStringList xLabels;         // the first and last plotted start, when they differ: both
                                 // with their year when the two years differ
    friend bool operator==(const LengthChart &, const LengthChart &) = default;
};

class HistoryController : public vessora::core::StoreScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCycles READ hasCycles NOTIFY cyclesChanged)
    // False while no cycle has a length yet: the hint shows instead of the chart.
    Q_PROPERTY(bool hasLengths READ hasLengths NOTIFY chartChanged)
    Q_PROPERTY(vessora::tracking::CycleListModel *cycles READ cycles CONSTANT)
    // [{ id, x, y }] oldest first.
    Q_PROPERTY(QVariantList chartPoints READ chartPoints NOTIFY chartChanged)
    Q_PROPERTY(int chartMax READ chartMax NOTIFY chartChanged)
    // The labelled grid values, in days.
    Q_PROPERTY(QList<int> chartTicks READ chartTicks NOTIFY chartChanged)
    Q_PROPERTY(QStringList chartDateLabels READ chartDateLabels NOTIFY chartChanged)
    // The dashed reference lengths, in days.
    Q_PROPERTY(QList<int> referenceLines READ referenceLines CONSTANT)

public:
    static constexpr int kChartCycles = 12;
    static constexpr qint64 kShortReference = 21;
    static constexpr qint64 kLongReference = 35;
    static constexpr qint64 kOmittedLength = 90;  // longer cycles get the note
    static constexpr qint64 kOmittedAgeDays = 366; // so do cycles started this long ago

    explicit HistoryController(QObject *parent = nullptr);

    bool hasCycles() const { return m_cycles.count() > 0; }
    bool hasLengths() const { return !m_chart.points.empty(); }
    CycleListModel *cycles() { return &m_cycles; }
    const LengthChart &chart() const { return m_chart; }
    QVariantList chartPoints() const;
    int chartMax() const { return int(m_chart.yMax); }
    QList<int> chartTicks() const;
    QStringList chartDateLabels() const { return m_chart.xLabels; }
    QList<int> referenceLines() const { return {int(kShortReference), int(kLongReference)}; }

    // Leaves the cycle starting on this day out of the forecast (or takes it back), saved at
    // once; once saved the reminders are rescheduled without asking for permission. Answers
    // whether the store took the change.
    Q_INVOKABLE bool setExcluded(const QString &cycleId, bool excluded);

    static QList<CycleRow> rowsFor(const core::Journal &journal, const QDateTime &now, core::AppLanguage language);
    static LengthChart chartFor(const std::vector<core::Cycle> &cycles, core::AppLanguage language);

signals:
    void cyclesChanged();
    void chartChanged();

private:
    void attach(core::AppStore *store) override;
    void refresh() override;

    CycleListModel m_cycles;
    LengthChart m_chart;
};

} // namespace vessora::tracking
