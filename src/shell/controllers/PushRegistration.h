#pragma once

#include "ControllerPart.h"

// Registration of the device for push messages: the preferences, all "Y" to register or all
// "N" to unregister, go to the push side with PushEvent::UN_REGISTER in both cases; the push
// side tells the two apart by the values. The generic notifications follow only in markets
// that offer them.
class PushRegistration : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void registerRepForPushNotifications();
    void unRegisterRepForPushNotifications();

private:
    void send(const QString& value);
};
