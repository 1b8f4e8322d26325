#pragma once

#include "BaseService.h"
#include "CustomerModelEvent.h"
#include "EventKey.h"
#include "ISyncStepProvider.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class EventBus;
class IRepProfileModel;

// Which representatives know a customer's e-mail address. Stands in until the validation
// model is built: it records the validations asked of it and answers each one after a turn
// with `answer`: a success lists `repProfileList` (or, empty, nothing but the caller's tag), as
// the service's answer comes. Takes the validation step of a customer's sync, which also takes
// the customer's representative from the answer.
class ValidateCustomerModel : public BaseService, public ISyncStepProvider {
    Q_OBJECT
public:
    static inline const QString SYNC_MANAGER_CALL = QStringLiteral("sync_manager");

    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void validateCustomer(const QString& email, bool withRep, const QString& repAcctNr,
                                      const QString& callFrom);

    QList<SyncStep> syncSteps() override;

    // VALIDATE_CUSTOMER_SUCCESS or VALIDATE_CUSTOMER_NOT_FOUND.
    EventKey answer = CustomerModelEvent::VALIDATE_CUSTOMER_SUCCESS;
    // The representatives a success lists (RepProfileVO records or their maps).
    QVariantList repProfileList;
    QStringList calls;

private:
    void takeRepresentative(const QVariantMap& data);

    EventBus* m_bus = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
};
