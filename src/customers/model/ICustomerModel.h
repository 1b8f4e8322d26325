#pragma once

#include "core/model/IStoredData.h"
#include "customers/model/vo/CustomerVO.h"

// The customers added on the device.
class ICustomerModel : public IStoredData {
public:
    // Saves the signed-in representative as a customer of their own; ends in
    // CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP, CUSTOMER_DATA_SAVE_FOR_REP_ERROR or
    // CUSTOMER_DATA_FAIL.
    virtual void addRepAsCustomer(const CustomerVO& record) = 0;
    // saveCustomerVO: the record of the last save, with the custId the gateway gave it.
    virtual CustomerVO savedCustomerVO() const = 0;
};
