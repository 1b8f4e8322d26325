/*
 * Drives a ShippingAddressPresentationModel and watches its effects: gateway requests, recorded
 * events, alerts and the loading pop-up. A position search starts with getLatLong() or
 * getDeviceLatLng(). Its answer comes as a bus event or from the fake device, and the model then
 * reloads /getDlvryAddr with a radius or ends the wait with an alert. Choosing an address instead
 * sends /updateDeliveryInfo, which the gateway accepts or refuses. init() builds the fixture, the
 * loaded data and the model anew for each data row, and cleanup() takes them down again.
 */
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "findrep/events/FindRepModelEvent.h"
#include "forms/events/ShippingAddressEvent.h"
#include "shell/events/ViewEvent.h"
#include "shipping/model/presentation/ShippingAddressPresentationModel.h"
#include "shipping/ShippingEditFixture.h"

#include <QTest>

namespace {
using FRE = FindRepModelEvent;

// The id is a double because JSON numbers are; points made here differ in id, name and street
// alone.
QJsonObject point(double dlvryId, const QString& name)
{
    return {{"dlvryId", dlvryId},
            {"addrCareOfNm", name},
            {"addrLine1Txt", name + " Street"},
            {"addrCityNm", "Lyon"},
            {"tempPUPLinkAvailable", true}};
}

// One saved address and two pick-up points, each with an id of its own, so a test can tell which
// one was applied.
const QJsonObject ENTRY{
    {"ordTyp", "REG"},
    {"delivAddr", QJsonArray{QJsonObject{{"dlvryId", 5101}, {"addrLine1Txt", "12 High St"}}}},
    {"pickUpAddr", QJsonArray{point(7101, "Kiosk"), point(7102, "Shop")}}};
} // namespace

// The pop-over's model on the real delivery model behind the loopback gateway: position
// searches (its own waits only, radii, the postal code by market), the delivery model's results
// and the pending order's default pick-up point.
class tst_ShippingAddressPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void searchRadius_data();
    void searchRadius();
    void postalCodeByMarket_data();
    void postalCodeByMarket();
    void answersWhileNoOwnRequestWaitsChangeNothing_data();
    void answersWhileNoOwnRequestWaitsChangeNothing();
    void offlineWhenThePositionArrives();
    void noFixWithinAMinuteEndsTheWait();
    void positionFailures_data();
    void positionFailures();
    void loadFailures_data();
    void loadFailures();
    void defaultPickUpPointFollowsTheAppliedChange();
    void refusalIsPassedOnAsReceived();

private:
    QString geoLocDistance();
    void answerPosition();
    QString alertText() const;

    ShippingEditFixture f;
    // Passed to create() for each model. It lives as long as the test object, so cleanup() deletes
    // the model itself.
    QObject m_owner;
    // Null until init() gets as far as creating it, which is why cleanup() tests it.
    ShippingAddressPresentationModel* m_pm = nullptr;
};

void tst_ShippingAddressPresentationModel::init()
{
    QVERIFY(f.start());
    QVERIFY(f.load(ENTRY));
    // Created after the load, so the delivery data is already there when the model starts.
    m_pm = f.harness->context->create<ShippingAddressPresentationModel>(&m_owner);
    // Drops the events of the start and the first load, so counts in the tests begin at 0.
    f.harness->recorder->clear();
}

void tst_ShippingAddressPresentationModel::cleanup()
{
    // The model goes first, while the harness it was created in still exists.
    if (m_pm)
        m_pm->destroy();
    delete m_pm;
    m_pm = nullptr;
    f.harness.reset();
    // Keeps the pointer from leading to the previous run's source; start() fills it again.
    f.position = nullptr;
}

// The radius of the reload that the position search ended in; "" when none was sent.
QString tst_ShippingAddressPresentationModel::geoLocDistance()
{
    // Counted on entry, so the reload has to reach the gateway during this wait of two seconds at
    // most. Callers must not wait for it themselves beforehand.
    const int before = f.gateway().requestCount("/getDlvryAddr");
    if (!QTest::qWaitFor([&] { return f.gateway().requestCount("/getDlvryAddr") > before; }, 2000))
        return {};
    const QJsonObject geoLoc =
        f.lastFields("getDlvryAddr", "getDlvryAddr").value("geoLoc").toObject();
    // 50.0 is written as "50", the form used in the data rows.
    return QString::number(geoLoc.value("distance").toDouble());
}

// The geocoding's answer, as the search model raises it once the place was fetched.
void tst_ShippingAddressPresentationModel::answerPosition()
{
    // Raised straight on the bus, so the result does not depend on what the gateway answers to the
    // geocoding request.
    f.harness->bus->raise(FRE::GEO_LOCATION_SUCCESS_UPDATED,
                          QVariantMap{{"latitude", "45.76"}, {"longitude", "4.84"}});
}

QString tst_ShippingAddressPresentationModel::alertText() const
{
    // The pop-up is asked for its text just while an alert is open; otherwise the text is empty.
    return AlertManager::isOpen() ? AlertManager::alertPopup()->message().trimmed() : QString();
}

void tst_ShippingAddressPresentationModel::searchRadius_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("radius");
    // Steps are separated by commas, and the number after "address" is the radius passed in. 0
    // means none was given, so the configured maximum of 50 is used.
    QTest::newRow("address without radius: the maximum") << "address 0"
                                                         << "50";
    QTest::newRow("address with 20") << "address 20"
                                     << "20";
    // The 20 of the first search must not carry over to the device search.
    QTest::newRow("device: the maximum after a 20 search") << "address 20,device"
                                                           << "50";
    // The muted attempt ends at once and must leave neither its wait nor its radius to the search
    // that follows.
    QTest::newRow("muted device, then an address with 20") << "muted,address 20"
                                                           << "20";
}

void tst_ShippingAddressPresentationModel::searchRadius()
{
    QFETCH(QString, steps);
    QFETCH(QString, radius);
    f.gateway().clearRequests();
    const QStringList list = steps.split(',');
    for (const QString& step : list) {
        // Compares the text of the steps, so the last step of a row must not also occur earlier in
        // it.
        const bool last = step == list.last();
        if (step == "muted") {
            // With this error the source refuses at once. The alert is closed and the error taken
            // back so that the next step meets neither.
            f.position->currentError = QGeoPositionInfoSource::AccessError;
            m_pm->getDeviceLatLng();
            QVERIFY(!m_pm->isWaitingForPosition());
            QCOMPARE(alertText(), f.text("find_rep_gps_muted"));
            AlertManager::closeAlert();
            f.position->currentError = QGeoPositionInfoSource::NoError;
        } else if (step == "device") {
            m_pm->getDeviceLatLng();
            QVERIFY(m_pm->useDeviceLocation());
            // A device search waits without the loading pop-up, whereas an address search opens
            // it.
            QVERIFY(!LoadingManager::isOpen());
            f.position->deliver(45.76, 4.84);
        } else {
            // section(' ', 1) takes what follows the space: "address 20" gives 20.
            m_pm->getLatLong("Lyon", "", step.section(' ', 1).toDouble());
            QVERIFY(LoadingManager::isOpen());
            answerPosition();
        }
        // An earlier step's reload has to finish before the next search starts. The last one is
        // left running, because geoLocDistance() counts from its own start and would miss a
        // request that had already arrived.
        if (!last)
            QVERIFY(f.settled());
    }
    QCOMPARE(geoLocDistance(), radius);
}

void tst_ShippingAddressPresentationModel::postalCodeByMarket_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("addressStart");
    QTest::addColumn<bool>("codeComponent");
    // Argentina gets the code as part of the address text, "Calle+Mayor+1,+C1000". For Turkey the
    // address ends at "&" and the code follows as "postal_code:C1000".
    QTest::newRow("AR: in the address after ,+") << "AR"
                                                 << "Calle+Mayor+1,+C1000" << false;
    QTest::newRow("TR: as a component") << "TR"
                                        << "Calle+Mayor+1&" << true;
}

void tst_ShippingAddressPresentationModel::postalCodeByMarket()
{
    QFETCH(QString, market);
    QFETCH(QString, addressStart);
    QFETCH(bool, codeComponent);
    // Changed after the model was created, so the market has to be read when the search runs.
    f.harness->config->userVO().marketCode = market;
    f.gateway().setFallback(FakeGateway::Response::json("{}"));
    // The spare blanks are deliberate: those at the ends are dropped and each inner run becomes
    // one "+", so "  Calle   Mayor 1 " turns into "Calle+Mayor+1".
    m_pm->getLatLong("  Calle   Mayor 1 ", " C1000 ", 0);
    QVERIFY(f.gateway().waitForRequests(1));
    QVERIFY(QTest::qWaitFor([&] { return f.gateway().requestCount("/getGeoCode") == 1; }));
    const QString address = f.lastFields("getGeoCode", "getGeoCode").value("address").toString();
    QVERIFY2(address.startsWith(addressStart), qPrintable(address));
    QCOMPARE(address.contains("postal_code:C1000"), codeComponent);
}

void tst_ShippingAddressPresentationModel::answersWhileNoOwnRequestWaitsChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    // The column holds the event's type alone; the test joins it with FRE::CLASS again.
    QTest::newRow("success") << FRE::GEO_LOCATION_SUCCESS_UPDATED.type;
    QTest::newRow("failure") << FRE::GEO_LOCATION_FAILURE_UPDATED.type;
    QTest::newRow("muted") << FRE::GEO_LOCATION_MUTED.type;
    QTest::newRow("not supported") << FRE::GEO_LOCATION_NOT_SUPPORTED.type;
    QTest::newRow("no fix") << FRE::GEO_LOCATION_RESPONSE_ERROR.type;
}

void tst_ShippingAddressPresentationModel::answersWhileNoOwnRequestWaitsChangeNothing()
{
    QFETCH(QString, type);
    f.gateway().clearRequests();
    // No search was started on this model, so the event must be taken as the answer to somebody
    // else's.
    f.harness->bus->raise({FRE::CLASS, type},
                          QVariantMap{{"latitude", "45.76"}, {"longitude", "4.84"}});
    // A count of 0 alone could mean that a request is still on its way, so the services must be
    // idle as well.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/getDlvryAddr"), 0);
    QVERIFY(!AlertManager::isOpen());
}

void tst_ShippingAddressPresentationModel::offlineWhenThePositionArrives()
{
    m_pm->getLatLong("Lyon", "", 20);
    QVERIFY(LoadingManager::isOpen());
    f.gateway().clearRequests();
    // The connection is lost between the search and its answer, so the model has to look at the
    // network again when the position arrives.
    f.goOffline();
    answerPosition();
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(alertText(), f.text("orders_no_connection_subtext"));
    // The place's geocoding was still in flight when the gateway went; its failure arrives
    // when the event loop gets to it, and no delivery call may follow.
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/getDlvryAddr"), 0);
}

// The wait ends with the gps message; a fix that comes later is not acted on.
void tst_ShippingAddressPresentationModel::noFixWithinAMinuteEndsTheWait()
{
    m_pm->getDeviceLatLng();
    QVERIFY(m_pm->isWaitingForPosition());
    // Virtual time: after 59 seconds the wait still runs, and the one second added below completes
    // the minute and ends it.
    f.harness->time.advance(59 * 1000);
    QVERIFY(m_pm->isWaitingForPosition());
    f.harness->time.advance(1000);
    QVERIFY(!m_pm->isWaitingForPosition());
    QCOMPARE(alertText(), f.text("find_rep_gps_muted"));
    QCOMPARE(AlertManager::alertPopup()->title().trimmed(), f.text("global_title_error"));
    f.gateway().clearRequests();
    f.position->deliver(45.76, 4.84);
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/getDlvryAddr"), 0);
}

void tst_ShippingAddressPresentationModel::positionFailures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alertKey");
    QTest::newRow("no geocoding result")
        << FRE::GEO_LOCATION_FAILURE_UPDATED.type << "find_rep_error_wrong_fields";
    QTest::newRow("muted") << FRE::GEO_LOCATION_MUTED.type << "find_rep_gps_muted";
    QTest::newRow("not supported")
        << FRE::GEO_LOCATION_NOT_SUPPORTED.type << "find_rep_gps_not_supported";
}

void tst_ShippingAddressPresentationModel::positionFailures()
{
    QFETCH(QString, type);
    QFETCH(QString, alertKey);
    f.gateway().setFallback(FakeGateway::Response::json("{}"));
    m_pm->getLatLong("Lyon", "", 0);
    // The gateway's own "{}" answer is handled first. The model must still be waiting after it, as
    // the event raised below is meant to end that wait.
    QVERIFY(f.settled());
    QVERIFY(LoadingManager::isOpen());
    // Closes an alert that may already be open, so the text read below belongs to the raised
    // event.
    AlertManager::closeAlert();
    f.harness->bus->raise({FRE::CLASS, type});
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(alertText(), f.text(alertKey));
    QCOMPARE(AlertManager::alertPopup()->title().trimmed(), f.text("global_title_error"));
}

void tst_ShippingAddressPresentationModel::loadFailures_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("inGroup");
    // With this code the message travels in NO_PICKUP_ADDRESS_FOUND and no alert opens; with the
    // other code it is the reverse.
    QTest::newRow("no pick-up point: in the group, no alert") << "10158" << true;
    QTest::newRow("other code: alert") << "10100" << false;
}

void tst_ShippingAddressPresentationModel::loadFailures()
{
    QFETCH(QString, code);
    QFETCH(bool, inGroup);
    // A copy, as ENTRY is shared by the tests. The error sits inside the entry, while the answer
    // around it still reports success.
    QJsonObject failing = ENTRY;
    failing.insert("errors", QJsonArray{QJsonObject{{"errCd", code}, {"errMsg", "Nothing here"}}});
    f.serveDeliveryData(failing);
    // The load in init() got the intact answer; the reload started by this position is the one
    // that receives the error.
    m_pm->getDeviceLatLng();
    f.position->deliver(45.76, 4.84);
    // Both rows raise this event, so waiting for it makes the checks for an absent alert or an
    // absent event meaningful.
    QVERIFY(QTest::qWaitFor([&] {
        return f.harness->recorder->count(ShippingAddressEvent::SHIPPING_DATA_ERROR) == 1;
    }));
    QCOMPARE(f.harness->recorder->count(ViewEvent::NO_PICKUP_ADDRESS_FOUND), inGroup ? 1 : 0);
    QCOMPARE(AlertManager::isOpen(), !inGroup);
    if (inGroup)
        QCOMPARE(f.harness->recorder->last(ViewEvent::NO_PICKUP_ADDRESS_FOUND)
                     .data()
                     .toMap()
                     .value("msg")
                     .toString(),
                 QString("Nothing here"));
    else
        QCOMPARE(alertText(), QString("Nothing here"));
}

// A point chosen from a row becomes the pending order's default one; a refused point followed
// by an applied saved address leaves it cleared.
void tst_ShippingAddressPresentationModel::defaultPickUpPointFollowsTheAppliedChange()
{
    const QVariantList points = m_pm->pickUpPoints();
    QCOMPARE(points.size(), 2);
    f.serveAccepted();
    m_pm->selectPickUpPoint(points.at(0));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS) == 1; }));
    // Reads the order again on each call, because value() returns a copy that would not show later
    // changes.
    auto defaultPoint = [&] {
        return f.orders->selectedRepPendingOrderVO()
            ->shippingAddressVO.value<ShippingAddressVO>()
            .defaultPickUpAddrs;
    };
    QCOMPARE(defaultPoint().value<DeliveryAddressVO>().dlvryId, 7101.0);
    // The request's root is spelled with a small "d", unlike the service's path. Any other
    // spelling would find an empty object and give 0 for the id.
    QCOMPARE(
        f.lastFields("updateDeliveryInfo", "updatedeliveryInfo").value("deliveryId").toDouble(),
        7101.0);

    // The second point is refused, so the choice of 7102 must not remain as the default once the
    // saved address below is applied.
    f.serveRefusal("updateDeliveryInfo", "updateDeliveryInfoResp", "500", "Not this one");
    m_pm->selectPickUpPoint(points.at(1));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR) == 1; }));
    f.serveAccepted();
    m_pm->selectSavedAddress(m_pm->savedAddresses().toList().at(0));
    // The recorder is not cleared in between, so the second accepted change brings the count to 2.
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS) == 2; }));
    // A saved address is not a pick-up point, so applying it clears the 7101 set earlier.
    QVERIFY(defaultPoint().isNull());
    QCOMPARE(f.shipping->shipAddrVO()->selectedAddr.dlvryId, 5101.0);
}

void tst_ShippingAddressPresentationModel::refusalIsPassedOnAsReceived()
{
    f.serveRefusal("updateDeliveryInfo", "updateDeliveryInfoResp", "777", "Bad zip", "AddrZipCd");
    m_pm->selectSavedAddress(m_pm->savedAddresses().toList().at(0));
    QVERIFY(QTest::qWaitFor(
        [&] { return f.harness->recorder->count(ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR) == 1; }));
    QVERIFY(!LoadingManager::isOpen());
    const QVariantMap error =
        f.harness->recorder->last(ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR).data().toMap();
    QCOMPARE(error.value("message").toString(), QString("Bad zip"));
    // The service writes the field as "AddrZipCd"; the model hands it on with a small first
    // letter.
    QCOMPARE(m_pm->refusedFieldName(error), QString("addrZipCd"));
    // The refusal is left to whoever receives the event, so the model itself opens no alert.
    QVERIFY(!AlertManager::isOpen());
}

QTEST_MAIN(tst_ShippingAddressPresentationModel)
#include "tst_ShippingAddressPresentationModel.moc"
