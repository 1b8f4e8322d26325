#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/DemoSignIn.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

// A customer in demonstration mode, from the app's first start: the branch locator from the
// menu, a search by city and one by the device's (replayed) position, a branch's detail and the
// directions to it, handed to the device.
class tst_BranchLocatorDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void customerFindsABranchAndItsDirections_data();
    void customerFindsABranchAndItsDirections();

private:
    bool shows(const QString& objectName) const;
    QQuickItem* part(const QString& name) const;
    QStringList shownDistanceLines() const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<FakeWebViewFactory> m_webViews;
    std::unique_ptr<RunningApp> m_app;
};

void tst_BranchLocatorDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    Settings::setOverride("osText", "Linux 6.1");
    m_opener = std::make_unique<FakeUrlOpener>();
    m_webViews = std::make_unique<FakeWebViewFactory>();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_BranchLocatorDemoJourney::cleanup()
{
    AlertManager::closeAlert();
    m_app.reset();
    m_webViews.reset();
    m_opener.reset();
    m_storage.reset();
    Settings::setOverride("osText", QVariant());
    AppConstants::resetState();
    PersistenceModel::unload();
}

bool tst_BranchLocatorDemoJourney::shows(const QString& objectName) const
{
    return QTest::qWaitFor(
        [this, objectName] {
            QQuickItem* view = m_app->navigator()->activeView();
            return view && view->objectName() == objectName;
        },
        20000);
}

QQuickItem* tst_BranchLocatorDemoJourney::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

// The distance line of each result row, top to bottom; a hidden line counts as empty.
QStringList tst_BranchLocatorDemoJourney::shownDistanceLines() const
{
    const QQuickItem* list = part(QStringLiteral("branchList"));
    const auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return {};
    QList<QQuickItem*> rows;
    for (QQuickItem* item : content->childItems()) {
        if (item->objectName() == QLatin1String("branchRow") && item->isVisible())
            rows.append(item);
    }
    std::sort(rows.begin(), rows.end(),
              [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    QStringList lines;
    for (const QQuickItem* row : rows) {
        const QQuickItem* label = findItemNamed(row, QStringLiteral("distanceLabel"));
        lines.append(label && label->isVisible() ? label->property("text").toString() : QString());
    }
    return lines;
}

void tst_BranchLocatorDemoJourney::customerFindsABranchAndItsDirections_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("representativeFirst");
    // Every packaged branch has a distance, worded as a phrase of the market's language.
    QTest::addColumn<QStringList>("distanceLines");
    // Where the demonstration's device lies: in the market chosen.
    QTest::addColumn<QPointF>("device");
    QTest::newRow("FR") << "FR" << false
                        << QStringList{"3 km de distance", "4 km de distance", "6 km de distance"}
                        << QPointF(48.8606, 2.3376);
    QTest::newRow("UK, from the self-appointment start")
        << "UK" << false << QStringList{"3 km away", "4 km away", "6 km away"}
        << QPointF(51.501, -0.125);
    // AE customers find a representative before they browse.
    QTest::newRow("AE, right to left")
        << "AE" << true
        << QStringList{QString::fromUtf8("3 كم من هنا"), QString::fromUtf8("4 كم من هنا"),
                       QString::fromUtf8("6 كم من هنا")}
        << QPointF(25.2697, 55.3095);
}

void tst_BranchLocatorDemoJourney::customerFindsABranchAndItsDirections()
{
    QFETCH(QString, market);
    QFETCH(bool, representativeFirst);
    QFETCH(QStringList, distanceLines);
    QFETCH(QPointF, device);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    if (m_app->navigator()->activeViewClass() == QLatin1String("UserTypeSelfApptView"))
        demo_sign_in::tap(*m_app, "shopBrochureCircle");
    if (representativeFirst) {
        demo_sign_in::tap(*m_app, "firstCircle");
        findDemoRepOnTheMap(*m_app, *m_webViews, "BrochureListView");
        if (QTest::currentTestFailed())
            return;
    } else {
        demo_sign_in::tap(*m_app, "continueLink");
    }
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);

    auto* menu = m_app->window->findChild<MenuPanel*>();
    QVERIFY(menu);
    int entry = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QVariantList rows = menu->dataProvider();
            for (int i = 0; i < rows.size(); ++i) {
                if (rows.at(i).toMap().value("view").toString() == "BranchLocator")
                    entry = i;
            }
            return entry >= 0;
        }(),
        10000);
    menu->releaseRow(entry);
    QVERIFY(shows("branchLocatorView"));

    // By city, typed into the market's form.
    QQuickItem* city = nullptr;
    QTRY_VERIFY((city = const_cast<QQuickItem*>(
                     findItemNamed(part("formItem_addrCityNm"), QStringLiteral("txt")))));
    city->forceActiveFocus();
    QTRY_VERIFY(city->hasActiveFocus());
    for (const QChar c : QStringLiteral("Paris"))
        QTest::keyClick(m_app->window, c.toLatin1());
    QVERIFY(QMetaObject::invokeMethod(part("searchButton"), "clicked"));
    QVERIFY(shows("branchSearchResultView"));
    QVERIFY(!part("searchLabel")->property("text").toString().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(part("backButton"), "clicked"));
    QVERIFY(shows("branchLocatorView"));

    // By the device's position, replayed from the packaged fix.
    QVERIFY(QMetaObject::invokeMethod(part("currentLocationButton"), "clicked"));
    QVERIFY(shows("branchSearchResultView"));
    QCOMPARE(part("searchLabel")->property("text").toString(), QString());
    QTRY_COMPARE(shownDistanceLines(), distanceLines);

    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = part("branchRow")));
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("branchDetailView"));
    QVERIFY(QMetaObject::invokeMethod(part("directionsButton"), "clicked"));
    QTRY_VERIFY(AlertManager::isOpen());
    QVERIFY(QMetaObject::invokeMethod(AlertManager::alertPopup(), "pressButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_opener->opened().isEmpty(), 20000);
    const QUrl directions = m_opener->last();
    QCOMPARE(directions.host(), QString("maps.google.com"));
    const QUrlQuery query(directions);
    const QStringList from = query.queryItemValue("saddr").split(',');
    QCOMPARE(from.size(), 2);
    QVERIFY2(qAbs(from.at(0).toDouble() - device.x()) < 1e-4, qPrintable(from.join(u',')));
    QVERIFY2(qAbs(from.at(1).toDouble() - device.y()) < 1e-4, qPrintable(from.join(u',')));
    QCOMPARE(query.queryItemValue("daddr"), QString("51.4975,-0.1357"));
    QCOMPARE(query.queryItemValue("directionsmode"), QString("transit"));
    shootJourneyEnd(m_app->window, "BranchLocator", market);
}

QTEST_MAIN(tst_BranchLocatorDemoJourney)
#include "tst_BranchLocatorDemoJourney.moc"
