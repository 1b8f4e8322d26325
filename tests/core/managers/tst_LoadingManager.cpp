/*
 * Checks the single busy overlay, its plain and sync forms, and the separate test popup. Tests
 * show an overlay, cast loaderObject() to the expected form, feed it progress data and read the
 * resulting texts. The manager is shared by the process, so the lock, the overlay, the popup and
 * the text lookup are all reset around each test. The lock matters most for call order: while
 * syncing runs, showing and hiding are ignored.
 */
#include "core/managers/BusyLoader.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SyncLoader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The lock has to go first, or hideBusyLoader() would do nothing and the overlay would leak into
// the next test. Clearing the lookup brings back the built-in texts.
void reset()
{
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    LoadingManager::removeTestPopup();
    LoadingManager::setTextLookup({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The values are variants so that rows can pass both strings and numbers.
QVariantMap progress(const QVariant& downloaded, const QVariant& total)
{
    return {{QStringLiteral("downloaded"), downloaded}, {QStringLiteral("total"), total}};
}
} // namespace

// One busy overlay at a time, the sync lock, and the progress lines of the two forms.
class tst_LoadingManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }
    void cleanup() { reset(); }

    void secondShowReplacesTheFirst();
    void syncLockIgnoresShowAndHide_data();
    void syncLockIgnoresShowAndHide();
    void plainOverlayProgressLine_data();
    void plainOverlayProgressLine();
    void syncOverlayTexts();
    void testPopupIsIndependent();
    void screensHideTheOverlay();
};

void tst_LoadingManager::secondShowReplacesTheFirst()
{
    QSignalSpy shown(LoadingManager::instance(), &LoadingManager::loaderShown);
    QSignalSpy hidden(LoadingManager::instance(), &LoadingManager::loaderHidden);
    LoadingManager::showBusyLoader();
    QObject* first = LoadingManager::loaderObject();
    LoadingManager::showBusyLoader(true);

    QVERIFY(LoadingManager::isOpen());
    QVERIFY(qobject_cast<SyncLoader*>(LoadingManager::loaderObject()));
    QCOMPARE(shown.count(), 2);
    // The second show hides the first overlay before its own counts, giving two shown signals and
    // one hidden signal that names the first object.
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(hidden.first().first().value<QObject*>(), first);

    // The second hide finds nothing to hide and emits nothing, so the hidden count ends at 2 and
    // not 3.
    LoadingManager::hideBusyLoader();
    LoadingManager::hideBusyLoader();
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!LoadingManager::loader());
    QCOMPARE(hidden.count(), 2);
}

void tst_LoadingManager::syncLockIgnoresShowAndHide_data()
{
    QTest::addColumn<bool>("overlayShown");
    QTest::newRow("sync overlay held") << true;
    QTest::newRow("nothing shown") << false;
}

void tst_LoadingManager::syncLockIgnoresShowAndHide()
{
    QFETCH(bool, overlayShown);
    // The overlay has to go up before the lock is set, because a show under the lock is ignored.
    if (overlayShown)
        LoadingManager::showBusyLoader(true);
    LoadingManager::setIsSyncingRunning(true);
    // This is null in the row without an overlay, so the comparison below covers both "same object
    // kept" and "still none".
    QObject* held = LoadingManager::loaderObject();
    QSignalSpy shown(LoadingManager::instance(), &LoadingManager::loaderShown);
    QSignalSpy hidden(LoadingManager::instance(), &LoadingManager::loaderHidden);

    LoadingManager::showBusyLoader();
    LoadingManager::hideBusyLoader();
    LoadingManager::showBusyLoader(false, true);

    QCOMPARE(LoadingManager::isOpen(), overlayShown);
    QCOMPARE(LoadingManager::loaderObject(), held);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(hidden.count(), 0);

    // Releasing the lock makes hiding work again, which lets a held overlay be taken down.
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    QVERIFY(!LoadingManager::isOpen());
}

// The line reads "downloaded - total". It stays empty when the overlay was shown without it, when
// either form of data is incomplete as in the row without a total, or when the variant is invalid.
void tst_LoadingManager::plainOverlayProgressLine_data()
{
    QTest::addColumn<bool>("withProgress");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("start-up form") << true << QVariant(progress("3", "12")) << "3 - 12";
    QTest::newRow("numbers from QML") << true << QVariant(progress(3, 12)) << "3 - 12";
    QTest::newRow("without the line") << false << QVariant(progress("3", "12")) << "";
    QTest::newRow("total missing") << true << QVariant(QVariantMap{{"downloaded", "3"}}) << "";
    QTest::newRow("no data") << true << QVariant() << "";
}

void tst_LoadingManager::plainOverlayProgressLine()
{
    QFETCH(bool, withProgress);
    QFETCH(QVariant, data);
    QFETCH(QString, expected);
    LoadingManager::showBusyLoader(false, withProgress, "ignored", "ignored");
    auto* loader = qobject_cast<BusyLoader*>(LoadingManager::loaderObject());
    QVERIFY(loader);
    QCOMPARE(loader->showProgress(), withProgress);
    loader->changeValue(data);
    QCOMPARE(loader->progressText(), expected);
}

void tst_LoadingManager::syncOverlayTexts()
{
    LoadingManager::showBusyLoader(true);
    auto* loader = qobject_cast<SyncLoader*>(LoadingManager::loaderObject());
    QCOMPARE(loader->headerText(), QStringLiteral("Please wait."));
    QCOMPARE(loader->bodyText(), QStringLiteral("Loading content."));
    QCOMPARE(loader->progressText(), QString());
    loader->changeValue(progress("3", "12"));
    QCOMPARE(loader->progressText(), QStringLiteral("3 of 12"));

    // An empty text falls back to the built-in one, so only the header changes here.
    LoadingManager::showBusyLoader(true, false, "Syncing", "");
    // Each show creates a new overlay, so the loader pointer must be fetched again before it is
    // read.
    loader = qobject_cast<SyncLoader*>(LoadingManager::loaderObject());
    QCOMPARE(loader->headerText(), QStringLiteral("Syncing"));
    QCOMPARE(loader->bodyText(), QStringLiteral("Loading content."));

    // The market's texts replace the built-in ones; a key the table lacks keeps its fallback.
    LoadingManager::setTextLookup([](const QString& key) {
        return key == "brochures_footer_subtext" ? QStringLiteral("de") : QString();
    });
    LoadingManager::showBusyLoader(true);
    loader = qobject_cast<SyncLoader*>(LoadingManager::loaderObject());
    loader->changeValue(progress("3", "12"));
    // Only the word between the numbers comes from the lookup. The header's key gets an empty
    // answer and keeps its fallback.
    QCOMPARE(loader->progressText(), QStringLiteral("3 de 12"));
    QCOMPARE(loader->headerText(), QStringLiteral("Please wait."));
}

// The test popup ignores the sync lock and does not count as an open overlay. Adding text creates
// the popup if needed, while addTestPopup() starts again with no lines.
void tst_LoadingManager::testPopupIsIndependent()
{
    LoadingManager::setIsSyncingRunning(true);
    LoadingManager::addTextInTestPopup("one");
    LoadingManager::addTextInTestPopup("two");
    QCOMPARE(LoadingManager::testPopup()->lines(), (QStringList{"one", "two"}));
    QVERIFY(!LoadingManager::isOpen());
    LoadingManager::addTestPopup();
    QCOMPARE(LoadingManager::testPopup()->lines(), QStringList());
    LoadingManager::removeTestPopup();
    QVERIFY(!LoadingManager::testPopup());
}

// A screen that gives up on what it was opening hides the overlay itself.
void tst_LoadingManager::screensHideTheOverlay()
{
    LoadingManager::showBusyLoader();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The source is compiled from the string; the URL only gives it a name and a base for relative
    // paths.
    component.setData("import QtQml\nimport Bexa.Core\nQtObject {\n"
                      "    Component.onCompleted: LoadingManager.hideBusyLoader()\n}\n",
                      QUrl(QStringLiteral("qrc:/HideProbe.qml")));
    // create() runs Component.onCompleted before it returns, so the overlay is already hidden when
    // the checks start. The probe is declared after the engine and so is destroyed before it.
    std::unique_ptr<QObject> probe(component.create());
    QVERIFY2(probe, qPrintable(component.errorString()));
    QVERIFY(!LoadingManager::isOpen());
}

QTEST_GUILESS_MAIN(tst_LoadingManager)
#include "tst_LoadingManager.moc"
