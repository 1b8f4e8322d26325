/*
 * Runs the application once through a chain of sharing steps, each starting from the state the
 * step before left behind. Clicks go in through the window, and results are read from the fake URL
 * opener, the popups, the alert manager and the events recorded on the bus. The expected link is
 * built once from the selected brochure, then compared with both the mail body and the share
 * page's address. Persistence, setting overrides and text direction are reached through static
 * calls, so the end of the run puts them back after the steps that touch them.
 */
#include "brochure/catalogue/model/BrochureModel.h"
#include "brochure/shelf/model/presentation/BrochureCarouselPM.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/SocialProfileRepModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {
// The search returns a const item, but tap() takes a mutable one, so the const is cast away here.
QQuickItem* named(const QQuickItem* root, const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(root, name));
}
} // namespace

// Brochure sharing in demonstration mode from the app's start, without a network: in the
// French demonstration market a customer's landing screen shares the selected brochure by mail
// (the mail draft opens) and on the social network through the share choice sheet (the share
// page opens inside the app), and the shop share without vanity name leads to the profile
// editor.
class tst_BrochureShareDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerSharesTheSelectedBrochure();

private:
    void tap(QQuickWindow* window, QQuickItem* item);
};

// A failed check in here returns from this helper alone; the calling scenario runs on with the
// test already marked as failed.
void tst_BrochureShareDemoJourney::tap(QQuickWindow* window, QQuickItem* item)
{
    QVERIFY(item && item->isVisible());
    QVERIFY(waitUntilSettled(window));
    // The centre is computed after the wait, so an item that was still sliding is clicked where it
    // came to rest.
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(item));
}

void tst_BrochureShareDemoJourney::customerSharesTheSelectedBrochure()
{
    // Locals are destroyed in reverse order, so the storage and both fakes, declared before the
    // application, outlive it even when a failed check returns early.
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeUrlOpener opener;
    FakeWebViewFactory webViews;
    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    // Recording starts before the market is chosen and is not reset, so the counts checked further
    // down are totals for the whole run.
    BusRecorder recorder(running->bus);
    ViewNavigator* navigator = running->navigator();
    chooseDemoMarket(*running, "FR");
    // QVERIFY inside chooseDemoMarket can leave only that function, so the scenario must ask for
    // the failure and stop itself.
    if (QTest::currentTestFailed())
        return;

    navigator->setFirstView(QStringLiteral("BrochureListView"));
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView() &&
                                 navigator->activeViewClass() == QLatin1String("BrochureListView"),
                             10000);
    auto* model = running->context->get<BrochureModel>();
    QTRY_VERIFY_WITH_TIMEOUT(model->isInitialLoadComplete && !model->isCoverDownloading, 60000);
    QQuickItem* screen = navigator->activeView();
    // Loaded data does not mean the row items exist yet, so the row is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(named(screen, "campaignRow_0"), 10000);
    QQuickItem* mail = named(screen, "mailButton");
    QTRY_VERIFY(mail && mail->isVisible());
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-buttons.png")));

    // The link of the selected brochure, for a customer without vanity name.
    const auto& brochure = *model->brochuresCollection
                                [named(screen, "brochureList")->property("selectedIndex").toInt()];
    // The casts make year and number print as whole numbers: year 2016, number 7 and brochure
    // number 1 end in "/fr/FR/2016/7/1/1/d?src=app&s=share".
    const QString link =
        QStringLiteral("https://brochures.example.com/fr/FR/%1/%2/%3/1/d?src=app&s=share")
            .arg(qint64(brochure.campaignYear))
            .arg(qint64(brochure.campaignNumber))
            .arg(brochure.brochureNumber);
    const LanguageModel* language = running->context->get<LanguageModel>();
    // Expected texts come from the running application's language model, so they follow the chosen
    // market's language instead of being fixed here.
    const auto text = [language](const char* key) {
        return language->languageResourceVO().text(QString::fromLatin1(key));
    };

    tap(window, mail);
    QTRY_VERIFY(!opener.opened().isEmpty());
    const QUrl draft = opener.last();
    QCOMPARE(draft.scheme(), QStringLiteral("mailto"));
    // The link in the body has its own "&". Left unencoded in the draft, it would split the query
    // there and the body would end at "src=app", so comparing the decoded field also proves the
    // encoding.
    const QUrlQuery fields(draft);
    QCOMPARE(fields.queryItemValue("subject", QUrl::FullyDecoded), text("shb_eml_subject"));
    QCOMPARE(fields.queryItemValue("body", QUrl::FullyDecoded),
             text("shb_eml_body") + "\n\n" + link);

    // The market shares its shop too: the choice sheet first.
    tap(window, named(screen, "socialButton"));
    // Searched from the window's content item, not from the screen. The pointer is kept and reused
    // each time the sheet opens until the right-to-left part.
    QQuickItem* panel = named(window->contentItem(), "shareChoiceContent");
    QVERIFY(panel);
    // The sheet is fully in when its bottom edge is inside the window, with half a pixel allowed
    // for fractions: in a window 640 high, a panel 200 high must reach y 440.5 or less.
    QTRY_VERIFY_WITH_TIMEOUT(panel->y() + panel->height() <= window->height() + 0.5, 5000);
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-choice.png")));
    tap(window, named(window->contentItem(), "shareBrochure"));
    GlobalPopups& popups = running->context->get<ApplicationController>()->part<GlobalPopups>();
    QTRY_VERIFY_WITH_TIMEOUT(popups.socialShareBrowser() && popups.socialShareBrowser()->isOpen(),
                             10000);
    // The link with its "?" and "&" comes back whole from the share page's address.
    const QUrl page(popups.socialShareBrowser()->property("share_url").toString());
    QCOMPARE(page.host(), QStringLiteral("www.facebook.com"));
    // Every query value is compared, whatever its parameter is called. A link whose "&" was not
    // encoded would be cut into two items and match none.
    const QList<std::pair<QString, QString>> items = QUrlQuery(page).queryItems(QUrl::FullyDecoded);
    bool found = false;
    for (const auto& [key, value] : items)
        found = found || value == link;
    QVERIFY2(found, qPrintable(page.toString()));
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-browser.png")));
    popups.socialShareBrowser()->close();
    // Closing may either drop the browser or leave it there closed; both count as gone.
    QTRY_VERIFY(!popups.socialShareBrowser() || !popups.socialShareBrowser()->isOpen());

    // The shop share without vanity name: the alert, whose button opens the profile editor.
    QTRY_VERIFY(!named(window->contentItem(), "shareChoiceSheet")->isVisible());
    tap(window, named(screen, "socialButton"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->y() + panel->height() <= window->height() + 0.5, 5000);
    tap(window, named(window->contentItem(), "shareMyEStore"));
    QTRY_VERIFY(AlertManager::isOpen());
    // The title tells this alert from any other that might be open.
    QCOMPARE(AlertManager::alertPopup()->title(), text("mdsb_err_no_vanitynm_hdr"));
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-vanity-alert.png")));
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    auto* carouselModel = screen->findChild<BrochureCarouselPM*>();
    QVERIFY(carouselModel);
    QTRY_VERIFY(carouselModel->profileEditor() && carouselModel->profileEditor()->isOpen());
    QCOMPARE(carouselModel->profileEditor()->viewClassName(),
             QStringLiteral("SocialProfileRepEdit"));
    QCOMPARE(carouselModel->profileEditor()->openFrom(), ViewConstants::SOCIAL_PROFILE_REP_VIEW);
    // Three shares have been tried by now, yet just one raised this event: neither the mail draft
    // nor the shop share stopped by the alert adds to the count.
    QCOMPARE(recorder.count(ShareEvent::SHARE_BROCHURE), 1);
    carouselModel->profileEditor()->close();

    // The name made in the editor shares the shop at once, without a new carousel.
    auto* profile = running->context->get<SocialProfileRepModel>();
    QVERIFY(profile);
    // This is a copy, so the new name reaches the model only through the setter below.
    SocialProfileRepVO made = profile->socialProfileRepVO();
    made.vanityName = QStringLiteral("mybeauty");
    profile->setSocialProfileRepVO(made);
    // Raised by hand in place of a save in the editor, and after the model is set, so that
    // listeners find the new name there.
    running->bus.raise(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS);
    // The same view object is still active, which shows that the name took effect without the
    // screen being rebuilt.
    QCOMPARE(navigator->activeView(), screen);
    QTRY_VERIFY(!named(window->contentItem(), "shareChoiceSheet")->isVisible());
    tap(window, named(screen, "socialButton"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->y() + panel->height() <= window->height() + 0.5, 5000);
    tap(window, named(window->contentItem(), "shareMyEStore"));
    // The shop share uses the same event as the brochure share, so the total goes from 1 to 2 and
    // the address ending tells the two apart.
    QTRY_COMPARE(recorder.count(ShareEvent::SHARE_BROCHURE), 2);
    QVERIFY(recorder.last(ShareEvent::SHARE_BROCHURE)
                .dataMap()
                .value("url")
                .toString()
                .endsWith(QStringLiteral("/mybeauty")));
    QTRY_VERIFY(popups.socialShareBrowser() && popups.socialShareBrowser()->isOpen());
    popups.socialShareBrowser()->close();
    QTRY_VERIFY(!popups.socialShareBrowser() || !popups.socialShareBrowser()->isOpen());

    // Right to left: the share buttons and the choice sheet mirrored.
    AppConstants::setIS_RTL(true);
    running->bus.raise(ViewEvent::SHOW_BROCHURE_LIST);
    QTRY_VERIFY(named(navigator->activeView(), "campaignRow_0"));
    // The earlier pointer belongs to the view shown before the event, so the screen is fetched
    // again, and the panel after it.
    screen = navigator->activeView();
    QTRY_VERIFY(named(screen, "socialButton")->isVisible());
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-buttons-rtl.png")));
    tap(window, named(screen, "socialButton"));
    panel = named(window->contentItem(), "shareChoiceContent");
    QTRY_VERIFY_WITH_TIMEOUT(
        panel->isVisible() && panel->y() + panel->height() <= window->height() + 0.5, 5000);
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(screenshotPath("brochure-share-choice-rtl.png")));
    AppConstants::setIS_RTL(false);

    // The application is ended explicitly, before the persistence and the overrides it runs on are
    // cleared.
    running.reset();
    PersistenceModel::unload();
    Settings::clearOverrides();
}

QTEST_MAIN(tst_BrochureShareDemoJourney)
#include "tst_BrochureShareDemoJourney.moc"
