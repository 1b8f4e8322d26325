/*
 * Checks what the application derives from its platform: device kind, OS version, identity, scale
 * factor and connection type. A fake platform or fake device features object declared in a test
 * stands in for the real one during the calls that follow, so it has to exist before them. Utils
 * and AppUtils each report a device type of their own, and the tests compare both. Table-driven
 * tests take their rows from the function of the same name ending in _data.
 */
#include "core/config/Settings.h"
#include "core/controllers/ANEController.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "platform/device/DesktopDeviceFeatures.h"
#include "platform/images/NativeImageLoader.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakePlatformInfo.h"
#include "support/TempAppStorage.h"

#include <QTest>

using Interfaces = QList<PlatformInfo::NetworkInterface>;
// Test data columns store their values by meta type, so the list type is declared as one to be
// usable in addColumn and QFETCH.
Q_DECLARE_METATYPE(Interfaces)

// Device kind and OS version from the OS text, app identity, the version check, the scale
// factor and the connection type, with the platform and the device features faked.
class tst_DeviceUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void deviceFromOsText_data();
    void deviceFromOsText();
    void settingOverridesThePlatform();
    void desktopLinuxRunsTheAndroidBranches();
    void appIdentityComesFromThePackage();
    void storedVersionIsTheRunningOne_data();
    void storedVersionIsTheRunningOne();
    void checkOldAppVersion_data();
    void checkOldAppVersion();
    void scaleFactor_data();
    void scaleFactor();
    void connectionTypeFromInterfaces_data();
    void connectionTypeFromInterfaces();
    void connectionTypeFromDeviceFeatures_data();
    void connectionTypeFromDeviceFeatures();
    void accessPointKeepsItsHandles();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_DeviceUtils::init()
{
    m_storage = std::make_unique<TempAppStorage>();
}

// The runtime DPI is static and would carry over into the next test; 0 puts it back to the unknown
// class, which scales by 1.0.
void tst_DeviceUtils::cleanup()
{
    AppUtils::setRuntimeDPI(0);
    m_storage.reset();
}

void tst_DeviceUtils::deviceFromOsText_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("osVersion");
    QTest::addColumn<int>("appDeviceType");
    QTest::addColumn<bool>("ios7");
    // The version stops at the first character that is neither digit nor dot, so
    // "3.4.0-perf-g1a2b" gives 3.4.0.
    QTest::newRow("android") << "Linux 3.4.0-perf-g1a2b armv7l"
                             << "ANDROID"
                             << "3.4.0" << 1001 << false;
    QTest::newRow("iOS 7") << "iPhone OS 7.1 (11D167)"
                           << "IOS"
                           << "7.1" << 1002 << true;
    // The iOS 7 check means 7 or later, and 10 has to pass it although its first digit is below 7.
    QTest::newRow("iOS 10") << "iPhone OS 10.3.1"
                            << "IOS"
                            << "10.3.1" << 1002 << true;
    QTest::newRow("iOS 6") << "iPhone OS 6.1.3"
                           << "IOS"
                           << "6.1.3" << 1002 << false;
    // Here the two device types part: Utils reports none, while AppUtils falls back to 1002, the
    // same number as for iOS.
    QTest::newRow("windows") << "Windows 10"
                             << ""
                             << "" << 1002 << false;
    // A version can be found even where Utils knows no device type.
    QTest::newRow("mac") << "Mac OS 10.15.7"
                         << ""
                         << "10.15.7" << 1002 << false;
}

void tst_DeviceUtils::deviceFromOsText()
{
    QFETCH(QString, osText);
    QFETCH(QString, deviceType);
    QFETCH(QString, osVersion);
    QFETCH(int, appDeviceType);
    QFETCH(bool, ios7);
    FakePlatformInfo platform(osText);
    QCOMPARE(Utils::getDeviceType(), deviceType);
    QCOMPARE(Utils::isAndroid(), deviceType == Utils::DEVICE_ANDROID);
    QCOMPARE(Utils::getDeviceOSVersion(), osVersion);
    QCOMPARE(AppUtils::getDeviceType(), appDeviceType);
    QCOMPARE(Utils::isIOS7(), ios7);
    // The native loader is used for both known device types, on iOS 6 as well, and not for the
    // Windows and Mac rows.
    QCOMPARE(Utils::useNativeImageLoader(), !deviceType.isEmpty());
}

void tst_DeviceUtils::settingOverridesThePlatform()
{
    FakePlatformInfo platform(QStringLiteral("Linux 6.1.0-18-amd64"));
    // The platform text alone would give ANDROID, so the iOS results below can only come from the
    // setting.
    Settings::setOverride(QStringLiteral("osText"), QStringLiteral("iPhone OS 7.1 (11D167)"));
    QCOMPARE(Utils::getOSText(), QStringLiteral("iPhone OS 7.1 (11D167)"));
    QCOMPARE(Utils::getDeviceType(), Utils::DEVICE_IOS);
    QCOMPARE(AppUtils::getDeviceType(), AppUtils::DEVICE_IOS);
}

// Uses no fake platform, so it reads the OS text of the machine it runs on and passes only on
// Linux. A kernel suffix such as "-18-amd64" must be cut from the version.
void tst_DeviceUtils::desktopLinuxRunsTheAndroidBranches()
{
    QVERIFY(Utils::getOSText().startsWith(QLatin1String("Linux ")));
    QCOMPARE(Utils::getDeviceType(), Utils::DEVICE_ANDROID);
    QCOMPARE(AppUtils::getDeviceType(), AppUtils::DEVICE_ANDROID);
    QVERIFY(!Utils::getDeviceOSVersion().isEmpty());
    QVERIFY(!Utils::getDeviceOSVersion().contains(u'-'));
}

void tst_DeviceUtils::appIdentityComesFromThePackage()
{
    FakePlatformInfo platform;
    QCOMPARE(Utils::getAppId(), QStringLiteral("com.example.app"));
    QCOMPARE(Utils::getBundleIdentifier(), QStringLiteral("com.example.app"));
    QCOMPARE(Utils::getAppVersion(), QStringLiteral("2.1.0"));
    // The label is the version followed by the build number in parentheses.
    QCOMPARE(Utils::getAppVersionLabel(), QStringLiteral("2.1.0 (42)"));
    QCOMPARE(Utils::getAppName(), QStringLiteral("Example"));
}

void tst_DeviceUtils::storedVersionIsTheRunningOne_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("a version replaces the stored one") << "2.1.0" << QVariant("2.1.0");
    QTest::newRow("an empty version keeps the stored one") << "" << QVariant("1.9.9");
}

void tst_DeviceUtils::storedVersionIsTheRunningOne()
{
    QFETCH(QString, running);
    QFETCH(QVariant, stored);
    FakePlatformInfo platform;
    platform.version = running;
    // Stores a version that differs from the running one, so that a replaced value can be told
    // from a kept one.
    PersistenceModel::setValue("versionNumber", "1.9.9");
    Utils::updateAppVersion();
    QCOMPARE(PersistenceModel::getValue("versionNumber"), stored);
}

void tst_DeviceUtils::checkOldAppVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("old");
    // The rows put the boundary at 2.0.0: versions below it are old, 2.0.0 itself is not.
    QTest::newRow("1.9.9") << "1.9.9" << true;
    QTest::newRow("2.0.0") << "2.0.0" << false;
    QTest::newRow("2.0.1") << "2.0.1" << false;
    // Compared as text, "10" would sort before "2" and count as old.
    QTest::newRow("10.0.0 compared as a number") << "10.0.0" << false;
    QTest::newRow("1.10.0") << "1.10.0" << true;
    // Fewer than three parts is never old, even though 1.9 would be below 2.0.0.
    QTest::newRow("two parts") << "1.9" << false;
    QTest::newRow("no dot") << "199" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("fourth part ignored") << "2.0.0.1" << false;
    QTest::newRow("part not a number counts as 0") << "2.x.0" << false;
    // The first part becomes 0, so this compares as 0.9.9 and is old, while 2.x.0 above becomes
    // 2.0.0 and is not.
    QTest::newRow("first part not a number") << "x.9.9" << true;
}

void tst_DeviceUtils::checkOldAppVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, old);
    QCOMPARE(Utils::checkOldAppVersion(version), old);
}

void tst_DeviceUtils::scaleFactor_data()
{
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<double>("factor");
    QTest::newRow("unknown") << 0 << 1.0;
    QTest::newRow("160") << 160 << 1.0;
    QTest::newRow("199") << 199 << 1.0;
    // The factor goes in steps instead of being density / 160: 240 would give 1.5 and 280 would
    // give 1.75, but both get 1.2. At 320 and 480 the step and the quotient agree.
    QTest::newRow("240 is 1.2, not 1.5") << 240 << 1.2;
    QTest::newRow("280") << 280 << 1.2;
    QTest::newRow("320") << 320 << 2.0;
    QTest::newRow("480") << 480 << 3.0;
}

void tst_DeviceUtils::scaleFactor()
{
    QFETCH(int, densityClass);
    QFETCH(double, factor);
    AppUtils::setRuntimeDPI(densityClass);
    QCOMPARE(AppUtils::applicationDPI(), densityClass);
    QCOMPARE(AppUtils::getDeviceScaleFactor(), factor);
}

void tst_DeviceUtils::connectionTypeFromInterfaces_data()
{
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("type");
    // Active interfaces count only if their name is a known one; eth0 and wlp2s0 are not, so no
    // type results.
    QTest::newRow("desktop names")
        << Interfaces{{"lo", true}, {"eth0", true}, {"wlp2s0", true}} << "";
    // lo is active and comes first but is passed over, so the search goes on to the next known
    // name.
    QTest::newRow("wifi") << Interfaces{{"lo", true}, {"wifi", true}} << "WIFI";
    QTest::newRow("name in any case") << Interfaces{{"WiFi", true}} << "WIFI";
    QTest::newRow("inactive wifi") << Interfaces{{"wifi", false}, {"mobile", true}} << "CELL";
    // Order in the list decides between two active known interfaces; Wi-Fi has no priority.
    QTest::newRow("first active wins") << Interfaces{{"mobile", true}, {"wifi", true}} << "CELL";
    QTest::newRow("none active") << Interfaces{{"wifi", false}, {"mobile", false}} << "";
}

void tst_DeviceUtils::connectionTypeFromInterfaces()
{
    QFETCH(Interfaces, interfaces);
    QFETCH(QString, type);
    FakePlatformInfo platform(QStringLiteral("Linux 3.4.0"));
    platform.interfaces = interfaces;
    FakeDeviceFeatures features;
    QCOMPARE(AppUtils::getNetworkConnectionType(), type);
    // With a Linux OS text the interface list alone decides, and the device features must not be
    // asked, even when nothing is found.
    QCOMPARE(features.count(QStringLiteral("checkInternetConnectionType")), 0);
}

void tst_DeviceUtils::connectionTypeFromDeviceFeatures_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("type");
    QTest::newRow("no answer counts as wifi") << ""
                                              << "WIFI";
    QTest::newRow("wifi in any case") << "Connected via WiFi"
                                      << "WIFI";
    QTest::newRow("anything else") << "3G"
                                   << "CELL";
}

void tst_DeviceUtils::connectionTypeFromDeviceFeatures()
{
    QFETCH(QString, answer);
    QFETCH(QString, type);
    FakePlatformInfo platform(QStringLiteral("iPhone OS 7.1"));
    // An active mobile interface would give CELL, so the WIFI rows prove that the list is ignored
    // on iOS.
    platform.interfaces = {{QStringLiteral("mobile"), true}};
    FakeDeviceFeatures features;
    features.connectionType = answer;
    QCOMPARE(AppUtils::getNetworkConnectionType(), type);
    // One call for the connection type asks the device features exactly once.
    QCOMPARE(features.count(QStringLiteral("checkInternetConnectionType")), 1);
}

// The access point must hand out the same objects on every call, because callers may compare or
// keep them. A fake replaces the device features only while it is alive.
void tst_DeviceUtils::accessPointKeepsItsHandles()
{
    ANEController* access = ANEController::getInstance();
    QCOMPARE(ANEController::getInstance(), access);
    DeviceFeatures* desktop = &access->aneInstance();
    // The cast gives null for any other type, so this also checks that the desktop implementation
    // is the default.
    QVERIFY(dynamic_cast<DesktopDeviceFeatures*>(desktop));
    QCOMPARE(&access->aneInstance(), desktop);
    QCOMPARE(&access->nativeLoaderInstance(), &access->nativeLoaderInstance());
    QCOMPARE(&access->aneOmnitureInstance(), &access->aneOmnitureInstance());
    {
        FakeDeviceFeatures fake;
        QCOMPARE(&access->aneInstance(), static_cast<DeviceFeatures*>(&fake));
    }
    // The fake is destroyed at the end of the block, and the earlier desktop object must be back,
    // not a new one.
    QCOMPARE(&access->aneInstance(), desktop);
}

QTEST_GUILESS_MAIN(tst_DeviceUtils)
#include "tst_DeviceUtils.moc"
