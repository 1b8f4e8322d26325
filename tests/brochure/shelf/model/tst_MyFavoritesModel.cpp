/*
 * Checks that the favourites model keeps its database table and its in-memory list in step. A
 * FavoritesRun wires bus, context, local database and model together; rows() reads the table and
 * listed() the collection, so a test can compare both sides after each add, remove or reset.
 * Ending one run and building another on the same temporary storage plays a restart, after which
 * getData() fills the list from the table. Items are matched by brochure, spread and media id,
 * while the row id is something the model writes back into the record.
 */
#include "brochure/catalogue/events/ImageDownloadEvent.h"
#include "brochure/shelf/model/MyFavoritesModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/RecordListModel.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
using Media = IMyFavoritesModel::Media;

// Gives a new object on each call and leaves its row id unset, so two calls with the same
// arguments make two separate records of one item.
Media media(const QString& brochure, const QString& spread, const QString& mediaId)
{
    auto item = std::make_shared<MediaVO>();
    item->brochureID = brochure;
    item->spreadID = spread;
    item->mediaId = mediaId;
    item->mediaType = QStringLiteral("image");
    item->mediaUrl = QStringLiteral("https://media.example/") + mediaId + QStringLiteral(".jpg");
    item->isOptedFarorite = 1;
    return item;
}

// One run of the app: the model on the plain database of the test's app storage.
struct FavoritesRun {
    // Declared before the context, which takes a reference to it. Members are destroyed in reverse
    // order, so the context goes first.
    EventBus bus;
    Context context{bus};
    LocalDataModel* local = nullptr;
    MyFavoritesModel* model = nullptr;

    FavoritesRun()
    {
        local = context.add<LocalDataModel>("localModel");
        model = context.add<MyFavoritesModel>("myFavoritesModel");
        context.start();
        // Connected before the constructor returns, since the tests write rows right away.
        local->connect();
    }

    QList<MediaVO> rows() const { return local->getAllItems<MediaVO>(); }
    // Hands out the shared pointers of the collection itself, so comparing them tells whether the
    // very same object is listed, not merely an equal one.
    QList<Media> listed() const { return model->myFavoritesCollection()->records<MediaVO>(); }
};

QStringList mediaIds(const QList<MediaVO>& rows)
{
    QStringList ids;
    for (const MediaVO& row : rows)
        ids.append(row.mediaId);
    return ids;
}
} // namespace

// The favourites on a real plain database in temporary app storage.
class tst_MyFavoritesModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // New storage for each test and each data row; otherwise rows of one test would turn up in the
    // next.
    void init() { m_storage = std::make_unique<TempAppStorage>(); }
    void cleanup() { m_storage.reset(); }

    void twoOfOneSpreadAreTwoRows();
    void anotherRecordOfAStoredItemUpdatesItsRow();
    void staleIdUnmarksOnlyItsOwnFavorite();
    void markUnmarkMarkStoresANewRow();
    void removeOfAGoneRowStillUnlists();
    void getData();
    void resetEmptiesTableAndList();
    void picturePathOutlivesARestart_data();
    void picturePathOutlivesARestart();

private:
    std::unique_ptr<TempAppStorage> m_storage;
};

void tst_MyFavoritesModel::twoOfOneSpreadAreTwoRows()
{
    FavoritesRun run;
    const Media first = media("b1", "s1", "m1");
    const Media second = media("b1", "s1", "m2");
    run.model->addItem(first);
    run.model->addItem(second);

    // Reads the table with plain SQL instead of through the model. Sorting by id gives the order
    // of insertion, so index 1 is m2.
    const SqlResult table = run.local->getItemsByQuery(
        QStringLiteral("SELECT mediaId, isOptedFarorite FROM MediaVO_Tbl ORDER BY id;"));
    QVERIFY(table.ok);
    QCOMPARE(table.data.size(), 2);
    QCOMPARE(table.data.at(1).toMap().value("mediaId").toString(), QStringLiteral("m2"));
    QCOMPARE(table.data.at(1).toMap().value("isOptedFarorite").toInt(), 1);
    // addItem writes the new row's id back into the record it was given.
    QVERIFY(first->id > 0);
    QVERIFY(second->id > first->id);
    QCOMPARE(run.listed(), QList<Media>({first, second}));
}

void tst_MyFavoritesModel::anotherRecordOfAStoredItemUpdatesItsRow()
{
    FavoritesRun run;
    const Media loaded = media("b1", "s1", "m1");
    // Stands in front of m1, so the checks can tell that the updated item kept index 1 and was not
    // moved.
    run.model->addItem(media("b1", "s1", "m0"));
    run.model->addItem(loaded);
    const Media brochuresOwn = media("b1", "s1", "m1");
    brochuresOwn->description = QStringLiteral("from the brochure");
    run.model->addItem(brochuresOwn);

    const QList<MediaVO> rows = run.rows();
    QCOMPARE(mediaIds(rows), QStringList({"m0", "m1"}));
    QCOMPARE(rows.at(1).description, QStringLiteral("from the brochure"));
    // The second record takes over the id of the row it updated, so both records now name the same
    // row.
    QCOMPARE(brochuresOwn->id, loaded->id);
    // Listed once, in its place, as the newest record.
    QCOMPARE(run.listed().size(), 2);
    QCOMPARE(run.listed().at(1), brochuresOwn);
}

void tst_MyFavoritesModel::staleIdUnmarksOnlyItsOwnFavorite()
{
    FavoritesRun run;
    const Media kept = media("b1", "s1", "m1");
    const Media unmarked = media("b1", "s2", "m2");
    run.model->addItem(kept);
    run.model->addItem(unmarked);
    // The brochure's own record still carries the id of another favourite's row.
    const Media brochuresOwn = media("b1", "s2", "m2");
    // The id points at the row of m1, while the other fields name m2. Deleting by id would remove
    // the wrong favourite; matching by brochure, spread and media id removes m2 and leaves m1.
    brochuresOwn->id = kept->id;
    brochuresOwn->isOptedFarorite = 0;
    run.model->removeItem(brochuresOwn);

    QCOMPARE(mediaIds(run.rows()), QStringList({"m1"}));
    QCOMPARE(run.listed(), QList<Media>({kept}));
}

void tst_MyFavoritesModel::markUnmarkMarkStoresANewRow()
{
    FavoritesRun run;
    const Media item = media("b1", "s1", "m1");
    run.model->addItem(media("b2", "s1", "m9"));
    run.model->addItem(item);
    const int firstId = item->id;
    run.model->removeItem(item);
    // The same object goes in again after its row is gone, so any id it still carries must not be
    // taken for an existing row.
    run.model->addItem(item);

    const QList<MediaVO> rows = run.rows();
    QCOMPARE(mediaIds(rows), QStringList({"m9", "m1"}));
    // The id has to be larger than before; reusing the number of the deleted row would fail here.
    QVERIFY(item->id > firstId);
    QCOMPARE(rows.at(1).id, item->id);
    QCOMPARE(run.listed().size(), 2);
}

void tst_MyFavoritesModel::removeOfAGoneRowStillUnlists()
{
    FavoritesRun run;
    const Media item = media("b1", "s1", "m1");
    run.model->addItem(item);
    // Empties the table without telling the model, so the list still holds the item when
    // removeItem finds no row for it.
    run.local->deleteAllItems<MediaVO>();
    QSignalSpy counted(run.model->myFavoritesCollection(), &RecordListModel::countChanged);
    run.model->removeItem(item);

    QVERIFY(run.rows().isEmpty());
    QVERIFY(run.listed().isEmpty());
    QCOMPARE(counted.size(), 1);
    // A record the list does not hold leaves it as it is.
    run.model->addItem(media("b1", "s1", "m2"));
    // Differs from the listed item in the brochure alone, which is enough for it not to match.
    run.model->removeItem(media("b3", "s1", "m2"));
    QCOMPARE(run.listed().size(), 1);
}

void tst_MyFavoritesModel::getData()
{
    // Created outside the block, so that the id given to it in the first run can be compared with
    // the one loaded in the second.
    const Media added = media("b1", "s1", "m1");
    {
        FavoritesRun first;
        first.model->addItem(added);
        first.model->addItem(media("b1", "s1", "m2"));
    }
    FavoritesRun run;
    run.model->getData();
    QCOMPARE(run.listed().size(), 2);
    QCOMPARE(run.listed().at(0)->mediaId, QStringLiteral("m1"));
    QCOMPARE(run.listed().at(0)->id, added->id);
    QCOMPARE(run.listed().at(1)->mediaId, QStringLiteral("m2"));

    // An empty table keeps what is listed.
    run.local->deleteAllItems<MediaVO>();
    run.model->getData();
    QCOMPARE(run.listed().size(), 2);
}

void tst_MyFavoritesModel::resetEmptiesTableAndList()
{
    FavoritesRun run;
    RecordListModel* list = run.model->myFavoritesCollection();
    run.model->addItem(media("b1", "s1", "m1"));
    run.model->addItem(media("b1", "s1", "m2"));
    run.model->resetModel();

    QVERIFY(run.rows().isEmpty());
    QCOMPARE(list->count(), 0);
    // The reset must clear the existing collection rather than put a new one in its place, because
    // whoever holds the pointer would otherwise stay on the old list.
    QCOMPARE(run.model->myFavoritesCollection(), list);
}

void tst_MyFavoritesModel::picturePathOutlivesARestart_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("expected");

    const QString path = QStringLiteral("app-storage:/images/b1/multimedia/m1_p.jpg");
    // A copy by value, so setting the path here touches no shared record.
    MediaVO record = *media("b1", "s1", "m1");
    record.imageLocalPath = path;
    QTest::newRow("the item as a record") << QVariant::fromValue(record) << path;
    QTest::newRow("the item as its fields") << QVariant(QVariantMap{{"brochureID", "b1"},
                                                                    {"spreadID", "s1"},
                                                                    {"mediaId", "m1"},
                                                                    {"imageLocalPath", path}})
                                            << path;
    QTest::newRow("the shared item")
        << QVariant::fromValue(std::make_shared<MediaVO>(record)) << path;
    // Same brochure and media id but spread s2, so the path must not land on the listed item of
    // s1.
    QTest::newRow("another spread's item") << QVariant(QVariantMap{{"brochureID", "b1"},
                                                                   {"spreadID", "s2"},
                                                                   {"mediaId", "m1"},
                                                                   {"imageLocalPath", path}})
                                           << QString();
    // The item matches but has no path, so nothing is stored even though the event reports a
    // completed download.
    QTest::newRow("no stored file")
        << QVariant(QVariantMap{
               {"brochureID", "b1"}, {"spreadID", "s1"}, {"mediaId", "m1"}, {"imageLocalPath", ""}})
        << QString();
}

void tst_MyFavoritesModel::picturePathOutlivesARestart()
{
    QFETCH(QVariant, data);
    QFETCH(QString, expected);

    const Media item = media("b1", "s1", "m1");
    {
        FavoritesRun first;
        first.model->addItem(item);
        // The model hears this through the bus. The payload's data names the item and carries its
        // path, in one of the forms listed above.
        first.bus.dispatch(
            ImageDownloadEvent(ImageDownloadEvent::DOWNLOAD_COMPLETE,
                               QVariantMap{{"url", item->mediaUrl},
                                           {"localFolderName", "images/b1/multimedia"},
                                           {"localFileName", "m1_p.jpg"},
                                           {"data", data}}));
        QCOMPARE(first.listed().at(0)->imageLocalPath, expected);
    }
    FavoritesRun restarted;
    restarted.model->getData();
    QCOMPARE(restarted.listed().size(), 1);
    // The new run has nothing but the table to read from, so a path found here was really written
    // to the database and not just set on the listed record.
    QCOMPARE(restarted.listed().at(0)->imageLocalPath, expected);
}

QTEST_GUILESS_MAIN(tst_MyFavoritesModel)
#include "tst_MyFavoritesModel.moc"
