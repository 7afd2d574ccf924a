/*
 * Walks a Qt Quick window's accessibility tree into flat rows (depth, role word, name,
 * description, states, object name) and marks each row with the problems a screen-reader user
 * would meet. These include unnamed controls, names that are text keys or bare signs, focusable
 * items that are hidden or clipped away, controls that read alike, and switches whose Toggle or
 * Press action does not turn them over. activateAccessibility remakes interfaces built before the
 * layer was on and hands controls their implicit names. inspectAccessibleTree then walks the tree,
 * compares rows across the whole list, and only at the end drives the toggle actions, which change
 * the live screen. accessibleTable prints the rows, spokenText gives what a reader says, and
 * missingReadings checks a scene's expected readings from a fixed table against both.
 */
#include "AccessibilityTree.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QHash>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace vessora::screens {

using namespace Qt::StringLiterals;

namespace {

// Gives each role the short word that rows and readings use, such as "[button] …". Any role not
// listed becomes "role-" plus its integer value, so it still shows up in the table as a distinct
// role.
QString treeRoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window: return QStringLiteral("window");
    case QAccessible::Client: return QStringLiteral("client");
    case QAccessible::Pane: return QStringLiteral("pane");
    case QAccessible::Grouping: return QStringLiteral("group");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alert");
    case QAccessible::Notification: return QStringLiteral("notification");
    case QAccessible::ScrollBar: return QStringLiteral("scroll-bar");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Heading: return QStringLiteral("heading");
    case QAccessible::Graphic: return QStringLiteral("image");
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("check-box");
    case QAccessible::RadioButton: return QStringLiteral("radio-button");
    case QAccessible::PageTab: return QStringLiteral("tab");
    case QAccessible::PageTabList: return QStringLiteral("tab-list");
    case QAccessible::EditableText: return QStringLiteral("text-field");
    case QAccessible::SpinBox: return QStringLiteral("spin-box");
    case QAccessible::Slider: return QStringLiteral("slider");
    case QAccessible::ProgressBar: return QStringLiteral("progress-bar");
    case QAccessible::List: return QStringLiteral("list");
    case QAccessible::ListItem: return QStringLiteral("list-item");
    case QAccessible::Table: return QStringLiteral("table");
    case QAccessible::Cell: return QStringLiteral("cell");
    case QAccessible::Chart: return QStringLiteral("chart");
    case QAccessible::Link: return QStringLiteral("link");
    case QAccessible::ComboBox: return QStringLiteral("combo-box");
    case QAccessible::TitleBar: return QStringLiteral("title-bar");
    case QAccessible::Animation: return QStringLiteral("animation");
    case QAccessible::Separator: return QStringLiteral("separator");
    case QAccessible::Indicator: return QStringLiteral("indicator");
    default: return QStringLiteral("role-%1").arg(int(role));
    }
}

// These roles count as controls: they set row.interactive and are checked for names that are not
// words and for controls that read alike.
bool treeRoleIsInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

// Controls plus the dialogs, scroll bars, indicators, tab lists, images, alerts and notifications
// that a reader announces; each must carry a name unless it is hidden.
bool treeRoleMustBeNamed(QAccessible::Role role)
{
    return treeRoleIsInteractive(role) || role == QAccessible::Dialog || role == QAccessible::ScrollBar
        || role == QAccessible::Indicator || role == QAccessible::PageTabList || role == QAccessible::Graphic
        || role == QAccessible::AlertMessage || role == QAccessible::Notification;
}

// States come out as comma-joined words in a fixed order, e.g. "checkable,checked" for a ticked
// check box; treeOffersControl splits on the comma and spokenText looks for "invisible".
QString treeStates(const QAccessible::State &s)
{
    QStringList words;
    if (s.focusable) words << QStringLiteral("focusable");
    if (s.focused) words << QStringLiteral("focused");
    if (s.checkable) words << QStringLiteral("checkable");
    if (s.checked) words << QStringLiteral("checked");
    if (s.selected) words << QStringLiteral("selected");
    if (s.expandable) words << QStringLiteral("expandable");
    if (s.expanded) words << QStringLiteral("expanded");
    if (s.disabled) words << QStringLiteral("disabled");
    if (s.invisible) words << QStringLiteral("invisible");
    if (s.offscreen) words << QStringLiteral("offscreen");
    if (s.passwordEdit) words << QStringLiteral("password");
    if (s.multiLine) words << QStringLiteral("multi-line");
    if (s.readOnly) words << QStringLiteral("read-only");
    return words.join(QLatin1Char(','));
}

// The opacity the item is drawn with, its ancestors' included.
qreal treeDrawnOpacity(const QQuickItem *item)
{
    // Opacities multiply up the parent chain: an item at 0.5 inside a parent at 0.5 is drawn at
    // 0.25. treeWalk treats anything below 0.01 as transparent.
    qreal opacity = 1.0;
    for (const QQuickItem *it = item; it; it = it->parentItem())
        opacity *= it->opacity();
    return opacity;
}

// Whether a clipping ancestor other than a scrolling view cuts the item off entirely: a control
// the user cannot see and cannot scroll to.
bool treeCutOff(const QQuickItem *item)
{
    // An item with an empty box is never reported as cut off.
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (box.isEmpty())
        return false;
    for (const QQuickItem *it = item->parentItem(); it; it = it->parentItem()) {
        // Ancestors that do not clip are skipped, and so are Flickables, since their content can
        // be scrolled into view.
        if (!it->clip() || it->inherits("QQuickFlickable"))
            continue;
        const QRectF clip = it->mapRectToScene(it->boundingRect());
        // Only a clipping ancestor with no overlap at all cuts the item off; partly clipped items
        // pass.
        if (!clip.intersects(box))
            return true;
    }
    return false;
}

// A text key left untranslated ("common.done"), a bare sign ("‹"), or a field named by a sample
// value ("482915") or by its placeholder's example or prompt ("Ví dụ: 0909123456", "Thêm ghi chú…").
bool treeNameIsNotWords(const QString &name, QAccessible::Role role)
{
    // key matches dotted lowercase keys such as "common.done", digits matches names made only of
    // digits and separators, wordless matches names with no letter or digit, and sample matches
    // example prefixes or a trailing ellipsis.
    static const QRegularExpression key(QStringLiteral("^[a-z0-9_]+(\\.[A-Za-z0-9_-]+)+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9 .,:/+-]+$"));
    static const QRegularExpression wordless(QStringLiteral("^[^\\p{L}\\p{N}]*$"));
    static const QRegularExpression sample(QStringLiteral("^(Ví dụ|e\\.g\\.)|(…|\\.\\.\\.)$"));
    if (key.match(name).hasMatch() || wordless.match(name).hasMatch())
        return true;
    // Keys and wordless names fail for every role; only text fields are also held to the digit and
    // sample patterns, so a button named "10:30" passes.
    return role == QAccessible::EditableText && (digits.match(name).hasMatch() || sample.match(name).hasMatch());
}

// Reads the item's own "isEnabled" and "isDisabled" properties; a missing or non-bool property is
// ignored, so only a real false or true marks the item as drawn disabled.
bool treeDrawnDisabled(const QObject *object)
{
    const QVariant isEnabled = object->property("isEnabled");
    if (isEnabled.isValid() && isEnabled.typeId() == QMetaType::Bool && !isEnabled.toBool())
        return true;
    const QVariant isDisabled = object->property("isDisabled");
    return isDisabled.isValid() && isDisabled.typeId() == QMetaType::Bool && isDisabled.toBool();
}

// A control that can be switched (a switch, a check box) and is there to be switched: the
// bridge's Toggle and Press actions must do what a click does.
struct TreeToggle {
    // Index into the row list; rows are only appended, so the index stays valid while toggles are
    // checked.
    std::size_t row;
    // Id used to look the interface up again after each action, since the screen may rebuild the
    // row.
    QAccessible::Id id;
};

// buttonNames is taken by value, so each subtree sees only the names of its own ancestor buttons,
// not those of its siblings.
void treeWalk(QAccessibleInterface *iface, int depth, QStringList buttonNames,
              std::vector<AccessibleRow> &rows, std::vector<TreeToggle> &toggles)
{
    // An invalid interface yields no row, and its whole subtree is left out.
    if (!iface || !iface->isValid())
        return;
    const QAccessible::Role role = iface->role();
    const QAccessible::State state = iface->state();
    AccessibleRow row;
    row.depth = depth;
    row.role = treeRoleName(role);
    // Whitespace is collapsed so names compare as single lines in readings and lookalike keys.
    row.name = iface->text(QAccessible::Name).simplified();
    row.description = iface->text(QAccessible::Description).simplified();
    row.states = treeStates(state);
    QObject *object = iface->object();
    row.identifier = object ? object->objectName() : QString();
    const auto *item = qobject_cast<const QQuickItem *>(object);

    // Hidden means the state says invisible or the item itself is not visible.
    const bool hidden = state.invisible || (item && !item->isVisible());
    // Only items that are not already hidden are checked for transparency.
    const bool transparent = item && !hidden && treeDrawnOpacity(item) < 0.01;
    // Hidden items are exempt from the name check.
    if (treeRoleMustBeNamed(role) && !hidden && row.name.isEmpty())
        row.faults << QStringLiteral("no name");
    if (treeRoleIsInteractive(role) && !row.name.isEmpty() && treeNameIsNotWords(row.name, role))
        row.faults << QStringLiteral("name is not words");
    // (Qt marks every static text focusable for a screen reader's caret reading; what matters
    // is that Tab never stops on one.)
    if ((role == QAccessible::StaticText || role == QAccessible::Heading) && item && item->activeFocusOnTab())
        row.faults << QStringLiteral("static text takes focus");
    // A Tab stop takes focus on Tab and is enabled; only Tab stops are flagged for being
    // transparent or cut off.
    const bool tabStop = item && item->activeFocusOnTab() && item->isEnabled();
    if (tabStop && transparent)
        row.faults << QStringLiteral("hidden but focusable");
    if (transparent && !row.name.isEmpty())
        row.faults << QStringLiteral("transparent but exposed");
    if (tabStop && !hidden && treeCutOff(item))
        row.faults << QStringLiteral("cut off but focusable");
    // The item looks disabled by its own property, but the bridge exposes it as enabled.
    if (object && treeDrawnDisabled(object) && !state.disabled && !hidden)
        row.faults << QStringLiteral("drawn disabled, exposed enabled");
    // buttonNames holds only ancestor buttons; the row's own name is added after this check, so a
    // button never matches itself.
    if (role == QAccessible::Button && !row.name.isEmpty() && buttonNames.contains(row.name))
        row.faults << QStringLiteral("button inside a button of the same name");
    if ((role == QAccessible::StaticText || role == QAccessible::Heading) && !hidden && row.name.isEmpty())
        row.faults << QStringLiteral("empty text exposed");
    // A spin box or slider whose minimum is not below its maximum (e.g. 0..0) offers no range to
    // adjust.
    if (QAccessibleValueInterface *value = iface->valueInterface(); value && !hidden
        && (role == QAccessible::SpinBox || role == QAccessible::Slider)
        && value->minimumValue().toDouble() >= value->maximumValue().toDouble())
        row.faults << QStringLiteral("empty range %1..%2").arg(value->minimumValue().toString(),
                                                                 value->maximumValue().toString());
    // Items count as shown when visible and not transparent; objects that are not items fall back
    // to the state's invisible flag.
    row.shown = item ? item->isVisible() && !transparent : !hidden;
    row.interactive = treeRoleIsInteractive(role);
    // rows.size() before the push is this row's own index. Only checkable, shown, enabled controls
    // with actions are queued for the toggle checks.
    if (state.checkable && row.shown && !state.disabled && iface->actionInterface())
        toggles.push_back({rows.size(), QAccessible::uniqueId(iface)});
    rows.push_back(row);

    // Added after the row is stored, so only this button's descendants see its name.
    if (role == QAccessible::Button)
        buttonNames << row.name;
    for (int i = 0; i < iface->childCount(); ++i)
        treeWalk(iface->child(i), depth + 1, buttonNames, rows, toggles);
}

// Two controls of one kind on one screen that read alike (the same role, name and description):
// a screen reader user cannot tell which record (appointment, cycle, customer...) each acts on.
// Controls of a kind share the first part of their identifier ("apptCancel" of
// "apptCancel-appt-01"); controls without an identifier are of one kind.
QString treeLookalikeKey(const AccessibleRow &row)
{
    // "apptCancel-appt-01" keys as "apptCancel|button|name|description". With no identifier the
    // prefix is empty, so every unidentified control with the same role, name and description
    // shares one key.
    return row.identifier.section(u'-', 0, 0) + u'|' + row.role + u'|' + row.name + u'|' + row.description;
}

void treeFindLookalikes(std::vector<AccessibleRow> &rows)
{
    // Two passes: the first counts each key, the second marks every row in a group of two or more,
    // so both lookalikes are flagged.
    QHash<QString, int> seen;
    for (const AccessibleRow &row : rows)
        if (row.shown && row.interactive && !row.name.isEmpty())
            ++seen[treeLookalikeKey(row)];
    for (AccessibleRow &row : rows)
        if (row.shown && row.interactive && !row.name.isEmpty() && seen.value(treeLookalikeKey(row)) > 1)
            row.faults << QStringLiteral("reads like another control");
}

// Runs a bridge action on a control and reports whether its checked state turned over and
// whether it told its screen so, as a click does (`toggled`, where the control has it; `clicked`
// for a button that is not checkable itself and shows the state its screen keeps). The
// interface is looked up by its id each time: a row the screen rebuilds takes its interface along.
QStringList treeActionFaults(QAccessible::Id id, const QString &action)
{
    // The interface is looked up by id; if it is gone, nothing is reported.
    QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
    QObject *object = iface ? iface->object() : nullptr;
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    const QVariant ownCheck = object->property("checkable");
    // A "checkable" property that exists and is false marks a button showing its screen's state,
    // which is spied on "clicked()"; otherwise "toggled()" is spied.
    const bool showsItsScreensState = ownCheck.isValid() && !ownCheck.toBool();
    // A control without that signal gets no spy and so can never be flagged for switching
    // silently.
    const int toggledIndex = meta->indexOfSignal(showsItsScreensState ? "clicked()" : "toggled()");
    std::unique_ptr<QSignalSpy> told;
    if (toggledIndex >= 0)
        told = std::make_unique<QSignalSpy>(object, meta->method(toggledIndex));
    const bool before = iface->state().checked;
    iface->actionInterface()->doAction(action);
    // A control that shows what its screen stored turns over once the store has answered.
    const auto checkedNow = [id, before] {
        QAccessibleInterface *now = QAccessible::accessibleInterface(id);
        return now && now->isValid() ? now->state().checked : before;
    };
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 500 ms in 20 ms event slices, so a switch that waits for its store's answer
    // can still turn over.
    while (checkedNow() == before && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A row that the action made the screen drop reports nothing.
    if (!QAccessible::accessibleInterface(id))
        return {};
    QStringList faults;
    // No change gives one fault; a change with an empty spy gives the other; a change that emitted
    // the signal gives none.
    if (checkedNow() == before)
        faults << QStringLiteral("%1 action leaves it as it was").arg(action);
    else if (told && told->isEmpty())
        faults << QStringLiteral("%1 action switches it without telling the screen").arg(action);
    return faults;
}

// Toggle, then Press, on every switch and check box shown: each turns it over, so the control
// ends as it began. (A radio button or a segment that is on stays on.)
void treeCheckToggles(std::vector<AccessibleRow> &rows, const std::vector<TreeToggle> &toggles)
{
    // Toggle and then Press: on a working switch each turns it over, so it ends as it began.
    for (const TreeToggle &toggle : toggles) {
        for (const QString &action : {QAccessibleActionInterface::toggleAction(),
                                      QAccessibleActionInterface::pressAction()}) {
            QAccessibleInterface *iface = QAccessible::accessibleInterface(toggle.id);
            // Only check-box roles are driven, and only with the actions they list; radio buttons
            // and segments are skipped.
            if (!iface || !iface->isValid() || iface->role() != QAccessible::CheckBox
                || !iface->actionInterface()->actionNames().contains(action))
                continue;
            rows[toggle.row].faults << treeActionFaults(toggle.id, action);
        }
    }
}

// Walks every item below the one given, depth first, through childItems().
void treeActivate(QQuickItem *item)
{
    // An interface made before the app's accessible states were installed is made anew.
    if (QQuickItemPrivate::get(item)->isAccessible) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
    if (auto *control = qobject_cast<QQuickControl *>(item)) {
        // Tells the control that the accessibility layer is now active.
        QQuickControlPrivate::get(control)->accessibilityActiveChanged(true);
        // A control made while the layer is on names itself after its text as the text is set;
        // here the text came first, so it is handed over now, as the control would.
        auto *attached = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(control, false));
        // (A dialog's item is a page named by the dialog's title.)
        const bool namedByTitle = control->inherits("QQuickPage");
        const QVariant text = control->property(namedByTitle ? "title" : "text");
        const bool namedByText = control->inherits("QQuickAbstractButton") || control->inherits("QQuickLabel");
        if (attached && (namedByText || namedByTitle) && !attached->wasNameExplicitlySet())
            attached->setNameImplicitly(text.toString());
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        treeActivate(child);
}

} // namespace

// Starts the walk at the window's content item, so every item below it is reached.
void activateAccessibility(QQuickWindow &window)
{
    treeActivate(window.contentItem());
}

// Returns one row per element in depth-first order, or a single "window" row with a fault when the
// window has no interface.
std::vector<AccessibleRow> inspectAccessibleTree(QQuickWindow &window)
{
    std::vector<AccessibleRow> rows;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
    if (!root) {
        AccessibleRow row;
        row.role = QStringLiteral("window");
        row.faults << QStringLiteral("no accessible interface");
        rows.push_back(row);
        return rows;
    }
    std::vector<TreeToggle> toggles;
    // The root's children start at depth 0; the window itself has no row.
    for (int i = 0; i < root->childCount(); ++i)
        treeWalk(root->child(i), 0, {}, rows, toggles);
    // Lookalikes are found over the full list first, because the toggle checks act on the live
    // screen.
    treeFindLookalikes(rows);
    treeCheckToggles(rows, toggles);
    return rows;
}

// One line per row: scene, role indented two spaces per depth, name, description, states and
// identifier, split by " | ". Any faults follow "  <-- ", joined by "; ".
QString accessibleTable(const QString &scene, const std::vector<AccessibleRow> &rows)
{
    QString out;
    for (const AccessibleRow &row : rows) {
        out += QStringLiteral("%1 | %2%3 | %4 | %5 | %6 | %7%8\n")
                   .arg(scene, QString(row.depth * 2, QLatin1Char(' ')), row.role, row.name, row.description,
                        row.states, row.identifier,
                        row.faults.isEmpty() ? QString()
                                             : QStringLiteral("  <-- ") + row.faults.join(QStringLiteral("; ")));
    }
    return out;
}

// Each visible row gives two lines, its name and its description, even when these are empty; rows
// marked invisible give none.
QString spokenText(const std::vector<AccessibleRow> &rows)
{
    QStringList lines;
    for (const AccessibleRow &row : rows) {
        if (row.states.contains(QStringLiteral("invisible")))
            continue;
        lines << row.name << row.description;
    }
    return lines.join(QLatin1Char('\n'));
}

// Maps a scene name to the readings it must offer; a scene not in the table gives an empty list,
// so missingReadings finds nothing missing.
QStringList readingsOf(const QString &scene)
{
    // One row per scene: the values shown only as text or drawing, which must still be read.
    static const QHash<QString, QStringList> readings{
        {QStringLiteral("today-before-window"),
         {u"Ngày 20 của chu kỳ, Còn khoảng 10 ngày đến kỳ kinh, Dự kiến: 28 thg 12 – 1 thg 1, Ghi kỳ kinh"_s}},
        {QStringLiteral("today-inside-window"),
         {u"Ngày 28 của chu kỳ, Khoảng dự kiến kỳ kinh: 27 thg 12 – 31 thg 12, Ghi kỳ kinh"_s}},
        {QStringLiteral("onboarding-step-1"), {u"Dữ liệu chỉ nằm trên thiết bị này: gỡ ứng dụng là xoá luôn nhật ký."_s}},
        {QStringLiteral("onboarding-step-3"),
         {u"Không nhớ cũng không sao, bạn có thể ghi lại sau."_s, u"[button] Ngày trước"_s, u"[button] Ngày sau"_s}},
        {QStringLiteral("onboarding-step-3-picker"), {u"[dialog] Kỳ kinh gần nhất"_s}},
        {QStringLiteral("onboarding-step-6"), {u"Khi bật, ứng dụng sẽ không hiển thị những ngày dễ thụ thai."_s}},
        {QStringLiteral("history-empty"),
         {u"Chưa có chu kỳ nào"_s, u"Ghi lại những ngày hành kinh để xem các chu kỳ của bạn tại đây."_s}},
        {QStringLiteral("settings-page"),
         {u"Nhật ký được mã hoá trên máy này"_s,
          u"Dữ liệu chu kỳ chỉ nằm trên máy của bạn và không bao giờ được gửi đi."_s, u"Phiên bản 0.1.1 (1)"_s}},
        {QStringLiteral("settings-reminders"),
         {u"[pane] Nhắc nhở"_s, u"[spin-box] Giờ nhắc: giờ"_s, u"[spin-box] Giờ nhắc: phút"_s,
          u"[text] Thông báo đang bị tắt. Hãy cho phép ứng dụng gửi thông báo để nhận nhắc nhở."_s,
          u"[text] Lời nhắc vẫn đến cả khi LUMÁE đang đóng."_s,
          u"[text] Mặc định lời nhắc được viết kín đáo, để thông báo hiện trên màn hình không để lộ điều gì riêng tư."_s}},
        {QStringLiteral("settings-reminders-minute-focused"), {u"[spin-box, focused] Giờ nhắc: phút"_s}},
        {QStringLiteral("reports-form-filled"), {u"[radio-button] Lỗi"_s, u"[radio-button, checked] Ý tưởng"_s}},
        {QStringLiteral("daily-log-filled"),
         {u"[radio-button] Lấm tấm"_s, u"[radio-button] Ít"_s, u"[radio-button, checked] Vừa"_s,
          u"[radio-button] Nhiều"_s}},
        {QStringLiteral("gallery"), {u"[button] Quay lại"_s, u"[heading] Thư viện thành phần"_s}},
        {QStringLiteral("staff-customers-edit-sheet"), {u"[dialog] Cập nhật khách hàng: Nguyễn Thu Hà (Mẫu)"_s}},
        {QStringLiteral("staff-reminders"),
         {u"[pane] Nhắc việc phòng khám"_s,
          u"[check-box, checkable] Gọi hỏi thăm ngày 3 sau lịch hẹn – Trần Minh Anh (Mẫu)"_s}},
        {QStringLiteral("clinic-signin"), {u"[text-field] Số điện thoại"_s}},
        {QStringLiteral("clinic-prereg-form"),
         {u"[text-field] Số điện thoại"_s, u"[text-field] Thời gian mong muốn"_s}},
        {QStringLiteral("clinic-appointments-upcoming"), {u"Cân bằng chu kỳ & nội tiết, Th 2, 16 thg 3, 10:30"_s}},
        {QStringLiteral("clinic-exam-calendar"),
         {u"[button, selected] Chủ Nhật, 15 tháng 3, có buổi khám"_s,
          u"14:00, Chăm sóc vùng chậu, dịu kỳ kinh, Chuyên viên Hoàng Lan (Mẫu), Phòng chăm sóc 02, "
          u"Trần Minh Anh (Mẫu), Chờ xác nhận"_s,
          u"09:00, BS. Phạm Thu Trang (Mẫu), Phòng khám 01, Còn trống"_s,
          u"14:00, Chuyên viên Hoàng Lan (Mẫu), Phòng chăm sóc 02, Đã kín"_s}},
        {QStringLiteral("clinic-exam-calendar-free-day"),
         {u"[button, selected] Thứ Ba, 17 tháng 3"_s, u"Không có buổi khám nào trong ngày này."_s}},
        {QStringLiteral("staff-orders"),
         {u"Cân bằng chu kỳ & nội tiết, Nguyễn Thu Hà (Mẫu), Đang thực hiện, Đã xong 3/5 buổi, 1.450.000 ₫ (Mẫu)"_s,
          u"Chăm sóc vùng chậu, dịu kỳ kinh, Trần Minh Anh (Mẫu), Hoàn thành, Đã xong 3/3 buổi, 1.150.000 ₫ (Mẫu)"_s}},
        {QStringLiteral("staff-care"),
         {u"[pane] Chăm sóc trước và sau"_s,
          u"[check-box, checked] Mặc quần áo rộng, thoải mái khi đến phòng khám"_s,
          u"[check-box] Uống đủ nước, không dùng cà phê đậm trong 2 giờ trước lịch hẹn"_s,
          u"[text-field] Ghi chú theo dõi"_s}},
        {QStringLiteral("daily-log-empty"), {u"[text-field] Ghi chú"_s}},
        {QStringLiteral("calendar-day-card-long-note"),
         {u"Đã ghi kỳ kinh"_s, u"Vừa · Bình yên · Đau bụng · Đau đầu"_s, u"[button] Xem toàn bộ ghi chú"_s}},
        {QStringLiteral("calendar-month-full"),
         {u"Kỳ kinh"_s, u"Dự đoán"_s, u"Dễ thụ thai"_s, u"Ghi chép"_s, u"Độ dài chu kỳ: 28 ngày"_s,
          u"Số ngày hành kinh: 5 ngày"_s, u"Kỳ kinh tới: khoảng 25 thg 11"_s}},
        {QStringLiteral("history-15-cycles-full"),
         {u"Độ dài chu kỳ"_s, u"Mốc tham chiếu: 21"_s, u"Mốc tham chiếu: 35"_s,
          u"Bắt đầu: 23 thg 10, 2025, Số ngày: 28"_s, u"Bắt đầu: 16 thg 1, 2026, Số ngày: 91"_s,
          u"2 thg 11, 2026, Chu kỳ hiện tại, Số ngày hành kinh: 4"_s,
          u"16 thg 1, 2026, 91 ngày, Số ngày hành kinh: 5"_s}},
        {QStringLiteral("packages-detail-hormone"),
         {u"Cân bằng"_s, u"Cân bằng chu kỳ & nội tiết"_s,
          u"Liệu trình 5 buổi giúp bạn hiểu và ổn định nhịp chu kỳ."_s, u"5 buổi · 60 phút mỗi buổi"_s,
          u"Từ 1.450.000 ₫"_s, u"Đánh giá chu kỳ cá nhân"_s, u"Chuyên viên theo dõi sau mỗi buổi"_s,
          u"Kế hoạch sinh hoạt phù hợp với bạn"_s}},
        {QStringLiteral("quiz-result-prompt-full"),
         {u"Tóm tắt"_s, u"Nên được bác sĩ khám sớm"_s,
          u"Các dấu hiệu bạn chọn có thể cần được đánh giá trực tiếp. Hãy đặt lịch khám sớm và đừng chờ "
          u"các dấu hiệu tự hết."_s,
          u"Giai đoạn chu kỳ: Đang trong kỳ kinh"_s, u"Dấu hiệu: Ra máu nhiều hoặc kéo dài"_s, u"Mức độ: Nặng"_s,
          u"Thời gian: Một đến hai ngày"_s, u"Từ 650.000 ₫"_s}},
    };
    // QHash::value returns an empty list for a scene not in the table.
    return readings.value(scene);
}

// Whether a shown element has the role and the state a reading "[role] name" or
// "[role, state] name" asks for, and that name.
bool treeOffersControl(const std::vector<AccessibleRow> &rows, const QString &reading)
{
    // Captures the role word, one optional state word and the name; a reading with two states does
    // not match and counts as missing.
    static const QRegularExpression form(QStringLiteral("^\\[([a-z-]+)(?:, ([a-z-]+))?\\] (.+)$"));
    const QRegularExpressionMatch m = form.match(reading);
    if (!m.hasMatch())
        return false;
    return std::any_of(rows.begin(), rows.end(), [&m](const AccessibleRow &row) {
        // The role and the name must be equal exactly, the state (if one is asked) must be among
        // the row's states, and rows marked invisible never count.
        const QStringList states = row.states.split(u',');
        return row.role == m.captured(1) && row.name == m.captured(3)
            && (m.captured(2).isEmpty() || states.contains(m.captured(2)))
            && !states.contains(QStringLiteral("invisible"));
    });
}

// Returns the scene's readings that the rows do not offer, in table order.
QStringList missingReadings(const QString &scene, const std::vector<AccessibleRow> &rows)
{
    const QStringList said = spokenText(rows).split(QLatin1Char('\n'));
    QStringList missing;
    for (const QString &reading : readingsOf(scene)) {
        const bool control = reading.startsWith(u'[');
        // A plain reading is compared with whole lines, so text that is only part of a name or
        // description still counts as missing.
        if (control ? !treeOffersControl(rows, reading) : !said.contains(reading))
            missing << reading;
    }
    return missing;
}

} // namespace vessora::screens
