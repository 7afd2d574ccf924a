#include "platform/MaskedTextAccessible.h"

#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace vessora::platform {

namespace {

// QQuickTextInput::EchoMode: Normal is 0; NoEcho, Password and PasswordEchoOnEdit hide the text.
constexpr int kEchoNormal = 0;
constexpr int kEchoNone = 1;
const QChar kEchoMaskCharacter(0x2022);

} // namespace

bool MaskedTextAccessible::hidesText(const QObject *item)
{
    const QVariant echo = item ? item->property("echoMode") : QVariant();
    return echo.isValid() && echo.toInt() != kEchoNormal;
}

QString MaskedTextAccessible::mask() const
{
    const QObject *field = object();
    if (!field || field->property("echoMode").toInt() == kEchoNone)
        return {};
    const QString character = field->property("passwordCharacter").toString();
    const QChar maskCharacter = character.isEmpty() ? kEchoMaskCharacter : character.front();
    return QString(field->property("length").toInt(), maskCharacter);
}

QAccessible::State MaskedTextAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    if (hidden())
        state.passwordEdit = true;
    return state;
}

QString MaskedTextAccessible::text(QAccessible::Text textType) const
{
    if (hidden() && textType == QAccessible::Value)
        return mask();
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
    if (endOffset < 0 || endOffset > count)
        endOffset = count;
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

QString MaskedTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const
{
    if (!hidden())
        return QAccessibleQuickItem::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString MaskedTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const
{
    if (!hidden())
        return QAccessibleQuickItem::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

QString MaskedTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    if (!hidden())
        return QAccessibleQuickItem::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = *endOffset = -1;
    return {};
}

int MaskedTextAccessible::characterCount() const
{
    return hidden() ? int(mask().size()) : QAccessibleQuickItem::characterCount();
}

} // namespace vessora::platform
