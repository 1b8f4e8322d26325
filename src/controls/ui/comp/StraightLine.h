#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPen;

// A straight line from (xFrom, yFrom) to (xTo, yTo) in its own coordinates, with a solid stroke
// of color and weight (0 is the thinnest line the screen can draw). The item is as large as the
// line's bounding box plus the stroke, which lies inside it.
class StraightLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double xFrom READ xFrom WRITE setXFrom NOTIFY geometryChanged)
    Q_PROPERTY(double yFrom READ yFrom WRITE setYFrom NOTIFY geometryChanged)
    Q_PROPERTY(double xTo READ xTo WRITE setXTo NOTIFY geometryChanged)
    Q_PROPERTY(double yTo READ yTo WRITE setYTo NOTIFY geometryChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY strokeChanged)
    Q_PROPERTY(double weight READ weight WRITE setWeight NOTIFY strokeChanged)
public:
    explicit StraightLine(QQuickItem* parent = nullptr);

    double xFrom() const { return m_from.x(); }
    void setXFrom(double x);
    double yFrom() const { return m_from.y(); }
    void setYFrom(double y);
    double xTo() const { return m_to.x(); }
    void setXTo(double x);
    double yTo() const { return m_to.y(); }
    void setYTo(double y);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double weight() const { return m_weight; }
    void setWeight(double weight);

    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void geometryChanged();
    void strokeChanged();

protected:
    QPen pen() const;
    // Draws the line; the painter is already moved so the stroke lies inside the item.
    virtual void paintLine(QPainter* painter);

private:
    void relayout();

    QPointF m_from;
    QPointF m_to;
    QColor m_color = Qt::black;
    double m_weight = 0;
};
