#pragma once

#include "AppDataEvent.h"
#include "BaseService.h"
#include "CustomerVO.h"
#include "EventKey.h"
#include "ICustomerDetailsModel.h"
#include "ISyncStepProvider.h"

#include <QList>
#include <QStringList>

class EncryptedLocalDataModel;
class EventBus;
class ISyncModel;

// The representative's customer book: the customers in memory and their rows in
// "CustomerVO_Tbl". Stands in for the customer list model until it is built: the list load
// records the call and answers after a turn with `answer`, keeping the customers held, as the
// customer service's answer comes. Whether every customer has reached the gateway
// (SyncModel.isAllCustomerSync) follows from the customers held. Takes the customers step of a
// representative's sync.
class CustomerDetailsModel : public BaseService,
                             public ISyncStepProvider,
                             public ICustomerDetailsModel {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadCustomerList();
    // The stored customers become the list.
    Q_INVOKABLE void getData() override;
    // Deletes the stored customers and empties the list.
    Q_INVOKABLE void resetModel() override;
    // The customer screens choose a customer once they exist; until then none is chosen.
    QVariant selectedCustomer() const override { return {}; }

    QList<CustomerVO>& customerList() { return m_customers; }
    // Stores the customer (a new row, or its row by id) and puts it into the list in place of
    // the entry of the same id. False when it could not be stored.
    bool saveCustomer(CustomerVO& customer);
    // Removes the customer of that id from the list and from the table.
    void removeCustomer(int id);

    QList<SyncStep> syncSteps() override;

    // CUSTOMER_LIST_LOADED, or CUSTOMER_LIST_LOAD_FAILURE.
    EventKey answer = AppDataEvent::CUSTOMER_LIST_LOADED;
    QStringList calls;

private:
    void updateAllCustomerSync();

    EventBus* m_bus = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
    ISyncModel* m_sync = nullptr;
    QList<CustomerVO> m_customers;
};
