#include "UAPushNotificationSingleton.h"

#include "core/controllers/ANEController.h"
#include "platform/push/PushExtension.h"

UAPushNotificationSingleton* UAPushNotificationSingleton::getInstance()
{
    // Never destroyed, like the kit it wraps.
    static UAPushNotificationSingleton* const instance = new UAPushNotificationSingleton;
    return instance;
}

PushExtension& UAPushNotificationSingleton::extension()
{
    PushExtension& current = ANEController::getInstance()->pushInstance();
    if (m_connected == &current)
        return current;
    if (m_connected)
        disconnect(m_connected, nullptr, this, nullptr);
    m_connected = &current;
    connect(&current, &PushExtension::deviceRegistered, this,
            &UAPushNotificationSingleton::deviceRegistered);
    connect(&current, &PushExtension::messageOpened, this,
            &UAPushNotificationSingleton::messageOpened);
    return current;
}

void UAPushNotificationSingleton::init()
{
    extension().init();
}

void UAPushNotificationSingleton::subscribe()
{
    extension().subscribe();
}

void UAPushNotificationSingleton::setBadgeNumber(const QString& number)
{
    extension().setBadgeNumber(number);
}
