#pragma once

#include <functional>
#include <memory>

class AnalyticsExtension;
class DeviceFeatures;
class NativeImageLoader;
class PushExtension;

// The one access point to the device's native extensions. Each handle is made on first use by
// the maker the app handed in, and kept for the whole run; tests install their own in its place.
class ANEController {
public:
    // How the app makes each handle; the place that puts the app together chooses them, so
    // that core and the features name only the interfaces.
    struct Makers {
        std::function<std::unique_ptr<DeviceFeatures>()> features;
        std::function<std::unique_ptr<AnalyticsExtension>()> analytics;
        std::function<std::unique_ptr<NativeImageLoader>()> loader;
        std::function<std::unique_ptr<PushExtension>()> push;
    };

    static ANEController* getInstance();

    DeviceFeatures& aneInstance();
    AnalyticsExtension& aneOmnitureInstance();
    NativeImageLoader& nativeLoaderInstance();
    PushExtension& pushInstance();

    // Hands in the makers for the whole process; a handle made already stays as it is.
    static void provide(Makers makers);

    // Each replaces the handle for the whole process (nullptr restores the made one); not owned.
    static void install(DeviceFeatures* features);
    static void install(AnalyticsExtension* analytics);
    static void install(NativeImageLoader* loader);
    static void install(PushExtension* push);

private:
    ANEController();
    ~ANEController();

    Makers m_makers;
    DeviceFeatures* m_installedFeatures = nullptr;
    AnalyticsExtension* m_installedAnalytics = nullptr;
    NativeImageLoader* m_installedLoader = nullptr;
    PushExtension* m_installedPush = nullptr;
    std::unique_ptr<DeviceFeatures> m_features;
    std::unique_ptr<AnalyticsExtension> m_analytics;
    std::unique_ptr<NativeImageLoader> m_loader;
    std::unique_ptr<PushExtension> m_push;
};
