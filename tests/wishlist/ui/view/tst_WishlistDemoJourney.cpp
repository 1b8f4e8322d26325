/*
 * Runs the complete app in one window and plays a customer's shopping bag through it, with taps,
 * clicks and bus events as input. Each journey begins on temporary storage, picks a demonstration
 * market and waits until the app has started. It then raises the add event before the show event,
 * so that the bag screen opens with its line already there. Results are read from named items in
 * the window, from the static alert and loading managers and from a recorder on the app's bus.
 * Those managers and the stored state outlive one app object, so each journey ends by closing the
 * alert, destroying the app and resetting the statics, in that order.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/events/WishlistEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/DemoSignIn.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MarketText.h"
#include "support/MirroredScreens.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QTest>

#include <memory>

namespace {
// Every text of the settled root is drawn whole inside the window.
void verifyTextsWhole(QQuickWindow* window, const QQuickItem* root)
{
    // A failed check here leaves this helper and not its caller. The failure is still recorded, so
    // the journey runs on but is reported as failed.
    QVERIFY(waitUntilSettled(window));
    const QStringList cut = textsCutOrOutside(root);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}
} // namespace

// A customer in demonstration mode, from the app's first start: the brochures, a product into
// the bag, and the bag opened from its icon, its line validated by the packaged answer; then the
// bag sent to the customer's representative and confirmed, on packaged answers only.
class tst_WishlistDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addedLineIsShownAndValidated();
    // Qt Test calls this first and then runs the journey once for each row it adds.
    void bagIsSentAndConfirmed_data();
    void bagIsSentAndConfirmed();
};

void tst_WishlistDemoJourney::addedLineIsShownAndValidated()
{
    // Declared before the app, so that on an early return the app is destroyed first, while its
    // storage still exists.
    TempAppStorage storage;
    PersistenceModel::unload();
    // Held by pointer because the app has to be gone before the static state is reset at the end
    // of the journey.
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, "FR");
    // The checks inside chooseDemoMarket return from that helper alone, so the failure has to be
    // asked for here to stop the journey.
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(*running, "continueLink");
    // The start gets a minute, since the usual five seconds of a retried check are meant for
    // single steps.
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);

    // Attached after the start, so the counts below cover the bag and not the events of the start.
    BusRecorder recorder(running->bus);
    WishlistItemVO line;
    line.productID = "12345";
    line.productName = "Demo product";
    line.campaignID = "5";
    line.campaignYear = "26";
    line.productQuantity = 1;
    running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    running->bus.raise(WishlistEvent::SHOW_VIEW);

    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("WishlistView"), 10000);
    QQuickItem* row = nullptr;
    // The assignment is part of the retried condition: the part is looked up again on each try
    // until it exists, and row then points at it for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT((row = demo_sign_in::part(*running, "customerWishlistItemRenderer")),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QTRY_COMPARE(recorder.count(WishlistModelEvent::VALIDATE_ITEM_SUCCESS), 1);
    QCOMPARE(findItemNamed(row, "itemLabel")->property("text").toString().endsWith("12345"), true);
    // The veil covers a line that was refused, so a hidden veil shows that the packaged answer
    // accepted this one.
    QVERIFY(!findItemNamed(row, "veil")->isVisible());
    QVERIFY(!AlertManager::isOpen());
    verifyTextsWhole(running->window, running->navigator()->activeView());

    // The remove question names the bag by the screen's own title word.
    const QString bag = marketText(*running, QStringLiteral("wishlist_header"));
    // An empty word is contained in any text, so without this check the comparison with the
    // question below would prove nothing.
    QVERIFY(!bag.isEmpty());
    // The click goes to a point in the window, so the row must have stopped moving before its
    // centre is computed.
    QVERIFY(waitUntilSettled(running->window));
    const QQuickItem* remove = findItemNamed(row, "removeButton");
    QVERIFY(remove);
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(remove));
    // Both are needed, because the next line reads the message through the popup pointer.
    QTRY_VERIFY(AlertManager::isOpen() && AlertManager::alertPopup());
    const QString question = AlertManager::alertPopup()->message();
    QVERIFY2(question.contains(bag, Qt::CaseInsensitive), qPrintable(question));

    AlertManager::closeAlert();
    running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

void tst_WishlistDemoJourney::bagIsSentAndConfirmed_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("representativeFirst");
    QTest::newRow("FR") << "FR" << false;
    QTest::newRow("UK") << "UK" << false;
    // Its customers find a representative on the map before they browse.
    QTest::newRow("AE, right to left") << "AE" << true;
}

// The stored user record names the demo representative and the customer's e-mail (the
// representative search comes with its own screens); the e-mail look-up finds that
// representative, the order is accepted.
void tst_WishlistDemoJourney::bagIsSentAndConfirmed()
{
    QFETCH(QString, market);
    QFETCH(bool, representativeFirst);
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeWebViewFactory webViews;
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, market);
    if (QTest::currentTestFailed())
        return;
    // Read once and not retried: the extra tap is made when this screen is already active, and
    // both ways must then arrive at UserTypeView.
    if (running->navigator()->activeViewClass() == QLatin1String("UserTypeSelfApptView"))
        demo_sign_in::tap(*running, "shopBrochureCircle");
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("UserTypeView"), 10000);
    // In the market with representativeFirst the first circle leads to the map, and the search
    // there has to end on the brochures; the other markets continue straight to them.
    if (representativeFirst) {
        demo_sign_in::tap(*running, "firstCircle");
        findDemoRepOnTheMap(*running, webViews, "BrochureListView");
        if (QTest::currentTestFailed())
            return;
    } else {
        demo_sign_in::tap(*running, "continueLink");
    }
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);

    auto* config = running->context->get<AppConfigModel>();
    // A reference, so the assignments below change the configuration's own record, which
    // saveUserData then stores.
    UserVO& user = config->userVO();
    RepProfileVO rep;
    rep.frstNm = "Mara";
    rep.lastNm = "Lindqvist";
    rep.acctNr = "40512345";
    rep.phone = "020 7946 0123";
    rep.emailAddrTxt = "mara.lindqvist@example.com";
    user.hasRep = 1;
    user.isRep = 0;
    // The customer's account number is that of the representative, so the record and the selected
    // profile name the same person.
    user.acctNr = rep.acctNr;
    user.selectedRepProfile = QVariant::fromValue(rep);
    user.customerEmail = "nora.blake@example.com";
    // Known by that e-mail, not only chosen on the map.
    user.isLocalAssociatedOnly = 0;
    config->saveUserData();

    BusRecorder recorder(running->bus);
    WishlistItemVO line;
    line.productID = "12345";
    line.productName = "Demo product";
    line.campaignID = "5";
    line.campaignYear = "26";
    line.productQuantity = 1;
    running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));
    running->bus.raise(WishlistEvent::SHOW_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              QStringLiteral("WishlistView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(demo_sign_in::part(*running, "customerWishlistItemRenderer"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    verifyTextsWhole(running->window, running->navigator()->activeView());
    verifyMirrored(market, QStringLiteral("WishlistView"), running->navigator()->activeView());

    demo_sign_in::tap(*running, "termsCheckBox");
    QQuickItem* submit = demo_sign_in::part(*running, "submitButton");
    // Ticking the terms is what lets the button become enabled; a tap before that would send
    // nothing.
    QTRY_VERIFY(submit->isEnabled());
    demo_sign_in::tap(*running, "submitButton");
    QTRY_VERIFY(AlertManager::isOpen());
    // The alert is the question before sending, and its main button agrees to it.
    AlertManager::alertPopup()->pressButton();

    QTRY_VERIFY_WITH_TIMEOUT(demo_sign_in::part(*running, "orderSubmissionConfirmation"), 10000);
    QCOMPARE(recorder.count(WishlistModelEvent::SHOW_CONFIRMATION_SCREEN), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(!AlertManager::isOpen());
    // The confirmation is a panel inside the bag screen and not a pushed view, so the active view
    // class stays the same.
    QCOMPARE(running->navigator()->activeViewClass(), QStringLiteral("WishlistView"));
    // The label joins the first and last name of the profile stored above.
    QCOMPARE(demo_sign_in::part(*running, "contactBar")->property("label").toString(),
             QStringLiteral("Mara Lindqvist"));
    // Once the bag is sent, the screen offers no way back to it.
    QVERIFY(!demo_sign_in::part(*running, "backButton")->isVisible());
    shootJourneyEnd(running->window, "CustomerBagSent", market);
    verifyTextsWhole(running->window, running->navigator()->activeView());
    verifyMirrored(market, QStringLiteral("orderSubmissionConfirmation"),
                   running->navigator()->activeView());

    AlertManager::closeAlert();
    running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_WishlistDemoJourney)
#include "tst_WishlistDemoJourney.moc"
