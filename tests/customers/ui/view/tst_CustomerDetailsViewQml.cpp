/*
 * Drives the customer details screen with taps, bus events and canned gateway answers, and checks
 * what it shows, sends and stores. init() builds a fresh fixture, a navigator already two views
 * deep and the stage that draws the screen; a test then creates the screen through open() or
 * openStored() and acts on it. A deletion runs from tapDeleteAndConfirm() through a PIN or
 * password check to a request at DELETE_PATH, whose answer has to be served beforehand. The drawn
 * screen and m_navigator are separate: the navigator only tells where the app would have gone.
 * Market settings and text direction are set before the screen is opened.
 */
#include "account/model/ILoginModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "controls/managers/OverlayPresenter.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/PasswordReentryPopup.h"
#include "customers/CustomerStage.h"
#include "customers/model/presentation/CustomerDetailsRule.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/comp/OverlayHost.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Shared by the served answer, the wait in deletionSent() and the request counts, so a count of
// zero speaks of the very path that would have answered.
const QString DELETE_PATH = QStringLiteral("/deleteCustomer");
// Compared letter for letter with the mark the screen leaves in the login model and with
// openFrom() of the edit pop-over, so the spelling is part of what is tested.
const QString CALLER = QStringLiteral("coustomer_details_view");
// Nothing compares this value: RecordingLogin accepts any password, and the outcome is the event
// the test raises afterwards.
const QString RIGHT_PASSWORD = QStringLiteral("secret");

// The sign-in model's password check as the screen uses it: the caller mark and the checks
// asked for.
class RecordingLogin : public Bean, public ILoginModel {
public:
    using Bean::Bean;
    void getData() override {}
    void resetModel() override {}
    // Records the request and raises no answer. The test raises PASSWORD_VALIDATION_SUCCESS or
    // PASSWORD_VALIDATION_FAILURE itself, which lets it look at the state between question and
    // answer.
    void validatePassword(const QString& userId, const QString& password) override
    {
        // User and password are kept as one string: rep7 with wrong becomes "rep7/wrong".
        checks.append(userId + u'/' + password);
    }
    void validateRepUser(const QString&, const QString&) override {}
    void chngPwd(const QString&, const QString&, const QString&) override {}
    QString callFrom() const override { return mark; }
    void setCallFrom(const QString& caller) override { mark = caller; }

    // Whose password check is under way. The screen writes it through setCallFrom(); a test may
    // also write it directly to pose as another caller.
    QString mark;
    QStringList checks;
};

// A complete customer for the tests that need one in the book. Its custId C1 is also the id in the
// deletion answer served by init(), so the two have to change together.
CustomerVO storedCustomer()
{
    CustomerVO record;
    record.frstNm = QStringLiteral("Ann");
    record.lastNm = QStringLiteral("Lee");
    record.custId = QStringLiteral("C1");
    record.custTyp = QStringLiteral("AN");
    record.emailAddrTxt = QStringLiteral("ann@example.com");
    record.mobileStdPhonCd = QStringLiteral("07");
    record.mobilePhonNr = QStringLiteral("111");
    record.inSync = 1;
    record.addr.setCustAddrTxt(QStringLiteral("1 High St"));
    record.addr.setCityNm(QStringLiteral("Leeds"));
    return record;
}

// The first element of that kind in the current pop-up, or null when there is no pop-up or it has
// no such element. The pointer is not kept alive here, so a caller that reads it after the pop-up
// closes needs a QPointer.
AlertElement* elementOf(AlertElement::Kind kind)
{
    AlertPopupNew* popup = AlertManager::alertPopupNew();
    if (!popup)
        return nullptr;
    for (AlertElement* element : popup->elements()) {
        if (element->kind() == kind)
            return element;
    }
    return nullptr;
}
} // namespace

// The customer details screen in a window over the real customer models and a loopback
// gateway, on virtual time, reached as the customer list reaches it: the customer selected,
// then the screen pushed.
class tst_CustomerDetailsViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lines_data();
    void lines();
    void longTextsWrapInsideTheScreen_data();
    void longTextsWrapInsideTheScreen();
    void contactBar_data();
    void contactBar();
    void icons_data();
    void icons();
    void passwordGuardsTheDeletion();
    void pinGuardsTheDeletion_data();
    void pinGuardsTheDeletion();
    void pinEnteredElsewhereDeletesNothing_data();
    void pinEnteredElsewhereDeletesNothing();
    void refusedDeletionKeepsTheScreen();
    void passwordAnswerOfAnotherCallerChangesNothing();
    void customerOutsideTheBookStillCloses();
    void editOpensOnePopOverAtATime();
    void startOrderMakesTheDefaultCustomer_data();
    void startOrderMakesTheDefaultCustomer();
    void screenshots_data();
    void screenshots();

private:
    // The customer selected as the list selects it, then the screen made.
    MobileView* open(const CustomerDetailsVO& customer);
    MobileView* openStored(const CustomerVO& record = storedCustomer());
    void setMarket(int allowCustInfoUpdate, int allowDigitalCustDelete, int pin = 1);
    // Searches below the current m_screen, so after a second open() it finds the parts of the new
    // screen.
    QQuickItem* part(const QString& name) const { return m_stage->find(name, m_screen); }
    bool shown(const QString& name) const;
    QString textOf(const QString& name) const;
    void tapDeleteAndConfirm();
    bool deletionSent(int requests = 1);
    void answerDeletion(const QByteArray& body);

    std::unique_ptr<CustomerFixture> m_f;
    // Built on *m_f, so it has to go before the fixture does.
    std::unique_ptr<CustomerStage> m_stage;
    // Lives as long as the test object, not as long as one test, so init() sets its first view and
    // pushes the details view each time.
    ViewNavigator m_navigator;
    // Created in the context while the fixture is built and set again by each init().
    RecordingLogin* m_login = nullptr;
    // Turns null when the screen is destroyed, so a test may delete the screen itself and
    // cleanup() can still delete it.
    QPointer<MobileView> m_screen;
};

void tst_CustomerDetailsViewQml::init()
{
    // The callback adds the recording login and the view manager while the fixture is being built,
    // and keeps the login's pointer for the tests.
    m_f = std::make_unique<CustomerFixture>(true, [this](Context& c) {
        m_login = c.add<RecordingLogin>(QStringLiteral("loginModel2"));
        c.add<GlobalViewManager>(QStringLiteral("globalViewManager"));
    });
    QVERIFY(m_f->ready());
    m_f->context->get<GlobalViewManager>()->setViewNavigator(&m_navigator);
    // The list lies under the details view, so a screen that closes itself leaves CustomerListView
    // active, which the deletion tests wait for. Without the second view a close would have
    // nowhere to return from.
    m_navigator.setFirstView(QStringLiteral("CustomerListView"));
    m_navigator.pushView(QStringLiteral("CustomerDetailsView"));
    m_stage = std::make_unique<CustomerStage>(*m_f);
    QVERIFY(m_stage->show());
    AppConstants::setAppSize(360, 640);
    // The PIN the deletion tests answer with: "1234" is accepted and "9999" is refused.
    m_f->config->userVO().pin = 1234;
    setMarket(1, 1);
    // The default answer removes C1 without errors. refusedDeletionKeepsTheScreen() serves a
    // different one on the same path.
    answerDeletion(R"({"custProfileRemove":{"success":true,"custIdList":[{"custId":"C1"}]}})");
}

// Takes things down in the reverse order of their making: the screen, the stage that created it,
// then the fixture under both. Deleting a null m_screen does nothing, which covers a test that
// never opened a screen.
void tst_CustomerDetailsViewQml::cleanup()
{
    delete m_screen;
    m_stage.reset();
    m_f.reset();
}

// Replaces the whole settings object, so whatever is not set here returns to its default with each
// call. With pin 0 a deletion asks for the password; with 1 or -1 it asks for the PIN.
void tst_CustomerDetailsViewQml::setMarket(int allowCustInfoUpdate, int allowDigitalCustDelete,
                                           int pin)
{
    AppConfigVO settings;
    FullRepOrderingVO ordering;
    ordering.allowCustInfoUpdate = allowCustInfoUpdate;
    ordering.allowDigitalCustDelete = allowDigitalCustDelete;
    // The variant holds a copy, so the ordering's fields have to be filled before this line.
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    settings.enableDisablePin = pin;
    settings.serviceMode = QStringLiteral("LIVE");
    m_f->config->setSettings(settings);
}

void tst_CustomerDetailsViewQml::answerDeletion(const QByteArray& body)
{
    m_f->gateway->serve(DELETE_PATH, FakeGateway::Response::json(body));
}

// Selects the customer before the screen is created. Returns null when the screen is a
// placeholder, is not a MobileView or does not settle, so callers wrap it in QVERIFY before they
// look at any part.
MobileView* tst_CustomerDetailsViewQml::open(const CustomerDetailsVO& customer)
{
    m_f->customers->setSelectedCustomer(QVariant::fromValue(customer));
    const ScreenRegistry::Screen screen =
        ScreenRegistry::instance().resolve(QStringLiteral("CustomerDetailsView"));
    // A placeholder would load without any of the parts the tests look for, so it counts as a
    // failure to open.
    if (screen.placeholder)
        return nullptr;
    m_screen = qobject_cast<MobileView*>(m_stage->create(screen.url, {}));
    // Line counts and positions are read right after opening, so the layout has to have settled
    // first.
    if (!m_screen || !waitUntilSettled(m_stage->view()))
        return nullptr;
    return m_screen;
}

// Saves the record to the book, then opens the details entry that belongs to it. Null means that
// saving failed, that no entry carries the new id, or that open() failed.
MobileView* tst_CustomerDetailsViewQml::openStored(const CustomerVO& record)
{
    // A working copy, because the id is read back from it after saving: storedCustomer() sets
    // none.
    CustomerVO stored = record;
    if (!m_f->customers->saveCustomer(stored))
        return nullptr;
    const auto& entries = m_f->customers->customerDetailList();
    // Matched by the record's own id rather than custId, so the entry found is the one just saved.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const auto& e) { return e.recordId == stored.id; });
    return entry == entries.cend() ? nullptr : open(*entry);
}

// False for a hidden item and for a missing one alike. An item also counts as hidden when one of
// its parents is.
bool tst_CustomerDetailsViewQml::shown(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item && item->isVisible();
}

QString tst_CustomerDetailsViewQml::textOf(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// Taps the delete icon, checks the question asked and answers yes. What comes next depends on
// setMarket(): the PIN pop-over, or the password pop-up after 100 ms of virtual time. Nothing has
// been deleted when this returns.
void tst_CustomerDetailsViewQml::tapDeleteAndConfirm()
{
    m_stage->tap(part(QStringLiteral("deleteIcon")));
    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QCOMPARE(alert->title(), QStringLiteral("[Delete Contact]"));
    QCOMPARE(alert->message().trimmed(),
             QStringLiteral("[Are you sure you want to delete this contact?]"));
    AlertManager::press(alert, AlertPopupEvent::ALERT_BTN_CLICK);
}

// Waits through the fixture for deletion requests, one unless told otherwise. Tests that expect no
// request read requestCount() instead.
bool tst_CustomerDetailsViewQml::deletionSent(int requests)
{
    return m_f->settle(DELETE_PATH, requests);
}

void tst_CustomerDetailsViewQml::lines_data()
{
    QTest::addColumn<QStringList>("address");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("mobileCode");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("addressShown");
    QTest::addColumn<int>("addressLines");
    QTest::addColumn<QString>("mobileShown");

    QTest::newRow("a city without a first address line") << QStringList{"", "Flat 2"} << "Leeds"
                                                         << ""
                                                         << ""
                                                         << "" << 0 << "";
    // Blank lines are dropped and not drawn as gaps: five entries with two blanks give three
    // lines.
    QTest::newRow("lines 1, 3 and 5 without blank lines")
        << QStringList{"One", "", "Three", "", "Five"} << ""
        << ""
        << ""
        << "One\nThree\nFive" << 3 << "";
    // The text keeps all eight lines while the label lays out five, so the limit lies in the
    // display and not in the data.
    QTest::newRow("eight lines display five")
        << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"} << ""
        << ""
        << ""
        << "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8" << 5 << "";
    // An area code without a number is still shown here, whereas the contact bar treats the same
    // case as no number.
    QTest::newRow("a mobile area code alone") << QStringList{} << ""
                                              << "+44"
                                              << ""
                                              << "" << 0 << "+44";
    QTest::newRow("area code and mobile run together") << QStringList{} << ""
                                                       << "+44"
                                                       << "7700"
                                                       << "" << 0 << "+447700";
}

void tst_CustomerDetailsViewQml::lines()
{
    QFETCH(QStringList, address);
    QFETCH(QString, city);
    QFETCH(QString, mobileCode);
    QFETCH(QString, mobile);
    CustomerDetailsVO customer;
    customer.displayName = QStringLiteral("Ann Lee");
    customer.custTyp = QStringLiteral("AN");
    // Setters in address order, so entry i of the row fills address line i + 1. There are eight of
    // them, and a row with more entries would index past the end of the array.
    void (AddressVO::*lines[])(const QString&) = {
        &AddressVO::setCustAddrTxt,  &AddressVO::setCustAddr2Txt, &AddressVO::setCustAddr3Txt,
        &AddressVO::setCustAddr4Txt, &AddressVO::setCustAddr5Txt, &AddressVO::setCustAddr6Txt,
        &AddressVO::setCustAddr7Txt, &AddressVO::setCustAddr8Txt};
    for (int i = 0; i < address.size(); ++i)
        (customer.addressVO.*lines[i])(address.at(i));
    customer.addressVO.setCityNm(city);
    customer.mobileStdPhonCd = mobileCode;
    customer.mobileNo = mobile;
    QVERIFY(open(customer));

    QCOMPARE(textOf("lblOrigin"), QStringLiteral("[Created by You]"));
    QCOMPARE(textOf("lblName"), QStringLiteral("Ann Lee"));
    // A hidden label is read as an empty text, so an empty expected value means that no address is
    // shown.
    QTEST(shown("lblAddress") ? textOf("lblAddress") : QString(), "addressShown");
    // A hidden label has no line count worth checking, so the rows that expect no address skip
    // this.
    if (shown("lblAddress"))
        QTEST(part("lblAddress")->property("lineCount").toInt(), "addressLines");
    QCOMPARE(shown("lblCity"), !city.isEmpty());
    if (!city.isEmpty())
        QCOMPARE(textOf("lblCity"), city);
    QTEST(shown("lblMobile") ? textOf("lblMobile") : QString(), "mobileShown");
    // The customer has no day phone, e-mail or country, and a label without a value must not be
    // visible.
    QVERIFY(!shown("lblDayPhone"));
    QVERIFY(!shown("lblEmail"));
    QVERIFY(!shown("lblCountry"));
}

void tst_CustomerDetailsViewQml::longTextsWrapInsideTheScreen_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A name, a city, a postal code or an e-mail too long for one line, with or without blanks,
// wraps inside the screen instead of running off its edge.
void tst_CustomerDetailsViewQml::longTextsWrapInsideTheScreen()
{
    QFETCH(bool, rtl);
    // Set before open(), so the screen is laid out in this direction from the start.
    AppConstants::setIS_RTL(rtl);
    CustomerDetailsVO customer;
    customer.displayName =
        QStringLiteral("Maximiliana-Alexandrovna Wolfeschlegelsteinhausenbergerdorff");
    customer.custTyp = QStringLiteral("AN");
    customer.emailAddrTxt =
        QStringLiteral("maximiliana.alexandrovna.wolfeschlegelstein@example.com");
    customer.addressVO.setCityNm(
        QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"));
    customer.addressVO.setPstlCd(QStringLiteral("SW1A-1AA-SW1A-1AA-SW1A-1AA-SW1A-1AA-SW1A-1AA"));
    QVERIFY(open(customer));
    for (const char* name : {"lblName", "lblCity", "lblPostalCode", "lblEmail"}) {
        QVERIFY2(shown(name), name);
        // More than one line shows that the text wrapped and was not simply shortened to fit.
        QVERIFY2(part(name)->property("lineCount").toInt() > 1, name);
    }
    // Wrapping alone does not prove that the text fits, so the whole screen is searched for texts
    // that are cut or outside, and the list has to be empty.
    const QStringList cut = textsCutOrOutside(m_screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// In the joined numbers only the mobile carries its area code: 07 and 111 give 07111, while day
// 222 and evening 333 stand alone and the evening code 01 is left out. The parts are separated by
// "&".
void tst_CustomerDetailsViewQml::contactBar_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<int>("buttons");

    // mobile code, mobile, day code, day, evening code, evening.
    QTest::newRow("code+mobile&day&evening")
        << QStringList{"07", "111", "", "222", "01", "333"} << "ann@example.com"
        << "07111&222&333" << 3;
    // The code +44 without a number adds nothing, so the joined text is empty and no button
    // appears.
    QTest::newRow("no numbers and no e-mail") << QStringList{"+44", "", "", "", "", ""} << ""
                                              << "" << 0;
    // The phone and message entries exist but have no data, so the e-mail's is the only button.
    QTest::newRow("an e-mail only") << QStringList{"", "", "", "", "", ""} << "ann@example.com"
                                    << "" << 1;
}

void tst_CustomerDetailsViewQml::contactBar()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, email);
    QFETCH(QString, joined);
    QFETCH(int, buttons);
    CustomerDetailsVO customer;
    customer.mobileStdPhonCd = numbers.at(0);
    customer.mobileNo = numbers.at(1);
    customer.dytmStdPhonCd = numbers.at(2);
    customer.dayPhoneNumber = numbers.at(3);
    customer.evngStdPhonCd = numbers.at(4);
    customer.eveningPhoneNumber = numbers.at(5);
    customer.emailAddrTxt = email;
    QVERIFY(open(customer));

    QQuickItem* bar = part(QStringLiteral("contactBar"));
    QVERIFY(bar);
    const QVariantList entries = bar->property("navigatorData").toList();
    // Checked before the entries are indexed: phone and message are present even when there are no
    // numbers, and both carry the same joined text.
    QVERIFY(entries.size() >= 2);
    QCOMPARE(entries.at(0).toMap().value("type").toString(), QStringLiteral("type_phone"));
    QCOMPARE(entries.at(0).toMap().value("data").toString(), joined);
    QCOMPARE(entries.at(1).toMap().value("type").toString(), QStringLiteral("type_msg"));
    QCOMPARE(entries.at(1).toMap().value("data").toString(), joined);
    // The e-mail entry is added only when there is an address, unlike the two before it.
    QCOMPARE(entries.size(), email.isEmpty() ? 2 : 3);
    // Buttons are fewer than entries when data is empty: with no numbers and no e-mail there are
    // two entries and no button.
    QTRY_COMPARE(bar->property("buttons").toList().size(), buttons);
    QCOMPARE(bar->property("userActionType").toString(), QStringLiteral("ReptoCust"));
}

// Editing needs allowUpdate and type AN. Deleting needs allowUpdate too, and for type AE also
// allowDigitalDelete. For example, AE with 1 and 0 shows neither icon, while an empty type with
// the same settings can be deleted. Only AN counts as created by the representative.
void tst_CustomerDetailsViewQml::icons_data()
{
    QTest::addColumn<int>("allowUpdate");
    QTest::addColumn<int>("allowDigitalDelete");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("origin");

    const QString byRep = QStringLiteral("[Created by You]");
    const QString byCustomer = QStringLiteral("[Created by Customer]");
    QTest::newRow("no updates, AN") << 0 << 1 << "AN"
                                    << "C1" << false << false << byRep;
    QTest::newRow("no updates, AE") << 0 << 1 << "AE"
                                    << "C1" << false << false << byCustomer;
    QTest::newRow("AN") << 1 << 1 << "AN"
                        << "C1" << true << true << byRep;
    QTest::newRow("AN, digital kept") << 1 << 0 << "AN"
                                      << "C1" << true << true << byRep;
    QTest::newRow("AE") << 1 << 1 << "AE"
                        << "C1" << false << true << byCustomer;
    QTest::newRow("AE, digital kept") << 1 << 0 << "AE"
                                      << "C1" << false << false << byCustomer;
    QTest::newRow("no type") << 1 << 0 << ""
                             << "C1" << false << true << byCustomer;
    // The id "0" marks the own entry; it does not take the delete icon away.
    QTest::newRow("the own entry") << 1 << 1 << ""
                                   << "0" << false << true << byCustomer;
}

void tst_CustomerDetailsViewQml::icons()
{
    QFETCH(int, allowUpdate);
    QFETCH(int, allowDigitalDelete);
    QFETCH(QString, type);
    QFETCH(QString, customerId);
    // Replaces the market set by init() before the screen is created from it.
    setMarket(allowUpdate, allowDigitalDelete);
    CustomerDetailsVO customer;
    customer.custTyp = type;
    customer.customerId = customerId;
    QVERIFY(open(customer));

    QTEST(shown("editIcon"), "edit");
    QTEST(shown("deleteIcon"), "remove");
    QTEST(textOf("lblOrigin"), "origin");
}

// PIN switched off: a blank password asks again, a wrong one says so and lets the
// representative retry, the right one deletes; the field is masked and emptied on close.
void tst_CustomerDetailsViewQml::passwordGuardsTheDeletion()
{
    // The last 0 switches the PIN off, which sends the confirmed deletion to the password pop-up.
    setMarket(1, 1, 0);
    m_f->config->userVO().userId = QStringLiteral("rep7");
    QVERIFY(openStored());

    tapDeleteAndConfirm();
    // The pop-up is due 100 ms after the confirmation: at 99 it must not be there, and one more
    // millisecond brings it up.
    m_f->time().advance(99);
    QVERIFY(!PasswordReentryPopup::isShown());
    m_f->time().advance(1);
    QVERIFY(PasswordReentryPopup::isShown());
    // Read once more after the pop-up has closed, when the element may be gone, hence the
    // QPointer.
    QPointer<AlertElement> input = elementOf(AlertElement::Kind::InputBox);
    AlertElement* error = elementOf(AlertElement::Kind::ErrorMessage);
    AlertElement* go = elementOf(AlertElement::Kind::ActionButton);
    QVERIFY(input && error && go);
    QVERIFY(input->displayPassword());
    QCOMPARE(input->maxChar(), 100);

    // The field is still blank, so the pop-up answers by itself and the login model is not asked.
    go->tap();
    QCOMPARE(error->text(), QStringLiteral("[Please enter password.]"));
    QVERIFY(m_login->checks.isEmpty());

    input->setText(QStringLiteral("wrong"));
    go->tap();
    QCOMPARE(m_login->checks, QStringList{"rep7/wrong"});
    QCOMPARE(m_login->mark, CALLER);
    // Plays the login model's answer, as RecordingLogin gives none.
    m_f->bus->raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);
    QCOMPARE(error->text(), QStringLiteral("[Invalid entry. Try again.]"));
    QVERIFY(error->isVisible());
    // The mark is cleared once the answer has been handled, so a later answer is not taken for
    // this screen's.
    QCOMPARE(m_login->mark, QString());
    QVERIFY(PasswordReentryPopup::isShown());
    QCOMPARE(m_f->gateway->requestCount(DELETE_PATH), 0);

    input->setText(RIGHT_PASSWORD);
    go->tap();
    m_f->bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    QVERIFY(!PasswordReentryPopup::isShown());
    // Emptied as the pop-up closed, if the element is still there at all.
    QCOMPARE(input ? input->text() : QString(), QString());
    QVERIFY(deletionSent());
    // The gateway's answer comes after the request, so the change of view is waited for.
    QTRY_COMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomerListView"));
    QVERIFY(m_f->customers->customerList().isEmpty());
    // The customer has to leave the encrypted store as well as the book in memory.
    QVERIFY(m_f->encrypted->getAllItems<CustomerVO>().isEmpty());
    QVERIFY(!LoadingManager::isOpen());
    const QList<QVariantMap> hits = m_f->sources->hits;
    // Looks for the hit anywhere in the list, so other hits and their order do not matter. The
    // click is reported under BrochureView, although it was made on the details screen.
    QVERIFY(std::any_of(hits.cbegin(), hits.cend(), [](const QVariantMap& hit) {
        return hit.value("action") == "trackClick" &&
               hit.value("linkName") == "Brochure:Rep:Delete:Contact" &&
               hit.value("contactName") == "Ann Lee" && hit.value("view") == "BrochureView";
    }));
    QVERIFY(std::any_of(hits.cbegin(), hits.cend(), [](const QVariantMap& hit) {
        return hit.value("action") == "pageLoad" &&
               hit.value("viewPageName") == "Brochure:Rep:DeleteContact" &&
               hit.value("pageName") == "ContactDeleteView";
    }));
}

void tst_CustomerDetailsViewQml::pinGuardsTheDeletion_data()
{
    QTest::addColumn<int>("pinSetting");
    QTest::newRow("PIN in use") << 1;
    // A PIN that is not yet set takes the same path as one in use and does not fall back to the
    // password.
    QTest::newRow("PIN not yet set") << -1;
}

// The screen's own PIN pop-over: a wrong PIN is told to it, the right one deletes.
void tst_CustomerDetailsViewQml::pinGuardsTheDeletion()
{
    QFETCH(int, pinSetting);
    setMarket(1, 1, pinSetting);
    QVERIFY(openStored());

    tapDeleteAndConfirm();
    auto* rule = m_screen->property("rule").value<CustomerDetailsRule*>();
    QVERIFY(rule->pinDeletionPending());
    QVERIFY(!PasswordReentryPopup::isShown());

    // The wrong PIN comes first: it has to raise the error and send nothing, and the deletion
    // stays pending for the next try.
    m_f->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "9999"));
    QVERIFY(m_f->recorder->contains(ViewEvent::SHOW_PINCODE_ERROR));
    QCOMPARE(m_f->gateway->requestCount(DELETE_PATH), 0);

    m_f->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));
    // The pending state ends with the right PIN, before the gateway has answered, so the same PIN
    // event cannot start a second deletion.
    QVERIFY(!rule->pinDeletionPending());
    QVERIFY(deletionSent());
    QTRY_COMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomerListView"));
    QVERIFY(m_f->customers->customerList().isEmpty());
}

void tst_CustomerDetailsViewQml::pinEnteredElsewhereDeletesNothing_data()
{
    QTest::addColumn<bool>("openedThenClosed");
    QTest::newRow("no PIN pop-over opened") << false;
    QTest::newRow("the PIN pop-over cancelled") << true;
}

// A PIN typed for anything else (the lock screen after a cancelled deletion) deletes nothing.
void tst_CustomerDetailsViewQml::pinEnteredElsewhereDeletesNothing()
{
    QFETCH(bool, openedThenClosed);
    QVERIFY(openStored());
    // The two rows reach the same state by different ways: no deletion was asked for, or one was
    // asked for and then dropped by closing the pop-over.
    if (openedThenClosed) {
        tapDeleteAndConfirm();
        auto* pin = m_screen->property("repOrderPopOverView").value<PopOverView*>();
        QVERIFY(pin);
        pin->close();
    }

    // This is the right PIN, so only the lack of a pending deletion keeps the customer.
    m_f->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));
    // Two seconds of virtual time let a delayed deletion show itself before the counts are read.
    m_f->time().advance(2000);

    QCOMPARE(m_f->gateway->requestCount(DELETE_PATH), 0);
    QCOMPARE(m_f->customers->customerList().size(), 1);
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomerDetailsView"));
}

void tst_CustomerDetailsViewQml::refusedDeletionKeepsTheScreen()
{
    // The answer reports success as a whole while the entry for C1 carries an error, so the
    // refusal has to be found in the customer's own entry.
    answerDeletion(R"({"custProfileRemove":{"success":true,"custIdList":[{"custId":"C1",)"
                   R"("errors":[{"errCd":"777","errMsg":"Customer has open orders"}]}]}})");
    QVERIFY(openStored());
    tapDeleteAndConfirm();
    m_f->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));

    QVERIFY(deletionSent());
    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QStringLiteral("Customer has open orders"));
    // A refusal must also end the loading state, or the screen that stays open would remain
    // blocked.
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomerDetailsView"));
    QCOMPARE(m_f->customers->customerList().size(), 1);
}

void tst_CustomerDetailsViewQml::passwordAnswerOfAnotherCallerChangesNothing()
{
    setMarket(1, 1, 0);
    QVERIFY(openStored());
    tapDeleteAndConfirm();
    m_f->time().advance(100);
    QVERIFY(PasswordReentryPopup::isShown());
    // From here on the password check belongs to another screen, although this screen's pop-up is
    // open.
    m_login->mark = QStringLiteral("wishlist_view");

    m_f->bus->raise(AppDataEvent::PASSWORD_VALIDATION_SUCCESS);
    m_f->bus->raise(AppDataEvent::PASSWORD_VALIDATION_FAILURE);

    // Neither answer may clear the mark, because its owner still needs it to recognise the answer.
    QCOMPARE(m_login->mark, QStringLiteral("wishlist_view"));
    QVERIFY(PasswordReentryPopup::isShown());
    QVERIFY(!elementOf(AlertElement::Kind::ErrorMessage)->isVisible());
    QCOMPARE(m_f->gateway->requestCount(DELETE_PATH), 0);
}

// The own entry is not in the book: nothing to remove, and the screen still closes.
void tst_CustomerDetailsViewQml::customerOutsideTheBookStillCloses()
{
    QVERIFY(openStored());
    // open() overwrites m_screen and cleanup() deletes only the latest one, so the first screen
    // goes here.
    delete m_screen;
    CustomerDetailsVO own;
    own.customerId = QStringLiteral("0");
    own.displayName = QStringLiteral("Rep Own");
    QVERIFY(open(own));
    tapDeleteAndConfirm();
    m_f->bus->dispatch(RepScreenLockEvent(RepScreenLockEvent::VALIDATE_PIN, "1234"));

    // The request is sent for a customer outside the book too. The stored C1 has to survive, even
    // though the answer from init() names it.
    QVERIFY(deletionSent());
    QTRY_COMPARE(m_navigator.activeViewClass(), QStringLiteral("CustomerListView"));
    QCOMPARE(m_f->customers->customerList().size(), 1);
}

void tst_CustomerDetailsViewQml::editOpensOnePopOverAtATime()
{
    QVERIFY(openStored());
    QQuickItem* edit = part(QStringLiteral("editIcon"));
    m_stage->tap(edit);
    // The second tap comes while the first pop-over is still opening and must not add another.
    m_stage->tap(edit);
    // Counts the open pop-overs and not just existing ones, so one that was closed but not yet
    // destroyed is left out.
    const auto popOvers = [this] {
        int open = 0;
        for (auto* overlay : m_screen->findChildren<PopOverView*>())
            open += overlay->objectName() == QLatin1String("addCustomerPopOverView") &&
                    overlay->isOpen();
        return open;
    };
    m_f->time().advance(1500);
    QCOMPARE(popOvers(), 1);
    auto* first = m_screen->property("addCustomerPopOverView").value<PopOverView*>();
    QVERIFY(first);
    QCOMPARE(first->openFrom(), CALLER);
    QCOMPARE(first->popData().value<CustomerVO>().custId, QStringLiteral("C1"));

    first->close();
    // Each retry first moves the virtual clock by 500 ms and then looks for the event. Real
    // waiting alone would not advance the closing.
    QTRY_VERIFY((m_f->time().advance(500),
                 m_f->recorder->contains(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED)));
    m_stage->tap(edit);
    m_f->time().advance(1500);
    QCOMPARE(popOvers(), 1);
    // After a close, the next tap makes a new pop-over and does not show the old one again.
    QVERIFY(m_screen->property("addCustomerPopOverView").value<PopOverView*>() != first);
}

void tst_CustomerDetailsViewQml::startOrderMakesTheDefaultCustomer_data()
{
    // The button to press: "close" and "main" are named in the test, and any other value means the
    // auxiliary button.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("screen");
    QTest::newRow("closed") << "close"
                            << "CustomerDetailsView";
    QTest::newRow("brochures") << "main"
                               << "BrochureListView";
    QTest::newRow("quick add") << "aux"
                               << "QuickAddView";
}

void tst_CustomerDetailsViewQml::startOrderMakesTheDefaultCustomer()
{
    QFETCH(QString, press);
    QVERIFY(openStored());
    m_stage->tap(part(QStringLiteral("startOrderButton")));
    QVERIFY(AlertManager::isOpen());
    // A reference, so the checks after the button press read the current values and not a copy
    // taken here.
    const UserVO& user = m_f->config->userVO();
    // The customer becomes the default as soon as the alert opens, before any button is pressed,
    // and closing the alert does not undo it.
    QCOMPARE(user.defaultCustomerId, QStringLiteral("C1"));
    QCOMPARE(user.defaultCustomerName, QStringLiteral("Ann Lee"));

    AlertPopup* alert = AlertManager::alertPopup();
    if (press == "close")
        AlertManager::press(alert, AlertPopupEvent::ALERT_CLOSE_BTN_CLICK);
    else
        AlertManager::press(alert, press == "main" ? AlertPopupEvent::ALERT_BTN_CLICK
                                                   : AlertPopupEvent::ALERT_AUX_BTN_CLICK);

    QTEST(m_navigator.activeViewClass(), "screen");
    QCOMPARE(user.defaultCustomerId, QStringLiteral("C1"));
    const QList<QVariantMap> hits = m_f->sources->hits;
    QVERIFY(std::any_of(hits.cbegin(), hits.cend(), [](const QVariantMap& hit) {
        return hit.value("view") == "CustomerDetailsView" && hit.value("action") == "pageLoad" &&
               hit.value("pageName") == "StartOrderModal";
    }));
}

void tst_CustomerDetailsViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("password");
    QTest::newRow("UK") << false << false;
    QTest::newRow("AE") << true << false;
    QTest::newRow("UK password") << false << true;
    QTest::newRow("AE password") << true << true;
}

void tst_CustomerDetailsViewQml::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(bool, password);
    AppConstants::setIS_RTL(rtl);
    // With the PIN off, the password rows get the password pop-up after the confirmation.
    setMarket(1, 1, 0);
    QVERIFY(openStored());
    // The alert drawn over the screen, as the app's frame draws it.
    OverlayPresenter presenter;
    // Only this test needs the alerts drawn; the others work on AlertManager's objects directly.
    // The presenter gets its host before setUp().
    presenter.setHost(m_stage->view()->rootObject()->findChild<OverlayHost*>());
    presenter.setUp();
    if (password) {
        tapDeleteAndConfirm();
        m_f->time().advance(100);
        QVERIFY(PasswordReentryPopup::isShown());
    }
    const QImage shot = grabSettled(m_stage->view());
    // The four rows write four files; right to left with the password gives
    // CustomerDetailsPasswordPopup_AE.png.
    const QString name = password ? QStringLiteral("CustomerDetailsPasswordPopup_%1.png")
                                  : QStringLiteral("CustomerDetailsView_%1.png");
    QVERIFY(shot.save(screenshotPath(name.arg(rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_CustomerDetailsViewQml)
#include "tst_CustomerDetailsViewQml.moc"
