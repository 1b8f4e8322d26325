#pragma once

#include "controls/utils/MobileDropdownRule.h"
#include "QuickSettle.h"
#include "RunningApp.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The user-type screen a demonstration market lands on: UK's and RU's packaged settings turn on
// the become-a-representative landing.
inline QString demoUserTypeScreen(const QString& marketCode)
{
    return marketCode == QLatin1String("UK") || marketCode == QLatin1String("RU")
               ? QStringLiteral("UserTypeSelfApptView")
               : QStringLiteral("UserTypeView");
}

// From the first start of the app to the user-type screen: the launch screen once its splash has
// gone, the market marketCode picked in its country list and Continue tapped. Without landsOn
// the market's own user-type screen is awaited. A market of several languages needs langCode.
inline void chooseDemoMarket(RunningApp& running, const QString& marketCode,
                             QString landsOn = QString(), const QString& langCode = QString())
{
    if (landsOn.isEmpty())
        landsOn = demoUserTypeScreen(marketCode);
    QQuickWindow* window = running.window;
    ViewNavigator* navigator = running.navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!running.app->landingSplashScreen() && navigator->activeView(), 20000);
    auto* country = navigator->activeView()->findChild<QQuickItem*>("countryDropdown");
    QVERIFY(country);
    QTRY_VERIFY(country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == marketCode)
            index = i;
    }
    QVERIFY(index >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    if (!langCode.isEmpty()) {
        auto* language = navigator->activeView()->findChild<QQuickItem*>("languageDropdown");
        QVERIFY(language);
        QTRY_VERIFY(!language->property("dataProvider").toList().isEmpty());
        const QVariantList languages = language->property("dataProvider").toList();
        int chosen = -1;
        for (int i = 0; i < languages.size(); ++i) {
            if (languages[i].toMap().value("langCd").toString() == langCode)
                chosen = i;
        }
        QVERIFY(chosen >= 0);
        language->property("rule").value<MobileDropdownRule*>()->pick(chosen, languages[chosen]);
    }
    auto* continueButton = navigator->activeView()->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(window));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(continueButton));
    // The start-up load chain runs a dozen packaged answers; on a loaded machine it can take long.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), landsOn, 60000);
}
