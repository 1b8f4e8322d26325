/*
 * Checks that an event is identified by its class name and type string together, and that
 * CustomerViewEvent keeps its key, payload and flags from construction through cloning to
 * delivery. Two of the tests are data driven: Qt Test runs the _data function first, then the
 * function of the same name once per row, fetching values by column name. Each bus row builds its
 * own EventBus, so no subscription carries over to the next.
 */
#include "core/events/EventBus.h"
#include "forms/events/SelfAppointmentViewEvent.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/WishlistEvent.h"

#include <QTest>

// Lets QVariant-based test columns hold an EventKey; it has to stand at global scope, ahead of the
// first addColumn<EventKey>.
Q_DECLARE_METATYPE(EventKey)

// The customer screens' event class: every type against its string, the copy, and the types
// that share a string with another class's and stay apart on the bus.
class tst_CustomerViewEvent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void constantHasItsString_data();
    void constantHasItsString();
    void copyKeepsEveryField();
    void sameStringOfAnotherClassIsAnotherType_data();
    void sameStringOfAnotherClassIsAnotherType();
};

void tst_CustomerViewEvent::constantHasItsString_data()
{
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("type");
    // The comparison is exact, case included: SELECTED_ALPHABET carries an upper-case string, the
    // other rows lower-case ones.
    const QList<std::pair<EventKey, const char*>> table{
        {CustomerViewEvent::SHOW_ADD_CUSTOMER_FORM, "show_add_customer_form"},
        {CustomerViewEvent::EDIT_CUSTOMER_FORM, "edit_customer_form"},
        {CustomerViewEvent::HIDE_ADD_CUSTOMER_FORM, "hide_add_customer_form"},
        {CustomerViewEvent::SHOW_CUSTOMER_LIST, "show_customer_list"},
        {CustomerViewEvent::SELECTED_CUSTOMER, "selected_customer"},
        {CustomerViewEvent::SELECTED_ALPHABET, "SELECTED_ALPHABET"},
        {CustomerViewEvent::SHOW_ERROR_MSG, "show_error_msg"},
        {CustomerViewEvent::LOAD_CUSTOMER_LIST, "load_customer_list"},
        {CustomerViewEvent::SELECTED_ITEM_FOR_SEARCH, "selected_item_for_search"},
        {CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE, "selected_item_for_brochure"},
        {CustomerViewEvent::SELECTED_ITEM_FOR_WISHLIST, "selected_item_for_wishlist"},
        {CustomerViewEvent::SELECTED_ITEM_FOR_QUICK_ADD, "selected_item_for_quick_add"},
        {CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER, "selected_item_for_my_order"},
        {CustomerViewEvent::CUSTOMER_SAVE_CALL, "customer_save_call"},
        {CustomerViewEvent::DEFAULT_CUSTOMER_UPDATED, "default_customer_updated"},
    };
    // The string doubles as the row name, so a failure report points straight at the constant
    // concerned.
    for (const auto& [key, type] : table)
        QTest::newRow(type) << key << QString::fromLatin1(type);
}

void tst_CustomerViewEvent::constantHasItsString()
{
    QFETCH(EventKey, key);
    QCOMPARE(key.eventClass, QStringLiteral("CustomerViewEvent"));
    QTEST(key.type, "type");
}

void tst_CustomerViewEvent::copyKeepsEveryField()
{
    const CustomerViewEvent plain(CustomerViewEvent::SELECTED_ITEM_FOR_SEARCH);
    QVERIFY(plain.bubbles());
    QVERIFY(!plain.cancelable());
    QVERIFY(!plain.data().isValid());

    // Both flags are the reverse of the defaults checked above, so a clone that fell back to
    // bubbling and not cancelable would fail here.
    const CustomerViewEvent odd(CustomerViewEvent::SELECTED_ALPHABET,
                                QVariantMap{{"label", "B"}, {"itemIndex", 4}}, false, true);
    const Event copy = odd.clone();
    QCOMPARE(copy.key(), CustomerViewEvent::SELECTED_ALPHABET);
    QCOMPARE(copy.data().toMap().value("itemIndex").toInt(), 4);
    QVERIFY(!copy.bubbles());
    QVERIFY(copy.cancelable());
}

void tst_CustomerViewEvent::sameStringOfAnotherClassIsAnotherType_data()
{
    QTest::addColumn<EventKey>("customers");
    QTest::addColumn<EventKey>("other");
    QTest::newRow("show_customer_list")
        << CustomerViewEvent::SHOW_CUSTOMER_LIST << WishlistEvent::SHOW_CUSTOMER_LIST;
    QTest::newRow("show_error_msg")
        << CustomerViewEvent::SHOW_ERROR_MSG << SelfAppointmentViewEvent::SHOW_ERROR_MSG;
    QTest::newRow("customer_save_call")
        << CustomerViewEvent::CUSTOMER_SAVE_CALL
        << EventKey{QStringLiteral("AddCustomerEvents"), QStringLiteral("customer_save_call")};
}

void tst_CustomerViewEvent::sameStringOfAnotherClassIsAnotherType()
{
    QFETCH(EventKey, customers);
    QFETCH(EventKey, other);
    // Without equal strings the row would prove nothing, as keys with different types would stay
    // apart anyway.
    QCOMPARE(customers.type, other.type);
    EventBus bus;
    QObject receiver;
    int heard = 0;
    bus.on(customers, &receiver, [&] { ++heard; });
    bus.raise(other);
    QCOMPARE(heard, 0);
    // The count going from 0 to 1 shows the handler was live, so the silence after raise(other)
    // came from the differing class, not from a failed subscription.
    bus.dispatch(CustomerViewEvent(customers));
    QCOMPARE(heard, 1);
}

QTEST_MAIN(tst_CustomerViewEvent)
#include "tst_CustomerViewEvent.moc"
