/*
 * Checks what the login model does after sign-in, by recording the calls it makes on fake
 * neighbours and the events it raises. A row is a map of settings that configure() turns into
 * configuration, profile, customers, answers and static flags; this has to happen before the login
 * starts. After login() the fixture is settled, and only then are calls, step counts, last screen,
 * overlay and logout flag compared. Smaller tests cover blank fields, a sync that starts midway,
 * the overdue alert, password change answers, profile edits and links. Several flags are static
 * and outlive a test, so configure() sets them again for the rows that depend on them.
 */
#include "account/LoginChainFixture.h"
#include "account/model/presentation/RepLoginPresentationModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "launch/events/LoaderProgressEvent.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/PageNavigationEvents.h"
#include "shell/events/ViewEvent.h"
#include "support/FakeUrlOpener.h"

namespace {
// Every answer a row may give a call, by its type string.
EventKey answerKey(const QString& type)
{
    // Only the type is compared, not the event class, so the types in this list have to differ
    // from each other.
    static const QList<EventKey> keys{
        AppDataEvent::LOGIN_SUCCESS,
        AppDataEvent::LOGIN_FAILURE,
        AppDataEvent::LOGIN_SUCCESS_CHANGE_PWD,
        AppDataEvent::REP_PROFILE_LOAD_FAILURE,
        CustomerModelEvent::CUSTOMER_DATA_SAVE_FOR_REP_ERROR,
        CustomerModelEvent::CUSTOMER_DATA_FAIL,
        SocialProfileModelEvent::SOCIAL_PROFILE_DATA_FAILED,
        ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE,
        RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND,
        CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND,
        MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE,
    };
    for (const EventKey& key : keys) {
        if (key.type == type)
            return key;
    }
    // A string that is not in the list gives an empty key, so a new answer used in a row must be
    // added above first.
    return {};
}

FieldItemVO requiredField(const QString& name)
{
    FieldItemVO field;
    field.name = name;
    // The flag is text, not a bool, hence the quoted "true".
    field.required = "true";
    field.input_type = "text";
    return field;
}

RepProfileAddressVO address(const QString& type, const QString& line1)
{
    RepProfileAddressVO entry;
    entry.addrLocTyp = type;
    entry.addrLine1Txt = line1;
    return entry;
}
} // namespace

// The sign-in and its load chain against recording neighbours, one row per configuration: the
// calls in order, the step counts shown, the last screen asked for and the overlay.
class tst_RepLoginPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void chain_data();
    void chain();
    void blankFields_data();
    void blankFields();
    void answersDuringASyncMoveNothing_data();
    void answersDuringASyncMoveNothing();
    void removedRepresentativeSeesTheOverdueAlert_data();
    void removedRepresentativeSeesTheOverdueAlert();
    void passwordChangeContinuesFromTheProfile();
    void resetDelayTimerMakesTheListsLoadAgain();
    void savedPublicProfile_data();
    void savedPublicProfile();
    void refusedChangeShowsWhereItWasRefused_data();
    void refusedChangeShowsWhereItWasRefused();
    void linksOpenTheirPages();

private:
    // The returned pointer belongs to m_owner's lifetime. Tests that need special settings call
    // configure() first.
    RepLoginPresentationModel* openModel();
    void configure(const QVariantMap& given);
    QStringList progress() const;
    QString lastScreen() const;

    // Declared before m_owner, so that if both are still set at destruction the owner goes first,
    // as in cleanup().
    std::unique_ptr<LoginChainFixture> m_f;
    std::unique_ptr<QObject> m_owner;
    QStringList m_log;
};

void tst_RepLoginPresentationModel::init()
{
    m_f = std::make_unique<LoginChainFixture>();
    m_owner = std::make_unique<QObject>();
    m_log.clear();
    // The app-wide events of the chain, in the neighbours' call order.
    m_f->bus.monitor(m_owner.get(), [this](const Event& event) {
        // These three events go into the same list as the neighbour calls, prefixed with "event:",
        // so that one comparison covers the order of both. Other events, such as progress and
        // screen changes, are read from the recorder instead.
        const EventKey key = event.key();
        if (key == AppEvent::RESET_APP_DATA_FOR_LOGIN || key == AppEvent::SETUP_COMPLETE_FOR_REP ||
            key == GlobalEvents::UPDATE_MENU_ICON)
            m_f->neighbours->record("event:" + key.type);
    });
}

void tst_RepLoginPresentationModel::cleanup()
{
    // The alert is held by a static manager and would otherwise still be open in the next test.
    // The owner then goes before the fixture, because the monitor registered with it reaches into
    // m_f.
    AlertManager::closeAlert();
    m_owner.reset();
    m_f.reset();
}

RepLoginPresentationModel* tst_RepLoginPresentationModel::openModel()
{
    return m_f->context->create<RepLoginPresentationModel>(m_owner.get());
}

// Translates a row into the state the model reads. A key the row leaves out reads as 0, false or
// an empty string, unless a default is given here, so rows name only what differs from a plain
// first login. Misspelt keys are silently ignored for the same reason.
void tst_RepLoginPresentationModel::configure(const QVariantMap& given)
{
    AppConfigVO settings;
    FullRepOrderingVO ordering;
    ordering.supportFullRepOrdering = given.value("full").toInt();
    ordering.allowInbox = given.value("inbox").toInt();
    ordering.disableCustomerPendingOrders = given.value("noCustOrders").toInt();
    ordering.overrideRemovedRepLoginRestrict = given.value("override").toInt();
    ordering.paymentProcessingURL = given.value("paymentUrl").toString();
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    // Web ordering is set up with both flags together; no row tries one without the other.
    if (given.value("zant").toBool()) {
        settings.enableZantMarket = 1;
        settings.isZantRolloutComplete = 1;
    }
    // Without "fields" the list stays empty, which is itself a case: the chain then skips the own
    // customer step.
    for (const QString& name : given.value("fields").toStringList())
        settings.customerProfileFieldList.append(requiredField(name));
    m_f->config->setSettings(settings);

    ChainNeighbours& n = *m_f->neighbours;
    n.profile.acctNr = "A42";
    n.profile.frstNm = "Rita";
    // The default applies only when the key is missing. A row that gives "" really gets a profile
    // without an e-mail.
    n.profile.emailAddrTxt = given.value("email", "rita@example.com").toString();
    n.profile.acctStusCd = given.value("status", "A").toString();
    // The balance is given as decimal text, so "12.50" is written in the row exactly as it is
    // meant.
    n.profile.currBalAmt = Money::fromDecimalText(given.value("balance", "0").toString());
    n.profile.currSlsCmpgnNr = "202604";
    // A rollover is a noted campaign that differs from the profile's: 202603 noted against 202604
    // current. Without the key the fixture's own value stays.
    if (given.value("rollover").toBool())
        n.notedCampaign = "202603";
    const QVariantList addresses = given.value("addresses").toList();
    for (const QVariant& entry : addresses) {
        const QStringList parts = entry.toString().split('|');
        n.profile.addresses.append(address(parts.value(0), parts.value(1)));
    }
    for (const QString& email : given.value("customers").toStringList()) {
        CustomerDetailsVO entry;
        entry.emailAddrTxt = email;
        entry.customerId = "C-" + email;
        n.customers.append(entry);
    }
    // Only the named calls get another answer; the others keep what the fixture set up.
    const QVariantMap answers = given.value("answers").toMap();
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        n.answers[it.key()] = answerKey(it.value().toString());

    // A reference on purpose: the changes below must reach the configuration's own user, not a
    // copy.
    UserVO& user = m_f->config->userVO();
    user.isSetupDone = given.value("loggedOut").toBool() ? 1 : 0;
    // Two days back on the fixture's clock, not the system's, so that the sync is due whenever the
    // tests run.
    if (given.value("syncDue").toBool())
        user.lastSync = m_f->time.now().addDays(-2);
    // Static and stored values survive from row to row, so they are written even when the row does
    // not mention them.
    AppConstants::isRepLogout = given.value("loggedOut").toBool();
    PersistenceModel::setValue("isAppVersionChanged", given.value("upgraded").toBool());
    m_f->config->isRepLoginFromMenu = given.value("fromMenu").toBool();
}

// Turns the recorded progress events into texts such as "2/4", in the order they were raised.
// Repeated counts are kept, so a step that is counted twice fails the comparison.
QStringList tst_RepLoginPresentationModel::progress() const
{
    QStringList counts;
    for (const Event& event : m_f->recorder.events(LoaderProgressEvent::PROGRESS)) {
        const QVariantMap data = event.data().toMap();
        counts << data.value("downloaded").toString() + "/" + data.value("total").toString();
    }
    return counts;
}

// Walks all recorded events and lets the later one win. A view change gives the name of its view,
// such as RepLockView, and a ViewEvent gives its type, such as show_order_dashboard, so both kinds
// share one column. The result is empty when neither was raised.
QString tst_RepLoginPresentationModel::lastScreen() const
{
    QString last;
    for (const Event& event : m_f->recorder.events()) {
        const EventKey key = event.key();
        if (key == PageNavigationEvents::CHANGE_VIEW)
            last = event.data().toMap().value("view").toString();
        else if (key.eventClass == ViewEvent::CLASS)
            last = key.type;
    }
    return last;
}

void tst_RepLoginPresentationModel::chain_data()
{
    QTest::addColumn<QVariantMap>("given");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("loggedOutAfter");

    // The lists below are built on one another, so a change to signIn or basic moves the
    // expectation of many rows at once.
    const QStringList signIn{"validateRepUser", "loadRepProfile"};
    const QStringList basic = signIn + QStringList{"captureDeviceInfo", "loadCustomerList"};
    // Adding the own customer puts two updates between the customer list and the public profile:
    // the new customer, C-own, joins the collection before the default customer is set.
    const QStringList ownCustomer =
        basic + QStringList{"addRepAsCustomer", "updateCustomerCollection:C-own",
                            "updateDefaultCustomerDetails", "loadSocialProfileRep"};
    // With full ordering the item data comes before the customer list, and a dummy customer takes
    // the place of the own one. The rows append what depends on the inbox and the customer pending
    // orders.
    const QStringList fullStart = signIn + QStringList{"captureDeviceInfo",
                                                       "getItemData",
                                                       "loadCustomerList",
                                                       "updateRepDummyCustomer",
                                                       "updateDefaultCustByDummyRep",
                                                       "loadSocialProfileRep",
                                                       "loadProdTypeLimit",
                                                       "loadRepPendingOrdList"};
    // The last step is not announced: a chain of four stops at 3/4 and goes straight to the next
    // screen.
    const QStringList fourSteps{"1/4", "2/4", "3/4"};
    const QVariantList home{"WORK|1 Mill Lane", "home|2 Rose Street"};
    const QStringList fields{"frstNm", "custAddrTxt"};
    const QString pin = "RepLockView";

    // Without full ordering: the own customer.
    QTest::newRow("own customer added") << QVariantMap{{"fields", fields}, {"addresses", home}}
                                        << ownCustomer << fourSteps << pin << false << false;
    QTest::newRow("own customer found by e-mail in another letter case")
        << QVariantMap{{"fields", fields}, {"customers", QStringList{"RITA@Example.com"}}}
        << basic + QStringList{"updateDefaultCustomerDetails", "loadSocialProfileRep"} << fourSteps
        << pin << false << false;
    QTest::newRow("own customer built from the first address")
        << QVariantMap{{"fields", fields}, {"addresses", QVariantList{"WORK|1 Mill Lane"}}}
        << ownCustomer << fourSteps << pin << false << false;
    // A missing address does not stop the own customer from being added; the calls are the same as
    // with one.
    QTest::newRow("own customer without an address")
        << QVariantMap{{"fields", fields}} << ownCustomer << fourSteps << pin << false << false;
    QTest::newRow("no customer field list: on to the public profile")
        << QVariantMap{{"addresses", home}} << basic + QStringList{"loadSocialProfileRep"}
        << fourSteps << pin << false << false;
    // The field list is present here, so the empty e-mail alone makes the chain skip the own
    // customer.
    QTest::newRow("no e-mail: on to the public profile")
        << QVariantMap{{"fields", fields}, {"email", ""}}
        << basic + QStringList{"loadSocialProfileRep"} << fourSteps << pin << false << false;

    // Full ordering.
    QTest::newRow("full ordering, inbox and customer pending orders")
        << QVariantMap{{"full", 1}, {"inbox", 1}}
        << fullStart + QStringList{"loadCustPendingOrdList", "event:update_menu_icon",
                                   "getMessageList", "updateUnreadMessages"}
        << QStringList{"1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8"} << pin << false << false;
    // The menu icon event must come exactly once even though neither optional list is loaded. The
    // count ends at 5/7, since the steps that are left out are not announced.
    QTest::newRow("full ordering, neither: counters updated once")
        << QVariantMap{{"full", 1}, {"noCustOrders", 1}}
        << fullStart + QStringList{"event:update_menu_icon"}
        << QStringList{"1/7", "2/7", "3/7", "4/7", "5/7"} << pin << false << false;
    // The icon event comes after the representative's orders here, because the customer orders it
    // follows in the row with both are skipped. The inbox adds one more count, 6/7.
    QTest::newRow("full ordering, inbox without customer pending orders")
        << QVariantMap{{"full", 1}, {"inbox", 1}, {"noCustOrders", 1}}
        << fullStart +
               QStringList{"event:update_menu_icon", "getMessageList", "updateUnreadMessages"}
        << QStringList{"1/7", "2/7", "3/7", "4/7", "5/7", "6/7"} << pin << false << false;
    // Web ordering goes from the profile to the dummy customer, without device info, item data or
    // customer list, which leaves three steps.
    QTest::newRow("web ordering") << QVariantMap{{"zant", true}}
                                  << signIn + QStringList{"updateRepDummyCustomer",
                                                          "updateDefaultCustByDummyRep",
                                                          "loadSocialProfileRep"}
                                  << QStringList{"1/3", "2/3"} << pin << false << false;

    // Re-login after a logout: no count, no PIN screen.
    QTest::newRow("logged out, sync due")
        << QVariantMap{{"loggedOut", true}, {"syncDue", true}}
        << QStringList{"validateRepUser", "startSync"} << QStringList() << "" << false << false;
    QTest::newRow("logged out, after an upgrade")
        << QVariantMap{{"loggedOut", true}, {"upgraded", true}}
        << QStringList{"validateRepUser", "startSync"} << QStringList() << "" << false << false;
    // The chain ends on a brochure load, so the overlay stays up and the logged-out flag stays
    // set. In the rows without a rollover both are down at the end.
    QTest::newRow("logged out, rollover, full ordering")
        << QVariantMap{{"loggedOut", true}, {"rollover", true}, {"full", 1}}
        // The controller reloads the brochures once the catalogue is in.
        << signIn + QStringList{"getItemData", "loadBrochure"} << QStringList() << "" << true
        << true;
    QTest::newRow("logged out, rollover")
        << QVariantMap{{"loggedOut", true}, {"rollover", true}}
        << signIn + QStringList{"loadBrochure"} << QStringList() << "" << true << true;
    QTest::newRow("logged out, no rollover")
        << QVariantMap{{"loggedOut", true}} << signIn + QStringList{"event:setup_complete"}
        << QStringList() << "show_brochure_list" << false << false;
    // Only the final screen differs from the row before: the order dashboard instead of the
    // brochure list. The item data is not loaded again, because the campaign has not changed.
    QTest::newRow("logged out, no rollover, full ordering")
        << QVariantMap{{"loggedOut", true}, {"full", 1}}
        << signIn + QStringList{"event:setup_complete"} << QStringList() << "show_order_dashboard"
        << false << false;
    // Here the setup event is not expected, unlike in the two rows above.
    QTest::newRow("logged out, web ordering")
        << QVariantMap{{"loggedOut", true}, {"zant", true}} << signIn << QStringList()
        << "show_zant_view" << false << false;

    // Other ways through the sign-in.
    QTest::newRow("refused renewal: the login screen closes")
        << QVariantMap{{"passwordFail", true}} << QStringList{"validateRepUser"}
        << QStringList{"1/4"} << "pop_login_view" << false << false;
    QTest::newRow("first login: the password change screen")
        << QVariantMap{{"answers", QVariantMap{{"validateRepUser", "login_success_change_pwd"}}}}
        << QStringList{"validateRepUser"} << QStringList{"1/4"} << "NewRepresentativeChangePassword"
        << false << false;
    QTest::newRow("refused sign-in")
        << QVariantMap{{"answers", QVariantMap{{"validateRepUser", "login_failure"}}}}
        << QStringList{"validateRepUser"} << QStringList{"1/4"} << "show_validation_error" << false
        << false;
    // The reset must fall between the accepted sign-in and the profile load. Any later and it
    // would come after the new user's data has begun to arrive.
    QTest::newRow("from the customer menu: previous data reset first")
        << QVariantMap{{"fromMenu", true}}
        << QStringList{"validateRepUser",  "event:reset_app_data_for_login",
                       "loadRepProfile",   "captureDeviceInfo",
                       "loadCustomerList", "loadSocialProfileRep"}
        << fourSteps << pin << false << false;
    // Three things must meet for the chain to end: override is 1, the status is R in either letter
    // case, and a balance is open. The lower case "r" covers the second; the next two rows drop
    // the balance and the override in turn.
    QTest::newRow("removed representative with a balance: chain ends")
        << QVariantMap{{"override", 1}, {"status", "r"}, {"balance", "12.50"}} << signIn
        << QStringList{"1/4"} << "" << false << false;
    QTest::newRow("removed representative without a balance goes on")
        << QVariantMap{{"override", 1}, {"status", "R"}, {"balance", "0"}}
        << basic + QStringList{"loadSocialProfileRep"} << fourSteps << pin << false << false;
    QTest::newRow("removed representative where the market allows it goes on")
        << QVariantMap{{"override", 0}, {"status", "R"}, {"balance", "12.50"}}
        << basic + QStringList{"loadSocialProfileRep"} << fourSteps << pin << false << false;

    // Failures: those the chain accepts go on, the others end it with the overlay down.
    QTest::newRow("profile refused without an application error")
        << QVariantMap{{"answers", QVariantMap{{"loadRepProfile", "rep_profile_load_failure"}}}}
        << signIn << QStringList{"1/4"} << "" << false << false;
    // The count has already reached 3/4 when the refusal arrives, so the progress equals that of a
    // full run. Only the missing public profile call and the empty screen show that the chain
    // ended.
    QTest::newRow("own customer refused without field errors")
        << QVariantMap{{"fields", fields},
                       {"answers", QVariantMap{{"addRepAsCustomer", "customer_data_fail"}}}}
        << basic + QStringList{"addRepAsCustomer"} << fourSteps << "" << false << false;
    // The chain goes on without the customer, so the collection and default customer updates are
    // absent from the calls.
    QTest::newRow("own customer refused with field errors goes on")
        << QVariantMap{{"fields", fields},
                       {"answers",
                        QVariantMap{{"addRepAsCustomer", "customer_data_save_for_rep_error"}}}}
        << basic + QStringList{"addRepAsCustomer", "loadSocialProfileRep"} << fourSteps << pin
        << false << false;
    QTest::newRow("public profile failed goes on")
        << QVariantMap{{"answers",
                        QVariantMap{{"loadSocialProfileRep", "social_profile_data_failed"}}}}
        << basic + QStringList{"loadSocialProfileRep"} << fourSteps << pin << false << false;
    // Four failures in one run, each followed by the next step. After the failed message list the
    // unread count is not updated, which is the only call missing compared with the successful
    // row.
    QTest::newRow("limits, orders and messages failed go on")
        << QVariantMap{{"full", 1},
                       {"inbox", 1},
                       {"answers",
                        QVariantMap{{"loadProdTypeLimit", "get_prod_type_limit_failure"},
                                    {"loadRepPendingOrdList", "rep_pending_order_not_found"},
                                    {"loadCustPendingOrdList", "cust_pending_order_not_found"},
                                    {"getMessageList", "get_message_list_failure"}}}}
        << fullStart +
               QStringList{"loadCustPendingOrdList", "event:update_menu_icon", "getMessageList"}
        << QStringList{"1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8"} << pin << false << false;
}

void tst_RepLoginPresentationModel::chain()
{
    QFETCH(QVariantMap, given);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, progress);
    QFETCH(QString, last);
    QFETCH(bool, overlay);
    QFETCH(bool, loggedOutAfter);

    configure(given);
    RepLoginPresentationModel* model = openModel();
    // Must be set before login(), as the chain reads it on the way.
    model->loginPasswordFail = given.value("passwordFail").toBool();
    model->login("rep42", "secret");
    m_f->settle();

    // Joined into one text so that a mismatch prints the whole sequence, not just the first
    // differing entry.
    QCOMPARE(m_f->neighbours->calls.join(", "), calls.join(", "));
    // this-> is needed: the fetched column is also called progress and hides the method.
    QCOMPARE(this->progress(), progress);
    QCOMPARE(lastScreen(), last);
    QCOMPARE(LoadingManager::isOpen(), overlay);
    QCOMPARE(AppConstants::isRepLogout, loggedOutAfter);
    // The upgrade mark must be gone after every row, also where the row set it, so that it takes
    // effect only once.
    QCOMPARE(PersistenceModel::getValue("isAppVersionChanged").toBool(), false);
    QCOMPARE(AppConstants::REP_USER_ID_ENTERED, QStringLiteral("rep42"));
}

void tst_RepLoginPresentationModel::blankFields_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");

    const QString account = "[Please enter account id.]";
    QTest::newRow("both empty") << ""
                                << "" << account;
    QTest::newRow("account empty") << ""
                                   << "secret" << account;
    // A null string has to be treated like an empty one.
    QTest::newRow("missing account") << QString() << "secret" << account;
    QTest::newRow("password empty") << "rep42"
                                    << ""
                                    << "[Please enter password.]";
    // The check does not trim: a single space counts as input and goes on to the service.
    QTest::newRow("spaces are not blank") << " "
                                          << " "
                                          << "";
}

void tst_RepLoginPresentationModel::blankFields()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, error);

    configure({});
    // No answer key is given and settle() is not called, so the checks below see the state just
    // after login() returns.
    m_f->neighbours->answers["validateRepUser"] = {};
    openModel()->login(account, password);

    const QList<Event> errors = m_f->recorder.events(ViewEvent::SHOW_VALIDATION_ERROR);
    QCOMPARE(errors.isEmpty() ? QString() : errors.first().data().toString(), error);
    // Either the error is shown or the call is made, never both. The overlay follows the call: it
    // must not cover the form when a field is blank.
    QCOMPARE(m_f->neighbours->calls.contains("validateRepUser"), error.isEmpty());
    QCOMPARE(LoadingManager::isOpen(), error.isEmpty());
}

// Each row names the call during which the sync begins; the expected list ends with that very
// call.
void tst_RepLoginPresentationModel::answersDuringASyncMoveNothing_data()
{
    QTest::addColumn<QString>("syncFrom");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("profile answer")
        << "loadRepProfile" << QStringList{"validateRepUser", "loadRepProfile"};
    QTest::newRow("customer list answer") << "loadCustomerList"
                                          << QStringList{"validateRepUser", "loadRepProfile",
                                                         "captureDeviceInfo", "loadCustomerList"};
}

void tst_RepLoginPresentationModel::answersDuringASyncMoveNothing()
{
    QFETCH(QString, syncFrom);
    QFETCH(QStringList, calls);

    configure({});
    int counted = 0;
    // A sync starts while the answer to that call is on its way.
    m_f->neighbours->onCall = [this, syncFrom, &counted](const QString& call) {
        // Calls before the chosen one pass untouched, so the chain reaches that point in the
        // normal way.
        if (call != syncFrom)
            return;
        m_f->neighbours->syncing = true;
        // Notes the count at the moment the sync starts. An equal count at the end shows that the
        // late answer announced no further step.
        counted = m_f->recorder.count(LoaderProgressEvent::PROGRESS);
    };
    openModel()->login("rep42", "secret");
    m_f->settle();

    QCOMPARE(m_f->neighbours->calls, calls);
    QCOMPARE(m_f->recorder.count(LoaderProgressEvent::PROGRESS), counted);
    QCOMPARE(lastScreen(), QString());
}

void tst_RepLoginPresentationModel::removedRepresentativeSeesTheOverdueAlert_data()
{
    QTest::addColumn<QString>("paymentUrl");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("payment page") << "https://pay.example.com/rep"
                                  << QStringList{"https://pay.example.com/rep"};
    // Without a URL the button still has to close the alert, and nothing may be opened.
    QTest::newRow("no payment page: only closes") << "" << QStringList();
    QTest::newRow("not a web address: never leaves the app")
        << "file:///etc/passwd" << QStringList();
}

void tst_RepLoginPresentationModel::removedRepresentativeSeesTheOverdueAlert()
{
    QFETCH(QString, paymentUrl);
    QFETCH(QStringList, opened);

    // Has to exist before the button is pressed, since it collects the addresses the press asks to
    // open.
    FakeUrlOpener opener;
    // The format is static, so the old one is kept and put back below. "$%.2f" turns the balance
    // 12.50 into $12.50, whatever format was set before.
    const QString currency = Utils::currencyFormat;
    Utils::currencyFormat = "$%.2f";
    configure({{"override", 1}, {"status", "R"}, {"balance", "12.50"}, {"paymentUrl", paymentUrl}});
    openModel()->login("rep42", "secret");
    m_f->settle();

    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QCOMPARE(alert->property("title").toString(), QStringLiteral("[Overdue Balance]"));
    const QString message = alert->property("message").toString();
    // Restored before the text is compared, because a failing QCOMPARE returns from the method at
    // once.
    Utils::currencyFormat = currency;
    QCOMPARE(message.trimmed(), QStringLiteral("[Your account is $12.50 overdue]"));
    QVERIFY(!alert->property("showCloseButton").toBool());
    // The press has two effects to check: the alert closes in every row, and the page opens only
    // where the row expects it.
    alert->pressButton();
    QVERIFY(!AlertManager::isOpen());
    QStringList urls;
    for (const QUrl& url : opener.opened())
        urls << url.toString();
    QCOMPARE(urls, opened);
}

void tst_RepLoginPresentationModel::passwordChangeContinuesFromTheProfile()
{
    configure({{"full", 1}});
    // No sign-in runs in this test, so the flag is set by hand next to the matching configuration.
    AppConstants::supportFullRepOrd = true;
    // The change screen's own instance: Continue runs the chain from the profile on.
    RepLoginPresentationModel* model = openModel();
    model->changePasswordSuccess();
    // Checked before settle(): the overlay must be up as soon as the chain restarts, not only when
    // the first answer arrives.
    QVERIFY(LoadingManager::isOpen());
    m_f->settle();

    // Only the first three calls are compared, enough to show that the sign-in is not repeated and
    // the full ordering path is taken.
    QCOMPARE(m_f->neighbours->calls.mid(0, 3),
             (QStringList{"loadRepProfile", "captureDeviceInfo", "getItemData"}));
    // Counting starts at 2 because the sign-in is the first step. The total is 7, as the inbox is
    // off.
    QCOMPARE(progress().first(), QStringLiteral("2/7"));
    QCOMPARE(lastScreen(), QStringLiteral("RepLockView"));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_RepLoginPresentationModel::resetDelayTimerMakesTheListsLoadAgain()
{
    openModel()->resetDelayTimer();
    // NaN marks the public profile as never loaded. It does not equal itself, so a plain
    // comparison would not work here.
    QVERIFY(qIsNaN(m_f->neighbours->socialLastUpdated));
    QVERIFY(m_f->neighbours->repOrdersDirty);
    QVERIFY(m_f->custOrders->dirty);
}

void tst_RepLoginPresentationModel::savedPublicProfile_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved: read again a second later") << true;
    QTest::newRow("refused fields: the result error") << false;
}

// A public profile edit ends while the login screen lives: a save reads the profile again
// 1000 ms later, and a field refusal becomes the generic result error.
void tst_RepLoginPresentationModel::savedPublicProfile()
{
    QFETCH(bool, saved);
    // The model is not used directly, but it has to exist to hear the events raised below.
    openModel();
    if (saved)
        m_f->bus.raise(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS);
    else
        m_f->bus.raise(SocialProfileModelEvent::ON_FIELD_VALIDATION_ERROR,
                       QVariantMap{{"message", "Too short:pwpNm"}});
    // Stops one millisecond short, at 999 of 1000, to prove that nothing is read early; the next
    // single step reaches the limit. The refused row runs through the same time and must still
    // make no call.
    m_f->time.advance(RepLoginPresentationModel::PROFILE_RELOAD_DELAY_MS - 1);
    QVERIFY(m_f->neighbours->calls.isEmpty());
    m_f->time.advance(1);
    QCOMPARE(m_f->neighbours->calls, saved ? QStringList{"loadSocialProfileRep"} : QStringList());
    QCOMPARE(m_f->recorder.contains(AppErrorEvent::ON_RESULT_ERROR), !saved);
    // The message is passed on unchanged, including the field name after the colon.
    if (!saved)
        QCOMPARE(m_f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("desc"),
                 QVariant("Too short:pwpNm"));
}

// The answer's "message" belongs to newPassword and "messagePwdHint" to passwordHint. With both
// present the password error comes first, and with neither the general message goes to
// newPassword, so the list is never empty in these rows.
void tst_RepLoginPresentationModel::refusedChangeShowsWhereItWasRefused_data()
{
    QTest::addColumn<QVariantMap>("answer");
    QTest::addColumn<QVariantList>("errors");

    const auto error = [](const QString& name, const QString& message) {
        return QVariant(QVariantMap{{"name", name}, {"message", message}});
    };
    QTest::newRow("new password") << QVariantMap{{"message", "Too short"}}
                                  << QVariantList{error("newPassword", "Too short")};
    QTest::newRow("hint only") << QVariantMap{{"messagePwdHint", "Hint holds the password"}}
                               << QVariantList{error("passwordHint", "Hint holds the password")};
    QTest::newRow("both") << QVariantMap{{"message", "Too short"}, {"messagePwdHint", "Bad hint"}}
                          << QVariantList{error("newPassword", "Too short"),
                                          error("passwordHint", "Bad hint")};
    QTest::newRow("neither") << QVariantMap()
                             << QVariantList{error(
                                    "newPassword",
                                    "We're sorry. The app has encountered an unexpected error.")};
}

void tst_RepLoginPresentationModel::refusedChangeShowsWhereItWasRefused()
{
    QFETCH(QVariantMap, answer);
    QFETCH(QVariantList, errors);
    // A plain conversion: no login and no settling are needed, only a model to ask.
    QCOMPARE(openModel()->changePasswordErrors(answer), errors);
}

void tst_RepLoginPresentationModel::linksOpenTheirPages()
{
    RepLoginPresentationModel* model = openModel();
    model->onForgetPasswordClick();
    // Taken as a copy before the second click, because last() then gives the event of the other
    // link.
    const Event forgot = m_f->recorder.last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(forgot.field(InAppBrowserEvent::TITLE).toString(),
             QStringLiteral("[Forgot Password]"));
    QCOMPARE(forgot.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QStringLiteral("Launch:Rep:Login:Forgot Password"));
    QCOMPARE(forgot.field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString(),
             QStringLiteral("Launch"));

    model->onPrivacyStatementHandler();
    const Event privacy = m_f->recorder.last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(privacy.field(InAppBrowserEvent::TITLE).toString(),
             QStringLiteral("[Privacy Statement]"));
    QCOMPARE(privacy.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QStringLiteral("Help:Rep:Privacy Statement"));

    QStringList links;
    // Each click is flattened to section/view/action/linkName, so one comparison checks the number
    // of tracked clicks, their order and their content.
    for (const ChainNeighbours::Track& track : m_f->neighbours->tracks)
        links << track.section + "/" + track.view + "/" + track.action + "/" +
                     track.data.value("linkName").toString();
    QCOMPARE(links, (QStringList{"Launch/RepLogin/trackClick/RepLogin:ForgotPasswordLink",
                                 "Launch/RepLogin/trackClick/RepLogin:PrivacyPolicyLink"}));
}

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// after it.
QTEST_MAIN(tst_RepLoginPresentationModel)
#include "tst_RepLoginPresentationModel.moc"
