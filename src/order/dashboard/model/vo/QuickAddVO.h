#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "customers/model/vo/CustomerDetailsVO.h"

#include <QMetaType>
#include <QString>

// A quick add entry: brochure, line number, quantity and customer. Not stored.
struct QuickAddVO {
    Q_GADGET
    Q_PROPERTY(BrochureVO selectedBrochureID MEMBER selectedBrochureID)
    Q_PROPERTY(QString selectedProductID MEMBER selectedProductID)
    Q_PROPERTY(int quantity MEMBER quantity)
    Q_PROPERTY(CustomerDetailsVO selectedCustomer MEMBER selectedCustomer)
public:
    BrochureVO selectedBrochureID;
    QString selectedProductID;
    int quantity = 0;
    CustomerDetailsVO selectedCustomer;

    bool operator==(const QuickAddVO&) const = default;
};
Q_DECLARE_METATYPE(QuickAddVO)
