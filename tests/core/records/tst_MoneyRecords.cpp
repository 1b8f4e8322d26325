/*
 * Checks that decimal amounts in records survive conversion to JSON, to a variant map and to an
 * encrypted database and back without changing a digit. The tests start from the same gateway
 * answer, parsed afresh by answerLine, so a record changed in one place does not affect another.
 * Each test function gets its own temporary storage and model from init, and cleanup releases them
 * in the opposite order. The database tests look at the rows twice: as typed records, and through
 * raw SQL that shows the stored form itself.
 */
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QTest>

// Failure messages name the amounts.
char* toString(const Money& amount)
{
    // QTest finds this overload through the argument's type and frees the result with delete[], so
    // it has to be a qstrdup copy. The buffer behind qPrintable dies at the end of the full
    // expression, after the copy is made.
    return qstrdup(amount.isValid() ? qPrintable(amount.toText()) : "invalid");
}

// Has no id of its own, since it is saved inside the line that holds it. It puts a Money one level
// down, so the conversions have to recurse to reach it.
struct SampleDiscountVO {
    Q_GADGET
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(Money remaining MEMBER remaining)
public:
    QString level;
    Money remaining;
    bool operator==(const SampleDiscountVO&) const = default;
};

struct SamplePricedLineVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(Money unitPrice MEMBER unitPrice)
    Q_PROPERTY(Money lineTotal MEMBER lineTotal)
    Q_PROPERTY(SampleDiscountVO discount MEMBER discount)
    Q_PROPERTY(QList<Money> charges MEMBER charges)
public:
    QString lineNr;
    Money unitPrice;
    Money lineTotal;
    SampleDiscountVO discount;
    QList<Money> charges;
    bool operator==(const SamplePricedLineVO&) const = default;
};

namespace {
// As a gateway sends it; lineTotal is no number.
const QByteArray ANSWER = R"({"lineNr":"0042","unitPrice":19.99,"lineTotal":"n/a",)"
                          R"("discount":{"level":"gold","remaining":0.1},)"
                          R"("charges":[1e-4,12345678.9,-2.675,0]})";

// The text "n/a" does not make parsing fail: lineTotal becomes an invalid Money that carries an
// error, and the other fields are read as usual.
SamplePricedLineVO answerLine()
{
    return Records::fromJson<SamplePricedLineVO>(QJsonDocument::fromJson(ANSWER).object());
}
} // namespace

// A Money field of a record keeps its exact amount through JSON and through the encrypted
// database.
class tst_MoneyRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void jsonNumbersConvertExactlyBothWays();
    void encryptedDatabaseKeepsTheNumberText();
    void columnDeclaredRealReadsBackExact();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EncryptedLocalDataModel> m_model;
};

void tst_MoneyRecords::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_model = std::make_unique<EncryptedLocalDataModel>();
}

void tst_MoneyRecords::cleanup()
{
    // The model goes first, while the storage it was created under still exists.
    m_model.reset();
    m_storage.reset();
}

void tst_MoneyRecords::jsonNumbersConvertExactlyBothWays()
{
    const SamplePricedLineVO line = answerLine();
    QCOMPARE(line.unitPrice.toText(), QStringLiteral("19.99"));
    QCOMPARE(line.lineTotal.error(), Money::Error::NotANumber);
    QCOMPARE(line.discount.remaining.toText(), QStringLiteral("0.1"));
    QCOMPARE(line.charges.size(), 4);
    // 1e-4 comes back in plain decimal notation, not with an exponent. The value -2.675 below has
    // no exact binary form, so printing the full expansion of the double would show here.
    QCOMPARE(line.charges.at(0).toText(), QStringLiteral("0.0001"));
    QCOMPARE(line.charges.at(1).toText(), QStringLiteral("12345678.9"));
    QCOMPARE(line.charges.at(2).toText(), QStringLiteral("-2.675"));

    const QJsonObject json = Records::toJson(line);
    QVERIFY(json.value(u"unitPrice").isDouble());
    QCOMPARE(json.value(u"unitPrice").toDouble(), 19.99);
    // An invalid amount is written as null, not as 0, so a missing price cannot be mistaken for a
    // free item.
    QVERIFY(json.value(u"lineTotal").isNull());
    QCOMPARE(json.value(u"discount").toObject().value(u"remaining").toDouble(), 0.1);
    QCOMPARE(json.value(u"charges").toArray(),
             QJsonDocument::fromJson("[0.0001,12345678.9,-2.675,0]").array());
    // The null written for lineTotal has to read back as an amount that compares equal to the one
    // read from "n/a".
    QCOMPARE(Records::fromJson<SamplePricedLineVO>(json), line);
    // A map keeps the amounts typed, for QML and for the request builders.
    const QVariantMap map = Records::toMap(line);
    QCOMPARE(map.value(QStringLiteral("unitPrice")).value<Money>(), line.unitPrice);
    QCOMPARE(Records::fromMap<SamplePricedLineVO>(map), line);
}

void tst_MoneyRecords::encryptedDatabaseKeepsTheNumberText()
{
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
    SamplePricedLineVO line = answerLine();
    // 19.99 * 3 is exactly 59.97. This gives the first row a valid total, while the second keeps
    // its invalid one, so both stored forms are covered.
    line.lineTotal = line.unitPrice * 3;
    SamplePricedLineVO unpriced = answerLine();
    QVERIFY(m_model->saveItem(line));
    QVERIFY(m_model->saveItem(unpriced));
    // Closing and connecting again makes the reads below come from what was saved, not from the
    // first connection.
    m_model->tearDown();

    QVERIFY(m_model->connect());
    const QList<SamplePricedLineVO> stored = m_model->getAllItems<SamplePricedLineVO>();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0), line);
    QCOMPARE(stored.at(0).lineTotal.toText(), QStringLiteral("59.97"));
    QCOMPARE(stored.at(0).charges, line.charges);
    QCOMPARE(stored.at(1), unpriced);
    QVERIFY(!stored.at(1).lineTotal.isValid());

    // Raw SQL goes around the conversion to Money, and typeof reports how SQLite holds the value.
    // The rows come in id order, which is the order of the two saves.
    const SqlResult raw = m_model->executeQuery(
        QStringLiteral("SELECT unitPrice, lineTotal, typeof(unitPrice) AS kind "
                       "FROM SamplePricedLineVO_Tbl ORDER BY id;"));
    QVERIFY(raw.hasData());
    const QVariantMap first = raw.data.at(0).toMap();
    QCOMPARE(first.value(QStringLiteral("unitPrice")), QVariant(QStringLiteral("19.99")));
    QCOMPARE(first.value(QStringLiteral("lineTotal")), QVariant(QStringLiteral("59.97")));
    QCOMPARE(first.value(QStringLiteral("kind")), QVariant(QStringLiteral("text")));
    QVERIFY(raw.data.at(1).toMap().value(QStringLiteral("lineTotal")).isNull());
}

// A table made when the field was still a real: the column's affinity turns the text into a
// number, which still reads back as the same amount.
void tst_MoneyRecords::columnDeclaredRealReadsBackExact()
{
    QVERIFY(m_model->connect());
    // The table starts with just id and unitPrice. The whole line is compared at the end, so
    // saving also has to make room for the remaining fields.
    QVERIFY(m_model->executeQuery(
        QStringLiteral("CREATE TABLE SamplePricedLineVO_Tbl (id integer primary key autoincrement, "
                       "unitPrice real);")));
    SamplePricedLineVO line = answerLine();
    QVERIFY2(m_model->saveItem(line), qPrintable(m_model->lastError()));
    const SqlResult raw = m_model->executeQuery(
        QStringLiteral("SELECT typeof(unitPrice) AS kind FROM SamplePricedLineVO_Tbl;"));
    QCOMPARE(raw.data.at(0).toMap().value(QStringLiteral("kind")),
             QVariant(QStringLiteral("real")));
    // Saving has filled in line.id, which is why the record is passed as a variable and not as a
    // temporary.
    const std::optional<SamplePricedLineVO> stored = m_model->getItem<SamplePricedLineVO>(line.id);
    QVERIFY(stored);
    QCOMPARE(stored->unitPrice.toText(), QStringLiteral("19.99"));
    QCOMPARE(*stored, line);
}

QTEST_GUILESS_MAIN(tst_MoneyRecords)
#include "tst_MoneyRecords.moc"
