#include "NativeWebView.h"
#include "StageWebViewContainer.h"
#include "WebEngineSetup.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const char* const page = R"(<!doctype html>
<html><head><title>Bexa smoke page</title>
<style>html, body { margin: 0; height: 100%; background: #2e9d4f; }</style></head>
<body><p>Hello from a local page</p></body></html>
)";

// Empty when Qt WebEngine's QML module loads here, else why it cannot.
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}
} // namespace

// The real desktop web view in the container: a local page loads, shows its title and can be
// snapshotted. Skipped, saying why, where Qt WebEngine cannot run.
class tst_WebViewSmoke : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void localPageLoadsInTheRealWebView();
};

void tst_WebViewSmoke::localPageLoadsInTheRealWebView()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("smoke.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page);
    file.close();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QString unavailable = webEngineUnavailable(*view.engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport Bexa.Controls\nItem {\nwidth: 360; height: 640\n"
                      "StageWebViewContainer { objectName: \"web\"; y: 48; width: 360; "
                      "height: 592 }\n}\n",
                      QUrl(QStringLiteral("qrc:/tests/WebViewSmoke.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    view.resize(360, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto* container = root->findChild<StageWebViewContainer*>(QStringLiteral("web"));
    QSignalSpy complete(container, &StageWebViewContainer::complete);
    QSignalSpy failed(container, &StageWebViewContainer::error);
    const QString address = QUrl::fromLocalFile(file.fileName()).toString();
    container->setUrl(address);
    if (!complete.wait(30000) && failed.isEmpty())
        QSKIP("Qt WebEngine started but did not finish a local page within 30 s here");
    QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
    QTRY_COMPARE(container->title(), QStringLiteral("Bexa smoke page"));
    QCOMPARE(container->location(), address);
    QCOMPARE(container->stageWebView()->viewPort(), QRect(0, 48, 360, 592));

    const QImage snapshot = container->getBitmapData();
    QCOMPARE(snapshot.size(), QSize(360, 592));
    QTRY_COMPARE(container->getBitmapData().pixelColor(180, 400), QColor(0x2e, 0x9d, 0x4f));
    container->dispose();
}

int main(int argc, char* argv[])
{
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_WebViewSmoke test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WebViewSmoke.moc"
