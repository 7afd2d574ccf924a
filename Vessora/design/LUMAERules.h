#pragma once

// The design components' rules for QML (singleton Vessora.Design/LUMAERules). Optional
// inputs arrive as QML values: undefined or null means absent.

#include "design/LUMAECalendarComponents.h"
#include "design/LUMAETabItem.h"

#include <QFont>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

// Absent for an invalid, undefined or null value; the text otherwise.
std::optional<QString> optionalText(const QVariant &value);

class LUMAERules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Step bar.
    Q_INVOKABLE double stepFraction(int currentStep, int totalSteps) const;
    Q_INVOKABLE double stepFillWidth(double barWidth, double fraction) const;

    // Package cards and empty state.
    Q_INVOKABLE QString matchedIdentifier(const QString &prefix, const QVariant &matchedID, const QString &fallback) const;
    Q_INVOKABLE bool matchedEnabled(const QVariant &matchedID) const;
    Q_INVOKABLE bool emptyStateShowsAction(const QVariant &actionTitle, bool hasAction) const;

    // Chips: "icon" when an icon is given (it wins), else "symbol" when a symbol is given,
    // else "none".
    Q_INVOKABLE QString chipGlyphKind(const QVariant &icon, const QVariant &systemSymbol) const;

    // Week-day tile colours.
    Q_INVOKABLE vessora::design::ColorRole weekTileForeground(bool isSelected, bool isDisabled) const;
    Q_INVOKABLE vessora::design::ColorRole weekTileBackground(bool isSelected, bool isDisabled) const;

    // Tab bar.
    Q_INVOKABLE QString tabIdentifier(int id) const;
    // The glyph of a tab item object.
    Q_INVOKABLE vessora::design::TabGlyph tabGlyph(const QVariant &item, bool selected) const;
    // The new selected id, or undefined when the tapped tab is already selected.
    Q_INVOKABLE QVariant tabSelectionAfterTap(int selectedID, int tappedID) const;

    // Cycle ring: undefined when absent, else the progress limited to 0 ... 1.
    Q_INVOKABLE QVariant clampedProgress(const QVariant &progress) const;

    // The primary action capsule: 1 enabled, 0.8 enabled and pressed, 0.38 disabled.
    Q_INVOKABLE double primaryActionOpacity(bool enabled, bool pressed) const;

    // Kit.
    Q_INVOKABLE QString accordionIdentifier(const QString &title, const QVariant &identifier) const;
    Q_INVOKABLE bool accordionShowsSubtitle(const QVariant &subtitle) const;
    Q_INVOKABLE double accordionChevronRotation(bool expanded) const;
    Q_INVOKABLE QString filterChipIdentifier(const QString &title, const QVariant &id) const;

    // The multi-line text field's wrap mode (a TextEdit.WrapMode) for its text laid out
    // `width` wide in `font` (LUMAETextWrap.h).
    Q_INVOKABLE int textWrapMode(const QString &text, double width, const QFont &font) const;
    // Whether the multi-line text field edits `text` in its editor for long texts, `wasLong`
    // telling whether it did until now (LUMAETextWrap.h).
    Q_INVOKABLE bool editsAsLongText(const QString &text, bool wasLong) const;
    // Sets the multi-line text field's `text` to what was typed into it. Written from here, not
    // from QML, so that a binding the form set on the field stays in place, as it does on the
    // text area's own text.
    Q_INVOKABLE void takeTypedText(QObject *field, const QString &text) const;
    // Where the character of `text` holding `position` starts, as the text layout moves the
    // cursor (LUMAELongTextEdit::characterAround).
    Q_INVOKABLE int characterStart(const QString &text, int position) const;
};

} // namespace vessora::design
