/*
 * Checks the edit pop-over's model against a real bus, context and configuration, with one small
 * bean answering for order types and pending orders. Each test changes `m_line` or the settings if
 * it needs to, calls open(), which activates the model on that shared line, then edits and reads
 * `saveEnabled()`, the map from save() and the line itself. Because the model holds the same
 * object as the test, an edit that reached the line too early would show at once. The new-order
 * question goes through the static AlertManager, so a test answers it by pressing the popup's
 * buttons.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "profile/model/IBrochureProfile.h"
#include "shell/events/GlobalEvents.h"
#include "support/BusRecorder.h"
#include "wishlist/model/presentation/WishlistItemEditPopupPM.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The representative's order types by campaign key and the pending orders by order type code.
class OrderTypes : public Bean, public IBrochureProfile, public IPendingOrderTypes {
public:
    // Returned whatever campaign is asked for; the key goes into `askedKeys`, where a test can
    // check it.
    QList<OrderTypeVO> types;
    // The order type codes that count as having a pending order. A type outside this list makes
    // the model ask before it is chosen.
    QStringList pendingTypes;
    QStringList askedKeys;

    QString currSlsCmpgnNr() const override { return {}; }
    QString currSlsYrNr() const override { return {}; }
    QList<CampaignsVO> campaigns() const override { return {}; }
    QVariantList itemCampaignArr() const override { return {}; }
    QList<OrderTypeVO> filterOrderTypByCmpgNr(const QString& key) const override
    {
        // The interface declares this method const, yet the call has to be logged. The write is
        // allowed because the bean itself was not created as a const object.
        const_cast<OrderTypes*>(this)->askedKeys << key;
        return types;
    }
    int getSelectedOrdrTypIndex(const QList<OrderTypeVO>&) const override { return 0; }
    bool isOrderTypeExist(double, double, const QString& orderTyp) override
    {
        // Looks at the code alone; the two numbers are ignored, so one entry holds for every
        // campaign.
        return pendingTypes.contains(orderTyp);
    }
};

OrderTypeVO orderType(const QString& label, const QString& code)
{
    OrderTypeVO type;
    type.ordTypLbl = label;
    type.ordTyp = code;
    // The same campaign as that of the line in init(), whose year is the two-digit "26".
    type.cmpgnNr = 5;
    type.cmpgnYrNr = 2026;
    return type;
}

CustomerDetailsVO customer(const QString& id, const QString& name)
{
    CustomerDetailsVO record;
    record.customerId = id;
    record.displayName = name;
    return record;
}
} // namespace

// The edit pop-over's rules for both layouts: when Save may be pressed, what it writes into the
// bag's own line, and that nothing reaches the line before Save.
class tst_WishlistItemEditPopupPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void customerSaveState_data();
    void customerSaveState();
    void customerSaveWritesTheWholeNumber();
    void repQuantityWithinTheLimit_data();
    void repQuantityWithinTheLimit();
    void anotherCustomerEnablesAnOverLimitSave();
    void personalUseIsHeldUntilSave();
    void cancelLeavesTheLineAsItWas();
    void listViewsKeepTheirField_data();
    void listViewsKeepTheirField();
    void newOrderQuestion();
    void newOrderQuestionOutlivesThePopOver_data();
    void newOrderQuestionOutlivesThePopOver();
    void noSelectionKeepsTheOrderType();
    void keypadCloseRestoresTheOpeningQuantity_data();
    void keypadCloseRestoresTheOpeningQuantity();
    void withoutFullOrderingSaveIsEnabledAtOnce();
    void campaignKey_data();
    void campaignKey();

private:
    // Opens the pop-over for a customer with `isRep` 0 and for a representative with 1.
    // `repHeaderIndex` names the list view it was opened from.
    WishlistItemEditPopupPM* open(int isRep, int repHeaderIndex = 0, int maxQnty = -1);

    // Declared in the order in which they depend on each other, so that the automatic destruction,
    // which runs backwards, ends with the bus, just as cleanup() does.
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<QObject> m_owner;
    OrderTypes* m_types = nullptr;
    AppConfigModel* m_config = nullptr;
    WishlistItemPtr m_line;
};

void tst_WishlistItemEditPopupPM::init()
{
    // The bus comes first and the recorder before the context, so events raised while the context
    // starts are recorded too.
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_types = m_context->add<OrderTypes>("repProfileModel");
    m_config = m_context->add<AppConfigModel>("appConfigModel");
    m_context->start();
    // The settings are applied to the running configuration bean, which makes them the ones a
    // model opened later will read.
    AppConfigVO settings;
    FullRepOrderingVO ordering;
    ordering.enableAgrmntIndOnSubmit = 1;
    settings.fullRepOrdering = QVariant::fromValue(ordering);
    m_config->setSettings(settings);
    m_config->userVO().defaultOrdTypeIndex = -1;
    m_types->types = {orderType("Regular", "REG"), orderType("Extra", "EXT")};
    // Both types have a pending order, so choosing either asks nothing; the tests of the question
    // cut this list down to "REG".
    m_types->pendingTypes = {"REG", "EXT"};
    // A static switch shared by all tests; cleanup() turns it off again.
    AppConstants::supportFullRepOrd = true;
    m_owner = std::make_unique<QObject>();
    // A shared pointer that open() passes on, so save() writes into the very object the tests look
    // at.
    m_line = std::make_shared<WishlistItemVO>();
    m_line->productID = "12345";
    m_line->campaignYear = "26";
    m_line->campaignID = "5";
    // The opening quantity: the text "2" counts as unchanged, and 2 at a price of 3.5 gives the
    // old price of 7.
    m_line->productQuantity = 2;
    m_line->price = Money::fromNumber(3.5);
    // The label and the code of the first entry in `types`, so the pop-over opens with index 0
    // selected.
    m_line->orderTypeId = "Regular";
    m_line->orderType = "REG";
    m_line->customerDetailsVO = customer("C1", "Ann Lee");
}

void tst_WishlistItemEditPopupPM::cleanup()
{
    // A test that stops halfway can leave its question open, and the alert would still be there
    // for the next one.
    AlertManager::closeAlert();
    AppConstants::supportFullRepOrd = false;
    // The models go first, then the context they were created in, and the bus that all of them use
    // goes last.
    m_owner.reset();
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
}

WishlistItemEditPopupPM* tst_WishlistItemEditPopupPM::open(int isRep, int repHeaderIndex,
                                                           int maxQnty)
{
    auto* pm = m_context->create<WishlistItemEditPopupPM>(m_owner.get());
    // Set before the model is activated; newOrderQuestion() expects this text as the title of the
    // alert.
    pm->setProperty("questionTitle", "[Are you sure?]");
    // The 4 comes back from save() as "index" and the last 1 as "groupIndex"; both are fixed so
    // that the tests can recognise them.
    pm->activate(QVariant::fromValue(m_line), 4, isRep, repHeaderIndex, maxQnty, 1);
    return pm;
}

void tst_WishlistItemEditPopupPM::customerSaveState_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("unchanged") << "2" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("empty") << "" << false;
    // The text is compared, not the number: "02" differs from the opening "2" and enables Save,
    // although both mean 2.
    QTest::newRow("leading zero is a change") << "02" << true;
    QTest::newRow("more") << "7" << true;
}

void tst_WishlistItemEditPopupPM::customerSaveState()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    WishlistItemEditPopupPM* pm = open(0);
    // Nothing has been edited yet, so Save starts out disabled; the three fields checked next
    // belong to the representative's layout.
    QVERIFY(!pm->saveEnabled());
    QVERIFY(!pm->orderTypeShown());
    QVERIFY(!pm->customerShown());
    QVERIFY(!pm->personalUseShown());

    pm->setQuantityText(typed);

    QCOMPARE(pm->saveEnabled(), enabled);
    // save() respects the same rule as the button: while it is disabled, the call gives an empty
    // map.
    if (!enabled)
        QVERIFY(pm->save().isEmpty());
    // Holds for the accepted texts too, since typing alone must not write to the line.
    QCOMPARE(m_line->productQuantity, 2);
}

void tst_WishlistItemEditPopupPM::customerSaveWritesTheWholeNumber()
{
    m_line->productQuantity = 3;
    WishlistItemEditPopupPM* pm = open(0);
    // Differs from the opening text "3" and so can be saved, yet what is written is the number 3,
    // without the zero.
    pm->setQuantityText("03");

    const QVariantMap data = pm->save();

    QCOMPARE(m_line->productQuantity, 3);
    // Compares pointers: the map has to carry the bag's own line, not a copy of it.
    QCOMPARE(data.value("VO").value<WishlistItemPtr>(), m_line);
    QCOMPARE(data.value("index").toInt(), 4);
    // The old price and the order type event belong to the representative's save; the customer's
    // save has neither.
    QVERIFY(!data.contains("oldPrice"));
    QCOMPARE(m_recorder->count(GlobalEvents::UPDATE_ORDER_TYPE_INDEX), 0);
    QVERIFY2(pm->save().isEmpty(), "a second save sends nothing");
}

void tst_WishlistItemEditPopupPM::repQuantityWithinTheLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("overLimit");
    QTest::addColumn<bool>("enabled");
    // The limit is 5 and still allowed itself: 7 is over it, 5 and 4 can be saved, and 2 is within
    // it but no change from the opening.
    QTest::newRow("above the limit") << "7" << true << false;
    QTest::newRow("within") << "4" << false << true;
    QTest::newRow("at the limit") << "5" << false << true;
    QTest::newRow("back to the opening quantity") << "2" << false << false;
}

void tst_WishlistItemEditPopupPM::repQuantityWithinTheLimit()
{
    QFETCH(QString, typed);
    QFETCH(bool, overLimit);
    QFETCH(bool, enabled);
    WishlistItemEditPopupPM* pm = open(1, 0, 5);
    QCOMPARE(pm->selectedIndex(), 0);
    QVERIFY(!pm->saveEnabled());
    // Built from the year "26" and the campaign "5". The list holds one entry, so opening asks for
    // the order types just once.
    QCOMPARE(m_types->askedKeys, QStringList{"2026_5"});

    pm->setQuantityText(typed);

    QCOMPARE(pm->quantityOverLimit(), overLimit);
    QCOMPARE(pm->saveEnabled(), enabled);
}

void tst_WishlistItemEditPopupPM::anotherCustomerEnablesAnOverLimitSave()
{
    WishlistItemEditPopupPM* pm = open(1, 0, 5);
    pm->setQuantityText("7");
    // The quantity of 7 is over the limit of 5, so from here on only a real change of customer can
    // enable Save.
    pm->setCustomer(QVariant::fromValue(customer("C1", "Ann Lee")));
    pm->enableSaveButton();
    QVERIFY2(!pm->saveEnabled(), "the line's own customer again is no change");
    // The customer may also arrive as a plain map. The id differs here, but the comparison goes by
    // display name, so "Ann Lee" is still the same customer.
    pm->setCustomer(QVariantMap{{"customerId", "C9"}, {"displayName", "Ann Lee"}});
    pm->enableSaveButton();
    QVERIFY2(!pm->saveEnabled(), "a customer of the same display name is no change");

    // A new display name enables Save even with the quantity over the limit, and save() then
    // writes the 7 as well.
    pm->setCustomer(QVariant::fromValue(customer("C2", "Bob Ray")));
    pm->enableSaveButton();
    QVERIFY(pm->saveEnabled());
    const QVariantMap data = pm->save();

    QCOMPARE(m_line->productQuantity, 7);
    QCOMPARE(m_line->customerDetailsVO.customerId, QString("C2"));
    // The price of the line as it was opened, 2 times 3.5; with the new quantity it would be 24.5.
    QCOMPARE(data.value("oldPrice").value<Money>(), Money::fromNumber(7));
    QCOMPARE(data.value("groupIndex").toInt(), 1);
    // The order type was not changed, but its index is still announced on a representative's save.
    QCOMPARE(m_recorder->last(GlobalEvents::UPDATE_ORDER_TYPE_INDEX).data().toInt(), 0);
}

void tst_WishlistItemEditPopupPM::personalUseIsHeldUntilSave()
{
    WishlistItemEditPopupPM* pm = open(1, 0, 5);
    QVERIFY(pm->personalUseShown());
    pm->onPrsnlIndicatorChange(true);
    // The change of the indicator is enough on its own; the quantity still stands at 2.
    QVERIFY(pm->saveEnabled());
    pm->onPrsnlIndicatorChange(false);
    QVERIFY2(pm->saveEnabled(), "toggled back, save stays enabled");
    // Two changes have been made by now and the line still shows its opening value.
    QCOMPARE(m_line->prsnlInd, QString("N"));

    // Goes through "3" so that "2" is a change of text again. Back at the opening quantity, the
    // rule for the quantity disables Save and overrides what the indicator had enabled.
    pm->setQuantityText("3");
    pm->setQuantityText("2");
    QVERIFY(!pm->saveEnabled());

    // Enables Save once more, so that the call below really writes "Y".
    pm->onPrsnlIndicatorChange(true);
    pm->save();
    QCOMPARE(m_line->prsnlInd, QString("Y"));
}

void tst_WishlistItemEditPopupPM::cancelLeavesTheLineAsItWas()
{
    // A copy of the value, not of the pointer; a second pointer would follow each change and the
    // comparison at the end could not fail.
    const WishlistItemVO before = *m_line;
    WishlistItemEditPopupPM* pm = open(1, 0, 5);
    pm->onPrsnlIndicatorChange(true);
    pm->setQuantityText("4");
    pm->chooseOrderType(1);
    pm->setCustomer(QVariant::fromValue(customer("C2", "Bob Ray")));

    // Closing without a save is simply the end of the model. All four edits were held in it and go
    // with it.
    delete pm;

    QCOMPARE(*m_line, before);
}

void tst_WishlistItemEditPopupPM::listViewsKeepTheirField_data()
{
    QTest::addColumn<int>("repHeaderIndex");
    QTest::addColumn<bool>("orderTypeShown");
    QTest::addColumn<bool>("customerShown");
    QTest::addColumn<QString>("orderTypeAfter");
    QTest::addColumn<QString>("customerAfter");
    // Each view hides the field it groups by, and a hidden field keeps the line's value: view 1
    // leaves the type "REG", view 3 leaves the customer "C1", and view 0 takes both changes.
    QTest::newRow("recently added") << 0 << true << true << "EXT"
                                    << "C2";
    QTest::newRow("by campaign") << 1 << false << true << "REG"
                                 << "C2";
    QTest::newRow("by customer") << 3 << true << false << "EXT"
                                 << "C1";
}

void tst_WishlistItemEditPopupPM::listViewsKeepTheirField()
{
    QFETCH(int, repHeaderIndex);
    QFETCH(bool, orderTypeShown);
    QFETCH(bool, customerShown);
    QFETCH(QString, orderTypeAfter);
    QFETCH(QString, customerAfter);
    WishlistItemEditPopupPM* pm = open(1, repHeaderIndex, 5);
    QCOMPARE(pm->orderTypeShown(), orderTypeShown);
    QCOMPARE(pm->customerShown(), customerShown);

    // Both edits are made in every row, also to the field that is not shown; save() is what
    // decides which of them reaches the line.
    pm->chooseOrderType(1);
    pm->setCustomer(QVariant::fromValue(customer("C2", "Bob Ray")));
    pm->enableSaveButton();
    QVERIFY(pm->saveEnabled());
    pm->save();

    QCOMPARE(m_line->orderType, orderTypeAfter);
    QCOMPARE(m_line->customerDetailsVO.customerId, customerAfter);
    // The chosen index is announced in all three views, including the one where the line keeps its
    // old order type.
    QCOMPARE(m_recorder->last(GlobalEvents::UPDATE_ORDER_TYPE_INDEX).data().toInt(), 1);
}

void tst_WishlistItemEditPopupPM::newOrderQuestion()
{
    // Leaves "EXT" without a pending order, so choosing index 1 has to be confirmed first.
    m_types->pendingTypes = {"REG"};
    WishlistItemEditPopupPM* pm = open(1, 0, 5);

    pm->chooseOrderType(1);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), QString("[Are you sure?]"));
    // The auxiliary button cancels: the selection returns to the previous index and nothing is
    // left to save.
    AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(pm->selectedIndex(), 0);
    QVERIFY(!pm->saveEnabled());

    pm->chooseOrderType(1);
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(pm->selectedIndex(), 1);
    // Moves along once the choice is confirmed, so a later cancel would return to 1 and no longer
    // to 0.
    QCOMPARE(pm->previousIndex(), 1);
    QVERIFY(pm->saveEnabled());

    // "REG" has a pending order and is also the type the line was opened with, so no question
    // appears and Save is disabled again.
    pm->chooseOrderType(0);
    QVERIFY2(!AlertManager::isOpen(), "a type with a pending order asks nothing");
    QVERIFY(!pm->saveEnabled());
}

void tst_WishlistItemEditPopupPM::newOrderQuestionOutlivesThePopOver_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes after the pop-over was taken down") << true << false;
    QTest::newRow("cancel after the pop-over was taken down") << false << false;
    QTest::newRow("yes after its model was deleted") << true << true;
    QTest::newRow("cancel after its model was deleted") << false << true;
}

// The pop-over closed while its new-order question is open: a later answer reaches nothing.
void tst_WishlistItemEditPopupPM::newOrderQuestionOutlivesThePopOver()
{
    QFETCH(bool, yes);
    QFETCH(bool, deleted);
    m_types->pendingTypes = {"REG"};
    // Becomes null by itself when the model is deleted, which the last check relies on.
    QPointer<WishlistItemEditPopupPM> pm = open(1, 0, 5);
    pm->chooseOrderType(1);
    QVERIFY(AlertManager::isOpen());
    // Attached before the model is taken down, so a signal sent by destroy() itself would be
    // counted too.
    QSignalSpy changes(pm.data(), &WishlistItemEditPopupPM::changed);
    // Takes the pop-over down without deleting the model; the rows that test deletion do that
    // separately below.
    pm->destroy();
    if (deleted)
        delete pm.data();
    // The alert does not belong to the model and is still open, so its buttons can be pressed even
    // after the model has gone.
    yes ? AlertManager::alertPopup()->pressButton() : AlertManager::alertPopup()->pressAuxButton();
    QCOMPARE(changes.count(), 0);
    // An answer must not delete a model that was merely taken down, so the pointer is null only in
    // the rows that deleted it.
    QCOMPARE(pm.isNull(), deleted);
}

void tst_WishlistItemEditPopupPM::noSelectionKeepsTheOrderType()
{
    // Neither the label nor the code is among the offered types, so nothing is selected and the
    // index is -1.
    m_line->orderTypeId = "Gone";
    m_line->orderType = "GON";
    WishlistItemEditPopupPM* pm = open(1, 0, 5);
    QCOMPARE(pm->selectedIndex(), -1);
    pm->setQuantityText("4");

    pm->save();

    // The save goes through for the quantity, but -1 stands for no choice: type and label stay,
    // and no index is announced.
    QCOMPARE(m_line->orderType, QString("GON"));
    QCOMPARE(m_line->orderTypeId, QString("Gone"));
    QCOMPARE(m_recorder->count(GlobalEvents::UPDATE_ORDER_TYPE_INDEX), 0);
}

void tst_WishlistItemEditPopupPM::keypadCloseRestoresTheOpeningQuantity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // Closing the keypad on "0" or an empty field brings back the opening "2"; a usable number
    // such as "4" stays.
    QTest::newRow("zero") << "0"
                          << "2";
    QTest::newRow("empty") << ""
                           << "2";
    QTest::newRow("a number") << "4"
                              << "4";
}

void tst_WishlistItemEditPopupPM::keypadCloseRestoresTheOpeningQuantity()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    WishlistItemEditPopupPM* pm = open(0);
    pm->setQuantityText(typed);

    pm->keypadClosed();

    QCOMPARE(pm->quantityText(), after);
    // The restored text equals the opening quantity, so Save is disabled again; only "4" leaves
    // something to save.
    QCOMPARE(pm->saveEnabled(), after != "2");
}

void tst_WishlistItemEditPopupPM::withoutFullOrderingSaveIsEnabledAtOnce()
{
    // Switched off before the model opens, since init() had turned it on; the line opens under the
    // simpler rules.
    AppConstants::supportFullRepOrd = false;
    WishlistItemEditPopupPM* pm = open(1);
    // Nothing has been edited here: without full ordering, Save does not wait for a change.
    QVERIFY(pm->saveEnabled());
    QVERIFY(!pm->orderTypeShown());
    QVERIFY(pm->orderTypeLabels().isEmpty());
    pm->save();
    // No order type was offered, so there is no index to announce.
    QCOMPARE(m_recorder->count(GlobalEvents::UPDATE_ORDER_TYPE_INDEX), 0);
}

void tst_WishlistItemEditPopupPM::campaignKey_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("key");
    // Two digits get "20" in front, so "26" with campaign "5" gives "2026_5", and four digits are
    // used as they are. The other lengths tested, three and none, give an empty key.
    QTest::newRow("two digits") << "26"
                                << "2026_5";
    QTest::newRow("four digits") << "2026"
                                 << "2026_5";
    QTest::newRow("three digits") << "026"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_WishlistItemEditPopupPM::campaignKey()
{
    QFETCH(QString, year);
    QFETCH(QString, key);
    // Called on the class itself, so the result depends on the two texts alone and not on an
    // opened line.
    QCOMPARE(WishlistItemEditPopupPM::campaignKey(year, "5"), key);
}

QTEST_MAIN(tst_WishlistItemEditPopupPM)
#include "tst_WishlistItemEditPopupPM.moc"
