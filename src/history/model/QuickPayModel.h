#pragma once

#include "core/service/GatewayModel.h"
#include "IQuickPayModel.h"

#include <QJsonObject>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class LanguageModel;

// Sends a quick payment through "quickPay". A payment is never sent again on its own but for
// the renewal of an expired token ("600"), and one is out at a time, so it cannot be taken
// twice; a new payment replaces an answer still held for the outage check. The PIN leaves the kept
// envelope as soon as its answer is read, and every log copy of the request masks it.
class QuickPayModel : public GatewayModel, public IQuickPayModel {
    Q_OBJECT
public:
    static inline const QString QUICK_PAY_CALL = QStringLiteral("quickPay");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    bool doQuickPayment(const Money& paymentAmt, const QString& quickPayPin) override;
    // No outage is in force: the kept answer is read on.
    void checkOutage() override;

    // The members of the last envelope sent; the PIN only until its answer is read.
    QVariantMap currentParamObj() const { return m_currentParamObj; }

protected:
    void beforeAnswer(const GatewayCall& call) override;
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onUnreadableAnswer(const GatewayCall& call) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void readOutcome(const GatewayAnswer& answer);
    void raiseFailure(const GatewayAnswer& answer);

    AppConfigModel* m_appConfig = nullptr;
    LanguageModel* m_language = nullptr;
    QVariantMap m_currentParamObj;
    // The answer that waits for the outage check's verdict.
    std::optional<GatewayAnswer> m_jsonData;
};
