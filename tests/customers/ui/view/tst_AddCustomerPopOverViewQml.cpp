/*
 * Opens the add-customer pop-over in one of four modes, types into its form, taps its buttons and
 * checks what follows. Every test gets a new fixture and stage from init and then goes through
 * openIn, which returns only once the form is built and at rest. Results are read from the
 * requests the loopback gateway received, the recorded events, the customer list in memory and the
 * encrypted store. Animations and delays move when a test advances the fixture's time, while
 * gateway answers arrive through the event loop, so many checks retry and some advance time on
 * each retry.
 */
#include "configuration/model/vo/FieldItemVO.h"
#include "configuration/utils/AppConfigParser.h"
#include "core/constants/AppConstants.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "customers/CustomerStage.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/presentation/AddCustomerPresentationModel.h"
#include "launch/events/SyncModelEvent.h"
#include "shell/events/AppEvent.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/events/PushEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "wishlist/events/WishlistModelEvent.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// Both paths are the keys under which the gateway holds its answers and counts its requests. A
// representative's save uses the first alone; a customer's device asks the second and then saves
// through the first.
const QString SAVE_PATH = QStringLiteral("/CustProfile");
const QString LOOKUP_PATH = QStringLiteral("/custProfileValidate");

// The flags and the display order are text, not bool or int, so required becomes "true" or "false"
// here. Every field gets the same group and a plain text input, which keeps the form to one simple
// block.
FieldItemVO field(const QString& name, const QString& type, const QString& order, bool required)
{
    FieldItemVO item;
    item.name = name;
    item.type = type;
    item.required = required ? QStringLiteral("true") : QStringLiteral("false");
    item.input_type = QStringLiteral("text");
    item.editable = QStringLiteral("true");
    item.visible = QStringLiteral("true");
    item.native_display_order = order;
    item.field_group = 1;
    return item;
}

// A small customer form: names, e-mail, first address line and city.
QList<FieldItemVO> customerFields()
{
    // Only the first name and the e-mail are required, so a form with just a city typed is
    // refused. The city comes last, and openIn takes its appearance as the sign that the form is
    // complete. Values of "addr" fields end up in the customer's addr part, not beside the names.
    return {field("frstNm", "base", "1", true), field("lastNm", "base", "2", false),
            field("emailAddrTxt", "base", "3", true), field("custAddrTxt", "addr", "4", false),
            field("cityNm", "addr", "5", false)};
}

CustomerVO customer(const QString& first, const QString& custId, int inSync)
{
    CustomerVO record;
    record.frstNm = first;
    record.lastNm = QStringLiteral("Lee");
    record.emailAddrTxt = first.toLower() + QStringLiteral("@example.com");
    record.custId = custId;
    record.custTyp = QStringLiteral("AN");
    record.inSync = inSync;
    record.addr.setCityNm(QStringLiteral("Leeds"));
    return record;
}

// The customer form of the UK as its packaged market settings give it.
QList<FieldItemVO> packagedCustomerFields()
{
    // A file that cannot be opened and a parse that fails both give an empty list. The caller
    // checks for that, so the test stops there instead of running against a form without fields.
    QFile file(QStringLiteral(BEXA_SOURCE_DIR "/assets/json/getAppConfig.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const AppConfigParser::Result result = AppConfigParser::parse(file.readAll(), nullptr, false);
    return result.ok() ? result.settings.customerProfileFieldList : QList<FieldItemVO>();
}

// The id is pasted into the JSON as it is, without escaping, so it must not contain quotes or
// backslashes.
FakeGateway::Response saved(const QString& custId)
{
    return FakeGateway::Response::json(R"({"custProfile":{"success":true,"custId":")" +
                                       custId.toUtf8() + R"("}})");
}
} // namespace

// The add-customer pop-over in a window over the real customer models, the real form engine
// and a loopback gateway, on virtual time: its two layouts, what each mode sends, the
// customer's look-up rules, the error split, and leaving it.
class tst_AddCustomerPopOverViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, not just around each function, so no row
    // sees customers, requests or events left by the one before it.
    void init();
    void cleanup();

    void contactLayoutNeedsTheTerms_data();
    void contactLayoutNeedsTheTerms();
    void representativeSavesByMode_data();
    void representativeSavesByMode();
    void unsentCustomersAreEditedByTheirOwnRow();
    void offlineRepresentativeSavesAtOnce();
    void saveEndedWithoutAnswerTakesTheNextSave_data();
    void saveEndedWithoutAnswerTakesTheNextSave();
    void customerLookUpDecidesTheProfile_data();
    void customerLookUpDecidesTheProfile();
    void answersWhileASyncRunsAreIgnored();
    void aFailedSendCanBeSentAgain_data();
    void aFailedSendCanBeSentAgain();
    void saveErrorsAreSplitByField_data();
    void saveErrorsAreSplitByField();
    void invalidFormSendsNothing();
    void refusedSaveMarksTheFieldWithItsMessage_data();
    void refusedSaveMarksTheFieldWithItsMessage();
    void cancel_data();
    void cancel();
    void cancelInTheReentryDropsTheRefusedCustomer();
    void screenshots_data();
    void screenshots();

private:
    // mode: "add", "edit", "wishlist" or "reentry".
    PopOverView* openIn(const QString& mode, const CustomerVO& record = {});
    AddCustomerPresentationModel* pm() const
    {
        return m_popOver->findChild<AddCustomerPresentationModel*>();
    }
    // Searches from the pop-over down. Some names occur twice inside it, such as cancelButton in
    // the header and in the scrolling part; for those the tests pass the enclosing part to find as
    // the starting point.
    QQuickItem* part(const QString& name) const { return m_stage->find(name, m_popOver); }
    QQuickItem* fieldInput(const QString& name) const;
    QString fieldError(const QString& name) const;
    void type(const QString& name, const QString& text);
    void fillValidForm();
    // The count is the total since the fixture was made, not the number of further requests: a
    // test that sends twice waits for 1 and then for 2.
    bool saveRequests(int count) { return m_f->settle(SAVE_PATH, count); }
    // Counts from the start of the test as well, so successive checks compare running totals.
    int deactivations() const
    {
        return m_f->recorder->count(PopOverViewEvent::POP_OVERVIEW_DEACTIVATED);
    }

    std::unique_ptr<CustomerFixture> m_f;
    std::unique_ptr<CustomerStage> m_stage;
    // Becomes null by itself when the pop-over is destroyed at the end of its closing. Tests wait
    // for that moment, and cleanup can delete it whether or not it is already gone.
    QPointer<PopOverView> m_popOver;
};

void tst_AddCustomerPopOverViewQml::init()
{
    // The fixture's flag is true for every test but the offline one. It is chosen by the name of
    // the running function because init takes no arguments, so renaming that slot means changing
    // this string too.
    m_f = std::make_unique<CustomerFixture>(QByteArray(QTest::currentTestFunction()) !=
                                            "offlineRepresentativeSavesAtOnce");
    QVERIFY(m_f->ready());
    AppConfigVO settings;
    settings.customerProfileFieldList = customerFields();
    m_f->config->setSettings(settings);
    // The default answer for a save. Tests that need another one call serve or handle again for
    // the same path before they tap the button.
    m_f->gateway->serve(SAVE_PATH, saved(QStringLiteral("C-NEW")));
    m_stage = std::make_unique<CustomerStage>(*m_f);
    QVERIFY(m_stage->show());
    AppConstants::setAppSize(360, 640);
}

void tst_AddCustomerPopOverViewQml::cleanup()
{
    // Taken down from the inside out: the pop-over, then the stage that shows it, then the fixture
    // the stage was built on. Deleting a null pointer does nothing, so a pop-over that already
    // closed is no special case.
    delete m_popOver;
    m_stage.reset();
    m_f.reset();
}

// The mode is turned into initial properties, which the QML object receives at creation, before
// open is called. The record is used by "edit" and "reentry" only. A null result means that the
// QML could not be created, the form never appeared or the view did not come to rest; callers wrap
// the call in QVERIFY for this.
PopOverView* tst_AddCustomerPopOverViewQml::openIn(const QString& mode, const CustomerVO& record)
{
    QVariantMap properties;
    QString openFrom;
    if (mode == "add" || mode == "edit")
        properties.insert("isFromCustomerList", true);
    // An edit passes the record itself as popData and names the customer list as the place it was
    // opened from.
    if (mode == "edit") {
        properties.insert("isEditMode", true);
        properties.insert("popData", QVariant::fromValue(record));
        openFrom = QStringLiteral("CustomerListView");
    }
    if (mode == "wishlist") {
        properties.insert("isViewFromWishlist", true);
        properties.insert("customerNewEmail", QStringLiteral("new@example.com"));
    }
    // The re-entry repeats a save that was refused, so the record is first put into the model as
    // the one being saved. Unlike an edit, popData is then the object form of the record, not the
    // record itself.
    if (mode == "reentry") {
        m_f->model->saveCustomerVO = record;
        properties.insert("viewOpenFrom", QStringLiteral("sync_manager"));
        properties.insert("popData", m_f->model->customerVOToObject(record));
    }
    m_popOver = qobject_cast<PopOverView*>(
        m_stage->create(QStringLiteral("ui/view/AddCustomerPopOverView.qml"), properties));
    if (!m_popOver)
        return nullptr;
    m_popOver->open(QString(), openFrom);
    // The first jump carries the opening slide past its end. The form's items may still be loading
    // then, so the wait below moves time on in steps of 10 while the event loop runs, until the
    // last field exists.
    m_f->time().advance(1500);
    if (!QTest::qWaitFor([this] {
            m_f->time().advance(10);
            return fieldInput(QStringLiteral("cityNm")) != nullptr;
        }))
        return nullptr;
    return waitUntilSettled(m_stage->view()) ? m_popOver.data() : nullptr;
}

// Goes by two steps because every field's input is called "txt": first the item of the named
// field, then the input within it. Null means the field has not been built, which openIn uses as
// its polling condition.
QQuickItem* tst_AddCustomerPopOverViewQml::fieldInput(const QString& name) const
{
    QQuickItem* item = m_stage->find(QStringLiteral("formItem_") + name, m_popOver);
    return item ? m_stage->find(QStringLiteral("txt"), item) : nullptr;
}

// Gives the message only while its label is visible, so text left in a hidden label does not
// count. An empty result means no message is shown or the field is not there.
QString tst_AddCustomerPopOverViewQml::fieldError(const QString& name) const
{
    QQuickItem* item = m_stage->find(QStringLiteral("formItem_") + name, m_popOver);
    QQuickItem* error = item ? m_stage->find(QStringLiteral("lblError"), item) : nullptr;
    return error && error->isVisible() ? error->property("text").toString() : QString();
}

// As typing leaves it: the field shows the text and its item has taken it.
void tst_AddCustomerPopOverViewQml::type(const QString& name, const QString& text)
{
    QQuickItem* input = fieldInput(name);
    QVERIFY(input);
    // Setting the property alone changes what is displayed; the value reaches the form when the
    // rule is told about it. The rule is known here only as a QObject, so "typed" is called by
    // name, and the check fails if no such method takes a QString.
    input->setProperty("text", text);
    QQuickItem* item = m_stage->find(QStringLiteral("formItem_") + name, m_popOver);
    auto* loaded = item->property("item").value<QObject*>();
    QVERIFY(loaded);
    QVERIFY(QMetaObject::invokeMethod(loaded->property("rule").value<QObject*>(), "typed",
                                      Q_ARG(QString, text)));
}

void tst_AddCustomerPopOverViewQml::fillValidForm()
{
    type(QStringLiteral("frstNm"), QStringLiteral("Zoe"));
    type(QStringLiteral("emailAddrTxt"), QStringLiteral("zoe@example.com"));
    type(QStringLiteral("cityNm"), QStringLiteral("York"));
}

void tst_AddCustomerPopOverViewQml::contactLayoutNeedsTheTerms_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QString>("title");
    QTest::newRow("representative, add") << "add" << false << "[Add Customer]";
    QTest::newRow("representative, edit") << "edit" << false << "[Edit Customer]";
    QTest::newRow("contact information") << "wishlist" << true << "[New Email Address]";
    QTest::newRow("up-sync re-entry") << "reentry" << true << "[New Email Address]";
}

void tst_AddCustomerPopOverViewQml::contactLayoutNeedsTheTerms()
{
    QFETCH(QString, mode);
    QFETCH(bool, contact);
    // Saved in all modes to keep the rows alike, although "add" and "wishlist" do not read it.
    CustomerVO record = customer("Ann", "C1", 1);
    QVERIFY(m_f->customers->saveCustomer(record));
    QVERIFY(openIn(mode, record));
    QQuickItem* add = part(QStringLiteral("addButton"));
    QQuickItem* headerSave = m_stage->find(QStringLiteral("saveButton"), part("header"));
    QVERIFY(add && headerSave);

    QTEST(m_stage->find(QStringLiteral("headerLabel"), part("header"))->property("text").toString(),
          "title");
    QCOMPARE(part(QStringLiteral("termsRow"))->isVisible(), contact);
    QVERIFY(part(QStringLiteral("privacyLink"))->isVisible());
    m_stage->tap(part(QStringLiteral("privacyLink")));
    QCOMPARE(m_f->recorder->count(AppEvent::OPEN_PRIVACY_STATEMENTS), 1);
    // This is the cancel button in the scrolling part, shown for an edit only. The header has one
    // of the same name, so the place to search must be given.
    QCOMPARE(m_stage->find(QStringLiteral("cancelButton"), part("flick"))->isVisible(),
             mode == "edit");
    // Without terms to accept, both save buttons work at once and the test ends below. In the
    // contact layout they start disabled; the two taps then show that they follow the tick in both
    // directions, not just the first time.
    QCOMPARE(add->isEnabled(), !contact);
    QCOMPARE(headerSave->isEnabled(), !contact);
    if (!contact)
        return;
    QQuickItem* terms = part(QStringLiteral("termsCheck"));
    m_stage->tap(terms);
    QVERIFY(add->isEnabled());
    QVERIFY(headerSave->isEnabled());
    m_stage->tap(terms);
    QVERIFY(!add->isEnabled());
    QVERIFY(!headerSave->isEnabled());
}

void tst_AddCustomerPopOverViewQml::representativeSavesByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("upSync");
    QTest::addColumn<QString>("sentCustId");
    QTest::addColumn<bool>("keepsRow");
    QTest::addColumn<int>("listed");

    // Ann is always stored first. Adding Zoe makes a second customer, so 2 are listed; an edit or
    // a re-entry turns Ann's own row into Zoe, so 1 remains.
    QTest::newRow("add: the values alone") << "add" << false << "" << false << 2;
    QTest::newRow("edit: customer id and row") << "edit" << false << "C1" << true << 1;
    QTest::newRow("re-entry during the up-sync: new, under its row")
        << "reentry" << true << "" << true << 1;
}

// What the customer model is asked to send, and the book and its table afterwards.
void tst_AddCustomerPopOverViewQml::representativeSavesByMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, upSync);
    QFETCH(QString, sentCustId);
    QFETCH(bool, keepsRow);
    // A re-entry concerns a customer the gateway has not accepted, hence the empty id and inSync
    // 0; the other modes start from one already known as C1.
    CustomerVO record = customer("Ann", mode == "reentry" ? "" : "C1", mode == "reentry" ? 0 : 1);
    QVERIFY(m_f->customers->saveCustomer(record));
    m_f->sources->customerUpSync = upSync;
    QVERIFY(openIn(mode, record));
    if (mode == "reentry")
        m_stage->tap(part(QStringLiteral("termsCheck")));
    fillValidForm();

    m_stage->tap(part(QStringLiteral("addButton")));

    // Read straight after the tap, while it still holds what was asked for. An add has no customer
    // id and row 0, an edit has C1 and Ann's row, and a re-entry has Ann's row but no customer id.
    const CustomerVO asked = m_f->model->saveCustomerVO;
    QCOMPARE(asked.frstNm, QStringLiteral("Zoe"));
    QCOMPARE(asked.addr.cityNm(), QStringLiteral("York"));
    QCOMPARE(asked.custId, sentCustId);
    QCOMPARE(asked.id, keepsRow ? record.id : 0);
    QVERIFY(saveRequests(1));
    const QJsonObject sent = CustomerFixture::member(m_f->gateway->lastRequest(), "custProfile");
    QCOMPARE(sent.value("custId").toString(), sentCustId);
    // Reading a missing key also gives an empty string, so the comparison above cannot tell
    // "absent" from "empty". This one proves that a new customer is sent without the key
    // altogether.
    QCOMPARE(sent.contains("custId"), !sentCustId.isEmpty());
    QTRY_VERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
    QTEST(int(m_f->customers->customerList().size()), "listed");
    // The list in memory and the encrypted store are counted separately, since a save has to reach
    // both.
    const QList<CustomerVO> stored = m_f->encrypted->getAllItems<CustomerVO>();
    QTEST(int(stored.size()), "listed");
    const auto zoe = std::find_if(stored.cbegin(), stored.cend(),
                                  [](const CustomerVO& c) { return c.frstNm == "Zoe"; });
    QVERIFY(zoe != stored.cend());
    // The id from the answer wins in every mode: even the edited customer, sent as C1, is stored
    // as C-NEW. Whether the row was reused is told by the row id instead.
    QCOMPARE(zoe->custId, QStringLiteral("C-NEW"));
    QCOMPARE(zoe->id == record.id, keepsRow);
    QVERIFY(!LoadingManager::isOpen());
    // The closing slide needs time to pass, so each retry moves time on by 100 before it looks.
    // The pointer is tested before isOpen because the pop-over may already be destroyed. The extra
    // parentheses keep the comma inside one macro argument.
    QTRY_VERIFY((m_f->time().advance(100), !m_popOver || !m_popOver->isOpen()));
}

// Two customers not yet sent share the empty customer id; each edit finds its own row.
void tst_AddCustomerPopOverViewQml::unsentCustomersAreEditedByTheirOwnRow()
{
    CustomerVO first = customer("Ann", "", 0);
    CustomerVO second = customer("Bea", "", 0);
    QVERIFY(m_f->customers->saveCustomer(first));
    QVERIFY(m_f->customers->saveCustomer(second));
    // The edit starts from a list entry, as it would from the customer list, and the entry is
    // found by its row id. The iterator points into the model's own list, so it is used before the
    // save changes that list.
    const auto& entries = m_f->customers->customerDetailList();
    const auto bea =
        std::find_if(entries.cbegin(), entries.cend(),
                     [&](const CustomerDetailsVO& e) { return e.recordId == second.id; });
    QVERIFY(bea != entries.cend());
    QVERIFY(openIn("edit", m_f->customers->getCustomerVO(*bea)));
    QCOMPARE(fieldInput("frstNm")->property("text").toString(), QStringLiteral("Bea"));
    type(QStringLiteral("frstNm"), QStringLiteral("Beth"));

    m_stage->tap(part(QStringLiteral("addButton")));
    QVERIFY(saveRequests(1));
    QTRY_VERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));

    QStringList names;
    // Each name is tagged with the row it sits in: 1 for Ann's, 2 for Bea's, 0 for a row that
    // neither had. "Beth/2" therefore proves that the new name went into Bea's row. Both lists are
    // sorted because their order is not under test.
    for (const CustomerVO& c : m_f->customers->customerList())
        names << c.frstNm + u'/' +
                     QString::number(c.id == first.id    ? 1
                                     : c.id == second.id ? 2
                                                         : 0);
    names.sort();
    QCOMPARE(names, QStringList({"Ann/1", "Beth/2"}));
    QStringList stored;
    for (const CustomerVO& c : m_f->encrypted->getAllItems<CustomerVO>())
        stored << c.frstNm;
    stored.sort();
    QCOMPARE(stored, QStringList({"Ann", "Beth"}));
}

void tst_AddCustomerPopOverViewQml::offlineRepresentativeSavesAtOnce()
{
    QVERIFY(openIn("add"));
    fillValidForm();

    m_stage->tap(part(QStringLiteral("addButton")));

    // Checked without waiting: with no connection the save finishes within the tap. No request
    // goes out, and the customer is kept with inSync 0, which marks it as not yet sent.
    QVERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), 0);
    QCOMPARE(m_f->customers->customerList().size(), 1);
    QCOMPARE(m_f->customers->customerList().first().inSync, 0);
    QCOMPARE(m_f->customers->customerDetailList().first().displayName.trimmed(),
             QStringLiteral("Zoe"));
    QVERIFY(!m_f->sources->allCustomerSync);
}

void tst_AddCustomerPopOverViewQml::saveEndedWithoutAnswerTakesTheNextSave_data()
{
    QTest::addColumn<bool>("customerDevice");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("failure");

    // A broken transfer ends in the middle of the body, so that row fails as a network error
    // although its text would be a success. The next two rows arrive whole: one is not JSON, the
    // other is valid JSON that carries a fault, and each is reported by a different event.
    QTest::newRow("save: transfer broke")
        << false << QByteArray(R"({"custProfile":{"success":true}})") << true
        << AppErrorEvent::NETWORK_FAILURE.type;
    QTest::newRow("save: unreadable answer")
        << false << QByteArray("<html>busy</html>") << false << AppErrorEvent::ON_RESULT_ERROR.type;
    QTest::newRow("save: gateway fault 400")
        << false << QByteArray(R"({"QVSFault":{"code":"400","msg":"Bad request"}})") << false
        << CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT.type;
    QTest::newRow("customer's look-up: transfer broke")
        << true << QByteArray(R"({"custProfile":{"success":false}})") << true
        << AppErrorEvent::NETWORK_FAILURE.type;
}

// The alert tells the user; the form stays open with its values and sends again when Save is
// tapped once more.
void tst_AddCustomerPopOverViewQml::saveEndedWithoutAnswerTakesTheNextSave()
{
    QFETCH(bool, customerDevice);
    QFETCH(QByteArray, body);
    QFETCH(bool, broken);
    QFETCH(QString, failure);
    const QString path = customerDevice ? LOOKUP_PATH : SAVE_PATH;
    FakeGateway::Response first = FakeGateway::Response::text(body, 200, "application/json");
    first.closeMidBody = broken;
    m_f->gateway->serve(path, first);
    if (customerDevice) {
        // With isRep 0 the tap starts the e-mail look-up instead of the save. It is set before
        // opening, and the e-mail is already filled in, so only the name and city are typed.
        m_f->config->userVO().isRep = 0;
        QVERIFY(openIn("wishlist"));
        m_stage->tap(part(QStringLiteral("termsCheck")));
        type(QStringLiteral("frstNm"), QStringLiteral("Nora"));
        type(QStringLiteral("cityNm"), QStringLiteral("York"));
    } else {
        QVERIFY(openIn("add"));
        fillValidForm();
    }
    m_stage->tap(part(QStringLiteral("addButton")));
    QVERIFY(m_f->settle(path, 1));
    QTRY_VERIFY(m_f->outcome({AppErrorEvent::CLASS, CustomerModelEvent::CLASS}).contains(failure));
    QVERIFY(!m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
    // As the application controller does with its alert.
    LoadingManager::hideBusyLoader();

    // From here on the gateway answers properly. For the customer, "success": false is a usable
    // answer: it says that no profile was found, and the save follows.
    m_f->gateway->serve(
        path, customerDevice ? FakeGateway::Response::json(R"({"custProfile":{"success":false}})")
                             : saved(QStringLiteral("C-NEW")));
    m_f->gateway->serve(SAVE_PATH, saved(QStringLiteral("C-NEW")));
    m_stage->tap(part(QStringLiteral("addButton")));

    QVERIFY(m_f->settle(path, 2));
    QTRY_VERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
    // The representative's failed save counts too, which makes 2. On the customer's device the
    // first attempt ended at the look-up, so only the second one reached the save, which makes 1.
    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), customerDevice ? 1 : 2);
    if (!customerDevice)
        QCOMPARE(m_f->customers->customerList().value(0).custId, QStringLiteral("C-NEW"));
}

void tst_AddCustomerPopOverViewQml::customerLookUpDecidesTheProfile_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("custId");
    // The value of isLocalAssociatedOnly at the moment the save request arrives. It starts at -1,
    // so -1 here means the look-up left it alone.
    QTest::addColumn<int>("associatedDuringSave");

    const QByteArray list = R"({"custProfile":{"success":true,"custProfileList":[)";
    // The list has an AN profile under R9 and an AE profile under A77. The AE one, MINE, is
    // chosen, and because it belongs to her own representative the flag is 0 by the time of the
    // save.
    QTest::newRow("her representative with AE")
        << list + R"({"repAcctNr":"R9","custTyp":"AN","custId":"X1"},)"
                  R"({"repAcctNr":"A77","custTyp":"AE","custId":"MINE"}]}})"
        << "MINE" << 0;
    // Here A77 has only an AN profile, which is passed over for the AE one under R9. ELSE is sent,
    // and the flag stays at -1 because that profile is another representative's.
    QTest::newRow("only AN there, AE elsewhere")
        << list + R"({"repAcctNr":"A77","custTyp":"AN","custId":"X1"},)"
                  R"({"repAcctNr":"R9","custTyp":"AE","custId":"ELSE"}]}})"
        << "ELSE" << -1;
    // Both this answer and the plain refusal below mean there is no profile to reuse: the save
    // goes out with no customer id and the gateway's C-NEW becomes hers.
    QTest::newRow("no profile (10200)")
        << QByteArray(R"({"custProfile":{"success":false,"errors":[{"errCd":"10200"}]}})") << ""
        << -1;
    QTest::newRow("not found") << QByteArray(R"({"custProfile":{"success":false}})") << "" << -1;
}

// On a customer's device the e-mail look-up comes first; after the save she is registered.
void tst_AddCustomerPopOverViewQml::customerLookUpDecidesTheProfile()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, custId);
    QFETCH(int, associatedDuringSave);
    UserVO& user = m_f->config->userVO();
    user.isRep = 0;
    user.isLocalAssociatedOnly = -1;
    m_f->gateway->serve(LOOKUP_PATH, FakeGateway::Response::json(answer));
    // No row expects -9, so it would show up in the comparison if the handler had not run. The
    // flag has to be caught inside the handler because it changes again once the save is answered.
    int associatedWhenSent = -9;
    m_f->gateway->handle(SAVE_PATH, [&](const FakeGateway::Request&) {
        associatedWhenSent = user.isLocalAssociatedOnly;
        return saved(custId.isEmpty() ? QStringLiteral("C-NEW") : custId);
    });
    QVERIFY(openIn("wishlist"));
    m_stage->tap(part(QStringLiteral("termsCheck")));
    type(QStringLiteral("frstNm"), QStringLiteral("Nora"));
    type(QStringLiteral("cityNm"), QStringLiteral("York"));

    m_stage->tap(part(QStringLiteral("addButton")));

    QVERIFY(m_f->settle(LOOKUP_PATH, 1));
    QCOMPARE(CustomerFixture::member(m_f->gateway->requestsTo(LOOKUP_PATH).value(0), "custProfile")
                 .value("emailAddrTxt")
                 .toString(),
             QStringLiteral("new@example.com"));
    QTRY_COMPARE(m_f->gateway->requestCount(SAVE_PATH), 1);
    QCOMPARE(associatedWhenSent, associatedDuringSave);
    const QJsonObject sent =
        CustomerFixture::member(m_f->gateway->requestsTo(SAVE_PATH).value(0), "custProfile");
    QCOMPARE(sent.value("custId").toString(), custId);
    QTRY_VERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));

    // All rows end the same way, whatever the look-up found: the flag is 2 and the type is AE.
    // Only the user id differs, being the profile's id or C-NEW where there was none.
    QCOMPARE(user.isLocalAssociatedOnly, 2);
    QCOMPARE(user.customerEmail, QStringLiteral("new@example.com"));
    QCOMPARE(user.customerUserId, custId.isEmpty() ? QStringLiteral("C-NEW") : custId);
    QCOMPARE(user.customerType, QStringLiteral("AE"));
    const QVariantMap push = m_f->recorder->last(PushEvent::REGISTER).data().toMap();
    QCOMPARE(push.value("subscribeCampaignOfferNotification").toString(), QStringLiteral("Y"));
    QCOMPARE(push.value("subscribeCampaignOrderNotifications").toString(), QStringLiteral("Y"));
    QVERIFY(m_f->recorder->contains(WishlistModelEvent::UPDATE_CUSTOMER_EMAIL));
    QVERIFY(m_f->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
    QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>().value(0).emailAddrTxt,
             QStringLiteral("new@example.com"));
}

void tst_AddCustomerPopOverViewQml::answersWhileASyncRunsAreIgnored()
{
    m_f->config->userVO().isRep = 0;
    m_f->gateway->serve(LOOKUP_PATH,
                        FakeGateway::Response::json(R"({"custProfile":{"success":false}})"));
    QVERIFY(openIn("wishlist"));
    m_stage->tap(part(QStringLiteral("termsCheck")));
    type(QStringLiteral("frstNm"), QStringLiteral("Nora"));
    // Switched on after the form is open and just before the tap. The look-up is still sent; it is
    // its answer that is dropped, so no save follows.
    m_f->sources->syncing = true;

    m_stage->tap(part(QStringLiteral("addButton")));
    QVERIFY(m_f->settle(LOOKUP_PATH, 1));
    // Gives a save that should not happen the time to show itself before the count is checked.
    m_f->time().advance(500);

    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), 0);
    QVERIFY(m_popOver->isOpen());
}

void tst_AddCustomerPopOverViewQml::aFailedSendCanBeSentAgain_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("failingPath");
    // An empty fault stands for a connection broken off during the answer; otherwise this is the
    // body sent back.
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<EventKey>("reported");

    const QByteArray fault = R"({"QVSFault":{"code":"400","msg":"Bad request"}})";
    QTest::newRow("representative, save broken off")
        << "add" << SAVE_PATH << QByteArray() << AppErrorEvent::NETWORK_FAILURE;
    QTest::newRow("representative, save fault")
        << "add" << SAVE_PATH << fault << CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT;
    QTest::newRow("customer, look-up broken off")
        << "wishlist" << LOOKUP_PATH << QByteArray() << AppErrorEvent::NETWORK_FAILURE;
    // The same fault body is reported differently by the two calls: as a failed add when it
    // answers the save, as a general result error when it answers the look-up.
    QTest::newRow("customer, look-up fault")
        << "wishlist" << LOOKUP_PATH << fault << AppErrorEvent::ON_RESULT_ERROR;
}

// The application reports these failures itself and the pop-over stays with its values: the
// next tap on the main button sends again.
void tst_AddCustomerPopOverViewQml::aFailedSendCanBeSentAgain()
{
    QFETCH(QString, mode);
    QFETCH(QString, failingPath);
    QFETCH(QByteArray, fault);
    QFETCH(EventKey, reported);
    m_f->config->userVO().isRep = mode == "add" ? 1 : 0;
    m_f->gateway->serve(LOOKUP_PATH,
                        FakeGateway::Response::json(R"({"custProfile":{"success":false}})"));
    // The good answer for whichever path fails first: a stored customer for the save, "no profile"
    // for the look-up. In the look-up rows the save itself keeps its answer from init.
    const FakeGateway::Response answer =
        failingPath == SAVE_PATH
            ? saved(QStringLiteral("C-NEW"))
            : FakeGateway::Response::json(R"({"custProfile":{"success":false}})");
    int calls = 0;
    m_f->gateway->handle(failingPath, [&](const FakeGateway::Request&) {
        // The counter is 0 on the first call, which fails, and at least 1 on later calls, which
        // get the good answer.
        if (calls++ > 0)
            return answer;
        if (!fault.isEmpty())
            return FakeGateway::Response::json(fault);
        // A copy of the good answer, cut off midway, so that the transfer alone is the cause of
        // the failure and not the content.
        FakeGateway::Response broken = answer;
        broken.closeMidBody = true;
        return broken;
    });
    QVERIFY(openIn(mode));
    if (mode == "wishlist")
        m_stage->tap(part(QStringLiteral("termsCheck")));
    fillValidForm();

    m_stage->tap(part(QStringLiteral("addButton")));
    QVERIFY(m_f->settle(failingPath, 1));
    QTRY_VERIFY(m_f->recorder->contains(reported));
    QVERIFY(m_popOver->isOpen());
    // As the application's error alert leaves it.
    LoadingManager::hideBusyLoader();

    m_stage->tap(part(QStringLiteral("addButton")));

    QVERIFY(m_f->settle(failingPath, 2));
    QTRY_VERIFY(m_f->recorder->contains(CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM));
    // A failing save is sent twice, 1 + 1. After a failing look-up only the second attempt gets as
    // far as the save, 1 + 0.
    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), 1 + (failingPath == SAVE_PATH ? 1 : 0));
}

void tst_AddCustomerPopOverViewQml::saveErrorsAreSplitByField_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("fieldErrors");
    QTest::addColumn<QString>("global");

    // Each piece is a message, a colon and a field name whose first letter is upper case: "Too
    // short:FrstNm" puts "Too short" at frstNm. A bar separates pieces. Without a colon the whole
    // message goes under the general text after a line break, and an empty message still leaves
    // that line break.
    QTest::newRow("text and field") << "Too short:FrstNm" << QStringList{"frstNm=Too short"} << "";
    QTest::newRow("no colon") << "Refused" << QStringList{}
                              << "[The customer could not be saved.]\nRefused";
    QTest::newRow("empty") << "" << QStringList{} << "[The customer could not be saved.]\n";
    QTest::newRow("several pieces") << "Too short:FrstNm|Taken:EmailAddrTxt"
                                    << QStringList{"frstNm=Too short", "emailAddrTxt=Taken"} << "";
}

// The gateway's message reaches the form: by field, or under the general error text.
void tst_AddCustomerPopOverViewQml::saveErrorsAreSplitByField()
{
    QFETCH(QString, message);
    QFETCH(QStringList, fieldErrors);
    QFETCH(QString, global);
    QVERIFY(openIn("add"));

    // The event is put on the bus directly, so no save or gateway is involved and the result can
    // be checked at once.
    m_f->bus->dispatch(CustomerViewEvent(CustomerViewEvent::SHOW_ERROR_MSG, message));

    // An expectation is written as field=message and split at the equals sign, so the messages in
    // the table must not contain one.
    for (const QString& expected : fieldErrors) {
        const QStringList pair = expected.split(u'=');
        QCOMPARE(fieldError(pair.at(0)), pair.at(1));
    }
    QCOMPARE(part(QStringLiteral("lblGlobalError"))->isVisible(), !global.isEmpty());
    if (!global.isEmpty())
        QCOMPARE(part(QStringLiteral("lblGlobalErrorText"))->property("text").toString(), global);
    QVERIFY(!AlertManager::isOpen());
}

void tst_AddCustomerPopOverViewQml::invalidFormSendsNothing()
{
    QVERIFY(openIn("add"));
    type(QStringLiteral("cityNm"), QStringLiteral("York"));

    m_stage->tap(part(QStringLiteral("addButton")));
    m_f->time().advance(500);

    QVERIFY(part(QStringLiteral("lblGlobalError"))->isVisible());
    QCOMPARE(part(QStringLiteral("lblGlobalErrorText"))->property("text").toString(),
             QStringLiteral("[The customer could not be saved.]"));
    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), 0);
    // The refusal is also recorded as a tracking hit, the latest one at this point. Its errorURL
    // field carries the same text as the label on screen.
    const QVariantMap hit = m_f->sources->hits.last();
    QCOMPARE(hit.value("action").toString(), QStringLiteral("trackError"));
    QCOMPARE(hit.value("errorCode").toString(), QStringLiteral("DE2"));
    QCOMPARE(hit.value("viewPageName").toString(), QStringLiteral("CustomerList:AddCustomer"));
    QCOMPARE(hit.value("errorURL").toString(),
             QStringLiteral("[The customer could not be saved.]"));
}

void tst_AddCustomerPopOverViewQml::refusedSaveMarksTheFieldWithItsMessage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Two modes times four mistakes give eight rows, named like "Add Customer: mobile". The last
    // name shows two of them: 51 letters exceed the limit of 40, and in the packaged form it may
    // not be empty, whereas the small form above lets it be.
    for (const auto& [mode, form] :
         {std::pair{"add", "Add Customer"}, std::pair{"wishlist", "Create Profile"}}) {
        // Starts a row with its mode already filled in and returns it, so that each use below adds
        // just the remaining three columns.
        const auto row = [&](const char* what) {
            QTestData& data = QTest::addRow("%s: %s", form, what);
            data << QString(mode);
            return &data;
        };
        *row("e-mail") << "emailAddrTxt"
                       << "abc"
                       << "Enter an e-mail address such as name@example.com";
        *row("mobile") << "mobilePhonNr"
                       << "07ab700900123"
                       << "Enter 6 to 11 digits";
        *row("last name too long")
            << "lastNm" << QString(51, QLatin1Char('a')) << "Enter up to 40 letters";
        *row("last name left empty") << "lastNm" << QString() << "[Required field.]";
    }
}

// The whole packaged form filled in, down to its last group, but for one field: the refused
// save marks that field, and no other, with its own message.
void tst_AddCustomerPopOverViewQml::refusedSaveMarksTheFieldWithItsMessage()
{
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Takes the place of the five fields from init, and has to do so before openIn, which builds
    // the form from the settings.
    AppConfigVO settings;
    settings.customerProfileFieldList = packagedCustomerFields();
    QVERIFY(!settings.customerProfileFieldList.isEmpty());
    m_f->config->setSettings(settings);
    QVERIFY(openIn(mode));
    QMap<QString, QString> entries{{"frstNm", "Ann"},
                                   {"lastNm", "Lee"},
                                   {"custAddrTxt", "1 High Street"},
                                   {"cityNm", "London"},
                                   {"pstlCd", "N1 1AA"},
                                   {"mobilePhonNr", "7700900123"},
                                   {"emailAddrTxt", "ann.lee@example.com"}};
    // Inserting under a key that exists replaces its value, so exactly one entry turns wrong: for
    // the mobile row, 7700900123 becomes 07ab700900123 and the other six stay valid.
    entries.insert(field, typed);
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        type(entry.key(), entry.value());
    QQuickItem* comment = m_stage->find(QStringLiteral("formItem_custCmntTxt"), m_popOver);
    QVERIFY(comment);
    // The comment field is filled apart from the others because its rule takes changes through
    // "edited", not through the "typed" that the type helper calls.
    auto* commentRule =
        comment->property("item").value<QObject*>()->property("rule").value<QObject*>();
    QVERIFY(QMetaObject::invokeMethod(commentRule, "edited", Q_ARG(QString, "Likes roses")));

    // The form is longer than the screen: scrolled to its end, where the button is.
    QQuickItem* flick = part(QStringLiteral("flick"));
    // The end of the scroll range is the content height less the visible height: 1000 of content
    // in a view of 600 gives 400. The lower bound of 0 covers a form that fits the screen. The
    // view must be at rest again before the taps, which aim at positions on screen.
    flick->setProperty("contentY",
                       qMax(0.0, flick->property("contentHeight").toReal() - flick->height()));
    QVERIFY(waitUntilSettled(m_stage->view()));
    if (mode == "wishlist")
        m_stage->tap(part(QStringLiteral("termsCheck")));
    QTRY_VERIFY(part(QStringLiteral("addButton"))->isEnabled());
    m_stage->tap(part(QStringLiteral("addButton")));
    QTRY_VERIFY(part(QStringLiteral("lblGlobalError"))->isVisible());
    m_f->time().advance(500);

    QTRY_COMPARE(fieldError(field), message);
    // The other six fields hold valid values, so a message at one of them would mean the error was
    // put in the wrong place. The failure text names that field and its message.
    for (const QString& other : entries.keys()) {
        if (other != field)
            QVERIFY2(fieldError(other).isEmpty(), qPrintable(other + ": " + fieldError(other)));
    }
    QCOMPARE(m_f->gateway->requestCount(SAVE_PATH), 0);
}

void tst_AddCustomerPopOverViewQml::cancel_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("asks");
    QTest::newRow("unchanged closes") << "edit" << false << false;
    QTest::newRow("changed asks") << "edit" << true << true;
    QTest::newRow("the bag's e-mail counts as a change") << "wishlist" << false << true;
}

void tst_AddCustomerPopOverViewQml::cancel()
{
    QFETCH(QString, mode);
    QFETCH(bool, edited);
    QFETCH(bool, asks);
    CustomerVO record = customer("Ann", "C1", 1);
    QVERIFY(m_f->customers->saveCustomer(record));
    QVERIFY(openIn(mode, record));
    if (edited)
        type(QStringLiteral("frstNm"), QStringLiteral("Anna"));

    // The header's cancel button is used because it serves both modes; the one in the scrolling
    // part is hidden outside an edit.
    m_stage->tap(m_stage->find(QStringLiteral("cancelButton"), part("header")));

    QCOMPARE(AlertManager::isOpen(), asks);
    if (asks) {
        AlertPopup* alert = AlertManager::alertPopup();
        QCOMPARE(alert->title(), QStringLiteral("[Unsaved Changes]"));
        // The auxiliary button means staying: the pop-over remains open and keeps what was typed.
        // Cancel is then tapped a second time and the main button of the new alert is pressed,
        // which leaves the form.
        AlertManager::press(alert, AlertPopupEvent::ALERT_AUX_BTN_CLICK);
        QVERIFY(m_popOver->isOpen());
        if (edited)
            QCOMPARE(fieldInput("frstNm")->property("text").toString(), QStringLiteral("Anna"));
        m_stage->tap(m_stage->find(QStringLiteral("cancelButton"), part("header")));
        AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    }
    QVERIFY(m_f->recorder->contains(PopOverViewEvent::CANCEL));
    // One deactivation is reported as soon as the form is left and a second when the closing slide
    // ends and the pop-over is destroyed, so the total goes from 1 to 2.
    QCOMPARE(deactivations(), 1);
    QTRY_VERIFY((m_f->time().advance(200), !m_popOver));
    QCOMPARE(deactivations(), 2);
    // Leaving adds or removes nothing: the one customer saved at the start is still there.
    QCOMPARE(m_f->customers->customerList().size(), 1);
}

// The refused customer goes and the up-sync starts again; the one deactivation is the one at
// the end of the closing slide.
void tst_AddCustomerPopOverViewQml::cancelInTheReentryDropsTheRefusedCustomer()
{
    CustomerVO refused = customer("Ann", "", 0);
    QVERIFY(m_f->customers->saveCustomer(refused));

    QVERIFY(openIn("reentry", refused));
    m_stage->tap(m_stage->find(QStringLiteral("cancelButton"), part("header")));

    QVERIFY(m_f->recorder->contains(SyncModelEvent::START_CUSTOMER_SYNC));
    // The customer has left both the list and the store within the tap itself, before the closing
    // slide has begun to move.
    QVERIFY(m_f->customers->customerList().isEmpty());
    QVERIFY(m_f->encrypted->getAllItems<CustomerVO>().isEmpty());
    QCOMPARE(deactivations(), 0);
    QTRY_VERIFY((m_f->time().advance(200), !m_popOver));
    QCOMPARE(deactivations(), 1);
}

void tst_AddCustomerPopOverViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("mode");
    QTest::newRow("UK representative") << false << "add";
    QTest::newRow("AE representative") << true << "add";
    QTest::newRow("UK contact") << false << "wishlist";
    QTest::newRow("AE contact") << true << "wishlist";
}

void tst_AddCustomerPopOverViewQml::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(QString, mode);
    // A setting shared by the whole process, so it is set in each row, never taken over from the
    // row before, and set ahead of opening so that the form is laid out in that direction from the
    // start.
    AppConstants::setIS_RTL(rtl);
    QVERIFY(openIn(mode));
    const QImage shot = grabSettled(m_stage->view());
    // The picture is not compared with anything; the test asks only that it can be written. The
    // name comes from the row: the last one gives AddCustomerPopOverView_contact_AE.png.
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("AddCustomerPopOverView_%1_%2.png")
                           .arg(mode == "add" ? "representative" : "contact", rtl ? "AE" : "UK"))));
}

QTEST_MAIN(tst_AddCustomerPopOverViewQml)
#include "tst_AddCustomerPopOverViewQml.moc"
