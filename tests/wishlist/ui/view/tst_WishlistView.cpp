/*
 * Checks the customer's shopping bag screen by creating it from its registered QML and using it
 * with mouse events, bus events and a hand-driven clock. Before each test function or data row,
 * init builds a fresh fixture with bag model, configuration and loopback gateway, and a window to
 * hold the screen. A test then seeds the bag and the user record, calls open and then build, and
 * reads named items, tracking records, gateway counts and the navigator's active view. The order
 * matters: bag lines and settings go in before open, and build has to pass the half-second delay
 * before any row or footer can be found. The navigator records where the screen wants to go but
 * creates nothing, so tests that need the next screen create it themselves.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistViewFixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {
// The gateway gives this same answer whatever the bag holds. A test chooses a valid line with id
// 12345 and a refused one with 23456, and the two availability codes are the ones that init puts
// into the ordering settings.
const QByteArray VALIDATED =
    R"({"itemvalidation":{"success":true,"code":"00","items":[)"
    R"({"lineNr":"12345","success":true,"avlbltyCd":"GRN","errors":[]},)"
    R"({"lineNr":"23456","success":false,"avlbltyCd":"RED",)"
    R"("errors":[{"errCd":"10501","errMsg":"This product is no longer available."}]}]}})";

// This answer and the next carry the same status, which seedCustomer allows, and differ in the
// success flag alone. The refusal therefore comes from the flag and not from the status.
const QByteArray REP_OK = R"({"profile":{"success":true,"data":{"repStusCd":"A"}}})";
const QByteArray REP_REFUSED = R"({"profile":{"success":false,"data":{"repStusCd":"A"}}})";
// This answer and the next both report no success, and the error code decides the way on: 10200
// lets the order go out, while 10300 ends in an alert that leads to the representative search.
const QByteArray NEW_CUSTOMER =
    R"({"custProfile":{"success":false,"errors":[{"errCd":"10200","errMsg":"New"}]}})";
const QByteArray NOBODY =
    R"({"custProfile":{"success":false,"errors":[{"errCd":"10300","errMsg":"None"}]}})";
// The customer's stored account number is A77, which is the second entry here. The match therefore
// has to look past the first one.
const QByteArray OWN_REP = R"({"custProfile":{"success":true,"custProfileList":[)"
                           R"({"repAcctNr":"R9","repFrstNm":"Other"},{"repAcctNr":"A77"}]}})";
// A77 is missing from this list, so the look-up succeeds without finding the customer's own
// representative.
const QByteArray OTHER_REPS = R"({"custProfile":{"success":true,"custProfileList":[)"
                              R"({"repAcctNr":"R9","repFrstNm":"Other","repLastNm":"Rep"}]}})";
const QByteArray ACCEPTED =
    R"({"custOrderResponse":{"success":true,"orderId":"900000001","items":[]}})";
// The order as a whole succeeds and has an id, but one line carries an error. The confirmation
// then shows Failed in place of the id.
const QByteArray ITEM_ERROR = R"({"custOrderResponse":{"success":true,"orderId":"900000001",)"
                              R"("items":[{"lineNr":"12345","errors":[{"errCd":"1"}]}]}})";
const QByteArray NOT_ACCEPTED = R"({"custOrderResponse":{"success":false,"items":[]}})";
// A marker and not a real answer: serve() recognises it and breaks the connection in the middle of
// the body.
const QByteArray CUT = "cut";

// Makes a line priced 3.50 in one fixed campaign, so expected totals follow from the quantity: 2
// gives 7.00 and 5 gives 17.50. Whether the line is valid is decided later by the validation
// answer for its id.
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
    // Qt Test runs init and cleanup around each test function, and around each data row of those
    // that have a _data partner.
    void init();
    void cleanup();

    void emptyAtCreation();
    void buildsAndValidatesAfterHalfASecond();
    void removingTheLastLine();
    void validateWishlistOnAnEmptyBagDoesNothing();
    void editThenSave();
    void cancelledQuantityIsNotShownAgain();
    void keypadClosingKeepsAQuantity_data();
    void keypadClosingKeepsAQuantity();
    void fullOrderingKeepsSubmitOffWhileALineIsInvalid();
    void touchDownsCloseTheKeyboardOnIOSOnly_data();
    void touchDownsCloseTheKeyboardOnIOSOnly();
    void backIcon_data();
    void backIcon();
    void deviceBackKeyPops();
    void screenshots_data();
    void screenshots();
    void submissionPaths_data();
    void submissionPaths();
    void otherRepresentativesLeadToTheResults();
    void headerBandLeadsToTheSearch();
    void submitTapsAreRecordedWhileAnAddressIsStored();
    void profilePath();
    void confirmationLeavesOnlyTheMenu_data();
    void confirmationLeavesOnlyTheMenu();
    void untranslatedQuestionsAndThanks_data();
    void untranslatedQuestionsAndThanks();
    void failureScreenLeadsBackToTheWholeBag();
    void outcomeScreensOnlyLeadBack_data();
    void outcomeScreensOnlyLeadBack();
    void outcomeScreenshots_data();
    void outcomeScreenshots();

private:
    void seedCustomer(int hasRep, const QString& email, int associated);
    void startCustomer(int hasRep, const QString& email, int associated = -1);
    void serve(const QString& path, const QByteArray& answer);
    void tapSubmit(const QString& typed = {});
    QStringList sent() const;
    MobileView* create(const QString& name, const QVariant& navData = {});
    MobileView* open(const QVariantMap& navData = {});
    bool build();
    void close();
    QQuickItem* part(const QString& name) const;
    QQuickItem* row(int index) const;
    void press(const QQuickItem* item);
    // Reads the model from the current screen, so a screen must be open. It is the screen's own
    // model and not the fixture's, which init destroys.
    QObject* pm() const { return m_screen->property("presentationModel").value<QObject*>(); }

    std::unique_ptr<WishlistViewFixture> f;
    std::unique_ptr<QQuickView> m_view;
    // The same navigator serves all test functions, so open() sets its first view again before it
    // pushes the bag.
    ViewNavigator m_navigator;
    // Turns null by itself when the screen is deleted, which is what lets close() be called
    // repeatedly.
    QPointer<MobileView> m_screen;
};

void tst_WishlistView::init()
{
    // Prices are formatted through this static, so it must be set before a total is shown: 7.0
    // becomes £7.00.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    f = std::make_unique<WishlistViewFixture>();
    // Has to be assigned before start(), which brings up the context; the view manager added here
    // is fetched from that context a few lines below.
    f->moreBeans = [](Context& c) { c.add<GlobalViewManager>("globalViewManager"); };
    QVERIFY(f->start());
    // Only the screen's own presentation model follows the bag's answers here.
    f->pm->destroy();
    // Ties the device back key to this test's navigator, so that handleBackKey() acts on the stack
    // that open() builds.
    f->h.context->get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    // Served before any screen exists, because a bag with lines asks for its validation as part of
    // being built.
    f->h.gateway->serve("/validateItems", FakeGateway::Response::json(VALIDATED));
    f->h.appConfig->setSetting(&AppConfigVO::showPrice, "1");
    f->h.appConfig->setSetting(&AppConfigVO::showTotals, "1");
    // The validation answers use these two codes, so the settings have to name the same ones for
    // the screen to tell available from unavailable.
    FullRepOrderingVO codes;
    codes.paiCdGrn = "GRN";
    codes.paiCdRed = "RED";
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(codes));
    AppConstants::setAppSize(360, 640);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine is attached before open() creates a screen from it, so the QML can reach the
    // objects of this context from its first binding.
    f->h.context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    // Mouse events and window grabs need a window that is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_WishlistView::cleanup()
{
    // Tests switch this static on, and a failed check leaves a test at once, so it is put back
    // here and not left to the test.
    AppConstants::supportFullRepOrd = false;
    // The order runs from the user to the used: first the screen, then the window with its engine,
    // then the fixture whose context both rely on.
    close();
    m_view.reset();
    // Objects released with deleteLater would otherwise wait for an event loop. Flushing them now
    // destroys them while the fixture they may refer to still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.reset();
    Utils::currencyFormat.clear();
    AppConstants::setIS_RTL(false);
}

// Creates the bag screen in the steps of the view stack and makes it the current one. It returns
// null when the screen is not registered with real QML or cannot be created, so callers check the
// result.
MobileView* tst_WishlistView::open(const QVariantMap& navData)
{
    // Lets a test open the bag twice, as the screenshots do for the empty and the filled bag,
    // without two screens lying over each other.
    close();
    // The brochure view lies below the bag, so a plain pop has a known place to land.
    m_navigator.setFirstView("BrochureView");
    m_navigator.pushView("WishlistView", navData);
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve("WishlistView");
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    // Creation is split in two so that the navigation data, parent and size are in place before
    // completeCreate() runs the completion handlers. With a plain create() those would see an
    // unsized screen with no data.
    m_screen = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setNavData(navData);
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    // The navigator did not create this screen, so it has to be told which object now stands for
    // the view on top of its stack.
    m_navigator.shown(m_screen);
    m_navigator.activated(m_screen);
    return m_screen;
}

// The half-second build and, with lines, the validation answer.
bool tst_WishlistView::build()
{
    // The screen becomes active in real time, while its build delay runs on the virtual clock. The
    // wait comes first because the delay counts from activation, and time advanced earlier would
    // be lost. Without a screen the result is false.
    if (!m_screen || !QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }))
        return false;
    f->h.time->advance(500);
    return waitUntilSettled(m_view.get());
}

void tst_WishlistView::close()
{
    if (!m_screen)
        return;
    // The screen releases its own connections before it is deleted.
    m_screen->tearDownView();
    delete m_screen;
}

QQuickItem* tst_WishlistView::part(const QString& name) const
{
    // The lookup hands out a const item, but callers set properties and call methods on it. The
    // result is null when no item has that name.
    return const_cast<QQuickItem*>(findItemNamed(m_view->contentItem(), name));
}

// Asks the list for its delegate at this position. The result stays null when the list has no item
// there, for example when the index is past the end.
QQuickItem* tst_WishlistView::row(int index) const
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(part("userWishlist"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                              Q_ARG(int, index));
    return item;
}

// Sends press and release as two events at the item's centre. The centre is computed again for the
// release, so the item has to outlive the press; tests of controls that act on the press send the
// events themselves.
void tst_WishlistView::press(const QQuickItem* item)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
}

void tst_WishlistView::emptyAtCreation()
{
    QVERIFY(open());
    // The page name is settled when the screen is created: this one belongs to a bag that is empty
    // at that moment, and a bag with lines gets Wishlist:Landing.
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:CustomerEmptyWishlistLanding"));
    QCOMPARE(m_screen->viewData().toMap().value("productData").toString(), QString());
    // The loading sign is up from creation and goes away when the build is done, also for an empty
    // bag that sends no request.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(QTest::qWaitFor([&] { return m_screen->property("activated").toBool(); }));
    // Checks the edge of the delay: at 499 ms nothing is built, and the one further millisecond
    // below completes the 500.
    f->h.time->advance(499);
    QVERIFY(!part("emptyWishlistContainer"));

    f->h.time->advance(1);

    QVERIFY(part("emptyWishlistContainer"));
    QVERIFY(part("emptyWishlistContainer")->isVisible());
    QVERIFY(!part("contentGroup")->isVisible());
    QVERIFY(!LoadingManager::isOpen());
    // An empty bag has nothing to validate, so it must not reach the gateway.
    QCOMPARE(f->h.gateway->requestCount("/validateItems"), 0);
    QCOMPARE(findItemNamed(part("emptyWishlistContainer"), "emptyMessage")->property("text"),
             QVariant(f->text("wishlist_empty_wishlist_copy")));
}

void tst_WishlistView::buildsAndValidatesAfterHalfASecond()
{
    // Added in reverse order on purpose: the rows come out as 12345 at index 0 and 23456 at index
    // 1, which shows that the bag orders its lines itself.
    f->h.model->addItem(bagLine("23456", 1));
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:Landing"));
    QVERIFY(build());
    // The request travels over a real loopback socket, so it is waited for in real time and not
    // through the virtual clock.
    QVERIFY(f->h.gateway->waitForRequests(1));
    QTRY_VERIFY(!LoadingManager::isOpen());

    QVERIFY(part("contentGroup")->isVisible());
    QVERIFY(part("customerWishlistHeader"));
    // Retried because the error text arrives with the validation answer and not with the row.
    QTRY_COMPARE(findItemNamed(row(1), "errorLabel")->property("text").toString(),
                 QString("This product is no longer available."));
    QVERIFY(findItemNamed(row(1), "veil")->isVisible());
    QVERIFY(!findItemNamed(row(0), "veil")->isVisible());
    // The refused line is left out of the total: 2 x 3.50 gives 7.00, where counting 23456 as well
    // would give 10.50.
    QCOMPARE(findItemNamed(part("customerWishlistFooter"), "totalLabel")->property("text"),
             QVariant("£7.00*"));
    // The tracking data names both lines, the refused one too, in the order of the rows and not in
    // the order they were added.
    QCOMPARE(m_screen->viewData().toMap().value("productData").toString(),
             QString(";12345;;;;eVar12=5,;23456;;;;eVar12=5"));
    // Collects over all stored lines, so the place of the refused one in the storage does not
    // matter.
    bool storedAsRefused = false;
    for (const WishlistItemVO& stored : f->h.localData->getAllItems<WishlistItemVO>())
        storedAsRefused |= stored.productID == "23456" && stored.validateSuccess == 0;
    QVERIFY2(storedAsRefused, "a line the validation marked is stored");
}

// The same bag with one refused line is judged under both ordering modes: full ordering keeps
// submit off, and without it the ticked terms are enough.
void tst_WishlistView::fullOrderingKeepsSubmitOffWhileALineIsInvalid()
{
    f->h.model->addItem(bagLine("23456", 1));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QQuickItem* footer = part("customerWishlistFooter");
    QQuickItem* submit = const_cast<QQuickItem*>(findItemNamed(footer, "submitButton"));
    QQuickItem* box = const_cast<QQuickItem*>(findItemNamed(footer, "termsCheckBox"));
    // Set on the footer directly, without a user record, since this test is about the button and
    // sends nothing.
    footer->setProperty("hasRep", 0);

    AppConstants::supportFullRepOrd = true;
    // Ticks the terms, so the button cannot be off merely because they are missing.
    press(box);
    QVERIFY2(!submit->isEnabled(), "an invalid line keeps submit off under full ordering");

    AppConstants::supportFullRepOrd = false;
    // Two presses untick and tick the box again. It ends as it was, and the button's state is
    // worked out anew under the changed mode.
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
    // The override must be in place before open(), because the new screen takes its platform from
    // this setting.
    Settings::setOverride("osText", osText);
    QVERIFY(open());
    QCOMPARE(m_screen->closeKeyboardOnTap(), closes);
    // An invalid value takes the override away again for the tests that follow.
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
    // The alert asks before removing; its main button confirms, and the line stays in the bag
    // until then.
    AlertManager::alertPopup()->pressButton();

    // The last line takes the whole content with it, so the empty state is built now although the
    // screen began with a line.
    QTRY_VERIFY(part("emptyWishlistContainer"));
    QVERIFY(!part("contentGroup")->isVisible());
    // The page name keeps what it was at creation and does not change to the name of an empty
    // landing.
    QCOMPARE(m_screen->viewPageName(), QString("Wishlist:Landing"));
    QCOMPARE(f->h.model->wishlistItems()->count(), 0);
    // The removal has to reach the local storage too, or the line would be back after the next
    // start.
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

    // The event arrives after the build, when nothing else is pending. An open loading sign would
    // therefore come from this event, and with no request to answer it, nothing would close it.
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
    // The popup becomes active on the virtual clock. The lambda is called inside the retried
    // condition, so each try moves the clock on by 100 ms before it looks.
    QTRY_VERIFY([&] {
        f->h.time->advance(100);
        return popup->property("activated").toBool();
    }());
    auto* editor = qobject_cast<QQuickItem*>(popup);
    QQuickItem* save = const_cast<QQuickItem*>(findItemNamed(editor, "saveItemButton"));
    // The quantity still equals the stored 2, so there is nothing to save yet.
    QVERIFY(!save->isEnabled());
    QQuickItem* quantity = const_cast<QQuickItem*>(findItemNamed(editor, "quantityField"));
    // Writes the quantity straight into the field. The way over the number pad has its own tests
    // below.
    quantity->setProperty("displayText", "5");
    QTRY_VERIFY(save->isEnabled());
    QVERIFY(waitUntilSettled(m_view.get()));

    // Press and release are sent apart here to prove that the press alone saves: right after it,
    // either the popup is no longer active or its button is off.
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(save));
    QVERIFY2(!popup->property("activated").toBool() || !save->isEnabled(),
             "Save acts on the press");
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(save));

    QCOMPARE(findItemNamed(row(0), "quantityLabel")->property("text").toString(),
             f->text("wishlist_item_detail_qauntity") + " 5");
    // The footer follows the edit at once: 5 x 3.50 gives 17.50, up from 7.00.
    QCOMPARE(findItemNamed(part("customerWishlistFooter"), "totalLabel")->property("text"),
             QVariant("£17.50*"));
    QCOMPARE(f->h.localData->getAllItems<WishlistItemVO>().first().productQuantity, 5);
    QCOMPARE(f->h.neighbours->tracks.last().data.value("eventType").toString(), QString("Save"));
    // Saving has added a later record, so the one for opening the popup is searched for and not
    // expected at the end.
    const auto opened =
        std::find_if(f->h.neighbours->tracks.cbegin(), f->h.neighbours->tracks.cend(),
                     [](const auto& track) { return track.view == "WishlistItemEditPopup"; });
    QVERIFY(opened != f->h.neighbours->tracks.cend());
    QCOMPARE(opened->section, QString("Orders"));
    QCOMPARE(opened->data.value("viewPageName").toString(), QString("Orders:EditItem"));
}

// A quantity typed on the pad and then cancelled is neither kept in the line nor shown by the
// next edit of it.
void tst_WishlistView::cancelledQuantityIsNotShownAgain()
{
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The first round types 7 and cancels; the second opens the editor again and must find 2. One
    // round alone would not notice a 7 left behind in the editor.
    for (int edit = 0; edit < 2; ++edit) {
        press(findItemNamed(row(0), "editButton"));
        // Cancelling may destroy the popup, so a guarded pointer is kept and tested for null
        // afterwards.
        QPointer<QObject> popup = m_screen->property("wishlistEditItemPopup").value<QObject*>();
        QVERIFY(popup);
        QTRY_VERIFY([&] {
            f->h.time->advance(100);
            return popup->property("activated").toBool();
        }());
        auto* editor = qobject_cast<QQuickItem*>(popup.data());
        auto* quantity = const_cast<QQuickItem*>(findItemNamed(editor, "quantityField"));
        // Read at the start of both rounds, before anything is typed.
        QCOMPARE(findItemNamed(quantity, "numberField")->property("text").toString(), QString("2"));
        QVERIFY(waitUntilSettled(m_view.get()));

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(quantity));
        const QQuickItem* pad = nullptr;
        QTRY_VERIFY((pad = findItemNamed(m_view->contentItem(), "numberKeyPad")) != nullptr);
        QObject* keys = pad->property("logic").value<QObject*>();
        // Goes through the pad's logic object and not its drawn keys, so the test does not depend
        // on where the keys lie.
        QMetaObject::invokeMethod(keys, "press", Q_ARG(QString, "7"));
        QCOMPARE(quantity->property("displayText").toString(), QString("7"));
        QMetaObject::invokeMethod(keys, "close");
        press(findItemNamed(editor, "cancelItemButton"));
        // The popup counts as closed when it is destroyed or hidden; each try moves the clock by
        // 200 ms.
        QTRY_VERIFY([&] {
            f->h.time->advance(200);
            return popup.isNull() || !popup->property("visible").toBool();
        }());
        // The bag line itself must still hold 2, whatever the field has shown.
        QCOMPARE(f->h.model->wishlistItems()->get(0).value("productQuantity").toInt(), 2);
    }
}

// An empty closeKey stands for closing the pad without a key, and shown is the quantity expected
// after the second opening. Save is on just where that quantity differs from the stored 2.
void tst_WishlistView::keypadClosingKeepsAQuantity_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("closeKey");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("saveEnabled");
    QTest::newRow("0 refused, closed beside the keys") << "0" << QString() << "2" << false;
    QTest::newRow("0 refused, done key") << "0"
                                         << "done"
                                         << "2" << false;
    QTest::newRow("5 kept") << "5" << QString() << "5" << true;
}

// A quantity that is typed and then left empty on a second opening of the pad: a refused 0 does
// not come back, a kept quantity stays.
void tst_WishlistView::keypadClosingKeepsAQuantity()
{
    QFETCH(QString, first);
    QFETCH(QString, closeKey);
    QFETCH(QString, shown);
    QFETCH(bool, saveEnabled);
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    press(findItemNamed(row(0), "editButton"));
    QPointer<QObject> popup = m_screen->property("wishlistEditItemPopup").value<QObject*>();
    QVERIFY(popup);
    QTRY_VERIFY([&] {
        f->h.time->advance(100);
        return popup->property("activated").toBool();
    }());
    auto* editor = qobject_cast<QQuickItem*>(popup.data());
    auto* quantity = const_cast<QQuickItem*>(findItemNamed(editor, "quantityField"));
    const QQuickItem* number = findItemNamed(quantity, "numberField");
    const QQuickItem* save = findItemNamed(editor, "saveItemButton");
    QVERIFY(waitUntilSettled(m_view.get()));
    // Opens the pad, types at most one key and closes it by the way the row names. Failed checks
    // inside leave the lambda and not the test, but they still count as failures.
    const auto typeAndClose = [&](const QString& key) {
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(quantity));
        const QQuickItem* pad = nullptr;
        QTRY_VERIFY((pad = findItemNamed(m_view->contentItem(), "numberKeyPad")) != nullptr);
        QObject* keys = pad->property("logic").value<QObject*>();
        // An empty key opens and closes the pad without typing, which is the second visit of this
        // test.
        if (!key.isEmpty())
            QMetaObject::invokeMethod(keys, "press", Q_ARG(QString, key));
        if (closeKey.isEmpty())
            QMetaObject::invokeMethod(keys, "close");
        else
            QMetaObject::invokeMethod(keys, "press", Q_ARG(QString, closeKey));
        // The pad must be gone before the next call, or the lookup above would find the old one.
        QTRY_VERIFY(!findItemNamed(m_view->contentItem(), "numberKeyPad"));
    };

    typeAndClose(first);
    // After the first visit a refused 0 has already given way to the stored 2, while 5 is shown as
    // typed.
    QTRY_COMPARE(number->property("text").toString(), first == "0" ? QString("2") : first);
    QVERIFY(waitUntilSettled(m_view.get()));
    // Nothing is typed this time, so the field must fall back to its last good quantity: 2 in the
    // rows with 0, and 5 in the other.
    typeAndClose(QString());

    QTRY_COMPARE(number->property("text").toString(), shown);
    QCOMPARE(quantity->property("displayText").toString(), shown);
    QCOMPARE(save->isEnabled(), saveEnabled);
}

// The same icon has two targets. With the mark of the representative search in the navigation data
// it goes to the brochure list; without it, it pops to the view below.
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

    // No release is sent before the check, so the icon has to act on the press.
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("backButton")));

    QTRY_COMPARE(m_navigator.activeViewClass(), active);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, sceneCentre(part("backButton")));
    // Only the pop hands a return object to the view below, telling it not to reset; the other way
    // goes to a different view.
    if (active == "BrochureView")
        QCOMPARE(m_navigator.returnObject().toMap(), (QVariantMap{{"reset", false}}));
}

void tst_WishlistView::deviceBackKeyPops()
{
    // Uses the navigation data that sends the icon to the brochure list. The device key ignores
    // the mark and pops to the view below.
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
    // Set before open(), so that the screen is laid out in this direction from the start.
    // cleanup() turns it off again.
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    QVERIFY(open());
    QVERIFY(build());
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath("WishlistEmpty_" + market + ".png")));

    f->h.model->addItem(bagLine("12345", 2));
    // Opening again replaces the empty screen by a new one that finds the line at creation.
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

// Sets the answer of one path. A later call for the same path takes the place of the earlier one,
// which tests use to change a default of startCustomer().
void tst_WishlistView::serve(const QString& path, const QByteArray& answer)
{
    FakeGateway::Response response = FakeGateway::Response::json(answer);
    // With the marker CUT the connection closes before the body is complete, so the client meets a
    // transport failure and not an unreadable answer.
    response.closeMidBody = answer == CUT;
    f->h.gateway->serve(path, response);
}

// The stored user record of a customer, in a market that shows order ids.
void tst_WishlistView::seedCustomer(int hasRep, const QString& email, int associated)
{
    // The representative answers carry this status, so it must be allowed for the success flag to
    // decide their outcome.
    f->h.allowStatuses({"A"});
    UserVO& user = f->h.appConfig->userVO();
    user.hasRep = hasRep;
    user.isRep = 0;
    // The look-up answers are compared with this number: OWN_REP contains it and OTHER_REPS does
    // not.
    user.acctNr = "A77";
    user.customerEmail = email;
    // Chooses the way after submit for a customer with a representative and an e-mail: -1 and 0
    // look the e-mail up first, 1 opens the profile form, and 2 skips both and goes on to the
    // order.
    user.isLocalAssociatedOnly = associated;
    user.selectedRepProfile = QVariant::fromValue(RepProfileVO());
    // The order id is shown on the confirmation just while this setting is "1", so tests of the
    // hidden id change it after this call.
    f->h.appConfig->setSetting(&AppConfigVO::debugMode, "1");
}

// A customer's bag with one valid line, built and validated.
void tst_WishlistView::startCustomer(int hasRep, const QString& email, int associated)
{
    seedCustomer(hasRep, email, associated);
    serve("/getRepInfo", REP_OK);
    serve("/SubmitCustomerOrder", ACCEPTED);
    f->h.model->addItem(bagLine("12345", 2));
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
}

// Ticks the terms and presses submit. The box is toggled and not set, so it must be unticked on
// entry; while it is still ticked, tests press the button directly instead.
void tst_WishlistView::tapSubmit(const QString& typed)
{
    QQuickItem* footer = part("customerWishlistFooter");
    if (!typed.isEmpty()) {
        // A typed address goes into the field before the terms are ticked; with an empty argument
        // the field keeps what the screen put there.
        auto* field = qvariant_cast<QQuickItem*>(footer->property("emailField"));
        field->setProperty("text", typed);
    }
    press(findItemNamed(footer, "termsCheckBox"));
    QQuickItem* submit = const_cast<QQuickItem*>(findItemNamed(footer, "submitButton"));
    QVERIFY(submit->isEnabled());
    press(submit);
}

// Names the services that were asked at least once, without the leading slash. The order is that
// of this list and not that of the requests, and a service asked twice appears once.
QStringList tst_WishlistView::sent() const
{
    QStringList paths;
    for (const QString& path : {"/custProfileValidate", "/getRepInfo", "/SubmitCustomerOrder"}) {
        if (f->h.gateway->requestCount(path) > 0)
            paths << path.mid(1);
    }
    return paths;
}

void tst_WishlistView::submissionPaths_data()
{
    QTest::addColumn<int>("hasRep");
    // The value for isLocalAssociatedOnly, which decides whether the look-up, the profile form or
    // the order comes first.
    QTest::addColumn<int>("associated");
    QTest::addColumn<bool>("validLine");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QByteArray>("lookUp");
    QTest::addColumn<QByteArray>("repInfo");
    QTest::addColumn<QByteArray>("order");
    // A title key of the alert that stays open, else the screen the customer ends on.
    QTest::addColumn<QString>("alert");
    // The alert's button pressed: "main", "aux" or "".
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("endsOn");
    // The services that must have been asked, written in the order in which sent() lists them.
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<bool>("bagKept");

    // An empty look-up answer means that the path is not served in this row.
    const QByteArray none;
    // The bag holds just the refused line, so the tap stops at an alert before any service is
    // asked.
    QTest::newRow("no valid line")
        << 1 << -1 << false << true << none << REP_OK << ACCEPTED << "wishlist_no_valid_items_hdr"
        << ""
        << "WishlistView" << QStringList{} << true;
    QTest::newRow("no representative, find mine")
        << 0 << -1 << true << true << none << REP_OK << ACCEPTED << "find_rep_bar_header"
        << "main"
        << "FindMyRepView" << QStringList{} << true;
    QTest::newRow("no representative, recommend one")
        << 0 << -1 << true << true << none << REP_OK << ACCEPTED << "find_rep_bar_header"
        << "aux"
        << "FindARepView" << QStringList{} << true;
    QTest::newRow("offline") << 1 << -1 << true << false << none << REP_OK << ACCEPTED
                             << "global_title_error"
                             << ""
                             << "WishlistView" << QStringList{} << true;
    // With the association at 1 the representative is still checked, but the form for a new
    // profile opens in place of the order.
    QTest::newRow("chosen here, no profile")
        << 1 << 1 << true << true << none << REP_OK << ACCEPTED << ""
        << ""
        << "AddCustomerPopOverView" << QStringList{"getRepInfo"} << true;
    // At 2 the profile exists already, so the order follows the check without a look-up.
    QTest::newRow("profile made here")
        << 1 << 2 << true << true << none << REP_OK << ACCEPTED << ""
        << ""
        << "confirmation" << QStringList{"getRepInfo", "SubmitCustomerOrder"} << false;
    QTest::newRow("look-up finds nobody")
        << 1 << -1 << true << true << NOBODY << REP_OK << ACCEPTED << "find_rep_a_bar_header"
        << "main"
        << "FindARepView" << QStringList{"custProfileValidate"} << true;
    // This look-up reports no success either, yet its code lets the order go out, unlike the row
    // where nobody is found.
    QTest::newRow("new customer") << 1 << -1 << true << true << NEW_CUSTOMER << REP_OK << ACCEPTED
                                  << ""
                                  << ""
                                  << "confirmation"
                                  << QStringList{"custProfileValidate", "getRepInfo",
                                                 "SubmitCustomerOrder"}
                                  << false;
    QTest::newRow("own representative found")
        << 1 << 0 << true << true << OWN_REP << REP_OK << ACCEPTED << ""
        << ""
        << "confirmation" << QStringList{"custProfileValidate", "getRepInfo", "SubmitCustomerOrder"}
        << false;
    // The order was accepted as a whole, so the bag is emptied although the confirmation shows
    // Failed.
    QTest::newRow("accepted with an item error")
        << 1 << 2 << true << true << none << REP_OK << ITEM_ERROR << ""
        << ""
        << "Failed" << QStringList{"getRepInfo", "SubmitCustomerOrder"} << false;
    // Here the whole order is turned down: the failure screen is pushed and the bag keeps its
    // lines, so the customer can try again.
    QTest::newRow("not accepted") << 1 << 2 << true << true << none << REP_OK << NOT_ACCEPTED << ""
                                  << ""
                                  << "SubmitOrderFailedView"
                                  << QStringList{"getRepInfo", "SubmitCustomerOrder"} << true;
    QTest::newRow("refused representative") << 1 << 2 << true << true << none << REP_REFUSED
                                            << ACCEPTED << "representative_switched_header"
                                            << "main"
                                            << "FindARepView" << QStringList{"getRepInfo"} << true;
    // The representative is checked, then the order's answer breaks off. The customer stays on the
    // bag with its lines kept.
    QTest::newRow("transport failure")
        << 1 << 2 << true << true << none << REP_OK << CUT << ""
        << ""
        << "WishlistView" << QStringList{"getRepInfo", "SubmitCustomerOrder"} << true;
}

// Each way from the submit button, through the real screen, its alerts and the gateway.
void tst_WishlistView::submissionPaths()
{
    QFETCH(int, hasRep);
    QFETCH(int, associated);
    QFETCH(bool, validLine);
    QFETCH(bool, online);
    QFETCH(QByteArray, lookUp);
    QFETCH(QByteArray, repInfo);
    QFETCH(QByteArray, order);
    QFETCH(QString, alert);
    QFETCH(QString, button);
    QFETCH(QString, endsOn);
    QFETCH(QStringList, services);
    QFETCH(bool, bagKept);
    // A customer without a representative gets no e-mail.
    const QString email = hasRep == 1 ? "nora@example.com" : "";
    if (!validLine)
        f->h.model->addItem(bagLine("23456", 1));
    else
        f->h.model->addItem(bagLine("12345", 2));
    seedCustomer(hasRep, email, associated);
    if (!lookUp.isEmpty())
        serve("/custProfileValidate", lookUp);
    serve("/getRepInfo", repInfo);
    serve("/SubmitCustomerOrder", order);
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    // The count after the build is the base line: the last checks demand that submitting has not
    // validated the bag a second time.
    const int validations = f->h.gateway->requestCount("/validateItems");
    BusRecorder recorder(*f->h.bus);

    tapSubmit();
    // The question before sending appears just for a customer with a representative and a valid
    // line; the others are stopped by another alert first.
    if (hasRep == 1 && validLine) {
        QVERIFY(AlertManager::isOpen());
        QCOMPARE(AlertManager::alertPopup()->title(), f->text("wishlist_submit_ready"));
        // The connection is cut while the question is open, so the failure is met by the send and
        // not by the tap on submit.
        if (!online)
            QVERIFY(f->setOnline(false));
        AlertManager::alertPopup()->pressButton();
        // The loading sign comes up first and the send is put off to the next frame, so the sign
        // can be drawn. Advancing the clock by 0 lets that put-off step run.
        QVERIFY(LoadingManager::isOpen());
        QVERIFY2(!pm()->property("isSubmitting").toBool(), "the send waits for the next frame");
        f->h.time->advance(0);
    }
    if (!alert.isEmpty()) {
        // The title is part of the condition because another alert, the question before sending,
        // may have been open just before.
        QTRY_VERIFY(AlertManager::isOpen() &&
                    AlertManager::alertPopup()->title() == f->text(alert));
        QVERIFY(!LoadingManager::isOpen());
        if (button == "main")
            AlertManager::alertPopup()->pressButton();
        else if (button == "aux")
            AlertManager::alertPopup()->pressAuxButton();
    }
    // Both endings show the same panel, and the order id label and the note about failed items
    // tell them apart.
    if (endsOn == "confirmation" || endsOn == "Failed") {
        QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());
        auto* panel = m_screen->property("confirmationPanel").value<QQuickItem*>();
        QCOMPARE(findItemNamed(panel, "orderIdLabel")->property("text").toString(),
                 endsOn == "Failed" ? QString("Failed") : QString("900000001"));
        QCOMPARE(findItemNamed(panel, "failedItemsNote")->isVisible(), endsOn == "Failed");
    } else if (endsOn == "AddCustomerPopOverView") {
        QTRY_VERIFY(m_screen->property("addCustomerPopOver").value<QObject*>());
        QObject* form = m_screen->property("addCustomerPopOver").value<QObject*>();
        QVERIFY(form->property("isViewFromWishlist").toBool());
        // The form starts with the customer's address, so it need not be typed again.
        QCOMPARE(form->property("customerNewEmail").toString(), email);
    } else if (endsOn == "WishlistView" && services.contains("SubmitCustomerOrder")) {
        // A broken transport is announced on the bus and not by a pushed view. Without this branch
        // the view check would pass at once, since the bag was active all along.
        QTRY_VERIFY(recorder.contains(AppErrorEvent::NETWORK_FAILURE));
        QCOMPARE(AppConstants::API_ERROR_CODE, QString("023"));
    } else {
        QTRY_COMPARE(m_navigator.activeViewClass(), endsOn);
    }
    if (endsOn == "FindMyRepView" || endsOn == "FindARepView") {
        // The search is told where to return to, and the mark set in the configuration is the one
        // the back icon goes by.
        QCOMPARE(m_navigator.activeViewData().toMap(),
                 (QVariantMap{{"backView", "wish_list_view"}}));
        QCOMPARE(f->h.appConfig->shopWithMeFrom, QString("wishlist_shop_with_me"));
        const bool mine = endsOn == "FindMyRepView";
        const auto& track = f->h.neighbours->tracks.last();
        QCOMPARE(track.view, QString("WishlistView"));
        QCOMPARE(track.action, QString("trackClick"));
        QCOMPARE(track.data.value("viewPageName").toString(), QString("Wishlist:Landing"));
        QCOMPARE(track.data.value("linkName").toString(), mine ? "IHaveARep" : "NeedARep");
        QCOMPARE(track.data.value("cliked").toString(), mine ? "IHaveARep" : "NeedARep");
        if (!mine)
            QVERIFY(!f->h.appConfig->isFindRepViewFromMenu);
    }
    // The test's own screen object is still alive even if the navigator has moved on, so its model
    // can be asked whether the submission has really ended.
    QTRY_VERIFY(!pm()->property("isSubmitting").toBool());
    QCOMPARE(sent(), services);
    QCOMPARE(f->h.gateway->requestCount("/validateItems"), validations);
    // The bag is emptied only by an accepted order, also one with an item error; the other endings
    // must keep it.
    QCOMPARE(f->h.model->wishlistItems()->count() > 0, bagKept);
}

void tst_WishlistView::otherRepresentativesLeadToTheResults()
{
    // An association of 0 makes the submission look the e-mail up, which is where the other
    // representatives come from.
    startCustomer(1, "nora@example.com", 0);
    serve("/custProfileValidate", OTHER_REPS);
    tapSubmit();
    AlertManager::alertPopup()->pressButton();
    // Runs the put-off send, without which the look-up would not start.
    f->h.time->advance(0);
    QTRY_VERIFY(AlertManager::isOpen() &&
                AlertManager::alertPopup()->title() == f->text("find_rep_bar_header"));
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(f->flows->calls.last(), QString("filterRepList:1"));

    RepProfileVO found;
    found.acctNr = "R9";
    // The test plays the part of the search feature here: it announces the list of results that
    // the bag screen is waiting for.
    f->h.bus->raise(FindRepModelEvent::UPDATE_REPRESENTATIVE_LIST,
                    QVariant::fromValue(QList<RepProfileVO>{found}));

    QTRY_COMPARE(m_navigator.activeViewClass(), QString("RepResultView"));
    const QVariantMap data = m_navigator.activeViewData().toMap();
    QCOMPARE(data.value("type").toString(), QString("FindMyRep"));
    // Compared with a real false and not just converted, so a missing entry would fail as well.
    QCOMPARE(data.value("isFindARepResult"), QVariant(false));
    QCOMPARE(data.value("repSearchMode").toString(), QString("findMyRep"));
    QCOMPARE(data.value("list").value<QList<RepProfileVO>>().value(0).acctNr, QString("R9"));
    // No order may go out before the customer has chosen one of the found representatives.
    QCOMPARE(sent(), QStringList{"custProfileValidate"});
}

void tst_WishlistView::headerBandLeadsToTheSearch()
{
    // Starts as true, so the check for false below proves that the tap resets it.
    f->h.appConfig->isFindRepViewFromMenu = true;
    startCustomer(0, "", -1);
    QQuickItem* band = nullptr;
    QTRY_VERIFY((band = part("findARepTouch")));
    // The band has to rest in its final place before its centre is pressed.
    QVERIFY(waitUntilSettled(m_view.get()));

    press(band);

    QCOMPARE(m_navigator.activeViewClass(), QString("FindARepView"));
    QCOMPARE(m_navigator.activeViewData().toMap(), (QVariantMap{{"backView", "wish_list_view"}}));
    QVERIFY(!f->h.appConfig->isFindRepViewFromMenu);
    QCOMPARE(f->h.neighbours->tracks.last().data.value("linkName").toString(), QString("NeedARep"));
    QCOMPARE(sent(), QStringList());
}

// Record 1 on every tap while an e-mail is stored, also when the submission then stops;
// records 2 and 3 with the question and the send.
void tst_WishlistView::submitTapsAreRecordedWhileAnAddressIsStored()
{
    startCustomer(1, "nora@example.com", 2);
    auto& tracks = f->h.neighbours->tracks;
    // Counts the records that match in section, view and page name together, since two different
    // records share one view name per tap.
    const auto named = [&tracks](const QString& view, const QString& page) {
        return int(std::count_if(tracks.cbegin(), tracks.cend(), [&](const auto& track) {
            return track.section == "WishList" && track.view == view &&
                   track.data.value("viewPageName").toString() == page;
        }));
    };
    tapSubmit();
    // Declines the question. The terms stay ticked, so the second tap is sent to the button
    // directly; tapSubmit() would untick them.
    AlertManager::alertPopup()->pressAuxButton();
    press(findItemNamed(part("customerWishlistFooter"), "submitButton"));
    // Two taps give two records of each kind, although the first submission was declined.
    QCOMPARE(named("CustomerSubmitWishlistModal", "Shopping Bag:Ready to Submit"), 2);
    QCOMPARE(named("CustomerSubmitWishlistModal", "WishList:CustomerSubmitWishlistModal"), 2);
    const auto first = std::find_if(tracks.cbegin(), tracks.cend(), [](const auto& track) {
        return track.view == "CustomerSubmitWishlistModal";
    });
    QCOMPARE(first->action, QString("pageLoad"));
    QCOMPARE(first->data.value("productID").toString(), QString(";12345"));

    AlertManager::alertPopup()->pressButton();
    f->h.time->advance(0);
    QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());
    // Searched by link name, because the records of the confirmation may already follow it.
    const auto sentRecord = std::find_if(tracks.cbegin(), tracks.cend(), [](const auto& track) {
        return track.data.value("linkName").toString() == "SubmitWishlist";
    });
    QVERIFY(sentRecord != tracks.cend());
    QCOMPARE(sentRecord->view, QString("WishlistView"));
    QCOMPARE(sentRecord->action, QString("trackClick"));
    QCOMPARE(sentRecord->data.value("eventType").toString(), QString("SubmitOrder"));
    QCOMPARE(sentRecord->data.value("linkType").toString(), QString("o"));
    QCOMPARE(sentRecord->data.value("productID").toString(), QString(";12345"));

    // tracks is a reference, so this empties the fixture's own list and the count below starts
    // from nothing.
    tracks.clear();
    f->h.appConfig->userVO().customerEmail.clear();
    // Calls the footer's recording method directly: with the stored address gone, it must record
    // nothing.
    QMetaObject::invokeMethod(part("customerWishlistFooter"), "submitOmniture");
    QCOMPARE(named("CustomerSubmitWishlistModal", "Shopping Bag:Ready to Submit"), 0);
}

// A customer with a representative and no stored address: the typed address takes the profile
// path; saving the form sends nothing and the next tap sends; cancel restores the stored one.
void tst_WishlistView::profilePath()
{
    // An empty stored address together with a representative is what makes the footer ask for one
    // to be typed.
    startCustomer(1, "", -1);
    QQuickItem* footer = part("customerWishlistFooter");
    tapSubmit("nora@example.com");
    QTRY_VERIFY(m_screen->property("addCustomerPopOver").value<QObject*>());
    QObject* form = m_screen->property("addCustomerPopOver").value<QObject*>();
    QCOMPARE(form->property("customerNewEmail").toString(), QString("nora@example.com"));
    QCOMPARE(form->property("viewPageName").toString(), QString("Wishtlist:CreateNewProfile"));
    // The representative was checked, but the order waits until the profile exists.
    QCOMPARE(sent(), QStringList{"getRepInfo"});
    QVERIFY(!LoadingManager::isOpen());

    // The customers feature stores the profile and announces the new address.
    UserVO& user = f->h.appConfig->userVO();
    // These two values and the event stand for what saving the form does. With the association at
    // 2 the next submission no longer needs the form.
    user.customerEmail = "nora@example.com";
    user.isLocalAssociatedOnly = 2;
    f->h.bus->raise(WishlistModelEvent::UPDATE_CUSTOMER_EMAIL);
    QCOMPARE(footer->property("customerEmailAddress").toString(), QString("nora@example.com"));
    // The new address must not start the order by itself; it takes another tap.
    QCOMPARE(f->h.gateway->requestCount("/SubmitCustomerOrder"), 0);

    // Pressed directly because the terms are still ticked from the first submission.
    press(findItemNamed(footer, "submitButton"));
    QCOMPARE(AlertManager::alertPopup()->title(), f->text("wishlist_submit_ready"));
    AlertManager::alertPopup()->pressButton();
    f->h.time->advance(0);
    QTRY_COMPARE(f->h.gateway->requestCount("/SubmitCustomerOrder"), 1);
    QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());

    // A stored address that differs: the question first; its cancel puts the address back.
    f->h.model->addItem(bagLine("12345", 1));
    // The accepted order emptied the bag and left the confirmation showing, so the second part
    // needs a new line and a new screen.
    QVERIFY(open());
    QVERIFY(build());
    QTRY_VERIFY(!LoadingManager::isOpen());
    footer = part("customerWishlistFooter");
    tapSubmit("other@example.com");
    QTRY_VERIFY(AlertManager::isOpen() &&
                AlertManager::alertPopup()->title() == f->text("wishlist_new_email_modal_header"));
    // The flag is set while the question about the new address is open, before either answer is
    // given.
    QVERIFY(m_screen->property("isEmailModelContinue").toBool());
    QCOMPARE(f->h.neighbours->tracks.last().view, QString("NewEmailAddressModal"));
    QCOMPARE(f->h.neighbours->tracks.last().data.value("viewPageName").toString(),
             QString("WishList:NewEmailAddressModal"));
    AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(footer->property("customerEmailAddress").toString(), QString("nora@example.com"));
    QCOMPARE(qvariant_cast<QQuickItem*>(footer->property("emailField"))->property("text"),
             QVariant("nora@example.com"));
    // Cancelling also unticks the terms, which is why tapSubmit() can be used again below.
    QVERIFY(!findItemNamed(footer, "termsCheckBox")->property("selected").toBool());
    QVERIFY(!m_screen->property("addCustomerPopOver").value<QObject*>());

    tapSubmit("other@example.com");
    QTRY_VERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QTRY_VERIFY(m_screen->property("addCustomerPopOver").value<QObject*>());
    const auto& continued = f->h.neighbours->tracks;
    // Searched in the whole list, because opening the form can add records after this one.
    QVERIFY(std::any_of(continued.cbegin(), continued.cend(), [](const auto& track) {
        return track.data.value("linkName").toString() == "EmailAddressModal:Continue" &&
               track.data.value("createNewProfile").toString() == "CreateNewProfile";
    }));
    // Fetched again: this is a new form on a new screen, and the earlier pointer belongs to the
    // screen that was closed.
    form = m_screen->property("addCustomerPopOver").value<QObject*>();
    QMetaObject::invokeMethod(form, "raiseEvent", Q_ARG(QString, QString("cancel")));
    // The typed address is dropped when the form is cancelled, just as when the question is.
    QCOMPARE(footer->property("customerEmailAddress").toString(), QString("nora@example.com"));
}

void tst_WishlistView::confirmationLeavesOnlyTheMenu_data()
{
    QTest::addColumn<QString>("debugMode");
    QTest::addColumn<QString>("shownId");
    QTest::newRow("debug") << "1"
                           << "900000001";
    QTest::newRow("not debug") << "0"
                               << "";
    // An empty setting counts as switched off, so the id stays hidden.
    QTest::newRow("empty setting") << ""
                                   << "";
}

void tst_WishlistView::confirmationLeavesOnlyTheMenu()
{
    QFETCH(QString, debugMode);
    QFETCH(QString, shownId);
    startCustomer(1, "nora@example.com", 2);
    // Comes after startCustomer(), which sets the value to "1" through seedCustomer().
    f->h.appConfig->setSetting(&AppConfigVO::debugMode, debugMode);
    RepProfileVO rep;
    rep.frstNm = "Mara";
    rep.lastNm = "Lindqvist";
    rep.phone = "020 7946 0123";
    // Replaces the empty profile of the seeded record, so that the contact bar has a name to show.
    f->h.appConfig->userVO().selectedRepProfile = QVariant::fromValue(rep);
    BusRecorder recorder(*f->h.bus);
    tapSubmit();
    AlertManager::alertPopup()->pressButton();
    f->h.time->advance(0);
    QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());

    auto* panel = m_screen->property("confirmationPanel").value<QQuickItem*>();
    QCOMPARE(findItemNamed(panel, "orderIdLabel")->property("text").toString(), shownId);
    QCOMPARE(findItemNamed(panel, "contactBar")->property("label").toString(),
             QString("Mara Lindqvist"));
    QCOMPARE(findItemNamed(panel, "successMessage")->property("text").toString(),
             f->text("wishlist_submit_confirm_text"));
    QCOMPARE(part("titleLabel")->property("text").toString(),
             f->text("wishlist_submit_confirm_header"));
    QVERIFY(!part("backButton")->isVisible());
    QVERIFY(part("menuButton")->isVisible());
    // The header may be gone or merely hidden; both are accepted, and the first test keeps a null
    // pointer from being read.
    QVERIFY(!part("customerWishlistHeader") || !part("customerWishlistHeader")->isVisible());
    QVERIFY(!part("contentGroup")->isVisible());
    // The hidden icon is not enough: the screen must refuse the device back key as well, which the
    // end of this test tries.
    QVERIFY(!m_screen->isBackActive());
    QCOMPARE(recorder.count(GlobalEvents::UPDATE_MENU_INDEX), 1);
    QCOMPARE(f->h.model->wishlistItems()->count(), 0);
    QVERIFY(!LoadingManager::isOpen());

    f->h.context->get<GlobalViewManager>()->handleBackKey();
    // The stack is unchanged, so a sent bag cannot be left by going back.
    QCOMPARE(m_navigator.activeViewClass(), QString("WishlistView"));
}

// Texts in square brackets are what a key reads as when the market has no translation for it. An
// empty title means that the row does not check it, and a filled thanks means that the row ends on
// the confirmation.
void tst_WishlistView::untranslatedQuestionsAndThanks_data()
{
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<QByteArray>("repInfo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("thanks");
    QTest::newRow("no representative")
        << 0 << REP_OK << QString() << "[Find my Representative]" << QString();
    QTest::newRow("refused representative") << 1 << REP_REFUSED << "[Representative Error]"
                                            << "[Find a New Representative >]" << QString();
    QTest::newRow("sent") << 1 << REP_OK << QString() << QString()
                          << "[Your shopping bag has been submitted to your Independent Bexa "
                             "Sales Representative.]";
}

// Without a market translation the bag's questions and its thanks read as the bag names them.
void tst_WishlistView::untranslatedQuestionsAndThanks()
{
    QFETCH(int, hasRep);
    QFETCH(QByteArray, repInfo);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, thanks);
    startCustomer(hasRep, hasRep == 1 ? "nora@example.com" : "", 2);
    // Replaces the default answer of startCustomer(), so that one row meets a refused
    // representative.
    serve("/getRepInfo", repInfo);
    tapSubmit();
    // Without a representative the tap leads straight to the alert under test, with no question to
    // confirm first.
    if (hasRep == 1) {
        AlertManager::alertPopup()->pressButton();
        f->h.time->advance(0);
    }
    if (!thanks.isEmpty()) {
        QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());
        auto* panel = m_screen->property("confirmationPanel").value<QQuickItem*>();
        QCOMPARE(findItemNamed(panel, "successMessage")->property("text").toString(), thanks);
        // A sent bag has no further alert, so the checks below would wait in vain.
        return;
    }
    // The alert is recognised by its button text, because one row gives no title to compare.
    QTRY_VERIFY(AlertManager::isOpen() && AlertManager::alertPopup()->alertButtonText() == button);
    if (!title.isEmpty())
        QCOMPARE(AlertManager::alertPopup()->title(), title);
}

// An order not accepted pushes the failure screen; Retry and back both lead back to a new bag
// screen with every line.
void tst_WishlistView::failureScreenLeadsBackToTheWholeBag()
{
    // Both ways out run in one test, so each round has to leave an empty bag and no open screen
    // for the next.
    for (const QString& leave : {"retryButton", "backButton"}) {
        startCustomer(1, "nora@example.com", 2);
        // Set after startCustomer(), whose default accepts the order.
        serve("/SubmitCustomerOrder", NOT_ACCEPTED);
        tapSubmit();
        AlertManager::alertPopup()->pressButton();
        f->h.time->advance(0);
        QTRY_COMPARE(m_navigator.activeViewClass(), QString("SubmitOrderFailedView"));
        QVERIFY(!LoadingManager::isOpen());
        // The navigator has moved on to the failure screen but creates no views, so the test
        // removes the bag screen and creates the next one by hand.
        close();
        MobileView* failed = create("SubmitOrderFailedView");
        QVERIFY(failed);
        QCOMPARE(failed->screenName(), QString("order_fail"));
        QCOMPARE(failed->viewSection(), QString("Orders"));
        QCOMPARE(failed->viewPageName(), QString());
        QVERIFY(failed->isBackActive());
        QVERIFY(!failed->isMenuShow());
        QVERIFY(!findItemNamed(failed, "partialOrderIds")->isVisible());
        QCOMPARE(findItemNamed(failed, "partialMessage")->property("text").toString(),
                 f->text("orders_failed_ord_submit_txt"));
        QVERIFY(waitUntilSettled(m_view.get()));

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          sceneCentre(findItemNamed(failed, leave)));

        QCOMPARE(m_navigator.activeViewClass(), QString("WishlistView"));
        // create() leaves the screen to its caller, and close() knows nothing of it, so it is
        // deleted here.
        delete failed;
        QCOMPARE(f->h.model->wishlistItems()->count(), 1);
        // Forgets the earlier requests, so the wait below can be met only by the validation of the
        // newly opened bag.
        f->h.gateway->clearRequests();
        QVERIFY(open());
        QVERIFY(build());
        QVERIFY(f->h.gateway->waitForRequests(1));
        QVERIFY(row(0));
        // The next round adds the same line again, and a line left over would spoil its count of
        // 1.
        f->h.model->resetModel();
        close();
    }
}

// Creates any registered screen in the same two steps as open(), but leaves the navigator and
// m_screen alone. The caller owns the result, has to delete it, and gets null when the creation
// fails.
MobileView* tst_WishlistView::create(const QString& name, const QVariant& navData)
{
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(name);
    QQmlComponent component(m_view->engine(), screen.url);
    auto* made = qobject_cast<MobileView*>(component.beginCreate(m_view->engine()->rootContext()));
    if (!made) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    made->setNavData(navData);
    made->setParentItem(m_view->contentItem());
    made->setSize(QSizeF(360, 640));
    component.completeCreate();
    return made;
}

void tst_WishlistView::outcomeScreensOnlyLeadBack_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("leave");
    // Three ways out for each of two screens make six rows, and each screen lies over the bag it
    // belongs to.
    for (const QString& leave : {"retryButton", "backButton", "device back key"}) {
        QTest::addRow("partial, %s", qPrintable(leave)) << "PartialOrderConfirmationView"
                                                        << "RepWishlistView" << leave;
        QTest::addRow("failed, %s", qPrintable(leave)) << "SubmitOrderFailedView"
                                                       << "WishlistView" << leave;
    }
}

// The outcome screens send nothing and open nothing: each way out pops to the bag screen.
void tst_WishlistView::outcomeScreensOnlyLeadBack()
{
    QFETCH(QString, screen);
    QFETCH(QString, below);
    QFETCH(QString, leave);
    // Builds a stack of three: the brochures, the bag and the outcome screen. A single pop must
    // then end on the bag and not on the brochures.
    m_navigator.setFirstView("BrochureView");
    m_navigator.pushView(below);
    m_navigator.pushView(screen, QString("900000001\nFailed\n"));
    QPointer<MobileView> made = create(screen, m_navigator.activeViewData());
    QVERIFY(made);
    // Tells the navigator which object is on top, so the device back key finds an active screen to
    // ask.
    m_navigator.shown(made);
    m_navigator.activated(made);
    QVERIFY(waitUntilSettled(m_view.get()));

    if (leave == "device back key")
        QVERIFY(f->h.context->get<GlobalViewManager>()->handleBackKey());
    else
        press(findItemNamed(made, leave));

    QCOMPARE(m_navigator.activeViewClass(), below);
    // Leaving by Retry just goes back; neither the customer's order services nor the
    // representative's order is asked again.
    QCOMPARE(sent(), QStringList());
    QCOMPARE(f->h.gateway->requestCount("/mergeRepOrder"), 0);
    delete made;
}

void tst_WishlistView::outcomeScreenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_WishlistView::outcomeScreenshots()
{
    QFETCH(bool, rtl);
    // Set before startCustomer(), which opens the bag screen and so fixes its layout direction.
    AppConstants::setIS_RTL(rtl);
    const QString market = rtl ? "AE" : "UK";
    startCustomer(1, "nora@example.com", 2);
    RepProfileVO rep;
    rep.frstNm = "Mara";
    rep.lastNm = "Lindqvist";
    rep.phone = "020 7946 0123";
    rep.emailAddrTxt = "mara@example.com";
    f->h.appConfig->userVO().selectedRepProfile = QVariant::fromValue(rep);
    tapSubmit();
    AlertManager::alertPopup()->pressButton();
    f->h.time->advance(0);
    QTRY_VERIFY(m_screen->property("confirmationPanel").value<QObject*>());
    QVERIFY(
        grabSettled(m_view.get()).save(screenshotPath("WishlistConfirmation_" + market + ".png")));
    // The confirmation would otherwise lie in the same window as the screens pictured next.
    close();

    for (const auto& [name, data] :
         {std::pair<QString, QVariant>{"SubmitOrderFailedView", {}},
          std::pair<QString, QVariant>{"PartialOrderConfirmationView",
                                       QString("900000001\n900000002\nFailed\n")}}) {
        QPointer<MobileView> screen = create(name, data);
        QVERIFY(screen);
        QVERIFY(grabSettled(m_view.get()).save(screenshotPath(name + "_" + market + ".png")));
        if (name == "PartialOrderConfirmationView") {
            QCOMPARE(screen->screenName(), QString("partial_order"));
            QVERIFY(screen->isBackActive());
            // Three entries give three lines: the line break after the last entry must not add an
            // empty fourth.
            QCOMPARE(findItemNamed(screen, "partialOrderIds")->property("lineCount").toInt(), 3);
        }
        // Removed before the next round, so that no picture shows two screens at once.
        delete screen;
    }
}

QTEST_MAIN(tst_WishlistView)
#include "tst_WishlistView.moc"
