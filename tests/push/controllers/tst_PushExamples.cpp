#include "push/constants/PushConstants.h"
#include "push/controllers/PushController.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString EXAMPLES = QStringLiteral(BEXA_SOURCE_DIR "/assets/push/examples/");
const QString ANSWERS = QStringLiteral(BEXA_SOURCE_DIR "/assets/json/");

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every value the key has anywhere in the answer, as text.
void collect(const QJsonValue& value, const QString& key, QStringList& found)
{
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collect(item, key, found);
        return;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == key && !it.value().isObject() && !it.value().isArray())
            found.append(it.value().toVariant().toString());
        collect(it.value(), key, found);
    }
}
} // namespace

// The example push messages that the README hands to `bexa --push`: one for each message type
// the app routes, each read as that command reads it, and each naming records that the packaged
// answers hold, so the screen it opens in the demonstration shows them.
class tst_PushExamples : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRoutedTypeHasItsExample();
    void examplesNameDemonstrationRecords_data();
    void examplesNameDemonstrationRecords();
};

void tst_PushExamples::everyRoutedTypeHasItsExample()
{
    using PC = PushConstants;
    const QStringList routed{PC::PUSH_CUST_CAMPAIGN_OVER_SOON,
                             PC::PUSH_CUST_NEW_CAMPAIGN_ARRIVED,
                             PC::PUSH_CUST_ORDER_ACCEPTED_BY_REP,
                             PC::PUSH_CUST_ORDER_REASSIGNMENT,
                             PC::PUSH_REP_NEW_CUSTOMER_PENDING_ORDER,
                             PC::PUSH_REP_ORDER_STATUS_CHANGED,
                             PC::PUSH_REP_CAMPAIGN_OVER_SOON_NO_ORDER_PLACED,
                             PC::PUSH_REP_CAMPAIGN_OVER_SOON_PENDING_CUSTOMER_ORDER_WAITING,
                             PC::PUSH_REP_NEW_CAMPAIGN,
                             PC::PUSH_REP_NEW_OFFERS_LIMITED_TIME,
                             PC::PUSH_REP_NEW_OFFERS_QTY,
                             PC::PUSH_REP_DEALS_OF_THE_DAY};
    QStringList files = QDir(EXAMPLES).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& type : routed) {
        QVERIFY2(!PushController::notificationName(type).isEmpty(), qPrintable(type));
        const QJsonObject message = readObject(EXAMPLES + type + QStringLiteral(".json"));
        QCOMPARE(message.value(PC::PUSH_KEY_MESSAGE_TYPE).toString(), type);
        QVERIFY2(!message.value("aps").toObject().value("alert").toString().isEmpty(),
                 qPrintable(type));
        files.removeOne(type + QStringLiteral(".json"));
    }
    QVERIFY2(files.isEmpty(), qPrintable("examples of no routed type: " + files.join(' ')));
}

void tst_PushExamples::examplesNameDemonstrationRecords_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("answerKey");
    QTest::newRow("in-box message") << "custOrderAccepted"
                                    << "msgId"
                                    << "getMsgList"
                                    << "msgId";
    QTest::newRow("representative reassigned") << "custOrderReassigned"
                                               << "acctNr"
                                               << "login"
                                               << "acctNr";
    QTest::newRow("customer order") << "repNewCustPendOrder"
                                    << "custOrdId"
                                    << "getCustPendingOrders"
                                    << "ordId";
    QTest::newRow("order history") << "repOrderStatusChanged"
                                   << "ordId"
                                   << "getOrders"
                                   << "ordNr";
    QTest::newRow("timed offer") << "repNewTimedOffer"
                                 << "offrId"
                                 << "getInstantOffers"
                                 << "offrId";
    QTest::newRow("quantity offer") << "repNewQtyOffer"
                                    << "offrId"
                                    << "getSgmntOffers"
                                    << "offrId";
    QTest::newRow("deal of the day") << "repDealOfDayOffer"
                                     << "offrId"
                                     << "getDeals"
                                     << "DealId";
}

void tst_PushExamples::examplesNameDemonstrationRecords()
{
    QFETCH(QString, example);
    QFETCH(QString, field);
    QFETCH(QString, answer);
    QFETCH(QString, answerKey);
    const QString value =
        readObject(EXAMPLES + example + QStringLiteral(".json")).value(field).toString();
    QVERIFY2(!value.isEmpty(), qPrintable(example + " has no " + field));
    QStringList found;
    collect(readObject(ANSWERS + answer + QStringLiteral(".json")), answerKey, found);
    QVERIFY2(found.contains(value), qPrintable(value + " is not among " + found.join(' ')));
}

QTEST_MAIN(tst_PushExamples)
#include "tst_PushExamples.moc"
