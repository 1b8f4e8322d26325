/*
 * Starts the whole application on temporary storage, raises one add event on its bus, and compares
 * three results: the count announced, the rows stored and the model's own total.
 */
#include "core/config/Settings.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "shell/events/WishlistEvent.h"
#include "support/BusRecorder.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "wishlist/model/vo/WishlistItemVO.h"
#include "wishlist/model/WishlistModel.h"

#include <QTest>

// The bag as the app's bean list builds it: a line raised by any feature reaches the bag
// through the application controller, is stored, and its count announced.
class tst_WishlistInApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anAddedLineIsStoredAndCounted();
};

void tst_WishlistInApp::anAddedLineIsStoredAndCounted()
{
    TempAppStorage storage;
    PersistenceModel::unload();
    // Set before RunningApp is built, so that startup code reading this setting already sees the
    // override.
    Settings::setOverride("networkProbeUrl", "http://127.0.0.1:9/probe");
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    BusRecorder recorder(running->bus);
    LocalDataModel* plain = running->context->get<LocalDataModel>();
    // The database may open some time after construction, so this runs the event loop and polls
    // for up to 20 seconds before raising anything.
    QTRY_VERIFY_WITH_TIMEOUT(plain->isOpen(), 20000);

    WishlistItemVO line;
    line.productID = "12345";
    line.productQuantity = 2;
    running->bus.raise(WishlistEvent::ADD_WISHLIST_ITEM, QVariant::fromValue(line));

    // Checked without waiting, so the add must be finished when raise() returns. The count sums
    // quantities, not rows: one line of quantity 2 announces 2, while the table holds 1 row.
    QCOMPARE(recorder.last(WishlistEvent::REFRESH_COUNT).dataMap().value("count").toInt(), 2);
    const QList<WishlistItemVO> stored = plain->getAllItems<WishlistItemVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().productID, QString("12345"));
    QCOMPARE(running->context->get<WishlistModel>()->totalItemsLength(), 2);
    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_WishlistInApp)
#include "tst_WishlistInApp.moc"
