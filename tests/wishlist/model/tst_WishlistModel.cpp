/*
 * Checks how the wishlist bag merges, counts, stores, syncs and groups its lines. A case fills the
 * model through addItem, or writes rows straight to the local store, then compares the lines in
 * memory, the stored rows and the counts announced as events. A harness built afresh before every
 * case supplies the clock, the event recorder and the stubbed neighbours. User type and the full
 * ordering switch have to be set before lines are added, since they decide which lines merge.
 */
#include "core/constants/AppConstants.h"
#include "core/model/RecordListModel.h"
#include "shell/events/WishlistEvent.h"
#include "wishlist/WishlistHarness.h"

#include <QSignalSpy>

#include <ctime>

namespace {
struct Line {
    QString product, customer, orderType, year, campaign;
};

// The customer text is passed twice, so a line's customer number and display name agree and a
// merge case can vary both with one value. Quantity is fixed at 1, which lets the merge test
// expect a total of 2 in every row.
WishlistItemPtr make(const Line& l)
{
    WishlistItemPtr item = line(l.product, 1, l.customer, l.customer);
    item->orderType = l.orderType;
    item->campaignYear = l.year;
    item->campaignID = l.campaign;
    return item;
}
} // namespace
Q_DECLARE_METATYPE(Line)

class tst_WishlistModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void addingMergesOrPutsOnTop_data();
    void addingMergesOrPutsOnTop();
    void newLineIsStampedStoredAndOnTop();
    void mergeKeepsTheFirstLineAndAnnouncesTwice();
    void addingNothingStoresNothing();
    void storedBagCountsValidLines();
    void deletingALineWithoutRowKeepsTheCount();
    void resetEmptiesTheSharedList();
    void lengthCountsValidLinesOnly();
    void syncTakesBrochureOrCatalogueTexts();
    void brochureDataGivesImagesToFoundLinesOnly();
    void groupingByCustomer_data();
    void groupingByCustomer();

private:
    QList<int> counts() const;

    std::unique_ptr<WishlistHarness> h;
};

void tst_WishlistModel::initTestCase()
{
    // Two hours east of UTC all year.
    qputenv("TZ", "Etc/GMT-2");
    // The C library may keep the zone it read earlier; tzset makes it read TZ again. In POSIX
    // names the sign is reversed, so GMT-2 lies east of UTC.
    tzset();
}

void tst_WishlistModel::init()
{
    h = std::make_unique<WishlistHarness>();
    QVERIFY(h->start());
}

void tst_WishlistModel::cleanup()
{
    h.reset();
    // This switch is static and outlives the harness; left on, it would make later cases compare
    // order type and campaign as well.
    AppConstants::supportFullRepOrd = false;
}

// The counts announced since the recorder was last cleared, in order. An event without a count
// entry would read as 0.
QList<int> tst_WishlistModel::counts() const
{
    QList<int> out;
    for (const Event& event : h->recorder->events(WishlistEvent::REFRESH_COUNT))
        out.append(event.dataMap().value("count").toInt());
    return out;
}

void tst_WishlistModel::addingMergesOrPutsOnTop_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<Line>("first");
    QTest::addColumn<Line>("second");
    QTest::addColumn<int>("lines");

    QTest::newRow("customer, same product, other campaign")
        << 0 << false << Line{"123", "", "", "15", "07"} << Line{"123", "", "", "16", "01"} << 1;
    QTest::newRow("customer, other product")
        << 0 << false << Line{"123", "", "", "15", "07"} << Line{"124", "", "", "15", "07"} << 2;
    QTest::newRow("rep, two customers") << 1 << false << Line{"123", "C1", "", "15", "07"}
                                        << Line{"123", "C2", "", "15", "07"} << 2;
    // With full ordering off, a representative's lines are matched by product and customer;
    // neither the order type nor the campaign keeps them apart.
    QTest::newRow("rep, same customer, other campaign")
        << 1 << false << Line{"123", "C1", "REG", "15", "07"}
        << Line{"123", "C1", "WEB", "16", "01"} << 1;
    QTest::newRow("full ordering, other order type")
        << 1 << true << Line{"123", "C1", "REG", "15", "07"} << Line{"123", "C1", "WEB", "15", "07"}
        << 2;
    // Years are matched as written, so 15 and 2015 make two lines even though a request would send
    // both as 2015.
    QTest::newRow("full ordering, year 15 against 2015")
        << 1 << true << Line{"123", "C1", "REG", "15", "07"}
        << Line{"123", "C1", "REG", "2015", "07"} << 2;
    QTest::newRow("full ordering, all equal") << 1 << true << Line{"123", "C1", "REG", "15", "07"}
                                              << Line{"123", "C1", "REG", "15", "07"} << 1;
}

void tst_WishlistModel::addingMergesOrPutsOnTop()
{
    QFETCH(int, isRep);
    QFETCH(bool, fullOrdering);
    QFETCH(Line, first);
    QFETCH(Line, second);
    QFETCH(int, lines);

    h->appConfig->userVO().isRep = isRep;
    AppConstants::supportFullRepOrd = fullOrdering;
    h->model->addItem(make(first));
    h->model->addItem(make(second));

    QCOMPARE(h->model->items().size(), lines);
    QCOMPARE(h->model->totalItems(), 2);
    const QList<WishlistItemVO> stored = h->stored();
    QCOMPARE(stored.size(), lines);
    // What is stored is what the bag holds, oldest row first.
    for (int i = 0; i < lines; ++i)
        QCOMPARE(stored.at(i), *h->model->items().at(lines - 1 - i));
}

void tst_WishlistModel::newLineIsStampedStoredAndOnTop()
{
    h->time->setNow(QDateTime(QDate(2026, 3, 5), QTime(7, 7, 3), Qt::UTC));
    h->model->addItem(line("111"));
    const WishlistItemPtr added = line("222", 2);
    // Passed by value this time, unlike the first add, so the model holds a line of its own, and
    // the id and date have to be read from the top of the bag, not from added.
    h->model->addItem(QVariant::fromValue(*added));

    const WishlistItemPtr top = h->model->items().first();
    QCOMPARE(top->productID, QString("222"));
    QVERIFY(top->id > 0);
    // The clock's 07:07:03 UTC is written in local time, hence 9. The month counts from 0, so
    // March is 2, and only minutes and seconds are padded.
    QCOMPARE(top->dateAdded, QString("2026/2/5 9:07:03"));
    QCOMPARE(h->model->wishlistItems()->get(0).value("productID").toString(), QString("222"));
    QCOMPARE(counts(), QList<int>({1, 3}));
}

void tst_WishlistModel::mergeKeepsTheFirstLineAndAnnouncesTwice()
{
    h->time->setNow(QDateTime(QDate(2026, 3, 5), QTime(7, 7, 3), Qt::UTC));
    const WishlistItemPtr first = line("123", 2);
    h->model->addItem(first);
    h->time->setNow(QDateTime(QDate(2026, 11, 20), QTime(20, 0, 0), Qt::UTC));
    h->recorder->clear();
    h->model->addItem(line("123", 3));

    QCOMPARE(h->model->items(), QList<WishlistItemPtr>{first});
    QCOMPARE(first->productQuantity, 5);
    QCOMPARE(first->dateAdded, QString("2026/2/5 9:07:03"));
    // Both announcements of the merge already carry the new total, 2 + 3 = 5; the one from the
    // first add was cleared.
    QCOMPARE(counts(), QList<int>({5, 5}));
    QCOMPARE(h->stored().first().productQuantity, 5);
}

void tst_WishlistModel::addingNothingStoresNothing()
{
    h->model->addItem(QVariant());
    QCOMPARE(counts(), QList<int>{0});
    QVERIFY(h->stored().isEmpty());
    QVERIFY(h->model->items().isEmpty());
}

void tst_WishlistModel::storedBagCountsValidLines()
{
    // Rows go straight into the store, so only getData brings them into the bag. The row of 4 is
    // marked refused and left out of the total, 2 + 3 = 5, while still being one of the three
    // lines.
    for (const int quantity : {2, 3, 4}) {
        WishlistItemVO stored = *line(QString::number(quantity), quantity);
        stored.validateSuccess = quantity == 4 ? 0 : 1;
        QVERIFY(h->localData->saveItem(stored));
    }
    h->model->getData();
    QCOMPARE(h->model->totalItems(), 5);
    QCOMPARE(h->model->items().size(), 3);
    // Loading keeps the order of the store, oldest first, whereas addItem puts a new line on top.
    QCOMPARE(h->model->items().first()->productID, QString("2"));
    QVERIFY(counts().isEmpty());
}

void tst_WishlistModel::deletingALineWithoutRowKeepsTheCount()
{
    const WishlistItemPtr kept = line("123", 2);
    h->model->addItem(kept);
    // No row matches this line, so nothing is subtracted for its quantity of 7; the count is
    // announced again all the same, giving 2 twice.
    h->model->deleteItem(line("999", 7));
    QCOMPARE(h->model->totalItems(), 2);
    QCOMPARE(counts(), QList<int>({2, 2}));

    h->model->deleteItem(kept);
    QCOMPARE(h->model->totalItems(), 0);
    QVERIFY(h->stored().isEmpty());
}

void tst_WishlistModel::resetEmptiesTheSharedList()
{
    h->model->addItem(line("123", 2));
    h->model->addItem(line("456", 1));
    // Taken before the reset to show that the list object survives it: whoever holds this pointer
    // sees the emptied list instead of a stale one.
    RecordListModel* holder = h->model->wishlistItems();
    QSignalSpy lengthChanged(h->model, &WishlistModel::totalItemsLengthChanged);

    h->model->resetModel();
    QCOMPARE(holder->count(), 0);
    QCOMPARE(h->model->wishlistItems(), holder);
    QVERIFY(h->stored().isEmpty());
    QCOMPARE(h->model->totalItems(), 0);
    QCOMPARE(h->model->totalItemsLength(), 0);
    QVERIFY(!lengthChanged.isEmpty());
}

void tst_WishlistModel::lengthCountsValidLinesOnly()
{
    WishlistItemPtr refused = line("123", 4);
    refused->validateSuccess = 0;
    h->model->addItem(refused);
    h->model->addItem(line("456", 2));
    // After adding, totalItems includes the refused line, 4 + 2 = 6, while totalItemsLength leaves
    // it out and gives 2.
    QCOMPARE(h->model->totalItems(), 6);
    QCOMPARE(h->model->totalItemsLength(), 2);
}

void tst_WishlistModel::syncTakesBrochureOrCatalogueTexts()
{
    WishlistItemPtr gone = line("123", 2);
    gone->brochureID = "B1";
    gone->spreadID = "S1";
    gone->productName = "Old";
    gone->price = Money::fromDecimalText(u"3");
    WishlistItemPtr found = line("124");
    found->brochureID = "B1";
    found->spreadID = "S2";
    // This line gets no brochure or spread here, so its texts come from the catalogue entry. It is
    // refused as well, to show that a sync changes texts and price but neither the quantity nor
    // the refusal.
    WishlistItemPtr catalogue = line("777", 3);
    catalogue->validateSuccess = 0;
    for (const WishlistItemPtr& item : {gone, found, catalogue})
        h->model->addItem(item);
    ProductVO product;
    product.productName = "Lipstick";
    product.productDesc = "Red";
    product.price = 4.99;
    // Keyed by brochure, spread and product. The line with spread S1 finds no entry and keeps its
    // old name and price.
    h->neighbours->products.insert("B1/S2/124", product);
    h->neighbours->repItems.insert(
        "777/7/15", {{"lineNrNm", "Cream"}, {"lineNrShrtDescTxt", "Rich"}, {"brchrPrcAmt", 12.5}});
    h->recorder->clear();

    h->model->syncWishlist();
    QCOMPARE(gone->productName, QString("Old"));
    QCOMPARE(gone->price, Money::fromDecimalText(u"3"));
    QCOMPARE(found->productName, QString("Lipstick"));
    QCOMPARE(found->productDesc, QString("Red"));
    QCOMPARE(found->price, Money::fromDecimalText(u"4.99"));
    QCOMPARE(catalogue->productName, QString("Cream"));
    QCOMPARE(catalogue->productDesc, QString("Rich"));
    QCOMPARE(catalogue->price, Money::fromDecimalText(u"12.5"));
    QCOMPARE(catalogue->productQuantity, 3);
    QCOMPARE(catalogue->validateSuccess, 0);
    QCOMPARE(h->stored().at(1).productName, QString("Lipstick"));
    QVERIFY(h->recorder->events().isEmpty());
}

void tst_WishlistModel::brochureDataGivesImagesToFoundLinesOnly()
{
    h->appConfig->userVO().isRep = 1;
    AppConstants::supportFullRepOrd = true;
    const WishlistItemPtr known = line("123", 1, "C1");
    const WishlistItemPtr unknown = line("456", 1, "C1");
    h->model->addItem(known);
    h->model->addItem(unknown);
    ProductVO product;
    product.brochureID = "B1";
    product.spreadID = "S1";
    product.pageNumber = 6;
    h->neighbours->productsByLine.insert("123/7", product);
    BrochureVO brochure;
    SpreadVO spread;
    spread.spreadID = "S1";
    spread.brochureID = "B1";
    spread.smallImagePath = "https://img/s.jpg";
    spread.smallImagePathLocal = "/local/s.jpg";
    spread.mediumImagePath = "https://img/m.jpg";
    spread.mediumImagePathLocal = "/local/m.jpg";
    // The spread is found by the id the product names, S1. Its small image goes to the item image
    // and its medium one to the large image, with the remote path and the local path each in a
    // field of its own.
    brochure.pagesCollection = {spread};
    h->neighbours->brochures.insert("B1", brochure);

    h->model->updateItemByBrochureData();
    QCOMPARE(known->itemImageActualPath, QString("https://img/s.jpg"));
    QCOMPARE(known->itemImagePath, QString("/local/s.jpg"));
    QCOMPARE(known->largeImageActualPath, QString("https://img/m.jpg"));
    QCOMPARE(known->largeImagePath, QString("/local/m.jpg"));
    QCOMPARE(known->spreadID, QString("S1"));
    QCOMPARE(known->brochureID, QString("B1"));
    // The printed page 6, counted from 0 as the line's rows count.
    QCOMPARE(known->pageNumber, 5);
    QCOMPARE(unknown->itemImageActualPath, QString());
    QCOMPARE(unknown->spreadID, QString());
    QCOMPARE(h->model->totalItems(), 2);
    QCOMPARE(h->stored().first().itemImagePath, QString("/local/s.jpg"));
}

void tst_WishlistModel::groupingByCustomer_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QStringList>>("groups");

    // Groups are ordered by display name with capitals first: N sorts before n, so ANNA precedes
    // Anna and the two stay separate groups.
    QTest::newRow("Anna, Bob, ANNA")
        << QStringList{"Anna", "Bob", "ANNA"} << QList<QStringList>{{"ANNA"}, {"Anna"}, {"Bob"}};
    // The two Annas carry different customer numbers, C0 and C2, and still share a group, so the
    // display name is the key.
    QTest::newRow("Anna, ANNA, Anna")
        << QStringList{"Anna", "ANNA", "Anna"} << QList<QStringList>{{"ANNA"}, {"Anna", "Anna"}};
    QTest::newRow("empty bag") << QStringList{} << QList<QStringList>{};
}

void tst_WishlistModel::groupingByCustomer()
{
    QFETCH(QStringList, names);
    QFETCH(QList<QStringList>, groups);

    h->appConfig->userVO().isRep = 1;
    for (int i = 0; i < names.size(); ++i)
        h->model->addItem(line(QString::number(i), 1, "C" + QString::number(i), names.at(i)));
    h->model->createRepOrderCollection();

    QList<QStringList> made;
    for (const WishlistGroup& group : h->model->repOrdersCollection()) {
        QStringList members;
        for (const WishlistItemPtr& item : group.dataprovider)
            members.append(item->customerDetailsVO.displayName);
        made.append(members);
    }
    QCOMPARE(made, groups);
}

QTEST_GUILESS_MAIN(tst_WishlistModel)
#include "tst_WishlistModel.moc"
