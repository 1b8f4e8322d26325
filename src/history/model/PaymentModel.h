#pragma once

#include "core/service/GatewayModel.h"
#include "IPaymentModel.h"

class LanguageModel;

// Registers a payment with "makePayment" before the payment page opens. One payment at a
// time: while one is out (its token renewal included) another is refused, and a payment is
// never sent again but for the renewal of an expired token, so it cannot be registered twice.
class PaymentModel : public GatewayModel, public IPaymentModel {
    Q_OBJECT
public:
    static inline const QString MAKE_PAYMENT_CALL = QStringLiteral("makePayment");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    bool makePayment(const QVariantMap& request) override;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    LanguageModel* m_language = nullptr;
};
