/*
 * Checks the environment and the graphics settings that prepareProcess() leaves behind for the web
 * engine. The sandbox test expects one of two outcomes depending on the user it runs as, and
 * init() clears both variables before each test and data row so that no result carries over.
 */
#include "platform/web/WebEngineSetup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTest>

// What the process sets before its application object so that the web engine can start.
class tst_WebEngineSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sandboxIsOffForRootOnly_data();
    void sandboxIsOffForRootOnly();
    void graphicsAreSharedForTheEngine();
};

void tst_WebEngineSetup::init()
{
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

void tst_WebEngineSetup::sandboxIsOffForRootOnly_data()
{
    QTest::addColumn<QByteArray>("flagsBefore");
    QTest::addColumn<QByteArray>("flagsAfter");
    QTest::newRow("no flags") << QByteArray() << QByteArray("--no-sandbox");
    QTest::newRow("the user's flags are kept")
        << QByteArray("--disable-gpu") << QByteArray("--disable-gpu --no-sandbox");
    // The flag is recognised wherever it stands in the list, and the order is left alone.
    QTest::newRow("given already: not twice")
        << QByteArray("--no-sandbox --disable-gpu") << QByteArray("--no-sandbox --disable-gpu");
}

void tst_WebEngineSetup::sandboxIsOffForRootOnly()
{
    QFETCH(QByteArray, flagsBefore);
    QFETCH(QByteArray, flagsAfter);
    if (!flagsBefore.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagsBefore);

    WebEngineSetup::prepareProcess();
    // Called twice on purpose: the second call must not append --no-sandbox again.
    WebEngineSetup::prepareProcess();
    // For an ordinary user nothing may change. In rows without flags the variable stays unset,
    // which qgetenv also reads as empty.
    if (!WebEngineSetup::runsAsRoot()) {
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), flagsBefore);
        return;
    }
    QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), flagsAfter);
}

void tst_WebEngineSetup::graphicsAreSharedForTheEngine()
{
    WebEngineSetup::prepareProcess();
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QCOMPARE(QQuickWindow::graphicsApi(), QSGRendererInterface::OpenGLRhi);
}

// No application object is created, since prepareProcess() has to run before one exists.
QTEST_APPLESS_MAIN(tst_WebEngineSetup)
#include "tst_WebEngineSetup.moc"
