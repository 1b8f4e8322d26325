#pragma once

#include "core/context/Bean.h"
#include "core/events/Event.h"

#include <QString>

class Event;
class GatewayModel;
class ITokenRenewal;
class NativeLocalDataModel;

// Hands the catalogue load to the native database extension and turns its one notification per
// job into the offers model's result events or a token renewal. While a job runs the native
// database file belongs to the extension, so the app's connection to it stays closed.
class ANEDbController : public Bean {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

private:
    void onLoadAndParse(const Event& event);
    void onNotified(const QString& status, const QString& result);
    void finish(const EventKey& outcome);
    void reopen();

    NativeLocalDataModel* m_native = nullptr;
    GatewayModel* m_offers = nullptr;
    ITokenRenewal* m_renewal = nullptr;
    EventBus* m_bus = nullptr;
    bool m_running = false;
    bool m_awaitingRenewal = false;
    bool m_renewed = false;
};
