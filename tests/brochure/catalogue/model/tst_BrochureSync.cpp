/*
 * Holds a few brochures through a harness, feeds SyncModel::onSync a list that differs from them
 * in a known way, then compares memory, stored rows and product rows. The data-driven tests keep
 * the setup fixed and name the expected result in each row. Identity matters as much as content:
 * an untouched brochure must be the same record as before, a re-read one a different record. The
 * last test builds its own container, starts from SyncManager instead, and finishes covers and
 * moves the clock by hand.
 */
#include "brochure/CatalogueHarness.h"
#include "brochure/HeldBrochures.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/events/AppErrorEvent.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/storage/AppStorage.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/managers/SyncManager.h"
#include "launch/model/SyncModel.h"
#include "shell/events/BrochureModelEvents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
using Brochure = BrochureModel::Brochure;
// Later than the stamp of the held records, which the row about T and blanks in updateCheck_data
// shows to be 2016-01-02 10:00:00, so an entry carrying this one counts as changed.
const QString CHANGED = QStringLiteral("2016-02-20T08:30:00");

// Numbers follow the position, counted from 1: the ids b0 and b1 give entries numbered "1" and
// "2", the same numbers the tests give the held records.
QJsonArray entriesOf(const QStringList& ids)
{
    QJsonArray entries;
    for (int i = 0; i < ids.size(); ++i)
        entries.append(listEntry(ids[i], 16, 3, QString::number(i + 1)));
    return entries;
}
} // namespace

// The merge of a new brochure list into the held one during a sync, on real plain and native
// database files: what is removed, read again, kept and added, and that every merge hands back
// to the cover step.
class tst_BrochureSync : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around every test function and every data row, so each row
    // starts with a new harness and nothing held.
    void init();
    void cleanup();

    void removesExactlyTheBrochuresTheListLacks();
    void updateCheck_data();
    void updateCheck();
    void newEntries_data();
    void newEntries();
    void syncRunsThroughTheSyncManager();

private:
    std::unique_ptr<CatalogueHarness> h;
    // Built from the model and the two databases of h, so it has to be assigned again whenever h
    // is replaced.
    HeldBrochures held;
};

void tst_BrochureSync::init()
{
    h = std::make_unique<CatalogueHarness>();
    // A failed check in init makes Qt Test skip the test function, so the tests can use h and held
    // without checking them first.
    QVERIFY(h->start());
    held = {h->model, h->local, h->native};
    h->neighbours->syncing = true;
    h->model->resetForSync();
}

void tst_BrochureSync::cleanup()
{
    h.reset();
}

// b00 to b11 are held and the list leaves out b02 and b10. With two gaps, a removal that forgets
// how later positions shift would take a wrong neighbour and fail the comparison.
void tst_BrochureSync::removesExactlyTheBrochuresTheListLacks()
{
    QStringList ids;
    QList<Brochure> before;
    for (int i = 0; i < 12; ++i) {
        // Padded to two digits, so 2 gives "b02" and 11 gives "b11".
        ids.append(QStringLiteral("b%1").arg(i, 2, 10, QLatin1Char('0')));
        before.append(held.hold(HeldBrochures::record(ids.last(), QString::number(i + 1))));
        QVERIFY(before.last());
    }
    // A spread file of a brochure that goes.
    const QString file =
        AppStorage::pathOfAddress(before[2]->pagesCollection[0].mediumImagePathLocal);
    // QFile creates a file but not its folders, so the path has to exist before open.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile image(file);
    QVERIFY(image.open(QIODevice::WriteOnly) && image.write("png") == 3);
    image.close();

    QStringList kept = ids;
    // The higher position goes first. Removing position 2 first would shift the rest down, and
    // removeAt(10) would then take b11 instead of b10.
    kept.removeAt(10);
    kept.removeAt(2);
    QJsonArray entries;
    // The number comes from the position in ids, not from the shortened list: b03 is sent as "4",
    // just as it is held.
    for (int i = 0; i < 12; ++i) {
        if (kept.contains(ids[i]))
            entries.append(listEntry(ids[i], 16, 3, QString::number(i + 1)));
    }
    h->syncModel->onSync(entries);

    // Order is compared too, in memory and in the stored rows. The stored rows are already up to
    // date here because the cover step finishes within the call.
    QCOMPARE(held.heldIds(), kept);
    QCOMPARE(held.storedIds(), kept);
    for (const QString& gone : {ids[2], ids[10]}) {
        // The id of a removed brochure stays as a key with an empty value. value() returns the
        // same for an unknown key, so contains() is what tells the two apart.
        QVERIFY(h->model->brochureIdMap.contains(gone));
        QVERIFY(!h->model->brochureIdMap.value(gone));
        QCOMPARE(held.productRows(gone), 0);
    }
    // Positions differ between the lists after a gap: kept[2] is b03, which is before[3], so the
    // original is looked up by id.
    for (int i = 0; i < kept.size(); ++i) {
        // Unchanged and not fully downloaded: the very records, not read again.
        QCOMPARE(h->model->brochuresCollection[i], before[ids.indexOf(kept[i])]);
        QCOMPARE(held.productRows(kept[i]), 1);
    }
    QCOMPARE(h->syncModel->totalDownloadedFull, 0);
    // The merge takes away the record and its rows but leaves the image on disk, even though its
    // brochure b02 is gone.
    QVERIFY(QFile::exists(file));
    // Every cover is on the device, so the cover step ends at once.
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_LOAD_COMPLETE), 1);
}

// Each row edits the entry of b0: "change" overwrites keys, "dropped" removes them. "counted" is
// the expected totalDownloadedFull, which also goes up for a brochure that is checked and then
// removed.
void tst_BrochureSync::updateCheck_data()
{
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("fullyDownloaded");
    QTest::addColumn<bool>("rep");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("counted");

    const QJsonObject changed{{"updatedAt", CHANGED}};
    // Takes its object by value and adds the changed stamp, so a row needs to name just its other
    // keys.
    auto with = [&](QJsonObject extra) {
        extra.insert("updatedAt", CHANGED);
        return extra;
    };
    QTest::newRow("unchanged, not fully downloaded")
        << QJsonObject() << QStringList() << false << false << "untouched" << 0;
    // Being fully downloaded is enough for a new read, even with an equal stamp.
    QTest::newRow("unchanged, fully downloaded")
        << QJsonObject() << QStringList() << true << false << "reread" << 1;
    QTest::newRow("stamp changed, isActive the number 1")
        << with({{"isMarketDefaultBrochure", "1"}}) << QStringList() << false << false << "reread"
        << 1;
    QTest::newRow("stamp changed, isActive the text 1")
        << with({{"isActive", "1"}}) << QStringList() << false << false << "reread" << 1;
    // The stamps are compared after evening out the T and the blanks, so this text equals the held
    // stamp and nothing is read.
    QTest::newRow("stamps differ only by T and blanks")
        << QJsonObject{{"updatedAt", " 2016-01-02 10:00:00"}} << QStringList() << false << false
        << "untouched" << 0;
    QTest::newRow("changed, now inactive")
        << with({{"isActive", "0"}}) << QStringList() << false << false << "removed" << 1;
    // A missing isActive counts as inactive, like "0".
    QTest::newRow("changed, no isActive")
        << changed << QStringList{"isActive"} << false << false << "removed" << 1;
    // The number 1 and the text "1" count as active, but a JSON true does not. The stamp is equal
    // here; the full download is what brings the entry to this check.
    QTest::newRow("fully downloaded, isActive true")
        << QJsonObject{{"isActive", true}} << QStringList() << true << false << "removed" << 1;
    QTest::newRow("representative-only, customer")
        << with({{"isRepOnly", 1}}) << QStringList() << false << false << "removed" << 1;
    QTest::newRow("representative-only, representative")
        << with({{"isRepOnly", "1"}}) << QStringList() << false << true << "reread" << 1;
    // Without a stamp the entry is passed over before the full download counts, unlike in the
    // second row.
    QTest::newRow("no updatedAt, fully downloaded")
        << QJsonObject() << QStringList{"updatedAt"} << true << false << "untouched" << 0;
    // An entry whose parts have the wrong form leaves the held brochure as it is and is not
    // counted, whatever its stamp says. The next row shows the same for a size sent as text.
    QTest::newRow("null coverPage, stamp changed")
        << with({{"coverPage", QJsonValue::Null}}) << QStringList() << false << false << "untouched"
        << 0;
    QTest::newRow("sizes a text, fully downloaded")
        << QJsonObject{{"downloadSize", "300"}} << QStringList() << true << false << "untouched"
        << 0;
}

void tst_BrochureSync::updateCheck()
{
    QFETCH(QJsonObject, change);
    QFETCH(QStringList, dropped);
    QFETCH(bool, fullyDownloaded);
    QFETCH(bool, rep);
    QFETCH(QString, outcome);
    QFETCH(int, counted);
    h->config->userVO().isRep = rep ? 1 : 0;
    BrochureVO record = HeldBrochures::record("b0", "1");
    record.isDownloadedFull = fullyDownloaded ? 1 : 0;
    // Set so that the check on spreadLoaded below can tell a carried-over value from a fresh one.
    record.spreadLoaded = 1;
    const Brochure before = held.hold(record);
    QVERIFY(before);
    // A neighbour with an unchanged entry. It must survive each outcome and add nothing to the
    // count.
    QVERIFY(held.hold(HeldBrochures::record("b1", "2")));

    QJsonObject entry = listEntry("b0", 16, 3, "1");
    for (auto it = change.begin(); it != change.end(); ++it)
        entry[it.key()] = it.value();
    for (const QString& key : dropped)
        entry.remove(key);
    h->syncModel->onSync({entry, listEntry("b1", 16, 3, "2")});

    QCOMPARE(h->syncModel->totalDownloadedFull, counted);
    const Brochure after = h->model->brochureIdMap.value("b0");
    if (outcome == "removed") {
        QCOMPARE(held.heldIds(), QStringList{"b1"});
        QVERIFY(!after);
        QCOMPARE(held.storedIds(), QStringList{"b1"});
        QCOMPARE(held.productRows("b0"), 0);
        return;
    }
    QCOMPARE(held.heldIds(), (QStringList{"b0", "b1"}));
    QCOMPARE(held.productRows("b0"), 1);
    if (outcome == "untouched") {
        QCOMPARE(after, before);
        // Held records are titled "Held b0" and list entries "Brochure b0", so the title shows
        // which source a record was filled from.
        QCOMPARE(after->title, QStringLiteral("Held b0"));
        QCOMPARE(after->coverPage.mediumImagePath, record.coverPage.mediumImagePath);
        return;
    }
    QVERIFY(after != before);
    // The new record takes the place of the old one in the collection, not a place at the end.
    QCOMPARE(h->model->brochuresCollection.first(), after);
    QCOMPARE(after->title, QStringLiteral("Brochure b0"));
    QCOMPARE(after->titleCampaign, QStringLiteral("[C]3 - Brochure b0"));
    QCOMPARE(after->isSyncUpdate, 1);
    // The row id is carried over, which is what lets saveItem below replace the stored row; with a
    // fresh id there would be three rows instead of two.
    QCOMPARE(after->id, before->id);
    QCOMPARE(after->spreadLoaded, 1.0);
    QCOMPARE(after->isDownloadedFull, record.isDownloadedFull);
    QCOMPARE(after->pagesCollection, record.pagesCollection);
    QCOMPARE(after->downloadSizeFull, QStringLiteral("400 KB"));
    QCOMPARE(after->fullBrochureDownloadSizeLarge, 0.0);
    // The cover takes the new addresses and keeps its local files, to be fetched again.
    QCOMPARE(after->coverPage.mediumImagePath, QStringLiteral("http://img/b0/cover-l.jpg"));
    QCOMPARE(after->coverPage.smallImagePath, QStringLiteral("http://img/b0/cover-s.jpg"));
    QCOMPARE(after->coverPage.mediumImagePathLocal, record.coverPage.mediumImagePathLocal);
    QCOMPARE(after->backPage.mediumImagePath, QStringLiteral("http://img/b0/back-l.jpg"));
    // Marked as not downloaded so that the cover step asks for it, as the job for b0 in the next
    // check confirms.
    QCOMPARE(after->isCoverDownloaded, 0);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b0"));
    if (after->isMarketDefaultBrochure == 1)
        QCOMPARE(h->model->marketDefaultBrochure, after);
    // Saving it replaces its stored row.
    QVERIFY(h->local->saveItem(*after));
    const QList<BrochureVO> rows = h->local->getAllItems<BrochureVO>();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().title, QStringLiteral("Brochure b0"));
}

void tst_BrochureSync::newEntries_data()
{
    QTest::addColumn<QJsonArray>("extra");
    QTest::addColumn<QStringList>("expected");

    // Sent without an id, the entry has nothing to be held under and must be skipped without
    // stopping the merge.
    QJsonObject withoutId = listEntry("n1", 16, 3, "3");
    withoutId.remove("id");
    QTest::newRow("new active entry appended")
        << QJsonArray{listEntry("n1", 16, 3, "3")} << QStringList{"b0", "b1", "n1"};
    QTest::newRow("new inactive entry")
        << QJsonArray{listEntry("n1", 16, 3, "3", {{"isActive", "0"}})} << QStringList{"b0", "b1"};
    QTest::newRow("new entry with a null coverPage")
        << QJsonArray{listEntry("n1", 16, 3, "3", {{"coverPage", QJsonValue::Null}})}
        << QStringList{"b0", "b1"};
    QTest::newRow("new entry without id") << QJsonArray{withoutId} << QStringList{"b0", "b1"};
    QTest::newRow("entry that is no object") << QJsonArray{"n1"} << QStringList{"b0", "b1"};
    // With this stamp a first entry for b0 would cause a new read. As the second one for the same
    // id it is ignored: b0 stays the same record and is neither doubled nor counted.
    QTest::newRow("second entry of a held id")
        << QJsonArray{listEntry("b0", 16, 3, "1", {{"updatedAt", CHANGED}})}
        << QStringList{"b0", "b1"};
}

void tst_BrochureSync::newEntries()
{
    QFETCH(QJsonArray, extra);
    QFETCH(QStringList, expected);
    const Brochure b0 = held.hold(HeldBrochures::record("b0", "1"));
    QVERIFY(b0);
    QVERIFY(held.hold(HeldBrochures::record("b1", "2")));
    QJsonArray entries = entriesOf({"b0", "b1"});
    // as_const keeps the loop from detaching, and so copying, the shared array.
    for (const QJsonValue& entry : std::as_const(extra))
        entries.append(entry);
    h->syncModel->onSync(entries);

    QCOMPARE(held.heldIds(), expected);
    QCOMPARE(h->model->brochureIdMap.value("b0"), b0);
    // New brochures are not counted; the total covers held ones that were read again or dropped
    // after the check.
    QCOMPARE(h->syncModel->totalDownloadedFull, 0);
    // The merge always hands back: a new brochure's cover is asked for, else the step ends.
    if (expected.contains("n1"))
        QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("n1"));
    else
        QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_LOAD_COMPLETE), 1);
}

// A sync's brochure step through the sync manager: the list answer merged, the re-read
// brochure's data read as an update of its kept spreads and rows, the cover step's progress
// counted against the re-read brochures, and the sync going on after the chain.
void tst_BrochureSync::syncRunsThroughTheSyncManager()
{
    // A container of its own, with the sync manager and what it needs.
    h.reset();
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start([](Context& context) {
        context.add<EncryptedLocalDataModel>("encryptLocalModel");
        context.add<SyncModel>("syncModel");
        context.add<ServiceURLModel>("serviceURLModel");
        context.add<CodeLookupConfigModel>("codeLookupConfigModel");
        context.add<AddressCSVModel>("addressCSVModel");
        context.add<PhoneCSVModel>("phoneCSVModel");
        context.add<SyncManager>("syncManager");
    }));
    QVERIFY(h->context->get<EncryptedLocalDataModel>()->connect());
    // The values set by init belong to the harness destroyed above.
    held = {h->model, h->local, h->native};
    BrochureVO full = HeldBrochures::record("b1", "2");
    // The full download makes b1 the one held brochure to be read again. b0 is unchanged, b2 is
    // missing from the list and n3 is new.
    full.isDownloadedFull = 1;
    QVERIFY(held.hold(HeldBrochures::record("b0", "1")));
    QVERIFY(held.hold(full));
    QVERIFY(held.hold(HeldBrochures::record("b2", "3")));
    h->neighbours->syncing = true;
    h->context->get<SyncModel>()->setIsSyncing(1);
    h->serveList(
        {listEntry("b0", 16, 3, "1"), listEntry("b1", 16, 3, "2"), listEntry("n3", 16, 3, "4")});
    h->gateway->handle("/getBrochureData", [](const FakeGateway::Request& request) {
        const QString number = request.json()
                                   .object()
                                   .value("getBrochureData")
                                   .toObject()
                                   .value("brochureNum")
                                   .toString();
        // Answers by number: "2" is b1, and any other number is taken for n3, the remaining
        // brochure whose data is expected to be asked for.
        const QString id = number == "2" ? "b1" : "n3";
        const QJsonObject product = productObject("p-" + id, id + "-1", {{"name", "Renamed"}});
        return FakeGateway::Response::json(
            dataAnswer({{"brochureName", "Data of " + id},
                        {"spreads", QJsonArray{spreadObject(id + "-s1", "inner", {product})}}}));
    });

    h->context->get<SyncManager>()->loadBrochure();
    // Covers are fetched one at a time. The second job appears after completeCover has ended the
    // first and the data of b1 has been read.
    QVERIFY(QTest::qWaitFor([&] { return h->neighbours->jobs.size() == 1; }));
    QCOMPARE(held.heldIds(), (QStringList{"b0", "b1", "n3"}));
    // Until the chain's end the stored list stays the old one, whole.
    QCOMPARE(held.storedIds(), (QStringList{"b0", "b1", "b2"}));
    QCOMPARE(held.productRows("b2"), 1);
    QCOMPARE(h->syncModel->totalDownloadedFull, 1);
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("b1"));
    h->completeCover();
    QVERIFY(QTest::qWaitFor([&] { return h->neighbours->jobs.size() == 2; }));
    const Brochure b1 = h->model->brochureIdMap.value("b1");
    // Cleared once the data has been read, so a later read is not taken for an update.
    QCOMPARE(b1->isSyncUpdate, 0);
    QCOMPARE(b1->isDownloadedFull, 1);
    // The answer's spread updates the kept one: there is still one page, and it keeps its local
    // file.
    QCOMPARE(b1->pagesCollection.size(), 1);
    QCOMPARE(b1->pagesCollection[0].mediumImagePathLocal,
             full.pagesCollection[0].mediumImagePathLocal);
    const SqlResult rows =
        h->native->sqlc()->query("SELECT productName FROM ProductVO_Tbl WHERE brochureID = 'b1';");
    // Exactly one row under the new name, so the product was replaced and not added a second time.
    QCOMPARE(rows.data, (QVariantList{QVariantMap{{"productName", "Renamed"}}}));
    QCOMPARE(h->neighbours->jobs.last().brochureID, QStringLiteral("n3"));
    h->completeCover();
    QVERIFY(QTest::qWaitFor(
        [&] { return h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE); }));

    QStringList progress;
    for (const Event& event : h->recorder->events(LoaderProgressEvent::PROGRESS))
        progress << event.dataMap().value("downloaded").toString() + "/" +
                        event.dataMap().value("total").toString();
    // The total stays at 1, the one brochure read again, while the first number goes on counting
    // through the new brochure.
    QCOMPARE(progress, (QStringList{"1/1", "2/1", "3/1"}));
    QCOMPARE(held.productRows("n3"), 1);
    QCOMPARE(held.storedIds(), (QStringList{"b0", "b1", "n3"}));
    QCOMPARE(held.productRows("b2"), 0);
    QVERIFY(!h->recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    // Stops one millisecond short of the delay, then adds it, which pins the start event to
    // exactly FINISH_DELAY_MS.
    h->time->advance(SyncManager::FINISH_DELAY_MS - 1);
    QVERIFY(!h->recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    h->time->advance(1);
    QVERIFY(h->recorder->contains(SyncModelEvent::START_APP_AFTER_SYNC));
    QVERIFY(!h->recorder->contains(AppErrorEvent::SQL_DATA_SET_ERROR));
}

// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_BrochureSync)
#include "tst_BrochureSync.moc"
