#pragma once

// A wrapping layout for chips and tags: children keep their ideal (implicit) size and fill rows
// left to right, top-aligned; a child that would end beyond the width starts a new row, except
// the first child of a row, which stays and overflows.

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vessora::design {

namespace flow {
// The size the layout needs for children of these ideal sizes. Without a proposed width (or
// an infinite one) everything forms one row and the width is the widest row; with a finite
// width the reported width is that width.
QSizeF sizeThatFits(const QList<QSizeF> &sizes, std::optional<double> proposedWidth, double horizontalSpacing,
                    double verticalSpacing);
// Top-leading corner of every child inside the bounds.
QList<QPointF> placements(const QList<QSizeF> &sizes, const QRectF &bounds, double horizontalSpacing,
                          double verticalSpacing);
} // namespace flow

class LUMAEChipFlowLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing NOTIFY horizontalSpacingChanged)
    Q_PROPERTY(double verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY verticalSpacingChanged)
public:
    explicit LUMAEChipFlowLayout(QQuickItem *parent = nullptr);

    double horizontalSpacing() const { return m_horizontalSpacing; }
    void setHorizontalSpacing(double spacing);
    double verticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(double spacing);

    // Height needed at a width (what the layout reports for that proposal).
    Q_INVOKABLE double heightForWidth(double width) const;

signals:
    void horizontalSpacingChanged();
    void verticalSpacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    QList<QQuickItem *> laidOutChildren() const;
    QList<QSizeF> idealSizes(const QList<QQuickItem *> &children) const;
    void relayout();

    double m_horizontalSpacing = 8;
    double m_verticalSpacing = 8;
};

} // namespace vessora::design
