// The form's settings and lookups are the forms' own fixtures.
#undef BEXA_TEST_DATA_DIR
// Has to stand ahead of the includes, since code in those headers that expands the macro takes the
// definition in force at that point.
#define BEXA_TEST_DATA_DIR BEXA_SOURCE_DIR "/tests/forms/data"
#include "forms/events/DropDownViewEvents.h"
#include "forms/events/ShippingAddressEvent.h"
#include "forms/FormStage.h"
#include "forms/model/AddressCascade.h"
#include "forms/model/MobileFormListItemRule.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "shell/events/PopOverViewEvent.h"
#include "shipping/model/ShippingAddressModel.h"
#include "shipping/model/vo/PickupAddressVO.h"

#include <QPointer>

namespace {
// Twelve columns and a single row, which fills the first two levels and PSTL_CD and leaves the
// third level blank. Malopolskie, Radom and the two pick-up points do not occur here, so when a
// list offers them they come from the packaged answers.
const QByteArray PICK_UP_PL = "PRVNC_CD,PRVNC_TXT,SB_PRVNC_CD,SB_PRVNC_TXT,NGHBRHD_CD,NGHBRHD_TXT,"
                              "STATE_CD,STATE_TXT,CITY_CD,CITY_TXT,PSTL_CD,ADDR_LINE2_TXT\n"
                              "Mazowieckie,Mazowieckie,Warszawa,Warszawa,,,,,,,00-001,\n";

// One number serves as both cascade level and display order, so the form's rows stand in the order
// in which they depend on one another.
FieldItemVO level(const QString& name, const QString& attribute, const QString& number)
{
    FieldItemVO field;
    field.name = name;
    field.type = QStringLiteral("base");
    field.input_type = QStringLiteral("list");
    field.attribute_name = attribute;
    field.hierarchy_level = number;
    field.native_display_order = number;
    field.required = QStringLiteral("true");
    return field;
}

// Reads the list through its properties by name: fieldName tells which key of a row holds the
// label, dataProvider holds the rows. A row without that key yields an empty string, and the
// pointer must not be null.
QStringList labelsOf(const QObject* pickList)
{
    QStringList labels;
    const QString column = pickList->property("fieldName").toString();
    for (const QVariant& row : pickList->property("dataProvider").toList())
        labels << row.toMap().value(column).toString();
    return labels;
}
} // namespace

// Demonstration mode: every call of the shipping model reads its packaged answer, and the PL
// address form fills its three pick-up levels from them.
class tst_ShippingPackagedAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void everyCallRunsOnItsPackagedAnswer_data();
    void everyCallRunsOnItsPackagedAnswer();
    void addressFormOfPolandFillsItsThreeLevels();

private:
    // Turns the event loop until the model has no call pending, for 5 seconds at most. With
    // nothing pending it is true at once, so it proves something only after a call was made.
    bool answered() const
    {
        return QTest::qWaitFor([this] { return !m_model->hasCallsOut(); }, 5000);
    }
    MobileFormListItemRule* item(const QString& name) const
    {
        return FormStage::item<MobileFormListItemRule>(m_form, name);
    }
    QObject* open(const QString& name);
    void pick(const QString& name, const QString& text);

    std::unique_ptr<FormStage> m_stage;
    ShippingAddressModel* m_model = nullptr;
    MobileFormEngine* m_form = nullptr;
    // Guarded pointers, because pick() deletes its list itself; such an entry reads as null in
    // cleanup(), where deleting null does nothing.
    QList<QPointer<QObject>> m_lists;
};

void tst_ShippingPackagedAnswers::init()
{
    m_stage = std::make_unique<FormStage>(true, [this](Context& context) {
        context.add<RepPendingOrderModel>("repPendingOrderModel");
        m_model = context.add<ShippingAddressModel>("shippingAddressModel");
    });
    QVERIFY(m_stage->isReady());
    m_lists.clear();
}

void tst_ShippingPackagedAnswers::cleanup()
{
    for (const QPointer<QObject>& list : std::as_const(m_lists))
        delete list.data();
    m_stage.reset();
}

// The call column is a keyword that the test turns into a model call, and events is the full
// expected sequence. Loads for UK and PL expect the arrival event twice, those for ES and RO once;
// the details row expects no event.
void tst_ShippingPackagedAnswers::everyCallRunsOnItsPackagedAnswer_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("events");
    const QString arrived = "shipping_data_arrived";
    QTest::newRow("addresses") << "UK"
                               << "load" << QStringList{arrived, arrived};
    QTest::newRow("addresses PL") << "PL"
                                  << "load" << QStringList{arrived, arrived};
    QTest::newRow("addresses ES") << "ES"
                                  << "load" << QStringList{arrived};
    QTest::newRow("addresses RO") << "RO"
                                  << "load" << QStringList{arrived};
    QTest::newRow("update") << "UK"
                            << "update" << QStringList{"shipping_data_updated"};
    QTest::newRow("time slot") << "UK"
                               << "time slot" << QStringList{"time_slot_update_success"};
    QTest::newRow("points") << "UK"
                            << "points" << QStringList{"pup_address_data_arrived"};
    QTest::newRow("groups PL") << "PL"
                               << "groups" << QStringList{"pup_address_data_arrived_mobileform"};
    QTest::newRow("details ES") << "ES"
                                << "details" << QStringList{};
    QTest::newRow("payment PL") << "PL"
                                << "payment" << QStringList{"shipping_data_update_forpymt"};
}

void tst_ShippingPackagedAnswers::everyCallRunsOnItsPackagedAnswer()
{
    QFETCH(QString, market);
    QFETCH(QString, call);
    QFETCH(QStringList, events);
    m_stage->setMarket(market);
    m_stage->setSetting(&AppConfigVO::serviceMode, QStringLiteral("DEMO"));
    // Market and mode are set before this, so events raised by changing them do not count as the
    // call's own.
    m_stage->recorder().clear();
    // The final else stands for "payment". A new keyword in the table needs its own branch above
    // it, or it ends up there.
    if (call == "load")
        m_model->loadShippingData({});
    else if (call == "update")
        m_model->selectShippingAddress(DeliveryAddressVO(), "REG");
    else if (call == "time slot")
        m_model->updateTimeSlot("AM");
    else if (call == "points")
        m_model->getPUPAddr({{"addrZipCd", "10001"}});
    else if (call == "groups")
        m_model->getPUPAddr({{"loadlevel_1_2", true}});
    else if (call == "details")
        m_model->loadShippingDetailsData();
    else
        m_model->mergeRepForPayment();
    QVERIFY(answered());
    QStringList raised;
    for (const Event& event : m_stage->recorder().events())
        raised << event.type();
    // Order and number count as well: a single arrival where the row lists two fails.
    QCOMPARE(raised, events);
    if (call == "load") {
        QVERIFY(m_model->shipAddrVO());
        QVERIFY(!m_model->shipAddrVO()->delivAddr.toList().isEmpty());
    }
    if (call == "load" && market == "ES") {
        QStringList defaults;
        for (const QVariant& point : m_model->shipAddrVO()->pickUpAddr.toList())
            defaults << (point.value<PickupAddressVO>().isDefaultPickupAdrs ? "default" : "other");
        QCOMPARE(defaults, QStringList({"default", "other"}));
    }
    // This call raises no event, so a value read from its answer is what shows that the answer
    // arrived.
    if (call == "details")
        QCOMPARE(m_model->shipDetlVO()->dlvryDlayEndCnt, 5);
    if (call == "payment")
        QCOMPARE(m_model->shipDetlVO()->chargeAmount.toText(), QString("9.99"));
}

// Taps the row and then reports the pop-over as activated by hand, as nothing else here does so.
// The list handed back may still be waiting for its rows, which is why the test polls the first
// level.
QObject* tst_ShippingPackagedAnswers::open(const QString& name)
{
    item(name)->rowTapped();
    m_stage->bus().dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_ACTIVATED));
    return m_form->cascade()->pickList();
}

// Plays the choice of a row: the text serves as label and code alike, the item id says which form
// item it is for, and the index is 0 whatever is picked. A failed check in here leaves pick() but
// not the calling test.
void tst_ShippingPackagedAnswers::pick(const QString& name, const QString& text)
{
    QObject* list = m_form->cascade()->pickList();
    QVERIFY(list);
    const QVariantMap data{{DropDownViewEvents::LBL, text},
                           {DropDownViewEvents::CODE, text},
                           {DropDownViewEvents::CLASS_REFERENCE_ID, item(name)->itemId()},
                           {DropDownViewEvents::SELECTED_INDEX, 0}};
    m_stage->bus().dispatch(DropDownViewEvents(DropDownViewEvents::SELECT_ITEM, data));
    delete list;
    FormStage::settle();
}

void tst_ShippingPackagedAnswers::addressFormOfPolandFillsItsThreeLevels()
{
    m_stage->setMarket("PL");
    QVERIFY(m_stage->loadAddresses(PICK_UP_PL));
    m_stage->setSetting(&AppConfigVO::serviceMode, QStringLiteral("DEMO"));
    m_model->loadShippingData({});
    QVERIFY(answered());
    QVERIFY(m_model->hasShipAddress());

    auto* form = m_stage->context().create<MobileFormEngine>(this);
    // The factory hands out plain QObjects, so fieldName and dataProvider live on them as dynamic
    // properties, which labelsOf() reads back.
    form->cascade()->setPickListFactory([this] {
        auto* list = new QObject;
        // Entered so that cleanup() frees a list that was opened but not picked from, as happens
        // with the third level.
        m_lists << list;
        return list;
    });
    form->setDataProvider({level("prvnc", "PRVNC", "1"), level("sbPrvnc", "SB_PRVNC", "2"),
                           level("nghbrhd", "NGHBRHD", "3")});
    FormStage::rebuild(form);
    m_form = form;

    QObject* groups = open("prvnc");
    QVERIFY(answered());
    QTRY_COMPARE(labelsOf(groups), QStringList({"Mazowieckie", "Malopolskie"}));
    pick("prvnc", "Mazowieckie");
    // The second level is compared without polling, so its list has to be complete as soon as it
    // is opened. The third depends on a further answer, hence the waits before it is opened.
    QCOMPARE(labelsOf(open("sbPrvnc")), QStringList({"Warszawa", "Radom"}));
    pick("sbPrvnc", "Warszawa");
    QVERIFY(answered());
    QTRY_VERIFY(item("nghbrhd")->isItemEnabled());
    QCOMPARE(labelsOf(open("nghbrhd")), QStringList({"Paczkomat Centrum", "Punkt Odbioru Rynek"}));
    QVERIFY(!m_model->isMobileForm());
}

QTEST_GUILESS_MAIN(tst_ShippingPackagedAnswers)
#include "tst_ShippingPackagedAnswers.moc"
