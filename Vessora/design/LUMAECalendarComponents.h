#pragma once

// The rules of the calendar pieces: what the month grid's day cell fills, rings and says to
// accessibility for a combination of flags, and how the week-day tile is coloured. The QML
// components draw what these rules decide.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

// A palette colour by its role name ("brandPlum", "card", … or "white") at an opacity.
struct ColorRole {
    Q_GADGET
    QML_VALUE_TYPE(colorRole)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(double opacity MEMBER opacity)
public:
    QString role;
    double opacity = 1.0;
    bool operator==(const ColorRole &) const = default;
};

struct DayCellFlags {
    bool inDisplayedMonth = true;
    bool isPeriod = false;
    bool isFertile = false;
    bool isPredicted = false;
    bool isToday = false;
    bool isSelected = false;
    bool hasNote = false;
};

enum class DayCellTopRing { none, todayCopper, selectionPlum };

namespace daycell {
// First rule that holds: period plum, today card 0.92, fertile fill, predicted card 0.6,
// otherwise blush 0.78 in the displayed month and 0.35 outside it.
ColorRole fill(const DayCellFlags &f);
// The dashed plum ring: predicted days that are neither period days nor today.
bool showsPredictedRing(const DayCellFlags &f);
// The white ring inside the plum disc of today on a period day.
bool showsInnerTodayRing(const DayCellFlags &f);
// The copper ring of today, else the plum selection ring of a selected day, else none.
DayCellTopRing topRing(const DayCellFlags &f);
// Today's copper ring grows to 1.03 when selected, unless reduce motion is on.
double todayRingScale(const DayCellFlags &f, bool reduceMotion);
// White on period days, plum today, ink in the month or when predicted or fertile, faint ink
// (0.42) otherwise.
ColorRole textColor(const DayCellFlags &f);
bool textIsMedium(const DayCellFlags &f);
// The number moves 3 points up when the day has a note.
double textOffsetY(const DayCellFlags &f);
// The note dot: copper, or rose-copper on period days; none without a note.
std::optional<ColorRole> noteDot(const DayCellFlags &f);
// The applicable words "today-copper-ring", "period-plum-fill", "fertile", "predicted",
// "note", in this order, joined by ",".
QString accessibilityValue(const DayCellFlags &f);
} // namespace daycell

// Everything the day cell draws for its flags, as bindable properties.
class LUMAEDayCellStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inDisplayedMonth MEMBER m_inDisplayedMonth WRITE setInDisplayedMonth NOTIFY changed)
    Q_PROPERTY(bool isPeriod MEMBER m_isPeriod WRITE setIsPeriod NOTIFY changed)
    Q_PROPERTY(bool isFertile MEMBER m_isFertile WRITE setIsFertile NOTIFY changed)
    Q_PROPERTY(bool isPredicted MEMBER m_isPredicted WRITE setIsPredicted NOTIFY changed)
    Q_PROPERTY(bool isToday MEMBER m_isToday WRITE setIsToday NOTIFY changed)
    Q_PROPERTY(bool isSelected MEMBER m_isSelected WRITE setIsSelected NOTIFY changed)
    Q_PROPERTY(bool hasNote MEMBER m_hasNote WRITE setHasNote NOTIFY changed)
    Q_PROPERTY(QString fillRole READ fillRole NOTIFY changed)
    Q_PROPERTY(double fillOpacity READ fillOpacity NOTIFY changed)
    Q_PROPERTY(bool predictedRing READ predictedRing NOTIFY changed)
    Q_PROPERTY(bool innerTodayRing READ innerTodayRing NOTIFY changed)
    Q_PROPERTY(bool todayRing READ todayRing NOTIFY changed)
    Q_PROPERTY(bool selectionRing READ selectionRing NOTIFY changed)
    Q_PROPERTY(QString textRole READ textRole NOTIFY changed)
    Q_PROPERTY(double textOpacity READ textOpacity NOTIFY changed)
    Q_PROPERTY(bool textMedium READ textMedium NOTIFY changed)
    Q_PROPERTY(double textOffsetY READ textOffsetY NOTIFY changed)
    Q_PROPERTY(QString noteDotRole READ noteDotRole NOTIFY changed)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY changed)
public:
    using QObject::QObject;

    DayCellFlags flags() const;

    void setInDisplayedMonth(bool v) { set(m_inDisplayedMonth, v); }
    void setIsPeriod(bool v) { set(m_isPeriod, v); }
    void setIsFertile(bool v) { set(m_isFertile, v); }
    void setIsPredicted(bool v) { set(m_isPredicted, v); }
    void setIsToday(bool v) { set(m_isToday, v); }
    void setIsSelected(bool v) { set(m_isSelected, v); }
    void setHasNote(bool v) { set(m_hasNote, v); }

    QString fillRole() const { return daycell::fill(flags()).role; }
    double fillOpacity() const { return daycell::fill(flags()).opacity; }
    bool predictedRing() const { return daycell::showsPredictedRing(flags()); }
    bool innerTodayRing() const { return daycell::showsInnerTodayRing(flags()); }
    bool todayRing() const { return daycell::topRing(flags()) == DayCellTopRing::todayCopper; }
    bool selectionRing() const { return daycell::topRing(flags()) == DayCellTopRing::selectionPlum; }
    QString textRole() const { return daycell::textColor(flags()).role; }
    double textOpacity() const { return daycell::textColor(flags()).opacity; }
    bool textMedium() const { return daycell::textIsMedium(flags()); }
    double textOffsetY() const { return daycell::textOffsetY(flags()); }
    // Empty without a note.
    QString noteDotRole() const;
    QString accessibilityValue() const { return daycell::accessibilityValue(flags()); }

    // Today's ring scale for the current selection.
    Q_INVOKABLE double todayRingScale(bool reduceMotion) const { return daycell::todayRingScale(flags(), reduceMotion); }

signals:
    void changed();

private:
    void set(bool &field, bool value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }

    bool m_inDisplayedMonth = true;
    bool m_isPeriod = false;
    bool m_isFertile = false;
    bool m_isPredicted = false;
    bool m_isToday = false;
    bool m_isSelected = false;
    bool m_hasNote = false;
};

namespace weektile {
// White when selected; ink at 0.9 when disabled and ink otherwise.
ColorRole foreground(bool isSelected, bool isDisabled);
// Plum when selected; card at 0.94 when disabled and 0.92 otherwise.
ColorRole background(bool isSelected, bool isDisabled);
// The mauve outline is drawn only when not selected.
bool showsOutline(bool isSelected);
// Plum shadow at 0.24 when selected, none otherwise.
double shadowOpacity(bool isSelected);
} // namespace weektile

} // namespace vessora::design
