#pragma once

#include "StraightLine.h"

#include <QList>

// A dashed line: dashes alternates drawn and skipped lengths, starting with a dash. An empty
// pattern, one that adds up to 0 or less, or a line of no length draws nothing.
class DashedLine : public StraightLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> dashes READ dashes WRITE setDashes NOTIFY dashesChanged)
public:
    explicit DashedLine(QQuickItem* parent = nullptr);

    QList<double> dashes() const { return m_dashes; }
    void setDashes(const QList<double>& dashes);

Q_SIGNALS:
    void dashesChanged();

protected:
    void paintLine(QPainter* painter) override;

private:
    QList<double> m_dashes{10, 10};
};
