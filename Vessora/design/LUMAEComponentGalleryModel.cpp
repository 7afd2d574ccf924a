/*
 * Builds the component gallery's fixed sample rows and keeps its live selection state. The
 * constructor fills each of the six list models once from the static sample builders, and later
 * calls change only the selection fields and emit their signals, never the rows. Round-button
 * selections hold one value and ignore a repeat. Chip selections are string sets toggled in place.
 * The week and preview-tab indexes skip an unchanged value. Each row type's roles() maps QML role
 * names to its struct fields.
 */
#include "design/LUMAEComponentGalleryModel.h"

namespace vessora::design {

namespace {

// Turns (raw, icon) pairs of UTF-8 text into sample rows, keeping the given order; no pairs give
// an empty list.
QList<GallerySampleRow> gallerySamples(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    QList<GallerySampleRow> out;
    for (const auto &[raw, icon] : entries)
        out.append({.key = QString::fromUtf8(raw), .icon = QString::fromUtf8(icon)});
    return out;
}

// Adds raw when it is absent and otherwise removes it. removeAll drops every copy, and append runs
// only when raw is absent, so a set changed only here never holds a name twice.
void toggle(QStringList &set, const QString &raw)
{
    if (set.contains(raw))
        set.removeAll(raw);
    else
        set.append(raw);
}

} // namespace

// The key field is exposed to QML as "raw" and the icon as "iconName", so delegates use those
// names rather than the field names. The static table is built on the first call and shared after
// that.
const core::ListRoles<GallerySampleRow> &GallerySampleRow::roles()
{
    static const core::ListRoles<GallerySampleRow> table{
        {"raw", &GallerySampleRow::key},
        {"iconName", &GallerySampleRow::icon},
    };
    return table;
}

// Role names match the field names one to one.
const core::ListRoles<GalleryWeekTileRow> &GalleryWeekTileRow::roles()
{
    static const core::ListRoles<GalleryWeekTileRow> table{
        {"weekday", &GalleryWeekTileRow::weekday},
        {"day", &GalleryWeekTileRow::day},
        {"periodDot", &GalleryWeekTileRow::periodDot},
    };
    return table;
}

// Each flag is its own boolean role, so a delegate can combine them freely.
const core::ListRoles<GalleryDayCellRow> &GalleryDayCellRow::roles()
{
    static const core::ListRoles<GalleryDayCellRow> table{
        {"day", &GalleryDayCellRow::day},
        {"isPeriod", &GalleryDayCellRow::isPeriod},
        {"isFertile", &GalleryDayCellRow::isFertile},
        {"isPredicted", &GalleryDayCellRow::isPredicted},
        {"isToday", &GalleryDayCellRow::isToday},
        {"hasNote", &GalleryDayCellRow::hasNote},
    };
    return table;
}

LUMAEComponentGalleryModel::LUMAEComponentGalleryModel(QObject *parent)
    : QObject(parent)
    , m_checkInButtons(this)
    , m_flowButtons(this)
    , m_feelingChips(this)
    , m_bodyChips(this)
    , m_weekTiles(this)
    , m_dayCells(this)
{
    // Rows are set only here, which fits the CONSTANT model properties in the header.
    m_checkInButtons.setRows(checkInButtons());
    m_flowButtons.setRows(flowButtons());
    m_feelingChips.setRows(feelingChips());
    m_bodyChips.setRows(bodyChips());
    m_weekTiles.setRows(weekTiles());
    m_dayCells.setRows(dayCells());
}

void LUMAEComponentGalleryModel::selectCheckIn(const QString &raw)
{
    // An equal value returns early, so tapping the selected button keeps it and emits nothing.
    if (m_checkIn == raw)
        return;
    m_checkIn = raw;
    emit selectedCheckInChanged();
}

void LUMAEComponentGalleryModel::selectFlow(const QString &raw)
{
    if (m_flow == raw)
        return;
    m_flow = raw;
    emit selectedFlowChanged();
}

void LUMAEComponentGalleryModel::toggleFeeling(const QString &raw)
{
    // Emits on every call, because every toggle changes the set.
    toggle(m_feelings, raw);
    emit selectedFeelingsChanged();
}

void LUMAEComponentGalleryModel::toggleBody(const QString &raw)
{
    toggle(m_body, raw);
    emit selectedBodyChanged();
}

void LUMAEComponentGalleryModel::selectWeek(int index)
{
    // There is no range check, so any int is stored, including indexes past the five week tiles.
    if (m_weekIdx == index)
        return;
    m_weekIdx = index;
    emit selectedWeekIdxChanged();
}

void LUMAEComponentGalleryModel::setSelectedPreviewTab(int id)
{
    if (m_previewTab == id)
        return;
    m_previewTab = id;
    emit selectedPreviewTabChanged();
}

QList<GallerySampleRow> LUMAEComponentGalleryModel::checkInButtons()
{
    return gallerySamples({{"Calm", "lumae-icon-lotus"},
                        {"Cramps", "lumae-icon-bolt"},
                        {"Fatigue", "lumae-icon-moon-zzz"},
                        {"Glowing", "lumae-icon-sparkles"}});
}

QList<GallerySampleRow> LUMAEComponentGalleryModel::flowButtons()
{
    return gallerySamples({{"Spotting", "lumae-icon-drop-spotting"},
                        {"Light", "lumae-icon-drop-light"},
                        {"Medium", "lumae-icon-drop-medium"},
                        {"Heavy", "lumae-icon-drop-heavy"}});
}

QList<GallerySampleRow> LUMAEComponentGalleryModel::feelingChips()
{
    return gallerySamples({{"Calm", "lumae-icon-lotus"},
                        {"Happy", "lumae-icon-smile"},
                        {"Irritable", "lumae-icon-bolt"},
                        {"Anxious", "lumae-icon-cloud-rain"},
                        {"Fatigue", "lumae-icon-battery-low"}});
}

QList<GallerySampleRow> LUMAEComponentGalleryModel::bodyChips()
{
    return gallerySamples({{"Cramps", "lumae-icon-cramps-double"},
                        {"Headache", "lumae-icon-headache"},
                        {"Bloating", "lumae-icon-stomach"},
                        {"Tender breasts", "lumae-icon-tender-breasts"},
                        {"Acne", "lumae-icon-acne"}});
}

QList<GalleryWeekTileRow> LUMAEComponentGalleryModel::weekTiles()
{
    QList<GalleryWeekTileRow> out;
    // Each pair is a weekday label followed by a day number, read as Latin-1.
    const char *const days[][2] = {{"T2", "23"}, {"T3", "24"}, {"T4", "25"}, {"T5", "26"}, {"T6", "27"}};
    for (int i = 0; i < 5; ++i)
        out.append({.weekday = QString::fromLatin1(days[i][0]), .day = QString::fromLatin1(days[i][1]), .periodDot = i == 2});
    return out;
}

QList<GalleryDayCellRow> LUMAEComponentGalleryModel::dayCells()
{
    // Arguments follow the struct's field order: day, period, fertile, predicted, today, note.
    auto cell = [](const char *day, bool period, bool fertile, bool predicted, bool today, bool note) {
        return GalleryDayCellRow{.day = QString::fromLatin1(day),
                                 .isPeriod = period,
                                 .isFertile = fertile,
                                 .isPredicted = predicted,
                                 .isToday = today,
                                 .hasNote = note};
    };
    // Five cells, each with a different flag mix: plain, period with note, fertile with note,
    // today, and predicted. "1" appears twice, as two separate cells.
    return {cell("1", false, false, false, false, false), cell("3", true, false, false, false, true),
            cell("19", false, true, false, false, true), cell("25", false, false, false, true, false),
            cell("1", false, false, true, false, false)};
}

QVariantList LUMAEComponentGalleryModel::ringFertileFractions()
{
    // Six fractions, 0.03 apart from 0.44 to 0.59, built fresh on each call.
    return {0.44, 0.47, 0.5, 0.53, 0.56, 0.59};
}

} // namespace vessora::design

#include "moc_LUMAEComponentGalleryModel.cpp"
