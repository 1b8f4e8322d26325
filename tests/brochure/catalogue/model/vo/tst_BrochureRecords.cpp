/*
 * Checks that brochure records survive being saved and read back, that new records start with the
 * agreed defaults, and that download progress is rounded to whole percents. Two builders supply a
 * brochure with nested spreads, products and media, and a sparse one with little more than image
 * addresses. The storage tests save through a LocalDataModel on temporary storage and read the
 * result back; the other two need no database and work on values alone.
 */
#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "core/model/LocalDataModel.h"
#include "core/records/Records.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <cmath>

namespace {
// Stands in for a record type kept inside a QVariant. The gadget properties make its fields
// reachable by name, and operator== lets two QVariants holding it compare by value, which the
// comparison of whole brochures relies on.
struct SampleCustomerVO {
    Q_GADGET
    Q_PROPERTY(QString customerId MEMBER customerId)
    Q_PROPERTY(QString displayName MEMBER displayName)
public:
    QString customerId;
    QString displayName;
    bool operator==(const SampleCustomerVO&) const = default;
};

// Sets both download states away from their default of -1, so a state lost in storage would show.
// The index serves as page and sequence position alike.
SpreadVO spread(const QString& id, const QString& type, int index)
{
    SpreadVO page;
    page.brochureID = QStringLiteral("B1");
    page.spreadID = id;
    page.spreadType = type;
    page.pageIndex = index;
    page.sequenceIndex = index;
    page.isDownloaded = 1;
    page.isSmallDownloaded = 0;
    page.largeImagePath = QStringLiteral("https://img.example/large/%1.jpg").arg(id);
    // Medium and large share one address, while the small image has its own and gets no local
    // path.
    page.mediumImagePath = page.largeImagePath;
    page.smallImagePath = QStringLiteral("https://img.example/small/%1.jpg").arg(id);
    page.mediumImagePathLocal = QStringLiteral("app-storage:/images/B1/large/%1.jpg").arg(id);
    page.campaignNumber = 5;
    page.totalSpreads = 3;
    return page;
}

// Fills fields with values that differ from the defaults, including fractions, markup and nested
// lists, so that a field dropped or cut on the way through storage makes the comparison fail.
BrochureVO fullBrochure()
{
    BrochureVO brochure;
    brochure.brochureID = QStringLiteral("B1");
    brochure.brochureNumber = QStringLiteral("10");
    brochure.title = QStringLiteral("Spring");
    brochure.titleCampaign = QStringLiteral("[C]5 - Spring");
    brochure.campaignYear = 16;
    brochure.campaignNumber = 5;
    brochure.legalNotice = QStringLiteral("<p>Notice</p>");
    brochure.totalSpread = 3;
    brochure.percentDownload = 33;
    brochure.fullBrochureDownloadSizeLarge = 1024.5;

    SpreadVO inner = spread(QStringLiteral("S2"), QStringLiteral("spread"), 1);
    ProductVO product;
    product.productID = QStringLiteral("0123");
    product.productName = QStringLiteral("Lip & Cheek");
    product.price = 9.99;
    product.productX = 12.5;
    product.fSC = 42;
    // A list of mixed types, a text and a number, which both have to come back as they were.
    product.categories = {QStringLiteral("lips"), 3};
    product.customerVO =
        QVariant::fromValue(SampleCustomerVO{QStringLiteral("C7"), QStringLiteral("Ann Example")});
    // Sets nothing but the id, so a product made up of defaults goes through storage next to a
    // filled one.
    ProductVO other;
    other.productID = QStringLiteral("123");
    inner.products = {product, other};
    MediaVO video;
    video.mediaId = QStringLiteral("M1");
    video.mediaType = QStringLiteral("video");
    // yloc is left unset on purpose for the read-back test, which expects it to return as NaN
    // beside a real xloc.
    video.xloc = 100.25;
    MediaVO picture;
    picture.mediaId = QStringLiteral("M2");
    picture.mediaType = QStringLiteral("image");
    picture.pageNumber = 3;
    inner.multimedia = {video, picture};

    brochure.coverPage = spread(QStringLiteral("S1"), QStringLiteral("cover"), 0);
    brochure.backPage = spread(QStringLiteral("S3"), QStringLiteral("back"), 2);
    // Cover and back are held twice, as fields of their own and as the first and last page. The
    // inner spread is therefore page 1, the position the tests read.
    brochure.pagesCollection = {brochure.coverPage, inner, brochure.backPage};
    return brochure;
}

// No pages and no totals, which sends the read-back test into its second branch.
BrochureVO listOnlyBrochure()
{
    BrochureVO brochure;
    brochure.brochureID = QStringLiteral("B2");
    brochure.coverPage.mediumImagePath = QStringLiteral("https://img.example/cover/large.jpg");
    brochure.coverPage.smallImagePath = QStringLiteral("https://img.example/cover/small.jpg");
    brochure.backPage.mediumImagePath = QStringLiteral("https://img.example/back/large.jpg");
    return brochure;
}
} // namespace

class tst_BrochureRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void storedBrochureReadsBackEqual_data();
    void storedBrochureReadsBackEqual();
    void onlyTheBrochureTableIsWritten();
    void productKeysAreText();
    void defaults_data();
    void defaults();
    void progressPercentIsRounded_data();
    void progressPercentIsRounded();

private:
    // The model is released before the storage its database lives on. cleanup does so explicitly,
    // and the declaration order gives the same result when the members are destroyed.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<LocalDataModel> m_model;
};

void tst_BrochureRecords::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_model = std::make_unique<LocalDataModel>();
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
}

void tst_BrochureRecords::cleanup()
{
    m_model.reset();
    m_time.reset();
    m_storage.reset();
}

void tst_BrochureRecords::storedBrochureReadsBackEqual_data()
{
    QTest::addColumn<BrochureVO>("brochure");
    QTest::newRow("with data") << fullBrochure();
    QTest::newRow("list only") << listOnlyBrochure();
}

void tst_BrochureRecords::storedBrochureReadsBackEqual()
{
    QFETCH(BrochureVO, brochure);
    // saveItem writes the new row id into the brochure passed to it. Without that, the comparison
    // with the stored record, which has its id, could not hold.
    QVERIFY2(m_model->saveItem(brochure), qPrintable(m_model->lastError()));
    QVERIFY(brochure.id > 0);

    // A fresh connection: nothing may come from memory.
    m_model = std::make_unique<LocalDataModel>();
    // The assignment above has already destroyed the old model, so this connection is opened after
    // the old one is gone.
    QVERIFY(m_model->connect());
    // Tells a failed read from an empty table, as both could give an empty list.
    bool ok = false;
    const QList<BrochureVO> stored = m_model->getAllItems<BrochureVO>(&ok);
    QVERIFY(ok);
    QCOMPARE(stored.size(), 1);
    // The full brochure holds NaN fields, so the equality of the records has to accept NaN on both
    // sides, which plain == on doubles does not.
    QCOMPARE(stored.first(), brochure);

    const BrochureVO& back = stored.first();
    QCOMPARE(back.pagesCollection.size(), brochure.pagesCollection.size());
    if (!brochure.pagesCollection.isEmpty()) {
        const ProductVO& product = back.pagesCollection.at(1).products.first();
        // Proves that the type came back and not merely its fields: value() on a QVariant that
        // cannot be converted gives a default object with an empty name.
        QCOMPARE(product.customerVO.value<SampleCustomerVO>().displayName,
                 QStringLiteral("Ann Example"));
        QVERIFY(std::isnan(back.pagesCollection.at(1).multimedia.first().yloc));
        QCOMPARE(back.pagesCollection.at(1).multimedia.first().xloc, 100.25);
    } else {
        QCOMPARE(back.totalSpread, 0);
        QCOMPARE(back.coverPage.smallImagePath,
                 QStringLiteral("https://img.example/cover/small.jpg"));
    }
}

// Spreads, products and media are stored within the brochure's own row. A table for one of them
// would add a name to the list and fail the exact comparison.
void tst_BrochureRecords::onlyTheBrochureTableIsWritten()
{
    BrochureVO brochure = fullBrochure();
    QVERIFY(m_model->saveItem(brochure));
    const SqlResult tables = m_model->getItemsByQuery(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%_Tbl'"));
    QVERIFY(tables.ok);
    QStringList names;
    for (const QVariant& row : tables.data)
        names.append(row.toMap().value(QStringLiteral("name")).toString());
    QCOMPARE(names, QStringList{QStringLiteral("BrochureVO_Tbl")});
}

// Both "0123" and "123" are in the same spread. Read as numbers they would be one key, 123.
void tst_BrochureRecords::productKeysAreText()
{
    // A line number with a leading zero stays a key of its own through storage.
    BrochureVO brochure = fullBrochure();
    QVERIFY(m_model->saveItem(brochure));
    const BrochureVO back = m_model->getAllItems<BrochureVO>().first();
    QCOMPARE(back.pagesCollection.at(1).products.at(0).productID, QStringLiteral("0123"));
    QCOMPARE(back.pagesCollection.at(1).products.at(1).productID, QStringLiteral("123"));
}

void tst_BrochureRecords::defaults_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    // Default records are turned into maps so that one test can check the fields of four types by
    // name.
    const QVariantMap brochure = Records::toMap(BrochureVO{});
    const QVariantMap spread = Records::toMap(SpreadVO{});
    const QVariantMap product = Records::toMap(ProductVO{});
    const QVariantMap media = Records::toMap(MediaVO{});
    const QVariant nan = std::numeric_limits<double>::quiet_NaN();
    // fields refers to the maps above, which live until the function returns. The loop below
    // copies them into the test data before that.
    const struct {
        const char* row;
        const QVariantMap& fields;
        const char* name;
        QVariant expected;
    } rows[] = {
        {"brochure id", brochure, "brochureID", QString()},
        {"brochure index", brochure, "brochureIndex", -1},
        {"brochure campaign number", brochure, "campaignNumber", -1.0},
        {"brochure campaign year", brochure, "campaignYear", 0.0},
        {"brochure cancelled flag", brochure, "isDownloadedCancelled", 0},
        {"brochure state", brochure, "brochureState", 0},
        {"brochure spreads", brochure, "pagesCollection", QVariantList()},
        {"spread large state", spread, "isDownloaded", -1},
        {"spread small state", spread, "isSmallDownloaded", -1},
        {"spread image property", spread, "imageProperty", QStringLiteral("largeImagePath")},
        {"spread campaign number", spread, "campaignNumber", -1.0},
        {"spread video", spread, "videoUrl", QString()},
        {"product max quantity", product, "maxQnty", -1},
        {"product fsc", product, "fSC", -1},
        {"product campaign number", product, "campaignNumber", -1.0},
        {"product customer", product, "customerVO", QVariant()},
        {"media master id", media, "mbSpreadMasterId", nan},
        {"media xloc", media, "xloc", nan},
        {"media yloc", media, "yloc", nan},
        {"media page number", media, "pageNumber", nan},
        {"media spread number", media, "spreadNumber", nan},
        {"media favourite", media, "isOptedFarorite", 0},
    };
    for (const auto& row : rows)
        QTest::newRow(row.row) << row.fields << QString::fromLatin1(row.name) << row.expected;
}

void tst_BrochureRecords::defaults()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // Needed before the value is read: a misspelt name would give an invalid QVariant, which is
    // just what the customer row expects.
    QVERIFY2(fields.contains(name), qPrintable(name));
    const QVariant actual = fields.value(name);
    // NaN is not equal to itself, so it is tested with isnan and never reaches the general
    // comparison.
    if (expected.metaType() == QMetaType::fromType<double>() && std::isnan(expected.toDouble())) {
        QVERIFY(std::isnan(actual.toDouble()));
        return;
    }
    // A row may give a null QString as its expected text. It is compared as "", and the separate
    // isNull check then makes sure the field itself is not null.
    if (expected.metaType() == QMetaType::fromType<QString>()) {
        // Texts start empty, not null: a stored row tells "never set" from "sent empty".
        QCOMPARE(actual.toString(),
                 expected.toString().isNull() ? QString("") : expected.toString());
        QVERIFY(!actual.toString().isNull());
        return;
    }
    if (expected.metaType() == QMetaType::fromType<QVariantList>()) {
        QVERIFY(actual.toList().isEmpty());
        return;
    }
    // Reached by numbers and by the customer row, where both sides are invalid QVariants.
    QCOMPARE(actual, expected);
}

// The u suffix matters: Qt Test requires the streamed type to match the uint column.
void tst_BrochureRecords::progressPercentIsRounded_data()
{
    QTest::addColumn<uint>("total");
    QTest::addColumn<uint>("success");
    QTest::addColumn<uint>("fail");
    QTest::addColumn<double>("percent");
    QTest::newRow("one of three") << 3u << 1u << 0u << 33.0;
    // Failed downloads count as done: (1 + 1) / 3 is 66.67 percent, rounded up to 67. In the row
    // above, 1 / 3 is 33.33 and goes down to 33.
    QTest::newRow("two of three, one failed") << 3u << 1u << 1u << 67.0;
    QTest::newRow("all") << 10u << 7u << 3u << 100.0;
    // A total of zero must give 0 and not the NaN of 0 / 0.
    QTest::newRow("no job") << 0u << 0u << 0u << 0.0;
}

void tst_BrochureRecords::progressPercentIsRounded()
{
    QFETCH(uint, total);
    QFETCH(uint, success);
    QFETCH(uint, fail);
    QFETCH(double, percent);
    DownloadProgressVO progress;
    progress.totalDownloadsNum = total;
    progress.successDownloadsNum = success;
    progress.failDownloadsNum = fail;
    QCOMPARE(progress.percentDownload(), percent);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_BrochureRecords)
#include "tst_BrochureRecords.moc"
