#pragma once

// The fanned stack of report images drawn by the floating thumbnail and the action sheet: the
// newest shot in front and up to `maxBehind` older ones tilted behind it, back to front. Each
// row carries its picture and how it is placed (depth, rotation about the bottom centre, offset,
// outline opacity), so the views only draw.

#include "reports/ReportShotsModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vessora::reports {

// One card of the fan.
struct ReportFanCard {
    QUuid id;
    int depth = 0; // 0 = front
    double rotation = 0;
    double offsetX = 0;
    double offsetY = 0;
    double outlineOpacity = 1;

    const QUuid &key() const { return id; }
    friend bool operator==(const ReportFanCard &, const ReportFanCard &) = default;
    static const core::ListRoles<ReportFanCard> &roles();
};

class ReportFanModel : public VESSORA_LIST_MODEL(ReportFanCard) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vessora::reports::ReportShotsModel *shots READ shots WRITE setShots NOTIFY shotsChanged)
    // "thumbnail" (two behind) or "sheet" (one behind, left out when it does not decode).
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged)
    // Number of shots in the list (the badge's figure).
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    // Shots are drawn behind the front one (the sheet's stack gains leading room then).
    Q_PROPERTY(bool hasBehind READ hasBehind NOTIFY hasBehindChanged)

public:
    using Card = ReportFanCard;

    using ListModel::ListModel;

    ReportShotsModel *shots() const { return m_shots; }
    void setShots(ReportShotsModel *shots);
    QString style() const { return m_style; }
    void setStyle(const QString &style);
    int total() const { return m_total; }
    bool hasBehind() const { return count() > 1; }
    const QList<Card> &cards() const { return rows(); }

    // How far the tilted cards behind reach past the front card's leading edge, for cards of this
    // size (each turned about its bottom centre, then offset); 0 without cards behind. The view
    // reserves this much room so no card is cut at the edge.
    Q_INVOKABLE double leadingOverhang(double cardWidth, double cardHeight) const;

    // The cards for a list of shots, back to front.
    static QList<Card> cardsFor(const QList<CapturedScreenshot> &shots, const QString &style);

signals:
    void shotsChanged();
    void styleChanged();
    void totalChanged();
    void hasBehindChanged();

private:
    void rebuild();

    QPointer<ReportShotsModel> m_shots;
    QString m_style = QStringLiteral("thumbnail");
    int m_total = 0;
};

} // namespace vessora::reports
