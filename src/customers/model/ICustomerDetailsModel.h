#pragma once

#include "core/model/IStoredData.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustomerVO.h"

#include <QString>
#include <QVariant>

#include <optional>

// The customer list, as the application controller loads it and reads the chosen customer.
class ICustomerDetailsModel : public IStoredData {
public:
    // Invalid while no customer is chosen.
    virtual QVariant selectedCustomer() const = 0;

    // ---- What the representative's sign-in sets up ---------------------------------------
    // Ends in AppDataEvent::CUSTOMER_LIST_LOADED, or in an app-wide failure event.
    virtual void loadCustomerList() = 0;
    // The representative as the placeholder customer "0" of the user record.
    virtual void updateRepDummyCustomer() = 0;
    // That placeholder, when there is one, becomes the default customer.
    virtual void updateDefaultCustByDummyRep() = 0;
    // The first customer with that e-mail, letter case ignored; none for an empty e-mail.
    virtual std::optional<CustomerDetailsVO>
    validateRepEmailInCustomerList(const QString& email) const = 0;
    virtual void updateDefaultCustomerDetails(const CustomerDetailsVO& entry) = 0;
    // Adds the record to the list and stores it.
    virtual void updateCustomerCollection(CustomerVO record) = 0;
    // The customer records, in list order.
    virtual const QList<CustomerVO>& customerList() const = 0;
    // The list entry of a customer record.
    virtual CustomerDetailsVO ConvertCustDetailVoCustVo(const CustomerVO& record) const = 0;
};
