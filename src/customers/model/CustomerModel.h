#pragma once

#include "CustomerVO.h"
#include "EventKey.h"
#include "GatewayModel.h"
#include "ICustomerModel.h"
#include "ICustomerUpSync.h"
#include "ISavedCustomer.h"

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QVariantMap>

class AppConfigModel;
class CustomerDetailsModel;
class IErrorTexts;
class ISyncModel;

// Writes the representative's customer profiles to the gateway ("CustProfile"). So far it
// sends the customers added while offline (addInSyncCustomers): one request per unsent
// customer of the customer book, all in flight together, each answer applied to the customer
// its request carried. The outcome comes as SyncModelEvent with the caller's key:
// ALL_CUSTOMER_ALREADY_SYNC when none was unsent, ALL_CUSTOMER_SYNC once every customer sent
// is accepted, ALL_CUSTOMER_SYNC_ERROR for a refusal without field errors; a refusal with
// field errors keeps the customer in saveCustomerVO and the errors in errorMessage and raises
// ADD_CUSTOMER_SYNC_ERROR. A customer whose request is still out is not sent again. An
// accepted customer is stored at once, so that it is not sent again after a restart.
class CustomerModel : public GatewayModel,
                      public ICustomerUpSync,
                      public ISavedCustomer,
                      public ICustomerModel {
    Q_OBJECT
public:
    static inline const QString SYNC_CUSTOMER_APPLICATION =
        QStringLiteral("SYNC_CUSTOMER_APPLICATION");
    static inline const QString SYNC_CUSTOMER_WISHLIST_CALL =
        QStringLiteral("sync_customer_wishlist_call");
    static inline const QString CUSTOMER_TYPE_AN = QStringLiteral("AN");
    static inline const QString CUSTOMER_TYPE_AE = QStringLiteral("AE");
    static inline const QString CUSTOMER_ADDR_LOCK_TYPE = QStringLiteral("HOME");
    // Current action of an up-sync request.
    static inline const QString SEND_OFFLINE_CUSTOMER = QStringLiteral("send_offline_customer");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void addInSyncCustomers(const QString& callFrom) override;
    // The refused customer corrected in its form: stored under its own row as not sent, then
    // sent again as a new profile. Outside an up-sync round it raises no end event.
    Q_INVOKABLE void resendCustomer(const QVariantMap& form);
    QVariantMap rejectedCustomerForm() const override { return customerVOToObject(saveCustomerVO); }
    // The customer's fields and its address's fields side by side, as the customer form takes
    // them; an address field wins over a customer field of the same name.
    QVariantMap customerVOToObject(const CustomerVO& record) const;
    // Nothing of this model is stored or loaded by itself.
    Q_INVOKABLE void getData() override {}
    Q_INVOKABLE void resetModel() override {}

    bool hasSavedCustomer() const override { return m_hasSavedCustomer; }
    QString emailAddrTxt() const override { return saveCustomerVO.emailAddrTxt; }
    QString custId() const override { return saveCustomerVO.custId; }

    // The customer the gateway refused last.
    CustomerVO saveCustomerVO;
    // Its field errors: pairs of message, ":" and field name, joined by "|".
    QString errorMessage;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    void send(const CustomerVO& customer);
    QVariantMap profileFields(const CustomerVO& customer) const;
    static QString keyOf(const CustomerVO& customer);
    static QString keyOf(const GatewayCall& call);
    CustomerVO* customerOf(const QString& key);
    QString formErrorMessage(const QJsonArray& errors) const;
    void raiseSyncEvent(const EventKey& type, const QString& key);

    AppConfigModel* m_appConfig = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    ISyncModel* m_sync = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    QString m_callFrom;
    int m_sent = 0;
    int m_accepted = 0;
    // The customers whose requests are out, by key.
    QHash<QString, CustomerVO> m_inFlight;
    bool m_hasSavedCustomer = false;
};
