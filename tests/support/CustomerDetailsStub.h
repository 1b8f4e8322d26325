#pragma once

#include "customers/model/ICustomerDetailsModel.h"

#include <optional>

// The customer list as a test double: a chosen customer and the records, every step of the
// sign-in's set-up a no-op. Doubles that record calls override what they watch.
class CustomerDetailsStub : public ICustomerDetailsModel {
public:
    QVariant selected;
    QList<CustomerVO> customerRecords;

    void getData() override {}
    void resetModel() override {}
    QVariant selectedCustomer() const override { return selected; }
    void loadCustomerList() override {}
    void updateRepDummyCustomer() override {}
    void updateDefaultCustByDummyRep() override {}
    std::optional<CustomerDetailsVO> validateRepEmailInCustomerList(const QString&) const override
    {
        return std::nullopt;
    }
    void updateDefaultCustomerDetails(const CustomerDetailsVO&) override {}
    void updateCustomerCollection(CustomerVO) override {}
    const QList<CustomerVO>& customerList() const override { return customerRecords; }
    CustomerDetailsVO ConvertCustDetailVoCustVo(const CustomerVO&) const override { return {}; }
};
