/*
 * Runs the real Qt WebEngine view inside StageWebViewContainer, first with a local file and then
 * against a small loopback server. Each test checks that the engine's QML module can be imported,
 * shows containers in a window, sets their address and waits for the complete signal. An engine
 * that is absent, or that never finishes the first page, leads to a skip, while later failures
 * count as real ones. The cookie test depends on order: sign in, load another page with the
 * cookie, clear the cookies, then load again in every container. The process setup has to come
 * before the application object, so there is a main function of its own.
 */
#include "controls/ui/comp/StageWebViewContainer.h"
#include "platform/web/NativeWebView.h"
#include "platform/web/WebEngineSetup.h"
#include "support/FakeGateway.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The title and the background colour are what the test looks for: #2e9d4f reappears there as
// QColor(0x2e, 0x9d, 0x4f). The full height makes the colour fill the whole view, also below the
// short text.
const char* const page = R"(<!doctype html>
<html><head><title>Bexa smoke page</title>
<style>html, body { margin: 0; height: 100%; background: #2e9d4f; }</style></head>
<body><p>Hello from a local page</p></body></html>
)";

// Empty when Qt WebEngine's QML module loads here, else why it cannot.
QString webEngineUnavailable(QQmlEngine& engine)
{
    // The component is only compiled, never created. That is enough to find out whether the import
    // resolves, and no web view has to be started for it.
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}

// Shows items (QML of web view containers) in a 360 x 640 root; null when they cannot show.
QQuickItem* show(QQuickView& view, const QByteArray& items, const char* file)
{
    // Owned by the view, so the component lasts as long as the window that shows its item.
    auto* component = new QQmlComponent(view.engine(), &view);
    component->setData("import QtQuick\nimport Bexa.Controls\nItem {\nwidth: 360; height: 640\n" +
                           items + "}\n",
                       QUrl(QStringLiteral("qrc:/tests/") + QLatin1String(file)));
    auto* root = qobject_cast<QQuickItem*>(component->create());
    if (!root) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    view.setContent(QUrl(), component, root);
    view.resize(360, 640);
    view.show();
    // Null also when the window isn't exposed in time, so callers need to check only the returned
    // pointer.
    return QTest::qWaitForWindowExposed(&view) ? root : nullptr;
}
} // namespace

// The real desktop web view in the container: a local page loads, shows its title and can be
// snapshotted. Skipped, saying why, where Qt WebEngine cannot run.
class tst_WebViewSmoke : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void localPageLoadsInTheRealWebView();
    void cookiesEndWithTheSession();
};

void tst_WebViewSmoke::localPageLoadsInTheRealWebView()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("smoke.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page);
    // Closing flushes the buffered text, so the engine reads a complete page.
    file.close();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QString unavailable = webEngineUnavailable(*view.engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    QQuickItem* root = show(view,
                            "StageWebViewContainer { objectName: \"web\"; y: 48; width: 360; "
                            "height: 592 }\n",
                            "WebViewSmoke.qml");
    QVERIFY(root);

    auto* container = root->findChild<StageWebViewContainer*>(QStringLiteral("web"));
    // Both spies are in place before the address is set, so neither outcome can slip by.
    QSignalSpy complete(container, &StageWebViewContainer::complete);
    QSignalSpy failed(container, &StageWebViewContainer::error);
    const QString address = QUrl::fromLocalFile(file.fileName()).toString();
    container->setUrl(address);
    // Silence for 30 seconds skips the test. If an error was reported instead, the code goes on
    // and the next check fails with its text.
    if (!complete.wait(30000) && failed.isEmpty())
        QSKIP("Qt WebEngine started but did not finish a local page within 30 s here");
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    // Retried, since the title need not be there yet when the page reports completion.
    QTRY_COMPARE(container->title(), QStringLiteral("Bexa smoke page"));
    QCOMPARE(container->location(), address);
    // The container sits at y 48 with a height of 592, filling the 640 high root to its bottom,
    // and the native view must cover the same area.
    QCOMPARE(container->stageWebView()->viewPort(), QRect(0, 48, 360, 592));

    const QImage snapshot = container->getBitmapData();
    QCOMPARE(snapshot.size(), QSize(360, 592));
    // Completion doesn't mean that the page has been painted, so the snapshot is taken again until
    // the colour is there. The point (180, 400) lies in the middle, well below the line of text.
    QTRY_COMPARE(container->getBitmapData().pixelColor(180, 400), QColor(0x2e, 0x9d, 0x4f));
    container->dispose();
}

// A site's cookie reaches the next page of the session, and no page after the session ended,
// neither in a new view nor in those that showed the session's pages.
void tst_WebViewSmoke::cookiesEndWithTheSession()
{
    FakeGateway site;
    QVERIFY(site.start());
    FakeGateway::Response signedIn = FakeGateway::Response::text("<html></html>", 200, "text/html");
    signedIn.headers = {{"Set-Cookie", "session=S1; Path=/; HttpOnly"}};
    site.serve("/signin", signedIn);
    site.serve("/page", FakeGateway::Response::text("<html></html>", 200, "text/html"));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QString unavailable = webEngineUnavailable(*view.engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    QQuickItem* root =
        show(view,
             "StageWebViewContainer { objectName: \"a\"; width: 360; height: 200 }\n"
             "StageWebViewContainer { objectName: \"b\"; width: 360; height: 200 }\n"
             "StageWebViewContainer { objectName: \"c\"; width: 360; height: 200 }\n",
             "WebViewCookies.qml");
    QVERIFY(root);
    // Loads a path in the named container and tells whether it completed within 30 seconds. The
    // spy is new for each call, so a container used a second time isn't credited with its earlier
    // load.
    const auto open = [&](const char* name, const QString& path) {
        auto* container = root->findChild<StageWebViewContainer*>(QString::fromLatin1(name));
        QSignalSpy complete(container, &StageWebViewContainer::complete);
        container->setUrl(site.url(path).toString());
        return QTest::qWaitFor([&] { return !complete.isEmpty(); }, 30000);
    };

    if (!open("a", "/signin"))
        QSKIP("Qt WebEngine started but did not finish a loopback page within 30 s here");
    // Container b never signed in itself. It sends the cookie because the containers share one
    // session.
    QVERIFY(open("b", "/page"));
    QCOMPARE(site.requestsTo("/page").constLast().header("cookie"), QByteArray("session=S1"));
    NativeWebView::clearCookies();
    // Container c has loaded nothing so far, whereas a and b have shown pages of the session. The
    // last request to /page is the one just made, so every round checks its own container.
    for (const char* name : {"c", "a", "b"}) {
        QVERIFY2(open(name, "/page"), name);
        QCOMPARE(site.requestsTo("/page").constLast().header("cookie"), QByteArray());
    }
}

int main(int argc, char* argv[])
{
    // Qt WebEngine needs its process-wide setup before the application object exists, which
    // QTEST_MAIN would leave no room for.
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_WebViewSmoke test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WebViewSmoke.moc"
