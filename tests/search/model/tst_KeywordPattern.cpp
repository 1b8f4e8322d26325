/*
 * Compares KeywordPattern with SQLite itself: pattern and text go both to the matcher and to a
 * prepared LIKE statement on an in-memory database, and the two answers must agree. A table of
 * chosen cases also fixes the expected answer and whether the pattern counts as a plain keyword; a
 * seeded random run then compares the two over 20000 pairs. The pattern reaches KeywordPattern as
 * a C string and so ends at its first NUL, while the text is handed over with its length.
 */
#include "search/model/KeywordPattern.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QTest>

#include <sqlite3.h>

// The database's own LIKE, as a search statement would test the pattern and the text.
class Like {
public:
    // The text is bound as ?1 and the pattern as ?2, because LIKE takes its pattern on the right.
    // One statement serves all calls of the object.
    Like()
    {
        sqlite3_open(":memory:", &m_db);
        sqlite3_prepare_v2(m_db, "SELECT ?1 LIKE ?2;", -1, &m_statement, nullptr);
    }
    ~Like()
    {
        // The statement goes first: sqlite3_close refuses a connection that still has an
        // unfinalized statement and would leave it open.
        sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    // A copy would finalize the same statement and close the same connection a second time.
    Like(const Like&) = delete;
    Like& operator=(const Like&) = delete;

    // -1 when LIKE gives NULL.
    int operator()(const QByteArray& text, const QByteArray& pattern, bool nullText = false)
    {
        // SQLite takes no new bindings for a statement that was stepped and not reset, so from the
        // second call on the reset has to come before them.
        sqlite3_reset(m_statement);
        if (nullText)
            sqlite3_bind_null(m_statement, 1);
        else
            sqlite3_bind_text(m_statement, 1, text.constData(), int(text.size()), SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so both arrays have to live
        // until the step below; as the caller's arguments they do.
        sqlite3_bind_text(m_statement, 2, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        // -2 equals neither 0, 1 nor -1, so a failed step can't pass for an answer in a
        // comparison.
        if (sqlite3_step(m_statement) != SQLITE_ROW)
            return -2;
        // NULL has to be asked for first, since sqlite3_column_int would turn it into 0, the same
        // as no match.
        if (sqlite3_column_type(m_statement, 0) == SQLITE_NULL)
            return -1;
        return sqlite3_column_int(m_statement, 0);
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

class tst_KeywordPattern : public QObject {
    Q_OBJECT
private slots:
    void matchesAsLike_data();
    void matchesAsLike();
    void randomPatternsMatchAsLike();
};

void tst_KeywordPattern::matchesAsLike_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("matches");
    // In the rows below plain is true for ASCII text between two percent signs; an accent, a
    // wildcard inside or a missing percent sign makes it false.
    QTest::addColumn<bool>("plain");

    QTest::newRow("keyword inside")
        << QByteArray("%velvet%") << QByteArray("Rose velvet cream") << true << true;
    QTest::newRow("either case") << QByteArray("%VeLvEt%") << QByteArray("VELVET") << true << true;
    QTest::newRow("at the start and the end")
        << QByteArray("%cream 12%") << QByteArray("cream 12") << true << true;
    QTest::newRow("text shorter than the keyword")
        << QByteArray("%velvet%") << QByteArray("velv") << false << true;
    // The first try fails at index 5, where v stands instead of t, and that very v begins the
    // match. A matcher that skipped the failing byte would miss it.
    QTest::newRow("a near miss before the match")
        << QByteArray("%velvet%") << QByteArray("velvevelvet") << true << true;
    QTest::newRow("no match") << QByteArray("%zzqx%") << QByteArray("Satin cream") << false << true;
    QTest::newRow("apostrophe and digits")
        << QByteArray("%d'or 2%") << QByteArray("Rose D'Or 27") << true << true;
    QTest::newRow("ASCII keyword beside accented letters")
        << QByteArray("%creme%") << QByteArray("Cr\xc3\xa8me creme") << true << true;
    // LIKE folds ASCII letters only, so c3 88 and c3 a8 stay two different characters.
    QTest::newRow("accents are not folded")
        << QByteArray("%cr\xc3\x88me%") << QByteArray("cr\xc3\xa8me") << false << false;
    QTest::newRow("an accented keyword as it is stored")
        << QByteArray("%cr\xc3\xa8me%") << QByteArray("Cr\xc3\xa8me") << true << false;
    // SQLite reads c2 a9 and a lone a9 both as character a9, so they match although their bytes
    // differ.
    QTest::newRow("a stray byte read as a character")
        << QByteArray("%\xc2\xa9%") << QByteArray("x\xa9y") << true << false;
    QTest::newRow("percent inside")
        << QByteArray("%0%P%") << QByteArray("100% Pure") << true << false;
    QTest::newRow("underscore is one character")
        << QByteArray("%a_b%") << QByteArray("axb") << true << false;
    // The underscore takes both bytes of c3 a9. The literal is split because a9b would be read as
    // one hex escape.
    QTest::newRow("underscore over an accented letter") << QByteArray("%a_b%")
                                                        << QByteArray("a\xc3\xa9"
                                                                      "b")
                                                        << true << false;
    QTest::newRow("no wildcards around")
        << QByteArray("VELVET") << QByteArray("velvet") << true << false;
    // The length 12 is given since QByteArray would otherwise stop at the NUL. LIKE does stop
    // there and sees just "Satin".
    QTest::newRow("a match after a NUL")
        << QByteArray("%velvet%") << QByteArray("Satin\0velvet", 12) << false << true;
    QTest::newRow("a match across a NUL")
        << QByteArray("%vel%") << QByteArray("ve\0l vel", 8) << false << true;
    QTest::newRow("a match before a NUL")
        << QByteArray("%velvet%") << QByteArray("velvet\0x", 8) << true << true;
    // What is left is "%vel" without a closing percent sign, which matches a text ending in "vel"
    // and is not plain.
    QTest::newRow("the pattern ends at its NUL")
        << QByteArray("%vel\0zz%", 8) << QByteArray("Satin vel") << true << false;
    // Two percent signs match even an empty text, while an empty pattern matches nothing but an
    // empty text.
    QTest::newRow("empty keyword") << QByteArray("%%") << QByteArray("") << true << true;
    QTest::newRow("empty pattern") << QByteArray("") << QByteArray("x") << false << false;
}

void tst_KeywordPattern::matchesAsLike()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, text);
    QFETCH(bool, matches);
    Like like;
    QCOMPARE(like(text, pattern), matches ? 1 : 0);
    const KeywordPattern keyword(pattern.constData());
    QCOMPARE(keyword.matches(text.constData(), int(text.size())), matches);
    QTEST(keyword.isPlainKeyword(), "plain");
    // A null text is no match here. LIKE gives NULL for it, which a WHERE clause drops as well.
    QVERIFY(!keyword.matches(nullptr, 0));
    QCOMPARE(like(text, pattern, true), -1);
}

// Patterns and texts drawn from letters in both cases, wildcards, accented letters, stray bytes
// and NULs, each answered as LIKE answers it.
void tst_KeywordPattern::randomPatternsMatchAsLike()
{
    static const QList<QByteArray> pieces{"a", "A",        "b",    "B", " ",  "%", "_",
                                          "'", "\xc3\xa9", "\xa9", "1", "ab", "Ab"};
    // NULs go into texts but not patterns, so constData() hands the whole drawn pattern to
    // KeywordPattern.
    static const QList<QByteArray> textPieces = pieces + QList<QByteArray>{QByteArray(1, '\0')};
    // The fixed seed draws the same pairs in every run, so a failing pair comes back.
    QRandomGenerator random(20261230);
    // bounded leaves out its upper end, hence the + 1: with most = 4 it joins 0 to 4 pieces.
    const auto draw = [&random](const QList<QByteArray>& from, int most) {
        QByteArray made;
        const int count = int(random.bounded(most + 1));
        for (int i = 0; i < count; ++i)
            made += from.at(int(random.bounded(from.size())));
        return made;
    };
    Like like;
    int plain = 0;
    for (int round = 0; round < 20000; ++round) {
        const bool wrapped = random.bounded(4) != 0;
        const QByteArray inner = draw(pieces, 4);
        const QByteArray pattern = wrapped ? "%" + inner + "%" : inner;
        const QByteArray text = draw(textPieces, 10);
        const KeywordPattern keyword(pattern.constData());
        plain += keyword.isPlainKeyword() ? 1 : 0;
        const bool matches = keyword.matches(text.constData(), int(text.size()));
        // Percent encoding keeps NULs and stray bytes readable in the failure message.
        QVERIFY2(like(text, pattern) == (matches ? 1 : 0),
                 qPrintable(pattern.toPercentEncoding() + " / " + text.toPercentEncoding()));
    }
    // Both ways of matching were met often.
    QVERIFY(plain > 2000);
    QVERIFY(plain < 18000);
}

QTEST_GUILESS_MAIN(tst_KeywordPattern)
#include "tst_KeywordPattern.moc"
