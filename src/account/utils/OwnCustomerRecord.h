#pragma once

#include "configuration/model/vo/FieldItemVO.h"
#include "customers/model/vo/CustomerVO.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

// The customer record of the representative's own customer entry, built from the profile by
// the market's customer field list: account, type "AN", e-mail and a "HOME" address, then
// every required field, copied from the profile member of the same name or filled from the
// profile's home address (else its first). Coded address fields collect {value, field} pairs
// and take the code the address reference data give for them, else the value itself.
class OwnCustomerRecord {
public:
    // The code for the path of {value, field} pairs, top level first; "" when none.
    using CodeLookup = std::function<QString(const QVariantList& path)>;

    // codedValues: the pairs collected so far for this customer list answer; extended here.
    static CustomerVO build(const RepProfileVO& profile, const QList<FieldItemVO>& fields,
                            QVariantList& codedValues, const CodeLookup& codeByLabel);

    // The source address: the first whose addrLocTyp is "HOME" in any letter case, else the
    // first; nullptr without addresses.
    static const RepProfileAddressVO* sourceAddress(const RepProfileVO& profile);
};
