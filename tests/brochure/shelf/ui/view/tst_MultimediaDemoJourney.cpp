#include "brochure/DemoViewer.h"
#include "brochure/shelf/model/IMyFavoritesModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/model/RecordListModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shell/utils/AnimationSpeed.h"
#include "support/DemoMarket.h"
#include "support/FakeNativeWebView.h"
#include "support/FakeWebViewFactory.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

using DemoViewer::named;

namespace {
QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return object ? object->property(name).value<QQuickItem*>() : nullptr;
}

QObject* modelOf(const QQuickItem* item)
{
    return item ? item->property("presentationModel").value<QObject*>() : nullptr;
}

// The list's row showing the item at index, once it is laid out.
QQuickItem* rowAt(QQuickItem* list, int index)
{
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, index));
    return row;
}
} // namespace

// The multimedia extras in demonstration mode from the app's start, without a network: a
// customer opens a brochure, the carousel's see-all-extras bar opens the extras panel, a video
// plays from the packaged page, an image opens with its option sheet and is made a favourite,
// and the menu's favourites screen lists it; in French and in Arabic (right to left), with
// screenshots of the panel, the pop-over (image, video, sheet) and the favourites screen.
class tst_MultimediaDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void extrasToFavourites_data();
    void extrasToFavourites();

private:
    void tap(QQuickItem* item) { DemoViewer::tap(*m_running, item); }
    void shot(const QString& name);
    QQuickItem* openItem(QQuickItem* extras, int index);
    void closeFromHeader(QQuickItem* popOver);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_running;
    QString m_market;
};

void tst_MultimediaDemoJourney::cleanupTestCase()
{
    m_running.reset();
    PersistenceModel::unload();
    Settings::clearOverrides();
    AppConstants::setIS_RTL(false);
}

void tst_MultimediaDemoJourney::shot(const QString& name)
{
    QVERIFY(waitUntilSettled(m_running->window));
    QVERIFY(m_running->window->grabWindow().save(
        screenshotPath(QStringLiteral("multimedia-%1-%2.png").arg(m_market.toLower(), name))));
}

QQuickItem* tst_MultimediaDemoJourney::openItem(QQuickItem* extras, int index)
{
    QQuickItem* list = named(extras, "extrasList");
    QQuickItem* row = nullptr;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((row = rowAt(list, index)) != nullptr, 5000); }();
    if (!row)
        return nullptr;
    tap(named(row, "rowContent"));
    QQuickItem* popOver = nullptr;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT((popOver = itemProperty(extras, "multimediaPopOverView")), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(popOver->y(), 0.0, 5000);
        QTRY_VERIFY(named(popOver, "headerIcons")->isVisible());
    }();
    return popOver;
}

void tst_MultimediaDemoJourney::closeFromHeader(QQuickItem* popOver)
{
    QPointer<QQuickItem> gone = popOver;
    tap(named(named(popOver, "header"), "cancelButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!gone || !gone->isVisible() || !gone->parentItem(), 5000);
}

void tst_MultimediaDemoJourney::extrasToFavourites_data()
{
    QTest::addColumn<QString>("market");
    QTest::newRow("left to right") << QStringLiteral("FR");
    QTest::newRow("right to left") << QStringLiteral("AE");
}

void tst_MultimediaDemoJourney::extrasToFavourites()
{
    QFETCH(QString, market);
    m_market = market;
    m_running.reset();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    FakeWebViewFactory webViews;
    m_running = std::make_unique<RunningApp>();
    QVERIFY(m_running->window);
    m_running->window->resize(360, 640);
    chooseDemoMarket(*m_running, market);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* screen = DemoViewer::open(*m_running);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(screen);

    // The carousel's bar opens the panel, which builds its list after its own delay.
    tap(named(screen, "bottomArrowButton"));
    QQuickItem* carousel = named(screen, "spreadsCarousel");
    QTRY_VERIFY_WITH_TIMEOUT(carousel->property("isOpen").toBool(), 5000);
    // The panel slides up from where only its header shows, so this slide runs at its speed.
    AnimationSpeed::setFactor(1);
    tap(named(carousel, "extrasBar"));
    QQuickItem* extras = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((extras = itemProperty(screen, "extras")), 5000);
    AnimationSpeed::setFactor(0);
    QVERIFY2(extras->y() > 0 && extras->y() < extras->height(),
             qPrintable(QString::number(extras->y())));
    QTRY_COMPARE_WITH_TIMEOUT(extras->y(), 0.0, 5000);
    QObject* panelModel = modelOf(extras);
    QTRY_VERIFY_WITH_TIMEOUT(panelModel->property("isBuilt").toBool(), 5000);
    QVERIFY(named(extras, "extrasFilter")->isVisible());
    QCOMPARE(panelModel->property("items").value<RecordListModel*>()->count(), 2);
    shot("extras");

    // The video plays from the packaged page, over the media rectangle.
    QQuickItem* video = openItem(extras, 1);
    QVERIFY(video);
    QTRY_VERIFY(webViews.last());
    QVERIFY2(webViews.last()->calls().join(' ').contains("web/video/embed/bexa-demo.html"),
             qPrintable(webViews.last()->calls().join(' ')));
    // Under the header, full width, 16:9 in portrait.
    const double scale = AppConstants::APP_SCALE_FACTOR();
    QQuickItem* webView = named(video, "videoWebView");
    QVERIFY(webView);
    QCOMPARE(QRectF(webView->x(), webView->y(), webView->width(), webView->height()),
             QRectF(0, 48 * scale, video->width(), video->width() * 9 / 16));
    shot("detail-video");
    QPointer<FakeNativeWebView> page = webViews.last();
    closeFromHeader(video);
    QTRY_VERIFY(!page || page->disposed());

    // The image: held, it offers the option sheet; the dark layer closes it.
    QQuickItem* image = openItem(extras, 0);
    QVERIFY(image);
    QObject* detail = modelOf(image);
    QVERIFY(detail);
    QTRY_VERIFY(!named(image, "mediaImage")->property("source").toUrl().isEmpty());
    QVERIFY(waitUntilSettled(m_running->window));
    const QPoint held = sceneCentre(named(image, "imageBox"));
    QTest::mousePress(m_running->window, Qt::LeftButton, {}, held);
    QTRY_VERIFY_WITH_TIMEOUT(detail->property("sheetOpen").toBool(), 3000);
    QTest::mouseRelease(m_running->window, Qt::LeftButton, {}, held);
    QQuickItem* sheet = itemProperty(image, "shareProductOption");
    QVERIFY(sheet);
    QTRY_VERIFY(named(sheet, "optionCard")->y() < AppConstants::APP_HEIGHT());
    shot("detail-sheet");
    QVERIFY(waitUntilSettled(m_running->window));
    QTest::mouseClick(m_running->window, Qt::LeftButton, {}, QPoint(20, 60));
    QTRY_VERIFY(!detail->property("sheetOpen").toBool());
    shot("detail-image");

    // A rotation reaches the open pop-over through the viewer and its panel.
    m_running->window->resize(640, 360);
    QTRY_COMPARE(named(screen, "brochureContent")->width(), 640.0);
    QTRY_COMPARE(named(image, "imageBox")->width(), 640.0);
    QCOMPARE(named(image, "imageBox")->height(), 640.0);
    m_running->window->resize(360, 640);
    QTRY_COMPARE(named(image, "imageBox")->width(), 640.0);
    QTRY_COMPARE(named(image, "imageBox")->height(), image->property("appHeight").toDouble());

    // Made a favourite: stored at once, its picture kept from the packaged image.
    auto* favorites = m_running->context->get<IMyFavoritesModel>();
    tap(named(image, "favoriteIcon"));
    QTRY_COMPARE(favorites->myFavoritesCollection()->count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    closeFromHeader(image);
    tap(named(extras, "extrasHeaderTouch"));
    QTRY_VERIFY_WITH_TIMEOUT(!extras->property("isOpen").toBool(), 5000);

    // The menu's favourites entry.
    m_running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = m_running->app->menuPanel();
    QVERIFY(menu);
    const auto favouritesRow = [menu] {
        const QVariantList rows = menu->dataProvider();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toMap().value("view").toString() == QLatin1String("my_favorites"))
                return i;
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(favouritesRow() >= 0, 10000);
    menu->pick(favouritesRow());
    ViewNavigator* navigator = m_running->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyFavoritesView"),
                              10000);
    QQuickItem* favouritesList = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((favouritesList = named(navigator->activeView(), "favoritesList")) &&
                                 favouritesList->isVisible(),
                             10000);
    QQuickItem* favouritesScreen = navigator->activeView();
    QVERIFY(!named(favouritesScreen, "favoritesFilter")->isVisible());
    QVERIFY(!named(favouritesScreen, "favoritesEmpty")->isVisible());
    QTRY_VERIFY(rowAt(favouritesList, 0));
    shot("favourites");
}

QTEST_MAIN(tst_MultimediaDemoJourney)
#include "tst_MultimediaDemoJourney.moc"
