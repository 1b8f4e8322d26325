/*
 * The tests raise events on the harness's bus and look at what GlobalPopups does with them: which
 * popover it holds, which properties that popover received, which events and page loads were
 * recorded. init() builds a started harness with a shown frame for every test, and cleanup() takes
 * it down and restores the static state. Popovers open and close on the harness's clock, so tests
 * advance that clock before they ask whether one is open or gone. Mail, links and web views end in
 * fakes that only record what they were given.
 */
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "platform/mail/MailComposer.h"
#include "shell/consts/ViewConstants.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/AppEvent.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/FeatureFakes.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QUrlQuery>

namespace {
// Stands in for the analytics tracker under its bean name. A record is a list in the order
// section, view, action, data, and the tests read it by these positions.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The outer QVariant keeps the record together. Appending a bare QVariantList would pick
        // the overload that adds its elements one by one, and four loose values would take the
        // place of one record.
        records.append(QVariant(QVariantList{section, view, action, data}));
    }
    QVariantList records;
};

// The device's mail composer, with or without a mail account.
class FakeMailComposer : public MailComposer {
public:
    // Installs itself for as long as it lives and removes itself on destruction, so a test needs
    // only a local variable and later tests find no composer left behind.
    FakeMailComposer() { MailComposer::install(this); }
    ~FakeMailComposer() override { MailComposer::install(nullptr); }
    // The message is kept even if the composer is unavailable; only the return value tells the
    // caller that nothing could be composed.
    bool compose(const MailMessage& message, const QString&) override
    {
        composed.append(message);
        return available;
    }
    QList<MailMessage> composed;
    bool available = true;
};

} // namespace

// The overlays and requests the controller serves for features of every kind: browsers with
// their pages and texts, notices, the wishlist routing, mail and the order type.
class tst_GlobalPopups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rightToLeftHtml_data();
    void rightToLeftHtml();
    void legalNoticeInARightToLeftMarket();
    void termsRefreshTheMenuAndClearTheSelection();
    void privacyStatementNeedsTheNetwork();
    void openBrowserCopiesTheRequest();
    void onlyTheInvoiceRecordsAPageLoad_data();
    void onlyTheInvoiceRecordsAPageLoad();
    void dashboardRequestOnlyForAHeldBrowser();
    void closeBrowserClosesBothBrowsers();
    void noticesAndEditorOpen();
    void mailSubjectAndBodyArriveWhole();
    void iosMailGoesToTheComposerOrExplains();
    void orderTypeIndexIsStored();
    void busyAndTextOverlaysOnRequest();
    void wishlistRouting();
    void wishlistLineSetsTheDefaultCustomer();

private:
    ViewNavigator* navigator() const { return m_harness->app->viewNavigator(); }
    GlobalPopups& popups() const { return m_harness->controller->part<GlobalPopups>(); }

    // The browsers hold a web view: the recording one, not the web engine.
    FakeWebViewFactory m_webViews;
    // Members are destroyed in reverse order: the view, then the harness, then the web view
    // factory that the browsers depend on. Keep the declarations in this order.
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // These three pointers belong to the current harness's set of beans; init() sets them anew for
    // every test and every data row.
    RecordingTracker* m_tracker = nullptr;
    FakeWishlistModel* m_wishlist = nullptr;
    FakeCustomerDetailsModel* m_customers = nullptr;
};

// Qt Test runs this before each test function and each data row. The fakes go in before start(),
// and the network status and the encrypted database must be ready before a test raises its first
// event.
void tst_GlobalPopups::init()
{
    m_harness = std::make_unique<ControllerHarness>();
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_wishlist = static_cast<FakeWishlistModel*>(
        addFeatureFake(*m_harness->context, QStringLiteral("wishlistModel"), nullptr));
    m_customers = static_cast<FakeCustomerDetailsModel*>(
        addFeatureFake(*m_harness->context, QStringLiteral("customerDetailsModel"), nullptr));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    m_harness->config->setSettings(AppConfigVO());
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    // A popover needs a frame with a screen in it, so a frame that failed to load stops the test
    // here and not at a later check that is harder to read.
    QVERIFY(navigator()->activeView());
    // Drops the events of the start, so that contains() and last() speak only of what the test
    // itself causes.
    m_harness->recorder->clear();
}

void tst_GlobalPopups::cleanup()
{
    // Both values are static and would otherwise reach the next test: a right-to-left layout, or a
    // product list that raises an alert.
    AppConstants::setIS_RTL(false);
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariant();
    // The view goes first because it shows items that work with objects of the harness.
    m_view.reset();
    m_harness.reset();
}

// Only the first paragraph gets the attribute; a second one stays as it is. Text without a
// paragraph is wrapped in one, and so is empty text, which gives an empty aligned paragraph.
void tst_GlobalPopups::rightToLeftHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("aligned");
    QTest::newRow("two paragraphs") << "<p>one</p><p>two</p>"
                                    << "<p align='right'>one</p><p>two</p>";
    QTest::newRow("text before the first") << "<b>x</b><p>one</p>"
                                           << "<b>x</b><p align='right'>one</p>";
    QTest::newRow("no paragraph") << "plain"
                                  << "<p align='right'>plain</p>";
    QTest::newRow("empty") << ""
                           << "<p align='right'></p>";
}

void tst_GlobalPopups::rightToLeftHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, aligned);
    QCOMPARE(GlobalPopups::rightAlignedHtml(html), aligned);
}

void tst_GlobalPopups::legalNoticeInARightToLeftMarket()
{
    AppConstants::setIS_RTL(true);
    m_harness->bus->raise(AppEvent::OPEN_LEGAL_NOTICE,
                          QVariantMap{{"message", "<p>first</p><p>second</p>"}});
    PopOverView* browser = popups().inAppBrowser();
    QVERIFY(browser);
    // Moves the harness's clock past the opening, after which the popover counts as open.
    m_harness->time.advance(1000);
    QVERIFY(browser->isOpen());
    QCOMPARE(browser->viewClassName(), QStringLiteral("InAppBrowser"));
    QCOMPARE(browser->property("txt").toString(),
             QStringLiteral("<p align='right'>first</p><p>second</p>"));
    // The layout direction is set to left to right although the market is right to left: the
    // alignment already sits in the HTML shown above.
    QCOMPARE(browser->property("layoutDirection").toString(), QStringLiteral("ltr"));
    QCOMPARE(browser->viewPageName(), QStringLiteral("Brochures:Legal Notice for Brochure"));
    QCOMPARE(browser->viewSection(), QStringLiteral("Brochures"));

    // Left to right the text is shown as it came.
    AppConstants::setIS_RTL(false);
    m_harness->bus->raise(AppEvent::OPEN_LEGAL_NOTICE, QVariantMap{{"message", "<p>a</p>"}});
    // A second notice does not reuse the popover of the first; the controller now holds a new
    // object, so the old pointer must not be used to read the new text.
    QVERIFY(popups().inAppBrowser() != browser);
    QCOMPARE(popups().inAppBrowser()->property("txt").toString(), QStringLiteral("<p>a</p>"));
    QCOMPARE(popups().inAppBrowser()->property("layoutDirection").toString(), QString());
}

void tst_GlobalPopups::termsRefreshTheMenuAndClearTheSelection()
{
    // The user's kind becomes the middle part of the page name: "Help:Rep:..." here,
    // "Help:Customer:..." in the privacy test, where isRep keeps its default.
    m_harness->config->userVO().isRep = 1;
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_TERMS_CONDITIONS));
    QVERIFY(popups().inAppBrowser());
    QCOMPARE(popups().inAppBrowser()->viewPageName(), QStringLiteral("Help:Rep:Terms of Use"));
    QCOMPARE(popups().inAppBrowser()->property("txt").toString(),
             m_harness->controller->state().text("global_terms_text"));
    QVERIFY(m_harness->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
    // The index -1 selects no menu entry.
    QCOMPARE(m_harness->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), -1);
}

void tst_GlobalPopups::privacyStatementNeedsTheNetwork()
{
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_PRIVACY_STATEMENTS));
    // The statement is not opened directly. The controller raises a browser request on the bus and
    // then serves that request itself, so both the event and the resulting browser can be checked.
    const Event request = m_harness->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QStringLiteral("Help:Customer:Privacy Statement"));
    QCOMPARE(request.field(InAppBrowserEvent::URL).toString(),
             m_harness->controller->state().text("global_privacy_link"));
    QVERIFY(popups().inAppBrowser());

    // Stopping the gateway alone tells the app nothing. notify() makes it look at the network
    // again, and the wait ends when the new status has arrived; only then does the second request
    // meet an offline app.
    m_harness->gateway.stop();
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
    m_harness->recorder->clear();
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_PRIVACY_STATEMENTS));
    // Offline, the request must stop before the browser event, and the user gets the alert with
    // the no-connection text instead.
    QVERIFY(!m_harness->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->property("message").toString().contains(
        m_harness->controller->state().text("orders_no_connection_subtext")));
}

void tst_GlobalPopups::openBrowserCopiesTheRequest()
{
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER, "Map", "https://example.com/map");
    request.setField(InAppBrowserEvent::HAS_FOOTER, true);
    request.setField(InAppBrowserEvent::SHOW_DASHBOARD, true);
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME, "Find:Map");
    m_harness->bus->dispatch(request);
    PopOverView* browser = popups().inAppBrowser();
    QVERIFY(browser);
    QCOMPARE(browser->property("title").toString(), QStringLiteral("Map"));
    QCOMPARE(browser->property("url").toString(), QStringLiteral("https://example.com/map"));
    QCOMPARE(browser->property("hasFooter").toBool(), true);
    QCOMPARE(browser->property("showDashboard").toBool(), true);
    QCOMPARE(browser->viewPageName(), QStringLiteral("Find:Map"));
    const ControllerState& state = m_harness->controller->state();
    // Without a footer text in the request, the browser shows the text for the representative map.
    QCOMPARE(browser->property("footerText").toString(), state.text("find_rep_map_footer_text"));

    // The field selects a text and is not shown itself: "branch" leads to the branch locator's
    // footer. The event object is reused, so its other fields stay as set above.
    request.setField(InAppBrowserEvent::FOOTER_TEXT, "branch");
    m_harness->bus->dispatch(request);
    QCOMPARE(popups().inAppBrowser()->property("footerText").toString(),
             state.text("branch_locator_map_footer_txt"));
}

void tst_GlobalPopups::onlyTheInvoiceRecordsAPageLoad_data()
{
    // The rows carry text keys, not titles, because the invoice page is recognised by its title in
    // the current language.
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<bool>("records");
    QTest::newRow("invoice") << "rohd_view_invoice" << true;
    QTest::newRow("other page") << "global_privacy" << false;
}

void tst_GlobalPopups::onlyTheInvoiceRecordsAPageLoad()
{
    QFETCH(QString, titleKey);
    QFETCH(bool, records);
    const QString title = m_harness->controller->state().text(titleKey);
    // An unknown key must not slip through as an empty title, which would make the second row pass
    // without testing anything.
    QVERIFY(!title.isEmpty());
    m_harness->bus->dispatch(
        InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, title, "https://x"));
    QVariantList invoices;
    // The tracker is not emptied after init(), so it may hold records of other screens. Only those
    // whose view, at position 1, is the order history detail count here.
    for (const QVariant& record : std::as_const(m_tracker->records)) {
        if (record.toList().value(1) == QStringLiteral("OrderHistoryDetailView"))
            invoices.append(record);
    }
    QCOMPARE(invoices.size(), records ? 1 : 0);
    if (!records)
        return;
    const QVariantList record = invoices.constFirst().toList();
    QCOMPARE(record.value(0).toString(), QStringLiteral("Orders"));
    QCOMPARE(record.value(1).toString(), QStringLiteral("OrderHistoryDetailView"));
    QCOMPARE(record.value(2).toString(), QStringLiteral("pageLoad"));
    QCOMPARE(record.value(3).toMap().value("viewPageName").toString(),
             QStringLiteral("Orders:OrderHistory:ViewInvoice"));
}

void tst_GlobalPopups::dashboardRequestOnlyForAHeldBrowser()
{
    // No browser is held yet, so the request must leave the start screen in place.
    m_harness->bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::SHOW_ORDER_DASHBOARD));
    QCOMPARE(navigator()->activeViewClass(), QStringLiteral("ResetView"));

    m_harness->bus->dispatch(
        InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "Pay", "https://p"));
    // A QPointer turns null when its object is deleted, which lets the end of the test see the
    // deletion without touching a dead popover.
    QPointer<PopOverView> browser = popups().inAppBrowser();
    // The view event of the same name is another class.
    m_harness->bus->raise(ViewEvent::SHOW_ORDER_DASHBOARD);
    QCOMPARE(popups().inAppBrowser(), browser.data());
    QCOMPARE(navigator()->activeViewClass(), QStringLiteral("ResetView"));

    m_harness->bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::SHOW_ORDER_DASHBOARD));
    // The controller lets go of the browser at once, while the object itself lives on until its
    // closing has run.
    QVERIFY(!popups().inAppBrowser());
    QCOMPARE(navigator()->activeViewClass(), QStringLiteral("OrderDashboardView"));
    m_harness->time.advance(1000);
    // The deletion may need a turn of the event loop after the clock has moved, so the check is
    // retried and not made once.
    QTRY_VERIFY(!browser);
}

void tst_GlobalPopups::closeBrowserClosesBothBrowsers()
{
    m_harness->bus->dispatch(
        InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "Help", "https://h"));
    m_harness->bus->raise(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER,
                          QVariantMap{{"shareURL", "https://share.example/x"}});
    QPointer<PopOverView> browser = popups().inAppBrowser();
    QPointer<PopOverView> share = popups().socialShareBrowser();
    QVERIFY(browser && share);
    QCOMPARE(share->property("share_url").toString(), QStringLiteral("https://share.example/x"));
    // One close event ends both popovers, although the second was opened through a different
    // event.
    m_harness->bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::CLOSE_BROWSER));
    QVERIFY(!popups().inAppBrowser());
    QVERIFY(!popups().socialShareBrowser());
    m_harness->time.advance(1000);
    QTRY_VERIFY(!browser);
    QTRY_VERIFY(!share);
}

void tst_GlobalPopups::noticesAndEditorOpen()
{
    m_harness->bus->dispatch(AppEvent(AppEvent::SHOW_NOORD_NOTICE));
    m_harness->time.advance(1000);
    // The controller offers no accessor for the notice, so it is looked up among its direct
    // children. Exactly one must be there, which also rules out a second popover for one request.
    const auto notices = popups().findChildren<PopOverView*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.constFirst()->viewClassName(), QStringLiteral("AccountNoticePopOverView"));
    // Comparing with a QVariant and not with toBool() makes a missing property fail clearly, as an
    // invalid value.
    QCOMPARE(notices.constFirst()->property("showNoOrdNotice"), QVariant(true));
    QVERIFY(notices.constFirst()->isOpen());

    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_EDIT_VIEW));
    QPointer<PopOverView> first = popups().profileEditor();
    m_harness->time.advance(1000);
    QVERIFY(first && first->isOpen());
    // A second request while the editor is open replaces it: the controller holds a new one and
    // the first is closed and deleted.
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_EDIT_VIEW));
    QVERIFY(popups().profileEditor() != first.data());
    m_harness->time.advance(1000);
    QTRY_VERIFY(!first);
}

// "&" in a subject would otherwise start a new field of the mail link.
void tst_GlobalPopups::mailSubjectAndBodyArriveWhole()
{
    // Catches the link that would otherwise be handed to the system's mail program.
    FakeUrlOpener opener;
    m_harness->bus->raise(AppEvent::APP_SEND_EMAIL,
                          QVariantMap{{"to", "ana@example.com"},
                                      {"subject", "A&B"},
                                      {"body", "50% off + more?\nSee you"},
                                      {"cc", "boss@example.com"}});
    // Unencoded, the subject "A&B" would parse as a subject "A" and a separate field "B", and the
    // "%" and the line break of the body need encoding as well. Decoding the finished link must
    // give back both texts unchanged.
    const QUrl link = opener.last();
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
    QCOMPARE(link.path(), QStringLiteral("ana@example.com"));
    const QUrlQuery query(link);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("A&B"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
             QStringLiteral("50% off + more?\nSee you"));
    // The copy address stays out of the link; on iOS it does reach the composer, as the next test
    // shows.
    QVERIFY(!query.hasQueryItem("cc"));
}

void tst_GlobalPopups::iosMailGoesToTheComposerOrExplains()
{
    // The operating system text decides the route: with an iPhone text the mail goes to the
    // composer and not into a link.
    m_harness->platform.setOsText(QStringLiteral("iPhone OS 6.0"));
    FakeUrlOpener opener;
    FakeMailComposer composer;
    const QVariantMap mail{{"to", "ana@example.com"}, {"subject", "A&B"}, {"cc", "c@example.com"}};
    m_harness->bus->raise(AppEvent::APP_SEND_EMAIL, mail);
    QCOMPARE(composer.composed.size(), 1);
    QCOMPARE(composer.composed.constFirst().subject, QStringLiteral("A&B"));
    QCOMPARE(composer.composed.constFirst().cc, QStringLiteral("c@example.com"));
    QVERIFY(!AlertManager::isOpen());

    // Without a mail account the composer refuses, and the user gets an alert that says so.
    composer.available = false;
    m_harness->bus->raise(AppEvent::APP_SEND_EMAIL, mail);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
             m_harness->controller->state().text("mdse_no_eml_acct_error_hdr"));
    // Holds for both mails: the link is no fallback, even when the composer refuses.
    QVERIFY(opener.opened().isEmpty());
}

void tst_GlobalPopups::orderTypeIndexIsStored()
{
    m_harness->bus->raise(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, 2);
    QCOMPARE(m_harness->config->userVO().defaultOrdTypeIndex, 2.0);
    // Text that is no number must leave the stored index alone and not turn it into 0.
    m_harness->bus->raise(GlobalEvents::UPDATE_ORDER_TYPE_INDEX, QStringLiteral("none"));
    QCOMPARE(m_harness->config->userVO().defaultOrdTypeIndex, 2.0);
    // Reads the record back from the encrypted database, since the value in memory alone would not
    // prove that it was saved. The single row shows that the save replaced the record and did not
    // add one.
    const QList<UserVO> rows =
        m_harness->context->get<EncryptedLocalDataModel>()->getAllItems<UserVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.constFirst().defaultOrdTypeIndex, 2.0);
}

void tst_GlobalPopups::busyAndTextOverlaysOnRequest()
{
    m_harness->bus->raise(AppEvent::SHOW_BUSY_LOADER);
    QVERIFY(LoadingManager::isOpen());
    m_harness->bus->raise(AppEvent::HIDE_BUSY_LOADER);
    QVERIFY(!LoadingManager::isOpen());

    // A sync holds its own overlay: requests change nothing.
    LoadingManager::showBusyLoader(true);
    LoadingManager::setIsSyncingRunning(true);
    m_harness->bus->raise(AppEvent::HIDE_BUSY_LOADER);
    QVERIFY(LoadingManager::isOpen());
    // The flag goes down before the overlay is hidden, because while a sync is marked as running a
    // hide request is ignored. Both are shared by all tests, so neither may stay set.
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();

    // A request without text opens no popup; the one with text below does.
    m_harness->bus->raise(AppEvent::ADD_TEXT_IN_TEST_POPUP_VIEW);
    QVERIFY(!LoadingManager::testPopup());
    m_harness->bus->raise(AppEvent::ADD_TEXT_IN_TEST_POPUP_VIEW, QStringLiteral("trace"));
    QVERIFY(LoadingManager::testPopup());
    m_harness->bus->raise(AppEvent::REMOVE_TEXT_IN_TEST_POPUP_VIEW);
    QVERIFY(!LoadingManager::testPopup());
}

void tst_GlobalPopups::wishlistRouting()
{
    // A customer.
    m_harness->bus->dispatch(WishlistEvent(WishlistEvent::SHOW_VIEW));
    // The frame starts with one screen, so the stack now holds two; the length check further down
    // counts on that.
    QCOMPARE(navigator()->activeViewClass(), QStringLiteral("WishlistView"));
    // Already on the wishlist: only the missing products' alert.
    AppConstants::BEXA_GLIMRA_PRODUCTS_ARR = QVariantList{3, 7};
    m_harness->bus->dispatch(WishlistEvent(WishlistEvent::SHOW_VIEW));
    QCOMPARE(navigator()->length(), 2);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith("\n3\n7"));
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QStringLiteral("Info"));
    QVERIFY(AppConstants::BEXA_GLIMRA_PRODUCTS_ARR.toList().isEmpty());
    AlertManager::closeAlert();

    // A representative back from a screen the wishlist opened: that screen makes way.
    m_harness->config->userVO().isRep = 1;
    // The view data name the wishlist as the opener. That entry is what makes the screen give way
    // instead of staying below the new one.
    navigator()->pushView(QStringLiteral("MyFavoritesView"),
                          QVariantMap{{"openFrom", ViewConstants::WISH_LIST_VIEW}},
                          ViewNavigator::Immediate);
    m_harness->time.advance(1000);
    // Counts the favourites screen as well. An equal length at the end means that the
    // representative's wishlist took its place; a plain push would give one more.
    const int depth = navigator()->length();
    m_harness->bus->dispatch(WishlistEvent(WishlistEvent::SHOW_VIEW));
    m_harness->time.advance(1000);
    QCOMPARE(navigator()->activeViewClass(), QStringLiteral("RepWishlistView"));
    QCOMPARE(navigator()->length(), depth);
}

void tst_GlobalPopups::wishlistLineSetsTheDefaultCustomer()
{
    const QVariantMap item{{"lineNr", "123"}};
    // A customer's line is added and nothing else happens, even though a customer model is
    // present.
    m_harness->bus->raise(WishlistEvent::ADD_WISHLIST_ITEM, item);
    QCOMPARE(m_wishlist->added, QVariantList{item});
    QVERIFY(!m_harness->recorder->contains(CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED));

    m_harness->config->userVO().isRep = 1;
    const QVariantMap customer{{"customerId", "C9"}, {"firstName", "Ana"}, {"lastName", "Pop"}};
    // The default customer comes from the customer selected in the details model, not from the
    // wishlist line, which carries only the product.
    m_customers->selected = customer;
    m_harness->bus->raise(WishlistEvent::ADD_WISHLIST_ITEM, item);
    const UserVO& user = m_harness->config->userVO();
    QCOMPARE(user.defaultCustomerId, QStringLiteral("C9"));
    // The name is put together from first and last name with a space between them.
    QCOMPARE(user.defaultCustomerName, QStringLiteral("Ana Pop"));
    QCOMPARE(user.defaultCustomerDetailVo.toMap(), customer);
    QVERIFY(m_harness->recorder->contains(CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED));
    QCOMPARE(m_wishlist->added.size(), 2);
}

// The tests show a QQuickView, which needs a GUI application object; the guiless main would not
// provide one.
QTEST_MAIN(tst_GlobalPopups)
#include "tst_GlobalPopups.moc"
