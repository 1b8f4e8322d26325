/*
 * Tests how the image download controller links bus requests to the native loader's answers. A
 * fake loader records what it is asked and answers when the test calls finish(), while a recorder
 * on the bus collects the resulting events. One test checks that an answer repeats the request's
 * fields, the other that a second request waits its turn and replaces the first.
 */
#include "brochure/catalogue/controllers/ImageDownloadController.h"
#include "brochure/catalogue/events/NativeImageLoadEvent.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "support/BusRecorder.h"
#include "support/FakeNativeImageLoader.h"

#include <QTest>

class tst_ImageDownloadController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersCarryTheRequest_data();
    void answersCarryTheRequest();
    void oneRequestAtATime();
};

namespace {
// Builds the start event as a sender would. The name doubles as the end of the URL, so both can be
// checked from one string.
NativeImageLoadEvent request(const QString& name, bool small = false)
{
    return NativeImageLoadEvent(NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED,
                                QStringLiteral("https://img.example/") + name, name,
                                QStringLiteral("/storage/images/B1/large/"), small);
}
} // namespace

void tst_ImageDownloadController::answersCarryTheRequest_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<EventKey>("answer");
    QTest::newRow("saved") << NativeImageLoader::ACTION_SUCCESS
                           << NativeImageLoadEvent::NATIVE_DOWNLOAD_COMPLETE;
    QTest::newRow("failed") << NativeImageLoader::ACTION_FAILED
                            << NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL;
    // A status the controller does not know has to end as a failure, so that a request is still
    // answered.
    QTest::newRow("other status") << "SOMETHING_ELSE" << NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL;
}

void tst_ImageDownloadController::answersCarryTheRequest()
{
    QFETCH(QString, status);
    QFETCH(EventKey, answer);
    FakeNativeImageLoader loader;
    EventBus bus;
    Context context(bus);
    context.add<ImageDownloadController>(QStringLiteral("imageDownloadController"));
    context.start();
    // The recorder is attached after the start, so only events from the test's own steps are
    // counted.
    BusRecorder recorder(bus);

    // No request out: the notice is ignored.
    loader.finish(status);
    QCOMPARE(recorder.events().size(), 0);

    // Sent with the small flag set, because false is the default of this helper and would not show
    // that the flag was carried over.
    bus.dispatch(request(QStringLiteral("s1.jpg"), true));
    QCOMPARE(loader.requests.size(), 1);
    QCOMPARE(loader.requests.at(0).url, QStringLiteral("https://img.example/s1.jpg"));
    QCOMPARE(loader.requests.at(0).folderPath, QStringLiteral("/storage/images/B1/large/"));
    QCOMPARE(loader.requests.at(0).fileName, QStringLiteral("s1.jpg"));
    loader.finish(status);
    // Exactly one answer, of the kind the row expects. The loader reports only a status, so the
    // fields checked below must come from the request the controller kept.
    QCOMPARE(recorder.count(answer), 1);
    const NativeImageLoadEvent answered(recorder.last(answer));
    QCOMPARE(answered.imageURL(), QStringLiteral("https://img.example/s1.jpg"));
    QCOMPARE(answered.imageName(), QStringLiteral("s1.jpg"));
    QCOMPARE(answered.localPath(), QStringLiteral("/storage/images/B1/large/"));
    QVERIFY(answered.isSmallImage());
}

void tst_ImageDownloadController::oneRequestAtATime()
{
    FakeNativeImageLoader loader;
    EventBus bus;
    Context context(bus);
    context.add<ImageDownloadController>(QStringLiteral("imageDownloadController"));
    context.start();
    BusRecorder recorder(bus);

    // Both requests go out before any answer, which leaves the first one held by the loader and
    // the second waiting.
    bus.dispatch(request(QStringLiteral("old.jpg")));
    bus.dispatch(request(QStringLiteral("new.jpg")));
    // The newer request waits for the extension to answer the older one.
    QCOMPARE(loader.requests.size(), 1);
    // Answering the old request is what releases the new one, so the loader's count goes from one
    // to two within this call.
    loader.finish();
    QCOMPARE(loader.requests.size(), 2);
    QCOMPARE(loader.requests.at(1).fileName, QStringLiteral("new.jpg"));
    // The older answer belonged to a replaced job and is dropped.
    QCOMPARE(recorder.count(NativeImageLoadEvent::NATIVE_DOWNLOAD_COMPLETE), 0);
    // The second answer uses the failed status, so it cannot be mistaken for a late notice about
    // the first image.
    loader.finish(NativeImageLoader::ACTION_FAILED);
    QCOMPARE(recorder.count(NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL), 1);
    QCOMPARE(
        NativeImageLoadEvent(recorder.last(NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL)).imageName(),
        QStringLiteral("new.jpg"));
}

// Runs with a core application only, as nothing here needs a window.
QTEST_GUILESS_MAIN(tst_ImageDownloadController)
#include "tst_ImageDownloadController.moc"
