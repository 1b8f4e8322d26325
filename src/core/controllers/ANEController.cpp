#include "ANEController.h"

#include "platform/analytics/AnalyticsExtension.h"
#include "platform/device/DeviceFeatures.h"
#include "platform/images/NativeImageLoader.h"
#include "platform/push/PushExtension.h"

#include <QtGlobal>

namespace {
// The installed handle, else the one made on first use; a program that handed in no maker is
// put together wrongly, and goes no further.
template <class T>
T& handle(T* installed, std::unique_ptr<T>& made, const std::function<std::unique_ptr<T>()>& make,
          const char* name)
{
    if (installed)
        return *installed;
    if (!made && make)
        made = make();
    if (!made)
        qFatal("ANEController: no %s was handed in", name);
    return *made;
}
} // namespace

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
    return handle(m_installedFeatures, m_features, m_makers.features, "device features");
}

AnalyticsExtension& ANEController::aneOmnitureInstance()
{
    return handle(m_installedAnalytics, m_analytics, m_makers.analytics, "analytics extension");
}

NativeImageLoader& ANEController::nativeLoaderInstance()
{
    return handle(m_installedLoader, m_loader, m_makers.loader, "native image loader");
}

PushExtension& ANEController::pushInstance()
{
    return handle(m_installedPush, m_push, m_makers.push, "push extension");
}

void ANEController::provide(Makers makers)
{
    getInstance()->m_makers = std::move(makers);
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
