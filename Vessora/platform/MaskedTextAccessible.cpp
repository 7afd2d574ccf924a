/*
 * Gives the accessibility bridge only the mask a hiding field draws, never its text. It reads the
 * field's `echoMode`, `passwordCharacter` and `length` properties to decide whether the field
 * hides its text and to build a mask of the same length. While the field hides its text, every
 * text query answers from that mask. Otherwise each query goes to the base reading.
 * `forwardMasked` rebuilds each text-carrying update with masks in place of its strings before it
 * reaches the handler.
 */
#include "platform/MaskedTextAccessible.h"

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace vessora::platform {

namespace {

// QQuickTextInput::EchoMode: Normal is 0; NoEcho, Password and PasswordEchoOnEdit hide the text.
constexpr int kEchoNormal = 0;
// NoEcho draws nothing, so `maskOf` answers an empty mask for it and a reader learns no length
// either.
constexpr int kEchoNone = 1;
// The character used when the field names no `passwordCharacter` of its own.
const QChar kEchoMaskCharacter(0x2022);

} // namespace

bool MaskedTextAccessible::hidesText(const QObject *item)
{
    // A null item, or one without an `echoMode` property, gives an invalid variant and counts as
    // showing its text.
    const QVariant echo = item ? item->property("echoMode") : QVariant();
    return echo.isValid() && echo.toInt() != kEchoNormal;
}

QString MaskedTextAccessible::maskOf(const QObject *field, qsizetype length)
{
    // Only NoEcho and a null field give an empty mask; Password and PasswordEchoOnEdit give one
    // character per character of text.
    if (!field || field->property("echoMode").toInt() == kEchoNone)
        return {};
    const QString character = field->property("passwordCharacter").toString();
    // Only the first character of `passwordCharacter` is used. With "*" and a length of 4 the mask
    // is "****"; with an empty property it is four default characters.
    const QChar maskCharacter = character.isEmpty() ? kEchoMaskCharacter : character.front();
    return QString(length, maskCharacter);
}

QString MaskedTextAccessible::mask() const
{
    const QObject *field = object();
    // The length comes from the field's `length` property, so the mask always matches what the
    // field holds now.
    return maskOf(field, field ? field->property("length").toInt() : 0);
}

void MaskedTextAccessible::forwardMasked(QAccessibleEvent *event, void (*forward)(QAccessibleEvent *))
{
    QObject *field = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *typed = static_cast<QAccessibleTextInsertEvent *>(event);
        // The masked copy keeps the event's change position; only the inserted text is replaced,
        // by a mask of equal length.
        QAccessibleTextInsertEvent masked(field, typed->changePosition(),
                                          maskOf(field, typed->textInserted().size()));
        forward(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent masked(field, removed->changePosition(),
                                          maskOf(field, removed->textRemoved().size()));
        forward(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto *replaced = static_cast<QAccessibleTextUpdateEvent *>(event);
        // The removed and inserted parts are masked separately, each to its own length, so a
        // replacement of 3 characters by 5 reads as 3 mask characters out and 5 in.
        QAccessibleTextUpdateEvent masked(field, replaced->changePosition(),
                                          maskOf(field, replaced->textRemoved().size()),
                                          maskOf(field, replaced->textInserted().size()));
        forward(&masked);
        return;
    }
    case QAccessible::ValueChanged: {
        // The new value is the mask of the field's whole current length, not anything taken from
        // the event itself.
        QAccessibleValueChangeEvent masked(field, maskOf(field, field->property("length").toInt()));
        forward(&masked);
        return;
    }
    default:
        // Updates with no text (caret, selection, focus, name) pass on unchanged.
        forward(event);
        return;
    }
}

QAccessible::State MaskedTextAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    // Screen readers are told this is a password field, on top of every state the base reading
    // reports.
    if (hidden())
        state.passwordEdit = true;
    return state;
}

QString MaskedTextAccessible::text(QAccessible::Text textType) const
{
    if (hidden()) {
        if (textType == QAccessible::Value)
            return mask();
        // Qt Quick answers no name for a password field and puts the placeholder over its
        // description: the field declares both for the screen reader.
        const char *declared = textType == QAccessible::Name          ? "accessibleName"
                               : textType == QAccessible::Description ? "accessibleDescription"
                                                                      : nullptr;
        // A declared property that is absent gives an invalid variant and falls through to Qt
        // Quick's answer, as do the other text types.
        if (const QVariant text = declared ? object()->property(declared) : QVariant(); text.isValid())
            return text.toString();
    }
    return QAccessibleQuickItem::text(textType);
}

void MaskedTextAccessible::setText(QAccessible::Text textType, const QString &text)
{
    // The value of a hidden field is typed by the user, not set or replaced from outside.
    if (hidden() && textType == QAccessible::Value)
        return;
    QAccessibleQuickItem::setText(textType, text);
}

QString MaskedTextAccessible::text(int startOffset, int endOffset) const
{
    if (!hidden())
        return QAccessibleQuickItem::text(startOffset, endOffset);
    const QString shown = mask();
    const auto count = int(shown.size());
    // A negative or too-large end means "to the end of the mask". For a mask of 4, (2, -1) gives 2
    // characters and (5, 10) clamps to (4, 4), giving nothing.
    if (endOffset < 0 || endOffset > count)
        endOffset = count;
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

QString MaskedTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    // While hidden, nothing is returned and both offsets are -1, so a reader finds no word, line
    // or sentence boundaries inside the mask.
    if (!hidden())
        return ItemAccessible::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString MaskedTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    if (!hidden())
        return ItemAccessible::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString MaskedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    if (!hidden())
        return ItemAccessible::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

int MaskedTextAccessible::characterCount() const
{
    // The count is the mask's length, so a NoEcho field reports zero characters.
    return hidden() ? int(mask().size()) : QAccessibleQuickItem::characterCount();
}

} // namespace vessora::platform
