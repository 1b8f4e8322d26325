#pragma once

#include "core/service/GatewayModel.h"
#include "CustomerEntryList.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustomerVO.h"
#include "ICustomerDetailsModel.h"
#include "ISelectedCustomer.h"
#include "launch/model/ISyncStepProvider.h"

#include <QJsonObject>
#include <QList>

#include <optional>

class AppConfigModel;
class EncryptedLocalDataModel;
class IPageLoadTracker;
class IRepProfileModel;
class ISyncModel;
class ISyncState;

// The representative's customer book: the customer records (customerList, stored in
// "CustomerVO_Tbl"), one entry per record sorted by name (customerDetailList) and the list
// the screens show, with a heading row before each new initial (customerGroupList). Both
// entry lists are rebuilt whole after every load and change, so holders of an old list keep
// its content. Loads the book from "GetCustomerDetails"; keeps customers added offline until
// they are sent. Holds the selected customer and sets the default customer and the
// representative's own entry in the user record. Takes the customers step of a sync.
class CustomerDetailsModel : public GatewayModel,
                             public ISyncStepProvider,
                             public ICustomerDetailsModel,
                             public ISelectedCustomer {
    Q_OBJECT
    Q_PROPERTY(QVariant selectedCustomer READ selectedCustomer WRITE setSelectedCustomer NOTIFY
                   selectedCustomerChanged)
public:
    static inline const QString REFRESH_CUSTOMER_LIST = QStringLiteral("refresh_customer_list");
    static inline const QString LOAD_CUSTOMER_LIST = QStringLiteral("");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    Q_INVOKABLE void loadCustomerList() override;
    // The same request; its success raises CUSTOMER_DETAILS_LOADED.
    Q_INVOKABLE void refreshCustomerList();
    // The stored customers become the list.
    Q_INVOKABLE void getData() override;
    // Deletes the stored customers, empties the lists, forgets the selection and own entry.
    Q_INVOKABLE void resetModel() override;
    Q_INVOKABLE void checkAllCustomerSync();

    // An empty variant while none is chosen, else a CustomerDetailsVO.
    QVariant selectedCustomer() const override;
    void setSelectedCustomer(const QVariant& customer);
    QVariant chosenCustomer() const override { return selectedCustomer(); }
    void setChosenCustomer(const QVariant& customer) override { setSelectedCustomer(customer); }

    QList<CustomerVO>& customerList() { return m_customerList; }
    const QList<CustomerVO>& customerList() const override { return m_customerList; }
    QList<CustomerDetailsVO> customerDetailList() const { return m_customerDetailList.values(); }
    QList<CustomerDetailsVO> customerGroupList() const { return m_customerGroupList.values(); }

    // Stores the customer (a new row, or its row by id) and puts it into the list in place of
    // the record of the same id. False when it could not be stored.
    bool saveCustomer(CustomerVO& customer);

    void updateCustomerCollection(CustomerVO record) override;
    void updateCustomerList(const CustomerVO& record);
    void updateCustomerEditList(CustomerVO record);
    void addAndUdateCustomerList(CustomerVO record);
    // Takes its own copy: the record given may be one of the list it replaces.
    void deleteAndUdateCustomerList(CustomerVO record);
    // The record of the entry: by customer id, or by its row while it has none.
    CustomerVO getCustomerVO(const CustomerDetailsVO& entry) const;
    CustomerDetailsVO ConvertCustDetailVoCustVo(const CustomerVO& record) const override;
    std::optional<CustomerDetailsVO>
    validateRepEmailInCustomerList(const QString& email) const override;
    void updateDefaultCustomerDetails(const CustomerDetailsVO& entry) override;
    Q_INVOKABLE void updateDefaultCustDetails();
    Q_INVOKABLE void updateRepDummyCustomer() override;
    Q_INVOKABLE void updateDefaultCustByDummyRep() override;

    QList<SyncStep> syncSteps() override;

Q_SIGNALS:
    void selectedCustomerChanged();

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onAwaitingToken(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;

private:
    void requestList(const QString& action, const QString& retryMethod);
    void takeList(QList<CustomerVO> answered);
    void rebuildLists();
    void storeRecord(CustomerVO& record);
    void deleteStoredRow(int id);
    qsizetype indexOfRow(int id) const;
    bool isSyncing() const;

    AppConfigModel* m_appConfig = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    ISyncModel* m_sync = nullptr;
    ISyncState* m_syncState = nullptr;
    IRepProfileModel* m_repProfile = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
    QList<CustomerVO> m_customerList;
    CustomerEntryList m_customerDetailList;
    CustomerEntryList m_customerGroupList;
    std::optional<CustomerDetailsVO> m_selectedCustomer;
    QJsonObject m_jsonData;
};
