#pragma once

#include "core/events/EventKey.h"
#include "core/model/ISavedCustomer.h"
#include "core/service/GatewayModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustomerVO.h"
#include "ICustomerModel.h"
#include "launch/model/ICustomerUpSync.h"

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class CustomerDetailsModel;
class DeviceInfoModel;
class EncryptedLocalDataModel;
class IErrorTexts;
class IPageLoadTracker;
class ISyncModel;
class ISyncState;
class LanguageModel;
class NetworkManager;

// Writes customer profiles to the gateway ("CustProfile"): adds and edits customers from the
// customer form (offline: kept unsent, and sent later by the up-sync), saves the signed-in
// representative as a customer of their own, deletes customers ("deleteCustomer") and loads
// the customer form's fields ("getCustomerAttribute"). Results come as CustomerModelEvent;
// the up-sync's as SyncModelEvent with the caller's key.
//
// Up-sync (addInSyncCustomers): one request per unsent customer of the customer book, all in
// flight together, each answer applied to the customer its request carried. ALL_CUSTOMER_SYNC
// follows once every customer sent is accepted; a refusal with field errors keeps the customer
// in saveCustomerVO and the errors in errorMessage and raises ADD_CUSTOMER_SYNC_ERROR. A
// customer whose request is still out is not sent again; an accepted one is stored at once,
// so that it is not sent again after a restart.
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
    // The kinds of request, as their actions.
    static inline const QString SAVE_CUSTOMER = QStringLiteral("save_customer");
    static inline const QString SAVE_REP_AS_CUSTOMER = QStringLiteral("save_rep_as_customer");
    static inline const QString SEND_OFFLINE_CUSTOMER = QStringLiteral("send_offline_customer");
    static inline const QString SEND_LOOKED_UP_CUSTOMER = QStringLiteral("send_looked_up_customer");
    static inline const QString DELETE_CUSTOMER = QStringLiteral("delete_customer");
    static inline const QString LOAD_CUSTOMER_ATTRIBUTE = QStringLiteral("load_customer_attribute");
    // The names the customer form takes from the form field answer: the market settings' own
    // list of customer names without the county code and the alternate address.
    static const QStringList customerFormFields;

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    // data: the form's customer fields, with its address fields under "addr"; custId: the
    // customer's gateway id ("" for a new one); id: the stored row saved again (0 for none).
    Q_INVOKABLE void addCustomer(const QVariantMap& data, const QString& custId = QString(),
                                 int id = 0);
    void addRepAsCustomer(const CustomerVO& record) override;
    CustomerVO savedCustomerVO() const override { return saveCustomerVO; }
    void deleteCustomer(const CustomerDetailsVO& customer);
    Q_INVOKABLE void addInSyncCustomers(const QString& callFrom) override;
    Q_INVOKABLE void loadCustomerAttribute();
    Q_INVOKABLE void getCustomerId(const QString& email = QString());
    // Stores saveCustomerVO (a customer user's own profile).
    Q_INVOKABLE void saveData();
    QVariantMap rejectedCustomerForm() const override { return customerVOToObject(saveCustomerVO); }
    bool hasRejectedCustomer() const override { return !m_refusals.isEmpty(); }
    // The correction of the refused customer in saveCustomerVO is over (saved or given up):
    // the next refused customer of the up-sync, with its errors, takes its place.
    void correctionDone();
    // The customer's fields and its address's fields side by side, as the customer form takes
    // them; an address field wins over a customer field of the same name.
    QVariantMap customerVOToObject(const CustomerVO& record) const;
    void checkOutage() override;
    // Nothing of this model is stored or loaded by itself.
    Q_INVOKABLE void getData() override {}
    Q_INVOKABLE void resetModel() override {}

    bool hasSavedCustomer() const override { return m_hasSavedCustomer; }
    QString emailAddrTxt() const override { return saveCustomerVO.emailAddrTxt; }
    QString custId() const override { return saveCustomerVO.custId; }

    // The record of the current save; after a refused up-sync, the refused customer.
    CustomerVO saveCustomerVO;
    // Its field errors: pairs of message, ":" and field name, joined by "|".
    QString errorMessage;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onAwaitingToken(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    // The record becomes saveCustomerVO, by which reports name a customer user from then on.
    void keepAsSaved(const CustomerVO& record);
    void sendProfile(const CustomerVO& customer, const QString& action);
    QVariantMap profileFields(const CustomerVO& customer) const;
    QVariantMap objectForm(CustomerVO record) const;
    static QString keyOf(const CustomerVO& customer);
    static QString keyOf(const GatewayCall& call);
    CustomerVO* customerOf(const QString& key);
    bool isAnotherCustomersKey(const CustomerVO& sent, const QString& custId) const;

    void onSaved(const GatewayAnswer& answer);
    void onSaveRefused(const GatewayAnswer& answer);
    void onSaveErrors(const QString& action, const CustomerVO& sent, const QJsonArray& errors);
    void onSaveWithoutProfile(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void onUpSyncAccepted(const QString& key, const QString& custId);
    void onDeleted(const GatewayAnswer& answer);
    void onDeleteRefused(const GatewayAnswer& answer);
    void onAttributes(const GatewayAnswer& answer);
    void raiseDeletionFail(const QJsonArray& errors);

    QString formErrorMessage(const QJsonArray& errors) const;
    QString text(const QString& key) const;
    void raise(const EventKey& type, const QVariant& data = {});
    void raiseSyncEvent(const EventKey& type, const QString& key);
    void track(const QString& errorCode, const QString& errorURL);
    bool isRep() const;

    AppConfigModel* m_appConfig = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    DeviceInfoModel* m_deviceInfo = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    ISyncModel* m_sync = nullptr;
    ISyncState* m_syncState = nullptr;
    IErrorTexts* m_errorTexts = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    QString m_callFrom;
    int m_sent = 0;
    int m_accepted = 0;
    // The customers whose requests are out, by action and key.
    QHash<QString, CustomerVO> m_inFlight;
    bool m_hasSavedCustomer = false;
    // The up-sync's refused customers with their form error messages, oldest first; the first
    // is in saveCustomerVO and errorMessage.
    QList<std::pair<CustomerVO, QString>> m_refusals;
    // A save refusal held while the outage check runs.
    std::optional<GatewayAnswer> m_awaitingOutage;
};
