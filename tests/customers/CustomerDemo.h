#pragma once

#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/model/PersistenceModel.h"
#include "customers/model/CustomerDetailsModel.h"
#include "support/DemoMarket.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The app in demonstration mode on a temporary storage, the network reported up by a loopback
// probe: the demo representative signed in on the packaged answer of the market, and the
// packaged customer book loaded. ready() is false when a step did not get there.
class CustomerDemo {
public:
    explicit CustomerDemo(const QString& market)
    {
        PersistenceModel::unload();
        running = std::make_unique<RunningApp>();
        if (!running->window)
            return;
        chooseDemoMarket(*running, market);
        if (QTest::currentTestFailed())
            return;
        login = running->context->get<LoginModel>();
        config = running->context->get<AppConfigModel>();
        customers = running->context->get<CustomerDetailsModel>();
        if (!login || !config || !customers)
            return;
        login->validateRepUser("demo", "secret");
        if (!QTest::qWaitFor([this] { return !config->userVO().token.isEmpty(); }, 10000))
            return;
        config->userVO().isRep = 1;
        if (customers->customerGroupList().isEmpty())
            customers->loadCustomerList();
        m_ready =
            QTest::qWaitFor([this] { return customers->customerGroupList().size() > 10; }, 10000);
    }
    ~CustomerDemo()
    {
        running.reset();
        Settings::clearOverrides();
    }

    bool ready() const { return m_ready; }

    TempAppStorage storage;
    std::unique_ptr<RunningApp> running;
    LoginModel* login = nullptr;
    AppConfigModel* config = nullptr;
    CustomerDetailsModel* customers = nullptr;

private:
    bool m_ready = false;
};
