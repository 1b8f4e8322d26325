#pragma once

#include <memory>

class AnalyticsExtension;
class DeviceFeatures;
class NativeImageLoader;
class PushExtension;

// The one access point to the device's native extensions. Each handle is made on first use and
// kept for the whole run; tests install their own in place of the desktop ones.
class ANEController {
public:
    static ANEController* getInstance();

    DeviceFeatures& aneInstance();
    AnalyticsExtension& aneOmnitureInstance();
    NativeImageLoader& nativeLoaderInstance();
    PushExtension& pushInstance();

    // Each replaces the handle for the whole process (nullptr restores the desktop one); not owned.
    static void install(DeviceFeatures* features);
    static void install(AnalyticsExtension* analytics);
    static void install(NativeImageLoader* loader);
    static void install(PushExtension* push);

private:
    ANEController();
    ~ANEController();

    DeviceFeatures* m_installedFeatures = nullptr;
    AnalyticsExtension* m_installedAnalytics = nullptr;
    NativeImageLoader* m_installedLoader = nullptr;
    PushExtension* m_installedPush = nullptr;
    std::unique_ptr<DeviceFeatures> m_features;
    std::unique_ptr<AnalyticsExtension> m_analytics;
    std::unique_ptr<NativeImageLoader> m_loader;
    std::unique_ptr<PushExtension> m_push;
};
