#include "platform/ItemAccessible.h"

#include "platform/MaskedTextAccessible.h"
#include "platform/QmlSetup.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

namespace vessora::platform {

namespace {

void announceEnabledChanges(QQuickItem *item)
{
    // The interface lives as long as the item; so does this connection.
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || iface->role() != QAccessible::Button)
            return;
        QAccessible::State changed;
        changed.disabled = true;
        changed.focusable = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
}

QAccessibleInterface *quickItemFactory(const QString &, QObject *object)
{
    // The same rule as Qt Quick's own factory: only items that take part in accessibility.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    announceEnabledChanges(item);
    // Every text input, whatever its echo mode now: the mode is read at each question, so a
    // field that hides its text later is covered too.
    if (object->inherits("QQuickTextInput"))
        return new MaskedTextAccessible(item);
    return new ItemAccessible(item);
}

// Where the updates this layer lets through go: the handler installed before it, or else the
// desktop's bridge.
QAccessible::UpdateHandler nextUpdateHandler = nullptr;

void forwardUpdate(QAccessibleEvent *event)
{
    if (nextUpdateHandler) {
        nextUpdateHandler(event);
        return;
    }
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *bridge = integration->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}

// Whether the bridge has anything to say of an update. Qt Quick sends a new value for every item
// with a `value` property, also for one read as a line of text (a row of figures), which has no
// value to read: the bridge only complains. A notification shown without words (an announcer
// with nothing to say, shown again with its page) would be spoken as a bare "notification".
bool worthTelling(QAccessibleEvent *event)
{
    const auto type = event->type();
    if (type != QAccessible::ValueChanged && type != QAccessible::ObjectShow)
        return true;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return true;
    const QAccessible::Role role = iface->role();
    if (type == QAccessible::ValueChanged)
        return iface->valueInterface() || role == QAccessible::ComboBox || role == QAccessible::EditableText;
    return role != QAccessible::Notification || !iface->text(QAccessible::Name).isEmpty();
}

// The spin box whose part `object` is (its text field), or none. The tree shows the box alone.
QQuickItem *spinBoxHolding(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    for (QQuickItem *it = item ? item->parentItem() : nullptr; it; it = it->parentItem()) {
        if (!QQuickItemPrivate::get(it)->isAccessible)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(it);
        if (iface && iface->role() == QAccessible::SpinBox)
            return it;
    }
    return nullptr;
}

// Whether `object` is a text that the item around it says already, and so is not in the tree of
// its own: the bridge has nothing to tell of it.
bool saidByParent(QObject *object)
{
    if (!object || !object->inherits("QQuickText"))
        return false;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return false;
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(object);
    QAccessibleInterface *parent = text ? text->parent() : nullptr;
    auto *container = parent ? dynamic_cast<ItemAccessible *>(parent) : nullptr;
    return container && container->repeats(text);
}

// A name given while an item is still being built is its first name, not a change: the bridge
// reads it with the item. Sent on, each of a sheet's controls would be announced as renamed
// the moment the sheet opens. What a field that hides its text sends goes on with the mask in
// place of the text (Qt Quick puts the text itself in its updates).
void itemUpdateHandler(QAccessibleEvent *event)
{
    // The keyboard went into a spin box's text field: the box is what takes it, as the reader
    // sees it.
    if (event->type() == QAccessible::Focus) {
        if (QQuickItem *box = spinBoxHolding(event->object())) {
            QAccessibleEvent boxFocus(box, QAccessible::Focus);
            forwardUpdate(&boxFocus);
            return;
        }
    }
    if (event->type() == QAccessible::NameChanged) {
        auto *item = qobject_cast<QQuickItem *>(event->object());
        if (item && (!QQuickItemPrivate::get(item)->componentComplete || !item->window()))
            return;
    }
    if (!worthTelling(event) || saidByParent(event->object()))
        return;
    if (MaskedTextAccessible::hidesText(event->object())) {
        MaskedTextAccessible::forwardMasked(event, &forwardUpdate);
        return;
    }
    forwardUpdate(event);
}

// A screen reader that runs before the app turns accessibility on only once the window is up,
// after the keyboard went to the first screen's heading or control: Qt Quick told nothing then,
// and the reader would read the window alone. As accessibility turns on, the item with the
// active window's keyboard is told as focused (once the bridge has settled).
void tellFocusOfActiveWindow()
{
    auto *quick = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    QQuickItem *item = quick ? quick->activeFocusItem() : nullptr;
    if (!item || item == quick->contentItem() || !QAccessible::isActive()
        || !QAccessible::queryAccessibleInterface(item))
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

class FocusOnActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active && qGuiApp)
            QMetaObject::invokeMethod(qGuiApp, &tellFocusOfActiveWindow, Qt::QueuedConnection);
    }
};

} // namespace

bool ItemAccessible::holdsKeyboardInHiddenPart(const QQuickItem *quickItem) const
{
    // A spin box lists none of its parts: the text field that takes its keys is the box itself
    // to a screen reader.
    if (role() != QAccessible::SpinBox || !quickItem->window())
        return false;
    const QQuickItem *focusItem = quickItem->window()->activeFocusItem();
    return focusItem && quickItem->isAncestorOf(focusItem);
}

QAccessible::Role ItemAccessible::role() const
{
    if (const QQuickItem *quickItem = item()) {
        const QVariant declared = quickItem->property("accessibleRole");
        if (declared.isValid())
            return QAccessible::Role(declared.toInt());
    }
    return QAccessibleQuickItem::role();
}

QAccessible::State ItemAccessible::state() const
{
    QAccessible::State st = QAccessibleQuickItem::state();
    const QQuickItem *quickItem = item();
    if (!quickItem)
        return st;
    // Qt reads only the item's own opacity: content faded out under a cover is invisible too.
    qreal opacity = 1.0;
    for (const QQuickItem *it = quickItem; it && opacity > 0.0; it = it->parentItem())
        opacity *= it->opacity();
    if (opacity < 0.01)
        st.invisible = true;
    if (!quickItem->isEnabled()) {
        st.disabled = true;
        st.focusable = false;
        st.focused = false;
    }
    // Only the item that has the keyboard is focused, not the focus scopes around it (a sheet, a
    // page): a screen reader that looks for the focused object takes the first it finds, and
    // keys typed into a PIN field of a sheet would be spoken as keys typed into the sheet.
    if (st.focused && quickItem->window() && quickItem->window()->activeFocusItem() != quickItem
        && !holdsKeyboardInHiddenPart(quickItem))
        st.focused = false;
    // A check box or a radio button can be checked, whatever a Controls button put back of its
    // own (not checkable) when accessibility turned on.
    if (const QAccessible::Role kind = role(); kind == QAccessible::CheckBox || kind == QAccessible::RadioButton)
        st.checkable = true;
    const QVariant expanded = quickItem->property("accessibleExpanded");
    if (expanded.isValid()) {
        st.expandable = true;
        st.expanded = expanded.toBool();
    }
    return st;
}

// Qt reads a range's ends from `minimumValue` and `maximumValue` only; a Controls spin box
// names them `from` and `to`, and would report 0..0.
QVariant ItemAccessible::minimumValue() const
{
    const QQuickItem *quickItem = item();
    if (quickItem && !quickItem->property("minimumValue").isValid() && quickItem->property("from").isValid())
        return quickItem->property("from");
    return QAccessibleQuickItem::minimumValue();
}

QVariant ItemAccessible::maximumValue() const
{
    const QQuickItem *quickItem = item();
    if (quickItem && !quickItem->property("maximumValue").isValid() && quickItem->property("to").isValid())
        return quickItem->property("to");
    return QAccessibleQuickItem::maximumValue();
}

void ItemAccessible::setCurrentValue(const QVariant &value)
{
    QQuickItem *quickItem = item();
    if (!quickItem)
        return;
    const QVariant before = currentValue();
    QAccessibleQuickItem::setCurrentValue(value);
    // Qt Quick writes the property and no more: a spin box would show the value and never tell
    // its screen, which keeps only what the user changed. (The box keeps the value within its
    // range itself.)
    if (currentValue() != before && quickItem->metaObject()->indexOfSignal("valueModified()") >= 0)
        QMetaObject::invokeMethod(quickItem, "valueModified");
}

QStringList ItemAccessible::actionNames() const
{
    QStringList names = QAccessibleQuickItem::actionNames();
    names.removeDuplicates();
    return names;
}

// Roles whose name and description say what is drawn inside them, rather than title a region:
// the texts within such an item that its name or description holds are said with it.
static bool saysItsContent(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ProgressBar:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::StaticText:
    case QAccessible::Heading:
    case QAccessible::Notification:
        return true;
    default:
        return false;
    }
}

bool ItemAccessible::repeats(QAccessibleInterface *text) const
{
    if (!text || text->role() != QAccessible::StaticText || !saysItsContent(role()))
        return false;
    const QString words = text->text(QAccessible::Name).trimmed();
    if (words.isEmpty())
        return true;
    return text->text(QAccessible::Description).isEmpty()
        && (QAccessibleQuickItem::text(QAccessible::Name).contains(words)
            || QAccessibleQuickItem::text(QAccessible::Description).contains(words));
}

QList<QAccessibleInterface *> ItemAccessible::spokenChildren() const
{
    QList<QAccessibleInterface *> children;
    const int count = QAccessibleQuickItem::childCount();
    children.reserve(count);
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = QAccessibleQuickItem::child(i);
        if (child && !repeats(child))
            children.append(child);
    }
    return children;
}

QAccessibleInterface *ItemAccessible::child(int index) const
{
    // Nothing to leave out under an item that does not say its content.
    if (!saysItsContent(role()))
        return QAccessibleQuickItem::child(index);
    return spokenChildren().value(index, nullptr);
}

int ItemAccessible::childCount() const
{
    if (!saysItsContent(role()))
        return QAccessibleQuickItem::childCount();
    return int(spokenChildren().size());
}

int ItemAccessible::indexOfChild(const QAccessibleInterface *iface) const
{
    if (!saysItsContent(role()))
        return QAccessibleQuickItem::indexOfChild(iface);
    return int(spokenChildren().indexOf(const_cast<QAccessibleInterface *>(iface)));
}

std::optional<std::pair<int, int>> ItemAccessible::documentLineAt(int offset) const
{
    const QTextDocument *document = item() ? textDocument() : nullptr;
    if (!document)
        return std::nullopt;
    // The document's last paragraph separator is not part of the text.
    const int count = std::max(0, document->characterCount() - 1);
    const QTextBlock block = document->findBlock(std::clamp(offset, 0, count));
    if (!block.isValid())
        return std::pair{0, count};
    const int blockStart = block.position();
    int start = blockStart;
    int end = blockStart + block.length();
    // A paragraph laid out in several lines: the drawn line that holds the offset.
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 1) {
        const QTextLine line = layout->lineForTextPosition(std::clamp(offset, blockStart, end - 1) - blockStart);
        if (line.isValid()) {
            start = blockStart + line.textStart();
            if (line.lineNumber() < layout->lineCount() - 1)
                end = start + line.textLength();
        }
    }
    return std::pair{start, std::min(end, count)};
}

QString ItemAccessible::documentText(int start, int end) const
{
    // The plain text, with its paragraph separators read as line breaks.
    return textDocument()->toPlainText().mid(start, end - start);
}

QString ItemAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    const auto line = boundaryType == QAccessible::LineBoundary ? documentLineAt(offset) : std::nullopt;
    if (!line)
        return QAccessibleQuickItem::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = line->first;
    *endOffset = line->second;
    return documentText(line->first, line->second);
}

QString ItemAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    const auto line = boundaryType == QAccessible::LineBoundary ? documentLineAt(offset) : std::nullopt;
    if (!line)
        return QAccessibleQuickItem::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    if (line->first == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(line->first - 1, boundaryType, startOffset, endOffset);
}

QString ItemAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const auto line = boundaryType == QAccessible::LineBoundary ? documentLineAt(offset) : std::nullopt;
    if (!line)
        return QAccessibleQuickItem::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    if (line->second >= characterCount() || line->second <= line->first) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(line->second, boundaryType, startOffset, endOffset);
}

QString ItemAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void installItemAccessibility()
{
    static FocusOnActivation focusOnActivation;
    QAccessible::removeActivationObserver(&focusOnActivation);
    QAccessible::installActivationObserver(&focusOnActivation);
    QAccessible::removeFactory(&quickItemFactory);
    QAccessible::installFactory(&quickItemFactory);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&itemUpdateHandler);
    if (previous != &itemUpdateHandler)
        nextUpdateHandler = previous;
}

} // namespace vessora::platform
