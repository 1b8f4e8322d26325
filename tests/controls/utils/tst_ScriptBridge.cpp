/*
 * Plays the part of a web page that calls into the app, and of the app calling the page, with a
 * FakeNativeWebView in between. A page call is JSON in Base64 behind a scheme and a marker;
 * callApp() hands it to the bridge, which either runs the registered function or raises rejected
 * with a reason. What the bridge sends to the page shows up as "runScript" entries in the view's
 * calls(). The bridge has to be attached, a page loaded and the location set before a call counts
 * as coming from the app's own page, and init() does this for every row.
 */
#include "controls/utils/ScriptBridge.h"
#include "support/FakeNativeWebView.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
// Serves both as the page the bridge loads and as the location the view reports. Rows that change
// the host or the scheme, or leave the location empty, are refused as "another page".
const QString PAGE = QStringLiteral("https://maps.example.com/page.html?country=1,2");

QString callAddress(const QByteArray& json, const QString& scheme = ScriptBridge::DESKTOP_SCHEME)
{
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing, even when the JSON holds
    // other characters in UTF-8.
    return scheme + ScriptBridge::MARKER + QString::fromLatin1(json.toBase64());
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// Calls between the app and the pages it shows: what a page may call, with what, from where,
// and how answers go back.
class tst_ScriptBridge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pageCallsRunTheirFunction_data();
    void pageCallsRunTheirFunction();
    void callsThatAreIgnored_data();
    void callsThatAreIgnored();
    void answersGoBackThroughTheCallBack();
    void appCallsOnlyPlainNames_data();
    void appCallsOnlyPlainNames();

private:
    std::unique_ptr<FakeNativeWebView> m_view;
    // Declared after the view, so that it is also destroyed before it if the members go with the
    // object: the bridge was given a bare pointer to the view.
    std::unique_ptr<ScriptBridge> m_bridge;
    // The argument lists that reached "locationAddress", one entry for each call that was let
    // through.
    QList<QJsonArray> m_received;
};

void tst_ScriptBridge::init()
{
    m_view = std::make_unique<FakeNativeWebView>();
    m_bridge = std::make_unique<ScriptBridge>();
    m_bridge->attach(m_view.get());
    m_bridge->load(PAGE);
    m_view->setLocation(PAGE);
    m_received.clear();
    // The list gives the type of each argument in order, an object and then a string; calls that
    // don't fit it are refused before the function runs. Returning nullopt means there is no
    // answer to send.
    m_bridge->registerFunction(QStringLiteral("locationAddress"),
                               {QJsonValue::Object, QJsonValue::String},
                               [this](const QJsonArray& arguments) {
                                   m_received.append(arguments);
                                   return std::nullopt;
                               });
}

void tst_ScriptBridge::cleanup()
{
    // The bridge goes first because it is attached to the view by pointer.
    m_bridge.reset();
    m_view.reset();
}

void tst_ScriptBridge::pageCallsRunTheirFunction_data()
{
    QTest::addColumn<QString>("address");
    // The text mixes a character outside ASCII with the "+", "/" and "=" that Base64 also uses, so
    // a wrong decoding step would show in the received string.
    const QByteArray call =
        json({{"method", "locationAddress"},
              {"arguments", QJsonArray{QJsonObject{{"lat", -33.9}}, "Cape Town ÷ +/="}}});
    QTest::newRow("desktop form") << callAddress(call);
    QTest::newRow("iOS form") << callAddress(call, ScriptBridge::IOS_SCHEME);
    // Everything but the colon is percent-encoded, including the marker's brackets and the "+",
    // "/" and "=" of the Base64. The bridge has to undo this before it looks for the marker.
    QTest::newRow("escaped by the page")
        << QString::fromLatin1(QUrl::toPercentEncoding(callAddress(call), ":"));
}

void tst_ScriptBridge::pageCallsRunTheirFunction()
{
    QFETCH(QString, address);
    QSignalSpy rejected(m_bridge.get(), &ScriptBridge::rejected);
    m_view->callApp(address);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(m_received.size(), 1);
    QCOMPARE(m_received.first().at(0).toObject().value("lat").toDouble(), -33.9);
    QCOMPARE(m_received.first().at(1).toString(), QStringLiteral("Cape Town ÷ +/="));
    // Nothing goes back without a callBack, and nothing from the page is run.
    QCOMPARE(m_view->calls().filter("runScript").size(), 0);
}

void tst_ScriptBridge::callsThatAreIgnored_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("reason");
    const QJsonArray good{QJsonObject{}, "x"};
    // A call that would succeed from PAGE, so that the first three rows can fail only because of
    // their location.
    const QString ok = callAddress(json({{"method", "locationAddress"}, {"arguments", good}}));
    QTest::newRow("other origin") << ok << "https://evil.example.com/page.html"
                                  << "another page";
    QTest::newRow("other scheme") << ok << "http://maps.example.com/page.html"
                                  << "another page";
    QTest::newRow("no page shown") << ok << ""
                                   << "another page";
    QTest::newRow("bad Base64") << "tuoba:[SWVData]%%not*base64" << PAGE << "malformed";
    // The first 15 characters are the 6 of "tuoba:" and the 9 of "[SWVData]", so what remains is
    // valid Base64 with only the marker missing.
    QTest::newRow("no marker") << "tuoba:" + ok.mid(15) << PAGE << "malformed";
    QTest::newRow("bad JSON") << callAddress("{\"method\":") << PAGE << "malformed";
    QTest::newRow("JSON not an object") << callAddress("[1,2]") << PAGE << "malformed";
    QTest::newRow("arguments not a list")
        << callAddress(json({{"method", "locationAddress"}, {"arguments", "x"}})) << PAGE
        << "malformed";
    // A page reaches only names that were registered; a function known to the page's own script
    // engine means nothing here.
    QTest::newRow("unknown name") << callAddress(json({{"method", "eval"},
                                                       {"arguments", QJsonArray{"alert(1)"}}}))
                                  << PAGE << "unknown function";
    QTest::newRow("wrong argument type")
        << callAddress(json({{"method", "locationAddress"}, {"arguments", QJsonArray{"a", "b"}}}))
        << PAGE << "wrong arguments";
    QTest::newRow("missing argument")
        << callAddress(
               json({{"method", "locationAddress"}, {"arguments", QJsonArray{QJsonObject{}}}}))
        << PAGE << "wrong arguments";
    // The string alone has MAX_CALL_SIZE characters, and the JSON around it and the Base64 add
    // more, so the limit is passed whichever form is measured.
    QTest::newRow("oversize")
        << callAddress(json({{"method", "locationAddress"},
                             {"arguments", QJsonArray{QJsonObject{},
                                                      QString(ScriptBridge::MAX_CALL_SIZE, 'a')}}}))
        << PAGE << "oversized";
}

void tst_ScriptBridge::callsThatAreIgnored()
{
    QFETCH(QString, address);
    QFETCH(QString, location);
    QFETCH(QString, reason);
    m_view->setLocation(location);
    QSignalSpy rejected(m_bridge.get(), &ScriptBridge::rejected);
    // Has to stand before the call that logs the warning. QTest also fails the row if the
    // announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ScriptBridge: ignored .*" + reason));
    m_view->callApp(address);
    QCOMPARE(rejected.count(), 1);
    QVERIFY2(rejected.first().first().toString().contains(reason),
             qPrintable(rejected.first().first().toString()));
    QVERIFY(m_received.isEmpty());
    QCOMPARE(m_view->calls().filter("runScript").size(), 0);
}

void tst_ScriptBridge::answersGoBackThroughTheCallBack()
{
    // Unlike "locationAddress" this function returns a value, which is what makes the bridge use
    // the callBack.
    m_bridge->registerFunction(
        QStringLiteral("echo"), {QJsonValue::Double},
        [](const QJsonArray& arguments) { return QJsonValue(arguments.at(0).toDouble() * 2); });
    m_view->callApp(callAddress(
        json({{"method", "echo"}, {"arguments", QJsonArray{21}}, {"callBack", "page.onEcho"}})));
    const QStringList scripts = m_view->calls().filter("runScript");
    QCOMPARE(scripts.size(), 1);
    // The answer travels as one quoted Base64 string. Its alphabet has no quote or backslash, so
    // the value cannot end the string early.
    const QRegularExpressionMatch match =
        QRegularExpression("^runScript page\\.onEcho\\(\"([A-Za-z0-9+/=]*)\"\\)$")
            .match(scripts.first());
    QVERIFY2(match.hasMatch(), qPrintable(scripts.first()));
    const QJsonDocument sent =
        QJsonDocument::fromJson(QByteArray::fromBase64(match.captured(1).toLatin1()));
    // The answer comes wrapped in an array: 21 goes in, 42 comes out and the page receives [42].
    QCOMPARE(sent.array(), QJsonArray{42});

    // A callBack that is no plain name runs nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ScriptBridge: ignored .*callBack"));
    m_view->callApp(callAddress(
        json({{"method", "echo"}, {"arguments", QJsonArray{1}}, {"callBack", "x);alert(1"}})));
    // The view's list keeps growing, so the one script is still that of the first call.
    QCOMPARE(m_view->calls().filter("runScript").size(), 1);
}

void tst_ScriptBridge::appCallsOnlyPlainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("runs");
    QTest::newRow("plain") << "showPosition" << true;
    // Dots may join names, and "_", "$" and digits are allowed as long as a digit does not come
    // first.
    QTest::newRow("dotted") << "window.map.show_$1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("call inside") << "a();b" << false;
    QTest::newRow("quote") << "a\"" << false;
    QTest::newRow("leading digit") << "1a" << false;
    QTest::newRow("trailing dot") << "a." << false;
}

void tst_ScriptBridge::appCallsOnlyPlainNames()
{
    QFETCH(QString, name);
    QFETCH(bool, runs);
    // callPage() tells by its result whether the script was run, and a refused name must also
    // leave no trace in the view.
    QCOMPARE(m_bridge->callPage(name, QJsonArray{"it's \"quoted\""}), runs);
    const QStringList scripts = m_view->calls().filter("runScript");
    QCOMPARE(scripts.size(), runs ? 1 : 0);
    if (runs)
        QCOMPARE(scripts.first(),
                 "runScript " + ScriptBridge::script(name, QJsonArray{"it's \"quoted\""}));
}

QTEST_MAIN(tst_ScriptBridge)
#include "tst_ScriptBridge.moc"
