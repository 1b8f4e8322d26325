/*
 * Checks how markers such as "$request:path" in a packaged answer are replaced by the value at
 * that path in the request. Each data row gives an answer, a request and the expected result, and
 * one test function runs them all through fillFromRequest.
 */
#include "PackagedAnswer.h"

#include <QJsonDocument>
#include <QTest>

class tst_PackagedAnswer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillsFromTheRequest_data();
    void fillsFromTheRequest();
};

void tst_PackagedAnswer::fillsFromTheRequest_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray request =
        R"({"updateMsgStatusReq":{"msgList":[{"msgId":11,"msgVwdInd":"Y"}]}})";
    QTest::newRow("list copied")
        << QByteArray(R"({"r":{"success":true,"msgList":"$request:updateMsgStatusReq.msgList"}})")
        << request
        << QByteArray(R"({"r":{"msgList":[{"msgId":11,"msgVwdInd":"Y"}],"success":true}})");
    // The marker stands for the whole list, so as a list's only element it yields a list within a
    // list.
    QTest::newRow("inside a list")
        << QByteArray(R"({"r":["$request:updateMsgStatusReq.msgList"]})") << request
        << QByteArray(R"({"r":[[{"msgId":11,"msgVwdInd":"Y"}]]})");
    // A path that leads nowhere gives null and keeps the key, rather than leaving the marker text
    // in the answer.
    QTest::newRow("path the request lacks")
        << QByteArray(R"({"r":"$request:updateMsgStatusReq.none.deeper"})") << request
        << QByteArray(R"({"r":null})");
    QTest::newRow("no marker passes as it is")
        << QByteArray(R"({ "r" : "plain" })") << request << QByteArray(R"({ "r" : "plain" })");
    QTest::newRow("request not JSON") << QByteArray(R"({"r":"$request:a"})") << QByteArray("a=1")
                                      << QByteArray(R"({"r":"$request:a"})");
    QTest::newRow("answer not JSON")
        << QByteArray("$request:a <html>") << request << QByteArray("$request:a <html>");
}

void tst_PackagedAnswer::fillsFromTheRequest()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    const QByteArray result = PackagedAnswer::fillFromRequest(answer, request);
    // Objects are compared parsed, so key order and spacing do not count; any other text must
    // match byte for byte.
    if (QJsonDocument::fromJson(expected).isObject())
        QCOMPARE(QJsonDocument::fromJson(result), QJsonDocument::fromJson(expected));
    else
        QCOMPARE(result, expected);
}

QTEST_GUILESS_MAIN(tst_PackagedAnswer)
#include "tst_PackagedAnswer.moc"
