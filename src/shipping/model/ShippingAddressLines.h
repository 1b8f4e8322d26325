#pragma once

#include "core/context/Bean.h"
#include "IShippingAddressLines.h"

class AppConfigModel;

// The one writer of an address's shown lines: the delivery step's own screens call it
// directly, the other features through their interface. Bean "shippingAddressLines".
class ShippingAddressLines : public Bean, public IShippingAddressLines {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    QString shownLines(const DeliveryAddressVO& address, bool sorted) const override;
    // As above, under the market settings of config; without them the address's own lines.
    static QString linesOf(AppConfigModel* config, const DeliveryAddressVO& address, bool sorted);

private:
    AppConfigModel* m_config = nullptr;
};
