/*
 * Checks the event classes that brochure downloads use on the bus: the class and type text of
 * their keys, and what survives a copy. Keys are compared against literal strings, so a renamed
 * constant text shows up as a failing row. The copy tests clone an event, read it back through the
 * base class or a wrapper of its own class, and compare payload and flags. A last test covers the
 * image request, which is turned into its answer by changing only the type.
 */
#include "brochure/catalogue/events/DownloadEvent.h"
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/catalogue/events/NativeImageLoadEvent.h"
#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/vo/BrochureModelEventVO.h"
#include "shell/events/BrochureModelEvents.h"

#include <QSet>
#include <QTest>

class tst_CatalogueEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constants_data();
    void constants();
    void typesAreDistinct();
    void copiesKeepTypeAndPayload();
    void nativeRequestKeepsItsFields();
};

// Pairs each constant with the class name and type text it must carry. The texts are written out
// rather than taken from the constants, since otherwise the check would compare a value with
// itself.
void tst_CatalogueEvents::constants_data()
{
    QTest::addColumn<EventKey>("key");
    QTest::addColumn<QString>("eventClass");
    QTest::addColumn<QString>("type");
    const struct {
        EventKey key;
        const char* eventClass;
        const char* type;
    } rows[] = {
        {BrochureModelEvents::BROCHURE_DATA_LOADED, "BrochureModelEvents", "brochure_data_loaded"},
        {BrochureModelEvents::BROCHURE_FULL_PROGRESS, "BrochureModelEvents",
         "brochure_full_progress"},
        {BrochureModelEvents::BROCHURE_MINI_PROGRESS, "BrochureModelEvents",
         "brochure_mini_progress"},
        {BrochureModelEvents::BROCHURE_CANCEL, "BrochureModelEvents", "brochure_cancel"},
        {BrochureModelEvents::NO_NETWORK_MESSAGE, "BrochureModelEvents", "no_network_message"},
        {BrochureModelEvents::BROCHURE_INITIATED, "BrochureModelEvents", "brochure_initiated"},
        {BrochureModelEvents::ENABLE_BROCHURE_DELETE_BUTTON, "BrochureModelEvents",
         "enable_brochure_delete_button"},
        {DownloadEvent::DOWNLOAD_STARTED, "DownloadEvent", "download_started"},
        {DownloadEvent::DOWNLOAD_PROGRESS, "DownloadEvent", "download_progress"},
        {DownloadEvent::DOWNLOAD_COMPLETE, "DownloadEvent", "download_complete"},
        {NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED, "NativeImageLoadEvent",
         "native_download_started"},
        {NativeImageLoadEvent::NATIVE_DOWNLOAD_COMPLETE, "NativeImageLoadEvent",
         "native_download_complete"},
        {NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL, "NativeImageLoadEvent",
         "native_download_fail"},
        {SpreadDownloadEvent::DOWNLOAD_COMPLETE, "SpreadDownloadEvent", "download_complete"},
        {ImageDownloadEvent::DOWNLOAD_COMPLETE, "ImageDownloadEvent", "download_complete"},
        {ImageDownloadEvent::DOWNLOAD_FAIL, "ImageDownloadEvent", "download_fail"},
    };
    // Rows are named by type text alone, so three of them are called download_complete; the class
    // column tells them apart.
    for (const auto& row : rows)
        QTest::newRow(row.type) << row.key << QString::fromLatin1(row.eventClass)
                                << QString::fromLatin1(row.type);
}

// Both halves of the key are compared, because the type text alone does not identify an event.
void tst_CatalogueEvents::constants()
{
    QFETCH(EventKey, key);
    QFETCH(QString, eventClass);
    QFETCH(QString, type);
    QCOMPARE(key.eventClass, eventClass);
    QCOMPARE(key.type, type);
}

void tst_CatalogueEvents::typesAreDistinct()
{
    // The same string in two classes is two types: handlers of one never see the other's.
    const QList<EventKey> keys{DownloadEvent::DOWNLOAD_COMPLETE,
                               SpreadDownloadEvent::DOWNLOAD_COMPLETE,
                               ImageDownloadEvent::DOWNLOAD_COMPLETE};
    // The set removes equal keys, so a size of 3 shows that equality takes the class into account.
    QCOMPARE(QSet<EventKey>(keys.begin(), keys.end()).size(), 3);
    // Confirms that the texts really are the same; with different texts the check above would pass
    // without proving anything about classes.
    QCOMPARE(DownloadEvent::DOWNLOAD_COMPLETE.type, SpreadDownloadEvent::DOWNLOAD_COMPLETE.type);
}

// Each event is cloned and the clone is inspected, never the original. The payloads are filled
// with values unlike the defaults, so a clone that lost them would not compare equal.
void tst_CatalogueEvents::copiesKeepTypeAndPayload()
{
    BrochureModelEventVO payload;
    payload.currentBrochure.brochureID = QStringLiteral("B1");
    payload.currentBrochureIndex = 2;
    payload.currentSpread.spreadID = QStringLiteral("S4");
    const BrochureModelEvents model(BrochureModelEvents::BROCHURE_FULL_PROGRESS,
                                    QVariant::fromValue(payload));
    // Held as a plain Event on purpose: type and payload must survive without the derived class,
    // as a handler that takes the base type sees them.
    const Event modelCopy = model.clone();
    QVERIFY(modelCopy.is(BrochureModelEvents::BROCHURE_FULL_PROGRESS));
    QCOMPARE(modelCopy.data().value<BrochureModelEventVO>(), payload);

    DownloadProgressVO progress;
    progress.brochureID = QStringLiteral("B1");
    progress.totalDownloadsNum = 4;
    progress.spreadIndex = 3;
    const DownloadEvent download(DownloadEvent::DOWNLOAD_PROGRESS, progress);
    // Wrapping the clone in its own class again gives access to the typed payload, which must
    // equal the one passed in.
    const DownloadEvent downloadCopy(download.clone());
    QVERIFY(downloadCopy.is(DownloadEvent::DOWNLOAD_PROGRESS));
    QCOMPARE(downloadCopy.downloadProgressVO(), progress);
    // No flags were passed, so these are the defaults: the event bubbles and cannot be cancelled.
    QVERIFY(downloadCopy.bubbles());
    QVERIFY(!downloadCopy.cancelable());

    const SpreadDownloadEvent spread(SpreadDownloadEvent::DOWNLOAD_COMPLETE, progress);
    const SpreadDownloadEvent spreadCopy(spread.clone());
    QVERIFY(spreadCopy.is(SpreadDownloadEvent::DOWNLOAD_COMPLETE));
    QCOMPARE(spreadCopy.downloadProgressVO(), progress);
    QVERIFY(spreadCopy.bubbles());

    const QVariantMap request{{QStringLiteral("url"), QStringLiteral("https://x.example/a.jpg")}};
    // Both flags are the reverse of the defaults checked for the download event, bubbles false and
    // cancelable true. A clone that fell back to those defaults would fail the last two checks.
    const ImageDownloadEvent file(ImageDownloadEvent::DOWNLOAD_FAIL, request, false, true);
    const Event fileCopy = file.clone();
    QVERIFY(fileCopy.is(ImageDownloadEvent::DOWNLOAD_FAIL));
    QCOMPARE(fileCopy.data().toMap(), request);
    QVERIFY(!fileCopy.bubbles());
    QVERIFY(fileCopy.cancelable());
}

// Follows a request through the two steps that must not lose its fields: a clone, and then
// withType(), which makes an answer out of it.
void tst_CatalogueEvents::nativeRequestKeepsItsFields()
{
    const NativeImageLoadEvent request(
        NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED, QStringLiteral("https://x.example/s.jpg"),
        QStringLiteral("s.jpg"), QStringLiteral("/r/images/B/small/"), true);
    const NativeImageLoadEvent copy(request.clone());
    const NativeImageLoadEvent answer = copy.withType(NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL);
    // The same four fields are checked on the clone and on the answer, so a loss can be placed at
    // either step.
    for (const NativeImageLoadEvent& event : {copy, answer}) {
        QCOMPARE(event.imageURL(), QStringLiteral("https://x.example/s.jpg"));
        QCOMPARE(event.imageName(), QStringLiteral("s.jpg"));
        QCOMPARE(event.localPath(), QStringLiteral("/r/images/B/small/"));
        QVERIFY(event.isSmallImage());
    }
    // Only the type may differ on the answer. It has to be the new one, or handlers waiting for a
    // failure would not match it.
    QVERIFY(answer.is(NativeImageLoadEvent::NATIVE_DOWNLOAD_FAIL));
    // Left out of the constructor, the small flag is false, so a caller has to ask for a small
    // image explicitly.
    QVERIFY(!NativeImageLoadEvent(NativeImageLoadEvent::NATIVE_DOWNLOAD_STARTED, {}, {}, {})
                 .isSmallImage());
}

QTEST_GUILESS_MAIN(tst_CatalogueEvents)
#include "tst_CatalogueEvents.moc"
