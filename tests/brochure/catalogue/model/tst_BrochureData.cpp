/*
 * Feeds brochure data answers to the model in a CatalogueHarness and checks where they end up: in
 * the brochure's fields and spreads, in the rows of ProductVO_Tbl, and in events on the bus. A
 * brochure has to be listed before its data can be requested, so most tests call listed, then
 * readData, and look at the results once the harness has settled. Where the chain of brochures is
 * tested, completing a cover is what moves it on to the data step. Static settings in AppConstants
 * outlive a test, so they are put back both before and after each one.
 */
#include "brochure/CatalogueHarness.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/storage/db/SqlConnection.h"
#include "launch/events/LoaderProgressEvent.h"
#include "shell/events/BrochureModelEvents.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <sqlite3.h>

namespace {
using Brochure = BrochureModel::Brochure;

QJsonObject threeSpreads()
{
    return {{"brochureThumbnail", "http://img/thumb.jpg"},
            {"brochureName", "Spring &amp; Summer"},
            {"legalNotice", "<p>Notice</p>"},
            {"spreads",
             QJsonArray{spreadObject("s0", "cover", {productObject("p1", "100")}, 1),
                        spreadObject("s1", "inner",
                                     {productObject("p2", "200"), productObject("p3", "100")}, "1"),
                        spreadObject("s2", "back", {})}}};
}

// Gives the bytes of a PNG with the wanted size, written to memory so that the gateway can serve
// it without a file.
QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device that is already open for writing.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

class tst_BrochureData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void spreadsInAnswerOrder();
    void decoding_data();
    void decoding();
    void rowAndRecordValues_data();
    void rowAndRecordValues();
    void readingAgainKeepsOneSetOfRows();
    void updateModeRewritesRowsOfTheLine();
    void dataWithoutSpreadsFinishes_data();
    void dataWithoutSpreadsFinishes();
    void dataWithoutNameKeepsTheListedName();
    void nullSpreadEndsItsOwnTransaction();
    void oneCommitPerBrochureRead_data();
    void oneCommitPerBrochureRead();
    void overlappingRequestsReadIntoTheirOwnBrochure();
    void aspectRatio_data();
    void aspectRatio();

private:
    Brochure listed(const QJsonArray& entries, const QString& id);
    bool readData(const Brochure& brochure, const QJsonObject& data, int index = 0);
    QVariantList rows() const;
    std::unique_ptr<CatalogueHarness> h;
};

void tst_BrochureData::init()
{
    h = std::make_unique<CatalogueHarness>();
    QVERIFY(h->start());
    AppConstants::supportFullRepOrd = false;
    AppConstants::ASPECT_RATIO_SPREAD = 1.465;
}

void tst_BrochureData::cleanup()
{
    h.reset();
    AppConstants::supportFullRepOrd = false;
    AppConstants::ASPECT_RATIO_SPREAD = 1.465;
}

// Loads the list and returns the model's own entry for the id, so what a later read changes shows
// through it. It is null when the list does not load.
BrochureModel::Brochure tst_BrochureData::listed(const QJsonArray& entries, const QString& id)
{
    if (!h->loadList(entries))
        return {};
    return h->model->brochureIdMap.value(id);
}

// A screen's request for one brochure, answered with data; waits for the answer to be read.
bool tst_BrochureData::readData(const Brochure& brochure, const QJsonObject& data, int index)
{
    h->gateway->serve("/getBrochureData", FakeGateway::Response::json(dataAnswer(data)));
    // Taken before the request goes out. The harness may still count as settled at that moment,
    // and a second read would otherwise be satisfied by the first one's request.
    const int before = h->gateway->requestCount("/getBrochureData");
    h->model->getBrochuresData(brochure, index, "app-storage:/images/c-l.jpg",
                               "app-storage:/images/c-s.jpg", true);
    return QTest::qWaitFor(
        [&] { return h->gateway->requestCount("/getBrochureData") > before && h->settled(); });
}

QVariantList tst_BrochureData::rows() const
{
    // A fixed order keeps value(0) meaningful. On an empty table value(0) is an invalid variant,
    // so comparisons fail on empty values and do not crash.
    return h->native->getItemsByQuery("SELECT * FROM ProductVO_Tbl ORDER BY id;").data;
}

void tst_BrochureData::spreadsInAnswerOrder()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    QVERIFY(b);
    // Has to be set before the read, which passes it on to the cover spread; the other spreads
    // start at -1.
    b->isCoverDownloaded = 1;
    QVERIFY(readData(b, threeSpreads()));

    // The list entry's 16, 3 and "1" have to come back in the request as campaignYear, campaignNum
    // and brochureNum.
    const QJsonObject sent =
        h->gateway->lastRequest().json().object().value("getBrochureData").toObject();
    QCOMPARE(sent.value("version").toString(), QStringLiteral("1.0"));
    QCOMPARE(sent.value("campaignNum").toDouble(), 3.0);
    QCOMPARE(sent.value("campaignYear").toDouble(), 16.0);
    QCOMPARE(sent.value("brochureNum").toString(), QStringLiteral("1"));
    // The brochure's title keeps its entities as sent, unlike product names, which are decoded.
    QCOMPARE(b->title, QStringLiteral("Spring &amp; Summer"));
    QCOMPARE(b->legalNotice, QStringLiteral("<p>Notice</p>"));
    QCOMPARE(b->totalSpread, 3);
    // Spreads s0 and s1 carry the mini flag and s2 does not, so 2 of the 3 count.
    QCOMPARE(b->totalMiniSpread, 2);
    QCOMPARE(b->pagesCollection.size(), 3);
    const QStringList types{"cover", "inner", "back"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(b->pagesCollection[i].spreadType, types[i]);
        QCOMPARE(b->pagesCollection[i].pageIndex, i);
        QCOMPARE(b->pagesCollection[i].sequenceIndex, i);
    }
    QCOMPARE(b->pagesCollection[0].isDownloaded, 1);
    QCOMPARE(b->pagesCollection[1].isDownloaded, -1);
    QCOMPARE(b->pagesCollection[2].isSmallDownloaded, -1);
    QCOMPARE(b->coverPage.spreadID, QStringLiteral("s0"));
    // The cover page has a medium image under the brochure's own folder and no large one, while an
    // inner spread has the same address for both.
    QCOMPARE(b->coverPage.mediumImagePath, QStringLiteral("http://img/b/cover-l.jpg"));
    QCOMPARE(b->coverPage.largeImagePath, QString());
    // This is the large image address that readData passed along with its request.
    QCOMPARE(b->coverPage.mediumImagePathLocal, QStringLiteral("app-storage:/images/c-l.jpg"));
    QCOMPARE(b->backPage.spreadID, QStringLiteral("s2"));
    QCOMPARE(b->pagesCollection[1].mediumImagePath, QStringLiteral("http://img/s1-l.jpg"));
    QCOMPARE(b->pagesCollection[1].largeImagePath, QStringLiteral("http://img/s1-l.jpg"));
    QCOMPARE(b->pagesCollection[1].products.size(), 2);
    QCOMPARE(h->model->brochuresCollection.first(), b);

    // A screen's request: the brochure is stored at once, the bag told, the screen answered.
    const QList<BrochureVO> stored = h->local->getAllItems<BrochureVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].pagesCollection.size(), 3);
    QCOMPARE(h->neighbours->wishlistUpdates, 1);
    const Event loaded = h->recorder->last(BrochureModelEvents::BROCHURE_DATA_LOADED);
    QCOMPARE(loaded.data().value<BrochureModelEventVO>().currentBrochure.brochureID,
             QStringLiteral("b"));
    // One product in s0, two in s1 and none in s2 make 3 rows.
    QCOMPARE(rows().size(), 3);
}

void tst_BrochureData::decoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("angle brackets") << "a &lt;b&gt; c"
                                    << "a <b> c";
    QTest::newRow("quote and apostrophe") << "&quot;x&quot; &apos;y&apos;"
                                          << "\"x\" 'y'";
    // The ampersand is decoded before the less-than sign: "&amp;lt;" becomes "&lt;" and that
    // becomes "<".
    QTest::newRow("doubly encoded less-than") << "&amp;lt;"
                                              << "<";
    // The quote is decoded before the ampersand: "&amp;quot;" holds no "&quot;" when quotes are
    // handled, and the one made afterwards stays. Changing the order of the steps breaks this row
    // or the one above.
    QTest::newRow("doubly encoded quote") << "&amp;quot;"
                                          << "&quot;";
    QTest::newRow("numeric entity stays") << "&#39;"
                                          << "&#39;";
    // An empty name tells the test to leave the name key out altogether, while searchProductName
    // is sent as empty text.
    QTest::newRow("missing") << ""
                             << "";
}

void tst_BrochureData::decoding()
{
    QFETCH(QString, name);
    QFETCH(QString, decoded);
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    // The same text goes in under both keys, so one row checks the decoding of the product name
    // and of the search name.
    QJsonObject product = productObject("p1", "100", {{"searchProductName", name}});
    if (name.isEmpty())
        product.remove("name");
    else
        product["name"] = name;
    QVERIFY(readData(b, {{"spreads", QJsonArray{spreadObject("s0", "inner", {product})}}}));
    const ProductVO record = b->pagesCollection[0].products[0];
    QCOMPARE(record.productName, decoded);
    QCOMPARE(record.searchName, decoded);
    QCOMPARE(rows().value(0).toMap().value("productName").toString(), decoded);
}

// Record and row are listed apart because they differ: an empty fSC is 0 in the record but -1 in
// the row, and without full ordering a limit of -1 in the record is written as 999.
void tst_BrochureData::rowAndRecordValues_data()
{
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<int>("recordFsc");
    QTest::addColumn<int>("rowFsc");
    QTest::addColumn<int>("recordMax");
    QTest::addColumn<int>("rowMax");
    QTest::newRow("no fSC") << QJsonObject{} << false << -1 << -1 << -1 << 999;
    QTest::newRow("empty fSC") << QJsonObject{{"fSC", ""}} << false << 0 << -1 << -1 << 999;
    QTest::newRow("fSC as text") << QJsonObject{{"fSC", "7"}} << false << 7 << 7 << -1 << 999;
    QTest::newRow("full ordering limit") << QJsonObject{} << true << -1 << -1 << 12 << 12;
}

// The row takes what the record leaves out: the customer fields and the written limits.
void tst_BrochureData::rowAndRecordValues()
{
    QFETCH(QJsonObject, extra);
    QFETCH(bool, fullOrdering);
    QFETCH(int, recordFsc);
    QFETCH(int, rowFsc);
    QFETCH(int, recordMax);
    QFETCH(int, rowMax);
    // Set before the read, because the limit is asked for while products are being read.
    AppConstants::supportFullRepOrd = fullOrdering;
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    // Sent to show that customer fields reach the row but not the record. No e-mail id is sent,
    // and the row then gives empty text for it.
    extra["customerName"] = "Ann Example";
    extra["customerID"] = "c1";
    QVERIFY(readData(b, {{"spreads", QJsonArray{spreadObject(
                                         "s0", "inner", {productObject("p1", "0123", extra)})}}}));
    const ProductVO record = b->pagesCollection[0].products[0];
    const QVariantMap row = rows().value(0).toMap();
    QCOMPARE(record.fSC, recordFsc);
    QCOMPARE(row.value("fSC").toInt(), rowFsc);
    QCOMPARE(record.maxQnty, recordMax);
    QCOMPARE(row.value("maxQnty").toInt(), rowMax);
    QCOMPARE(record.customerName, QString());
    QCOMPARE(row.value("customerName").toString(), QStringLiteral("Ann Example"));
    QCOMPARE(row.value("customerEmailID").toString(), QString());
    // The line number has to stay text: as a number, "0123" would lose its leading zero.
    QCOMPARE(row.value("productID").toString(), QStringLiteral("0123"));
    QCOMPARE(row.value("price").toDouble(), 12.5);
    QCOMPARE(row.value("productHeight").toInt(), 10);
    QCOMPARE(record.productHeight, 10);
    QCOMPARE(row.value("campaignNumber").toDouble(), 3.0);
    QCOMPARE(row.value("brochureID").toString(), QStringLiteral("b"));
    QCOMPARE(row.value("spreadID").toString(), QStringLiteral("s0"));
    // Only full ordering asks for a limit, and here once, for the one product. This is where the
    // 12 in the last data row comes from.
    QCOMPARE(h->neighbours->limitAsked, fullOrdering ? QStringList{"REG"} : QStringList{});
}

// A brochure read again in insert mode starts afresh: one set of rows, and the unchanged
// spreads keep the files downloaded for them.
void tst_BrochureData::readingAgainKeepsOneSetOfRows()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    QVERIFY(readData(b, threeSpreads()));
    // Set by hand, as after a download. The answer knows nothing of these values, so finding them
    // after the second read shows they were taken over from the old spread.
    b->pagesCollection[1].isDownloaded = 1;
    b->pagesCollection[1].mediumImagePathLocal = QStringLiteral("app-storage:/images/b/large/s1");
    QVERIFY(readData(b, threeSpreads()));
    QCOMPARE(b->pagesCollection.size(), 3);
    // The first read's rows have to be gone, or there would be 6.
    QCOMPARE(rows().size(), 3);
    QCOMPARE(b->pagesCollection[1].isDownloaded, 1);
    QCOMPARE(b->pagesCollection[1].mediumImagePathLocal,
             QStringLiteral("app-storage:/images/b/large/s1"));
    QCOMPARE(b->pagesCollection[2].isDownloaded, -1);
}

// Update mode rewrites every row of a line and campaign with the product processed last; a
// product or spread new in the answer gets no row.
void tst_BrochureData::updateModeRewritesRowsOfTheLine()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    QVERIFY(readData(b, threeSpreads()));
    // Puts the next read into update mode. The read sets it back to 0, so a later one inserts
    // again.
    b->isSyncUpdate = 1;
    QJsonObject update = threeSpreads();
    update["spreads"] = QJsonArray{spreadObject("s1", "inner",
                                                {productObject("p3", "100", {{"name", "Renamed"}}),
                                                 productObject("p9", "900")},
                                                "0"),
                                   spreadObject("new", "inner", {productObject("p8", "800")})};
    QVERIFY(readData(b, update));

    QCOMPARE(b->isSyncUpdate, 0);
    // The collection keeps its three spreads: those left out stay and the unknown one is not
    // added. Yet totalSpread becomes 2, the number of spreads in the answer.
    QCOMPARE(b->pagesCollection.size(), 3);
    QCOMPARE(b->pagesCollection[1].isMiniBrochureSpread, 0);
    QCOMPARE(b->pagesCollection[1].products.size(), 2);
    QCOMPARE(b->totalSpread, 2);
    const QVariantList all = rows();
    QCOMPARE(all.size(), 3);
    int renamed = 0;
    for (const QVariant& row : all) {
        const QVariantMap map = row.toMap();
        QVERIFY(map.value("productID").toString() != QLatin1String("900"));
        QVERIFY(map.value("productID").toString() != QLatin1String("800"));
        // Rows are matched by line and campaign, not by spread. The row first written for p1 in s0
        // is therefore rewritten as well and now names s1, which is why two rows are renamed.
        if (map.value("productID").toString() == QLatin1String("100")) {
            QCOMPARE(map.value("productName").toString(), QStringLiteral("Renamed"));
            QCOMPARE(map.value("spreadID").toString(), QStringLiteral("s1"));
            ++renamed;
        }
    }
    QCOMPARE(renamed, 2);
}

void tst_BrochureData::dataWithoutSpreadsFinishes_data()
{
    QTest::addColumn<QJsonValue>("spreads");
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("empty") << QJsonValue(QJsonArray{});
}

// Like any data step: a screen's request is answered, a chain moves on.
void tst_BrochureData::dataWithoutSpreadsFinishes()
{
    QFETCH(QJsonValue, spreads);
    QJsonObject data{{"brochureName", "Only a name"}};
    // An undefined value stands for an answer without the key, as opposed to one with an empty
    // array.
    if (!spreads.isUndefined())
        data["spreads"] = spreads;
    // Two brochures are listed so that the chain has a second one to move on to.
    const Brochure b = listed({listEntry("b", 16, 3, "1"), listEntry("c", 16, 3, "2")}, "b");
    QVERIFY(readData(b, data));
    QCOMPARE(b->title, QStringLiteral("Only a name"));
    QCOMPARE(b->totalSpread, 0);
    QVERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_DATA_LOADED));

    h->gateway->serve("/getBrochureData", FakeGateway::Response::json(dataAnswer(data)));
    for (int i = 0; i < 2; ++i) {
        // The jobs add up, so the first turn waits for 1 and the second for 2. If data without
        // spreads held the chain up, the second cover job would not appear.
        QTRY_COMPARE(h->neighbours->jobs.size(), i + 1);
        h->completeCover();
        QVERIFY(h->waitSettled());
    }
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
}

// One data answer shared by several brochures names none of them: each keeps its listed name.
void tst_BrochureData::dataWithoutNameKeepsTheListedName()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    const QString listedName = b->title;
    // With an empty listed name the comparison below would prove nothing.
    QVERIFY(!listedName.isEmpty());
    QVERIFY(readData(b, QJsonObject{{"spreads", QJsonArray{}}}));
    QCOMPARE(b->title, listedName);
}

// A failing data step keeps the rows written before the failure, ends its transaction, and the
// next step writes cleanly.
void tst_BrochureData::nullSpreadEndsItsOwnTransaction()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1"), listEntry("c", 16, 3, "2")}, "b");
    const Brochure c = h->model->brochureIdMap.value("c");
    // The first spread is good and the second is null, so one row has already been written when
    // parsing fails.
    QVERIFY(
        readData(b, {{"spreads", QJsonArray{spreadObject("s0", "inner", {productObject("p1", "1")}),
                                            QJsonValue::Null}}}));
    const Event error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(error.dataMap().value("functionName").toString(),
             QStringLiteral("parseBrochurePages"));
    // A transaction left open here would swallow the next brochure's writes.
    QVERIFY(!h->native->sqlc()->inTransaction());
    QCOMPARE(rows().size(), 1);

    QVERIFY(readData(c, threeSpreads()));
    QVERIFY(!h->native->sqlc()->inTransaction());
    // The one row kept from the failed read plus the three of the second brochure.
    QCOMPARE(rows().size(), 4);
    QCOMPARE(c->pagesCollection.size(), 3);
}

void tst_BrochureData::oneCommitPerBrochureRead_data()
{
    QTest::addColumn<bool>("tableDropped");
    QTest::newRow("table made anew") << true;
    QTest::newRow("table kept") << false;
}

// Each commit waits for the disk: a brochure's rows, with the table and its indexes made when
// missing, are one commit.
void tst_BrochureData::oneCommitPerBrochureRead()
{
    QFETCH(bool, tableDropped);
    const Brochure b = listed({listEntry("b", 16, 3, "1")}, "b");
    // This first read makes the table and is not counted; the hook is set only for the second.
    QVERIFY(readData(b, threeSpreads()));
    if (tableDropped)
        QVERIFY(h->native->sqlc()->execute("DROP TABLE ProductVO_Tbl;"));
    int commits = 0;
    // SQLite calls the hook for each commit on this connection. It takes a plain function pointer,
    // so the lambda captures nothing and gets the counter through its argument.
    sqlite3_commit_hook(
        h->native->sqlc()->handle(),
        [](void* counted) {
            ++*static_cast<int*>(counted);
            // Zero lets the commit go on; any other value would turn it into a rollback.
            return 0;
        },
        &commits);
    // Kept in a variable and checked after the hook is removed. A failing QVERIFY returns at once
    // and would leave the hook pointing at a counter that no longer exists.
    const bool read = readData(b, threeSpreads());
    sqlite3_commit_hook(h->native->sqlc()->handle(), nullptr, nullptr);
    QVERIFY(read);
    QCOMPARE(rows().size(), 3);
    QCOMPARE(commits, 1);
}

void tst_BrochureData::overlappingRequestsReadIntoTheirOwnBrochure()
{
    const Brochure b = listed({listEntry("b", 16, 3, "1"), listEntry("c", 16, 3, "2")}, "b");
    const Brochure c = h->model->brochureIdMap.value("c");
    // Answers by the brochure number in the request, so that each answer can be recognised in the
    // brochure it was read into.
    h->gateway->handle("/getBrochureData", [](const FakeGateway::Request& request) {
        const QString number = request.json()
                                   .object()
                                   .value("getBrochureData")
                                   .toObject()
                                   .value("brochureNum")
                                   .toString();
        FakeGateway::Response response = FakeGateway::Response::json(
            dataAnswer({{"brochureName", "Data of " + number},
                        {"spreads", QJsonArray{spreadObject("s" + number, "inner", {})}}}));
        // The first request is answered last. A model that kept a single current brochure for both
        // would then mix the two up.
        response.delayMs = number == "1" ? 150 : 0;
        return response;
    });
    // Both requests are sent without waiting in between, so the second starts while the first is
    // unanswered.
    h->model->getBrochuresData(b, 0, {}, {}, true);
    h->model->getBrochuresData(c, 1, {}, {}, true);
    QTRY_COMPARE(h->gateway->requestCount("/getBrochureData"), 2);
    QVERIFY(h->waitSettled());
    QCOMPARE(b->title, QStringLiteral("Data of 1"));
    QCOMPARE(b->pagesCollection.value(0).spreadID, QStringLiteral("s1"));
    QCOMPARE(c->title, QStringLiteral("Data of 2"));
    QCOMPARE(h->recorder->count(BrochureModelEvents::BROCHURE_DATA_LOADED), 2);
    QVERIFY(!h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
}

void tst_BrochureData::aspectRatio_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("spreads");
    QTest::addColumn<double>("ratio");
    // The ratio is width by height: 293 / 200 = 1.465, and 400 / 200 = 2.0 in the next row.
    QTest::newRow("measured") << picture(293, 200) << 2 << 1.465;
    QTest::newRow("twice as wide") << picture(400, 200) << 2 << 2.0;
    // With only a cover there is no spread to measure, so the starting value 1.3 stays.
    QTest::newRow("one spread only") << picture(400, 200) << 1 << 1.3;
    // The download succeeds but gives no picture. The ratio stays at 1.3 and the chain must still
    // finish.
    QTest::newRow("not an image") << QByteArray("<html>no</html>") << 2 << 1.3;
}

// The chain measures the first spread after the first brochure's cover, then goes on.
void tst_BrochureData::aspectRatio()
{
    QFETCH(QByteArray, image);
    QFETCH(int, spreads);
    QFETCH(double, ratio);
    // Differs from both measured ratios, so a result of 1.3 means that nothing was measured. The
    // saved setting starts from the same value because both are checked at the end.
    AppConstants::ASPECT_RATIO_SPREAD = 1.3;
    h->config->setSetting(&AppConfigVO::brochureAspectRatio, 1.3);
    h->gateway->serve("/spread.png", FakeGateway::Response::text(image, 200, "image/png"));
    QJsonArray list;
    for (int i = 0; i < spreads; ++i) {
        QJsonObject spread = spreadObject(QString::number(i), i == 0 ? "cover" : "inner", {});
        // Replaces the image address with one the gateway can serve. All spreads share it, so the
        // picture's size is the same whichever is fetched.
        spread["images"] =
            QJsonObject{{"large", QJsonObject{{"url", h->gateway->url("/spread.png").toString()}}}};
        list.append(spread);
    }
    h->gateway->serve("/getBrochureData",
                      FakeGateway::Response::json(dataAnswer({{"spreads", list}})));
    QVERIFY(h->loadList({listEntry("b", 16, 3, "1")}));
    h->completeCover();
    QTRY_VERIFY(h->recorder->contains(BrochureModelEvents::BROCHURE_LOAD_COMPLETE));
    QCOMPARE(AppConstants::ASPECT_RATIO_SPREAD, ratio);
    QCOMPARE(h->config->settings()->brochureAspectRatio, ratio);
    // The event answers a screen's request, and here no screen asked.
    QVERIFY(!h->recorder->contains(BrochureModelEvents::BROCHURE_DATA_LOADED));
}

QTEST_MAIN(tst_BrochureData)
#include "tst_BrochureData.moc"
