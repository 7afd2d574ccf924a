#include "design/LUMAEComponentGalleryModel.h"

#include <QVariantMap>

namespace vessora::design {

namespace {

QVariantList rawIconList(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    QVariantList out;
    for (const auto &[raw, icon] : entries)
        out.append(QVariantMap{{QStringLiteral("raw"), QString::fromUtf8(raw)},
                               {QStringLiteral("icon"), QString::fromUtf8(icon)}});
    return out;
}

void toggle(QStringList &set, const QString &raw)
{
    if (set.contains(raw))
        set.removeAll(raw);
    else
        set.append(raw);
}

} // namespace

LUMAEComponentGalleryModel::LUMAEComponentGalleryModel(QObject *parent) : QObject(parent) {}

void LUMAEComponentGalleryModel::selectCheckIn(const QString &raw)
{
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

QVariantList LUMAEComponentGalleryModel::checkInButtons()
{
    return rawIconList({{"Calm", "lumae-icon-lotus"},
                        {"Cramps", "lumae-icon-bolt"},
                        {"Fatigue", "lumae-icon-moon-zzz"},
                        {"Glowing", "lumae-icon-sparkles"}});
}

QVariantList LUMAEComponentGalleryModel::flowButtons()
{
    return rawIconList({{"Spotting", "lumae-icon-drop-spotting"},
                        {"Light", "lumae-icon-drop-light"},
                        {"Medium", "lumae-icon-drop-medium"},
                        {"Heavy", "lumae-icon-drop-heavy"}});
}

QVariantList LUMAEComponentGalleryModel::feelingChips()
{
    return rawIconList({{"Calm", "lumae-icon-lotus"},
                        {"Happy", "lumae-icon-smile"},
                        {"Irritable", "lumae-icon-bolt"},
                        {"Anxious", "lumae-icon-cloud-rain"},
                        {"Fatigue", "lumae-icon-battery-low"}});
}

QVariantList LUMAEComponentGalleryModel::bodyChips()
{
    return rawIconList({{"Cramps", "lumae-icon-cramps-double"},
                        {"Headache", "lumae-icon-headache"},
                        {"Bloating", "lumae-icon-stomach"},
                        {"Tender breasts", "lumae-icon-tender-breasts"},
                        {"Acne", "lumae-icon-acne"}});
}

QVariantList LUMAEComponentGalleryModel::weekTiles()
{
    QVariantList out;
    const char *const days[][2] = {{"T2", "23"}, {"T3", "24"}, {"T4", "25"}, {"T5", "26"}, {"T6", "27"}};
    for (int i = 0; i < 5; ++i)
        out.append(QVariantMap{{QStringLiteral("weekday"), QString::fromLatin1(days[i][0])},
                               {QStringLiteral("day"), QString::fromLatin1(days[i][1])},
                               {QStringLiteral("periodDot"), i == 2}});
    return out;
}

QVariantList LUMAEComponentGalleryModel::dayCells()
{
    auto cell = [](const char *day, bool period, bool fertile, bool predicted, bool today, bool note) {
        return QVariantMap{{QStringLiteral("day"), QString::fromLatin1(day)},
                           {QStringLiteral("isPeriod"), period},
                           {QStringLiteral("isFertile"), fertile},
                           {QStringLiteral("isPredicted"), predicted},
                           {QStringLiteral("isToday"), today},
                           {QStringLiteral("hasNote"), note}};
    };
    return {cell("1", false, false, false, false, false), cell("3", true, false, false, false, true),
            cell("19", false, true, false, false, true), cell("25", false, false, false, true, false),
            cell("1", false, false, true, false, false)};
}

QVariantList LUMAEComponentGalleryModel::ringFertileFractions()
{
    return {0.44, 0.47, 0.5, 0.53, 0.56, 0.59};
}

} // namespace vessora::design

#include "moc_LUMAEComponentGalleryModel.cpp"
