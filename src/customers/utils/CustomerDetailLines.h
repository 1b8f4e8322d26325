#pragma once

#include "customers/model/vo/CustomerDetailsVO.h"

#include <QString>
#include <QVariantList>

// What the customer details screen shows of a customer: each line only when it has a value,
// the address block only when its first line has one, and the contact bar's entries (call
// and text with every number joined by "&", the evening number without its area code; e-mail
// when there is an address).
class CustomerDetailLines {
public:
    // The filled address lines 1 to 8, one per line; "" when the first line is empty.
    static QString addressText(const AddressVO& address);
    // The area code followed directly by the number, or whichever of the two is filled.
    static QString phoneLine(const QString& areaCode, const QString& number);
    static QString contactNumbers(const CustomerDetailsVO& customer);
    // [{type, data}] in the bar's order.
    static QVariantList contactEntries(const CustomerDetailsVO& customer);
    static bool showsEdit(int allowCustInfoUpdate, const QString& custTyp);
    static bool showsDelete(int allowCustInfoUpdate, int allowDigitalCustDelete,
                            const QString& custTyp);
};
