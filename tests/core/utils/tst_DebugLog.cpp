/*
 * Checks the application log from writing to mailing. Entries go through Utils into log.txt in
 * temporary storage, and sendLog hands a URL to a fake opener, where the tests take the mail apart
 * again. The logging switch is static state shared by the tests, so init turns it on and cleanup
 * turns it off around every one. Tests that need an exact file size or content write the file
 * directly instead of logging.
 */
#include "core/utils/Utils.h"
#include "core/utils/XORcipher.h"
#include "platform/mail/DesktopMailComposer.h"
#include "support/FakeUrlOpener.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {
// A file that can't be opened reads as empty, so tests that care whether the log exists ask
// QFile::exists instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY returns from this helper only; the test is marked as failed, but the caller
// carries on with its next line.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString queryValue(const QUrl& url, const QString& name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}
} // namespace

class tst_DebugLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void switchedOffWritesNothing();
    void appendsEachEntryAsUtf8Line();
    void restartsOnlyAboveTheLimit_data();
    void restartsOnlyAboveTheLimit();
    void clearLogDeletesTheFile();
    void sendLogMailsTheScrambledLog();
    void sendLogKeepsSpecialCharactersOfHeader();
    void sendLogOfEmptyFile();
    void sendLogWithoutFileDoesNothing();
    void longLogIsMailedAsDraftFile();

private:
    // Valid only between init and cleanup, while m_storage is set.
    QString logPath() const { return m_storage->filePath("log.txt"); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeUrlOpener> m_opener;
};

// Qt Test calls this before each test function and each data row, so no row sees the log or the
// opened URLs of another.
void tst_DebugLog::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_opener = std::make_unique<FakeUrlOpener>();
    Utils::enableLog = true;
}

void tst_DebugLog::cleanup()
{
    Utils::enableLog = false;
    m_opener.reset();
    m_storage.reset();
}

void tst_DebugLog::switchedOffWritesNothing()
{
    Utils::enableLog = false;
    Utils::log("entry");
    QVERIFY(!QFile::exists(logPath()));
}

void tst_DebugLog::appendsEachEntryAsUtf8Line()
{
    Utils::log("first");
    Utils::log(QString::fromUtf8("สอง\nlines"));
    // A line break inside an entry is kept as it is; only one is added at the end, so two calls
    // give three lines here.
    QCOMPARE(readFile(logPath()), QString::fromUtf8("first\nสอง\nlines\n").toUtf8());
}

void tst_DebugLog::restartsOnlyAboveTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("restarted");
    // The size is checked before the new entry is added: a file exactly at the limit is kept and
    // grows 10 bytes past it, while one byte more drops the old content.
    QTest::newRow("at the limit") << Utils::MAX_LOG_FILE_SIZE << false;
    QTest::newRow("one byte above") << Utils::MAX_LOG_FILE_SIZE + 1 << true;
}

void tst_DebugLog::restartsOnlyAboveTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, restarted);
    const QByteArray old(size, 'o');
    writeFile(logPath(), old);
    Utils::log("new entry");
    QCOMPARE(readFile(logPath()), (restarted ? QByteArray() : old) + "new entry\n");
}

void tst_DebugLog::clearLogDeletesTheFile()
{
    Utils::log("entry");
    Utils::clearLog();
    QVERIFY(!QFile::exists(logPath()));
    // Clearing again with the file already gone must be harmless.
    Utils::clearLog();
}

void tst_DebugLog::sendLogMailsTheScrambledLog()
{
    Utils::log("SERVICE NAME: https://h/login");
    Utils::log(QString::fromUtf8("ผิดพลาด"));
    // Mailing must work with logging off, and the log read back below is then exactly what was
    // sent.
    Utils::enableLog = false;
    Utils::sendLog("H", "a@b.c");

    QCOMPARE(m_opener->opened().size(), 1);
    const QUrl mail = m_opener->last();
    QCOMPARE(mail.scheme(), QString("mailto"));
    QCOMPARE(mail.path(), QString("a@b.c"));
    QCOMPARE(queryValue(mail, "subject"), QString("FolivoLogs"));
    const QString log = QString::fromUtf8(readFile(logPath()));
    const QString body = queryValue(mail, "body");
    QCOMPARE(body, "H\n\n\n" + XORcipher::encode(log) + "\n\n\n");
    // mid(4) drops "H" and its three line breaks, chopped(3) the three at the end, which leaves
    // just the encoded log.
    QCOMPARE(XORcipher::decode(body.mid(4).chopped(3)), log);
    QVERIFY(QFile::exists(logPath()));
}

void tst_DebugLog::sendLogKeepsSpecialCharactersOfHeader()
{
    Utils::log("x");
    // Unescaped, & would start a new query item, # would end the query and % would start an
    // escape, so a header that comes back whole proves the encoding.
    const QString header = QString::fromUtf8("Encrypted & sent: 100% #1 + ข้อมูล?=");
    Utils::sendLog(header, "logs@example.com");
    const QString body = queryValue(m_opener->last(), "body");
    QVERIFY(body.startsWith(header + "\n\n\n"));
    QVERIFY(!m_opener->last().toEncoded().contains(' '));
}

void tst_DebugLog::sendLogOfEmptyFile()
{
    writeFile(logPath(), {});
    Utils::sendLog("H", "a@b.c");
    // Three line breaks from before the log and three from after it meet, as there is no content
    // between them.
    QCOMPARE(queryValue(m_opener->last(), "body"), QString("H\n\n\n\n\n\n"));
}

void tst_DebugLog::sendLogWithoutFileDoesNothing()
{
    Utils::sendLog("H", "a@b.c");
    QVERIFY(m_opener->opened().isEmpty());
}

void tst_DebugLog::longLogIsMailedAsDraftFile()
{
    // At 307200 bytes the log is no longer put in a mailto URL; the opener gets a local draft file
    // instead.
    writeFile(logPath(), QByteArray(300 * 1024, 'L'));
    Utils::sendLog("H", "a@b.c");

    QCOMPARE(m_opener->opened().size(), 1);
    const QUrl opened = m_opener->last();
    QVERIFY(opened.isLocalFile());
    QCOMPARE(opened.toLocalFile(), m_storage->filePath(DesktopMailComposer::DRAFT_FILE_NAME));
    const QByteArray draft = readFile(opened.toLocalFile());
    // The first blank line ends the mail headers; its four bytes are skipped before the body is
    // decoded.
    const qsizetype split = draft.indexOf("\r\n\r\n");
    const QByteArray head = draft.left(split);
    QVERIFY(head.contains("To: a@b.c\r\n"));
    QVERIFY(head.contains("Subject: FolivoLogs\r\n"));
    QVERIFY(head.contains("Content-Transfer-Encoding: base64"));
    const QString body = QString::fromUtf8(QByteArray::fromBase64(draft.mid(split + 4)));
    QCOMPARE(body, "H\n\n\n" + XORcipher::encode(QString(300 * 1024, 'L')) + "\n\n\n");
}

QTEST_GUILESS_MAIN(tst_DebugLog)
#include "tst_DebugLog.moc"
