#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

class AppConfigModel;
class CounterModel;
class Event;
class IPageLoadTracker;
class IPushController;
class MyMessagesModel;

// The in-box screen's link to the in-box model: passes the screen's requests on and turns the
// model's outcomes into the screen's events. One per screen.
class MyMessagesPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    Q_INVOKABLE void getMessageList();
    // Mode "delete" also shows the busy overlay.
    Q_INVOKABLE void updateMessageStatus(const QVariantList& entries, const QString& mode);
    // An outage notice tapped in the list: the outage check shows it unless an outage is in force.
    Q_INVOKABLE void checkOutage(const QString& outageMsg, const QString& outageTitle);
    // A message's payload, routed like an opened push message when it is a JSON object of more
    // than 5 characters; anything else is ignored. The busy overlay hides either way.
    Q_INVOKABLE void handleNotificationByEmail(const QString& metaDataTxt);

    // Whether an opened screen loads the list, or shows the held one. A held list without a
    // load time counts as loaded now, and is loaded.
    bool needsReload();
    // The market's time format for the rows' age texts: non-zero means 24 hours.
    Q_INVOKABLE int use24HourTimeFormat() const;
    // The shown unread count becomes the message counter (0 below 1): badges, menu and the
    // stored counters follow.
    void publishUnreadCount(int count);
    // The analytics click of a delete, one message or several.
    void trackDeleteClick();

    MyMessagesModel* model() const { return m_model; }

Q_SIGNALS:
    // A read or delete was refused; the shown list stays as it was.
    void updateRefused();

private:
    void onUpdateFailure(const Event& event);

    MyMessagesModel* m_model = nullptr;
    IPushController* m_push = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    CounterModel* m_counter = nullptr;
    IPageLoadTracker* m_tracker = nullptr;
};
