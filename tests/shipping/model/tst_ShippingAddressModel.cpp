/*
 * Checks ShippingAddressModel on three sides: the fields it sends, the events it raises and the
 * record it keeps in memory and in the local store. The larger tables name an action, send() turns
 * the name into a model call, and the case then waits with f->settle(n), where n grows with the
 * requests of the whole case and is not set back when the recorder is cleared. A gateway answer is
 * one root object with a success flag; it is read into the record returned by shipAddrVO(), or
 * into shipDetlVO() for details and payment. A second model wired to the same context stands in
 * for a restart, as it can know no more than what was stored.
 */
#include "core/config/Settings.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "core/records/RecordType.h"
#include "core/utils/Utils.h"
#include "forms/model/IPickUpPointSource.h"
#include "launch/events/OutageModelEvent.h"
#include "order/model/model/RepPendingOrderModel.h"
#include "order/PendingOrdersFixture.h"
#include "profile/model/RepProfileModel.h"
#include "shipping/model/ShippingAddressModel.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"
#include "shipping/model/vo/PupVO.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
using Response = FakeGateway::Response;
using SAE = ShippingAddressEvent;

// The text expected in an event when a refusal brings no error message of its own.
const QString UNEXPECTED = "We're sorry. The app has encountered an unexpected error.";

// inner is a list of members without its braces: root "order" with "success":true gives
// {"order":{"success":true}}.
QByteArray wrap(const char* root, const QByteArray& inner)
{
    return QByteArray("{\"") + root + "\":{" + inner + "}}";
}

QByteArray dlvry(const QByteArray& inner)
{
    return wrap("dlvryAddrResp", inner);
}

// Adds two delivery addresses and one pick-up point to a record. The temporary-address link sits
// on the second address alone, so finding it takes a look past the first.
const QByteArray ENTRY_REG =
    R"({"ordTyp":"REG","dfltAddrLocTyp":"HOME","delivAddr":[)"
    R"({"dlvryId":1,"addrLine1Txt":"1 Main St","addrLocTyp":"HOME"},)"
    R"({"dlvryId":2,"addrLine1Txt":"2 Side St","tempDelivAddrLinkAvailable":true}],)"
    R"("pickUpAddr":[{"dlvryId":7,"addrCareOfNm":"Kiosk",)"
    R"("geoLoc":{"latitude":52.2,"longitude":21.0,"distance":1.5}}]})";
// Its pick-up point carries the error line number nested in errors, while the record has it as a
// plain field of the point.
const QByteArray ENTRY_EXP =
    R"({"ordTyp":"EXP","delivAddr":[{"dlvryId":3,"addrLine1Txt":"3 Far Rd"}],)"
    R"("pickUpAddr":[{"dlvryId":8,"errors":[{"errLineNr":"10101"}]}]})";
// Holds an address as well as errors: the address is still expected in the record, but the entry
// raises an error event in place of an arrival.
const QByteArray ENTRY_ERR = R"({"ordTyp":"EXP","delivAddr":[{"dlvryId":3}],)"
                             R"("errors":[{"errCd":"10158","errMsg":"No point"}]})";

// A missing root gives an empty object, whose members then read as undefined, so a wrong root
// shows up as failed comparisons.
QJsonObject fieldsOf(const FakeGateway::Request& request, const char* root)
{
    return request.json().object().value(QLatin1String(root)).toObject();
}

// An unset value and an empty list both come out as an empty list. Cases where the difference
// counts check isValid() on the value first.
template <class T>
QList<T> listOf(const QVariant& value)
{
    QList<T> records;
    for (const QVariant& item : value.toList())
        records.append(item.value<T>());
    return records;
}

// The record as JSON text, where not-a-number reads as null on both sides.
QByteArray textOf(const ShippingAddressVO& record)
{
    // NaN is not equal to itself, so comparing the fields one by one would fail on any record with
    // an unset number.
    return QJsonDocument(Records::toJson(record)).toJson();
}

// The event's data as a map.
QVariantMap dataOf(const BusRecorder& recorder, const EventKey& key)
{
    return recorder.last(key).data().toMap();
}
} // namespace

class tst_ShippingAddressModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void newRecordsHaveTheirDefaults();
    void usMarketSendsNothing();
    void storedRecordReadsBackWhole();
    void requests_data();
    void requests();
    void deliveryAddressAnswers_data();
    void deliveryAddressAnswers();
    void oneStoredRowAndTheLatestRestored();
    void acceptedUpdateChangesTheChoiceInMemoryOnly();
    void refusals_data();
    void refusals();
    void pickUpAnswers_data();
    void pickUpAnswers();
    void reviewScreenAnswers_data();
    void reviewScreenAnswers();
    void failures_data();
    void failures();
    void expiredTokenResendsUnderItsOwnAction_data();
    void expiredTokenResendsUnderItsOwnAction();
    void failedRenewalRaisesNothing();
    void outageCodesWaitForTheCheck();

private:
    void selectOrder(double ordId, const QString& orderTyp = "REG");
    void setMarket(const QString& market) { f->config->userVO().marketCode = market; }
    void send(const QString& action);

    std::unique_ptr<PendingOrdersFixture> f;
    // The three models come from the fixture's context and are not deleted here; none may be used
    // after f is reset.
    ShippingAddressModel* m_model = nullptr;
    RepPendingOrderModel* m_orders = nullptr;
    RepProfileModel* m_profile = nullptr;
};

void tst_ShippingAddressModel::init()
{
    f = std::make_unique<PendingOrdersFixture>();
    // Given before start, because the fixture calls it to fill the context, and m_orders is not
    // set until then.
    f->addBeans = [this](Context& context) {
        m_orders = context.add<RepPendingOrderModel>("repPendingOrderModel");
        m_profile = context.add<RepProfileModel>("repProfileModel");
    };
    m_model = f->start<ShippingAddressModel>("shippingAddressModel");
    QVERIFY(m_model);
    // These two values are what the ES and PL rows of the request table expect as ordTyp and
    // pymntMthd, in place of the order type passed in the call.
    f->config->spainOrderTyp = "XPUP";
    f->config->paymentType = "CASH";
}

void tst_ShippingAddressModel::cleanup()
{
    // The override is global and outlives the fixture. Without this the 200 ms set by failures()
    // would cut short the waits of later cases.
    Settings::setOverride("httpIdleTimeoutMs", QVariant());
    f.reset();
}

void tst_ShippingAddressModel::selectOrder(double ordId, const QString& orderTyp)
{
    RepPendingOrderVO order;
    order.ordId = ordId;
    order.orderTyp = orderTyp;
    m_orders->setSelectedRepPendingOrderVO(order);
}

// One request of each kind, by name, with the inputs the request table below varies.
void tst_ShippingAddressModel::send(const QString& action)
{
    // dlvryId is left alone here and so stays NaN, the state for an address without an id. Actions
    // that need an id set it themselves.
    DeliveryAddressVO address;
    address.addrLine1Txt = "1 Main St";
    address.addrLocTyp = "HOME";
    address.timeSlotCd = "TS1";
    address.dlvryAddrTyp = "Std";
    // The indicator and the id are filled in so that requests() can prove that neither of them is
    // sent inside addr.
    address.stdDelivAddrSelectionInd = true;
    address.id = 4;
    // The braces matter little, the names do: they must match the action column of the tables. An
    // unknown name fails the case through QFAIL, which returns from this function but not from its
    // caller.
    if (action == "load")
        m_model->loadShippingData({"REG"});
    else if (action == "load at 0 latitude")
        m_model->loadShippingData({}, {{"latitude", 0}, {"longitude", "21.0"}, {"distance", 5}});
    else if (action == "load at a position")
        m_model->loadShippingData({},
                                  {{"latitude", "52.25"}, {"longitude", 21}, {"distance", "5"}});
    else if (action == "beauty NaN") {
        m_model->selectShippingAddress(address, "REG", AppConstants::BEAUTY_CENTER_ADDR);
    } else if (action == "beauty with instruction") {
        address.dlvryId = 31;
        address.ordCmntTxt = "Ring twice";
        m_model->selectShippingAddress(address, "REG", AppConstants::BEAUTY_CENTER_ADDR);
    } else if (action == "pickup 0") {
        address.dlvryId = 0;
        m_model->selectShippingAddress(address, "REG", AppConstants::PICKUP_ADDR);
    } else if (action == "pickup 9") {
        address.dlvryId = 9;
        m_model->selectShippingAddress(address, "REG", AppConstants::PICKUP_ADDR);
    } else if (action == "shipping 12") {
        address.dlvryId = 12;
        // No address kind is given, so the default one applies: a saved address, identified by its
        // id.
        m_model->selectShippingAddress(address, "REG");
    } else if (action == "temp") {
        m_model->selectShippingAddress(address, "REG", AppConstants::TEMP_ADDR);
    } else if (action == "time slot")
        m_model->updateTimeSlot("TS2");
    else if (action == "groups, level false")
        m_model->getPUPAddr({{"ordTyp", "XPUP"}, {"pymtMthd", "CASH"}, {"loadlevel_1_2", false}});
    else if (action == "points")
        m_model->getPUPAddr({{"dlvryPointGrpTxt", "North"}, {"dlvryPointSbGrpTxt", "Town"}});
    else if (action == "details")
        m_model->loadShippingDetailsData();
    else if (action == "payment")
        m_model->mergeRepForPayment();
    else
        QFAIL(qPrintable("unknown action " + action));
}

void tst_ShippingAddressModel::newRecordsHaveTheirDefaults()
{
    const ShippingAddressVO shipping;
    // NaN means that no address has been chosen. 0 would not do, as the request table treats it as
    // a value of its own.
    QVERIFY(std::isnan(shipping.selectedAddr.dlvryId));
    QCOMPARE(shipping.selectedAddr.cashOnDlvryInd, QString("N"));
    QVERIFY(!shipping.defaultPickUpAddrs.isValid());
    QVERIFY(shipping.restrictedOrdTyp.isEmpty());
    QVERIFY(shipping.pupAddrArray.isEmpty());
    // Unset is a state apart from empty: the lists start without a value, and an answer that
    // brings no elements turns some of them into empty ones.
    for (const QVariant& list : {shipping.delivAddr, shipping.pickUpAddr, shipping.pupAddrList,
                                 shipping.pupTypeList, shipping.beautyCntrList})
        QVERIFY(!list.isValid());
    const PickupAddressVO point;
    QVERIFY(point.pupTyp.isNull());
    QVERIFY(std::isnan(point.latitude) && std::isnan(point.longitude) &&
            std::isnan(point.distance) && std::isnan(point.dlvryId));
    QCOMPARE(point.cashOnDlvryInd, QString("N"));
    QVERIFY(!ShippingDetailsVO().chargeAmount.isValid());
    // The table names are part of what is on the device. Under another name, rows stored earlier
    // would no longer be found.
    QCOMPARE(RecordType::of<DeliveryAddressVO>().tableName(), QString("DelivAddressVO_Tbl"));
    QCOMPARE(RecordType::of<PupVO>().tableName(), QString("Pup_Tbl"));
    QCOMPARE(RecordType::of<ShippingAddressVO>().tableName(), QString("ShippingAddressVO_Tbl"));
}

void tst_ShippingAddressModel::usMarketSendsNothing()
{
    setMarket("US");
    // An order and an order type are both given, so it is the market alone that holds the request
    // back.
    selectOrder(77);
    m_model->loadShippingData({"REG"});
    QCOMPARE(f->outcome(), QStringList{"shipping_data_arrived"});
    QVERIFY(m_model->shipAddrVO());
    // The record exists after the call, but its address lists stay unset. Whoever handles the
    // arrival has to cope with that.
    QVERIFY(!m_model->shipAddrVO()->delivAddr.isValid());
    // Gives the event loop one turn, so that a request posted for later would be counted too.
    QTest::qWait(0);
    QCOMPARE(f->gateway.requestCount(), 0);
    QVERIFY(f->local->getAllItems<ShippingAddressVO>().isEmpty());
}

// Lists with elements, an empty one and absent ones, and the nested address, read back as
// saved; no other table is written.
void tst_ShippingAddressModel::storedRecordReadsBackWhole()
{
    // The second entry is there for the awkward values: one pick-up type, and a centre group whose
    // dataList is empty, which must end as an empty list and not as an unset one.
    f->gateway.serve("/getDlvryAddr",
                     Response::json(dlvry(
                         R"("success":true,"restrictedOrdTyp":["XPUP"],"addrDetl":[)" + ENTRY_REG +
                         R"(,{"pupTypeList":[{"pupCode":"K","pupName":"Kiosk"}],)"
                         R"("beautyCenterCityNm":[{"dataList":[]}]}])")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));
    f->gateway.serve(
        "/getPUPAddr",
        Response::json(wrap("pupAddrResp",
                            R"("success":true,"pupAddrList":[)"
                            R"({"dlvryPointGrpTxt":"North","dlvryPointSbGrpTxt":["Town"]}])")));
    // With the level member the answer is read as groups and lands in pupAddrArray, so pupAddrList
    // stays unset.
    m_model->getPUPAddr({{"loadlevel_1_2", true}});
    QVERIFY(f->settle(2));
    DeliveryAddressVO chosen;
    chosen.addrLine1Txt = "Chosen 1";
    chosen.dlvryId = 44;
    // Adds the chosen address to the delivery list, two from the answer and this one making three,
    // and the stored row has it too.
    m_model->updateAddress(chosen);
    // A copy, so the comparison below does not depend on what happens to the model's own record
    // afterwards.
    const ShippingAddressVO saved = *m_model->shipAddrVO();
    QCOMPARE(listOf<DeliveryAddressVO>(saved.delivAddr).size(), 3);
    QCOMPARE(listOf<BeautyCenterAddressVO>(saved.beautyCntrList).size(), 0);
    QVERIFY(saved.beautyCntrList.isValid());
    QVERIFY(!saved.pupAddrList.isValid());

    ShippingAddressModel fresh;
    fresh.wire(f->context);
    fresh.getData();
    QVERIFY(fresh.shipAddrVO());
    const ShippingAddressVO read = *fresh.shipAddrVO();
    QCOMPARE(textOf(read), textOf(saved));
    // Empty and unset must each survive the store as they were; reading one back as the other
    // would change what the lists mean.
    QVERIFY(read.beautyCntrList.isValid() && read.beautyCntrList.toList().isEmpty());
    QVERIFY(!read.pupAddrList.isValid());
    QCOMPARE(listOf<DeliveryAddressVO>(read.delivAddr).at(2).addrLine1Txt, QString("Chosen 1"));
    QCOMPARE(listOf<PickupAddressVO>(read.pickUpAddr).at(0).latitude, 52.2);
    QCOMPARE(listOf<PupVO>(read.pupTypeList).size(), 2);
    QCOMPARE(read.pupAddrArray.size(), 1);
    QCOMPARE(read.restrictedOrdTyp, QStringList{"XPUP"});

    // The lists belong inside the one ShippingAddressVO row. A table for any of their element
    // types would mean that they had been stored a second time.
    const SqlResult tables = f->local->executeQuery(
        "SELECT name FROM sqlite_master WHERE type='table' AND name IN "
        "('DelivAddressVO_Tbl','PickupAddressVO_Tbl','BeautyCenterAddressVO_Tbl','Pup_Tbl')");
    // A query that failed could return no rows as well, so its success is checked before the
    // emptiness.
    QVERIFY(tables.ok);
    QVERIFY(tables.data.isEmpty());

    // Resetting clears the stored row along with the memory, or the next getData would bring the
    // old record back.
    fresh.resetModel();
    QVERIFY(!fresh.shipAddrVO());
    QVERIFY(f->local->getAllItems<ShippingAddressVO>().isEmpty());
}

void tst_ShippingAddressModel::requests_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<double>("ordId");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("root");
    // Members that must be there with these values; others may be present. An object such as addr
    // is compared whole, so an extra member inside it does fail.
    QTest::addColumn<QJsonObject>("expected");
    // Members that must not appear at the top level of the request.
    QTest::addColumn<QStringList>("absent");
    // NaN tells requests() to select no order, which is not the same as selecting an order with
    // the id 0.
    const double none = qQNaN();
    const QJsonObject addrKept{{"addrLine1Txt", "1 Main St"},
                               {"addrLocTyp", "HOME"},
                               {"cashOnDlvryInd", "N"},
                               {"timeSlotCd", "TS1"},
                               {"dlvryAddrTyp", "Std"}};
    QJsonObject addrLifted = addrKept;
    // For a saved or a temporary address these two leave addr; the row for saved address 12 finds
    // them one level up instead.
    addrLifted.remove("timeSlotCd");
    addrLifted.remove("dlvryAddrTyp");
    QJsonObject addrRO = addrLifted;
    addrRO.insert("dlvryId", 12);

    QTest::newRow("no selected order, no position")
        << "UK" << none << "load"
        << "getDlvryAddr"
        << "getDlvryAddr" << QJsonObject{{"userId", "rep7"}, {"acctNr", "A77"}, {"token", "T0"}}
        << QStringList{"ordId", "geoLoc"};
    // An order id of 0 is treated like a missing one and is not sent.
    QTest::newRow("order id 0") << "UK" << 0.0 << "load"
                                << "getDlvryAddr"
                                << "getDlvryAddr" << QJsonObject{} << QStringList{"ordId"};
    // The position is passed partly as text, "52.25" and "5", and goes out as numbers throughout.
    QTest::newRow("order id and position")
        << "UK" << 77.0 << "load at a position"
        << "getDlvryAddr"
        << "getDlvryAddr"
        << QJsonObject{{"ordId", 77},
                       {"geoLoc",
                        QJsonObject{{"latitude", 52.25}, {"longitude", 21}, {"distance", 5}}}}
        << QStringList{};
    // A latitude of 0 counts as no position, and the whole geoLoc is dropped, longitude and
    // distance included.
    QTest::newRow("latitude 0") << "UK" << 77.0 << "load at 0 latitude"
                                << "getDlvryAddr"
                                << "getDlvryAddr" << QJsonObject{{"ordId", 77}}
                                << QStringList{"geoLoc"};
    // The missing id goes out as null and is not left out, in contrast to the pick-up point with
    // id 0 below.
    QTest::newRow("beauty centre without id")
        << "UK" << 77.0 << "beauty NaN"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo"
        << QJsonObject{{"deliveryId", QJsonValue::Null}, {"ordId", 77}, {"ordTyp", "REG"}}
        << QStringList{"addr", "addrLocType", "timeSlotCd"};
    // The instruction is the sole member of addr. The line, the type and the slot of the same
    // address stay behind.
    QTest::newRow("beauty centre instruction travels alone in addr")
        << "UK" << 77.0 << "beauty with instruction"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo"
        << QJsonObject{{"deliveryId", 31}, {"addr", QJsonObject{{"ordCmntTxt", "Ring twice"}}}}
        << QStringList{"addrLocType", "timeSlotCd"};
    // Without a usable id the point is described by its address, and the slot and address type
    // then remain inside addr.
    QTest::newRow("pick-up id 0 keeps the slot in addr")
        << "UK" << 77.0 << "pickup 0"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo" << QJsonObject{{"addr", addrKept}}
        << QStringList{"deliveryId", "timeSlotCd", "addrLocType"};
    // With an id, the id is enough and no address goes along.
    QTest::newRow("pick-up with id")
        << "UK" << 77.0 << "pickup 9"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo" << QJsonObject{{"deliveryId", 9}} << QStringList{"addr"};
    QTest::newRow("saved address 12") << "UK" << 77.0 << "shipping 12"
                                      << "updateDeliveryInfo"
                                      << "updatedeliveryInfo"
                                      << QJsonObject{{"addrLocType", "HOME"},
                                                     {"deliveryId", 12},
                                                     {"addr", addrLifted},
                                                     {"timeSlotCd", "TS1"},
                                                     {"dlvryAddrTyp", "Std"}}
                                      << QStringList{"pymntMthd"};
    // In RO the id is repeated inside addr; in the UK row above, the same action keeps it out.
    QTest::newRow("saved address 12 in RO")
        << "RO" << 77.0 << "shipping 12"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo" << QJsonObject{{"addr", addrRO}} << QStringList{};
    // The call names the order type REG, but PL sends the configured XPUP and adds the payment
    // method.
    QTest::newRow("temporary address in PL")
        << "PL" << 77.0 << "temp"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo"
        << QJsonObject{{"ordTyp", "XPUP"}, {"pymntMthd", "CASH"}, {"addr", addrLifted}}
        << QStringList{"deliveryId", "addrLocType"};
    QTest::newRow("time slot") << "UK" << 77.0 << "time slot"
                               << "updateDeliveryInfo"
                               << "updatedeliveryInfo"
                               << QJsonObject{{"ordId", 77},
                                              {"ordTyp", "REG"},
                                              {"timeSlotCd", "TS2"},
                                              {"timeSlotUpdtInd", true}}
                               << QStringList{"pymntMthd"};
    QTest::newRow("time slot in PL")
        << "PL" << 77.0 << "time slot"
        << "updateDeliveryInfo"
        << "updatedeliveryInfo" << QJsonObject{{"ordTyp", "XPUP"}, {"pymntMthd", "CASH"}}
        << QStringList{};
    // The level member tells the model which kind of answer to expect and is not part of the
    // request. The service also takes the order id as orderId, not ordId.
    QTest::newRow("groups with the level member false")
        << "PL" << 77.0 << "groups, level false"
        << "getPUPAddr"
        << "pupAddrReq"
        << QJsonObject{{"orderId", 77}, {"ordTyp", "XPUP"}, {"pymtMthd", "CASH"}, {"acctNr", "A77"}}
        << QStringList{"loadlevel_1_2", "ordId"};
    QTest::newRow("points of a subgroup") << "PL" << 77.0 << "points"
                                          << "getPUPAddr"
                                          << "pupAddrReq"
                                          << QJsonObject{{"orderId", 77},
                                                         {"dlvryPointGrpTxt", "North"},
                                                         {"dlvryPointSbGrpTxt", "Town"}}
                                          << QStringList{};
    QTest::newRow("shipping details")
        << "ES" << 77.0 << "details"
        << "getShippingDetails"
        << "shippingDetails" << QJsonObject{{"ordId", 77}, {"ordTyp", "XPUP"}, {"token", "T0"}}
        << QStringList{"acctNr", "dlvryAddrld"};
    // The payment request has the root "order", and its answer comes back under the same name.
    QTest::newRow("payment option") << "PL" << 77.0 << "payment"
                                    << "mergeRepOrderPymtOptn"
                                    << "order"
                                    << QJsonObject{{"orderId", 77},
                                                   {"ordTyp", "XPUP"},
                                                   {"pymntMthd", "CASH"},
                                                   {"acctNr", "A77"}}
                                    << QStringList{"ordId"};
}

void tst_ShippingAddressModel::requests()
{
    QFETCH(QString, market);
    QFETCH(double, ordId);
    QFETCH(QString, action);
    QFETCH(QString, service);
    QFETCH(QString, root);
    QFETCH(QJsonObject, expected);
    QFETCH(QStringList, absent);
    setMarket(market);
    if (!std::isnan(ordId))
        selectOrder(ordId);
    // One empty answer for any path lets the request finish wherever it went, so a wrong path
    // shows in the comparison below and not as a timeout.
    f->gateway.setFallback(Response::json("{}"));
    send(action);
    QVERIFY(f->settle(1));
    const FakeGateway::Request request = f->gateway.lastRequest();
    QCOMPARE(request.path, "/" + service);
    const QJsonObject body = request.json().object();
    // Exactly one root is allowed, which would catch fields placed beside it.
    QCOMPARE(body.keys(), QStringList{root});
    const QJsonObject fields = fieldsOf(request, qPrintable(root));
    QCOMPARE(fields.value("mrktCd").toString(), market);
    QCOMPARE(fields.value("devKey").toString(), "key-" + service);
    // A missing member reads as undefined and fails against its expected value, including the null
    // expected for deliveryId.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(fields.value(it.key()), it.value());
    for (const QString& name : absent)
        QVERIFY2(!fields.contains(name), qPrintable(name));
    // Holds for each row. A request without addr passes, since the missing member reads as an
    // empty object.
    QVERIFY(!fields.value("addr").toObject().contains("stdDelivAddrSelectionInd"));
    QVERIFY(!fields.value("addr").toObject().contains("id"));
}

void tst_ShippingAddressModel::deliveryAddressAnswers_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    // One order type per delivery address, not per entry: the two addresses of ENTRY_REG give REG
    // twice.
    QTest::addColumn<QStringList>("ordTyps");
    // For the three counts, -1 stands for a list that is unset and 0 for one that is set but
    // empty.
    QTest::addColumn<int>("pickUps");
    QTest::addColumn<bool>("tempPUP");
    QTest::addColumn<int>("types");
    QTest::addColumn<int>("centres");

    QTest::newRow("two entries") << "UK"
                                 << dlvry(R"("success":true,"addrDetl":[)" + ENTRY_REG + "," +
                                          ENTRY_EXP + "]")
                                 << QStringList{"shipping_data_arrived", "shipping_data_arrived"}
                                 << QStringList{"REG", "REG", "EXP"} << 2 << true << 0 << -1;
    // The event of the first entry is not taken back by the error in the second, and the address
    // of the failing entry is still kept.
    QTest::newRow("second entry with errors")
        << "UK" << dlvry(R"("success":true,"addrDetl":[)" + ENTRY_REG + "," + ENTRY_ERR + "]")
        << QStringList{"shipping_data_arrived", "shipping_data_error"}
        << QStringList{"REG", "REG", "EXP"} << 1 << true << 0 << -1;
    // The members beside the entries are read before the missing list raises the error, so the
    // record keeps them.
    QTest::newRow("success without entries")
        << "UK" << dlvry(R"("success":true,"selectedOrdTyp":"EXP","isOrdTypSelected":"Y")")
        << QStringList{"on_result_error"} << QStringList{} << -1 << false << -1 << -1;
    // An entry without any pick-up list leaves the temporary-point flag true, while an empty list,
    // two rows below the ES ones, leaves it false.
    QTest::newRow("an entry without pick-up points")
        << "ES" << dlvry(R"("success":true,"addrDetl":[{"ordTyp":"REG"}])")
        << QStringList{"shipping_data_arrived"} << QStringList{} << -1 << true << 0 << -1;
    // The two ES rows differ in the link and in the number of members of the point, and the flag
    // follows them: false here, true below.
    QTest::newRow("ES: two members, no link")
        << "ES"
        << dlvry(
               R"("success":true,"addrDetl":[{"pickUpAddr":[{"dlvryId":5,"tempPUPLinkAvailable":false}]}])")
        << QStringList{"shipping_data_arrived"} << QStringList{} << 1 << false << 0 << -1;
    QTest::newRow("ES: three members, with the link")
        << "ES"
        << dlvry(R"("success":true,"addrDetl":[{"pickUpAddr":[{"dlvryId":5,"addrCareOfNm":"K",)"
                 R"("tempPUPLinkAvailable":true}]}])")
        << QStringList{"shipping_data_arrived"} << QStringList{} << 1 << true << 0 << -1;
    // One type gives 2, because an entry for all types is put in front. The centres also come to
    // 2: both of the first group, while code 99 of the second group is not taken.
    QTest::newRow("types and centres")
        << "UK"
        << dlvry(
               R"("success":true,"addrDetl":[{"pickUpAddr":[],"pupTypeList":[{"pupCode":"K","pupName":"Kiosk"}],)"
               R"("beautyCenterCityNm":[{"dataList":[{"code":"31","value":"Centre A","address":{"addrLine1Txt":"A 1"}},)"
               R"({"code":"x2","value":"Centre B"}]},{"dataList":[{"code":"99"}]}]}])")
        << QStringList{"shipping_data_arrived"} << QStringList{} << 0 << false << 2 << 2;
    // The centre list is there but has no first group to read, which raises an error. What was
    // read before it, the empty pick-up and type lists, remains.
    QTest::newRow("a centre list without elements")
        << "UK" << dlvry(R"("success":true,"addrDetl":[{"pickUpAddr":[],"beautyCenterCityNm":[]}])")
        << QStringList{"on_result_error"} << QStringList{} << 0 << false << 0 << -1;
}

// The events in order, the record's lists, and the row saved after every readable answer.
void tst_ShippingAddressModel::deliveryAddressAnswers()
{
    QFETCH(QString, market);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QStringList, ordTyps);
    QFETCH(int, pickUps);
    QFETCH(bool, tempPUP);
    QFETCH(int, types);
    QFETCH(int, centres);
    setMarket(market);
    f->gateway.serve("/getDlvryAddr", Response::json(body));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));

    QCOMPARE(f->outcome(), events);
    const ShippingAddressVO* record = m_model->shipAddrVO();
    QVERIFY(record);
    QStringList readTyps;
    for (const DeliveryAddressVO& address : listOf<DeliveryAddressVO>(record->delivAddr))
        readTyps << address.ordTyp;
    QCOMPARE(readTyps, ordTyps);
    QCOMPARE(record->pickUpAddr.isValid() ? int(record->pickUpAddr.toList().size()) : -1, pickUps);
    QCOMPARE(record->tempPUPAvailable, tempPUP);
    QCOMPARE(record->pupTypeList.isValid() ? int(record->pupTypeList.toList().size()) : -1, types);
    QCOMPARE(record->beautyCntrList.isValid() ? int(record->beautyCntrList.toList().size()) : -1,
             centres);
    // The row is there after on_result_error too, and it equals the record in memory, so a restart
    // shows what the screen showed.
    const QList<ShippingAddressVO> rows = f->local->getAllItems<ShippingAddressVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(textOf(rows.first()), textOf(*record));

    // Further checks are tied to a row by its name. Renaming the row in the table would skip them
    // without any failure.
    if (QTest::currentDataTag() == QLatin1String("two entries")) {
        const QList<DeliveryAddressVO> addresses = listOf<DeliveryAddressVO>(record->delivAddr);
        QCOMPARE(addresses.at(0).addrLocTypLbl, QString("HOME"));
        QVERIFY(record->tempAddrAvailable);
        QCOMPARE(record->dfltAddrLocTyp, QString("HOME"));
        const QList<PickupAddressVO> points = listOf<PickupAddressVO>(record->pickUpAddr);
        // The coordinates arrive nested in geoLoc and are plain fields of the point in the record.
        QCOMPARE(points.at(0).latitude, 52.2);
        QCOMPARE(points.at(0).distance, 1.5);
        QCOMPARE(points.at(1).errLineNr, QString("10101"));
    }
    if (QTest::currentDataTag() == QLatin1String("second entry with errors"))
        QCOMPARE(dataOf(f->recorder, SAE::SHIPPING_DATA_ERROR),
                 QVariantMap({{"message", "No point"}, {"code", "10158"}}));
    if (QTest::currentDataTag() == QLatin1String("success without entries")) {
        // Read although the same answer ended in an error.
        QCOMPARE(record->selectedOrdTyp, QString("EXP"));
        QCOMPARE(record->isOrdTypSelected, QString("Y"));
        QCOMPARE(dataOf(f->recorder, AppErrorEvent::ON_RESULT_ERROR).value("functionName"),
                 QVariant("parseData"));
    }
    // In ES the point's own default flag must agree with the flag of the whole record.
    if (market == "ES" && pickUps == 1)
        QCOMPARE(listOf<PickupAddressVO>(record->pickUpAddr).at(0).isDefaultPickupAdrs, tempPUP);
    if (types == 2) {
        const QList<PupVO> list = listOf<PupVO>(record->pupTypeList);
        // The added entry for all types comes first, before the "K" of the answer.
        QCOMPARE(list.at(0).pupCode, QString("all"));
        QCOMPARE(list.at(0).pupName, QString("[All]"));
        const QList<BeautyCenterAddressVO> list2 =
            listOf<BeautyCenterAddressVO>(record->beautyCntrList);
        // The address nested in the centre is spread over the centre's own fields.
        QCOMPARE(list2.at(0).addrLine1Txt, QString("A 1"));
        QCOMPARE(list2.at(1).code, QString("x2"));
    }
}

// A second load replaces the stored row, and a restart restores it.
void tst_ShippingAddressModel::oneStoredRowAndTheLatestRestored()
{
    f->gateway.serve("/getDlvryAddr",
                     Response::json(dlvry(R"("success":true,"addrDetl":[)" + ENTRY_REG + "]")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));
    // The second answer has another order type and one address instead of two, so a merge would
    // show in the count as well as in the type.
    f->gateway.serve("/getDlvryAddr",
                     Response::json(dlvry(R"("success":true,"addrDetl":[)" + ENTRY_EXP + "]")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(2));
    QCOMPARE(f->local->getAllItems<ShippingAddressVO>().size(), 1);

    ShippingAddressModel restarted;
    restarted.wire(f->context);
    restarted.getData();
    QVERIFY(restarted.shipAddrVO());
    const QList<DeliveryAddressVO> addresses =
        listOf<DeliveryAddressVO>(restarted.shipAddrVO()->delivAddr);
    QCOMPARE(addresses.size(), 1);
    QCOMPARE(addresses.first().ordTyp, QString("EXP"));
}

void tst_ShippingAddressModel::acceptedUpdateChangesTheChoiceInMemoryOnly()
{
    selectOrder(77);
    // A load comes first, so that there is a stored row whose selected address can be compared
    // after the update.
    f->gateway.serve("/getDlvryAddr",
                     Response::json(dlvry(R"("success":true,"addrDetl":[)" + ENTRY_REG + "]")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));
    f->gateway.serve("/updateDeliveryInfo",
                     Response::json(wrap("updateDeliveryInfoResp", R"("success":true)")));
    DeliveryAddressVO address;
    address.addrLine1Txt = "New place";
    address.dlvryId = 12;
    m_model->selectShippingAddress(address, "REG");
    QVERIFY(f->settle(2));

    QCOMPARE(f->outcome().last(), QString("shipping_data_updated"));
    // The update's answer holds no address, so what is kept is the one that was passed to
    // selectShippingAddress.
    QCOMPARE(m_model->shipAddrVO()->selectedAddr.addrLine1Txt, QString("New place"));
    // The selected order receives the record as well, wrapped in a variant, and must show the same
    // choice.
    QCOMPARE(m_orders->selectedRepPendingOrderVO()
                 ->shippingAddressVO.value<ShippingAddressVO>()
                 .selectedAddr.addrLine1Txt,
             QString("New place"));
    ShippingAddressModel restarted;
    restarted.wire(f->context);
    restarted.getData();
    // Empty, because the row still dates from the load: the accepted choice is not written to the
    // store, and a restart loses it.
    QCOMPARE(restarted.shipAddrVO()->selectedAddr.addrLine1Txt, QString(""));
}

void tst_ShippingAddressModel::refusals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");
    const QByteArray withError =
        R"("success":false,"errors":[{"errCd":"10200","errMsg":"Closed","fieldName":"addr"}])";
    // The first entry has no errors, so the search has to go on to the second to find "Seven".
    QTest::newRow("load, entry errors")
        << "load"
        << dlvry(
               R"("success":false,"addrDetl":[{"ordTyp":"REG"},{"errors":[{"errCd":"7","errMsg":"Seven"}]}])")
        << "shipping_data_error" << QVariantMap{{"message", "Seven"}, {"code", "7"}};
    // With no error in any entry, the general text is shown and the code stays empty.
    QTest::newRow("load, entries without errors")
        << "load" << dlvry(R"("success":false,"addrDetl":[{"ordTyp":"REG"}])")
        << "shipping_data_error" << QVariantMap{{"message", UNEXPECTED}, {"code", ""}};
    QTest::newRow("load, root error") << "load" << dlvry(withError) << "shipping_data_error"
                                      << QVariantMap{{"message", "Closed"}, {"code", "10200"}};
    QTest::newRow("load, no error at all")
        << "load" << dlvry(R"("success":false)") << "shipping_data_error"
        << QVariantMap{{"message", UNEXPECTED}, {"code", ""}};
    // An update refusal names the function, class and field as well; a load refusal is expected to
    // carry a message and a code.
    QTest::newRow("update") << "shipping 12" << wrap("updateDeliveryInfoResp", withError)
                            << "shipping_data_update_error"
                            << QVariantMap{{"functionName", "parseData"},
                                           {"className", "ShippingAddressModel"},
                                           {"message", "Closed"},
                                           {"code", "10200"},
                                           {"fieldName", "addr"}};
    // The same error as in the update row, but for the slot action it goes out under an event of
    // its own.
    QTest::newRow("time slot with errors")
        << "time slot" << wrap("updateDeliveryInfoResp", withError) << "time_slot_update_fail"
        << QVariantMap{{"message", "Closed"}};
    QTest::newRow("time slot without errors")
        << "time slot" << wrap("updateDeliveryInfoResp", R"("success":false)")
        << "time_slot_update_fail" << QVariantMap{{"message", UNEXPECTED}};
    QTest::newRow("details") << "details" << wrap("shippingDetailsResp", withError)
                             << "shipping_data_update_error"
                             << QVariantMap{{"functionName", "parseShippingDetailsData"},
                                            {"className", "ShippingAddressModel"},
                                            {"message", "Closed"},
                                            {"code", "10200"},
                                            {"fieldName", "addr"}};
    // A payment refusal takes the general error event, where message and code appear a second time
    // as desc and errCode.
    QTest::newRow("payment") << "payment" << wrap("order", withError) << "on_result_error"
                             << QVariantMap{{"functionName", "onResult"},
                                            {"className", "ShippingAddressModel"},
                                            {"message", "Closed"},
                                            {"code", "10200"},
                                            {"desc", "Closed"},
                                            {"errCode", "10200"}};
}

// Each refusal raises one event with the gateway's first error, or, with none, a text to show.
void tst_ShippingAddressModel::refusals()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, body);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);
    selectOrder(77);
    // Set as the fallback, so the body answers whichever service the action calls.
    f->gateway.setFallback(Response::json(body));
    send(action);
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{event});
    const QVariantMap raised = f->recorder.events().first().data().toMap();
    // Compares the members listed in the row; further ones in the event do not fail it.
    for (auto it = data.begin(); it != data.end(); ++it)
        QCOMPARE(raised.value(it.key()), it.value());
    // No refusal may create a details record, not even those of the details and payment requests
    // that would fill it.
    QVERIFY(!m_model->shipDetlVO());
}

void tst_ShippingAddressModel::pickUpAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("forForm");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("groups");
    // -1 stands for an empty list here, as pickUpAnswers cannot tell it from an unset one.
    QTest::addColumn<int>("points");
    const QByteArray groups = wrap(
        "pupAddrResp", R"("success":true,"pupAddrList":[)"
                       R"({"dlvryPointGrpTxt":"North","dlvryPointSbGrpTxt":["Town","Village"]},)"
                       R"({"dlvryPointGrpTxt":"South","dlvryPointSbGrpTxt":[]}])");
    // The first point brings a latitude, which the end of pickUpAnswers expects not to reach the
    // typed list.
    const QByteArray points = wrap(
        "pupAddrResp",
        R"("success":true,"pupAddrList":[)"
        R"({"dlvryId":31,"addrCareOfNm":"Kiosk 31","addrLine2Txt":"Main 1","geoLoc":{"latitude":1}},)"
        R"({"dlvryId":32,"addrCareOfNm":"Kiosk 32"}])");
    const QByteArray refused =
        wrap("pupAddrResp", R"("success":false,"errors":[{"errCd":"10158","errMsg":"None"}])");
    // Groups and points come from one service. It is the level member in the request that decides
    // how the answer is read.
    QTest::newRow("groups") << "groups, level false" << true << groups
                            << QStringList{"pup_address_data_arrived_mobileform"} << 2 << -1;
    QTest::newRow("points for the form")
        << "points" << true << points << QStringList{"pup_address_data_arrived_mobileform_level3"}
        << 0 << 2;
    // The same request and answer as the row above; the form mode alone changes the event.
    QTest::newRow("points for the pop-over")
        << "points" << false << points << QStringList{"pup_address_data_arrived"} << 0 << 2;
    QTest::newRow("groups without a list")
        << "groups, level false" << true << wrap("pupAddrResp", R"("success":true)")
        << QStringList{"pup_address_data_error"} << 0 << -1;
    QTest::newRow("refused points")
        << "points" << true << refused << QStringList{"pup_address_data_error"} << 0 << -1;
    // An object where a list is due fails while parsing, and so ends in the general error event
    // and not in the pick-up one.
    QTest::newRow("unreadable points")
        << "points" << true << wrap("pupAddrResp", R"("success":true,"pupAddrList":{})")
        << QStringList{"on_result_error"} << 0 << -1;
    QTest::newRow("not JSON") << "points" << true << QByteArray("<html>")
                              << QStringList{"on_result_error"} << 0 << -1;
}

// The form's mode ends with every pick-up answer, whatever it held.
void tst_ShippingAddressModel::pickUpAnswers()
{
    QFETCH(QString, action);
    QFETCH(bool, forForm);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(int, groups);
    QFETCH(int, points);
    setMarket("PL");
    selectOrder(77);
    // A load with one empty entry creates the record, without which hasShipAddress() would have
    // nothing to report.
    f->gateway.serve("/getDlvryAddr", Response::json(dlvry(R"("success":true,"addrDetl":[{}])")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));
    // Drops the arrival of that load, so that the events compared below belong to the pick-up
    // request.
    f->recorder.clear();
    auto* source = f->context.get<IPickUpPointSource>();
    // The context must hand out this very model under its interface. The cast brings both sides to
    // the same pointer type.
    QCOMPARE(source, static_cast<IPickUpPointSource*>(m_model));
    QVERIFY(source->hasShipAddress());

    f->gateway.serve("/getPUPAddr", Response::json(body));
    // Set right before the request, because the mode holds for one answer.
    source->setIsMobileForm(forForm);
    send(action);
    // Two, as the load above counts as the first request.
    QVERIFY(f->settle(2));
    QCOMPARE(f->outcome(), events);
    QVERIFY(!m_model->isMobileForm());
    QCOMPARE(int(source->pupAddrArray().size()), groups);
    QCOMPARE(source->pupAddrList().isEmpty() ? -1 : int(source->pupAddrList().size()), points);
    QCOMPARE(m_model->acPupAddrList().size(), qMax(points, 0));
    if (groups == 2)
        QCOMPARE(Utils::fieldOf(source->pupAddrArray().at(0), "dlvryPointSbGrpTxt").toStringList(),
                 QStringList({"Town", "Village"}));
    if (points == 2) {
        const QVariantMap first = source->pupAddrList().at(0).toMap();
        QCOMPARE(first.value("addrCareOfNm").toString(), QString("Kiosk 31"));
        QCOMPARE(first.value("addrLine2Txt").toString(), QString("Main 1"));
        // The answer had geoLoc with latitude 1 for this point, yet the typed list leaves the
        // coordinates unset.
        QVERIFY(std::isnan(m_model->acPupAddrList().at(0).latitude));
    }
    // A body that is no JSON at all fails before this parser and reports another function, so it
    // is kept out by its first character.
    if (events.first() == "on_result_error" && body.startsWith('{')) {
        const QVariantMap data = dataOf(f->recorder, AppErrorEvent::ON_RESULT_ERROR);
        QCOMPARE(data.value("functionName").toString(), QString("parsePupAddressData"));
        QVERIFY(!data.value("desc").toString().isEmpty());
        QCOMPARE(data.value("message"), data.value("desc"));
        QCOMPARE(data.value("code"), data.value("errCode"));
    }
}

void tst_ShippingAddressModel::reviewScreenAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    // -1 means that no details record may exist after the answer; 0 is the value of a record whose
    // member was missing.
    QTest::addColumn<int>("endCount");
    QTest::addColumn<QString>("dlvryDt");
    QTest::addColumn<QString>("charge");
    // The end count comes as the text "5" and is read as the number 5. Details raise no event, so
    // the record is the one sign of success.
    QTest::newRow("details") << "details"
                             << wrap("shippingDetailsResp",
                                     R"("success":true,"dlvryDlayStrtCnt":2,"dlvryDlayEndCnt":"5")")
                             << QStringList{} << 5 << ""
                             << "";
    QTest::newRow("details without members")
        << "details" << wrap("shippingDetailsResp", R"("success":true)") << QStringList{} << 0 << ""
        << "";
    // The date is turned into month, day and two-digit year, 03/09/26, and the amount "4.90" reads
    // back as "4.9".
    QTest::newRow("payment option")
        << "payment"
        << wrap(
               "order",
               R"("success":true,"dlvryDt":"2026-03-09T10:30:00","charges":{"chargeAmount":"4.90"})")
        << QStringList{"shipping_data_update_forpymt"} << 0 << "03/09/26"
        << "4.9";
    // Charges are required here: without them the answer counts as unreadable, and the date that
    // did arrive is not kept either.
    QTest::newRow("payment option without charges")
        << "payment" << wrap("order", R"("success":true,"dlvryDt":"2026-03-09T10:30:00")")
        << QStringList{"on_result_error"} << -1 << ""
        << "";
}

void tst_ShippingAddressModel::reviewScreenAnswers()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(int, endCount);
    QFETCH(QString, dlvryDt);
    QFETCH(QString, charge);
    selectOrder(77);
    f->gateway.setFallback(Response::json(body));
    send(action);
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), events);
    // Ends here because there is no record to look into, and the checks below would follow a null
    // pointer.
    if (endCount < 0) {
        QVERIFY(!m_model->shipDetlVO());
        return;
    }
    QVERIFY(m_model->shipDetlVO());
    QCOMPARE(m_model->shipDetlVO()->dlvryDlayEndCnt, endCount);
    QCOMPARE(m_model->shipDetlVO()->dlvryDt, dlvryDt);
    // An amount that was never set is compared as empty text, which keeps it apart from an amount
    // of zero.
    QCOMPARE(m_model->shipDetlVO()->chargeAmount.isValid()
                 ? m_model->shipDetlVO()->chargeAmount.toText()
                 : QString(),
             charge);
    if (!events.isEmpty())
        QCOMPARE(dataOf(f->recorder, SAE::SHIPPING_DATA_UPDATE_FORPYMT).value("dlvryDt").toString(),
                 dlvryDt);
}

void tst_ShippingAddressModel::failures_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("event");
    // The code set by the action itself: 052 for the load, 045 for the address update and 001 for
    // the other four in this table.
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<int>("rows");
    QTest::newRow("load, no answer") << "load" << QByteArray() << true << "networkFailure"
                                     << "052" << 0;
    QTest::newRow("update, no answer") << "shipping 12" << QByteArray() << true << "networkFailure"
                                       << "045" << 0;
    QTest::newRow("time slot, no answer") << "time slot" << QByteArray() << true << "networkFailure"
                                          << "001" << 0;
    QTest::newRow("points, no answer") << "points" << QByteArray() << true << "networkFailure"
                                       << "001" << 0;
    QTest::newRow("details, no answer") << "details" << QByteArray() << true << "networkFailure"
                                        << "001" << 0;
    QTest::newRow("payment, no answer") << "payment" << QByteArray() << true << "networkFailure"
                                        << "001" << 0;
    QTest::newRow("load, not JSON") << "load" << QByteArray("{oops") << false << "on_result_error"
                                    << "052" << 0;
    // It says success, but under a foreign root, so it must be treated as unreadable and not as an
    // empty answer.
    QTest::newRow("load, no root")
        << "load" << QByteArray(R"({"other":{"success":true}})") << false << "on_result_error"
        << "052" << 0;
    QTest::newRow("update, no root")
        << "shipping 12" << QByteArray(R"({"x":{}})") << false << "on_result_error"
        << "045" << 0;
}

// No event of the model's own; nothing stored; the error code as the action has it.
void tst_ShippingAddressModel::failures()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, body);
    QFETCH(bool, hang);
    QFETCH(QString, event);
    QFETCH(QString, errorCode);
    QFETCH(int, rows);
    selectOrder(77);
    // Turned on for each action, so that the points row can show that a failed request ends the
    // mode too.
    m_model->setIsMobileForm(true);
    Response response = Response::json(body);
    response.hang = hang;
    // Shortens the idle timeout to 200 ms, so that an answer that never comes ends the request
    // quickly. cleanup removes the override.
    if (hang)
        Settings::setOverride("httpIdleTimeoutMs", 200);
    f->gateway.setFallback(response);
    send(action);
    // A request that hangs is over when it times out, which needs a wait of its own.
    QVERIFY(hang ? f->settleTimingOut(1) : f->settle(1));
    QCOMPARE(f->outcome(), QStringList{event});
    // The code is a shared static value, so it reflects the action sent last.
    QCOMPARE(AppConstants::API_ERROR_CODE, errorCode);
    QCOMPARE(f->local->getAllItems<ShippingAddressVO>().size(), rows);
    if (action == "points")
        QVERIFY(!m_model->isMobileForm());
    if (event == "on_result_error") {
        const QVariantMap data = dataOf(f->recorder, AppErrorEvent::ON_RESULT_ERROR);
        QCOMPARE(data.value("functionName").toString(), QString("onResult"));
        QCOMPARE(data.value("className").toString(), QString("ShippingAddressModel"));
        QVERIFY(!data.value("message").toString().isEmpty());
        QCOMPARE(data.value("message"), data.value("desc"));
        QCOMPARE(data.value("code"), data.value("errCode"));
    }
}

void tst_ShippingAddressModel::expiredTokenResendsUnderItsOwnAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::newRow("load") << "load"
                          << "getDlvryAddr" << dlvry(R"("success":true,"addrDetl":[{}])")
                          << "shipping_data_arrived";
    QTest::newRow("groups") << "groups, level false"
                            << "pupAddrReq"
                            << wrap("pupAddrResp", R"("success":true,"pupAddrList":[])")
                            << "pup_address_data_arrived_mobileform";
    QTest::newRow("time slot") << "time slot"
                               << "updatedeliveryInfo"
                               << wrap("updateDeliveryInfoResp", R"("success":true)")
                               << "time_slot_update_success";
    // No event is named because details raise none; the case looks at the end count in the record
    // instead.
    QTest::newRow("details") << "details"
                             << "shippingDetails"
                             << wrap("shippingDetailsResp", R"("success":true,"dlvryDlayEndCnt":3)")
                             << "";
}

void tst_ShippingAddressModel::expiredTokenResendsUnderItsOwnAction()
{
    QFETCH(QString, action);
    QFETCH(QString, root);
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    selectOrder(77);
    // Shared by the four handlers below, which hold it by reference, so they may not run after
    // this function has returned.
    int answered = 0;
    // Made from the good answer by swapping its success flag for a refusal with code 600, so it
    // has the root that the action expects.
    const QByteArray expired =
        QByteArray(answer).replace(R"("success":true)", R"("success":false,"code":"600")");
    f->gateway.setFallback(Response::json("{}"));
    for (const char* path :
         {"/getDlvryAddr", "/getPUPAddr", "/updateDeliveryInfo", "/getShippingDetails"})
        f->gateway.handle(path, [&](const FakeGateway::Request&) {
            // Whichever path is called first gets the expired answer, and later calls get the real
            // one.
            return Response::json(++answered == 1 ? expired : answer);
        });
    send(action);
    QVERIFY(f->settle(1));
    QCOMPARE(f->renewer->requests(), 1);
    // The expired answer must stay unseen: no event and no stored row until a new token has been
    // supplied.
    QVERIFY(f->outcome().isEmpty());
    QVERIFY(f->local->getAllItems<ShippingAddressVO>().isEmpty());
    // Supplying the token is enough to send the request again; the case does not repeat its
    // action.
    f->renewer->supply("T5");
    QVERIFY(f->settle(2));
    const QJsonObject resent = fieldsOf(f->gateway.lastRequest(), qPrintable(root));
    QCOMPARE(resent.value("token").toString(), QString("T5"));
    // The repeated groups request leaves the level member out as well, and the event below shows
    // that the model still knows it had asked for groups.
    QVERIFY(!resent.contains("loadlevel_1_2"));
    QCOMPARE(f->outcome(), event.isEmpty() ? QStringList{} : QStringList{event});
    if (action == "details")
        QCOMPARE(m_model->shipDetlVO()->dlvryDlayEndCnt, 3);
}

void tst_ShippingAddressModel::failedRenewalRaisesNothing()
{
    f->gateway.serve("/getDlvryAddr", Response::json(dlvry(R"("success":false,"code":"600")")));
    m_model->loadShippingData({});
    QVERIFY(f->settle(1));
    f->renewer->fail();
    // One turn of the event loop, in which a request sent again by mistake would have reached the
    // gateway.
    QTest::qWait(0);
    QCOMPARE(f->gateway.requestCount(), 1);
    QVERIFY(f->outcome().isEmpty());
}

// Codes 100 and 510 wait for the outage check when the market checks them; the check then
// brings the update's refusal to the screens.
void tst_ShippingAddressModel::outageCodesWaitForTheCheck()
{
    // With this entry in the settings a refusal with code 510 raises check_outage first and is
    // held back.
    f->config->setSetting(&AppConfigVO::outageErrorCode, {"A510"});
    f->gateway.serve(
        "/updateDeliveryInfo",
        Response::json(
            wrap("updateDeliveryInfoResp",
                 R"("success":false,"code":"510","errors":[{"errCd":"510","errMsg":"Down"}])")));
    send("shipping 12");
    QVERIFY(f->settle(1));
    QCOMPARE(f->outcome(), QStringList{"check_outage"});
    // The event carries the model itself, so that whoever makes the check can call checkOutage()
    // on it afterwards.
    QCOMPARE(dataOf(f->recorder, OutageModelEvent::CHECK_OUTAGE).value("model").value<QObject*>(),
             static_cast<QObject*>(m_model));
    // Lets the refusal that was held back go out, with the message of the original answer.
    m_model->checkOutage();
    QCOMPARE(f->outcome(), QStringList({"check_outage", "shipping_data_update_error"}));
    QCOMPARE(dataOf(f->recorder, SAE::SHIPPING_DATA_UPDATE_ERROR).value("message"),
             QVariant("Down"));
    // The refusal is passed on once. A second call finds nothing waiting, and the list stays at
    // two events.
    m_model->checkOutage();
    QCOMPARE(f->outcome().size(), 2);

    // With no codes to check, the same answer goes straight out as an update error, without
    // check_outage before it.
    f->config->setSetting(&AppConfigVO::outageErrorCode, {});
    f->recorder.clear();
    send("shipping 12");
    QVERIFY(f->settle(2));
    QCOMPARE(f->outcome(), QStringList{"shipping_data_update_error"});
}

QTEST_MAIN(tst_ShippingAddressModel)
#include "tst_ShippingAddressModel.moc"
