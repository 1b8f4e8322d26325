/*
 * Exercises ShippingViewPM by calling it directly and reading the result in three places: the bus
 * recorder's event counts, the open alert and the loading overlay. init builds a harness and a
 * presentation model for the case, the case makes its call and waits on f.settled() where an
 * answer is due, and cleanup takes both down. The alert and the overlay are reached through static
 * calls, so cleanup closes them lest the next case find them open.
 */
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/events/ViewEvent.h"
#include "shipping/model/presentation/ShippingViewPM.h"
#include "shipping/ShippingEditFixture.h"

#include <QTest>

// The delivery step's presentation model on the real delivery model behind the loopback
// gateway: the load, its arrival notices and alerts, and the time slots.
class tst_ShippingViewPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void offlineLoadOnlyAlerts();
    void marketUSArrivesWithoutARequest();
    void refusals_data();
    void refusals();
    void everyArrivalIsPassedOn();
    void timeSlotsWithoutTheirLookupAreEmpty();
    void timeSlotUpdateShowsNoOverlay();

private:
    QString alertText() const;

    ShippingEditFixture f;
    QObject m_owner;
    ShippingViewPM* m_pm = nullptr;
};

void tst_ShippingViewPM::init()
{
    QVERIFY(f.start());
    m_pm = f.harness->context->create<ShippingViewPM>(&m_owner);
    // Events raised while the harness started are dropped, so the counts in a case cover its own
    // call alone.
    f.harness->recorder->clear();
}

void tst_ShippingViewPM::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    // m_pm is null if init stopped at f.start(). The delete below accepts that, a call to
    // destroy() would not.
    if (m_pm)
        m_pm->destroy();
    // m_owner outlives the case, so the model is deleted here, and before the harness whose
    // context created it.
    delete m_pm;
    m_pm = nullptr;
    f.harness.reset();
    f.position = nullptr;
}

QString tst_ShippingViewPM::alertText() const
{
    // An empty result stands for no alert, but also for an open one without a message. A case that
    // must tell them apart asks AlertManager::isOpen() as well.
    return AlertManager::isOpen() ? AlertManager::alertPopup()->message().trimmed() : QString();
}

void tst_ShippingViewPM::offlineLoadOnlyAlerts()
{
    f.goOffline();
    f.gateway().clearRequests();
    m_pm->loadShippingData();
    // No wait comes first: the alert has to be up when loadShippingData returns.
    QCOMPARE(alertText(), f.text("orders_no_connection_subtext"));
    QCOMPARE(AlertManager::alertPopup()->title().trimmed(), f.text("global_title_error"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.harness->recorder->count(ViewEvent::SHIPPING_ADDRESS_ARRIVED), 0);
}

void tst_ShippingViewPM::marketUSArrivesWithoutARequest()
{
    f.harness->config->userVO().marketCode = "US";
    f.gateway().clearRequests();
    m_pm->loadShippingData();
    // Checked without a wait, so the arrival has to be raised within the call itself.
    QCOMPARE(f.harness->recorder->count(ViewEvent::SHIPPING_ADDRESS_ARRIVED), 1);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f.gateway().requestCount("/getDlvryAddr"), 0);
}

void tst_ShippingViewPM::refusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("repText");
    QTest::addColumn<QString>("alert");
    QTest::newRow("no pick-up point: nothing shown") << "10158"
                                                     << ""
                                                     << "";
    // The gateway sends "Server says no" with this row too, so the stored text must win over the
    // server's message.
    QTest::newRow("the representative's text") << "10100"
                                               << "Try another day"
                                               << "Try another day";
    QTest::newRow("no text: the server's message") << "10101"
                                                   << ""
                                                   << "Server says no";
}

void tst_ShippingViewPM::refusals()
{
    QFETCH(QString, code);
    QFETCH(QString, repText);
    QFETCH(QString, alert);
    if (!repText.isEmpty()) {
        // As a stored translation table brings it.
        PersistenceModel::setValue(LanguageModel::LANGUAGE_RESOURCE,
                                   QVariantMap{{LanguageResourceVO::NON_MAP_OBJECTS,
                                                QVariantMap{{"error_rep_" + code, repText}}}});
        // Reads the stored table back in. For code 10100 the text is filed under error_rep_10100.
        f.harness->language->getData();
    }
    f.serveRefusal("getDlvryAddr", "dlvryAddrResp", code, "Server says no");
    m_pm->loadShippingData();
    // The overlay has to be checked before f.settled(), because the answer closes it.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(f.settled());
    QTRY_VERIFY(!LoadingManager::isOpen());
    QCOMPARE(alertText(), alert);
    QCOMPARE(f.harness->recorder->count(ViewEvent::SHIPPING_ADDRESS_ARRIVED), 0);
}

// One notice per delivery entry of the answer.
void tst_ShippingViewPM::everyArrivalIsPassedOn()
{
    f.serveDeliveryData(
        QJsonArray{QJsonObject{{"ordTyp", "REG"}}, QJsonObject{{"ordTyp", "XPUP"}}});
    m_pm->loadShippingData();
    QVERIFY(f.settled());
    QTRY_COMPARE(f.harness->recorder->count(ViewEvent::SHIPPING_ADDRESS_ARRIVED), 2);
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!AlertManager::isOpen());
}

void tst_ShippingViewPM::timeSlotsWithoutTheirLookupAreEmpty()
{
    QVERIFY(m_pm->getTimeSlotData().isEmpty());
}

void tst_ShippingViewPM::timeSlotUpdateShowsNoOverlay()
{
    f.serveAccepted();
    m_pm->updateTimeSlot("TS2");
    // Read while the answer is still due, the point at which a refused load has its overlay open.
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(f.settled());
    QCOMPARE(
        f.lastFields("updateDeliveryInfo", "updatedeliveryInfo").value("timeSlotCd").toString(),
        QString("TS2"));
}

QTEST_MAIN(tst_ShippingViewPM)
#include "tst_ShippingViewPM.moc"
