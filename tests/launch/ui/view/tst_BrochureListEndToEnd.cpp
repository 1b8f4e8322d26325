#include "brochure/catalogue/model/BrochureModel.h"
#include "controls/utils/MobileDropdownRule.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A customer's first run in demonstration mode, from a clean app storage and with no network
// at all: a market chosen, the user-type screen passed over, and the brochure list of the
// packaged answers shown with the covers it fetched from the packaged pictures.
class tst_BrochureListEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerReachesTheBrochureList_data();
    void customerReachesTheBrochureList();
};

void tst_BrochureListEndToEnd::customerReachesTheBrochureList_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("firstTitle");
    QTest::newRow("UK") << "UK"
                        << "3 - Summer Preview";
    QTest::newRow("AE") << "AE" << QString::fromUtf8("لمحة عن الصيف");
}

void tst_BrochureListEndToEnd::customerReachesTheBrochureList()
{
    QFETCH(QString, market);
    QFETCH(QString, firstTitle);
    TempAppStorage storage;
    PersistenceModel::unload();
    // Nothing listens there: the device is offline.
    Settings::setOverride("networkProbeUrl", "http://127.0.0.1:1/");

    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    // The start-up splash covers the screens, taps included, until its minimum time is up.
    const QPointer<QQuickItem> launchSplash = window->findChild<QQuickItem*>("launchSplash");
    ViewNavigator* navigator = running->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!running->app->landingSplashScreen() && navigator->activeView(),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!launchSplash || !launchSplash->isVisible(), 20000);
    auto* country = navigator->activeView()->findChild<QQuickItem*>("countryDropdown");
    QTRY_VERIFY(country && country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == market)
            index = i;
    }
    QVERIFY(index >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    auto* continueButton = navigator->activeView()->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    QVERIFY(waitUntilSettled(window));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(continueButton));

    QTRY_VERIFY2_WITH_TIMEOUT(navigator->activeViewClass().startsWith("UserType"),
                              qPrintable(navigator->activeViewClass()), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView(), 5000);
    QObject* userType = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(userType);
    QVERIFY(QMetaObject::invokeMethod(userType, "skipRepLogin"));

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                              20000);
    BrochureModel* brochures = running->context->get<BrochureModel>();
    QTRY_VERIFY_WITH_TIMEOUT(brochures->isInitialLoadComplete, 30000);
    // Four shelf brochures and the two demo brochures of the packaged list.
    QCOMPARE(brochures->brochuresCollection.size(), 6);
    QVERIFY2(brochures->brochuresCollection.first()->titleCampaign.endsWith(firstTitle),
             qPrintable(brochures->brochuresCollection.first()->titleCampaign));
    // The list screen may be built again when the list has loaded: look its cover up afresh.
    const auto cover = [navigator]() -> const QQuickItem* {
        const QQuickItem* row = findItemNamed(navigator->activeView(), "campaignRow_0");
        return row ? findItemNamed(row, "brochureImage") : nullptr;
    };
    const auto state = [&]() {
        QQuickItem* view = navigator->activeView();
        const QQuickItem* list = view ? findItemNamed(view, "brochureList") : nullptr;
        return navigator->activeViewClass() + " rows " +
               QString::number(list ? list->property("dataProvider").toList().size() : -1) +
               " cover " +
               (cover() ? cover()->property("source").toString() + " status " +
                              cover()->property("status").toString()
                        : QStringLiteral("none")) +
               " local " + brochures->brochuresCollection.first()->coverPage.mediumImagePathLocal;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(cover() && cover()->property("status").toInt() == 1,
                              qPrintable(state()), 20000);
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("BrochureListView"));
    QVERIFY(cover()->property("source").toUrl().isLocalFile());
    // The carousel names the selected brochure: the first one once it is selected (looked up
    // afresh, as the carousel may be built again).
    const auto firstSelected = [navigator]() -> const QQuickItem* {
        auto* list =
            const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "brochureList"));
        if (!list || !QMetaObject::invokeMethod(list, "select", Q_ARG(QVariant, 0)))
            return nullptr;
        return findItemNamed(navigator->activeView(), "titleLabel");
    };
    // The label shows the brochure's own title.
    const QString shownTitle = brochures->brochuresCollection.first()->title;
    QVERIFY(!shownTitle.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(
        firstSelected() && firstSelected()->property("text").toString() == shownTitle, 10000);
    const QQuickItem* title = firstSelected();
    QVERIFY(title);
    QVERIFY(title->width() > 0 && title->height() > 0 && title->isVisible());
    // The title stands off the leading edge of the window as far right to left as left to right.
    const QRectF box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    const qreal margin = 15 * AppConstants::APP_SCALE_FACTOR();
    const QString where = QStringLiteral("title from %1 to %2").arg(box.left()).arg(box.right());
    if (AppConstants::IS_RTL())
        QVERIFY2(box.right() <= window->width() - margin + 0.5, qPrintable(where));
    else
        QVERIFY2(box.left() >= margin - 0.5, qPrintable(where));
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure_list_" + market + ".png")));
    const QStringList cut = textsCutOrOutside(navigator->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    running.reset();
    Settings::clearOverrides();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_BrochureListEndToEnd)
#include "tst_BrochureListEndToEnd.moc"
