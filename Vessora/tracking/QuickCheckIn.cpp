/*
 * Decides the Today card's quick chips, their order and icons, and a logged day's summary line.
 * chipTags falls back to the default four while the favourites are empty or equal to a new
 * journal's. Otherwise it sorts the favourites with displayOrder and keeps the first kMaxChips.
 * chipIcon works from a single tag and daySummary from a single entry.
 */
#include "tracking/QuickCheckIn.h"

#include <algorithm>

namespace vessora::tracking::quick_check_in {

namespace {

const QStringList &orderHead()
{
    static const QStringList head{QStringLiteral("Calm"), QStringLiteral("Cramps"), QStringLiteral("Fatigue"),
                                  QStringLiteral("Bloating"), QStringLiteral("Headache")};
    return head;
}

} // namespace

const QStringList &defaultTags()
{
    static const QStringList tags{QStringLiteral("Calm"), QStringLiteral("Cramps"), QStringLiteral("Fatigue"),
                                  QStringLiteral("Glowing")};
    return tags;
}

const core::TagSet &untouchedFavorites()
{
    // Built once from a default journal, then reused for each comparison.
    static const core::TagSet favorites = core::Journal().favorites;
    return favorites;
}

QStringList chipTags(const core::TagSet &favorites)
{
    if (favorites.empty() || favorites == untouchedFavorites())
        return defaultTags();
    QStringList tags(favorites.begin(), favorites.end());
    // For example, {Acne, Anxious, Calm, Headache, Zzz} sorts to Calm, Headache, Acne, Anxious,
    // Zzz and is cut to the first four.
    std::stable_sort(tags.begin(), tags.end(), displayOrder);
    if (tags.size() > kMaxChips)
        tags.resize(kMaxChips);
    return tags;
}

bool displayOrder(const QString &a, const QString &b)
{
    const qsizetype ra = orderHead().indexOf(a);
    const qsizetype rb = orderHead().indexOf(b);
    if (ra >= 0 && rb >= 0)
        return ra < rb;
    // Exactly one of the two is in the head, and that one comes first, so displayOrder("Acne",
    // "Calm") is false.
    if (ra >= 0 || rb >= 0)
        return ra >= 0;
    return a < b;
}

QString chipIcon(const QString &tag)
{
    struct Row {
        QStringList tags;
        const char *icon;
    };
    static const Row rows[] = {
        {{QStringLiteral("Calm")}, "lumae-icon-lotus"},
        {{QStringLiteral("Cramps")}, "lumae-icon-bolt"},
        {{QStringLiteral("Fatigue")}, "lumae-icon-moon-zzz"},
        {{QStringLiteral("Glowing"), QStringLiteral("Happy"), QStringLiteral("Energetic")}, "lumae-icon-sparkles"},
        {{QStringLiteral("Bloating")}, "lumae-icon-stomach"},
        {{QStringLiteral("Headache")}, "lumae-icon-headache"},
        {{QStringLiteral("Anxious"), QStringLiteral("Low mood")}, "lumae-icon-cloud-rain"},
        {{QStringLiteral("Irritable")}, "lumae-icon-bolt"},
        {{QStringLiteral("Tender breasts")}, "lumae-icon-tender-breasts"},
        {{QStringLiteral("Acne")}, "lumae-icon-acne"},
    };
    // The first row holding the tag wins; Cramps and Irritable share an icon.
    for (const Row &row : rows) {
        if (row.tags.contains(tag))
            return QString::fromLatin1(row.icon);
    }
    return QStringLiteral("lumae-icon-sparkles");
}

DaySummary daySummary(const core::DailyEntry &entry, core::AppLanguage language)
{
    QStringList parts;
    if (entry.flow != QLatin1String("None"))
        parts << core::localizedFlow(entry.flow, language);
    // The tag set is kept in plain string order of the raw tags.
    for (const QString &tag : entry.tags)
        parts << core::localizedTag(tag, language);
    DaySummary out;
    // With no flow other than None and no tags, line stays unset rather than empty.
    if (!parts.isEmpty())
        out.line = parts.join(QStringLiteral(" \u00B7 "));
    if (!entry.note.isEmpty())
        out.note = entry.note;
    return out;
}

} // namespace vessora::tracking::quick_check_in
