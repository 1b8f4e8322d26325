#pragma once

#include <QString>

struct DeliveryAddressVO;

// An order's delivery or pick-up address written as the delivery step shows it, for the
// screens after that step that show the same address.
class IShippingAddressLines {
public:
    virtual ~IShippingAddressLines() = default;

    // sorted: the pick-up field order of markets that sort pick-up addresses, each present
    // field followed by a line break; otherwise the market's delivery field list, or without
    // one the address's own lines. Shown in the market's digits, as every number is; the
    // record keeps what the gateway sent.
    virtual QString shownLines(const DeliveryAddressVO& address, bool sorted) const = 0;
};
