#pragma once

#include "controls/utils/ArcGeometry.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// An arc of the circle centred in the item, stroked from startAngle to endAngle (degrees,
// clockwise from the right; 270 is the top) as one straight segment per degree. The radius is
// half the item's height less margin, so a margin of half the line width or more keeps the
// whole stroke inside the item.
class ArcStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY arcChanged)
    Q_PROPERTY(double endAngle READ endAngle WRITE setEndAngle NOTIFY arcChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY strokeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY strokeChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(int segmentCount READ segmentCount NOTIFY arcChanged)
public:
    explicit ArcStroke(QQuickItem* parent = nullptr);

    double startAngle() const { return m_start; }
    void setStartAngle(double degrees);
    double endAngle() const { return m_end; }
    void setEndAngle(double degrees);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double margin() const { return m_margin; }
    void setMargin(double margin);

    // Ends the arc where loaded of total of the circle is covered from startAngle; a total of 0
    // or less leaves no arc.
    Q_INVOKABLE void sweep(double loaded, double total);

    int segmentCount() const;
    // The pen's path in item coordinates: the start point, then one point per segment.
    QList<QPointF> path() const;
    Q_INVOKABLE QVariantList pathPoints() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void arcChanged();
    void strokeChanged();
    void marginChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    double m_start = ArcGeometry::TOP;
    double m_end = ArcGeometry::TOP;
    double m_lineWidth = 1;
    QColor m_color = Qt::white;
    double m_margin = 0;
};
