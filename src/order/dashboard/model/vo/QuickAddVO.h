#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "core/records/RecordMembers.h"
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

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool QUICK_ADD_MEMBERS = RecordMembers::declare<QuickAddVO>({
    {"selectedBrochureID", &QuickAddVO::selectedBrochureID},
    {"selectedProductID", &QuickAddVO::selectedProductID},
    {"quantity", &QuickAddVO::quantity},
    {"selectedCustomer", &QuickAddVO::selectedCustomer},
});
Q_DECLARE_METATYPE(QuickAddVO)
