#include "ANEController.h"

#include "core/config/Settings.h"
#include "core/service/HttpCall.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "platform/analytics/DesktopAnalyticsExtension.h"
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/images/DesktopNativeImageLoader.h"
#include "platform/push/LocalPushExtension.h"

ANEController::ANEController() = default;
ANEController::~ANEController() = default;

ANEController* ANEController::getInstance()
{
    // Never destroyed: the handles must outlive every caller, including those torn down at exit.
    static ANEController* const instance = new ANEController;
    return instance;
}

DeviceFeatures& ANEController::aneInstance()
{
    if (m_installedFeatures)
        return *m_installedFeatures;
    if (!m_features)
        m_features = std::make_unique<DesktopDeviceFeatures>(
            [] { return AppStorage::root(); }, [](const QString& text) { Utils::log(text); });
    return *m_features;
}

AnalyticsExtension& ANEController::aneOmnitureInstance()
{
    if (m_installedAnalytics)
        return *m_installedAnalytics;
    if (!m_analytics)
        m_analytics = std::make_unique<DesktopAnalyticsExtension>(
            Settings::value(QStringLiteral("analyticsHitLog")).toBool()
                ? AppStorage::root() + QStringLiteral("/analytics.log")
                : QString(),
            QStringLiteral(":/assets/analytics/AnalyticsKitConfig.json"));
    return *m_analytics;
}

NativeImageLoader& ANEController::nativeLoaderInstance()
{
    if (m_installedLoader)
        return *m_installedLoader;
    if (!m_loader)
        m_loader = std::make_unique<DesktopNativeImageLoader>(
            Settings::integer(QStringLiteral("httpIdleTimeoutMs")),
            HttpCall::maxBytes(HttpCall::Kind::Picture),
            HttpCall::deadlineMs(HttpCall::Kind::Picture));
    return *m_loader;
}

PushExtension& ANEController::pushInstance()
{
    if (m_installedPush)
        return *m_installedPush;
    if (!m_push)
        m_push = std::make_unique<LocalPushExtension>(
            AppStorage::root() + QStringLiteral("/push/deviceToken"),
            QStringLiteral(":/assets/push/PushKitConfig.properties"));
    return *m_push;
}

void ANEController::install(DeviceFeatures* features)
{
    getInstance()->m_installedFeatures = features;
}

void ANEController::install(AnalyticsExtension* analytics)
{
    getInstance()->m_installedAnalytics = analytics;
}

void ANEController::install(NativeImageLoader* loader)
{
    getInstance()->m_installedLoader = loader;
}

void ANEController::install(PushExtension* push)
{
    getInstance()->m_installedPush = push;
}
