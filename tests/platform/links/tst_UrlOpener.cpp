/*
 * Checks which addresses and files an opener accepts, with FakeUrlOpener recording what would have
 * been opened. The data-driven test goes through UrlOpener::current(), which reaches the fake for
 * as long as the local object exists, while the other tests call the fake directly. Each refusal
 * is checked by the return value, and the record shows that nothing was opened for it.
 */
#include "support/FakeUrlOpener.h"

#include <QTemporaryFile>
#include <QTest>

class tst_UrlOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnlyAllowedSchemes_data();
    void opensOnlyAllowedSchemes();
    void schemeCanBeAllowed();
    void opensOnlyExistingFiles();
};

void tst_UrlOpener::opensOnlyAllowedSchemes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web page") << "https://example.com/help" << true;
    QTest::newRow("plain web page") << "http://example.com/" << true;
    QTest::newRow("mail") << "mailto:a@b.c?subject=x" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("no scheme") << "localDb/bexaLocal.db" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_UrlOpener::opensOnlyAllowedSchemes()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    FakeUrlOpener opener;
    // The fake is never named in this call: constructing it above is enough for current() to lead
    // to it.
    QCOMPARE(UrlOpener::current().openUrl(QUrl(address)), opened);
    QCOMPARE(opener.opened().size(), opened ? 1 : 0);
}

void tst_UrlOpener::schemeCanBeAllowed()
{
    FakeUrlOpener opener;
    QVERIFY(!opener.openUrl(QUrl("tel:+3612345")));
    // Allowed in upper case, asked for in lower case: schemes are matched without regard to case.
    opener.allowScheme("TEL");
    QVERIFY(opener.openUrl(QUrl("tel:+3612345")));
}

void tst_UrlOpener::opensOnlyExistingFiles()
{
    FakeUrlOpener opener;
    QTemporaryFile file;
    QVERIFY(file.open());
    QVERIFY(opener.openFile(file.fileName()));
    QCOMPARE(opener.last(), QUrl::fromLocalFile(file.fileName()));
    QVERIFY(!opener.openFile(file.fileName() + ".missing"));
    QVERIFY(!opener.openFile("relative.eml"));
    // Of the three calls only the first is recorded; a refused file leaves no entry.
    QCOMPARE(opener.opened().size(), 1);
}

QTEST_GUILESS_MAIN(tst_UrlOpener)
#include "tst_UrlOpener.moc"
