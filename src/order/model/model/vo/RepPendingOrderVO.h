#pragma once

#include <QMetaType>
#include <QString>

// The pending order a representative works on, as far as the brochure catalogue reads it.
struct RepPendingOrderVO {
    Q_GADGET
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)

public:
    double cmpgnNr = 0;
    // Two or four digits.
    QString cmpgnYrNr = QStringLiteral("");
};
