#pragma once

#include "core/service/GatewayModel.h"
#include "customers/events/CustomerModelEvent.h"
#include "launch/model/ISyncStepProvider.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

class AppConfigModel;
class IRepProfileModel;

// Which representatives know a customer's e-mail address ("custProfileValidate"), asked
// without sign-in. Every outcome is one event on the bus: VALIDATE_CUSTOMER_SUCCESS with the
// listed representatives (RepProfileVO records in the answer's order), the account number of
// interest and the caller's mark, or with the mark alone when the gateway knows no profile
// ("10200"); VALIDATE_CUSTOMER_NOT_FOUND; INVALID_DATA_FORMAT for a fault "400" beside the
// answer; ON_RESULT_ERROR for anything unreadable, a fault alone or a fault of another code;
// NETWORK_FAILURE without an answer. The mark and the account number are kept per call, so an
// answer always reports those of the call it answers. Takes the validation step of a
// customer's sync, which also takes the customer's representative from the answer.
class ValidateCustomerModel : public GatewayModel, public ISyncStepProvider {
    Q_OBJECT
public:
    static inline const QString SYNC_MANAGER_CALL = QStringLiteral("sync_manager");
    static inline const QString VALIDATE_CUSTOMER = QStringLiteral("validate_customer");
    static inline const QString PARSE_STEP = QStringLiteral("parseCustValidateResult");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // withRep: send repAcctNr (only when it is not empty); repAcctNr comes back as
    // repAccountNo with a listed answer either way.
    Q_INVOKABLE virtual void validateCustomer(const QString& email, bool withRep = false,
                                              const QString& repAcctNr = QString(),
                                              const QString& callFrom = QString());

    // The records of an answer's custProfile object, in its order.
    static QList<RepProfileVO> profilesOf(const QJsonObject& custProfile);

    QList<SyncStep> syncSteps() override;

    // The values of the latest call.
    QString callFrom;
    QString repAccountNo;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void beforeAnswer(const GatewayCall& call) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    struct Marks {
        QString callFrom;
        QString repAccountNo;
    };

    void read(const GatewayAnswer& answer);
    void takeRepresentative(const QVariantMap& data);

    AppConfigModel* m_appConfig = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    // The marks of the calls out, by their tags; the answer being read takes its own.
    QHash<quint64, Marks> m_marks;
    Marks m_reading;
    quint64 m_nextTag = 0;
};
