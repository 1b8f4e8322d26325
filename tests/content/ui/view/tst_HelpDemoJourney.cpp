/*
 * Starts a whole application for each market row and walks through it by picking menu rows and
 * clicking with the mouse, waiting at each stage for the view or popup before going on. The steps
 * build on one another: the menu must be filled before a row is picked, the terms are opened from
 * the help screen, and their popup is closed before sharing starts. Screenshots and layout checks
 * are taken on the way.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/model/PersistenceModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoMenu.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <memory>

// Help, terms and sharing in demonstration mode from the app's start, without a network: a
// customer opens the help screen from the menu, its terms show the packaged text in the in-app
// browser, and the menu's share row opens the share page.
class tst_HelpDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerReachesHelpTermsAndSharing_data();
    void customerReachesHelpTermsAndSharing();
};

void tst_HelpDemoJourney::customerReachesHelpTermsAndSharing_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("AE, right to left") << "AE" << true;
}

void tst_HelpDemoJourney::customerReachesHelpTermsAndSharing()
{
    QFETCH(QString, market);
    QFETCH(bool, rightToLeft);
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    // Storage and web view factory are declared before the application, so they outlive it.
    // Unloading the persistence model here keeps state loaded by an earlier row out of this one.
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeWebViewFactory webViews;

    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    ViewNavigator* navigator = running->navigator();
    chooseDemoMarket(*running, market);
    // A check that fails inside the helper returns from the helper only, so the failure has to be
    // tested for here.
    if (QTest::currentTestFailed())
        return;

    Context& context = *running->context;
    running->bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    MenuPanel* menu = running->app->menuPanel();
    QVERIFY(menu);
    // The row index is negative until the refreshed menu contains the row.
    QTRY_VERIFY(menuRowOf(menu, ViewConstants::ABOUT_VIEW) >= 0);
    menu->pick(menuRowOf(menu, ViewConstants::ABOUT_VIEW));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("HelpAndPrivacyView"),
                              10000);
    QQuickItem* help = navigator->activeView();
    QTRY_VERIFY(help && help->objectName() == QStringLiteral("helpAndPrivacyView"));
    QVERIFY(waitUntilSettled(window));
    QVERIFY(
        window->grabWindow().save(screenshotPath("HelpAndPrivacyView_demo_" + market + ".png")));
    // Any offending texts are joined one per line to form the failure message.
    const QStringList cut = textsCutOrOutside(help);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    verifyMirrored(market, "helpAndPrivacyView", help);

    auto* terms = const_cast<QQuickItem*>(findItemNamed(help, "termsButton"));
    QVERIFY(terms && terms->isVisible());
    // A real click at the button's centre, so it must be visible and reachable there.
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(terms));
    GlobalPopups& popups = context.get<ApplicationController>()->part<GlobalPopups>();
    QTRY_VERIFY(popups.inAppBrowser() && popups.inAppBrowser()->isOpen());
    // The expected text comes from the language model; checking that it is not empty keeps the
    // comparison below from passing on two empty strings.
    const QString termsText =
        context.get<LanguageModel>()->languageResourceVO().text("global_terms_text");
    QVERIFY(!termsText.isEmpty());
    // Right to left, the packaged text (a single paragraph without its tag) is set to the right.
    const QString shown =
        rightToLeft ? QStringLiteral("<p align='right'>") + termsText + QStringLiteral("</p>")
                    : termsText;
    QCOMPARE(popups.inAppBrowser()->property("txt").toString(), shown);
    // Shows that the text also reached the web view, beyond being set on the popup.
    QVERIFY(webViews.last()->calls().contains("loadString " + shown));
    QVERIFY(waitUntilSettled(window));
    QVERIFY(
        window->grabWindow().save(screenshotPath("InAppBrowser_terms_demo_" + market + ".png")));
    running->bus.raise(InAppBrowserEvent::CLOSE_BROWSER);
    QTRY_VERIFY(!popups.inAppBrowser());

    const int share = menuRowOf(menu, ViewConstants::TYPE_SHARE_APP);
    QVERIFY2(share >= 0, "the demonstration market offers the share row");
    menu->pick(share);
    QTRY_VERIFY_WITH_TIMEOUT(popups.socialShareBrowser() && popups.socialShareBrowser()->isOpen(),
                             10000);
    // Only the host is compared, so the rest of the share address may vary.
    const QUrl page(popups.socialShareBrowser()->property("share_url").toString());
    QCOMPARE(page.host(), QStringLiteral("www.facebook.com"));
    shootJourneyEnd(window, "HelpAndSharing", market);

    // The application is destroyed before the model is unloaded, and both happen while the
    // temporary storage still exists.
    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_HelpDemoJourney)
#include "tst_HelpDemoJourney.moc"
