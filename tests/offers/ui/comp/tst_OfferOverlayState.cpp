/*
 * Checks which customer and order type an OfferOverlayState holds, and which plain events it
 * raises when its controls are used. Before each test a fresh fixture gets a user record with a
 * default customer and two order types, and a helper then builds, adopts and starts the overlay
 * under test. A customer pick takes two steps: the test stores the customer in the fake details
 * bean, then raises the selection event on the fixture's bus, and reads the result from the
 * overlay. The bean has to be filled before the event, because the event is raised without a
 * customer of its own.
 */
#include "offers/OffersFixture.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "shell/events/CustomerViewEvent.h"
#include "support/CustomerDetailsStub.h"

#include <QSignalSpy>

namespace {
// The customer the picker stored last.
class FakeCustomerDetails : public Bean, public CustomerDetailsStub {};

// The label is derived from the code, so "REG" gets "REG order"; the tests tell types apart by the
// code alone.
OrderTypeVO orderType(const QString& code)
{
    OrderTypeVO type;
    type.ordTyp = code;
    type.ordTypLbl = code + " order";
    return type;
}

CustomerDetailsVO customer(const QString& id, const QString& name)
{
    CustomerDetailsVO entry;
    entry.customerId = id;
    entry.displayName = name;
    return entry;
}

// The three plain events of one overlay, in the order raised.
struct OverlayEvents {
    // Names are appended as the signals arrive, so comparing the whole list checks order and
    // number together.
    QStringList raised;
    // Construct this after the setup whose events should not count. The lambdas write to this very
    // struct, so a copy would record nothing further.
    explicit OverlayEvents(OfferOverlayState* overlay)
    {
        QObject::connect(overlay, &OfferOverlayState::closeModal, overlay,
                         [this] { raised << "closeModal"; });
        QObject::connect(overlay, &OfferOverlayState::showModal, overlay,
                         [this] { raised << "showModal"; });
        QObject::connect(overlay, &OfferOverlayState::addToOrder, overlay,
                         [this] { raised << "addToOrder"; });
    }
};
} // namespace

class tst_OfferOverlayState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startsFromTheUserRecord_data();
    void startsFromTheUserRecord();
    void customerPicks_data();
    void customerPicks();
    void everyLiveOverlayTakesThePick();
    void taps_data();
    void taps();
    void orderTypePickBringsThePanelBack();
    void destroyedOverlayTakesNoPick();

private:
    OfferOverlayState* overlay(bool confirmation, bool showCustomerList = true);
    void setOrderTypes(const QList<OrderTypeVO>& types, double defaultIndex);

    std::unique_ptr<OffersFixture> f;
    // Set by init() while the fixture is built; the tests write their pick to its selected field.
    FakeCustomerDetails* m_customers = nullptr;
    // Parent of the overlays, so resetting it deletes them all at once.
    std::unique_ptr<QObject> m_owner;
};

void tst_OfferOverlayState::init()
{
    // While the fixture is being constructed f is not yet assigned, so the callback works through
    // its parameter.
    f = std::make_unique<OffersFixture>(false, [this](OffersFixture& fixture) {
        m_customers = fixture.context.add<FakeCustomerDetails>("customerDetailsModel");
    });
    m_owner = std::make_unique<QObject>();
    // A reference, so the defaults go straight into the user record. They must be there before an
    // overlay starts, since it takes its first customer from them.
    UserVO& user = f->config->userVO();
    user.defaultCustomerId = "C7";
    user.defaultCustomerName = "Ann Default";
    setOrderTypes({orderType("REG"), orderType("SPC")}, 1);
}

void tst_OfferOverlayState::cleanup()
{
    // The overlays go before the fixture, so that the context and bus they were adopted into still
    // exist while they are destroyed.
    m_owner.reset();
    f.reset();
}

// Replaces the list in a copy of the settings and hands the copy back, which keeps the other
// settings as they were. Call it before overlay(), because the tests expect the values in overlays
// started afterwards.
void tst_OfferOverlayState::setOrderTypes(const QList<OrderTypeVO>& types, double defaultIndex)
{
    AppConfigVO settings = *f->config->settings();
    settings.orderTypeList = types;
    f->config->setSettings(settings);
    f->config->userVO().defaultOrdTypeIndex = defaultIndex;
}

// Created and added as the creators do; the controls then exist.
OfferOverlayState* tst_OfferOverlayState::overlay(bool confirmation, bool showCustomerList)
{
    auto* state = new OfferOverlayState(m_owner.get());
    // Both flags are set before adopt() and start(), so they are in place when the overlay sets
    // itself up. Without withOrderType the overlay reports no order type, whatever default the
    // user record has.
    state->withOrderType = confirmation;
    state->showCustomerList = showCustomerList;
    f->context.adopt(state);
    state->start();
    return state;
}

void tst_OfferOverlayState::startsFromTheUserRecord_data()
{
    QTest::addColumn<int>("types");
    QTest::addColumn<double>("defaultIndex");
    // An empty code means that no order type is expected: orderType() then holds nothing and the
    // index is -1.
    QTest::addColumn<QString>("orderType");
    QTest::newRow("the default order type") << 2 << 1.0 << "SPC";
    QTest::newRow("no order types") << 0 << 0.0 << "";
    // Two types have the indexes 0 and 1, so 2 is the first value past the end.
    QTest::newRow("default index outside the list") << 2 << 2.0 << "";
    QTest::newRow("negative default index") << 2 << -1.0 << "";
}

void tst_OfferOverlayState::startsFromTheUserRecord()
{
    QFETCH(int, types);
    QFETCH(double, defaultIndex);
    QFETCH(QString, orderType);
    // mid(0, 2) keeps both types and mid(0, 0) gives an empty list. The leading :: is needed
    // because the fetched string orderType hides the helper function of that name.
    setOrderTypes(QList<OrderTypeVO>{::orderType("REG"), ::orderType("SPC")}.mid(0, types),
                  defaultIndex);

    OfferOverlayState* confirmation = overlay(true, false);
    OfferOverlayState* customerOnly = overlay(false);

    QCOMPARE(confirmation->orderType().has_value(), !orderType.isEmpty());
    if (!orderType.isEmpty())
        QCOMPARE(confirmation->orderType()->ordTyp, orderType);
    QCOMPARE(confirmation->orderTypeIndex(), orderType.isEmpty() ? -1 : int(defaultIndex));
    QCOMPARE(confirmation->property("orderTypes").toList().size(), types);
    // Without the customer field the default customer is still held; creators send "0".
    QCOMPARE(confirmation->customerID(), QString("C7"));
    QCOMPARE(customerOnly->customerID(), QString("C7"));
    QCOMPARE(customerOnly->customerName(), QString("Ann Default"));
    QVERIFY(!customerOnly->orderType());

    // With no order type the confirm still raises addToOrder; the creators check the type.
    OverlayEvents events(confirmation);
    // Only the first event is compared, as a confirmation overlay raises closeModal after
    // addToOrder.
    confirmation->confirmTapped();
    QCOMPARE(events.raised.first(), QString("addToOrder"));
}

void tst_OfferOverlayState::customerPicks_data()
{
    QTest::addColumn<QVariant>("picked");
    QTest::addColumn<QString>("customerID");
    QTest::addColumn<QString>("customerName");
    // An invalid QVariant stands for a picker closed without a choice; no selection event is
    // raised and the default customer stays.
    QTest::newRow("closed by its header") << QVariant() << "C7"
                                          << "Ann Default";
    QTest::newRow("a customer") << QVariant::fromValue(customer("C9", "Bea Picked")) << "C9"
                                << "Bea Picked";
    QTest::newRow("the representative's own entry")
        << QVariant::fromValue(customer("0", "Myself")) << "0"
        << "Myself";
}

void tst_OfferOverlayState::customerPicks()
{
    QFETCH(QVariant, picked);
    QFETCH(QString, customerID);
    QFETCH(QString, customerName);
    OfferOverlayState* state = overlay(false);
    // Shown before the recorder is connected, so that the first recorded event is the one caused
    // by the tap.
    state->setVisibilty(true);
    OverlayEvents events(state);

    // The modal closes while the picker is open, and pickerClosed() brings it back whether or not
    // a customer was picked.
    state->customerFieldTapped();
    QCOMPARE(events.raised.first(), QString("closeModal"));
    m_customers->selected = picked;
    if (picked.isValid())
        f->bus.raise(CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER);
    state->pickerClosed();

    QCOMPARE(state->customerID(), customerID);
    QCOMPARE(state->customerName(), customerName);
    QCOMPARE(events.raised.last(), QString("showModal"));
    QVERIFY(state->isModalShown());
}

void tst_OfferOverlayState::everyLiveOverlayTakesThePick()
{
    OfferOverlayState* confirmation = overlay(true);
    OfferOverlayState* customerOnly = overlay(false);
    m_customers->selected = QVariant::fromValue(customer("C9", "Bea Picked"));

    // One event is enough for both overlays, since they listen on the same bus; neither has to
    // have opened the picker.
    f->bus.raise(CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER);

    QCOMPARE(confirmation->customerID(), QString("C9"));
    QCOMPARE(customerOnly->customerID(), QString("C9"));
}

void tst_OfferOverlayState::taps_data()
{
    QTest::addColumn<bool>("confirmation");
    QTest::addColumn<QString>("tap");
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<bool>("modalShown");
    // With an order type, cancel raises closeModal twice, where the customer overlay raises it
    // once.
    QTest::newRow("confirmation overlay, cancel")
        << true << "cancelTapped" << QStringList{"closeModal", "closeModal"} << false;
    QTest::newRow("confirmation overlay, confirm")
        << true << "confirmTapped" << QStringList{"addToOrder", "closeModal"} << false;
    QTest::newRow("confirmation overlay, drop-down dismissed")
        << true << "orderTypeMenuOpened" << QStringList{"closeModal"} << false;
    QTest::newRow("confirmation overlay, modal layer")
        << true << "modalTapped" << QStringList{"closeModal"} << false;
    QTest::newRow("customer overlay, cancel")
        << false << "cancelTapped" << QStringList{"closeModal"} << false;
    // The customer overlay raises no closeModal on confirm, yet its modal no longer counts as
    // shown afterwards.
    QTest::newRow("customer overlay, confirm")
        << false << "confirmTapped" << QStringList{"addToOrder"} << false;
    QTest::newRow("customer overlay, panel") << false << "panelTapped" << QStringList() << true;
}

void tst_OfferOverlayState::taps()
{
    QFETCH(bool, confirmation);
    QFETCH(QString, tap);
    QFETCH(QStringList, raised);
    QFETCH(bool, modalShown);
    OfferOverlayState* state = overlay(confirmation);
    state->setVisibilty(true);
    OverlayEvents events(state);

    // The tap is called by name, so it must be known to the meta-object system. An unknown name
    // makes invokeMethod return false, and the row fails here instead of passing without a tap.
    QVERIFY(QMetaObject::invokeMethod(state, tap.toLatin1()));

    QCOMPARE(events.raised, raised);
    QCOMPARE(state->isModalShown(), modalShown);
    QCOMPARE(state->customerID(), QString("C7"));
    if (confirmation)
        QCOMPARE(state->orderType()->ordTyp, QString("SPC"));
}

void tst_OfferOverlayState::orderTypePickBringsThePanelBack()
{
    OfferOverlayState* state = overlay(true);
    state->setVisibilty(true);
    OverlayEvents events(state);

    state->orderTypeMenuOpened();
    // Opening the menu closes the modal and choosing brings it back; a dismissed menu leaves it
    // closed, as in taps(). Index 0 moves the choice from the default "SPC" to "REG".
    state->orderTypeChosen(0);

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(events.raised, (QStringList{"closeModal", "showModal"}));
    QCOMPARE(state->orderType()->ordTyp, QString("REG"));
    QVERIFY(state->isModalShown());
}

void tst_OfferOverlayState::destroyedOverlayTakesNoPick()
{
    OfferOverlayState* state = overlay(false);
    // The object itself stays readable after destroy(), which lets the last check see that the
    // customer is still "C7".
    state->destroy();
    m_customers->selected = QVariant::fromValue(customer("C9", "Bea Picked"));

    f->bus.raise(CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER);

    QCOMPARE(state->customerID(), QString("C7"));
}

QTEST_MAIN(tst_OfferOverlayState)
#include "tst_OfferOverlayState.moc"
