/*
 * Declares the gallery's sample row types and the QObject that holds the gallery's demo selections
 * and sample models for QML. Each row struct has a defaulted equality and a static roles() table
 * that names its fields for core::ListModel. The model object owns one list model per sample set
 * as a member and hands out pointers to them. Only the week index and preview tab have property
 * writers; the other selections change only through the invokable select and toggle methods, and
 * nothing here is stored beyond the object's life.
 */
#pragma once

// The component gallery's live sample state and its sample data. Nothing here is saved.

#include "core/ListModel.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vessora::design {

// A sample round button or chip: its raw name (its key) and its icon.
struct GallerySampleRow {
    // Compared by the select and toggle methods as the raw name, and exposed to QML under the role
    // "raw".
    QString key;
    QString icon;
    // The defaulted equality compares every field in declaration order.
    friend bool operator==(const GallerySampleRow &, const GallerySampleRow &) = default;
    static const core::ListRoles<GallerySampleRow> &roles();
};

// A sample week tile.
struct GalleryWeekTileRow {
    QString weekday;
    QString day;
    // Only one sample tile sets this; see weekTiles().
    bool periodDot = false;
    friend bool operator==(const GalleryWeekTileRow &, const GalleryWeekTileRow &) = default;
    static const core::ListRoles<GalleryWeekTileRow> &roles();
};

// A sample month-grid day cell.
struct GalleryDayCellRow {
    QString day;
    bool isPeriod = false;
    bool isFertile = false;
    bool isPredicted = false;
    bool isToday = false;
    bool hasNote = false;
    // Two cells are equal only when the day text and all five flags match.
    friend bool operator==(const GalleryDayCellRow &, const GalleryDayCellRow &) = default;
    static const core::ListRoles<GalleryDayCellRow> &roles();
};

class LUMAEComponentGalleryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCheckIn READ selectedCheckIn NOTIFY selectedCheckInChanged)
    Q_PROPERTY(QString selectedFlow READ selectedFlow NOTIFY selectedFlowChanged)
    Q_PROPERTY(QStringList selectedFeelings READ selectedFeelings NOTIFY selectedFeelingsChanged)
    Q_PROPERTY(QStringList selectedBody READ selectedBody NOTIFY selectedBodyChanged)
    Q_PROPERTY(int selectedWeekIdx READ selectedWeekIdx WRITE selectWeek NOTIFY selectedWeekIdxChanged)
    Q_PROPERTY(int selectedPreviewTab READ selectedPreviewTab WRITE setSelectedPreviewTab NOTIFY selectedPreviewTabChanged)
    // Sample data: the round buttons and chips, the week tiles, the day cells and the ring's
    // fertile fractions.
    Q_PROPERTY(vessora::core::ListModelBase *checkInButtons READ checkInButtonModel CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *flowButtons READ flowButtonModel CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *feelingChips READ feelingChipModel CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *bodyChips READ bodyChipModel CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *weekTiles READ weekTileModel CONSTANT)
    Q_PROPERTY(vessora::core::ListModelBase *dayCells READ dayCellModel CONSTANT)
    Q_PROPERTY(QVariantList ringFertileFractions READ ringFertileFractions CONSTANT)
    Q_PROPERTY(double ringProgress READ ringProgress CONSTANT)
    Q_PROPERTY(int ringDay READ ringDay CONSTANT)
    Q_PROPERTY(QString nextPeriodSample READ nextPeriodSample CONSTANT)
public:
    // Takes the parent through QObject's ownership, like any QObject.
    explicit LUMAEComponentGalleryModel(QObject *parent = nullptr);

    QString selectedCheckIn() const { return m_checkIn; }
    QString selectedFlow() const { return m_flow; }
    // Returns the set by value; changes reach QML only through selectedFeelingsChanged.
    QStringList selectedFeelings() const { return m_feelings; }
    QStringList selectedBody() const { return m_body; }
    int selectedWeekIdx() const { return m_weekIdx; }
    int selectedPreviewTab() const { return m_previewTab; }

    // Round buttons select their raw name (tapping the selected one keeps it).
    Q_INVOKABLE void selectCheckIn(const QString &raw);
    // Behaves like selectCheckIn: a repeated name emits nothing.
    Q_INVOKABLE void selectFlow(const QString &raw);
    // Chips toggle their raw name in their set.
    Q_INVOKABLE void toggleFeeling(const QString &raw);
    // Emits selectedBodyChanged on every call.
    Q_INVOKABLE void toggleBody(const QString &raw);
    // A linear search that sends no notification, so a QML binding calling it re-evaluates only
    // through another dependency such as selectedFeelings.
    Q_INVOKABLE bool isFeelingSelected(const QString &raw) const { return m_feelings.contains(raw); }
    Q_INVOKABLE bool isBodySelected(const QString &raw) const { return m_body.contains(raw); }
    // Not invokable; QML reaches it as the writer of the selectedWeekIdx property.
    void selectWeek(int index);
    void setSelectedPreviewTab(int id);

    // Returns the address of a member, valid as long as this object lives; the property exposes it
    // as its ListModelBase pointer type.
    core::ListModel<GallerySampleRow> *checkInButtonModel() { return &m_checkInButtons; }
    core::ListModel<GallerySampleRow> *flowButtonModel() { return &m_flowButtons; }
    core::ListModel<GallerySampleRow> *feelingChipModel() { return &m_feelingChips; }
    core::ListModel<GallerySampleRow> *bodyChipModel() { return &m_bodyChips; }
    core::ListModel<GalleryWeekTileRow> *weekTileModel() { return &m_weekTiles; }
    core::ListModel<GalleryDayCellRow> *dayCellModel() { return &m_dayCells; }

    // Static, so the data can be built without an instance; each call returns a new list.
    static QList<GallerySampleRow> checkInButtons();
    static QList<GallerySampleRow> flowButtons();
    static QList<GallerySampleRow> feelingChips();
    static QList<GallerySampleRow> bodyChips();
    static QList<GalleryWeekTileRow> weekTiles();
    static QList<GalleryDayCellRow> dayCells();
    static QVariantList ringFertileFractions();
    // Fixed sample values behind CONSTANT properties.
    static double ringProgress() { return 0.38; }
    static int ringDay() { return 14; }
    static QString nextPeriodSample() { return QStringLiteral("~ 1 thg 12"); }

signals:
    // One signal per selection property, emitted only by its own setter.
    void selectedCheckInChanged();
    void selectedFlowChanged();
    void selectedFeelingsChanged();
    void selectedBodyChanged();
    void selectedWeekIdxChanged();
    void selectedPreviewTabChanged();

private:
    // "Cramps" and "Medium" are keys in checkInButtons and flowButtons, so one button in each set
    // starts selected.
    QString m_checkIn = QStringLiteral("Cramps");
    QString m_flow = QStringLiteral("Medium");
    // The starting chip selections are keys present in feelingChips and bodyChips.
    QStringList m_feelings{QStringLiteral("Happy")};
    QStringList m_body{QStringLiteral("Cramps")};
    // Index 2 is the third week tile, the one with the period dot.
    int m_weekIdx = 2;
    int m_previewTab = 0;
    // Declared after the selection fields and filled in the constructor body.
    core::ListModel<GallerySampleRow> m_checkInButtons;
    core::ListModel<GallerySampleRow> m_flowButtons;
    core::ListModel<GallerySampleRow> m_feelingChips;
    core::ListModel<GallerySampleRow> m_bodyChips;
    core::ListModel<GalleryWeekTileRow> m_weekTiles;
    core::ListModel<GalleryDayCellRow> m_dayCells;
};

} // namespace vessora::design
