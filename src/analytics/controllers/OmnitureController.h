#pragma once

#include "analytics/model/IOmnitureController.h"
#include "core/context/Bean.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class AppConfigModel;
class Event;
class NetworkManager;
class OmnitureConfigModel;
class OmnitureTracker;

// Turns the analytics hits of the bus into calls of the analytics extension: it fills the
// variable record afresh for every hit (reset, the hit's own values, the connection, the null
// pass) and hands the record over as positional texts. Page loads, clicks and error hits that
// fail are dropped silently; a menu click without data fails loudly, as a handler fault.
class OmnitureController : public Bean, public IOmnitureController {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void initVariables() override;
    void attachDispatcher(EventBus* bus) override;
    void setMarket(const QString& country, const QString& language,
                   const QString& currencyCode) override;

    void trackPageLoad(const Event& event);
    void trackClick(const Event& event);
    void trackGlobalNavClick(const Event& event);
    void trackOmnitureMessageError(const Event& event);

    // The page name (after the public-profile suffix) and section of the last page load.
    QString currentPageName = QStringLiteral("");
    QString currentSection = QStringLiteral("");

    OmnitureConfigModel* omnitureModel = nullptr;

private:
    QString userType() const;
    QString sentUserType() const;
    QString connection() const;
    // The data's viewPageName when it has that key, else the page name of the last page load.
    QString givenOrCurrentPageName(const QVariantMap& data) const;
    void sendPageLoad(const QString& section);
    void sendLink(const QString& section, const QString& linkType, const QString& linkName);

    QPointer<AppConfigModel> m_appConfigModel;
    QPointer<NetworkManager> m_networkManager;
    QPointer<OmnitureTracker> m_tracker;
    QString m_runId;
};
