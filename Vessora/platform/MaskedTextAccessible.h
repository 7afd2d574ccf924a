#pragma once

// What the desktop's accessibility bridge reads of a text field whose echo mode hides its text
// (a PIN or password field): the mask the field draws, never the text behind it. A field in the
// normal echo mode reads as any other item does. Its role and actions stay Qt Quick's own; the
// field is marked as a password field. Its name and description are its `accessibleName` and
// `accessibleDescription` properties where it has them (Qt Quick keeps neither for a password
// field). The updates such a field sends (text typed, removed or replaced, a new value) carry the
// mask too, as the bridge passes their text on to the screen reader without asking the field.

#include "platform/ItemAccessible.h"

namespace vessora::platform {

class MaskedTextAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;

    // Whether `item` hides its text now (echo mode other than Normal).
    static bool hidesText(const QObject *item);

    // Hands `forward` the update `event` of a field that hides its text with the mask in place of
    // every text it carries (nothing at all for a field that shows no mask either); an update
    // that carries no text (caret, selection, focus, name...) goes on as it is.
    static void forwardMasked(QAccessibleEvent *event, void (*forward)(QAccessibleEvent *));

    QAccessible::State state() const override;
    QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text textType, const QString &text) override;

    // Text interface: the mask in place of the text; no words, lines or sentences to walk.
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;

private:
    bool hidden() const { return hidesText(object()); }
    QString mask() const;
    // The mask `field` draws for `length` characters (empty when it draws none).
    static QString maskOf(const QObject *field, qsizetype length);
};

} // namespace vessora::platform
