#include "CustomerDetailsModel.h"

#include "AppErrorEvent.h"
#include "Context.h"
#include "EncryptedLocalDataModel.h"
#include "EventBus.h"
#include "ISyncModel.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

#include <algorithm>

void CustomerDetailsModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_sync = context.get<ISyncModel>();
}

void CustomerDetailsModel::loadCustomerList()
{
    calls.append(QStringLiteral("loadCustomerList"));
    Scheduler::current().after(0, this, [this, key = answer] {
        if (key == AppDataEvent::CUSTOMER_LIST_LOADED)
            updateAllCustomerSync();
        m_bus->raise(key);
    });
}

void CustomerDetailsModel::getData()
{
    if (!m_encryptedModel)
        return;
    bool ok = false;
    const QList<CustomerVO> stored = m_encryptedModel->getAllItems<CustomerVO>(&ok);
    if (!ok) {
        m_bus->raise(AppErrorEvent::SQL_DATA_GET_ERROR);
        return;
    }
    m_customers = stored;
    updateAllCustomerSync();
}

void CustomerDetailsModel::resetModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<CustomerVO>();
    m_customers.clear();
}

bool CustomerDetailsModel::saveCustomer(CustomerVO& customer)
{
    if (!m_encryptedModel || !m_encryptedModel->saveItem(customer))
        return false;
    const auto same = std::find_if(m_customers.begin(), m_customers.end(),
                                   [&](const CustomerVO& held) { return held.id == customer.id; });
    if (same == m_customers.end())
        m_customers.append(customer);
    else
        *same = customer;
    return true;
}

void CustomerDetailsModel::removeCustomer(int id)
{
    const auto same = std::find_if(m_customers.cbegin(), m_customers.cend(),
                                   [id](const CustomerVO& held) { return held.id == id; });
    if (same == m_customers.cend())
        return;
    if (m_encryptedModel)
        m_encryptedModel->deleteItem(*same);
    m_customers.erase(same);
}

void CustomerDetailsModel::updateAllCustomerSync()
{
    if (m_sync)
        m_sync->setAllCustomerSync(
            std::none_of(m_customers.cbegin(), m_customers.cend(),
                         [](const CustomerVO& customer) { return customer.inSync == 0; }));
}

QList<SyncStep> CustomerDetailsModel::syncSteps()
{
    // A failed load still goes on.
    return {
        {.name = SyncStepNames::CUSTOMERS,
         .kinds = SyncStep::Full,
         .users = SyncStep::Representative,
         .start =
             [this](ISyncRun&) {
                 loadCustomerList();
                 return true;
             },
         .doneOn = {AppDataEvent::CUSTOMER_LIST_LOADED, AppDataEvent::CUSTOMER_LIST_LOAD_FAILURE}}};
}
