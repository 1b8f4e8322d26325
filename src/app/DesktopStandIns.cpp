/*
 * Connects the app's device interfaces to their desktop implementations by registering makers, not
 * finished objects. Five services go to their own interfaces, the native extensions go to
 * ANEController as one set of makers, and the web local store has its own maker. Paths and
 * settings inside the makers are read when a maker runs. The camera is the exception: the caller
 * asks for it directly and names its owner.
 */
#include "DesktopStandIns.h"

#include "core/config/Settings.h"
#include "core/controllers/ANEController.h"
#include "core/service/HttpCall.h"
#include "core/storage/AppStorage.h"
#include "core/utils/Utils.h"
#include "DesktopWebLocalStore.h"
#include "platform/analytics/DesktopAnalyticsExtension.h"
#include "platform/camera/DesktopDeviceCamera.h"
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/images/DesktopNativeImageLoader.h"
#include "platform/links/DesktopUrlOpener.h"
#include "platform/mail/DesktopMailComposer.h"
#include "platform/photos/DesktopPhotoLibrary.h"
#include "platform/push/LocalPushExtension.h"
#include "platform/system/DesktopPlatformInfo.h"
#include "platform/web/DesktopNativeWebView.h"

namespace {
// Made on first use and kept to the end of the run, as a device's services are.
template <class T, class Interface>
Interface& kept()
{
    // One object for each pair of T and Interface, built on the first call and destroyed at
    // program exit. Callers get a reference and must not delete it.
    static T handle;
    return handle;
}
} // namespace

void DesktopStandIns::install()
{
    // Passing the address of kept registers the function without calling it, so nothing is built
    // yet.
    UrlOpener::provide(&kept<DesktopUrlOpener, UrlOpener>);
    MailComposer::provide(&kept<DesktopMailComposer, MailComposer>);
    PhotoLibrary::provide(&kept<DesktopPhotoLibrary, PhotoLibrary>);
    PlatformInfo::provide(&kept<DesktopPlatformInfo, PlatformInfo>);
    // Web views are not shared: each call makes a new one for the engine it is given. Clearing
    // cookies is a separate static call that needs no view.
    NativeWebView::provide([](QQmlEngine* engine) { return new DesktopNativeWebView(engine); },
                           [] { DesktopNativeWebView::clearCookies(); });

    ANEController::Makers makers;
    // The storage root and the log are passed as functions, so they are asked for when used and
    // not fixed here.
    makers.features = []() -> std::unique_ptr<DeviceFeatures> {
        return std::make_unique<DesktopDeviceFeatures>(
            [] { return AppStorage::root(); }, [](const QString& text) { Utils::log(text); });
    };
    // An empty path stands for no hit log. With the setting on and a root of "/data", the path is
    // "/data/analytics.log".
    makers.analytics = []() -> std::unique_ptr<AnalyticsExtension> {
        return std::make_unique<DesktopAnalyticsExtension>(
            Settings::value(QStringLiteral("analyticsHitLog")).toBool()
                ? AppStorage::root() + QStringLiteral("/analytics.log")
                : QString(),
            QStringLiteral(":/assets/analytics/AnalyticsKitConfig.json"));
    };
    // Uses the same size limit and deadline as the Picture kind of HTTP call, so changing those
    // changes this loader too.
    makers.loader = []() -> std::unique_ptr<NativeImageLoader> {
        return std::make_unique<DesktopNativeImageLoader>(
            Settings::integer(QStringLiteral("httpIdleTimeoutMs")),
            HttpCall::maxBytes(HttpCall::Kind::Picture),
            HttpCall::deadlineMs(HttpCall::Kind::Picture));
    };
    // main casts the push instance to LocalPushExtension to deliver messages; another type here
    // would give it a null pointer.
    makers.push = []() -> std::unique_ptr<PushExtension> {
        return std::make_unique<LocalPushExtension>(
            AppStorage::root() + QStringLiteral("/push/deviceToken"),
            QStringLiteral(":/assets/push/PushKitConfig.properties"));
    };
    ANEController::provide(std::move(makers));
    // Each call makes a new store without a parent, so whoever receives the pointer has to take
    // care of its lifetime.
    WebLocalStore::provide([]() -> WebLocalStore* { return new DesktopWebLocalStore(); });
}

DeviceCamera* DesktopStandIns::camera(QObject* parent)
{
    return new DesktopDeviceCamera(parent);
}
