#pragma once

#include <QString>

// Whether the representative already has a pending order of a campaign and order type, as the
// order-type question of the product search and the spread product list asks it. Implemented
// by the representative's pending order model.
class IPendingOrderTypes {
public:
    virtual ~IPendingOrderTypes() = default;

    virtual bool isOrderTypeExist(double cmpgnNr, double cmpgnYear, const QString& orderTyp) = 0;
};
