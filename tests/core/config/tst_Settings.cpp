/*
 * Points BEXA_SETTINGS_FILE at a different path for each data row, reloads Settings and reads one
 * key with the fallback "packaged". The answer "named" shows that the file was taken, the fallback
 * that it was ignored. The environment variable and the state held by Settings outlive a row, so
 * cleanup() resets both before the next one runs.
 */
#include "core/config/Settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The file BEXA_SETTINGS_FILE names overrides the packaged settings; whatever else that name
// leads to is ignored with a warning that says why, and the start goes on without waiting.
class tst_Settings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void namedFile_data();
    void namedFile();

private:
    QTemporaryDir m_dir;
};

void tst_Settings::cleanup()
{
    // The variable goes first, since a reload with it still set could leave the row's path in
    // force.
    qunsetenv("BEXA_SETTINGS_FILE");
    Settings::reload();
}

void tst_Settings::namedFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("a regular file") << "regular"
                                    << "named"
                                    << "";
    QTest::newRow("a device that never ends") << "/dev/zero"
                                              << "packaged"
                                              << "not a regular file";
    QTest::newRow("a FIFO no one writes to") << "fifo"
                                             << "packaged"
                                             << "not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "packaged"
                              << "not a regular file";
    QTest::newRow("a file past the limit") << "large"
                                           << "packaged"
                                           << "larger than 1 MiB";
    QTest::newRow("no such file") << "missing"
                                  << "packaged"
                                  << "cannot be opened";
    QTest::newRow("no JSON object") << "text"
                                    << "packaged"
                                    << "holds no JSON object";
}

void tst_Settings::namedFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QFETCH(QString, warning);

    const QByteArray object = R"({"tstSettingsKey": "named"})";
    const QString path = kind.startsWith('/') ? kind : m_dir.filePath(kind);
    if (kind == "fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind != "missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == "text" ? QByteArray("tstSettingsKey = named") : object);
        // The object stays valid JSON with spaces after it, so only the size can get this file
        // refused: it is 27 bytes longer than MAX_FILE_SIZE.
        if (kind == "large")
            file.write(QByteArray(Settings::MAX_FILE_SIZE, ' '));
    }
    qputenv("BEXA_SETTINGS_FILE", path.toUtf8());
    Settings::reload();
    // An expected message that does not come fails the test. It is registered after reload(), so
    // the warning has to come from the read below. The path is escaped because it may hold
    // characters that mean something in a pattern.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(path) + ".*" + warning));
    QCOMPARE(Settings::string("tstSettingsKey", "packaged"), expected);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_Settings.moc"
