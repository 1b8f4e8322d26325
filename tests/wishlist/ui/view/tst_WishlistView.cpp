#include "AppConstants.h"
#include "FullRepOrderingVO.h"
#include "GlobalViewManager.h"
#include "MobileView.h"
#include "QuickSettle.h"
#include "ScreenRegistry.h"
#include "Screenshots.h"
#include "Utils.h"
#include "ViewNavigator.h"
#include "WishlistEvent.h"
#include "WishlistModelEvent.h"
#include "WishlistViewFixture.h"

#include <memory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace {
const QByteArray VALIDATED =
    R"({"itemvalidation":{"success":true,"code":"00","items":[)"
    R"({"lineNr":"12345","success":true,"avlbltyCd":"GRN","errors":[]},)"
    R"({"lineNr":"23456","success":false,"avlbltyCd":"RED",)"
    R"("errors":[{"errCd":"10501","errMsg":"This product is no longer available."}]}]}})";

WishlistItemPtr bagLine(const QString& id, int quantity)
{
    auto made = std::make_shared<WishlistItemVO>();
    made->productID = id;
    made->productName = "Product " + id;
    made->campaignID = "5";
    made->campaignYear = "26";
    made->brochureName = "Spring";
    made->price = Money::fromNumber(3.5);
    made->productQuantity = quantity;
    return made;
}
} // namespace

// The customer bag screen offscreen over the real bag model, its presentation model, a
// loopback gateway and virtual time, created as the view stack creates it.
class tst_WishlistView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void emptyAtCreation();
    void buildsAndValidatesAfterHalfASecond();
    void removingTheLastLine();
    void validateWishlistOnAnEmptyBagDoesNothing();
    void editThenSave();
    void fullOrderingKeepsSubmitOffWhileALineIsInvalid();
    void touchDownsCloseTheKeyboardOnIOSOnly_data();
    void touchDownsCloseTheKeyboardOnIOSOnly();
    void backIcon_data();
    void backIcon();
    void deviceBackKeyPops();
    void screenshots_data();
    void screenshots();

private:
    MobileView* open(const QVariantMap& navData = {});
    bool build();
    void close();
    QQuickItem* part(const QString& name) const;
    QQuickItem* row(int index) const;
    void press(const QQuickItem* item);
    QObject* pm() const { return m_screen->property("presentationModel").value<QObject*>(); }

    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
    ViewNavigator m_navigator;
    QPointer<MobileView> m_screen;
};

void tst_WishlistView::init()
{
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<WishlistViewFixture>();
    f->moreBeans = [](Context& c) { c.add<GlobalViewManager>("globalViewManager"); };
    QVERIFY(f->start());
    f->h.context->get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    f->h.gateway->serve("/validateItems", FakeGateway::Response::json(VALIDATED));
    f->h.appConfig->settings()->showPrice = "1";
    f->h.appConfig->settings()->showTotals = "1";
    FullRepOrderingVO codes;
    codes.paiCdGrn = "GRN";
    codes.paiCdRed = "RED";
    f->h.appConfig->settings()->fullRepOrdering = QVariant::fromValue(codes);
    AppConstants::setAppSize(360, 640);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    f->h.context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_WishlistView::cleanup()
{
    AppConstants::supportFullRepOrd = false;
    close();
    m_view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
}

MobileView* tst_WishlistView::open(const QVariantMap& navData)
{
    close();
    m_navigator.setFirstView("BrochureView");
    m_navigator.pushView("WishlistView", navData);
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("WishlistView");
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setNavData(navData);
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    m_navigator.shown(m_screen);
    m_navigator.activated(m_screen);
    return m_screen;
}

// The half-second build and, with lines, the validation answer.
bool tst_WishlistView::build()
{
    if (!m_screen || !QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }))
        return false;
    f->h.time->advance(500);
    return waitUntilSettled(m_view.get());
}

void tst_WishlistView::close()
{
    if (!m_screen)
        return;
    m_screen->tearDownView();
    delete m_screen;
}

QQuickItem* tst_WishlistView::part(const QString& name) const
{
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

QQuickItem* tst_WishlistView::row(int index) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part("userWishlist"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
}

void tst_WishlistView::press(const QQuickItem* item)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_WishlistView::emptyAtCreation()
{
    QVERIFY(open());
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:CustomerEmptyWishlistLanding"));
    QCOMPARE(m_screen->viewData().toMap().value("productData").toString(), QString());
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }));
    f->h.time->advance(499);
    QVERIFY(!part("emptyWishlistContainer"));

    f->h.time->advance(1);

    QVERIFY(part("emptyWishlistContainer"));
    QVERIFY(part("emptyWishlistContainer")->isVisible());
    QVERIFY(!part("contentGroup")->isVisible());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->h.gateway->requestCount("/validateItems"), 0);
    QCOMPARE(findItemNamed(part("emptyWishlistContainer"), "emptyMessage")->property("text"),
             QVariant(f->text("wishlist_empty_wishlist_copy")));
}

void tst_WishlistView::buildsAndValidatesAfterHalfASecond()
{
    f->h.model->addItem(bagLine("23456", 1));
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:Landing"));
    QVERIFY(build());
    QVERIFY(f->h.gateway->waitForRequests(1));
    QTRY_VERIFY(!LoadingManager::isOpen());

    QVERIFY(part("contentGroup")->isVisible());
    QVERIFY(part("customerWishlistHeader"));
    QTRY_COMPARE(findItemNamed(row(1), "errorLabel")->property("text").toString(),
                 QString("This product is no longer available."));
    QVERIFY(findItemNamed(row(1), "veil")->isVisible());
    QVERIFY(!findItemNamed(row(0), "veil")->isVisible());
    QCOMPARE(findItemNamed(part("customerWishlistFooter"), "totalLabel")->property("text"),
             QVariant("£7.00*"));
    QCOMPARE(m_screen->viewData().toMap().value("productData").toString(),
             QString(";12345;;;;eVar12=5,;23456;;;;eVar12=5"));
    bool storedAsRefused = false;
    for (const WishlistItemVO& stored : f->h.localData->getAllItems<WishlistItemVO>())
        storedAsRefused |= stored.productID == "23456" && stored.validateSuccess == 0;
    QVERIFY2(storedAsRefused, "a line the validation marked is stored");
}

void tst_WishlistView::fullOrderingKeepsSubmitOffWhileALineIsInvalid()
{
    f->h.model->addItem(bagLine("23456", 1));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QQuickItem* footer = part("customerWishlistFooter");
    QQuickItem* submit = const_cast<QQuickItem*>(findItemNamed(footer, "submitButton"));
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(footer, "termsCheckBox"));
    footer->setProperty("hasRep", 0);

    AppConstants::supportFullRepOrd = true;
    press(box);
    QVERIFY2(!submit->isEnabled(), "an invalid line keeps submit off under full ordering");

    AppConstants::supportFullRepOrd = false;
    press(box);
    press(box);
    QVERIFY(submit->isEnabled());
}

void tst_WishlistView::touchDownsCloseTheKeyboardOnIOSOnly_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<bool>("closes");
    QTest::newRow("iOS") << "iPhone OS 17.2" << true;
    QTest::newRow("Android") << "Linux 6.1.0" << false;
}

void tst_WishlistView::touchDownsCloseTheKeyboardOnIOSOnly()
{
    QFETCH(QString, osText);
    QFETCH(bool, closes);
    Settings::setOverride("osText", osText);
    QVERIFY(open());
    QCOMPARE(m_screen->closeKeyboardOnTap(), closes);
    Settings::setOverride("osText", QVariant());
}

void tst_WishlistView::removingTheLastLine()
{
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    press(findItemNamed(row(0), "removeButton"));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), f->text("wishlist_remove_item_title"));
    AlertManager::alertPopup()->pressButton();

    QTRY_VERIFY(part("emptyWishlistContainer"));
    QVERIFY(!part("contentGroup")->isVisible());
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:Landing"));
    QCOMPARE(f->h.model->wishlistItems()->count(), 0);
    QVERIFY(f->h.localData->getAllItems<WishlistItemVO>().isEmpty());
    const auto& track = f->h.neighbours->tracks.last();
    QCOMPARE(track.action, QString("trackClick"));
    QCOMPARE(track.data.value("eventType").toString(), QString("Remove"));
    QCOMPARE(track.data.value("linkName").toString(), QString("WishList:Remove"));
    QCOMPARE(track.data.value("productID").toString(), QString("12345"));
}

void tst_WishlistView::validateWishlistOnAnEmptyBagDoesNothing()
{
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(!LoadingManager::isOpen());

    f->h.bus->raise(WishlistEvent::VALIDATE_WISHLIST);

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->h.gateway->requestCount("/validateItems"), 0);
}

void tst_WishlistView::editThenSave()
{
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());

    press(findItemNamed(row(0), "editButton"));
    QObject* popup = m_screen->property("wishlistEditItemPopup").value<QObject*>();
    QVERIFY(popup);
    QTRY_VERIFY([&] {
        f->h.time->advance(100);
        return popup->property("activated").toBool();
    }());
    auto* editor = qobject_cast<QQuickItem*>(popup);
    QQuickItem* save = const_cast<QQuickItem*>(findItemNamed(editor, "saveItemButton"));
    QVERIFY(!save->isEnabled());
    QQuickItem* quantity = const_cast<QQuickItem*>(findItemNamed(editor, "quantityField"));
    quantity->setProperty("displayText", "5");
    QTRY_VERIFY(save->isEnabled());
    QVERIFY(waitUntilSettled(m_view.get()));

    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(save));
    QVERIFY2(!popup->property("activated").toBool() || !save->isEnabled(),
             "Save acts on the press");
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(save));

    QCOMPARE(findItemNamed(row(0), "quantityLabel")->property("text").toString(),
             f->text("wishlist_item_detail_qauntity") + " 5");
    QCOMPARE(findItemNamed(part("customerWishlistFooter"), "totalLabel")->property("text"),
             QVariant("£17.50*"));
    QCOMPARE(f->h.localData->getAllItems<WishlistItemVO>().first().productQuantity, 5);
    QCOMPARE(f->h.neighbours->tracks.last().data.value("eventType").toString(), QString("Save"));
    const auto opened =
        std::find_if(f->h.neighbours->tracks.cbegin(), f->h.neighbours->tracks.cend(),
                     [](const auto& track) { return track.view == "WishlistItemEditPopup"; });
    QVERIFY(opened != f->h.neighbours->tracks.cend());
    QCOMPARE(opened->section, QString("Orders"));
    QCOMPARE(opened->data.value("viewPageName").toString(), QString("Orders:EditItem"));
}

void tst_WishlistView::backIcon_data()
{
    QTest::addColumn<QVariantMap>("navData");
    QTest::addColumn<QString>("active");
    QTest::newRow("from shop with me")
        << QVariantMap{{"shopWithMeFrom", "wishlist_shop_with_me"}} << "BrochureListView";
    QTest::newRow("pushed by the bag icon") << QVariantMap{} << "BrochureView";
}

void tst_WishlistView::backIcon()
{
    QFETCH(QVariantMap, navData);
    QFETCH(QString, active);
    QVERIFY(open(navData));
    QVERIFY(build());

    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("backButton")));

    QCOMPARE(m_navigator.activeViewClass(), active);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("backButton")));
    if (active == "BrochureView")
        QCOMPARE(m_navigator.returnObject().toMap(), (QVariantMap{{"reset", false}}));
}

void tst_WishlistView::deviceBackKeyPops()
{
    QVERIFY(open({{"shopWithMeFrom", "wishlist_shop_with_me"}}));
    QVERIFY(build());

    QVERIFY(f->h.context->get<GlobalViewManager>()->handleBackKey());

    QCOMPARE(m_navigator.activeViewClass(), QString("BrochureView"));
    QCOMPARE(m_navigator.returnObject().toMap(), (QVariantMap{{"reset", false}}));
}

void tst_WishlistView::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_WishlistView::screenshots()
{
    QFETCH(bool, rtl);
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistEmpty_" + market + ".png")));

    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistView_" + market + ".png")));

    press(findItemNamed(row(0), "editButton"));
    QObject* popup = m_screen->property("wishlistEditItemPopup").value<QObject*>();
    QTRY_VERIFY([&] {
        f->h.time->advance(100);
        return popup->property("activated").toBool();
    }());
    QVERIFY(
        grabSettled(m_view.get()).save(screenshotPath("WishlistEditCustomer_" + market + ".png")));
}

QTEST_MAIN(tst_WishlistView)
#include "tst_WishlistView.moc"
