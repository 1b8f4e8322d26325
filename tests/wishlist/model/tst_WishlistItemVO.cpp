/*
 * Checks how a wishlist line is saved and read back through LocalDataModel, and how the event bus
 * tells events apart. Each test starts with an open database on its own temporary storage, set up
 * by init() and taken down by cleanup(). The storage tests compare a saved line with what a later
 * read returns, either as a rebuilt object or as a raw column.
 */
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "shell/events/ViewEvent.h"
#include "support/TempAppStorage.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QTest>

#include <memory>

class tst_WishlistItemVO : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void newLineDefaults();
    void insertThenUpdateKeepsOneRow();
    void customerRecordReadsBackWhole();
    void personalUseLockUsesItsOwnColumn();
    void handlersGoByEventClass();

private:
    // Declared before m_db because members are destroyed in reverse order: the database goes first
    // even if cleanup() has not run.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<LocalDataModel> m_db;
};

void tst_WishlistItemVO::init()
{
    // Storage has to exist before the database connects. If connect() fails, QVERIFY fails init()
    // and Qt Test skips the test function.
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_db = std::make_unique<LocalDataModel>();
    QVERIFY(m_db->connect());
}

void tst_WishlistItemVO::cleanup()
{
    // The reverse of init(): the database is released while its storage still exists.
    m_db.reset();
    PersistenceModel::unload();
    m_storage.reset();
}

void tst_WishlistItemVO::newLineDefaults()
{
    const WishlistItemVO line;
    // An id of 0 marks a line not yet saved, and uid() gives the same number as text.
    QCOMPARE(line.id, 0);
    QCOMPARE(line.validateSuccess, 1);
    QCOMPARE(line.fSC, -1);
    QCOMPARE(line.prsnlInd, QString("N"));
    QCOMPARE(line.disablePrsnlInd, QString("N"));
    QCOMPARE(line.pageNumber, 0);
    QCOMPARE(line.productQuantity, 0);
    QCOMPARE(line.price, Money());
    QCOMPARE(line.uid(), QString("0"));
}

void tst_WishlistItemVO::insertThenUpdateKeepsOneRow()
{
    WishlistItemVO line;
    line.productID = "123";
    line.price = Money::fromDecimalText(u"19.99");
    // saveItem() writes the generated key back into the line. The second save therefore carries an
    // id above 0 and updates that row; if the id stayed 0, a second row would appear.
    QVERIFY(m_db->saveItem(line));
    QVERIFY(line.id > 0);
    const int key = line.id;
    line.productQuantity = 4;
    QVERIFY(m_db->saveItem(line));

    const QList<WishlistItemVO> rows = m_db->getAllItems<WishlistItemVO>();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, key);
    QCOMPARE(rows.first().productQuantity, 4);
    QCOMPARE(rows.first().price, Money::fromDecimalText(u"19.99"));
}

void tst_WishlistItemVO::customerRecordReadsBackWhole()
{
    WishlistItemVO line;
    line.customerDetailsVO.customerId = "C42";
    line.customerDetailsVO.displayName = "Anna Berg";
    line.customerDetailsVO.emailAddrTxt = "anna@example.com";
    line.customerDetailsVO.addressVO.setCityNm("Leeds");
    QVERIFY(m_db->saveItem(line));

    const QList<WishlistItemVO> rows = m_db->getAllItems<WishlistItemVO>();
    QCOMPARE(rows.size(), 1);
    // Compares the nested record as one value, including the city inside its address.
    QCOMPARE(rows.first().customerDetailsVO, line.customerDetailsVO);
}

void tst_WishlistItemVO::personalUseLockUsesItsOwnColumn()
{
    WishlistItemVO line;
    line.disablePrsnlInd = "Y";
    QVERIFY(m_db->saveItem(line));

    // Reads the column directly, since a round trip through the object would pass whatever the
    // column was called. The value is not inverted despite the opposite names: "Y" in
    // disablePrsnlInd is "Y" in enablePrsnlInd.
    const SqlResult raw = m_db->getItemsByQuery(
        "SELECT enablePrsnlInd FROM WishlistItemVO_Tbl WHERE id = @id", {{"id", line.id}});
    QVERIFY(raw);
    QCOMPARE(raw.data.first().toMap().value("enablePrsnlInd").toString(), QString("Y"));
    QCOMPARE(m_db->getAllItems<WishlistItemVO>().first().disablePrsnlInd, QString("Y"));
}

void tst_WishlistItemVO::handlersGoByEventClass()
{
    EventBus bus;
    int calls = 0;
    bus.on(WishlistModelEvent::SUBMIT_ORDER_SUCCESS, this, [&calls] { ++calls; });
    // Both events carry the same type, so only their class can keep the handler from running:
    // calls stays 0 after the ViewEvent and becomes 1 after the WishlistModelEvent.
    QCOMPARE(ViewEvent::SUBMIT_ORDER_SUCCESS.type, WishlistModelEvent::SUBMIT_ORDER_SUCCESS.type);
    bus.raise(ViewEvent::SUBMIT_ORDER_SUCCESS);
    QCOMPARE(calls, 0);
    bus.raise(WishlistModelEvent::SUBMIT_ORDER_SUCCESS);
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(tst_WishlistItemVO)
#include "tst_WishlistItemVO.moc"
