#pragma once

// The component gallery's live sample state and its sample data. Nothing here is saved.

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

class LUMAEComponentGalleryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCheckIn READ selectedCheckIn NOTIFY selectedCheckInChanged)
    Q_PROPERTY(QString selectedFlow READ selectedFlow NOTIFY selectedFlowChanged)
    Q_PROPERTY(QStringList selectedFeelings READ selectedFeelings NOTIFY selectedFeelingsChanged)
    Q_PROPERTY(QStringList selectedBody READ selectedBody NOTIFY selectedBodyChanged)
    Q_PROPERTY(int selectedWeekIdx READ selectedWeekIdx WRITE selectWeek NOTIFY selectedWeekIdxChanged)
    Q_PROPERTY(int selectedPreviewTab READ selectedPreviewTab WRITE setSelectedPreviewTab NOTIFY selectedPreviewTabChanged)
    // Sample data: lists of { raw, icon } for the round buttons and chips, { weekday, day,
    // periodDot } for the week tiles, day-cell flag sets, and the ring's fertile fractions.
    Q_PROPERTY(QVariantList checkInButtons READ checkInButtons CONSTANT)
    Q_PROPERTY(QVariantList flowButtons READ flowButtons CONSTANT)
    Q_PROPERTY(QVariantList feelingChips READ feelingChips CONSTANT)
    Q_PROPERTY(QVariantList bodyChips READ bodyChips CONSTANT)
    Q_PROPERTY(QVariantList weekTiles READ weekTiles CONSTANT)
    Q_PROPERTY(QVariantList dayCells READ dayCells CONSTANT)
    Q_PROPERTY(QVariantList ringFertileFractions READ ringFertileFractions CONSTANT)
    Q_PROPERTY(double ringProgress READ ringProgress CONSTANT)
    Q_PROPERTY(int ringDay READ ringDay CONSTANT)
    Q_PROPERTY(QString nextPeriodSample READ nextPeriodSample CONSTANT)
public:
    explicit LUMAEComponentGalleryModel(QObject *parent = nullptr);

    QString selectedCheckIn() const { return m_checkIn; }
    QString selectedFlow() const { return m_flow; }
    QStringList selectedFeelings() const { return m_feelings; }
    QStringList selectedBody() const { return m_body; }
    int selectedWeekIdx() const { return m_weekIdx; }
    int selectedPreviewTab() const { return m_previewTab; }

    // Round buttons select their raw name (tapping the selected one keeps it).
    Q_INVOKABLE void selectCheckIn(const QString &raw);
    Q_INVOKABLE void selectFlow(const QString &raw);
    // Chips toggle their raw name in their set.
    Q_INVOKABLE void toggleFeeling(const QString &raw);
    Q_INVOKABLE void toggleBody(const QString &raw);
    Q_INVOKABLE bool isFeelingSelected(const QString &raw) const { return m_feelings.contains(raw); }
    Q_INVOKABLE bool isBodySelected(const QString &raw) const { return m_body.contains(raw); }
    void selectWeek(int index);
    void setSelectedPreviewTab(int id);

    static QVariantList checkInButtons();
    static QVariantList flowButtons();
    static QVariantList feelingChips();
    static QVariantList bodyChips();
    static QVariantList weekTiles();
    static QVariantList dayCells();
    static QVariantList ringFertileFractions();
    static double ringProgress() { return 0.38; }
    static int ringDay() { return 14; }
    static QString nextPeriodSample() { return QStringLiteral("~ 1 thg 12"); }

signals:
    void selectedCheckInChanged();
    void selectedFlowChanged();
    void selectedFeelingsChanged();
    void selectedBodyChanged();
    void selectedWeekIdxChanged();
    void selectedPreviewTabChanged();

private:
    QString m_checkIn = QStringLiteral("Cramps");
    QString m_flow = QStringLiteral("Medium");
    QStringList m_feelings{QStringLiteral("Happy")};
    QStringList m_body{QStringLiteral("Cramps")};
    int m_weekIdx = 2;
    int m_previewTab = 0;
};

} // namespace vessora::design
