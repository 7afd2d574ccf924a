/*
 * Builds the fan's rows from a shots list. Setting the list or the style calls rebuild, which runs
 * cardsFor and replaces the rows through setRows. It then notifies total and hasBehind when they
 * change. leadingOverhang measures the current rows, and the roles table exposes each card's
 * fields to the views.
 */
#include "reports/ReportFanModel.h"

#include "platform/ImageCodec.h"

#include <QTransform>

#include <cmath>

namespace vessora::reports {

// Built once. Each role maps to a card field or a computed value. "source" comes from the shots
// model for the card's id, and "isFront" is true only at depth 0.
const core::ListRoles<ReportFanCard> &ReportFanCard::roles()
{
    static const core::ListRoles<ReportFanCard> table{
        {"source", [](const ReportFanCard &card) { return ReportShotsModel::sourceFor(card.id); }},
        {"depth", &ReportFanCard::depth},
        {"rotation", &ReportFanCard::rotation},
        {"offsetX", &ReportFanCard::offsetX},
        {"offsetY", &ReportFanCard::offsetY},
        {"outlineOpacity", &ReportFanCard::outlineOpacity},
        {"isFront", [](const ReportFanCard &card) { return card.depth == 0; }},
        {"shotId", [](const ReportFanCard &card) { return card.id.toString(QUuid::WithoutBraces); }},
    };
    return table;
}

void ReportFanModel::setShots(ReportShotsModel *shots)
{
    if (m_shots == shots)
        return;
    // Drops every connection from the old list to this model, so its signals stop triggering
    // rebuilds.
    if (m_shots)
        disconnect(m_shots, nullptr, this, nullptr);
    m_shots = shots;
    if (m_shots) {
        // Once per change of the shots: a change can come as several of the list's signals
        // (rows inserted, then the kept rows' places), and a rebuild decodes an image.
        connect(m_shots, &ReportShotsModel::shotsChanged, this, &ReportFanModel::rebuild);
        // m_shots is a QPointer and reads null once the list is gone. The rebuild then clears the
        // rows and sets total to zero.
        connect(m_shots, &QObject::destroyed, this, &ReportFanModel::rebuild);
    }
    emit shotsChanged();
    // Runs even for a null list, so that the rows empty.
    rebuild();
}

void ReportFanModel::setStyle(const QString &style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit styleChanged();
    rebuild();
}

QList<ReportFanModel::Card> ReportFanModel::cardsFor(const QList<CapturedScreenshot> &shots, const QString &style)
{
    QList<Card> cards;
    if (shots.isEmpty())
        return cards;
    // Any style other than "sheet" gets the thumbnail layout.
    const bool sheet = style == QLatin1String("sheet");
    if (sheet) {
        // The second-newest, tilted behind, only when it decodes.
        if (shots.size() >= 2 && platform::imagecodec::decode(shots.at(shots.size() - 2).jpegData))
            cards.append({shots.at(shots.size() - 2).id, 1, -5.5, -7, 2, 0.7});
    } else {
        // One shot gives 0 cards behind, two give 1, and three or more give 2.
        const qsizetype behind = std::min<qsizetype>(2, shots.size() - 1);
        for (qsizetype i = 0; i < behind; ++i) {
            // Takes the shots just before the newest, oldest first. With 5 shots, i=0 takes index
            // 2 at depth 2 and i=1 takes index 3 at depth 1.
            const CapturedScreenshot &shot = shots.at(shots.size() - 1 - behind + i);
            const int depth = int(behind - i);
            if (depth == 2)
                cards.append({shot.id, 2, -14, -20, 5, 0.62});
            else
                cards.append({shot.id, 1, -7.5, -11, 2, 0.85});
        }
    }
    // The newest shot is appended last, so rows run back to front. The fields are id, depth,
    // rotation, offsetX, offsetY and outline opacity.
    cards.append({shots.last().id, 0, 0, 0, 0, 1});
    return cards;
}

double ReportFanModel::leadingOverhang(double cardWidth, double cardHeight) const
{
    double overhang = 0;
    for (const Card &card : rows()) {
        if (card.depth == 0)
            continue;
        // Turns the card about its bottom centre (width/2, height). The offset is then added, and
        // anything left of x=0 is overhang.
        QTransform turn;
        turn.translate(cardWidth / 2, cardHeight).rotate(card.rotation).translate(-cardWidth / 2, -cardHeight);
        const QRectF bounds = turn.mapRect(QRectF(0, 0, cardWidth, cardHeight)).translated(card.offsetX, card.offsetY);
        overhang = std::max(overhang, -bounds.left());
    }
    // Rounded up, so the reserved room is never smaller than the reach.
    return std::ceil(overhang);
}

void ReportFanModel::rebuild()
{
    // hasBehind comes from the row count, so it must be read before setRows replaces the rows.
    const bool hadBehind = hasBehind();
    setRows(m_shots ? cardsFor(m_shots->shots(), m_style) : QList<Card>());
    const int total = m_shots ? int(m_shots->shots().size()) : 0;
    // total counts every shot in the list, not only the ones drawn.
    if (total != m_total) {
        m_total = total;
        emit totalChanged();
    }
    if (hasBehind() != hadBehind)
        emit hasBehindChanged();
}

} // namespace vessora::reports

#include "moc_ReportFanModel.cpp"
