#pragma once

#include "StraightLine.h"

// The plain separator line: a solid stroke whose width is colorWeight.
class LineComp : public StraightLine {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double colorWeight READ weight WRITE setWeight NOTIFY strokeChanged)
public:
    explicit LineComp(QQuickItem* parent = nullptr);
};
