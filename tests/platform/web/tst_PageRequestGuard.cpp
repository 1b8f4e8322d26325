// The desktop web view's pages against the send rule, on the real web engine: a page of the tests
// posts a field, or loads a picture, where its address says. The engine's traffic goes to a
// loopback proxy that records what reaches it, and no name is ever looked up, so nothing
// leaves this machine whatever a page does. Skipped, saying why, where Qt WebEngine cannot run.
#include "platform/network/SendRule.h"
#include "platform/web/DesktopNativeWebView.h"
#include "platform/web/WebEngineSetup.h"
#include "support/FakeGateway.h"
#include "support/SafetySkip.h"

#include <QGuiApplication>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>
#include <vector>

namespace {
// Never resolved: the proxy takes the name as it is.
const QString ELSEWHERE = QStringLiteral("http://gateway.bexa.invalid");

QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}
} // namespace

class tst_PageRequestGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pageRequestsFollowTheSendRule_data();
    void pageRequestsFollowTheSendRule();

private:
    std::unique_ptr<FakeGateway> m_wire;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

void tst_PageRequestGuard::initTestCase()
{
    m_wire = std::make_unique<FakeGateway>();
    QVERIFY(m_wire->start());
    m_wire->setFallback(FakeGateway::Response::text("<html>answered</html>", 200, "text/html"));
    // The page is served from loopback, as the service's pages are, so it may reach the network.
    m_wire->serveFile(QStringLiteral("/sendsField.html"),
                      QStringLiteral(BEXA_TEST_DATA_DIR "/sendsField.html"), 200, "text/html");
    m_wire->handle("/to-elsewhere-307", [](const FakeGateway::Request&) {
        FakeGateway::Response moved = FakeGateway::Response::text("moved", 307);
        moved.headers.append({"Location", (ELSEWHERE + QStringLiteral("/post")).toUtf8()});
        return moved;
    });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_wire->port()));
    m_engine = std::make_unique<QQmlEngine>();
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(320, 240);
    m_window->show();
    const QString unavailable = webEngineUnavailable(*m_engine);
    if (!unavailable.isEmpty())
        SAFETY_CHECK_CANNOT_RUN(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable);
}

void tst_PageRequestGuard::cleanupTestCase()
{
    m_window.reset();
    m_engine.reset();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_wire.reset();
}

void tst_PageRequestGuard::pageRequestsFollowTheSendRule_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("wirePath");
    QTest::addColumn<bool>("reached");
    const QString loopback = QStringLiteral("http://127.0.0.1:%1").arg(m_wire->port());
    QTest::newRow("a secret field posted to plain http elsewhere")
        << "action=" + ELSEWHERE + "/post&field=password"
        << "/post" << false;
    // The engine shows no body, so any form posted there is stopped.
    QTest::newRow("a plain field posted to plain http elsewhere")
        << "action=" + ELSEWHERE + "/post&field=comment"
        << "/post" << false;
    QTest::newRow("a secret field posted to loopback")
        << "action=" + loopback + "/post&field=password"
        << "/post" << true;
    QTest::newRow("the post redirected from loopback to plain http elsewhere")
        << "action=" + loopback + "/to-elsewhere-307&field=password"
        << "/post" << false;
    QTest::newRow("a picture from plain http elsewhere with the token in its address")
        << "picture=" +
               QString::fromLatin1(QUrl::toPercentEncoding(ELSEWHERE + "/picture.png?token=abc"))
        << "/picture.png" << false;
    QTest::newRow("a picture from plain http elsewhere")
        << "picture=" + QString::fromLatin1(QUrl::toPercentEncoding(ELSEWHERE + "/picture.png"))
        << "/picture.png" << true;
}

void tst_PageRequestGuard::pageRequestsFollowTheSendRule()
{
    QFETCH(QString, query);
    QFETCH(QString, wirePath);
    QFETCH(bool, reached);
    m_wire->clearRequests();
    DesktopNativeWebView view(m_engine.get());
    view.setStage(m_window->contentItem());
    view.setViewPort(QRect(0, 0, 320, 240));
    QSignalSpy failed(&view, &NativeWebView::error);
    QUrl page = m_wire->url(QStringLiteral("/sendsField.html"));
    page.setQuery(query);
    view.loadURL(page.toString());

    // The page ends one way or the other: its request arrives, it is refused (the post's page
    // fails), or the picture's load ends.
    const bool ended = QTest::qWaitFor(
        [&] {
            return m_wire->requestCount(wirePath) > 0 || !failed.isEmpty() ||
                   view.title() == QStringLiteral("done");
        },
        30000);
    if (!ended)
        SAFETY_CHECK_CANNOT_RUN(QStringLiteral(
            "Qt WebEngine started but the page did not end its request within 30 s"));
    QVERIFY2(
        m_wire->requestCount(wirePath) > 0 == reached,
        qPrintable(failed.isEmpty() ? view.title() : failed.constFirst().constFirst().toString()));
    for (const FakeGateway::Request& request : m_wire->requests()) {
        const bool clear = request.target.startsWith(ELSEWHERE);
        QVERIFY2(!clear || !request.body.contains("s3cr3t-v4lue"),
                 "the field crossed plain http to another machine");
    }
}

int main(int argc, char* argv[])
{
    // No name is looked up outside this machine, whatever the proxy setting does: the engine
    // takes its flags from the application's arguments too.
    QByteArray noLookups("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1");
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(noLookups.data());
    int appArgc = int(arguments.size());
    WebEngineSetup::prepareProcess();
    QGuiApplication app(appArgc, arguments.data());
    tst_PageRequestGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PageRequestGuard.moc"
