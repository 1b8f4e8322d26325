#include "brochure/catalogue/model/BrochureModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SyncLoader.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/FakeGateway.h"
#include "support/MarketText.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {
QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(root, name));
}
} // namespace

// The brochure landing screen in the real app, in demonstration mode without a network: the
// list loads from the packaged answers, a brochure is downloaded from the options sheet and the
// viewer opens when the download of the selected row completes.
class tst_BrochureListViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void browseDownloadAndView();

private:
    void tap(RunningApp& running, QQuickItem* item);
};

void tst_BrochureListViewQml::tap(RunningApp& running, QQuickItem* item)
{
    QVERIFY(item);
    QVERIFY(waitUntilSettled(running.window));
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_BrochureListViewQml::browseDownloadAndView()
{
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    BusRecorder recorder(running->bus);
    ViewNavigator* navigator = running->navigator();
    chooseDemoMarket(*running, "FR");
    if (QTest::currentTestFailed())
        return;

    // A refresh before the first activation changes nothing.
    running->bus.raise(ViewEvent::SHOW_BROCHURE_LIST);
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureListView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView(), 10000);
    QQuickItem* screen = navigator->activeView();
    QTRY_COMPARE(recorder.last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 1);

    // First start: the list loads under the progress form of the overlay, then the rebuilt
    // carousel shows every cover.
    auto* model = running->context->get<BrochureModel>();
    if (!model->isInitialLoadComplete) {
        QVERIFY(qobject_cast<SyncLoader*>(LoadingManager::loaderObject()));
        running->window->grabWindow().save(screenshotPath("brochure-landing-first-load.png"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(model->isInitialLoadComplete && !model->isCoverDownloading, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(named(screen, "campaignRow_0"), 10000);
    // Opened without a campaign: the market's default campaign.
    const int selected = qMax(0, model->defaultCampaignIndex);
    QQuickItem* list = named(screen, "brochureList");
    QTRY_COMPARE(list->property("selectedIndex").toInt(), selected);
    QQuickItem* row = named(screen, "campaignRow_" + QString::number(selected));
    QTRY_VERIFY_WITH_TIMEOUT(
        !row->property("brochure").toMap().value("coverSource").toString().isEmpty(), 30000);
    QVERIFY(recorder.contains(AppEvent::APP_STARTED) || AppConstants::isAppStarted);
    QQuickItem* position = named(screen, "positionLabel");
    QVERIFY(position);
    QTRY_VERIFY2(
        position->property("text").toString().startsWith(QString::number(selected + 1) + " "),
        qPrintable(position->property("text").toString()));
    // The carousel's page-load record stays as the screen's view data, which the shell's own
    // page-load record carries.
    QCOMPARE(screen->property("viewData").toMap().value("brochureName"),
             row->property("brochure").toMap().value("title"));
    QVERIFY(!screen->property("viewData").toMap().value("brochureName").toString().isEmpty());
    QVERIFY(waitUntilSettled(running->window));
    running->window->grabWindow().save(screenshotPath("brochure-landing.png"));

    // The cover opens the options sheet; the full row starts the download behind the question.
    tap(*running, named(row, "coverPageContainer"));
    QQuickItem* holder = named(running->window->contentItem(), "contentHolder");
    QVERIFY(holder);
    QTRY_VERIFY_WITH_TIMEOUT(holder->y() + holder->height() <= running->window->height() + 0.5,
                             5000);
    QVERIFY(waitUntilSettled(running->window));
    running->window->grabWindow().save(screenshotPath("brochure-download-options.png"));
    tap(*running, named(running->window->contentItem(), "fullDownloadGroup"));
    QTRY_VERIFY_WITH_TIMEOUT(AlertManager::isOpen() || !model->brochureQueue.isEmpty(), 5000);
    if (AlertManager::isOpen()) {
        QVERIFY(AlertManager::alertPopup()->isModal());
        AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    }
    QTRY_VERIFY_WITH_TIMEOUT(named(row, "progressComponent")->isVisible() ||
                                 navigator->activeViewClass() == QLatin1String("BrochureView"),
                             10000);
    if (navigator->activeViewClass() != QLatin1String("BrochureView"))
        running->window->grabWindow().save(screenshotPath("brochure-landing-downloading.png"));

    // The download of the selected row completes: the viewer opens on it.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("BrochureView"), 120000);
    QCOMPARE(model->selectedBrochureIndex, selected);
    QVERIFY(model->isFullView);
    QCOMPARE(model->brochuresCollection[selected]->isDownloadedFull, 1);
    // The viewer just closed: the list opens on the brochure viewed.
    QCOMPARE(model->defaultCampaignIndex, selected);

    // Back on the list, the row shows the downloaded mark and the delete button.
    navigator->setFirstView(QStringLiteral("BrochureListView"));
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && named(navigator->activeView(), "campaignRow_0"), 10000);
    screen = navigator->activeView();
    QTRY_VERIFY(
        named(screen, "campaignRow_" + QString::number(selected))->property("markShown").toBool());
    QTRY_VERIFY(named(screen, "deleteButton")->isVisible());
    QVERIFY(!named(screen, "downloadButton")->isVisible());

    // A confirmed delete brings the download button back and drops the mark.
    tap(*running, named(screen, "deleteButton"));
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), marketText(*running, "mdb_header"));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    QTRY_VERIFY(named(screen, "downloadButton")->isVisible());
    QVERIFY(!named(screen, "deleteButton")->isVisible());
    QVERIFY(
        !named(screen, "campaignRow_" + QString::number(selected))->property("markShown").toBool());
    QCOMPARE(model->brochuresCollection[selected]->isDownloadedFull, 0);

    // Right to left.
    AppConstants::setIS_RTL(true);
    running->bus.raise(ViewEvent::SHOW_BROCHURE_LIST);
    QTRY_VERIFY(named(navigator->activeView(), "campaignRow_0"));
    QVERIFY(waitUntilSettled(running->window));
    running->window->grabWindow().save(screenshotPath("brochure-landing-rtl.png"));
    AppConstants::setIS_RTL(false);
    Settings::clearOverrides();
}

QTEST_MAIN(tst_BrochureListViewQml)
#include "tst_BrochureListViewQml.moc"
